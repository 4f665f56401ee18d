// The frame loop's clocks, in seconds. Main thread only.
#pragma once

#include <cstdint>

class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr double kTolerance = 1e-4;

    /// Scaled time since the last frame; `kFixedStep` during a fixed step.
    static float Delta() { return sInFixedStep ? kFixedStep : sDelta; }
    static float RealDelta() { return sRealDelta; }
    /// Scaled time since the start.
    static double Now() { return sNow; }
    /// Whether at most `seconds` have passed on `Now` since `since`, an earlier reading of it. Frames add up to a whole
    /// number of seconds only nearly, so a tolerance far below a frame makes exactly that many count as within.
    static bool IsWithin(double since, double seconds) { return sNow - since <= seconds + kTolerance; }
    /// Unscaled time since the start. Headless it counts frames too.
    static double Real() { return sReal; }
    static int64_t Frame() { return sFrame; }

    static float Scale() { return sScale; }
    /// Takes effect in the next frame. Never below 0.
    static void SetScale(float scale) { sScale = scale > 0 ? scale : 0; }

private:
    friend class App;

    static inline float sDelta = 0, sRealDelta = 0, sScale = 1;
    static inline double sNow = 0, sReal = 0;
    static inline int64_t sFrame = 0;
    static inline bool sInFixedStep = false;
};
