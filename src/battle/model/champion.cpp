/*
 * Holds one side's hand and statuses, and takes a card from the drop to the send. UseCard runs the
 * check for the card's kind, which tests cost, then target, then the server's word that the card
 * is usable; it then either sends at once or hides the card and waits for a selection. Sends go
 * through BeginSend, which notes the card so that ReturnLastUseCard can bring it back. Statuses
 * are matched to cards by cid, and those without a ready card wait in mCardStatusDic until
 * InsertHandCard collects them.
 */
#include "battle/model/champion.h"

#include "battle/model/game_manager.h"
#include "battle/processor/game_event_processor.h"
#include "battleview/actors/champ_control.h"
#include "battleview/board/world_manager.h"
#include "battleview/cards/card.h"
#include "battleview/cards/card_ui.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/input/game_touch.h"
#include "data/static_table.h"
#include "frame/constants_battle.h"
#include "net/socket/socket_manager.h"

using enum E_ERROR_MSG;

namespace {

constexpr float kReturnSeconds = 0.5f;

Ref<sMGRGameUI> GameUI() {
    return sMGRGame::Instance()->UI();
}
Ref<sMGRGameTouch> GameTouch() {
    return sMGRGame::Instance()->Touch();
}

// Accepts an empty reference, so callers can pass the result of GetCardToCID straight in.
void ShowInHand(const Ref<uCard>& card) {
    if (!card) return;
    card->SetActive(true);
    card->PivotActionReturn(kReturnSeconds);
}

// Dragging comes back after a cancel and stays off after a send.
void EndSelection(bool allowDrag) {
    GameUI()->DisableUIFlag(E_UI_FLAG::eUF_SELECT_CELL);
    GameUI()->DisableUIFlag(E_UI_FLAG::eUF_MULTI_TARGET);
    GameUI()->SetCardDragEnable(allowDrag);
}

/// The hand disagrees with the server. Reconnecting rebuilds the match from the server's snapshot.
void DropLink() {
    // The local player's cards are shown again first, since one may still be hidden by a selection
    // or a send.
    sMGRGame::Instance()->ResetAllCard_Player();
    sMGR_SocketNet::Instance()->Disconnect(true);
}

}  // namespace

void uChampion::Initialize(std::string astrNickName, int aiUserID, int aiChampTID, int aiChampSkinTID,
                           int aiDiceSkinTID, int aiCardSkinTID, E_ROTATION_DIR aMoveDir,
                           std::shared_ptr<uActorStatus> aActorStatus) {
    mstrNickName = std::move(astrNickName);
    miUserID = aiUserID;
    mChampTemplate = FindRow<uChampTemplate>(aiChampTID);
    mChampSkinTemplate = FindRow<uSkinTemplate>(aiChampSkinTID);
    mDiceSkinTemplate = FindRow<uSkinTemplate>(aiDiceSkinTID);
    mCardSkinTemplate = FindRow<uSkinTemplate>(aiCardSkinTID);
    mMoveDir = aMoveDir;
    mActorStatus = std::move(aActorStatus);
    // The status must not be null. It is shared with the caller, who sees the calculated values
    // and later writes such as SetCellID.
    mActorStatus->Calculate();
}

void uChampion::RefreshStatusUI(const uActorStatus& aActorStatus) const {
    GameUI()->ChampUI_RefreshStatus(miUserID, aActorStatus);
    if (const auto actor = sMGRWorld::Instance()->GetChampControl(miUserID)) actor->RefreshStatus(aActorStatus);
}

void uChampion::Move(int aiCellID, int aiSteps, const Action& aCallback) const {
    const auto actor = sMGRWorld::Instance()->GetChampControl(miUserID);
    actor ? actor->ActionMove(aiCellID, aiSteps, mMoveDir, aCallback) : aCallback();
}

int uChampion::GeItemCount() const {
    // Only positive entries are items: {0, 12, -1} counts as 1.
    return static_cast<int>(std::ranges::count_if(ItemArray(), [](int item) { return item > 0; }));
}

Ref<uCard> uChampion::GetCardToCID(int aiCID) const {
    for (const auto& card : mHandCardList) {
        if (card && card->CID() == aiCID) return card;
    }
    return {};
}

int uChampion::GetIndexToCard(const Ref<uCard>& aCard) const {
    // An empty reference is a valid search too: it finds the first emptied slot, which is how
    // InsertHandCard looks for room.
    const auto found = std::ranges::find(mHandCardList, aCard);
    return found == mHandCardList.end() ? -1 : static_cast<int>(found - mHandCardList.begin());
}

Ref<uCard> uChampion::InsertHandCard(int aiCID, bool abApplyStatus, bool abTouchable, E_CARD_POS aCardPos) {
    // The limit is on slots, so emptied ones are included in the count.
    if (aiCID <= 0 || CardCount() >= GameValue("maxhand")) return {};
    const Ref<uCardUI> panel = GameUI()->GetCardUI();
    const Ref<uCard> card = panel->CreateCard(miUserID);
    if (!card) return {};
    // GetCardStatus takes the waiting status out and the card receives it. Without abApplyStatus
    // it goes on waiting under its cid.
    card->Initialize_InGame(miUserID, aiCID, abApplyStatus ? GetCardStatus(aiCID) : nullptr);
    if (mCardSkinTemplate) card->SetCardBack(mCardSkinTemplate->ms_skin_img);
    card->SetCollider(abTouchable);

    // The first emptied slot is filled before the hand grows. In a hand of A, empty, C the new
    // card gets index 1 and the count stays 3; in A, B it gets index 2 and the count becomes 3.
    const int emptySlot = GetIndexToCard({});
    (emptySlot < 0 ? mHandCardList.emplace_back() : mHandCardList[emptySlot]) = card;

    // Found after the card has its slot, so the hand position is worked out with the new card
    // counted. For any other position the place stays empty and the card is not moved.
    Ref<SceneObject> place;
    if (aCardPos == E_CARD_POS::eCP_SIDE) place = panel->GetCardPosTrans_Side();
    if (aCardPos == E_CARD_POS::eCP_HAND)
        place = panel->GetCardPosTrans_Hand(miUserID, GetIndexToCard(card), CardCount());
    if (aCardPos == E_CARD_POS::eCP_MULLIGAN) place = panel->GetCardPosTrans_Mulligan();
    if (place) card->CardActionTransform(place, 0);
    return card;
}

Ref<uCard> uChampion::RemoveHandCard(int aiCID, bool abRefreshPos, bool abRemoveCard) {
    if (aiCID <= 0) return {};
    // Forgets the last used card once it leaves the hand, so ReturnLastUseCard no longer looks for
    // it.
    if (aiCID == miLastUseCardCID) miLastUseCardCID = -1;
    const Ref<uCard> card = GetCardToCID(aiCID);
    // The slot goes too, and later cards move down one index, unlike in EmptyHandCard.
    if (card) std::erase(mHandCardList, card);
    RemoveCardStatus(aiCID);
    if (abRefreshPos) LayOutHand();
    if (!abRemoveCard) return card;
    GameUI()->GetCardUI()->RemoveCard(card, true);
    return {};
}

void uChampion::EmptyHandCard(int aiCID) {
    const Ref<uCard> card = aiCID > 0 ? GetCardToCID(aiCID) : nullptr;
    if (!card) return;
    // The slot itself stays, so the other cards keep their indexes and the next InsertHandCard can
    // fill the gap.
    mHandCardList[GetIndexToCard(card)] = {};
    RemoveCardStatus(aiCID);
    GameUI()->GetCardUI()->RemoveCard(card, true);
}

void uChampion::SetCardCollider(bool abEnable) const {
    for (const auto& card : mHandCardList) {
        if (card) card->SetCollider(abEnable);
    }
}

void uChampion::LayOutHand() const {
    GameUI()->GetCardUI()->RefreshHandCardPos(miUserID, mHandCardList, E_CARD_PHASE::eCP_HAND, true, {});
}

void uChampion::ResetAllCard() const {
    for (const auto& card : mHandCardList) ShowInHand(card);
    LayOutHand();
    GameUI()->SetCardEnable(true, true);
}

void uChampion::SetCardStatus(const std::vector<CardStatusPtr>& aCardStatusArray) {
    for (const CardStatusPtr& status : aCardStatusArray) {
        if (!status) continue;
        // The listener must be served first, because ApplyCardStatus passes the record on and may
        // give it back to the pool.
        CheckCardStatusCopyCallback(*status);
        ApplyCardStatus(status);
    }
}

void uChampion::ApplyCardStatus(CardStatusPtr aCardStatus) {
    const Ref<uCard> card = GetCardToCID(aCardStatus->cid);
    // No card yet, or one that has no template or is dead: the status waits.
    if (!card || !card->CardTemplate() || card->IsDead()) return AddCardStatus(std::move(aCardStatus));
    if (card->CardTemplate()->miTID == aCardStatus->tid) return card->SetCardStatus(aCardStatus);
    // The card now shows another tid, so this status does not fit it and is given back unused.
    GiveBack(aCardStatus);
}

void uChampion::AddCardStatus(CardStatusPtr aCardStatus) {
    // After the swap the parameter holds the status that was waiting before, or null if there was
    // none. That one is given back, so the newest status per cid is kept.
    mCardStatusDic[aCardStatus->cid].swap(aCardStatus);
    GiveBack(aCardStatus);
}

uChampion::CardStatusPtr uChampion::GetCardStatus(int aiCID) {
    auto entry = mCardStatusDic.extract(aiCID);
    return entry ? std::move(entry.mapped()) : nullptr;
}

void uChampion::RemoveCardStatus(int aiCID) {
    CardStatusPtr status = GetCardStatus(aiCID);
    GiveBack(status);
}

void uChampion::AddCardStatusCopyCallback(int aiCID, Callback<void(CardStatusPtr)> aCallback) {
    auto& listener = mCardStatusCopyCallbackDic[aiCID];
    if (!listener) listener = std::move(aCallback);
}

void uChampion::CheckCardStatusCopyCallback(const uCardStatus& aCardStatus) {
    // The listener is taken out before it is called, so it runs once, and it may register a new
    // one for the same cid during the call.
    const auto entry = mCardStatusCopyCallbackDic.extract(aCardStatus.cid);
    if (entry && entry.mapped()) entry.mapped()(aCardStatus.Copy());
}

void uChampion::SetCardChange(const std::vector<std::shared_ptr<uCardChange>>& aCardChangeArray) const {
    for (const auto& change : aCardChangeArray) {
        // A null record or another user's gives an empty card, so the next test never reads a null
        // change. A card whose face is not card_src is left alone.
        const Ref<uCard> card = change && change->actor == miUserID ? GetCardToCID(change->cid) : nullptr;
        if (!card || !card->CardTemplate() || card->CardTemplate()->miTID != change->card_src) continue;
        // A record without a known new face would leave only the card's back.
        if (!FindRow<uCardTemplate>(change->card_decc)) {
            Debug::LogError(
                Format("@@ Error : card {0} cannot change to the unknown card {1}", change->cid, change->card_decc));
            continue;
        }
        card->SetCardChange(change->card_decc);
    }
}

int uChampion::SetCardEnable(bool abEnable) const {
    int usable = 0;
    // Negative results are raised to 0 so that they cannot lower the sum. Two cards giving 1 and
    // -1 and one waiting status with ia 1 make 2.
    for (const auto& card : mHandCardList) usable += card ? std::max(card->SetCardEnable(abEnable), 0) : 0;
    for (const auto& [cid, status] : mCardStatusDic) usable += cid > 0 ? std::max(status->ia, 0) : 0;
    return usable;
}

// The card is taken by value: a send can remove it from the hand during the call, and a reference
// to the hand's own slot would not survive that.
void uChampion::UseCard(Ref<uCard> aCard) {
    stErrorMsgPack result = stErrorMsgPack::NoneMsg();
    const int cid = aCard->CID();
    const int kind = aCard->CardTemplate() && !aCard->IsDead() ? aCard->CardTemplate()->miCardType : 0;
    if (E_CARD_TYPE::CheckSkill(kind)) UseCard_SkillCheck(aCard, aCard->CardStatus(), result);
    if (E_CARD_TYPE::CheckMinion(kind)) UserCard_MinionCheck(aCard, aCard->CardStatus(), result);

    // The id was read at the start because the card may be gone by now. If the hand no longer
    // holds this card, it was played, and it must be neither touched nor returned.
    const bool alreadyPlayed = GetCardToCID(cid) != aCard;
    // A disabled card falls through even without an error and goes back to the hand.
    if (alreadyPlayed || (!result.IsError() && aCard->IsEnable())) return;
    GameUI()->SetErrorMsg(true, result.mErrorMsgType);
    aCard->PivotActionReturn(kReturnSeconds);
}

E_ERROR_MSG uChampion::CheckCost(const uCardStatus& aCardStatus) const {
    // Having exactly the cost is enough: 5 gold pays for 5, while 4 gives eEM_MORE_GOLD. A cost
    // type other than gold or mana passes unchecked.
    if (aCardStatus.cst == E_COST_TYPE::eCT_GOLD && Gold() < aCardStatus.cs) return eEM_MORE_GOLD;
    if (aCardStatus.cst == E_COST_TYPE::eCT_MANA && Mp() < aCardStatus.cs) return eEM_MORE_MANA;
    return eEM_NONE;
}

void uChampion::UseCard_SkillCheck(const Ref<uCard>& aCard, const CardStatusPtr& aCardStatus, stErrorMsgPack& aResult) {
    if (!aCardStatus) Debug::LogWarning("UserCard_SkillCheck // aCardStatus == null");
    const auto* skill = aCardStatus ? FindRow<uSkillTemplate>(aCardStatus->tid) : nullptr;
    // A missing status and a tid without a skill row both end here as eEM_ERROR, so the lines
    // below can use both pointers.
    aResult.mErrorMsgType = skill ? CheckCost(*aCardStatus) : eEM_ERROR;
    if (aResult.IsError()) return;
    aResult = GameTouch()->CheckSkillTarget(miUserID, aCardStatus->cid, aCardStatus->tid);
    if (aResult.IsError()) return;
    // The local checks passed but the server has not marked the card usable, so the two sides
    // disagree. The result stays without an error.
    if (aCardStatus->ia != 1) return DropLink();

    using Select = E_SKILL::E_SELECT_TYPE;
    // Nothing has to be picked, so the skill is sent at once with zero for both selection values.
    if (skill->misel_type == Select::eST_NONE || skill->misel_type == Select::eST_RANDOM) {
        return UseCard_SendSkill(aCardStatus->cid, aCardStatus->tid, 0, 0);
    }
    // Hidden while the target is picked; UseCard_Cancel shows it again.
    aCard->SetActive(false);
    GameTouch()->EnableSkillTarget();
    GameUI()->SetSkillCellUI(aResult.mWarningMsgType);
}

void uChampion::UserCard_MinionCheck(const Ref<uCard>& aCard, const CardStatusPtr& aCardStatus,
                                     stErrorMsgPack& aResult) const {
    const uCardTemplate* row = aCard->CardTemplate();
    aResult.mErrorMsgType = aCardStatus && row ? CheckCost(*aCardStatus) : eEM_ERROR;
    if (aResult.IsError()) return;
    const bool wide = (row->miAttribute & E_ATTRIBUTE_FLAG::eAF_WIDE_SUMMON) != 0;
    // Only a card with eAF_WIDE_SUMMON brings its own two option values; others use 0 and the
    // summon_posselect setting.
    aResult = GameTouch()->CheckSummonTarget(miUserID, CellID(), aCardStatus->cid, aCardStatus->tid,
                                             wide ? row->miOptValue0 : 0,
                                             wide ? row->miOptValue1 : GameValue("summon_posselect"));
    if (aResult.IsError()) return;
    if (aCardStatus->ia != 1) return DropLink();

    aCard->SetActive(false);
    GameTouch()->EnableSummonTarget();
    GameUI()->SetSkillCellUI(aResult.mWarningMsgType);
}

bool uChampion::BeginSend(int aiCID) {
    const Ref<uCard> card = GetCardToCID(aiCID);
    if (!card) {
        DropLink();
        return false;
    }
    card->SetActive(false);
    // Must be set before the send. Offline, the answer arrives inside the send and may remove the
    // card, which resets this to -1; setting it afterwards would leave the id of a card that is
    // gone.
    miLastUseCardCID = aiCID;
    EndSelection(false);
    return true;
}

void uChampion::UseCard_SendSkill(int aiCID, int aiSkillTID, int aiSelectType, int aiSelectIndex) {
    if (BeginSend(aiCID))
        sMGR_aEventHub::GameProcessor()->send_LNP_SKILL(aiCID, aiSkillTID, aiSelectType, aiSelectIndex);
}

void uChampion::UseCard_SendMinion(int aiCID, int aiCellID) {
    if (BeginSend(aiCID)) sMGR_aEventHub::GameProcessor()->send_LNP_SUMMON(aiCID, aiCellID);
}

void uChampion::UseCard_Cancel(bool abUsed, int aiCID) const {
    // For a used card BeginSend has already ended the selection, and dragging must stay off.
    if (abUsed) return;
    ShowInHand(GetCardToCID(aiCID));
    EndSelection(true);
}

void uChampion::ReturnLastUseCard() const {
    // The id is kept, and if the card has left the hand in the meantime nothing is shown.
    if (miLastUseCardCID != -1) ShowInHand(GetCardToCID(miLastUseCardCID));
}
