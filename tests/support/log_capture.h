// What was logged since this object was made.
#pragma once

#include "platform/core/callback.h"
#include "platform/core/text.h"

// Lines reach the list by EngineLog's callback, so the readers call Deliver first to take in what
// is still pending.
class LogCapture : public Tracked {
public:
    LogCapture() {
        EngineLog::Subscribe({this, [this](const LogLine& line) { mLines.push_back(line); }});
    }

    const std::vector<LogLine>& Lines() {
        EngineLog::Deliver();
        return mLines;
    }
    // Counts lines, not occurrences: a line that holds the part twice adds one.
    int Count(std::string_view part) {
        return static_cast<int>(
            std::ranges::count_if(Lines(), [part](const LogLine& line) { return Contains(line.text, part); }));
    }
    bool Has(std::string_view part) { return Count(part) > 0; }
    void Clear() {
        // Without this, lines logged before the call would turn up after it.
        EngineLog::Deliver();
        mLines.clear();
    }

private:
    std::vector<LogLine> mLines;
};
