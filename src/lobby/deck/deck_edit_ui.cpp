/*
 * Keeps a working copy of one deck's name and cards, shows it in the slots, and sends only the
 * differences to the server. SetDeckCardList fills the copy from the stored deck; attaching,
 * detaching and resetting change it and redraw through ShowEditList. SaveDeck has one save on its
 * way at a time and lets at most one more wait in `mNextSave`. The answer updates the deck that
 * was sent, and EndSave then sends the one that waited. Init sets up the slots, the drag card and
 * the popups, so it has to run before Open.
 */
#include "lobby/deck/deck_edit_ui.h"

#include "account/badges/badge.h"
#include "account/player_manager.h"
#include "account/records/card_info.h"
#include "account/records/champ_info.h"
#include "account/ui_controller.h"
#include "data/json_parser.h"
#include "data/static_table.h"
#include "frame/constants_battle.h"
#include "frame/sound/game_sound.h"
#include "frame/system_manager.h"
#include "frame/widgets/accordion_tab_mgr.h"
#include "frame/widgets/custom_toggle.h"
#include "frame/widgets/icon_label.h"
#include "frame/widgets/page_ui.h"
#include "frame/widgets/ui_util.h"
#include "net/records/collection_records.h"
#include "net/web/web_manager.h"
#include "platform/scene/registry.h"
#include "platform/ui/collider.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/grid.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"

REGISTER_COMPONENT(uDeckEditUI);

using enum E_CARD_EDIT;

namespace {

constexpr int kPopupDepth = 1;
constexpr int kEmptySlotDepth = 190;
constexpr int kFirstChampion = 1;

void RemoveOnce(std::vector<int>& aTIDs, int aiTID) {
    if (const auto found = std::ranges::find(aTIDs, aiTID); found != aTIDs.end()) aTIDs.erase(found);
}

// Takes away one copy for each entry of the other list: {5, 5, 7} without {5} leaves {5, 7}.
std::vector<int> Without(std::vector<int> aTIDs, const std::vector<int>& aOthers) {
    for (const int tid : aOthers) RemoveOnce(aTIDs, tid);
    return aTIDs;
}

}  // namespace

// Opening and closing

void uDeckEditUI::Initialize() {
    sMGR_Web::Instance()->AddHandler(BuildDeckReq::kName, {this, &uDeckEditUI::Ack_BUILD_DECK});
    Init();
}

void uDeckEditUI::ClearPacketHandler() {
    // Names the same request and method as Initialize, so that the handler added there is the one
    // removed.
    sMGR_Web::Instance()->DeleteHandler(BuildDeckReq::kName, {this, &uDeckEditUI::Ack_BUILD_DECK});
}

void uDeckEditUI::Init() {
    if (!mPanelCollider) mPanelCollider = RootCardList->GetComponent<Collider>();
    _sTabMgr->InitTabMgr({this, &uDeckEditUI::OnClick_Tab});
    // Leaving the field submits the name.
    for (const auto& tab : AccTabs) tab->InputName()->submitOnBlur = true;

    _ObjCardRoot->SetActive(true);
    _mSearchPanel.Init();
    for (const auto& slot : _mSearchPanel.DeckSlots()) slot->SetManager(this);
    _mSearchPanel.Show(true);
    _mSearchPanel.Close_Filter();
    _mCraftPanel.Init();

    _mCardPageUI->SetDirection({this, &uDeckEditUI::StartDirection}, _mDirectionTime);
    CreateDetailCard();
    _mTouchEvent.Init(this, RootCardList->GetComponent<EventTrigger>());
    if (sMGRSystem::Check()) CreatePopups();

    _mCardSlotList = CreateCardSlots(*_mGridCardSlots, true);
    _mBeforeDirectionCards = CreateCardSlots(*_mGridBeforeDirectionCards, false);
    _mAfterDirectionCards = CreateCardSlots(*_mGridAfterDirectionCards, false);
    ShowSliding(false);
}

void uDeckEditUI::CreatePopups() {
    // The popup's type is deduced from the member passed in, so one lambda creates all three and
    // gives each this panel as its manager.
    const auto create = [this]<class Popup>(Ref<Popup>& popup, std::string_view path) {
        popup = sMGRSystem::Instance()->CreatePopup<Popup>(path, kPopupDepth);
        popup->SetManager(this);
    };
    create(_mPopupInitDeck, "prefabUI/Popup/prPopup_ResetDeck");
    create(_mUpgradePopup, "prefabUI/Popup/prPopup_UpgradeCard_0314");
    create(_mCardPreview, "prefabUI/Popup/prPoup_CardPreview");
}

void uDeckEditUI::Open() {
    uDummyBaseUI::Open();
    Open(kFirstChampion, 0);
}

void uDeckEditUI::Open(int aiChampID, int aiDeckIndex) {
    SetActive(true);
    _mObjDropMenu->SetActive(false);
    if (sMGRPlayer::Check()) DeckMinionBadge = sMGRPlayer::Instance()->GetArrayBadge(BADGE_TYPE::DECKEDIT_MINION);

    mChampInfo = sMGRUIController::Instance()->FindItem<uChampInfo>(aiChampID);
    // Without a record of the champion, the cards are still searched by the given id. No deck is
    // being edited then, and SaveDeck sends nothing.
    SearchCardList(mChampInfo ? mChampInfo->ChampTID() : aiChampID);
    // Depends on the order of E_CARD_EDIT: a type above `eCE_SKILL` opens on the minions, any
    // other on the skills.
    mCardEditType = mCardEditType > eCE_SKILL ? eCE_MINION : eCE_SKILL;
    _mSearchPanel.SetCardType(mCardEditType);

    SetDeckCardList(aiDeckIndex);
    _sTabMgr->SelectAccTab(aiDeckIndex, true);
    ShowDeckNames();
    UpdateBadge();
}

void uDeckEditUI::Close() {
    // An error's box can lead away from the panel in the middle of a craft.
    if (IsCrafting()) SetMenuType(E_MENU_TYPE::E_DECK_EDIT);
    _mObjDropMenu->SetActive(false);
    SaveDeck();
    if (DeckMinionBadge) DeckMinionBadge->Apply();
    OnClick_Reset_Filter();
    mCardEditType = eCE_NONE;
}

void uDeckEditUI::OnPause(bool abPaused) {
    if (abPaused && IsActiveAndEnabled()) SaveDeck();
}

void uDeckEditUI::UpdateUI() {
    if (mCardEditType == eCE_SKILL) _mCardPageUI->ShowCurrentPage();
}

// The edit list

void uDeckEditUI::SetDeckCardList(int aiDeckIndex) {
    mCurrentChampDeck = mChampInfo ? mChampInfo->GetChampDeckByDeckIndex(aiDeckIndex) : nullptr;
    // A copy, so edits leave the stored deck as it is until the server has answered a save.
    mEditDeckList = mCurrentChampDeck ? mCurrentChampDeck->mCardTIDList : std::vector<int>();
    mEditDeckName = mCurrentChampDeck ? mCurrentChampDeck->DeckName : "";
    // Cards dropped here are missing from the copy only. The next save therefore reports them as
    // removed, even if the player changed nothing.
    RemoveExceptionCard();
    RefreshCardSlot();
    SetCardEditType(mCardEditType);
    if (mChampInfo) mManager->SelectDeck(aiDeckIndex);
}

void uDeckEditUI::RemoveExceptionCard() {
    std::erase_if(mEditDeckList, [](int tid) {
        if (IsIgnoreCard(tid)) return true;
        const int type = FindRow<uCardTemplate>(tid)->miCardType;
        return type != E_CARD_TYPE::eCT_SKILL && type != E_CARD_TYPE::eCT_MINION;
    });
}

void uDeckEditUI::AttachCard(int aiCardTID) {
    // A full deck or a card already listed leaves the list unchanged, without an error.
    if (!IsDeckFull() && std::ranges::count(mEditDeckList, aiCardTID) == 0) mEditDeckList.push_back(aiCardTID);
    ShowEditList();
}

void uDeckEditUI::DetachCard(int aiCardTID) {
    RemoveOnce(mEditDeckList, aiCardTID);
    ShowEditList();
}

void uDeckEditUI::DetachCardSlot(int aiSlotIndex) {
    // Slot i shows entry i, because RefreshCardSlot sorts the list itself before it fills the
    // slots. An index outside the list, such as the negative one for no slot, removes nothing.
    if (aiSlotIndex >= 0 && aiSlotIndex < EditDeckCardCnt()) mEditDeckList.erase(mEditDeckList.begin() + aiSlotIndex);
    ShowEditList();
}

void uDeckEditUI::ConfirmResetDeck() {
    _mObjDropMenu->SetActive(false);
    // Only the working copy is emptied; the server hears of it with the next save.
    mEditDeckList.clear();
    ShowEditList();
}

void uDeckEditUI::ShowEditList() {
    RefreshCardSlot();
    _mCardPageUI->ShowCurrentPage();
}

void uDeckEditUI::SortDeckList() {
    uUIUtil::SortCards(mEditDeckList);
    // Moves the ignored cards to the end and keeps the sorted order within both groups, so their
    // cleared slots do not leave gaps between the others.
    std::ranges::stable_partition(mEditDeckList, [](int tid) { return !IsIgnoreCard(tid); });
}

void uDeckEditUI::RefreshCardSlot() {
    SortDeckList();
    for (int i = 0; i < SearchPanel::kDeckSize; ++i) {
        const bool listed = i < EditDeckCardCnt();
        // An ignored card or one without a record stays in the list and still counts towards a
        // full deck, but its slot is cleared.
        const CardPtr card = listed && !IsIgnoreCard(mEditDeckList[i]) ? FindCardInfo(mEditDeckList[i]) : nullptr;
        if (listed && !card) Debug::Log(Format("Not Found CardInfo : {0}", mEditDeckList[i]));

        uDeckCardSlot& slot = *_mSearchPanel.DeckSlots()[i];
        card ? slot.Initialize(card) : slot.Clear();
        // Adding i gives neighbours of the same kind different depths: an empty slot at index 3
        // gets 190 + 3 = 193.
        slot.SlotPanel()->SetDepth((card ? SearchPanel::deckSlotDepth : kEmptySlotDepth) + i);
    }
}

// Saving

bool uDeckEditUI::SaveDeck() {
    if (!mCurrentChampDeck) return false;
    // Name and cards are copied, and the pointers keep champion and deck alive, so the save stays
    // whole when another tab is loaded meanwhile.
    DeckSave save{mChampInfo, mCurrentChampDeck, mEditDeckName, mEditDeckList};
    // The stored deck shows the save on its way only once it is answered, so what was edited since goes after it.
    if (bSavingDeck) {
        // A newer request replaces the one that waits, so only the latest state is sent.
        mNextSave = std::move(save);
        return false;
    }
    return SendSave(save);
}

bool uDeckEditUI::SendSave(const DeckSave& aSave) {
    const uChampDeck& stored = *aSave.deck;
    const std::vector<int> added = Without(aSave.cards, stored.mCardTIDList);
    const std::vector<int> removed = Without(stored.mCardTIDList, aSave.cards);
    // With {1, 2, 3} stored and {2, 3, 4} edited, 4 is added and 1 removed. A mere change of order
    // gives two empty lists and is not sent.
    if (aSave.name == stored.DeckName && added.empty() && removed.empty()) return false;

    // Set before the request goes out, so whatever answers it finds the flag and the deck in
    // place.
    bSavingDeck = true;
    mSentDeck = aSave.deck;
    sMGRUIController::Instance()
        ->CompleteEditDeck(aSave.champ->ID, stored.DeckIndex, aSave.name, added, removed)
        .OnFailure({this, &uDeckEditUI::OnSaveRefused});
    return true;
}

void uDeckEditUI::Ack_BUILD_DECK(const std::string& astrJson) {
    const auto ack = uJsonParser::Deserialize<BuildDeckAck>(astrJson);
    // An answer that cannot be read leaves the stored deck alone, but the save is still ended
    // below; otherwise the flag would hold back each later save.
    if (ack && ack->deck && mSentDeck) {
        mSentDeck->SetDeckName(ack->deck->name.value_or(""));
        mSentDeck->SetDeckCardList(OrEmpty(ack->deck->deckInfo));
    }
    mManager->UpdateDeck();
    // Comes last, because a waiting save is compared with the stored deck as just updated.
    EndSave();
}

void uDeckEditUI::OnSaveRefused() {
    // The server would refuse the same deck again.
    mNextSave.reset();
    ShowDeckNames();
    // The tab shows the stored name again, and a name that was refused goes with no later save of the cards.
    if (mSentDeck && mSentDeck == mCurrentChampDeck) mEditDeckName = mSentDeck->DeckName;
    EndSave();
}

void uDeckEditUI::EndSave() {
    sMGRSystem::Instance()->SetConnecting(false);
    // Has to be cleared before SendSave, which sets it again if there is something to send.
    bSavingDeck = false;
    if (auto next = std::exchange(mNextSave, std::nullopt)) SendSave(*next);
}

// The tabs and their menu

void uDeckEditUI::OnClick_Tab(int aiDeckIndex) {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3006");
    _mObjDropMenu->SetActive(false);
    StartRoutine(CoChangeTab(aiDeckIndex));
}

// Waits for an earlier save first, so that SaveDeck sends at once and does not queue. It then
// waits for that answer too, since SetDeckCardList reads the stored decks.
Routine uDeckEditUI::CoChangeTab(int aiDeckIndex) {
    while (bSavingDeck) co_await NextFrame();
    if (SaveDeck()) {
        while (bSavingDeck) co_await NextFrame();
    } else {
        co_await NextFrame();
    }
    SetDeckCardList(aiDeckIndex);
}

void uDeckEditUI::ShowDeckNames() {
    for (int index = 0; index < std::ssize(AccTabs); ++index) {
        // Shows the stored names, so a name still being edited is replaced on its tab. A tab
        // without a deck is left blank.
        const auto deck = mChampInfo ? mChampInfo->GetChampDeckByDeckIndex(index) : nullptr;
        AccTabs[index]->SetText(deck ? deck->DeckName : "");
    }
}

// Null when no deck is being edited or its index has no tab, so callers have to test it.
Ref<uAccordionBTCtr> uDeckEditUI::CurrentTab() const {
    const int index = mCurrentChampDeck ? mCurrentChampDeck->DeckIndex : -1;
    return index >= 0 && index < std::ssize(AccTabs) ? AccTabs[index] : nullptr;
}

void uDeckEditUI::OnClick_DeckMenu(Ref<SceneObject> aTab) {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3004");
    Vector3 position = _mObjDropMenu->Position();
    // Only x follows the tab; the menu keeps its height. A second tap on the button closes it
    // again.
    position.x = aTab->Position().x;
    _mObjDropMenu->SetPosition(position);
    _mObjDropMenu->SetActive(!_mObjDropMenu->IsActiveSelf());
}

void uDeckEditUI::OnClick_CloseDropMenu() {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    _mObjDropMenu->SetActive(false);
}

void uDeckEditUI::OnClick_ChangeName() {
    _mObjDropMenu->SetActive(false);
    const auto tab = CurrentTab();
    if (!tab) return;
    tab->NormalLabel()->SetActive(false);
    tab->InputName()->SetActive(true);
    tab->InputName()->SetText(tab->GetText());
    tab->InputName()->SetFocus(true);
}

void uDeckEditUI::InputDeckName(std::string astrText) {
    const auto tab = CurrentTab();
    if (!tab) return;
    // Removes every space, so "My Deck" becomes "MyDeck". A name of spaces alone ends up empty,
    // and the old one is kept.
    std::erase(astrText, ' ');
    if (!astrText.empty()) {
        // Goes to the server with the next save, not from here.
        mEditDeckName = astrText;
        tab->SetText(astrText);
    }
    tab->NormalLabel()->SetActive(true);
    tab->InputName()->SetActive(false);
}

void uDeckEditUI::OnClick_InitDeck() {
    _mObjDropMenu->SetActive(false);
    // Nothing is cleared yet; that happens in ConfirmResetDeck.
    _mPopupInitDeck->Open();
}
