// A virtual X display for the length of a test, which the game and the tools of the test open windows on.
#pragma once

#include <csignal>
#include <cstdlib>
#include <string>

#include "tests/support/child_process.h"

class VirtualDisplay {
public:
    VirtualDisplay() : mServer({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24"}) {
        setenv("DISPLAY", (":" + mServer.ReadLine().value()).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        // The desktop's libraries leak, and are unloaded before they could be named in a suppression.
        setenv("ASAN_OPTIONS", "detect_leaks=0", true);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        // A server that a test stopped would hold the signal to end until it runs again.
        kill(mServer.Id(), SIGCONT);
        mServer.Wait(SIGTERM);
    }

    /// The display's server, as a test may stop it.
    pid_t Id() const { return mServer.Id(); }

private:
    ChildProcess mServer;
};
