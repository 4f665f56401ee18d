/*
 * Takes a card from the question of whether it has a target, through the player's tap, to the
 * request sent by the champion. A Check call stores the card's IDs and target lists in members, an
 * Enable call offers those cells, and TouchUpdate_Object reads taps against the same lists. Both a
 * sent request and a tap that misses end in a Disable call, which resets the IDs to -1 and undoes
 * the offer. Taps go to a pending skill before a pending summon.
 */
#include "battle/model/game_manager.h"
#include "battleview/board/cell.h"
#include "battleview/board/effects/effect_control.h"
#include "battleview/board/world_manager.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/input/game_touch.h"
#include "data/static_table.h"
#include "frame/custom_color.h"
#include "net/socket/socket_manager.h"
#include "platform/ui/input.h"

using enum E_ERROR_MSG;
using Select = E_SKILL::E_SELECT_TYPE;

namespace {

/// What a skill request says its index is.
constexpr int kSendChampion = 1, kSendMinion = 2, kSendCell = 3, kSendDirection = 4;
/// This minion may land on one of the opponent's.
constexpr int kSapperTID = 20010060;

bool Holds(const TouchObjectList& aList, const Ref<iTouchObject>& aObject) {
    return aObject && std::ranges::find(aList, aObject) != aList.end();
}

}  // namespace

// Opening

stErrorMsgPack sMGRGameTouch::CheckSkillTarget(int aiUserID, int aiCardCID, int aiSkillTID) {
    const auto* skill = FindRow<uSkillTemplate>(aiSkillTID);
    if (!skill) return {eEM_ERROR};
    // The IDs are stored before the search because DisableSkillTarget does nothing while
    // miSkillTID is -1, and the refusals and early endings below rely on it.
    miSkillUserID = aiUserID;
    miSkillCardCID = aiCardCID;
    miSkillTID = aiSkillTID;
    const int type = skill->misel_type;
    // These skills need no tap, so the choice ends at once as a used card and no error is
    // reported.
    if (type == Select::eST_NONE || type == Select::eST_RANDOM) return DisableSkillTarget(true);

    SearchSkillTarget(mSkillActorTargetList, mSkillCellTargetList, aiUserID, aiSkillTID);
    if (mSkillActorTargetList.empty() && mSkillCellTargetList.empty()) {
        // Some filters have no text for "none in reach", but the card must be refused all the same.
        E_ERROR_MSG error = DisableSkillTarget(false).mErrorMsgType;
        // The parameter is used because DisableSkillTarget has already reset miSkillTID to -1.
        if (error == eEM_NONE) error = UI()->GetSkillError(aiSkillTID, true);
        return {error == eEM_NONE ? eEM_SELECT_CELL : error};
    }
    // A cell or direction skill with cells on offer but no actor in reach may still be played,
    // with a warning. A non-zero miDeploy suppresses the warning.
    const bool hitsNobody = type != Select::eST_CHAR && skill->miDeploy == 0 && mSkillActorTargetList.empty();
    return {eEM_NONE, hitsNobody ? E_WARNING_MSG::eWM_NON_TARGET : E_WARNING_MSG::eWM_NONE};
}

stErrorMsgPack sMGRGameTouch::CheckSummonTarget(int aiUserID, int aiCellID, int aiCardCID, int aiCardTID, int aiMin,
                                                int aiMax) {
    miSummonUserID = aiUserID;
    miSummonCardCID = aiCardCID;
    miSummonTID = aiCardTID;
    mSummonCellTargetList.clear();
    SearchSummonTarget(mSummonCellTargetList, aiUserID, aiCellID, aiMin, aiMax, true, false, aiCardTID == kSapperTID);
    return {mSummonCellTargetList.empty() ? eEM_CELL_MINION : eEM_NONE};
}

void sMGRGameTouch::EnableSkillTarget() {
    if (miSkillTID == -1 || (mSkillActorTargetList.empty() && mSkillCellTargetList.empty())) return;
    OfferTargets(&mSkillActorTargetList, mSkillCellTargetList);
}

void sMGRGameTouch::EnableSummonTarget() {
    if (miSummonCardCID != -1 && !mSummonCellTargetList.empty()) OfferTargets(nullptr, mSummonCellTargetList);
}

void sMGRGameTouch::OfferTargets(const StatusList* aActorList, const TouchObjectList& aCellList) {
    sMGRWorld::Instance()->SetCellTouchSelect(aCellList);
    sMGRWorld::Instance()->SetWorldBright_System(nullptr, aActorList, &aCellList, CustomColor::DarkAmount);
    SetSelectCellEffect(aCellList);
}

void sMGRGameTouch::SetSelectCellEffect(const TouchObjectList& aCellList) {
    for (const auto& target : aCellList) {
        const Ref<uCell> cell = sMGRWorld::Instance()->GetCell(target->GetObjectIndex());
        if (!cell) continue;
        const auto* path = StaticTable::Instance()->GetResPathTemplateByStr(
            cell->GetCellType() == E_CELL_TYPE::eCT_HOME ? "effect_select_cell_home" : "effect_select_cell_normal");
        const auto effect = path ? sMGRWorld::Instance()->CreateEffect<uEffectControl>(path->mstrResource) : nullptr;
        if (!effect) continue;
        effect->PlayEffect(cell, false);
        mSelectCellEffectList.push_back(effect);
    }
}

// Choosing

void sMGRGameTouch::TouchUpdate_Object() {
    // An empty optional means no finished tap, a null object means a tap that cancels the choice,
    // and anything else goes to SelectTarget.
    const auto tapped = TrackChoice();
    if (!tapped) return;
    if (*tapped) return SelectTarget(*tapped);
    if (miSkillCardCID == -1 && miSummonCardCID == -1) return;
    const stErrorMsgPack result = miSkillCardCID != -1 ? DisableSkillTarget(false) : DisableSummonTarget(false);
    UI()->SetErrorMsg(true, result.mErrorMsgType);
}

// mbIsTouchDelay is set only while the UI is in cell selection, so the skipped frame is the first
// one of each choice. EndChoice clears it again.
std::optional<Ref<iTouchObject>> sMGRGameTouch::TrackChoice() {
    // The first frame holds the release that ended the card's drag.
    if (!UI()->CheckUIFlag(E_UI_FLAG::eUF_SELECT_CELL) || !std::exchange(mbIsTouchDelay, true)) return std::nullopt;
    const Ref<iTouchObject> hit = HitTouchObject();
    // A tap counts only if press and release hit the same object, so dragging from one cell to
    // another yields null and cancels.
    if (Input::PointerPressed()) mTouchObject = hit;
    if (!Input::PointerReleased()) return std::nullopt;

    if (!hit || hit != mTouchObject) return Ref<iTouchObject>();
    // The home, centre and hidden cells can always be touched.
    return IsOnOffer(hit) || hit->GetObjectType() != E_OBJECT_TYPE::eOT_CELL ? hit : nullptr;
}

// A plain cell that fails this test cancels the choice in TrackChoice. Other object types pass
// through and are then ignored by the Holds test in the Select methods.
bool sMGRGameTouch::IsOnOffer(const Ref<iTouchObject>& aTouchObject) const {
    return Holds(miSkillCardCID != -1 ? mSkillCellTargetList : mSummonCellTargetList, aTouchObject);
}

void sMGRGameTouch::SelectTarget(const Ref<iTouchObject>& aTouchObject) {
    miSkillCardCID != -1 ? SelectSkillTarget(aTouchObject) : SelectSummonTarget(aTouchObject);
}

void sMGRGameTouch::SelectSkillTarget(const Ref<iTouchObject>& aTouchObject) {
    if (!Holds(mSkillCellTargetList, aTouchObject)) return;
    const Ref<uChampion> champion = mMGRGame->GetChampion(miSkillUserID);
    const auto* skill = FindRow<uSkillTemplate>(miSkillTID);
    if (!champion || !skill) return Resynchronise();

    const int cellID = aTouchObject->GetObjectIndex();
    if (skill->misel_type == Select::eST_CHAR) return SelectActorOnCell(cellID);
    if (skill->misel_type == Select::eST_CELL) return SendSkill(kSendCell, cellID);
    if (skill->misel_type != Select::eST_DIR) return;
    const Ref<sMGRWorld> world = sMGRWorld::Instance();
    // The request carries the direction relative to MoveDir: with MoveDir clockwise, a cell
    // reached clockwise sends 1 and one reached counter-clockwise sends -1.
    const E_ROTATION_DIR way = _DEFINE::GetCellDir(world->GetCell(champion->CellID()), world->GetCell(cellID));
    SendSkill(kSendDirection, way == champion->MoveDir() ? 1 : -1);
}

void sMGRGameTouch::SelectActorOnCell(int aiCellID) {
    // Narrows the member list itself to the tapped cell. With actors on cells 3, 3 and 5, tapping
    // 3 leaves two and opens the multi-target UI, while tapping 5 leaves one, which is sent at
    // once.
    std::erase_if(mSkillActorTargetList, [&](const auto& status) { return status->cellpos != aiCellID; });
    if (mSkillActorTargetList.size() > 1) return UI()->SetMultiTargetUI(miSkillUserID, mSkillActorTargetList);
    if (!mSkillActorTargetList.empty()) SelectSkillTarget(*mSkillActorTargetList.front());
}

void sMGRGameTouch::SelectSkillTarget(const uActorStatus& aActorStatus) {
    // oid is handed over by value, which matters because SendSkill ends by clearing the list that
    // may hold aActorStatus.
    if (aActorStatus.type == E_ACTOR_TYPE::eAT_MINION) return SendSkill(kSendMinion, aActorStatus.oid);
    if (aActorStatus.type == E_ACTOR_TYPE::eAT_CHAMP) return SendSkill(kSendChampion, aActorStatus.oid);
    DisableSkillTarget(true);
}

void sMGRGameTouch::SendSkill(int aiSelectType, int aiSelectIndex) {
    const Ref<uChampion> champion = mMGRGame->GetChampion(miSkillUserID);
    if (!champion) return Resynchronise();
    // The request goes first, because DisableSkillTarget resets the card and skill IDs it needs.
    champion->UseCard_SendSkill(miSkillCardCID, miSkillTID, aiSelectType, aiSelectIndex);
    DisableSkillTarget(true);
}

void sMGRGameTouch::SelectSummonTarget(const Ref<iTouchObject>& aTouchObject) {
    if (!Holds(mSummonCellTargetList, aTouchObject)) return;
    const Ref<uChampion> champion = mMGRGame->GetChampion(miSummonUserID);
    if (!champion) return Resynchronise();
    champion->UseCard_SendMinion(miSummonCardCID, aTouchObject->GetObjectIndex());
    DisableSummonTarget(true);
}

/// The view disagrees with the match. Reconnecting rebuilds it from the server's snapshot.
void sMGRGameTouch::Resynchronise() {
    mMGRGame->ResetAllCard_Player();
    sMGR_SocketNet::Instance()->Disconnect(true);
}

// Ending

stErrorMsgPack sMGRGameTouch::DisableSkillTarget(bool abIsUseCard) {
    if (miSkillTID == -1) return stErrorMsgPack::NoneMsg();
    // Read before EndChoice, which clears mbIsTouchDelay, and before the IDs are reset.
    const E_ERROR_MSG error = abIsUseCard ? eEM_NONE : UI()->GetSkillError(miSkillTID, mbIsTouchDelay);
    EndChoice(miSkillUserID, miSkillCardCID, abIsUseCard);
    miSkillUserID = miSkillCardCID = miSkillTID = -1;
    mSkillActorTargetList.clear();
    mSkillCellTargetList.clear();
    return {error};
}

stErrorMsgPack sMGRGameTouch::DisableSummonTarget(bool abIsUseCard) {
    if (miSummonTID == -1) return stErrorMsgPack::NoneMsg();
    EndChoice(miSummonUserID, miSummonCardCID, abIsUseCard);
    miSummonUserID = miSummonCardCID = miSummonTID = -1;
    mSummonCellTargetList.clear();
    return {abIsUseCard ? eEM_NONE : eEM_SELECT_CELL};
}

// Shared by both kinds of choice and called while their IDs are still set. The view is restored
// even when the champion is gone, as the board would otherwise keep the lighting and touch limits
// of the choice.
void sMGRGameTouch::EndChoice(int aiUserID, int aiCardCID, bool abIsUseCard) {
    if (const Ref<uChampion> champion = mMGRGame->GetChampion(aiUserID))
        champion->UseCard_Cancel(abIsUseCard, aiCardCID);
    mTouchObject = {};
    mbIsTouchDelay = false;
    ClearSelectCellEffect();
    sMGRWorld::Instance()->SetWorldBright_System(nullptr, nullptr, nullptr, CustomColor::BrightAmount);
    sMGRWorld::Instance()->AllCellTouchSelect(true);
}

void sMGRGameTouch::ClearSelectCellEffect() {
    // The member is emptied before the first Remove, so the loop runs over a list that nothing
    // else can change.
    for (const auto& effect : std::exchange(mSelectCellEffectList, {})) {
        if (effect) effect->Remove(true);
    }
}
