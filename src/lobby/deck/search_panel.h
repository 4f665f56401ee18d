// The upper half of the deck editor: the deck's slots, the book's two tabs, the search field and the filters.
#pragma once

#include "lobby/deck/card_filter.h"
#include "platform/anim/tween.h"
#include "platform/scene/component.h"

class Grid;
class InputField;
class Panel;
class uAlignLabel;
class uDeckCardSlot;
class UICustomToggle;

/// What the card book shows. `eCE_CUSTOM` is the minions that pass the filters.
NAMED_ENUM(E_CARD_EDIT, eCE_NONE, eCE_SKILL, eCE_MINION, eCE_EXCHANGE, eCE_CUSTOM);

class SearchPanel {
public:
    static constexpr int kDeckSize = 10;
    /// That of the first slot, when it is filled.
    static constexpr int deckSlotDepth = 200;

    struct Filter {
        uCardFilter::FilterTypes FilterType{};
        Ref<UICustomToggle> _mToggle;

        FIELDS(FilterType, _mToggle);
    };
    struct FilterGroup {
        /// "All": checked exactly while none of the others is.
        Ref<UICustomToggle> _mGroupToggle;
        std::vector<Filter> _mFilters;

        FIELDS(_mGroupToggle, _mFilters);
    };

    void Init();
    void Show(bool abShow) { _ObjRoot->SetActive(abShow); }
    void ShowNotMatch(bool abShow) { _mObjNotMatch->SetActive(abShow); }
    void SetCardType(E_CARD_EDIT aType);
    const std::vector<Ref<uDeckCardSlot>>& DeckSlots() const { return _DeckSlotList; }

    /// Opens or closes the filter panel.
    void Toggle_Filter();
    void Close_Filter();
    void FadeIn(float afSeconds);
    void FadeOut(float afSeconds);
    /// Whether the filter panel is in view.
    bool ActiveFilter() const;

    /// Gives `ActiveFiexedFilter`.
    bool Toggle_Filter(const Ref<UICustomToggle>& aToggle);
    void ApplyFilterUI(uCardFilter::FilterGroup aGroup, const Ref<UICustomToggle>& aToggle);
    void ResetFilter();
    /// Whether a cost, race or grade is chosen.
    bool ActiveFiexedFilter() const;

    void SetSearchText(std::string_view astrText);
    void ClearSearchText();
    bool ActiveTextFilter() const { return _mFilterManager.ActiveTextFilter(); }

    bool AllMatch(const uCardInfo& aCard) const { return _mFilterManager.AllMatch(aCard); }
    bool ExchangeMatch(const uCardInfo& aCard) const { return _mFilterManager.Match_ExchangeCard(aCard); }

private:
    void CreateDeckSlots();
    const FilterGroup& TogglesOf(uCardFilter::FilterGroup aGroup) const;
    void ShowResetButton();

    Ref<SceneObject> _ObjRoot;
    Ref<Grid> _GridCardList;
    Ref<SceneObject> _ObjMinionOn, _ObjMinionOff, _ObjSkillOn, _ObjSkillOff, _mobjSearchRoot;
    Ref<UICustomToggle> _mToggleFilter;
    Ref<Panel> _mObjFilterPanel;
    Ref<SceneObject> _mObj_On_ResetFilter, _mObj_Off_ResetFilter, _mObjNotMatch;
    Ref<InputField> _mInputSearch;
    Ref<SceneObject> _mObjResetText;
    Ref<uAlignLabel> _mLabelSearchBtn, _mLabelFilterBtn;
    FilterGroup _mCostGroup, _mGradeGroup, _mRaceGroup;

    Tween tweenFadeInOut;
    FilterManager _mFilterManager;
    std::vector<Ref<uDeckCardSlot>> _DeckSlotList;

    FIELDS(_ObjRoot, _GridCardList, _ObjMinionOn, _ObjMinionOff, _ObjSkillOn, _ObjSkillOff, _mobjSearchRoot,
           _mToggleFilter, _mObjFilterPanel, _mObj_On_ResetFilter, _mObj_Off_ResetFilter, _mObjNotMatch, _mInputSearch,
           _mObjResetText, _mLabelSearchBtn, _mLabelFilterBtn, _mCostGroup, _mGradeGroup, _mRaceGroup);
};
