// Resumes routines for the frame loop, in the order in which they were started.
#pragma once

#include "platform/scene/routine.h"

class Component;

class RoutineScheduler {
public:
    enum class Phase { FixedStep, Update, EndOfFrame };

    static RoutineHandle Start(Component& host, RoutineBase&& routine, const std::function<void(RoutineHandle)>& enrol);
    static void Resume(Phase phase);
};
