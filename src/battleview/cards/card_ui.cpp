/*
 * Hands out pooled cards for both hands and keeps three more for display beside the board. A hand
 * card is created without a slot; RefreshHandCardPos then gives it its depth and slot, and the
 * card moves itself there. The display cards are made once in Init, then only shown, refilled and
 * hidden. They appear on the side opposite the board point they belong to, so that they do not
 * cover it.
 */
#include "battleview/cards/card_ui.h"

#include "battle/model/game_manager.h"
#include "battleview/board/world_manager.h"
#include "battleview/hud/game_ui_manager.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(uCardUI);

namespace {

// A hand card's depth is its base plus its index: ten enemy cards take 0 to 9 and ten of the
// player's 10 to 19, just below the display cards. Longer hands would overlap the next range. A
// new card lies under them all until its first refresh.
constexpr int kNewCardDepth = -1, kEnemyHandDepth = 0, kPlayerHandDepth = 10;
constexpr int kGimmickUseDepth = 20, kGimmickInfoDepth = 21, kMinionInfoDepth = 22;

bool IsPlayer(int aiUserID) {
    return sMGRGame::Instance()->CheckPlayer(aiUserID);
}

// The UI's x = 0 is the dividing line; a point exactly on it counts as right.
bool IsOnTheLeft(Vector3 aWorldPos) {
    return sMGRGame::Instance()->UI()->ScreenToUIPos(sMGRWorld::Instance()->WorldToScreenPos(aWorldPos)).x < 0;
}

}  // namespace

void uCardUI::Init() {
    mCard_MinionInfo = CreateCardInfo(kMinionInfoDepth);
    mCard_GimmickInfo = CreateCardInfo(kGimmickInfoDepth);
    mCard_GimmickUse = CreateCardInfo(kGimmickUseDepth);
    mCardPool.Initialize(_CardPool);
}

Ref<uCard> uCardUI::TakeCard(const Ref<SceneObject>& aParent, int aiDepth) {
    const Ref<uCard> card = mCardPool.GetObjectAtDic(_DEFINE::sCardPrefabPath);
    card->SetParent(aParent);
    // A pooled card may last have served under a parent on another layer.
    card->Object()->SetLayerWithChildren(aParent->Layer());
    card->SetPanelDepth(aiDepth);
    return card;
}

Ref<uCard> uCardUI::CreateCardInfo(int aiDepth) {
    const Ref<uCard> card = TakeCard(_TransCardInfo, aiDepth);
    card->SetActive(false);
    card->SetCollider(false);
    return card;
}

void uCardUI::PreLoadingCard(int aiCount) {
    std::vector<Ref<uCard>> cards;
    // All cards are taken before the first is returned; returning each at once would let the pool
    // hand out the same one again.
    for (int i = 0; i < aiCount; ++i) cards.push_back(mCardPool.GetObjectAtDic(_DEFINE::sCardPrefabPath));
    for (const auto& card : cards) mCardPool.ReturnObjectPoolDic(card, _DEFINE::sCardPrefabPath, _CardPool);
}

Ref<uCard> uCardUI::CreateCard(int aiUserID) {
    return TakeCard(IsPlayer(aiUserID) ? _CardHand_Player : _CardHand_Enemy, kNewCardDepth);
}

void uCardUI::RemoveCard(const Ref<uCard>& aCard, bool abClearStatus) {
    if (!aCard) return;
    // Cleared before it goes back, so that the next user does not inherit its face or its gray
    // look.
    aCard->Clear(abClearStatus, true);
    aCard->ReturnObjectPool();
}

const uCardUI::Slots& uCardUI::HandSlots(int aiUserID) const {
    return IsPlayer(aiUserID) ? _CardPosArray_Player : _CardPosArray_Enemy;
}

Ref<SceneObject> uCardUI::GetCardPosTrans_Hand(int aiUserID, int aiCardIndex, int aiCardCount) const {
    const Slots& slots = HandSlots(aiUserID);
    if (std::ssize(slots) < aiCardCount || !_DEFINE::Verify::InArray(aiCardIndex, aiCardCount)) return {};
    // In a hand of four, index 0 takes slot 3 and index 3 takes slot 0.
    return slots[aiCardCount - 1 - aiCardIndex];
}

Ref<SceneObject> uCardUI::GetCardPosTrans_Side(Vector3 aWorldPos) const {
    return IsOnTheLeft(aWorldPos) ? _TransSideRight : _TransSideLeft;
}

void uCardUI::RefreshHandCardPos(int aiUserID, const std::vector<Ref<uCard>>& aHandCardList, E_CARD_PHASE aCardPhase,
                                 bool abIsMove, const Ref<uCard>& aNotMoveCard) {
    const bool inHand = aCardPhase == E_CARD_PHASE::eCP_HAND;
    if (!inHand && aCardPhase != E_CARD_PHASE::eCP_MULLIGAN) return;
    const Slots& slots = inHand ? HandSlots(aiUserID) : _CardPosArray_Mulligan;
    const int count = static_cast<int>(aHandCardList.size());
    if (std::ssize(slots) < count) return;

    for (int i = 0; i < count; ++i) {
        const Ref<uCard>& card = aHandCardList[i];
        // An empty entry still uses up its slot and depth, so the other cards keep the places that
        // their indices give them.
        if (!card) continue;
        card->SetPanelDepth((IsPlayer(aiUserID) ? kPlayerHandDepth : kEnemyHandDepth) + i);
        // Hand slots are filled in reverse, mulligan slots in order. The card that must not move
        // still has its slot recorded, so a later CardActionHandPos can bring it there.
        card->SetHandTrans(slots[inHand ? count - 1 - i : i], abIsMove && card != aNotMoveCard);
    }
}

void uCardUI::SetBattleLog(bool abIsShow) {
    // Shifts the slots' holder by 42 units; no card move is started here.
    _DEFINE::SetLocalPosX(_CardPos_Player, abIsShow ? mfBattleLogPosMove : mfBattleLogPosOrigin);
}

bool uCardUI::IsShowInfoCard() const {
    return mCard_MinionInfo->Object()->IsActiveSelf() || mCard_GimmickInfo->Object()->IsActiveSelf();
}

Ref<SceneObject> uCardUI::SetCardInfo_Minion(int aiCardTID, const uActorStatus& aActorStatus, Vector3 aWorldPos,
                                             E_CARD_POS aCardPos) {
    mCard_MinionInfo->SetActive(true);
    mCard_MinionInfo->Initialize_InGame(aiCardTID, aActorStatus);
    return PlaceCardInfo(*mCard_MinionInfo, aWorldPos, aCardPos);
}

Ref<SceneObject> uCardUI::SetCardInfo_Gimmick(int aiCardTID, int aiDamage1, int aiDamage2, Vector3 aWorldPos,
                                              E_CARD_POS aCardPos) {
    mCard_GimmickInfo->SetActive(true);
    mCard_GimmickInfo->Initialize_InGame(aiCardTID, aiDamage1, aiDamage2);
    return PlaceCardInfo(*mCard_GimmickInfo, aWorldPos, aCardPos);
}

Ref<SceneObject> uCardUI::PlaceCardInfo(uCard& aCard, Vector3 aWorldPos, E_CARD_POS aCardPos) const {
    const auto place = [&](const Ref<SceneObject>& left, const Ref<SceneObject>& right) {
        aCard.SetCardInfoTrans(IsOnTheLeft(aWorldPos) ? right : left);
    };
    // For a position other than these three the card stays where it last was.
    if (aCardPos == E_CARD_POS::eCP_INFO_SINGLE) place(_TransInfoSingleLeft, _TransInfoSingleRight);
    if (aCardPos == E_CARD_POS::eCP_INFO_DOUBLE_UP) place(_TransInfoDoubleLeftUp, _TransInfoDoubleRightUp);
    if (aCardPos == E_CARD_POS::eCP_INFO_DOUBLE_DOWN) place(_TransInfoDoubleLeftDown, _TransInfoDoubleRightDown);
    return aCard.TransCard();
}

void uCardUI::ClearCardInfo() {
    // The card for a gimmick in use is left alone; ClearCardUse hides that one.
    mCard_MinionInfo->SetActive(false);
    mCard_GimmickInfo->SetActive(false);
}

void uCardUI::SetCardUse_Gimmick(int aiCardTID, int aiDamage1, int aiDamage2, Vector3 aWorldPos) {
    mCard_GimmickUse->SetActive(true);
    mCard_GimmickUse->Initialize_InGame(aiCardTID, aiDamage1, aiDamage2);
    mCard_GimmickUse->SetCardInfoTrans(GetCardPosTrans_Side(aWorldPos));
}
