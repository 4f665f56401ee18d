/*
 * Draws a cell of the level chart and handles its tooltip. UpdateData shows either the start or a
 * step; for a step it picks the large or the small reward layout as mCurrentSlot, clears it, draws
 * the progress and then the box. The later steps all work through mCurrentSlot, so it has to be
 * chosen first. ShowBox shows the box's own picture or hands its first reward to ShowEntry, which
 * picks the drawing method by the reward's type.
 */
#include "events/goals/reward_chart_slot.h"

#include "battleview/cards/card.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/object_button.h"
#include "frame/widgets/ui_util.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "shop/product_tooltip.h"

REGISTER_COMPONENT(uRewardChartSlot);

namespace {

using Type = E_PRODUCT_CONTENT_TYPE_NAME;
using States = uLevelAchieveInfo::uAchieveData::States;

struct Currency {
    std::string_view type, picture, format;
};

// The reward types that need no table row, only a picture and an amount. A GP reward of 500 reads
// " [FFC600]GP : 500[-]", where the bracketed parts are colour tags.
constexpr Currency kCurrencies[] = {{Type::e_GP, "GP_01", " [FFC600]GP : {0}[-]"},
                                    {Type::e_LEGEND_POINT, "LP_01", "[4ee6c0]LP : {0}[-]"},
                                    {Type::e_GEM, "Gem_04", "[63DBF6]GEM : {0}[-]"}};

void ShowProduct(const Ref<Sprite>& aSprite, std::string_view astrPicture) {
    aSprite->SetActive(true);
    uUIUtil::SetProductImage(aSprite, uUIUtil::kProductAtlas, astrPicture);
}

}  // namespace

void uRewardChartSlot::UpdateData(const std::shared_ptr<IReuseCellData>& aData) {
    const auto data = std::dynamic_pointer_cast<uRewardChartSlotData>(aData);
    if (!data) return;
    mIndex = data->Index();
    mStart->SetActive(!data->mInfo);
    mItemContent->SetActive(data->mInfo != nullptr);
    // The start has no template to draw, and every line below reads one.
    if (!data->mInfo) return;

    mData = data;
    const uAchievementTemplate& row = *data->mInfo->CurEventTemplate;
    mCurrentSlot = row.mb_ach_special_reward ? &mLargeSlot : &mSmallSlot;
    mLargeSlot.mRoot->SetActive(row.mb_ach_special_reward);
    mSmallSlot.mRoot->SetActive(!row.mb_ach_special_reward);
    // Must precede ShowProgress and ShowBox: it switches off the effect and the sprites that those
    // two switch on for this step.
    mCurrentSlot->Reset();
    ShowProgress();
    if (const auto* box = FindRow<uBoxRewardTemplate>(row.mi_box_tid)) mCurrentSlot->ShowBox(*box);
}

void uRewardChartSlot::ShowProgress() {
    const auto& step = *mData->mInfo;
    // The first step has no previous template, so its bar runs from 0.
    const int from = step.PrevEventTemplate ? step.PrevEventTemplate->mi_ach_cnt : 0;
    const int target = step.CurEventTemplate->mi_ach_cnt, level = step.CurrentCnt;
    const States state = step.State();
    const bool ahead = state == States::PROGRESS;

    // The lower bound is excluded and the upper one included, so that a level marks one cell only.
    // With steps at 5 and 10, level 10 is marked on the step from 5 to 10 and not on the one that
    // starts at 10.
    mCurrentLevel->SetActive(from < level && level <= target);
    mCurrentLevel->SetText(Format("Lv.{0}", level));
    mAchieveLevel->SetText(ToText(target));
    mPrevLine->SetActive(!mData->mFirstCell);
    // The first cell has nothing to join. Elsewhere the joint shows once the level has passed the
    // previous step, or whenever this step is no longer in PROGRESS.
    mPrevJoint->SetActive(!mData->mFirstCell && (!ahead || from < level));
    // From 5 to 10, level 7 gives 2 of 5, and level 3 is held at 0 of 5 rather than going
    // negative. Any state but PROGRESS fills the bar.
    mProgressBar->SetValue(ahead ? ShareOf(std::max(level - from, 0), target - from) : 1);

    mCurrentSlot->DisableBtn->SetActive(state == States::CLOSE);
    mCurrentSlot->LabelName->SetActive(ahead);
    mCurrentSlot->RecieveBtn->SetActive(state == States::COMPLETE);
    // The claim button's text and the effect concern COMPLETE alone; for other states the effect
    // stays off, as Reset left it.
    if (state != States::COMPLETE) return;
    mCurrentSlot->RecieveBtn->SetText(LocalText("levelup_btn_reward", target));
    mCurrentSlot->Effect->SetActive(mData->mLastCell);
}

void uRewardChartSlot::Toggle_Box() {
    if (!mCurrentSlot) return;
    Toggle& toggle = *mCurrentSlot->mToggle;
    toggle.SetValue(!toggle.Value());
    const auto* box = FindRow<uBoxRewardTemplate>(mData->mInfo->CurEventTemplate->mi_box_tid);
    // The tooltip is filled only as it opens, so closing it costs no work.
    if (toggle.Value() && box) mCurrentSlot->mTooltip->SetProductData(*box, 1);
}

void uRewardChartSlot::HideTooltip() {
    if (mCurrentSlot) mCurrentSlot->mToggle->SetValue(false);
}

void uRewardChartSlot::RewardSlot::Reset() const {
    // Cells are reused, so whatever an earlier reward switched on has to go off before the next is
    // drawn.
    for (const auto& sprite : {SpriteGoods, SpriteSkin, SpriteChamp, SpriteBox}) sprite->SetActive(false);
    ObjCard->SetActive(false);
    Effect->SetActive(false);
    mToggle->SetValue(false);
    mToggle->SetActive(false);
    mTooltip->SetActive(false);
}

void uRewardChartSlot::RewardSlot::ShowBox(const uBoxRewardTemplate& aBox) const {
    const RewardStrData* first = aBox.GetRewardInfo(0);
    // An empty box gets no toggle, as its tooltip would have nothing to list.
    mToggle->SetActive(first != nullptr);
    if (!aBox.bUseDescImg) {
        ShowProduct(SpriteBox, aBox.ms_reward_img);
        LabelName->SetText(LocalText(aBox.ms_reward_name));
    } else if (first) {
        // With bUseDescImg set, the first reward stands for the whole box.
        ShowEntry(*first);
    }
}

void uRewardChartSlot::RewardSlot::ShowEntry(const RewardStrData& aReward) const {
    const std::string_view type = aReward.Type;
    // Text that is not a number counts as 0.
    const int value = ParseInt(aReward.Value).value_or(0);
    if (type == Type::e_CHMAP_SKIN) return ShowSkin(value, true);
    if (type == Type::e_CARD_BACK || type == Type::e_DICE_SKIN) return ShowSkin(value, false);
    if (type == Type::e_CHAMP) return ShowChampion(value);
    if (type == Type::e_CARD_TID) return ShowCard(value, aReward.Opt1);

    const auto currency = std::ranges::find(kCurrencies, type, &Currency::type);
    // A type that is not in the table draws nothing, and the sprites stay hidden after Reset.
    if (currency == std::end(kCurrencies)) return;
    ShowProduct(SpriteGoods, currency->picture);
    LabelName->SetText(Format(currency->format, value));
}

void uRewardChartSlot::RewardSlot::ShowSkin(int aiTID, bool abOfChampion) const {
    const auto* skin = FindRow<uSkinTemplate>(aiTID);
    if (!skin) return;
    LabelName->SetText(LocalText(skin->ms_skin_name_gskey));
    // Other skins use the product atlas; a champion's skin only needs a sprite name, as
    // SpriteChamp keeps its own atlas.
    if (!abOfChampion) return ShowProduct(SpriteSkin, skin->ms_image_small);
    SpriteChamp->SetActive(true);
    SpriteChamp->SetSpriteName(skin->ms_image_small);
}

void uRewardChartSlot::RewardSlot::ShowChampion(int aiTID) const {
    const auto* champion = FindRow<uChampTemplate>(aiTID);
    if (!champion) return;
    LabelName->SetText(LocalText(champion->mstrName));
    // A champion is pictured by its default skin. Without that row the name still shows, but no
    // picture.
    const auto* skin = FindRow<uSkinTemplate>(champion->miDefaultSkinTID);
    SpriteChamp->SetActive(skin != nullptr);
    if (skin) SpriteChamp->SetSpriteName(skin->ms_image_big);
}

void uRewardChartSlot::RewardSlot::ShowCard(int aiTID, std::string_view astrCount) const {
    const auto* card = FindRow<uCardTemplate>(aiTID);
    if (!card) return;
    ObjCard->SetActive(true);
    mCard->Initialize_Lobby(aiTID);
    // The count is Opt1 as text, not parsed, and it takes the colour of the card's grade along
    // with the name.
    const std::string name = Format("{0} {1}", LocalText(card->mstrName), astrCount);
    LabelName->SetText(uUIUtil::GetGradeColorText(card->miCardGrade, name));
}
