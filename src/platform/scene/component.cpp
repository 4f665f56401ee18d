/*
 * Switches and removes a component through the `World`, and keeps handles to its routines so that
 * they can be stopped together.
 */
#include "platform/scene/component.h"

#include "platform/scene/routine_scheduler.h"
#include "platform/scene/world.h"

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    if (mObject) World::Get().Refresh(*this);
}

void Component::DestroyComponent() {
    // The `Ref` is checked again at the frame's end, as the component may be gone by then.
    World::Get().AtFrameEnd([component = Ref<Component>(this)] {
        if (component) World::Get().TearDown(*component);
    });
}

RoutineHandle Component::StartRoutine(RoutineBase&& routine) {
    if (mDestroyed || !mObject->IsActiveInHierarchy()) {
        EngineLog::Write(LogLevel::Error, "A routine cannot start on an inactive object", mObject->Path());
        return {};
    }
    // With 8 handles all running, the next sweep waits for 16; with 3 left, for 8.
    if (mRoutines.size() >= mRoutinesSweptAt) {
        constexpr size_t kFewest = 8;
        std::erase_if(mRoutines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
        mRoutinesSweptAt = std::max(kFewest, 2 * mRoutines.size());
    }
    return RoutineScheduler::Start(*this, std::move(routine),
                                   [this](RoutineHandle handle) { mRoutines.push_back(handle); });
}

void Component::StopAllRoutines() {
    // The list is emptied first, so the loop walks one that nothing else can change.
    for (const RoutineHandle& handle : std::exchange(mRoutines, {})) handle.Stop();
}
