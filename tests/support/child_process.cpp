/*
 * Starts a program by fork and exec, with one pipe to its stdin and one from its stdout. The
 * parent keeps the other ends for WriteLine and ReadLine, and output past the line just read stays
 * in mUnread for the next call. Wait reaps the child once and clears its id, so the destructor may
 * call it again.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include "platform/core/files.h"

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& logFile) {
    if (!command[0].starts_with('/')) command[0] = Files::ProgramFolder() + "/" + command[0];
    std::vector<char*> arguments;
    // These point into the strings of `command`, which must not change before execv; the list has
    // to end with a null.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A write to a program that has gone now fails with an error, where the signal would end the
    // test run.
    std::signal(SIGPIPE, SIG_IGN);
    int input[2], output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || (mProcess = fork()) < 0) {
        throw std::runtime_error("cannot start " + command[0]);
    }
    if (mProcess == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copies that dup2 makes do not carry O_CLOEXEC, so they stay open through execv.
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        if (!logFile.empty())
            dup2(open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644), STDERR_FILENO);
        // Started as a player starts it, with none of the test runner's files: they would count among its own.
        close_range(3, ~0U, 0);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    close(input[0]);
    // While the parent held this end too, ReadLine would never see the output end.
    close(output[1]);
    mInput = input[1];
    mOutput = output[0];
}

ChildProcess::~ChildProcess() {
    Wait(SIGKILL);
    CloseInput();
    close(mOutput);
}

bool ChildProcess::WriteLine(const std::string& line) {
    const std::string bytes = line + "\n";
    return write(mInput, bytes.data(), bytes.size()) == std::ssize(bytes);
}

std::optional<std::string> ChildProcess::ReadLine() {
    while (mUnread.find('\n') == mUnread.npos) {
        char bytes[4096];
        const ssize_t count = read(mOutput, bytes, sizeof bytes);
        if (count <= 0) return std::nullopt;
        mUnread.append(bytes, count);
    }
    const std::string line = mUnread.substr(0, mUnread.find('\n'));
    mUnread.erase(0, line.size() + 1);
    return line;
}

void ChildProcess::CloseInput() {
    if (mInput >= 0) close(std::exchange(mInput, -1));
}

int ChildProcess::Wait(int signal) {
    if (mProcess > 0) {
        if (signal != 0) kill(mProcess, signal);
        waitpid(std::exchange(mProcess, 0), &mStatus, 0);
    }
    // A program ended by SIGKILL, signal 9, gives 137.
    return WIFEXITED(mStatus) ? WEXITSTATUS(mStatus) : 128 + WTERMSIG(mStatus);
}
