// The card book of `uDeckEditUI`: its lists, pages, highlight and filters.
#include "account/badges/badge.h"
#include "account/records/card_info.h"
#include "account/ui_controller.h"
#include "battleview/cards/card.h"
#include "data/static_table.h"
#include "frame/attach.h"
#include "frame/constants_battle.h"
#include "frame/log/debug.h"
#include "frame/sound/game_sound.h"
#include "frame/widgets/page_ui.h"
#include "frame/widgets/ui_util.h"
#include "lobby/deck/card_growth.h"
#include "lobby/deck/card_slot.h"
#include "lobby/deck/deck_edit_ui.h"
#include "platform/ui/grid.h"

using enum E_CARD_EDIT;

namespace {

constexpr int kCardsPerPage = 6;
constexpr int kUncollectedCategory = 999;
// One screen's width to either side, where pages wait before sliding in or go when they leave.
constexpr Vector3 _mDirectionRightPos{1920, 0, 0}, _mDirectionLeftPos{-1920, 0, 0};

// Keeps the order of the source, so a sorted list need not be sorted again. The result shares the
// card records with the source.
CardList Matching(const CardList& aCards, std::predicate<const uCardInfo&> auto aMatch) {
    CardList matching;
    for (const CardPtr& card : aCards) {
        if (aMatch(*card)) matching.push_back(card);
    }
    return matching;
}

}  // namespace

// The lists

bool uDeckEditUI::IsIgnoreCard(int aiCardTID) {
    const auto* row = FindRow<uCardTemplate>(aiCardTID);
    // A TID without a template row is ignored as well, so callers need not test for one.
    return !row || row->miCardCategory == kUncollectedCategory;
}

bool uDeckEditUI::IsDeckCard(int aiCardTID) const {
    // While crafting, the one card that counts as in use is the target, and the edited deck is not
    // consulted.
    return IsCrafting() ? aiCardTID == _mCraftPanel.TargetCardTID() : std::ranges::count(mEditDeckList, aiCardTID) > 0;
}

// Refills the lists that the tabs draw from. mCurrentCardList points at a member list, so SetPage
// sees new contents at once, but the page count is not renewed until SetCardEditType runs.
void uDeckEditUI::SearchCardList(int aiChampTID) {
    const auto collect = [](auto match) {
        // Finding nothing gives an empty list, which SetCardEditType reports as no match.
        CardList cards = sMGRUIController::Instance()->FindAllItems<uCardInfo>(match).value_or(CardList());
        SortCardList(cards);
        return cards;
    };
    mSkillCardList = collect([&](const uCardInfo& card) {
        return card.CardTemplate->miCardType == E_CARD_TYPE::eCT_SKILL && card.CardTemplate->miCardChamp == aiChampTID;
    });
    mMinionCardList = collect([](const uCardInfo& card) {
        return card.CardTemplate->miCardType == E_CARD_TYPE::eCT_MINION && card.ID != _DEFINE::siHideMinionTID &&
               !IsIgnoreCard(card.ID);
    });
    // Filters and crafting start from this copy. It holds minions alone, so neither can bring up a
    // skill.
    mAllCardList = mMinionCardList;
}

void uDeckEditUI::SortCardList(CardList& aCards) {
    std::ranges::sort(aCards, [](const CardPtr& a, const CardPtr& b) {
        // Owned cards come before the others, and the shared card order decides within each half.
        return a->IsExist() != b->IsExist() ? a->IsExist() : uUIUtil::SortCard(*a, *b) < 0;
    });
}

/// Starts from the book's order, as comparing thousands of names again would take several frames.
void uDeckEditUI::SortExchangeList() {
    mFilteredCardList =
        Matching(mAllCardList, [&](const uCardInfo& card) { return _mSearchPanel.ExchangeMatch(card); });
    const CardPtr& target = _mCraftPanel.TargetCardInfo();
    // Cards that can pay for the craft move to the front, and both halves keep the book's order.
    // Without a target no card qualifies, and the order stays as it was.
    std::ranges::stable_partition(mFilteredCardList,
                                  [&](const CardPtr& card) { return target && IsCraftSource(*card, *target); });
}

// Picks the list for a tab and restarts its pages. The filtered list is shared by crafting and
// custom filters, so it is rebuilt on each entry to either.
void uDeckEditUI::SetCardEditType(E_CARD_EDIT aType) {
    mCardEditType = aType;
    if (aType == eCE_SKILL) mCurrentCardList = &mSkillCardList;
    if (aType == eCE_MINION) mCurrentCardList = &mMinionCardList;
    if (aType == eCE_EXCHANGE || aType == eCE_CUSTOM) mCurrentCardList = &mFilteredCardList;
    if (aType == eCE_EXCHANGE) SortExchangeList();
    if (aType == eCE_CUSTOM)
        mFilteredCardList = Matching(mAllCardList, [&](const uCardInfo& card) { return _mSearchPanel.AllMatch(card); });

    _mSearchPanel.ShowNotMatch(mCurrentCardList->empty());
    // The list must be complete by now, because its size fixes the number of pages. With 14 cards
    // at 6 a page, three pages are needed.
    _mCardPageUI->Initialized(static_cast<int>(mCurrentCardList->size()), kCardsPerPage,
                              {this, &uDeckEditUI::ShowCardPage});
    _mCardPageUI->ShowCurrentPage();
}

// The pages

uDeckEditUI::Slots uDeckEditUI::CreateCardSlots(Grid& aGrid, bool abTouchable) {
    Slots slots;
    for (int i = 0; i < kCardsPerPage; ++i) {
        const auto slot = InstantiateUnder<uCardSlot>(uCardSlot::kTemplate, aGrid.Object());
        // Just the touchable slots get numbered names. The ones used for sliding keep the name
        // they were created with.
        if (abTouchable) slot->Object()->SetName(Format("CardSlot_{0}", i));
        slot->Object()->SetLocalScale(Vector3(kBookScale));
        slot->Init(abTouchable, false);
        slots.push_back(slot);
    }
    aGrid.Reposition();
    return slots;
}

// Fills the resting slots, then swaps them in for the sliding grids. This also ends the slide that
// StartDirection began.
void uDeckEditUI::ShowCardPage(int aiPage) {
    _mbEndDirection = true;
    ActivePagePanel(true);
    SetPage(_mCardSlotList, aiPage, true);
    // An inactive book settles at once and does not start a routine.
    if (!Object()->IsActiveInHierarchy()) return SettlePage();
    StartRoutine(CoSettlePage());
}

Routine uDeckEditUI::CoSettlePage() {
    // The resting slots are already filled but stay hidden through this wait if a slide was
    // showing.
    co_await NextFixedStep();
    SettlePage();
}

void uDeckEditUI::SettlePage() {
    ShowSliding(false);
    // Applied before UpdateBadge, so that the update follows the removals that SetPage made.
    if (DeckMinionBadge) DeckMinionBadge->Apply();
    UpdateBadge();
}

void uDeckEditUI::SetPage(const Slots& aSlots, int aiPage, bool abCurrent) {
    // Page 2 of six slots starts at item 12. With 14 cards it fills two slots, and the other four
    // hide their roots.
    size_t item = static_cast<size_t>(aiPage) * aSlots.size();
    for (const auto& slot : aSlots) {
        const bool filled = item < mCurrentCardList->size();
        slot->ShowRoot(filled);
        if (!filled) continue;

        const uCardInfo& card = *(*mCurrentCardList)[item++];
        if (IsCrafting()) {
            // The slot may have shown a card that is not owned.
            slot->Card()->UnusableGray();
            slot->SetCraftCardSlot(card, *_mCraftPanel.TargetCardInfo());
        } else {
            slot->SetEditCardSlot(card);
            slot->ShowUsedMark(IsDeckCard(card.ID));
        }
        // The mark must come after the setter above, whose Clear would switch it off.
        if (!DeckMinionBadge || !DeckMinionBadge->IsContains(card.ID)) continue;
        slot->ShowNewMark();
        // A page that is sliding out shows its new marks without using them up. The page being
        // arrived at takes its cards off the badge.
        if (abCurrent) DeckMinionBadge->Remove(card.ID);
    }
}

// Shows two copies of the grid side by side for the slide, both filled from the current list.
// ShowCardPage has to follow to bring back the resting slots.
void uDeckEditUI::StartDirection(int aiFromPage, int aiToPage) {
    SetPage(_mBeforeDirectionCards, aiFromPage, false);
    SetPage(_mAfterDirectionCards, aiToPage, true);
    ShowSliding(true);

    const auto slide = [this](Tween& tween, const Grid& grid, Vector3 from, Vector3 to) {
        // Stops a slide still under way, so that it cannot pull the grid away from its new start.
        tween.Kill();
        grid.Object()->SetLocalPosition(from);
        tween = Tween::MoveLocal(grid.Object(), to, _mDirectionTime).Eased(_mEaseType);
    };
    // From page 2 to 3 the old page leaves to x = -1920 and the new one comes in from 1920. Going
    // back, both directions are reversed.
    const bool back = aiToPage < aiFromPage;
    slide(BeforeTween, *_mGridBeforeDirectionCards, kZero, back ? _mDirectionRightPos : _mDirectionLeftPos);
    slide(AfterTween, *_mGridAfterDirectionCards, back ? _mDirectionLeftPos : _mDirectionRightPos, kZero);
    _mbEndDirection = false;
}

void uDeckEditUI::ShowSliding(bool abSliding) {
    _mGridCardSlots->SetActive(!abSliding);
    _mGridBeforeDirectionCards->SetActive(abSliding);
    _mGridAfterDirectionCards->SetActive(abSliding);
}

// The highlight

void uDeckEditUI::ShowSelectEffect(int aiCardTID, bool) {
    // Crafting keeps its own marks on the slots, so no card is highlighted.
    if (IsCrafting()) return;
    Debug::Log("ShowSelectEffect");
    Highlight(aiCardTID);
}

void uDeckEditUI::HideSelectEffect() {
    Highlight(std::nullopt);
}

// Sets every slot on each call, so the previous highlight goes without being remembered. An empty
// optional equals no TID and switches them all off.
void uDeckEditUI::Highlight(std::optional<int> aiCardTID) {
    for (const auto& slot : _mSearchPanel.DeckSlots()) slot->SelectDeckSlot(slot->CardTID() == aiCardTID);
    for (const auto& slot : _mCardSlotList) slot->Card()->SetCardEnable_Mulligan(slot->CardTID() == aiCardTID);
}

// The tabs, filters and search

void uDeckEditUI::ShowBookTab(E_CARD_EDIT aType) {
    sMGRGameSound::Instance()->PlayUISnd("Ui_Common_1001");
    _mSearchPanel.SetCardType(aType);
    SetCardEditType(aType);
}

void uDeckEditUI::ShowMinions(bool abFiltered) {
    SetCardEditType(abFiltered ? eCE_CUSTOM : eCE_MINION);
}

void uDeckEditUI::OnClick_OnMinion() {
    // The minion tab shows the whole list, so the filters are cleared first to agree with it.
    _mSearchPanel.ResetFilter();
    ShowBookTab(eCE_MINION);
}

void uDeckEditUI::OnClick_OnSkill() {
    ShowBookTab(eCE_SKILL);
}

void uDeckEditUI::Toggle_Filter(Ref<UICustomToggle> aToggle) {
    // The search panel answers whether a filter is still on. When the last one goes off, the full
    // list returns without any matching.
    ShowMinions(_mSearchPanel.Toggle_Filter(aToggle));
}

void uDeckEditUI::OnClick_Reset_Filter() {
    _mSearchPanel.ResetFilter();
    ShowMinions(false);
}

void uDeckEditUI::Input_Search_Text(std::string astrText) {
    _mSearchPanel.SetSearchText(astrText);
    OnClick_TextSearch();
}

void uDeckEditUI::OnClick_TextSearch() {
    // Either kind of filter is enough for the custom list. An empty search with a cost filter
    // still on stays filtered.
    ShowMinions(_mSearchPanel.ActiveFiexedFilter() || _mSearchPanel.ActiveTextFilter());
}

void uDeckEditUI::Clear_Search_Text() {
    _mSearchPanel.ClearSearchText();
    // Clearing the words leaves the fixed filters on, so the book may have to stay on the custom
    // list.
    ShowMinions(_mSearchPanel.ActiveFiexedFilter());
}
