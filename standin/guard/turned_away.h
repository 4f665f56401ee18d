// The log lines of callers that the stand-in turns away.
#pragma once

#include <string_view>

/// Another user of the machine may call as often as they like, and each refusal costs them next to nothing; a line for
/// each would fill the player's disk. So only the first few in each second are written, and the rest are counted in
/// one line, written with the next refusal after that second. For any thread.
class TurnedAwayLog {
public:
    static constexpr int kNamedPerSecond = 5;

    /// Writes the line as a warning, or counts it.
    static void Write(std::string_view line);
};
