/*
 * Holds the drawing that event cells share: box pictures and amounts, the tooltip over a day, menu
 * titles and countdowns. A day cell takes its box from FindFilledBox, calls ShowKind to choose the
 * sprite, and only then ShowGpBox or ShowGemBox, because ShowKind hides both amount labels. A menu
 * cell calls ShowEntry when it is filled and ShowCountdown alone to keep the time current.
 */
#include "events/event_cells.h"

#include "account/records/event_base_info.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/icon_label.h"
#include "frame/widgets/ui_util.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "shop/product_tooltip.h"

REGISTER_COMPONENT(uMenuSlotBase);
REGISTER_COMPONENT(uDaySlotBase);

namespace {

constexpr float kSelectedX = 30;
constexpr double kLongestCountdown = 365.0 * DateTime::kSecondsPerDay;

// Reads the Value of reward 0, so aBox must have one; FindFilledBox returns only such boxes.
void ShowGoods(const Ref<Sprite>& aSprite, Label& aAmount, const uBoxRewardTemplate& aBox,
               std::string_view astrFormat) {
    ShowBoxPicture(aSprite, aBox);
    aAmount.SetActive(true);
    aAmount.SetText(Format(astrFormat, aBox.GetRewardInfo(0)->Value));
}

}  // namespace

std::string EndTimeText(double adSeconds) {
    return LocalText("event_dailylogin_end_time", uUIUtil::GetTimeText(adSeconds));
}

void ShowBoxLines(const std::vector<Ref<uIconLabel>>& aLines, const uBoxRewardTemplate& aBox) {
    // With three lines and a box of two rewards, the third line is hidden; with four rewards, the
    // fourth gets no line.
    for (int i = 0; i < std::ssize(aLines); ++i) {
        const RewardStrData* reward = aBox.GetRewardInfo(i);
        aLines[i]->SetActive(reward != nullptr);
        if (reward) aLines[i]->SetLabel(*reward);
    }
}

const uBoxRewardTemplate* FindFilledBox(int aiBoxTID) {
    const auto* box = FindRow<uBoxRewardTemplate>(aiBoxTID);
    return box && box->GetRewardInfo(0) ? box : nullptr;
}

void ShowBoxPicture(const Ref<Sprite>& aSprite, const uBoxRewardTemplate& aBox) {
    uUIUtil::SetProductImage(aSprite, uUIUtil::kProductAtlas, aBox.ms_reward_img);
}

void ShowGpBox(const Ref<Sprite>& aSprite, Label& aAmount, const uBoxRewardTemplate& aBox) {
    ShowGoods(aSprite, aAmount, aBox, "[FFC600]{0}");
}

void ShowGemBox(const Ref<Sprite>& aSprite, Label& aAmount, const uBoxRewardTemplate& aBox) {
    ShowGoods(aSprite, aAmount, aBox, "[63DBF6]{0}");
}

void DetailTooltip::ToggleOver(const SceneObject& aCell, const uBoxRewardTemplate& aBox) const {
    // Flips first and then reads the value back, so a call while the tooltip is open closes it and
    // leaves its position and contents alone.
    _mToggle->SetValue(!_mToggle->Value());
    if (!_mToggle->Value()) return;
    _mToggle->Object()->SetPosition(aCell.Position());
    _mTooltip->SetProductData(aBox);
}

void DetailTooltip::Hide() const {
    _mToggle->SetValue(false);
}

void uMenuSlotBase::ShowEntry(const uEventBaseInfo& aInfo, bool abSelected) {
    ShowTitle(aInfo.NameKey(), abSelected);
    ShowCountdown(aInfo, abSelected);
}

void uMenuSlotBase::ShowTitle(std::string_view astrKey, bool abSelected) {
    _LabelTitle->SetText(LocalText(astrKey));
    // Only x is replaced, so the entry keeps the y and z it already had.
    Vector3 position = _mRoot->LocalPosition();
    position.x = abSelected ? kSelectedX : 0;
    _mRoot->SetLocalPosition(position);
    _SpriteOnBG->SetActive(abSelected);
}

void uMenuSlotBase::ShowCountdown(const uEventBaseInfo& aInfo, bool abSelected) {
    ShowTimeLeft(aInfo.Event_RemainTime(), abSelected, EndTimeText);
}

void uMenuSlotBase::ShowTimeLeft(double adSeconds, bool abSelected, std::string (*aToText)(double)) {
    // Both limits are excluded: 0 seconds left and exactly 365 days left hide the label, while 364
    // days show it.
    const bool counts = adSeconds > 0 && adSeconds < kLongestCountdown;
    _LabelTime->SetActive(counts);
    // The tags are the hex forms of kSelected and kUnselected (255, 205, 86 is FFCD56), so a
    // change to one has to be made in the other too.
    if (counts) _LabelTime->SetText(Format(abSelected ? "[FFCD56]{0}" : "[29C7C0]{0}", aToText(adSeconds)));
}

void uDaySlotBase::ShowKind(int aiKind) {
    using Kind = E_ATTEND_REWARD_TYPE;
    _mSpriteGP->SetActive(aiKind == Kind::e_GP);
    _mSpriteGem->SetActive(aiKind == Kind::e_GEM);
    _mSpriteBox->SetActive(aiKind == Kind::e_BOX);
    _mSpriteSkin->SetActive(aiKind == Kind::e_DICE_SKIN || aiKind == Kind::e_CARD_BACK);
    _mSpriteChampSkin->SetActive(aiKind == Kind::e_CHMAP_SKIN || aiKind == Kind::e_CHAMP);
    _mLabelGP->SetActive(false);
    _mLabelGem->SetActive(false);
}
