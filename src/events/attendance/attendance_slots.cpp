/*
 * Draws the cells of two recycled grids, the event menu and the attendance days. The window fills
 * each grid with data objects; UpdateData casts one to the cell's own type, keeps it and draws
 * from it, since the same cell may be given another entry later. Presses go the other way: the
 * cell reads the id from the data it holds and passes it to its manager, so the manager must be
 * set before input arrives. Until data has come, input is ignored.
 */
#include "events/attendance/attendance_slots.h"

#include "account/records/event_base_info.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/sound/game_sound.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/ui_util.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uEventMenuSlot);
REGISTER_COMPONENT(uAttendanceSlot);

using Kind = E_ATTEND_REWARD_TYPE;

// The first reward's value is a skin id, except for e_CHAMP, where it is a champion id that leads
// on to that champion's default skin. Text that is not a number is looked up as 0. Reward 0 is
// read unchecked, so the box must hold at least one.
const uSkinTemplate* FindRewardSkin(const uAchieveEventTemplate& aStep, const uBoxRewardTemplate& aBox) {
    const int tid = ParseInt(aBox.GetRewardInfo(0)->Value).value_or(0);
    if (aStep.mi_ach_reward_type != Kind::e_CHAMP) return FindRow<uSkinTemplate>(tid);
    const auto* champion = FindRow<uChampTemplate>(tid);
    return champion ? FindRow<uSkinTemplate>(champion->miDefaultSkinTID) : nullptr;
}

void uEventMenuSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    const auto data = std::dynamic_pointer_cast<uEventMenuData>(aData);
    // Data of another type leaves the cell and its stored entry untouched.
    if (!data) return;
    _mData = data;
    ShowEntry(*data->_mInfo, data->IsSelect);
    const bool reward = data->_mInfo->IsReward();
    _mObjReward->SetActive(reward);
    // A reward to collect takes precedence: the new mark shows only without one.
    _mObjNew->SetActive(data->IsNew && !reward);
    _TitleLine->SetColor(data->IsSelect ? kSelected : kUnselected);
}

void uEventMenuSlot::OnClick_Menu() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3006");
    if (_mData) _mManager->PushMenu(_mData->_mInfo->ID);
}

void uEventMenuSlot::OnUpdate() {
    if (_mData) ShowCountdown(*_mData->_mInfo, _mData->IsSelect);
}

void uAttendanceSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    const auto data = std::dynamic_pointer_cast<uAttendanceData>(aData);
    if (!data) return;
    _mData = data;
    SetReward(*data->_mInfo, data->_mIsOn, data->_mIsComplete);
}

void uAttendanceSlot::SetReward(const uAchieveEventTemplate& aDay, bool abOn, bool abComplete) {
    const auto* box = FindFilledBox(aDay.mi_box_tid);
    // Relies on the enum running from e_GP to e_CHAMP without foreign kinds between them.
    const bool known = box && aDay.mi_ach_reward_type >= Kind::e_GP && aDay.mi_ach_reward_type <= Kind::e_CHAMP;
    SetActive(known);
    if (!known) return;

    // Exactly one of the three backgrounds shows. The day to claim wins over a special one, so a
    // special day looks special only while it is not the current one.
    _mObjOn->SetActive(abOn);
    _mObjSpecial->SetActive(!abOn && aDay.mb_ach_cnt_special);
    _mObjOff->SetActive(!abOn && !aDay.mb_ach_cnt_special);
    _mObjComplete->SetActive(abComplete);
    const std::string title = LocalText("event_dailylogin_date", aDay.mi_ach_group_lv);
    // All three titles are written whichever is visible, so the text is right for any background.
    for (const auto& label : {_mLabelOnTitle, _mLabelOffTitle, _mLabelSpecialTitle}) label->SetText(title);
    ShowPicture(aDay, *box);
}

void uAttendanceSlot::ShowPicture(const uAchieveEventTemplate& aDay, const uBoxRewardTemplate& aBox) {
    const int kind = aDay.mi_ach_reward_type;
    ShowKind(kind);
    if (kind == Kind::e_GP) return ShowGpBox(_mSpriteGP, *_mLabelGP, aBox);
    if (kind == Kind::e_GEM) return ShowGemBox(_mSpriteGem, *_mLabelGem, aBox);
    if (kind == Kind::e_BOX) return ShowBoxPicture(_mSpriteBox, aBox);

    // Only skin and champion kinds get this far, as the others returned above.
    const auto* skin = FindRewardSkin(aDay, aBox);
    if (!skin) {
        // Must stay after ShowKind, so that the call does not decide the visibility again and
        // bring back a picture without a skin.
        _mSpriteSkin->SetActive(false);
        _mSpriteChampSkin->SetActive(false);
    } else if (kind == Kind::e_CHMAP_SKIN || kind == Kind::e_CHAMP) {
        _mSpriteChampSkin->SetSpriteName(skin->ms_image_small);
    } else {
        uUIUtil::SetProductImage(_mSpriteSkin, uUIUtil::kProductAtlas, skin->ms_image_small);
    }
}

void uAttendanceSlot::ReportPress(bool abPressed) {
    if (_mData) _mManager->ShowTooltip(abPressed, *Object(), _mData->_mInfo->mi_tid);
}
