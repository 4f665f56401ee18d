#include "devtools/match/dev_ui.h"

#include "battle/model/game_manager.h"
#include "battleview/hud/game_ui_manager.h"
#include "devtools/match/dev_draw_ui.h"
#include "frame/custom_color.h"
#include "platform/core/text.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uDevUI);

namespace {

constexpr float kFastScale = 3;
constexpr int64_t kTicksPerSecond = 10'000'000;

}  // namespace

void uDevUI::SetGameSpeed(bool abFlag) {
    Time::SetScale(abFlag ? kFastScale : 1);
    _LabelSpeed->SetText(abFlag ? "x3.0" : "x1.0");
    _LabelSpeed->SetColor(abFlag ? CustomColor::UpStatus : CustomColor::White);
}

void uDevUI::SetGameTurn(int aiAccTurn) {
    _LabelPlayTurn->SetText(Format("Turn / {0}", aiAccTurn));
}

void uDevUI::UpdatePlayTime(float afUpdateTime) {
    if (Time::Scale() == 0) return;
    const int64_t before = mlPlayTime;
    mlPlayTime += static_cast<int64_t>(static_cast<double>(afUpdateTime / Time::Scale()) * kTicksPerSecond);
    // This runs in every frame of every match, so the text is made only when it changes.
    const int64_t seconds = mlPlayTime / kTicksPerSecond;
    if (before == 0 || seconds != before / kTicksPerSecond)
        _LabelPlayTime->SetText(Format("Time / {0:D2}:{1:D2}", seconds / 60 % 60, seconds % 60));
}

void uDevUI::SetFirstPlayer(int aiFirstUserID, int aiPlayerUserID) {
    _LabelFirstPlayer->SetText(aiFirstUserID == aiPlayerUserID ? "Player First" : "Enemy First");
}

void uDevUI::OnClick_DevSpeed() {
    SetGameSpeed(Time::Scale() <= 1);
}

void uDevUI::OnClick_DevDraw() {
    sMGRGame::Instance()->UI()->GetDevDrawUI()->Open();
}
