// A program that a test runs and talks to, line by line. It ends with the test.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

class ChildProcess {
public:
    /// `command[0]` is a program beside the test's own, or a full path. Its stderr goes to `logFile`, or to the test's.
    explicit ChildProcess(std::vector<std::string> command, const std::string& logFile = "");
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return mProcess; }
    /// Until it has been waited for.
    bool IsRunning() const { return mProcess > 0; }
    /// False when the program has gone.
    bool WriteLine(const std::string& line);
    /// Nothing at the end of its output.
    std::optional<std::string> ReadLine();
    void CloseInput();
    /// Sends the signal, if any, and waits. Gives the exit status, or 128 plus the signal that ended it.
    int Wait(int signal = 0);

private:
    pid_t mProcess = 0;
    int mInput = -1, mOutput = -1, mStatus = 0;
    std::string mUnread;
};
