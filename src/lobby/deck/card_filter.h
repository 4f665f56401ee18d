// The filters and the search that narrow the card book's minions.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/enum_names.h"

class uCardInfo;

struct uCardFilter {
    NESTED_ENUM(FilterGroup, Cost, Race, Grade, Text, Exchange);
    NESTED_ENUM(FilterTypes, Cost_1, Cost_2, Cost_3, Cost_4, Cost_5, Cost_6_Over, Race_Demon, Race_Plant, Race_Assassin,
                Race_Wizard, Race_Knightage, Race_Elemental, Race_Fairy, Race_Goblin, Race_Palace, Race_Witch,
                Grade_Normal, Grade_Rare, Grade_Hero, Grade_Legends, Text, Exchange);
    using Predicate = std::function<bool(const uCardInfo&)>;

    uCardFilter(FilterTypes aType, Predicate aMatch) : FilterType(aType), Match(std::move(aMatch)) {}

    bool Active = false;
    FilterTypes FilterType;
    Predicate Match;
};

/// A card must pass one active filter of each group that has any, and every word of the search.
class FilterManager {
public:
    FilterManager();

    void Init();
    void SetActiveFilter(uCardFilter::FilterGroup aGroup, uCardFilter::FilterTypes aType, bool abActive);
    void DisableAll();
    /// A word is a race, a grade, the word for cost with a number, an option value, or else part of a card's texts.
    void CreateTextFilter(std::string_view astrText);
    bool ActiveTextFilter() const { return !TextFilters.empty(); }

    bool AllMatch(const uCardInfo& aCard) const;
    bool Match_ExchangeCard(const uCardInfo& aCard) const { return ExchangeFilter.Match(aCard); }

private:
    using Filters = std::vector<uCardFilter>;

    static bool MatchFixed_Filter(const Filters& aGroup, const uCardInfo& aCard);
    bool MatchText_Filter(const uCardInfo& aCard) const;

    Filters CostFilters, GradeFilters, RaceFilters, TextFilters;
    uCardFilter ExchangeFilter;
};
