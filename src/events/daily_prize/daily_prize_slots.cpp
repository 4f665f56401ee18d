/*
 * Draws the menu cells and day cells of the daily prize window. A grid hands data to UpdateData,
 * which keeps it if the cast to the cell's own data type succeeds; clicks, presses and frame
 * updates are later answered from what was kept. Colours come from the manager, and so does the
 * handling of clicks and presses, so SetManager has to run before the first UpdateData.
 */
#include "events/daily_prize/daily_prize_slots.h"

#include "frame/constants.h"
#include "frame/sound/game_sound.h"
#include "frame/strings/local_text.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uDailyPrizeMenuSlot);
REGISTER_COMPONENT(uDailyPrizeSlot);

namespace {

using Kind = E_ATTEND_REWARD_TYPE;
using Type = E_PRODUCT_CONTENT_TYPE_NAME;

// Turns a reward's type name into the kind that ShowKind takes. A name outside the table counts as
// a box, so a new type still gets a picture.
int KindOf(std::string_view astrType) {
    static constexpr std::pair<std::string_view, int> kKinds[] = {
        {Type::e_GP, Kind::e_GP},
        {Type::e_GEM, Kind::e_GEM},
        {Type::e_DICE_SKIN, Kind::e_DICE_SKIN},
        {Type::e_CARD_BACK, Kind::e_CARD_BACK},
        {Type::e_CHAMP, Kind::e_CHAMP},
        {Type::e_CHMAP_SKIN, Kind::e_CHMAP_SKIN},
    };
    for (const auto& [type, kind] : kKinds) {
        if (type == astrType) return kind;
    }
    return Kind::e_BOX;
}

}  // namespace

void uDailyPrizeMenuSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    const auto data = std::dynamic_pointer_cast<uDailyPrizeMenuData>(aData);
    if (!data) return;
    _mData = data;
    ShowEntry(*data->_mInfo, data->IsSelect);
    // ShowEntry shows this sprite for the selected entry alone, so the colour matters only then.
    if (data->IsSelect) _SpriteOnBG->SetColor(_mManager->GetSlotColor(data->_mInfo->MenuColorIndex()));
}

void uDailyPrizeMenuSlot::OnClick_Menu() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3006");
    if (_mData) _mManager->PushMenu(_mData->_mInfo->ID);
}

void uDailyPrizeMenuSlot::OnUpdate() {
    if (_mData) ShowCountdown(*_mData->_mInfo, _mData->IsSelect);
}

void uDailyPrizeSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    // A reused cell may have been hidden for an earlier day that had no filled box, so it is shown
    // again before anything else.
    SetActive(true);
    const auto data = std::dynamic_pointer_cast<uDailyPrizeSlotData>(aData);
    if (!data) return;
    _mData = data;
    const auto* box = data->_mInfo ? FindFilledBox(data->_mInfo->mTemplate->mi_box_tid) : nullptr;
    if (!box) return SetActive(false);
    ShowDay(*data->_mInfo);
    ShowPrize(*box);
}

void uDailyPrizeSlot::ShowDay(const uDailyPrizeInfo::DailyPrizeData& aDay) {
    using enum uDailyPrizeInfo::DailyPrizeData::States;
    const uDailyPrizeTemplate& row = *aDay.mTemplate;
    const Color color = _mManager->GetSlotColor(row.mi_label_color);
    _mLabelTitle->SetColor(color);
    for (const auto& part : {_mSpriteLine, _mSpriteBG, _mSpriteExpandBG}) part->SetColor(color);

    const bool special = row.mb_dailyprize_sp;
    _mLabelTitle->SetText(special ? LocalText("cashshop_Dailyprize_Direct")
                                  : LocalText("event_dailylogin_date", row.mi_dailyprize_day));
    _mSpriteBG->SetActive(!special);
    _mSpriteExpandBG->SetActive(special);
    // The plain and the special marks exclude each other: a special day in RECEIVE shows only
    // _mObjExpandCheck, and a day still in PROGRESS shows none of the four.
    _mObjCheck->SetActive(!special && aDay.State() == RECEIVE);
    _mObjUnCheck->SetActive(!special && aDay.State() == FAIL);
    _mObjExpandCheck->SetActive(special && aDay.State() == RECEIVE);
    _mObjExpandUnCheck->SetActive(special && aDay.State() == FAIL);
}

void uDailyPrizeSlot::ShowPrize(const uBoxRewardTemplate& aBox) {
    // UpdateData lets only boxes from FindFilledBox through, so reward 0 exists here.
    const int kind = KindOf(aBox.GetRewardInfo(0)->Type);
    ShowKind(kind);
    if (kind == Kind::e_GP) return ShowGpBox(_mSpriteGP, *_mLabelGP, aBox);
    if (kind == Kind::e_GEM) return ShowGemBox(_mSpriteGem, *_mLabelGem, aBox);
    _mSpriteBox->SetActive(true);
    ShowBoxPicture(_mSpriteBox, aBox);
}

void uDailyPrizeSlot::ReportPress(bool abPressed) {
    if (_mData && _mData->_mInfo) _mManager->ShowTooltip(abPressed, *Object(), _mData->_mInfo->mTemplate->mi_box_tid);
}
