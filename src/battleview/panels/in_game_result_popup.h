// The result of a match.
#pragma once

#include "frame/popup/base_popup.h"

struct GameResultAck;
struct uInGameSceneValue;

// TODO(#13): build it.
class uInGameResultPopup : public uBasePopup {
public:
    void Initialize(std::shared_ptr<GameResultAck>, const uInGameSceneValue&, ResultCallback) {}
    bool OneTimePopup() const override { return true; }
};
