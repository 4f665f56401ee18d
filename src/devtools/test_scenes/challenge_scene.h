// Starts an offline challenge without the lobby.
#pragma once

#include "platform/scene/component.h"
#include "tutorial/game_event_processor_sfg_pilot.h"

class uScTestSFG : public Component {
public:
    void OnStart() override { StartRoutine(CoStart()); }

    /// With a number that is no mode, the challenge's scene is only loaded.
    eSFGModeType _ModeIdx{};

private:
    Routine CoStart();

    FIELDS(_ModeIdx);
};
