// Tells a headless run when to keep to real time, so that time-outs stay honest. Any thread may use it.
#pragma once

class Pacing {
public:
    /// Keeps to real time while it lives: for an HTTP request or a connect.
    class Hold {
    public:
        Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();
    };

    /// A socket has sent: keeps to real time until `Answered`, for a second at most.
    static void AwaitAnswer();
    static void Answered();

    static bool NeedsRealTime();
};
