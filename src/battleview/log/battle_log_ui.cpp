/*
 * Runs the strip of recent entries and the detail of the one being held. AddBattleLog wraps an
 * entry in a pooled slot, pushes the others along and drops the oldest when the strip is full. A
 * held slot calls ShowBattleLogDetail, which fills the detail with pooled cards and starts the
 * sticker fade; CloseBattleLogDetail gives the cards back. mShowBattleLogSlot ties the two halves
 * together, as it names the slot whose detail is open. Init must come first, since it sets up the
 * pools.
 */
#include "battleview/log/battle_log_ui.h"

#include "frame/widgets/anchor_notch.h"
#include "platform/scene/game_time.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uBattleLogUI);

namespace {

constexpr size_t kMaxSlots = 8;
constexpr size_t kMaxLargeCards = 2, kCardsPerRow = 5;
constexpr float kStickerSeconds = 2, kStickerFadeSeconds = 1;

}  // namespace

void uBattleLogUI::Init() {
    // Kept for later, as ShowBattleLogBar returns to this width when it hides the bar: 324 on a
    // device with a notch, 300 otherwise.
    mfBattleLogBarCloseWidth = UIAnchor_Notch::CheckNotchDevice() ? sfBattleLogBarWidth_Notch : sfBattleLogBarWidth;
    SetBattleLogBarWidth(mfBattleLogBarCloseWidth);
    for (auto* pool : {&mLogBattleSlotPool, &mLogMinionSlotPool, &mLogSkillSlotPool})
        pool->Initialize(_PoolBattleLogSlot);
    mLogCardInfoPool.Initialize(_PoolBattleCardInfo);
}

void uBattleLogUI::Clear() {
    for (auto* pool : {&mLogBattleSlotPool, &mLogMinionSlotPool, &mLogSkillSlotPool}) pool->Clear();
    mLogCardInfoPool.Clear();
}

// The strip

void uBattleLogUI::AddBattleLog(LogPtr aBattleLog) {
    // Making room first keeps the strip at eight slots at most.
    if (mBattleLogSlotList.size() >= kMaxSlots) RemoveBattleLogSlot(mBattleLogSlotList.front());
    // Read now, because the entry is moved into the slot before the type is needed again.
    const E_LOG_TYPE type = aBattleLog->meLogType;
    const Ref<uBattleLogSlot> added = GetLogSlot(type);
    added->Initialize(std::move(aBattleLog), this, _TransBar, mBattleLogSlotCreatePos);
    mBattleLogSlotList.push_back(added);
    // The new slot moves too. It is created at y 650, above its place, and slides to 520 while the
    // one before it goes to 390; with eight slots the oldest stands at -390.
    for (const auto& slot : mBattleLogSlotList)
        slot->MoveY(type == E_LOG_TYPE::eLT_BATTLE ? sfBattleSlotSize : sfOtherSlotSize);
}

Ref<uBattleLogSlot> uBattleLogUI::GetLogSlot(E_LOG_TYPE aeType) {
    if (aeType == E_LOG_TYPE::eLT_BATTLE) return GetLogSlot_Battle();
    return aeType == E_LOG_TYPE::eLT_SKILL ? GetLogSlot_Skill() : GetLogSlot_Minion();
}

// The slot is taken by value on purpose: AddBattleLog passes the list's own front element, and a
// reference to it would not survive the erase.
void uBattleLogUI::RemoveBattleLogSlot(Ref<uBattleLogSlot> aSlot) {
    // The detail goes first, so that mShowBattleLogSlot never names a slot that is back in its
    // pool.
    CloseBattleLogDetail(aSlot);
    std::erase(mBattleLogSlotList, aSlot);
    aSlot->ClearReturn();
}

void uBattleLogUI::ShowBattleLogBar(bool abIsShow, float afPosition, float afMoveTime) {
    // With a notch of 30 and afPosition 20 the bar opens to position 50 and width 350, so it still
    // reaches the screen's edge side by the same 300 plus its shift.
    const float position = abIsShow ? static_cast<float>(UIAnchor_Notch::GetIPhoneNotch(Side::Left)) + afPosition : 0;
    const float width = abIsShow ? sfBattleLogBarWidth + position : mfBattleLogBarCloseWidth;
    // Two routines at once would both write the bar's position and width.
    mCoMoveBar.Stop();
    mCoMoveBar = StartRoutine(CoMoveBattleLogBar(position, width, afMoveTime));
}

Routine uBattleLogUI::CoMoveBattleLogBar(float afPosition, float afWidth, float afMoveTime) {
    // Starting from the current values lets a move that was interrupted halfway turn round without
    // a jump.
    const float startPosition = mfBattleLogBarCurrPos, startWidth = mfBattleLogBarCurrWidth;
    // A move time of zero skips the loop, and with it the division, and goes straight to the end
    // values. The sine starts fast and slows down: at half the time about 0.71 of the way is done.
    for (float time = Time::Delta(); time < afMoveTime; time += Time::Delta()) {
        const float done = std::sin(time / afMoveTime * _DEFINE::sfHalfPI);
        SetBattleLogBarPosX(std::lerp(startPosition, afPosition, done));
        SetBattleLogBarWidth(std::lerp(startWidth, afWidth, done));
        co_await NextFrame();
    }
    // The loop ends before the full time is reached, so the exact end is set here.
    SetBattleLogBarPosX(afPosition);
    SetBattleLogBarWidth(afWidth);
}

void uBattleLogUI::SetBattleLogBarWidth(float afWidth) {
    // The unrounded width is kept for the next move; only the sprite gets whole units.
    mfBattleLogBarCurrWidth = afWidth;
    _SpriteLogBar->SetWidth(std::round(afWidth));
}

void uBattleLogUI::SetBattleLogBarPosX(float afLocalPosX) {
    mfBattleLogBarCurrPos = afLocalPosX;
    _DEFINE::SetLocalPosX(_TransLeft, afLocalPosX);
}

// The detail

void uBattleLogUI::ShowBattleLogDetail(Ref<uBattleLogSlot> aSlot) {
    // A press and a drag-over can both report the same slot, and the second must not rebuild the
    // cards or restart the fade.
    if (aSlot == mShowBattleLogSlot) return;
    // If nothing is open this passes an empty reference, and the call returns at once.
    CloseBattleLogDetail(mShowBattleLogSlot);
    mShowBattleLogSlot = aSlot;
    _ObjBattleLog->SetActive(true);

    const uBattleLog& log = *aSlot->GetBattleLog();
    SetCardInfoLeft(log);
    SetCardInfoRight(log.mTargetLogList);
    const bool hasTargets = !log.mTargetLogList.empty(), fight = log.meLogType == E_LOG_TYPE::eLT_BATTLE;
    _SpriteArrow->SetActive(hasTargets && !fight);
    _SpriteBattle->SetActive(hasTargets && fight);
    // Started last, since the routine sets the alpha on the cards that were just added.
    mCoStickerAlpha = StartRoutine(CoStickerAlpha());
}

void uBattleLogUI::CloseBattleLogDetail(Ref<uBattleLogSlot> aSlot) {
    // A slot's late drag-out must not close a detail that another slot has opened since.
    if (!aSlot || aSlot != mShowBattleLogSlot) return;
    mShowBattleLogSlot = {};
    mCoStickerAlpha.Stop();
    _ObjBattleLog->SetActive(false);
    _SpriteArrow->SetActive(false);
    _SpriteBattle->SetActive(false);
    for (const auto& card : mBattleLogCardInfoList) card->Clear();
    mBattleLogCardInfoList.clear();
}

void uBattleLogUI::SetCardInfoLeft(const uBattleLog& aBattleLog) {
    mBattleLogCardInfoList.emplace_back(GetLogCardInfo())->Init(aBattleLog, _TransCardLeft);
}

void uBattleLogUI::SetCardInfoRight(const TargetLogList& aList) {
    const std::vector<Ref<SceneObject>> rows = RowsFor(aList.size());
    // Seven targets use the two-row layout, where index 6 lands in row 1, column 1, at x 443.7.
    // Targets beyond rows * 5 are not shown.
    for (size_t i = 0; i < std::min(aList.size(), rows.size() * kCardsPerRow); ++i)
        AddBattleLogCardInfo(*aList[i], rows[i / kCardsPerRow], static_cast<float>(i % kCardsPerRow) * sfCardInfoDist);
}

std::vector<Ref<SceneObject>> uBattleLogUI::RowsFor(size_t aCardCount) const {
    if (aCardCount <= kMaxLargeCards) return {_TransCardRight};
    if (aCardCount <= kCardsPerRow) return {_TransCardRightOne};
    return aCardCount <= 2 * kCardsPerRow ? _TransCardRightTwoArray : _TransCardRightThreeArray;
}

void uBattleLogUI::AddBattleLogCardInfo(const uTargetLog& aTargetLog, const Ref<SceneObject>& aParent,
                                        float afLocalPosX) {
    mBattleLogCardInfoList.emplace_back(GetLogCardInfo())->Init(aTargetLog, aParent, afLocalPosX);
}

void uBattleLogUI::SetStickerAlpha(float afAlpha) {
    for (const auto& card : mBattleLogCardInfoList) card->SetStickerAlpha(afAlpha);
}

Routine uBattleLogUI::CoStickerAlpha() {
    SetStickerAlpha(1);
    co_await Seconds(kStickerSeconds);
    // The alpha follows the time passed: 0.75 after a quarter of a second. The loop stops short of
    // 0, which is set after it.
    for (float time = 0; time < kStickerFadeSeconds; time += Time::Delta()) {
        SetStickerAlpha(1 - time / kStickerFadeSeconds);
        co_await NextFrame();
    }
    SetStickerAlpha(0);
}
