/*
 * Reads requests from stdin, runs them and prints an answer for each. Serve gathers bytes into
 * lines and hands each to Answer, which parses it, looks up the handler by its "do" and turns an
 * exception into a failed answer. Handlers come from a shared table that ControlCommand objects
 * fill as they are constructed. One queue, shared by all waits, holds log lines until a wait
 * passes them or the limit pushes them out.
 */
#include "platform/control/control_channel.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <deque>

#include "platform/app/app.h"
#include "platform/control/screen_commands.h"
#include "platform/core/text.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"

namespace {

constexpr size_t kUnreadLogLines = 50000;
constexpr int kIdleMilliseconds = 100;

std::map<std::string_view, ControlCommand::Handler>& Commands() {
    // Built on first use, since commands register during static initialisation, whose order
    // between source files is not fixed. The keys are views, so a name must outlive the table, as
    // a literal does.
    static std::map<std::string_view, ControlCommand::Handler> commands;
    return commands;
}

/// The lines that no wait has passed yet, from the start of the run.
std::deque<std::string>& UnreadLog() {
    static std::deque<std::string> lines;
    static bool listening = false;
    if (!std::exchange(listening, true)) {
        EngineLog::Subscribe([](const LogLine& line) {
            if (lines.size() == kUnreadLogLines) lines.pop_front();
            lines.push_back(line.text);
        });
        for (const LogLine& line : EngineLog::Recent()) lines.push_back(line.text);
    }
    EngineLog::Deliver();
    return lines;
}

/// Tells when a line holds `part`, and then passes it. A wait that fails passes nothing.
class LogSearch {
public:
    bool Finds(std::string_view part) {
        auto& lines = UnreadLog();
        for (mSeen = std::min(mSeen, lines.size()); mSeen < lines.size() && !mFound; ++mSeen)
            mFound = Contains(lines[mSeen], part);
        if (mFound) lines.erase(lines.begin(), lines.begin() + std::exchange(mSeen, 0));
        return mFound;
    }

private:
    size_t mSeen = 0;
    bool mFound = false;
};

void Step(const ControlRequest& request, JsonWriter&) {
    const int frames = request.frames.value_or(1);
    if (frames < 0) throw ControlError("\"frames\" cannot be negative");
    for (int i = 0; i < frames && !App::IsQuitting(); ++i) App::Step(request.realtime);
}

void WaitFor(const ControlRequest& request, JsonWriter&) {
    if (!request.scene && !request.text && !request.shown && !request.log) {
        throw ControlError("wait needs \"scene\", \"text\", \"shown\" or \"log\"");
    }
    LogSearch search;
    const auto holds = [&] {
        if (request.scene && !Scenes::IsLoaded(*request.scene)) return false;
        if (request.shown && !IsObjectShown(*request.shown)) return false;
        if (request.text && !IsTextShown(*request.text)) return false;
        // The log comes last, so that its line is passed only in a frame where everything else
        // holds.
        return !request.log || search.Finds(*request.log);
    };
    // The first test comes before any step, so a condition that holds already costs no frame, and
    // a wait of zero seconds makes just that one test.
    for (const double deadline = Time::Real() + request.seconds; !holds(); App::Step(request.realtime)) {
        if (App::IsQuitting()) throw ControlError("the game has quit");
        if (Time::Real() >= deadline) throw ControlError(Format("timed out in scene {0}", Scenes::CurrentName()));
    }
}

void Look(const ControlRequest&, JsonWriter& answer) {
    answer("scene", Scenes::CurrentName());
    answer("time", Time::Real());
    answer("exceptions", EngineLog::ExceptionCount());
    WriteScreenItems(answer);
}

void Pause(const ControlRequest& request, JsonWriter&) {
    if (!request.paused) throw ControlError("pause needs \"paused\"");
    App::SetPaused(*request.paused);
}

const ControlCommand kCommands[] = {{"step", Step},
                                    {"wait", WaitFor},
                                    {"look", Look},
                                    {"pause", Pause},
                                    {"quit", [](const ControlRequest&, JsonWriter&) { App::Quit(); }}};

/// Adds what has arrived on stdin. False at the end of input.
bool ReadInput(std::string& input, int timeoutMilliseconds) {
    pollfd ready{STDIN_FILENO, POLLIN, 0};
    // A timeout is not the end of input.
    if (poll(&ready, 1, timeoutMilliseconds) <= 0) return true;
    char bytes[4096];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0) input.append(bytes, count);
    return count > 0 || (count < 0 && errno == EINTR);
}

}  // namespace

ControlCommand::ControlCommand(std::string_view name, Handler handler) {
    Commands()[name] = handler;
}

std::string ControlChannel::Answer(std::string_view line) {
    UnreadLog();
    JsonWriter answer;
    try {
        const auto request = FromJson<ControlRequest>(line);
        // Parsed again for "do", which ControlRequest does not hold.
        const JsonDocument document(line);
        const auto name = document.Root().Find("do");
        if (!name) throw ControlError("a request needs \"do\"");
        const auto command = Commands().find(name->AsString());
        if (command == Commands().end()) throw ControlError("unknown request " + name->ToText());
        answer.BeginObject();
        answer("ok", true);
        command->second(request, answer);
    } catch (const std::exception& error) {
        // The handler may have written members before it failed; they are dropped.
        answer = {};
        answer.BeginObject();
        answer("ok", false);
        answer("error", error.what());
    }
    answer.EndObject();
    return answer.Text();
}

void ControlChannel::Serve() {
    UnreadLog();
    std::string input;
    for (bool open = true; !App::IsQuitting() && (open || !input.empty());) {
        const size_t end = input.find('\n');
        if (end == input.npos && open) {
            // Headless, this loop steps no frames of its own, so it may wait for input. With a
            // window it must not block, as each pass here also steps a frame.
            open = ReadInput(input, App::IsHeadless() ? kIdleMilliseconds : 0);
            if (!App::IsHeadless()) App::Step();
            continue;
        }
        const std::string line = input.substr(0, end);
        // At the end of input the last line may lack its newline; erase then stops at the end of
        // the string.
        input.erase(0, line.size() + 1);
        if (Trim(line).empty()) continue;
        std::puts(Answer(line).c_str());
        // Stdout is buffered when it is a pipe, and a script that waits for this answer before it
        // sends more would hang.
        std::fflush(stdout);
    }
}
