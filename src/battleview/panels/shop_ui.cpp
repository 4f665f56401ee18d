/*
 * Runs the item shop of a match: it builds a sorted catalogue, shows it tab by tab and passes
 * purchases and sales on as commands. `Init` must come before the first opening, since it fills
 * the lists and creates the slots that the pages use. Gold and carried items are read from the
 * champion of `miUserID` whenever they are needed, not stored. A click on an item leads from its
 * slot to `EquipItem_Select`, one on its button to `EquipItem_BuySell`, which marks a request as
 * pending; `RefreshShop` clears that mark and redraws everything.
 */
#include "battleview/panels/shop_ui.h"

#include "account/ui_controller.h"
#include "battle/model/game_manager.h"
#include "battleview/hud/game_ui_manager.h"
#include "data/static_table.h"
#include "frame/attach.h"
#include "frame/sound/game_sound.h"
#include "frame/widgets/anchor_notch.h"
#include "platform/anim/animator.h"
#include "platform/scene/registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uShopUI);

namespace {

using enum E_SHOP_GROUP;
using Item = uEquipItemTemplate;

// In the order of `_ObjTabOn` and `_ObjTabOff`, which `SetShopGroup` reads with the same index.
constexpr std::array kTabs{eSG_ATK, eSG_MAG, eSG_DEF, eSG_MP, eSG_SPECIAL};
/// By group.
constexpr std::array kGroupStats{&Item::miHP, &Item::miMP, &Item::miAPower, &Item::miMPower, &Item::miArmor};
constexpr float kSlideSeconds = 0.5f;

// A group past the end of the table has no stat and gives 0.
int StatOf(const Item& aItem, E_SHOP_GROUP aeGroup) {
    const auto index = static_cast<size_t>(aeGroup);
    return index < kGroupStats.size() ? aItem.*kGroupStats[index] : 0;
}

bool IsOnSale(const Item& aItem, bool abIsTutorial) {
    const int type = aItem.miEquipType;
    return abIsTutorial ? type == E_EQUIP_TYPE::eET_TUTO_WEAPON || type == E_EQUIP_TYPE::eET_TUTO_ARMOR
                        : type == E_EQUIP_TYPE::eET_WEAPON || type == E_EQUIP_TYPE::eET_ARMOR;
}

// `sort` needs a strict "less than", so the three-way answer is reduced to "below 0" and equal
// items give false.
void Sort(uShopUI::ItemRows& aItems, E_SHOP_GROUP aeGroup) {
    std::ranges::sort(aItems,
                      [=](const Item* a, const Item* b) { return uShopUI::SortEquipItem(aeGroup, *a, *b) < 0; });
}

}  // namespace

// The catalogue

void uShopUI::Init(bool abIsTutorial) {
    mbIsTutorial = abIsTutorial;
    // Emptied first, so that a second `Init` does not list the items twice.
    mItemDataList = {};
    mItemDataMpList.clear();
    mItemDataDefMpList.clear();
    // The lists keep pointers to these rows, so the table must leave them in place while the shop
    // is in use.
    for (const auto& row : StaticTable::Instance()->CheckCreated<Item>()) {
        if (IsOnSale(row, abIsTutorial)) AddToCatalogue(row);
    }
    for (size_t group = 0; group < mItemDataList.size(); ++group)
        Sort(mItemDataList[group], static_cast<E_SHOP_GROUP>(group));
    Sort(mItemDataMpList, eSG_MP);
    Sort(mItemDataDefMpList, eSG_DEF);

    // An item stands at most once in a list, so the longest list sets how many slots a page can
    // need. A repeated `Init` only adds those that are lacking.
    miMaxContentCnt = static_cast<int>(std::ranges::max_element(mItemDataList, {}, std::ranges::size)->size());
    while (std::ssize(mItemUISlots) < miMaxContentCnt)
        mItemUISlots.push_back(InstantiateUnder<uEquipItemSlot>(_pEquipItemSlot, _UIGrid->Object()));
    _DEFINE::SetLocalPosX(_TransShowButtonPivot, static_cast<float>(UIAnchor_Notch::GetIPhoneNotch(Side::Left)));
}

void uShopUI::AddToCatalogue(const Item& aRow) {
    // An item goes into the list of each stat it raises: with attack 20 and armour 10 it stands
    // under both tabs.
    for (const E_SHOP_GROUP group : {eSG_MP, eSG_ATK, eSG_MAG, eSG_DEF}) {
        if (StatOf(aRow, group) > 0) mItemDataList[static_cast<size_t>(group)].push_back(&aRow);
    }
    // The two lists below serve the special page alone and take no item with attack or magic
    // power. Mana without armour goes into the first, armour with or without mana into the second:
    // 200 mana and 30 armour lands in the second only.
    if (mbIsTutorial || aRow.miAPower != 0 || aRow.miMPower != 0) return;
    if (aRow.miMP > 0 && aRow.miArmor == 0) mItemDataMpList.push_back(&aRow);
    if (aRow.miArmor > 0 && aRow.miMP >= 0) mItemDataDefMpList.push_back(&aRow);
}

// Orders by price, then by the group's stat, then by TID, which settles ties. `CheckBuyEquipItem`
// and `GetSpecialEquipItem` rely on the cheapest item coming first.
int uShopUI::SortEquipItem(E_SHOP_GROUP aeGroup, const Item& a, const Item& b) {
    const auto key = [=](const Item& item) { return std::tuple(item.miNeedGold, StatOf(item, aeGroup), item.miTID); };
    return (key(a) > key(b)) - (key(a) < key(b));
}

// Opening and closing

void uShopUI::Open(int aiUserID, bool abIsBuySell) {
    miUserID = aiUserID;
    mbIsBuySell = abIsBuySell;
    // Cleared because an earlier `Open_Direct` may have set it, and sales would then still go out
    // as direct commands.
    mbIsDirectBuySell = false;
    Open();
}

void uShopUI::Open_Direct(int aiUserID) {
    miUserID = aiUserID;
    mbIsBuySell = mbIsDirectBuySell = true;
    Open();
}

void uShopUI::Open() {
    SetActive(true);
    sMGRGameSound::Instance()->PlayUISnd("Ui_Ingame_2015");
    // `eSG_MAX` means that no tab has been chosen yet; otherwise the shop opens on the tab last
    // used. The tutorial starts on the mana tab each time.
    const E_SHOP_GROUP lastTab = mShopGroupType == eSG_MAX ? eSG_SPECIAL : mShopGroupType;
    SetShopGroup(mbIsTutorial ? eSG_MP : lastTab);
    _DEFINE::SetLocalPosX(_TransShop, 0);
    OnClick_Show();
    DisableEquiItemInfo();
    RefreshShop();
}

void uShopUI::Close() {
    mbIsRequestPending = false;
    SetActive(false);
    sMGRGameSound::Instance()->PlayUISnd("Ui_Ingame_2016");
}

void uShopUI::OnClick_Cancel() {
    // A shop for trading is closed through the controller, one for viewing by clearing its UI
    // flag.
    if (mbIsBuySell) return sMGRUIController::Instance()->ShopClose();
    sMGRGame::Instance()->UI()->DisableUIFlag(E_UI_FLAG::eUF_SHOP_VIEW);
}

void uShopUI::Slide(bool abShow) {
    const float x = abShow ? 0 : _TransAnchorLeft->LocalPosition().x - sfHideLocalPosX;
    // Ends a slide still under way, so that showing right after hiding does not leave two tweens
    // moving the same object.
    mSlide.Kill();
    mSlide = Tween::MoveLocalX(_TransShop, x, kSlideSeconds).Eased(Ease::OutCirc);
    _ObjDim->SetActive(abShow);
    _ObjCloseButton->SetActive(abShow);
    _ObjHideButton->SetActive(abShow && mbIsBuySell);
    _ObjShowButton->SetActive(!abShow);
    _AniCursor->SetActive(!abShow);
    if (!abShow) _AniCursor->Play(_strCursorAniName);
}

// Pages

void uShopUI::RefreshShop() {
    mbIsRequestPending = false;
    uEquipItemSlot::SetCarriedItems(_EquipItemArray, _ObjNonEquipArray, CarriedItems());
    // Setting the same tab again rebuilds its page: an item just bought drops out and the prices
    // are coloured by the gold that is left.
    SetShopGroup(mShopGroupType);
    const auto affordable = [this](const ItemRows& items) { return CheckBuyEquipItem(items, Gold()); };
    // The close button glows when nothing can be bought: the shop is for viewing, no slot is free,
    // or no list holds an affordable item.
    _ObjCloseGlow->SetActive(!mbIsBuySell || !HasFreeSlot() || std::ranges::none_of(mItemDataList, affordable));
}

void uShopUI::SetShopGroup(E_SHOP_GROUP aeGroup) {
    // The old tab's mark goes before the type changes, because `FindSlot` searches either the grid
    // or the two special slots, depending on the group.
    SelectEquipItem(mShopGroupType, miSelectEquipItemTID, false);
    mShopGroupType = aeGroup;
    SelectEquipItem(aeGroup, miSelectEquipItemTID, true);
    for (size_t i = 0; i < kTabs.size(); ++i) {
        _ObjTabOn[i]->SetActive(kTabs[i] == aeGroup);
        _ObjTabOff[i]->SetActive(kTabs[i] != aeGroup);
    }
    if (aeGroup == eSG_SPECIAL) return ShowSpecialPage();
    if (aeGroup != eSG_MAX) ShowListPage(ItemsOf(aeGroup));
}

void uShopUI::ShowListPage(const ItemRows& aItems) {
    _ObjSpecialPage->SetActive(false);
    _ObjEmptyPage->SetActive(false);
    // Each item not yet carried takes the next slot, and the slots left over are hidden. They
    // cannot run out, as `Init` made enough for the longest list.
    auto slot = mItemUISlots.begin();
    for (const Item* item : aItems) {
        if (!Owns(item->miTID)) FillSlot(**slot++, *item);
    }
    for (; slot != mItemUISlots.end(); ++slot) (*slot)->SetActive(false);
    _UIGrid->Reposition();
    _ObjScroll->ResetPosition();
}

void uShopUI::ShowSpecialPage() {
    // The empty list hides all grid slots and also both special objects, so it has to come before
    // these are switched on below.
    ShowListPage({});
    const auto [first, second] = SpecialSources();
    const bool firstShown = ShowSpecialItem(first, *_EquipSpecial1, *_ObjEmptySpecial1);
    const bool secondShown = ShowSpecialItem(second, *_EquipSpecial2, *_ObjEmptySpecial2);
    _ObjSpecialPage->SetActive(firstShown || secondShown);
    _ObjEmptyPage->SetActive(!firstShown && !secondShown);
}

// Two null pointers, for a full inventory or a champion without a row, make `ShowSpecialItem` show
// both empty looks.
std::pair<const uShopUI::ItemRows*, const uShopUI::ItemRows*> uShopUI::SpecialSources() const {
    if (!HasFreeSlot() || !Champion()->ChampTemplate()) return {};
    switch (Champion()->ChampTemplate()->mShopGroup) {
        case eSG_MP: return {&mItemDataMpList, &mItemDataDefMpList};
        case eSG_ATK: return {&ItemsOf(eSG_ATK), &mItemDataMpList};
        case eSG_MAG: return {&ItemsOf(eSG_MAG), &mItemDataDefMpList};
        case eSG_DEF: return {&ItemsOf(eSG_DEF), &mItemDataMpList};
        default: return {};
    }
}

bool uShopUI::ShowSpecialItem(const ItemRows* aSource, uEquipItemSlot& aSlot, SceneObject& aEmptyLook) {
    const Picks picks = aSource ? GetSpecialEquipItem(*aSource, Gold()) : Picks();
    // An item the gold covers goes first; otherwise one that is still too dear is shown as a goal.
    const Item* item = picks.affordable ? picks.affordable : picks.tooDear;
    aEmptyLook.SetActive(!item);
    item ? FillSlot(aSlot, *item) : aSlot.SetActive(false);
    return item != nullptr;
}

void uShopUI::FillSlot(uEquipItemSlot& aSlot, const Item& aRow) {
    aSlot.Initialize(aRow.miTID, mbIsBuySell, Gold(), {this, &uShopUI::EquipItem_Select},
                     {this, &uShopUI::EquipItem_BuySell});
    aSlot.SetActive(true);
}

// Selecting and trading

void uShopUI::EquipItem_Select(int aiEquipItemTID) {
    // An empty slot reports -1.
    if (aiEquipItemTID <= 0) return;
    // Takes the mark off the item selected so far, which works only while its TID is still stored.
    DisableEquiItemInfo();
    miSelectEquipItemTID = aiEquipItemTID;
    SelectEquipItem(mShopGroupType, aiEquipItemTID, true);
}

void uShopUI::DisableEquiItemInfo() {
    SelectEquipItem(mShopGroupType, std::exchange(miSelectEquipItemTID, 0), false);
}

void uShopUI::SelectEquipItem(E_SHOP_GROUP aeGroup, int aiEquipItemTID, bool abSelect) {
    if (aeGroup == eSG_MAX || aiEquipItemTID <= 0) return;
    if (const auto slot = FindSlot(aeGroup, aiEquipItemTID)) slot->SetSelect(abSelect, Gold());
    // A carried item may also have a mark in the champion's own row, so that row is updated
    // besides the shop slot.
    const int index = GetEquipItemTIDToIndex(aiEquipItemTID);
    if (index < 0 || index >= std::ssize(_EquipItemArray)) return;
    _EquipItemArray[index]._ObjListSelect->SetActive(abSelect);
    // This button sells, so unlike in `SetSelect` no gold is needed.
    _EquipItemArray[index]._ObjButton->SetActive(abSelect && mbIsBuySell);
}

Ref<uEquipItemSlot> uShopUI::FindSlot(E_SHOP_GROUP aeGroup, int aiEquipItemTID) const {
    const std::vector specials{_EquipSpecial1, _EquipSpecial2};
    for (const auto& slot : aeGroup == eSG_SPECIAL ? specials : mItemUISlots) {
        if (slot->GetEquipItemTID() == aiEquipItemTID) return slot;
    }
    return {};
}

void uShopUI::EquipItem_BuySell(int aiEquipItemTID) {
    if (aiEquipItemTID <= 0 || !mbIsBuySell) return;
    // One callback serves both directions: an item the champion carries is sold, any other is
    // bought.
    const bool selling = Owns(aiEquipItemTID);
    const auto* row = FindRow<Item>(aiEquipItemTID);
    // Checked again here, because gold and items may have changed since the button was drawn.
    if (!selling && (!row || !HasFreeSlot() || Gold() < row->miNeedGold)) return;

    sMGRGameSound::Instance()->PlayUISnd("Ui_Ingame_2001");
    // Before the request, which an offline match answers inside the call.
    mbIsRequestPending = true;
    const auto commands = sMGRUIController::Instance();
    if (selling) return mbIsDirectBuySell ? commands->Sell_Direct(aiEquipItemTID) : commands->Sell(aiEquipItemTID);
    mbIsDirectBuySell ? commands->Buy_Direct(aiEquipItemTID) : commands->Buy(aiEquipItemTID);
}

// The champion's means

Ref<uChampion> uShopUI::Champion() const {
    // May be empty. The helpers below then report no items, 0 gold and no free slot, so that
    // nothing can be bought.
    return sMGRUIController::Instance()->GetChampion(miUserID);
}

std::vector<int> uShopUI::CarriedItems() const {
    return Champion() ? Champion()->ItemArray() : std::vector<int>();
}

int uShopUI::Gold() const {
    return Champion() ? Champion()->Gold() : 0;
}

bool uShopUI::HasFreeSlot() const {
    return Champion() && Champion()->GeItemCount() < _DEFINE::siItemMax;
}

int uShopUI::GetEquipItemTIDToIndex(int aiEquipItemTID) const {
    const std::vector<int> items = CarriedItems();
    // If an item is carried twice, the first place counts.
    const auto found = std::ranges::find(items, aiEquipItemTID);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

int uShopUI::GetEquipItemIndexToTID(int aiIndex) const {
    const std::vector<int> items = CarriedItems();
    // The reverse of `GetEquipItemTIDToIndex`; an index outside the carried items gives -1.
    return aiIndex >= 0 && aiIndex < std::ssize(items) ? items[aiIndex] : -1;
}

bool uShopUI::CheckBuyEquipItem(const ItemRows& aItems, int aiGold) const {
    // The list is sorted by price, so the first item not carried is the cheapest; if the gold does
    // not cover it, it covers none of the others.
    const auto cheapest = std::ranges::find_if(aItems, [this](const Item* item) { return !Owns(item->miTID); });
    return cheapest != aItems.end() && (*cheapest)->miNeedGold <= aiGold;
}

uShopUI::Picks uShopUI::GetSpecialEquipItem(const ItemRows& aItems, int aiGold) const {
    Picks picks;
    // Runs from the dearest item down and stops at the first affordable one, while `tooDear` is
    // overwritten on the way. Prices of 300, 500 and 800 with 600 gold give 500 as affordable and
    // 800 as too dear; with 200 gold nothing is affordable and `tooDear` ends at 300, the nearest
    // goal.
    for (auto item = aItems.rbegin(); item != aItems.rend() && !picks.affordable; ++item) {
        if (!Owns((*item)->miTID)) ((*item)->miNeedGold <= aiGold ? picks.affordable : picks.tooDear) = *item;
    }
    return picks;
}
