/*
 * Runs the screen where the player picks a champion, its skin, a dice skin and a card back. Slots
 * report presses to the PushedSelect methods, which keep two values: what is looked at, and what
 * is equipped, which follows only onto owned things. Skins are not sent when pressed;
 * SaveChampSkin and SaveSkin compare the equipped one with the worn one and send a difference when
 * the tab changes, the screen closes or the app pauses. SetManager has to come before opening, as
 * the tabs use the manager untested.
 */
#include "lobby/champions/champ_display_ui.h"

#include "account/badges/badge.h"
#include "account/player_manager.h"
#include "account/records/champ_info.h"
#include "account/ui_controller.h"
#include "data/static_table.h"
#include "events/badge_icon.h"
#include "frame/attach.h"
#include "frame/constants_shop.h"
#include "frame/sound/game_sound.h"
#include "frame/system_manager.h"
#include "frame/widgets/accordion_tab_mgr.h"
#include "frame/widgets/object_button.h"
#include "frame/widgets/page_ui.h"
#include "platform/core/text.h"
#include "platform/scene/registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "shop/product_manager.h"

REGISTER_COMPONENT(uChampDisplayUI);

using ButtonType = uChampDisplaySlot::ButtonType;
using ButtonState = uChampDisplaySlot::ButtonState;

namespace {

constexpr int kNone = _DEFINE::siVoid_Value;
constexpr int kPopupDepth = 1;
constexpr std::string_view kGreyMaterial = "prefabUI/Material/GrayOrBrightMaterial";
constexpr std::string_view kBadgeTemplate = "prefabUI/Util/prBadge2";

std::shared_ptr<uChampInfo> FindChampInfo(int aiChampTID) {
    return sMGRUIController::Instance()->FindItem<uChampInfo>(aiChampTID);
}

/// Lists a row that has no product at all.
bool IsOrderable(int aiMartTID) {
    const auto* product = FindRow<uMartTemplate>(aiMartTID);
    return !product || product->mi_orderable;
}

// A missing material is logged and returned as null, and setting up goes on.
MaterialPtr LoadMaterial(std::string_view astrPath) {
    MaterialPtr material = Material::Load(astrPath);
    if (!material) Debug::LogError(Format("no material {0}", astrPath));
    return material;
}

}  // namespace

// Setting up and opening

void uChampDisplayUI::SetManager(Ref<IChampDisplayUIManager> aManager) {
    mManager = std::move(aManager);
    _sTabMgr->InitTabMgr({this, &uChampDisplayUI::OnClick_Tab});
    Initialized();
}

void uChampDisplayUI::Initialized() {
    // Reached from both SetManager and Open. The exchange sets the flag and yields its old value,
    // so slots, badge and popup are made once.
    if (std::exchange(mbInitialized, true)) return;
    _ChampSlotList = CreateSlots(_GridChampList, "ChampSlot_{0}");
    _SkinSlotList = CreateSlots(_GridSkinList, "ChampSkinSlot_{0}");
    _DiceSlotList = CreateSlots(_GridDiceList, "SkinSlot_{0}");
    CreateSkinBadge();
    CollectSkinRows();
    CreatePopup();
    _GridChampList->Reposition();
    _Matgray = LoadMaterial(kGreyMaterial);
    HideSaleMarks();
}

// Makes one page's worth of slots, to be refilled as pages turn. A slot that cannot be made is
// skipped, so the list may be shorter than MaxSlotCount, and a position in it need not match the
// number in the object's name.
std::vector<Ref<uChampDisplaySlot>> uChampDisplayUI::CreateSlots(const Ref<Grid>& aGrid, std::string_view astrName) {
    std::vector<Ref<uChampDisplaySlot>> slots;
    for (int i = 0; i < MaxSlotCount; ++i) {
        const Ref<SceneObject> object = InstantiateUnder(uChampDisplaySlot::kTemplate, aGrid->Object());
        if (!object) continue;
        object->SetName(Format(astrName, i));
        if (const auto slot = object->GetComponent<uChampDisplaySlot>()) {
            slot->SetManager(this);
            slots.push_back(slot);
        }
    }
    aGrid->Reposition();
    return slots;
}

void uChampDisplayUI::CreateSkinBadge() {
    _mChampSkinBadge = InstantiateUnder<uBadgeIcon>(kBadgeTemplate, _TransChampSkinBadgePos);
    // Without its template the badge stays null, so later users must test it.
    if (!_mChampSkinBadge) return;
    _mChampSkinBadge->init(BADGE_FORM::EXCLAMATION, BADGE_TYPE::DISPLAY_CHAMP_SKIN, {});
    _mChampSkinBadge->SetActive(false);
}

// Keeps pointers into the static table, not copies. A row whose product is not orderable is left
// out of both lists, and types other than dice and card back are passed over.
void uChampDisplayUI::CollectSkinRows() {
    _mDiceSkinList.clear();
    _mCardSkinList.clear();
    for (const uSkinTemplate& row : StaticTable::Instance()->CheckCreated<uSkinTemplate>()) {
        if (!IsOrderable(row.mi_mart_tid)) continue;
        if (row.mi_type == E_SKIN_TYPE::e_CARD_BACK) _mCardSkinList.push_back(&row);
        if (row.mi_type == E_SKIN_TYPE::e_DICE) _mDiceSkinList.push_back(&row);
    }
}

void uChampDisplayUI::CreatePopup() {
    // Without the system manager there is no popup, which is why its users test `_mPopup` first.
    if (!sMGRSystem::Check()) return;
    _mPopup = sMGRSystem::Instance()->CreatePopup<uChampDisplayPopup>(uChampDisplayPopup::kTemplate, kPopupDepth);
    _mPopup->SetManager(this);
}

void uChampDisplayUI::HideSaleMarks() {
    for (const Ref<SceneObject>& mark :
         {_ObjBuyChamp->Object(), _ObjMoveMart->Object(), _ObjDisableSkin, _ObjAwaitSkin, _LabelUnLock->Object()}) {
        mark->SetActive(false);
    }
}

void uChampDisplayUI::Open() {
    Initialized();
    // Starts with the champion whose TID is 1.
    Open(1);
}

// Despite its name, the argument is used as a champion TID: it goes into mSelectChampTID, by which
// the records are searched.
void uChampDisplayUI::Open(int aiChampIndex) {
    SetActive(true);
    if (!sMGRPlayer::Check()) return;
    OnClick_Popup_Cancel();

    mSelectSkinList.clear();
    for (const uChampTemplate& row : StaticTable::Instance()->CheckCreated<uChampTemplate>()) {
        const auto champion = FindChampInfo(row.miTID);
        if (!champion || !IsOrderable(row.miMartTID)) continue;
        const int worn = champion->UseChampSkinTID();
        // Selected and equipped both start at the worn skin, so a champion nobody touches has
        // nothing to save. Champions without a record or with an unorderable product get no entry,
        // and FindSelectSkin gives null for them.
        mSelectSkinList.push_back({.champTID = row.miTID, .selectSkinTID = worn, .equipSkinTID = worn});
    }
    _GridChampList->Reposition();

    // Set before SetTabContent below, which saves on its way and would otherwise work with the
    // values of the previous opening.
    mSelectChampTID = mEquipChampTID = aiChampIndex;
    mSelectDiceTID = mEquipDiceTID = WornSkinTID(E_SKIN_TYPE::e_DICE);
    mSelectCardBackTID = mEquipCardBackTID = WornSkinTID(E_SKIN_TYPE::e_CARD_BACK);

    const auto player = sMGRPlayer::Instance();
    // Held until Close, which applies them.
    ChampBadge = player->GetArrayBadge(BADGE_TYPE::DISPLAY_CHAMPION);
    ChampSkinBadge = player->GetArrayBadge(BADGE_TYPE::DISPLAY_CHAMP_SKIN);
    DiceSkinBadge = player->GetArrayBadge(BADGE_TYPE::DISPLAY_DICE_SKIN);
    CardSkinBadge = player->GetArrayBadge(BADGE_TYPE::DISPLAY_CARD_SKIN);

    SetTabContent(TabType::Champion);
    _sTabMgr->SelectAccTab(ToInt(TabType::Champion), true);
}

// The routines are stopped before anything is saved, so neither can redraw the screen afterwards.
// CloseSkinList saves the champion's skin, SaveSkin the dice and the card back.
void uChampDisplayUI::Close() {
    if (!sMGRPlayer::Check()) return;
    // Whatever they would show is shown again at the next opening.
    mChampTabLoad.Stop();
    mDeckLoad.Stop();
    CloseSkinList();
    SaveSkin();
    OnClick_Popup_Cancel();
    for (const auto& badge : {ChampBadge, ChampSkinBadge, DiceSkinBadge, CardSkinBadge}) {
        if (badge) badge->Apply();
    }
}

// A paused app may be ended without Close ever running, so pending choices are sent now. Resuming
// does nothing, and the skin list stays open because only its saving half is called.
void uChampDisplayUI::OnPause(bool abPaused) {
    if (!abPaused || !IsActiveAndEnabled() || !sMGRPlayer::Check()) return;
    SaveChampSkin();
    SaveSkin();
}

// Tabs

void uChampDisplayUI::OnClick_Tab(int aiTab) {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Lobby_3006", 1);
    SetTabContent(static_cast<TabType>(aiTab));
}

// Leaves the old tab before showing the new one: both roots are hidden, the running load is
// stopped and choices are saved. Both roots stay hidden on the champion tab until its load has
// finished.
void uChampDisplayUI::SetTabContent(TabType aTab) {
    _mTabType = aTab;
    _ObjChampSkinRoot->SetActive(false);
    _ObjDiceSkinRoot->SetActive(false);
    // Otherwise a late answer would bring up the champion tab over the dice or card backs.
    mChampTabLoad.Stop();
    CloseSkinList();
    SaveSkin();

    if (aTab == TabType::Champion) {
        mChampTabLoad = StartRoutine(CoShowChampTab());
        return;
    }
    const bool cards = aTab == TabType::CardBack;
    mManager->ShowSpineChamp(false);
    _ObjDiceSkinRoot->SetActive(true);
    // A reference, so that the assignment below reaches the member of the chosen tab. Something
    // merely looked at is forgotten here: with 5 equipped and an unowned 7 selected, coming back
    // to the tab selects 5.
    int& select = cards ? mSelectCardBackTID : mSelectDiceTID;
    const int equip = cards ? mEquipCardBackTID : mEquipDiceTID;
    SetSkinInfo(equip);
    select = equip;
    // The number of rows and the slots per page; the pager works out the pages and calls
    // ShowDicePage for the one to fill.
    _mDicePageUI->Initialized(static_cast<int>((cards ? _mCardSkinList : _mDiceSkinList).size()), MaxSlotCount,
                              {this, &uChampDisplayUI::ShowDicePage});
    _mDicePageUI->ShowCurrentPage();
}

// A refused answer still leads to the tab, with the release dates as they were.
Routine uChampDisplayUI::CoShowChampTab() {
    co_await sMGRUIController::Instance()->LoadSkinMartInfo({});
    ShowChampTab();
    UpdateUI();
}

void uChampDisplayUI::ShowChampTab() {
    mManager->ShowSpineChamp(true);
    _ObjChampSkinRoot->SetActive(true);
    // A champion without a record keeps the information shown before.
    if (const ChampSkinTempData* record = FindSelectSkin(mSelectChampTID))
        SetChampInfo(mSelectChampTID, record->equipSkinTID);
    const auto used = FindChampInfo(mEquipChampTID);
    _ToggleSkinRoot->SetActive(used && used->IsExist());
    _ToggleSkinList.SelectTab(false);
    ShowStats(FindRow<uChampTemplate>(mSelectChampTID), true);

    const auto champions = static_cast<int>(StaticTable::Instance()->CheckCreated<uChampTemplate>().size());
    _mChampPageUI->Initialized(champions, MaxSlotCount, {this, &uChampDisplayUI::ShowChampPage});
    _mChampPageUI->ShowCurrentPage();
}

void uChampDisplayUI::OnClick_SkinBtn() {
    // Toggled first, so the test sees the new state. Switching on swaps the statistics for the
    // skin list; switching off rebuilds the tab and lets CloseSkinList save.
    _ToggleSkinList.Toggle();
    if (_ToggleSkinList.IsToggle()) {
        _mSkinListRoot->SetActive(true);
        _GridStat->SetActive(false);
        SetSkinList();
    } else {
        ShowChampTab();
        CloseSkinList();
    }
}

// Choosing

void uChampDisplayUI::PushedSelectChamp(int aiChampTID) {
    // Pressing the chosen champion again does nothing. CompletePurchase calls SelectChamp
    // directly, because there the same champion has to be gone through again as an owned one.
    if (aiChampTID != mSelectChampTID) SelectChamp(aiChampTID);
}

void uChampDisplayUI::SelectChamp(int aiChampTID) {
    // Must come before the new TID is stored: saving works on mSelectChampTID, which still names
    // the champion being left.
    CloseSkinList();
    mSelectChampTID = aiChampTID;
    const auto champion = FindChampInfo(aiChampTID);
    const bool owned = champion && champion->IsExist();
    // Only an owned champion becomes the one in use. Another is merely shown, and the manager
    // keeps the previous choice.
    if (owned) {
        mManager->SetSelectChampIndex(aiChampTID);
        mEquipChampTID = aiChampTID;
    }
    _ToggleSkinRoot->SetActive(owned);
    _ToggleSkinList.SelectTab(false);
    ShowStats(FindRow<uChampTemplate>(aiChampTID), true);

    // The test for ownership also guards the pointer, which may be null. An owned champion whose
    // decks are not loaded yet gets its refresh at the end of the routine instead.
    if (!owned || champion->IsLoadedDeck()) return UpdateUI();
    mDeckLoad = StartRoutine(CoLoadDecks(aiChampTID));
}

// A refused request ends the routine without the refresh, and the champion can be chosen again.
Routine uChampDisplayUI::CoLoadDecks(int aiChampTID) {
    const auto player = sMGRPlayer::Instance();
    if (!co_await player->CoRefreshCardList()) co_return;
    // Asked for only after the card list has been refreshed; UpdateUI is handed over as the
    // callback.
    co_await player->CoRefreshChampDeck(aiChampTID, true, {this, &uChampDisplayUI::UpdateUI});
}

// Any skin can be looked at, but only an owned one is equipped. With 10 equipped, pressing an
// unowned 12 selects 12 and leaves 10 equipped, so 10 is what a save compares. Nothing is sent
// here.
void uChampDisplayUI::PushedSelectSkin(int aiSkinTID) {
    if (_mTabType == TabType::Champion) {
        if (ChampSkinTempData* record = FindSelectSkin(mSelectChampTID)) {
            record->selectSkinTID = aiSkinTID;
            const auto champion = FindChampInfo(mSelectChampTID);
            const auto skin = champion ? champion->FindChampSkin(aiSkinTID) : nullptr;
            if (skin && skin->IsExist()) record->equipSkinTID = aiSkinTID;
        }
    } else {
        const bool cards = _mTabType == TabType::CardBack;
        (cards ? mSelectCardBackTID : mSelectDiceTID) = aiSkinTID;
        const auto skin = FindSkin(aiSkinTID);
        if (skin && skin->IsExist()) (cards ? mEquipCardBackTID : mEquipDiceTID) = aiSkinTID;
    }
    UpdateUI();
}

// Buying, and the way to the shop

void uChampDisplayUI::OnClick_Buy_Champ() {
    if (_mPopup) _mPopup->ShowChampPopup(mSelectChampTID);
}

void uChampDisplayUI::OnClick_Popup_Cancel() {
    if (_mPopup && _mPopup->IsActivePopup()) _mPopup->Close();
}

void uChampDisplayUI::BuyChampSkin(int aiMartTID, int aiSkinTID) {
    const auto* product = FindRow<uMartTemplate>(aiMartTID);
    const auto products = sMGRProduct::Instance();
    if (product && product->mi_pay_type == E_MART_PAY_TYPE::e_GP) {
        // A negative result is the shortage. It is handed to the manager as it is, and the
        // purchase ends before any request.
        if (const int need = products->NotEnoughGP(product->mi_cost_gp); need < 0) return mManager->NotEnoughGP(need);
    }
    if (product && product->mi_pay_type == E_MART_PAY_TYPE::e_GEM && !products->ValidBuyGem(product->mi_cost_gem))
        return mManager->NotEnoughGem();
    // Remembered because the callback is told the product but not the skin.
    mBuySkinTID = aiSkinTID;
    sMGRUIController::Instance()->BuyMartProduct(aiMartTID, {this, &uChampDisplayUI::CompletePurchase}, 1);
}

void uChampDisplayUI::CompletePurchase(int aiMartTID, const std::vector<std::vector<ProductContent>>&) {
    mManager->UpdateUI();
    const auto* product = FindRow<uMartTemplate>(aiMartTID);
    if (product && product->mi_product_type == E_MART_PRODUCT_TYPE::e_CHAMPION) {
        // Selecting again picks up the new ownership: the champion becomes the one in use, and its
        // decks are loaded if needed.
        SelectChamp(mSelectChampTID);
    } else {
        // The skin is owned by now, so the same path that handles a press also equips it.
        PushedSelectSkin(mBuySkinTID);
    }
    OnClick_Popup_Cancel();
    mBuySkinTID = -1;
}

void uChampDisplayUI::OnClick_Move_Mart() {
    // Stays -1 when the champion has no record, so the shop is opened without a particular skin.
    int skin = -1;
    if (_mTabType == TabType::Champion) {
        if (const ChampSkinTempData* record = FindSelectSkin(mSelectChampTID)) skin = record->selectSkinTID;
    } else {
        skin = _mTabType == TabType::Dice ? mSelectDiceTID : mSelectCardBackTID;
    }
    mManager->MoveMart_Skin(skin);
}

// Saving

void uChampDisplayUI::CloseSkinList() {
    _mSkinListRoot->SetActive(false);
    if (SaveChampSkin()) return;
    const auto champion = FindChampInfo(mSelectChampTID);
    ChampSkinTempData* record = FindSelectSkin(mSelectChampTID);
    if (champion && record && record->equipSkinTID == champion->UseChampSkinTID())
        record->selectSkinTID = record->equipSkinTID;
}

// True only when a change was sent. It needs a champion, a record, an equipped skin that differs
// from the worn one, and ownership of that skin.
bool uChampDisplayUI::SaveChampSkin() {
    const auto champion = FindChampInfo(mSelectChampTID);
    const ChampSkinTempData* record = FindSelectSkin(mSelectChampTID);
    if (!champion || !record || record->equipSkinTID == champion->UseChampSkinTID()) return false;
    const auto chosen = champion->FindChampSkin(record->equipSkinTID);
    if (!chosen || !chosen->IsExist()) return false;
    // Worn at once, so that the lobby shows it before the answer comes, and a second save finds nothing to send.
    for (const auto& skin : champion->mChampSkinList) skin->SetIsUse(skin == chosen);
    sMGRUIController::Instance()->ChageChampSkin(mSelectChampTID, record->equipSkinTID);
    return true;
}

void uChampDisplayUI::SaveSkin() {
    SaveSkin(E_SKIN_TYPE::e_DICE, mEquipDiceTID, mSelectDiceTID, mSentDice);
    SaveSkin(E_SKIN_TYPE::e_CARD_BACK, mEquipCardBackTID, mSelectCardBackTID, mSentCardBack);
}

// The player state marks the worn one when the answer comes; until then, the change on its way is what will be worn.
void uChampDisplayUI::SaveSkin(int aiSkinType, int aiEquipTID, int& aiSelectTID, SentSkin& aSent) {
    const int worn = WornSkinTID(aiSkinType);
    // Say 5 is worn and 7 gets equipped: 7 is sent. While that is pending, a second save compares
    // 7 with 7 and stops, although 5 is still marked. Going back to 5 meanwhile compares 7 with 5
    // and sends 5.
    if ((aSent.ticket.IsPending() ? aSent.skinTID : worn) == aiEquipTID) return;
    const auto chosen = FindSkin(aiEquipTID);
    if (chosen && chosen->IsExist()) {
        // Skin and ticket are stored together, since the TID counts only as long as its ticket is
        // pending.
        aSent = {.skinTID = aiEquipTID, .ticket = sMGRUIController::Instance()->ChageSkin(aiSkinType, aiEquipTID)};
    } else {
        // What is not owned cannot be worn, so nothing is sent and the selection returns to the
        // worn one.
        aiSelectTID = worn;
    }
}

// Look-ups

uChampDisplayUI::ChampSkinTempData* uChampDisplayUI::FindSelectSkin(int aiChampTID) {
    const auto record = std::ranges::find(mSelectSkinList, aiChampTID, &ChampSkinTempData::champTID);
    return record == mSelectSkinList.end() ? nullptr : &*record;
}

std::shared_ptr<uSkinInfo> uChampDisplayUI::FindSkin(int aiSkinTID) {
    return sMGRUIController::Instance()->FindItem<uSkinInfo>(aiSkinTID);
}

// Searches the player's skins for the one of this type that is in use, and gives kNone when there
// is none, so callers can compare TIDs without a null test.
int uChampDisplayUI::WornSkinTID(int aiSkinType) {
    const auto worn = sMGRUIController::Instance()->FindItem<uSkinInfo>(
        [aiSkinType](const uSkinInfo& skin) { return skin.SkinTemplate->mi_type == aiSkinType && skin.IsUse(); });
    return worn ? worn->ID : kNone;
}
