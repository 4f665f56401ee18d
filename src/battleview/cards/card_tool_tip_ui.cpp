/*
 * Places a list of keyword explanations beside a card and fills it from a bit mask. Open leads to
 * Init, at once or after a delay; Init settles the side and then fills the entries from the front.
 * Entries are hidden again only by Close, so lines of an earlier, longer list would otherwise
 * remain.
 */
#include "battleview/cards/card_tool_tip_ui.h"

#include "frame/define.h"
#include "frame/strings/local_text.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uCardToolTipUI);

void uCardToolTipUI::Open(const Ref<SceneObject>& aTransCard, int aiToolTipFlag, float afOffsetX, float afOffsetY,
                          float afDelay) {
    if (afDelay <= 0) return Init(aTransCard, aiToolTipFlag, afOffsetX, afOffsetY);
    mCoOpenDelay.Stop();
    mCoOpenDelay = StartRoutine(CoOpenDelay(aTransCard, aiToolTipFlag, {afOffsetX, afOffsetY}, afDelay));
}

Routine uCardToolTipUI::CoOpenDelay(Ref<SceneObject> aTransCard, int aiToolTipFlag, Vector2 aOffset, float afDelay) {
    co_await Seconds(afDelay);
    // The card may have gone during the wait. The routine holds its own copy of the reference,
    // since the caller's may not outlive Open.
    if (aTransCard) Init(aTransCard, aiToolTipFlag, aOffset.x, aOffset.y);
}

void uCardToolTipUI::Init(const Ref<SceneObject>& aTransCard, int aiToolTipFlag, float afOffsetX, float afOffsetY) {
    Object()->SetPosition(aTransCard->Position());
    _DEFINE::SetLocalPosXY(_TransPivot, afOffsetX, afOffsetY);
    // The pivot must already stand at the wanted offset, because the test measures the first entry
    // there; only its horizontal extent counts.
    if (LeavesScreen()) _DEFINE::SetLocalPosX(_TransPivot, -afOffsetX);
    _TransPivot->SetActive(true);
    SetToolTipFlag(aiToolTipFlag);
}

bool uCardToolTipUI::LeavesScreen() const {
    const Ref<Camera> camera = Camera::ForLayer(Object()->Layer());
    if (!camera || _sToolTipArray.empty()) return false;
    return std::ranges::any_of(_sToolTipArray.front()._SpriteBG->WorldCorners(), [&](Vector3 corner) {
        const float x = camera->WorldToViewportPoint(corner).x;
        return x < 0 || x > 1;
    });
}

void uCardToolTipUI::SetToolTipFlag(int aiToolTipFlag) {
    size_t entry = 0;
    // Bit and line number advance together, so the flags must stay contiguous. Mask 0b101 fills
    // entries 0 and 1 with texts 1 and 3.
    for (int bit = E_TOOLTIP_FLAG::eTF_HIDE, line = 1; bit <= E_TOOLTIP_FLAG::eTF_WITCH; bit <<= 1, ++line)
        CheckTooltip(aiToolTipFlag, bit, Format("guide_card_effect_{0:00}", line), entry);
}

void uCardToolTipUI::CheckTooltip(int aiToolTipFlag, int aiBit, std::string_view astrKey, size_t& aiIndex) {
    // Once the entries run out, the remaining keywords are dropped.
    if ((aiToolTipFlag & aiBit) == 0 || aiIndex >= _sToolTipArray.size()) return;
    const uToolTip& entry = _sToolTipArray[aiIndex++];
    entry._Trans->SetActive(true);
    entry._LabelToolTip->SetText(LocalText(astrKey));
}

void uCardToolTipUI::Close() {
    mCoOpenDelay.Stop();
    _TransPivot->SetActive(false);
    for (const uToolTip& entry : _sToolTipArray) entry._Trans->SetActive(false);
}
