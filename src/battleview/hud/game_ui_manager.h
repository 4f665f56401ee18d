// The battle screen.
#pragma once

#include "battle/model/actor_status.h"
#include "battle/model/card_use.h"
#include "platform/scene/component.h"

class uCardUI;

// TODO(#13): build it.
class sMGRGameUI : public Component {
public:
    void Initialize() {}
    void Clear() {}
    void UIUpdate(float) {}
    Ref<uCardUI> CardUI() const { return {}; }
    void ChampUI_Initialize(int, int, const uActorStatus&, bool) {}
    void ChampUI_RefreshStatus(int, const uActorStatus&) {}
    void DisableUIFlag(int) {}
    void SetCardEnable(bool, bool) {}
    void SetCardDragEnable(bool) {}
    void SetErrorMsg(bool, E_ERROR_MSG) {}
    void SetSkillCellUI(E_WARNING_MSG) {}
    void SetShutDownCount(bool, int) {}
};
