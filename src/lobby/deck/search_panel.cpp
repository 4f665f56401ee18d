/*
 * Drives the deck slots, the search field and the filter panel above the card book. Init creates
 * the slots and prepares the filter manager before anything else is used. A click on a filter
 * toggle first settles the toggles of each group, then copies their state to the filter manager,
 * which later answers whether a card matches. Opening and closing the panel is separate from this
 * and leaves the chosen filters alone.
 */
#include "lobby/deck/search_panel.h"

#include "frame/attach.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/align_label.h"
#include "frame/widgets/custom_toggle.h"
#include "lobby/deck/deck_card_slot.h"
#include "platform/ui/grid.h"
#include "platform/ui/input_field.h"
#include "platform/ui/panel.h"

namespace {

using Group = uCardFilter::FilterGroup;

constexpr Group kGroups[] = {Group::Cost, Group::Grade, Group::Race};
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void SearchPanel::Init() {
    CreateDeckSlots();
    _mFilterManager.Init();
    _mInputSearch->submitOnBlur = true;
}

void SearchPanel::CreateDeckSlots() {
    for (int i = 0; i < kDeckSize; ++i) {
        const auto slot = InstantiateUnder<uDeckCardSlot>("prefabUI/SlotUI/DeckCardSlot_0314", _GridCardList->Object());
        slot->Object()->SetName(Format("DeckCardSlot_{0}", i));
        // Depths rise with the index, from 200 for the first slot to 209 for the tenth.
        slot->SlotPanel()->SetDepth(deckSlotDepth + i);
        _DeckSlotList.push_back(slot);
    }
    _GridCardList->Reposition();
}

void SearchPanel::SetCardType(E_CARD_EDIT aType) {
    _mLabelSearchBtn->Reposition();
    _mLabelFilterBtn->Reposition();
    _mInputSearch->SetHint(LocalText("deck_filter_16"));
    // The search root is shown for minions only. A type that is neither minion nor skill hides all
    // of these parts.
    for (const auto& part : {_ObjMinionOn, _ObjSkillOff, _mobjSearchRoot})
        part->SetActive(aType == E_CARD_EDIT::eCE_MINION);
    for (const auto& part : {_ObjMinionOff, _ObjSkillOn}) part->SetActive(aType == E_CARD_EDIT::eCE_SKILL);
    ClearSearchText();
    Close_Filter();
}

void SearchPanel::Toggle_Filter() {
    // The toggle's check mark serves as the record of whether the panel is open.
    if (_mToggleFilter->Checked()) return Close_Filter();
    _mToggleFilter->Check(true);
    FadeIn(kFadeSeconds);
}

void SearchPanel::Close_Filter() {
    _mToggleFilter->Check(false);
    FadeOut(kFadeSeconds);
}

void SearchPanel::FadeIn(float afSeconds) {
    // A fade-out still running must be stopped here, or its completion would hide the panel that
    // is just being opened.
    tweenFadeInOut.Kill();
    _mObjFilterPanel->SetActive(true);
    _mObjFilterPanel->SetAlpha(0);
    tweenFadeInOut = Tween::Alpha(_mObjFilterPanel, 1, afSeconds).OnFixedStep();
}

void SearchPanel::FadeOut(float afSeconds) {
    const Ref<Panel> panel = _mObjFilterPanel;
    tweenFadeInOut.Kill();
    tweenFadeInOut =
        Tween::Alpha(panel, 0, afSeconds).OnFixedStep().OnComplete({panel, [panel] { panel->SetActive(false); }});
}

bool SearchPanel::ActiveFilter() const {
    // Stays true during a fade-out, because the panel is deactivated only when the tween
    // completes.
    return _mObjFilterPanel->Object()->IsActiveSelf();
}

const SearchPanel::FilterGroup& SearchPanel::TogglesOf(Group aGroup) const {
    return aGroup == Group::Cost ? _mCostGroup : aGroup == Group::Grade ? _mGradeGroup : _mRaceGroup;
}

bool SearchPanel::Toggle_Filter(const Ref<UICustomToggle>& aToggle) {
    // Every group is visited, but only the one that holds the toggle flips it or reacts to its own
    // "all".
    for (const Group group : kGroups) ApplyFilterUI(group, aToggle);
    ShowResetButton();
    return ActiveFiexedFilter();
}

void SearchPanel::ApplyFilterUI(Group aGroup, const Ref<UICustomToggle>& aToggle) {
    const auto& [all, filters] = TogglesOf(aGroup);
    if (std::ranges::count(filters, aToggle, &Filter::_mToggle) > 0) aToggle->Toggle();

    const auto checked = std::ranges::count_if(filters, [](const Filter& each) { return each._mToggle->Checked(); });
    // "All" is checked when it was clicked itself, when no filter is left, or when every filter is
    // chosen. In a group of four, two checked filters leave it off; checking the fourth turns it
    // on and clears the four, since choosing everything restricts nothing.
    all->Check(aToggle == all || checked == 0 || checked == std::ssize(filters));
    for (const Filter& filter : filters) {
        if (all->Checked()) filter._mToggle->Check(false);
        // Copied only after the toggle has its final state, so the filter manager agrees with what
        // is displayed.
        _mFilterManager.SetActiveFilter(aGroup, filter.FilterType, filter._mToggle->Checked());
    }
}

void SearchPanel::ResetFilter() {
    // Passing a group's own "all" toggle acts like a click on it and clears that group's filters.
    for (const Group group : kGroups) ApplyFilterUI(group, TogglesOf(group)._mGroupToggle);
    _mFilterManager.DisableAll();
    ShowResetButton();
    ClearSearchText();
    Close_Filter();
}

bool SearchPanel::ActiveFiexedFilter() const {
    return std::ranges::any_of(kGroups, [this](Group group) { return !TogglesOf(group)._mGroupToggle->Checked(); });
}

void SearchPanel::ShowResetButton() {
    _mObj_On_ResetFilter->SetActive(ActiveFiexedFilter());
    _mObj_Off_ResetFilter->SetActive(!ActiveFiexedFilter());
}

void SearchPanel::SetSearchText(std::string_view astrText) {
    _mFilterManager.CreateTextFilter(astrText);
    _mObjResetText->SetActive(!astrText.empty());
}

void SearchPanel::ClearSearchText() {
    _mInputSearch->SetText("");
    SetSearchText("");
}
