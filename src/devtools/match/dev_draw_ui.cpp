#include "devtools/match/dev_draw_ui.h"

#include "battle/model/game_manager.h"
#include "battle/processor/game_event_processor.h"
#include "data/static_table.h"
#include "frame/constants_battle.h"
#include "net/socket/event_hub.h"
#include "platform/scene/registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uDevDrawUI);

namespace {

using Group = uDevDrawUI::E_DRAW_GROUP;

constexpr int kListedTypes[] = {E_CARD_TYPE::eCT_SKILL,        E_CARD_TYPE::eCT_MINION,
                                E_CARD_TYPE::eCT_SKILL_MINION, E_CARD_TYPE::eCT_TUTO_SKILL,
                                E_CARD_TYPE::eCT_TUTO_MINION,  E_CARD_TYPE::eCT_DEV_SKILL,
                                E_CARD_TYPE::eCT_DEV_MINION};
constexpr int kFirstMinionTID = 20'000'000, kLastMinionTID = 29'999'999;
constexpr int kClasses = 8;

int ClassOf(int cardTID) {
    return cardTID / 1000 % 100;
}

bool IsListed(const uCardTemplate& card, Group group) {
    if (std::ranges::count(kListedTypes, card.miCardType) == 0) return false;
    if (group == Group::eSG_MINION) return card.miTID >= kFirstMinionTID && card.miTID <= kLastMinionTID;
    const int cardClass = ClassOf(card.miTID);
    return cardClass >= 1 && cardClass <= kClasses && cardClass == ToInt(group) - 1;
}

Group PlayerGroup() {
    const auto champion = sMGRGame::Instance()->GetChampion(sMGRGame::Instance()->PlayerUserID());
    const int tid = champion && champion->ChampTemplate() ? champion->ChampTemplate()->miTID : 0;
    return tid >= 1 && tid <= kClasses ? static_cast<Group>(tid + 1) : Group::eSG_MINION;
}

}  // namespace

void uDevDrawUI::Open() {
    SetActive(true);
    Init();
}

void uDevDrawUI::Init() {
    if (std::exchange(mbInit, true)) return;
    mDevDrawSlotPool.Initialize(_TransPool);
    SetDrawGroup(PlayerGroup());
}

void uDevDrawUI::Clear() {
    ClearScroll();
    mDevDrawSlotPool.Clear();
}

void uDevDrawUI::SetDrawGroup(E_DRAW_GROUP aDrawGroupType) {
    if (aDrawGroupType == mDrawGroupType) return;
    mDrawGroupType = aDrawGroupType;
    for (int i = 0; i < kGroups; ++i) SetGroupButton(i, ToInt(aDrawGroupType) == i + 1);
    ClearScroll();
    SetScroll();
    // The view measures the rows, so they take their places first.
    _UIGrid->Reposition();
    _UIScrollView->ResetPosition();
}

void uDevDrawUI::SetGroupButton(int aiIndex, bool abIsSelect) {
    _SpriteGroupButtonArray[aiIndex]->SetSpriteName(abIsSelect ? "Stripes 2" : "Button");
    _LabelGroupNameArray[aiIndex]->SetColor(abIsSelect ? _ColorSelectButton : _ColorDeselectButton);
}

void uDevDrawUI::SetScroll() {
    std::vector<int> tids;
    for (const uCardTemplate& card : StaticTable::Instance()->CheckCreated<uCardTemplate>()) {
        if (IsListed(card, mDrawGroupType)) tids.push_back(card.miTID);
    }
    std::ranges::sort(tids, [](int a, int b) { return SortScroll(a, b) < 0; });
    while (tids.size() % uDevDrawSlot::kButtons != 0) tids.push_back(uDevDrawSlot::kNoCard);

    for (auto first = tids.begin(); first != tids.end(); first += uDevDrawSlot::kButtons) {
        uDevDrawSlot::CardTIDs row;
        std::copy_n(first, row.size(), row.begin());
        AddDevDrawSlot(row);
    }
}

void uDevDrawUI::AddDevDrawSlot(const uDevDrawSlot::CardTIDs& aCardTIDs) {
    const auto slot = mDevDrawSlotPool.GetObjectAtList("prefabUI/SlotUI/prDevCardSlot");
    if (!slot) return;
    slot->SetParent(_UIGrid->Object());
    slot->Init(aCardTIDs);
}

int uDevDrawUI::SortScroll(int aiTID_A, int aiTID_B) {
    return CompareNames(FindRow<uCardTemplate>(aiTID_A)->mstrName, FindRow<uCardTemplate>(aiTID_B)->mstrName);
}

void uDevDrawUI::ClearScroll() {
    for (const auto& row : _UIGrid->Object()->Children()) row->GetComponent<uDevDrawSlot>()->Remove();
}

void uDevDrawUI::OnClick_DevZero() {
    if (const auto processor = sMGR_aEventHub::GameProcessor()) processor->send_LNP_DEV_ZERO();
}
