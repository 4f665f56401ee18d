// Lets a script play the program: one JSON request a line on stdin, one answer a line on stdout.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/json.h"

/// Every key that a request may carry beside "do".
struct ControlRequest {
    std::optional<int> frames;
    std::optional<std::string> scene, text, shown, log, path, name, file;
    std::optional<std::vector<float>> at;
    std::optional<bool> paused;
    double seconds = 60;
    bool realtime = false;

    FIELDS(frames, scene, text, shown, log, path, name, file, at, paused, seconds, realtime);
};

/// Fails a request; the text becomes its "error".
class ControlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A kind of request. A static one registers itself.
struct ControlCommand {
    /// Writes any members of the answer beside "ok".
    using Handler = void (*)(const ControlRequest& request, JsonWriter& answer);
    ControlCommand(std::string_view name, Handler handler);
};

class ControlChannel {
public:
    /// Answers requests until the input ends or the application quits.
    static void Serve();
    /// Carries out one request line and gives the answer's line.
    static std::string Answer(std::string_view line);
};
