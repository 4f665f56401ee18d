/*
 * Decides which cards a deck list shows, by turning the player's choices into predicates on a
 * card's template row. Init builds the cost, race and grade groups and must run before
 * SetActiveFilter, which finds nothing to switch in an empty group. Search text is turned into its
 * own filters, one per word, replaced with each new text. AllMatch joins them: a card needs one
 * active filter of each group in use and must match every word.
 */
#include "lobby/deck/card_filter.h"

#include "account/records/card_info.h"
#include "frame/constants.h"
#include "frame/constants_battle.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/ui_util.h"
#include "lobby/deck/card_growth.h"

namespace {

using Type = uCardFilter::FilterTypes;
using Predicate = uCardFilter::Predicate;

struct Choice {
    Type type;
    int value;
};

constexpr Choice kCosts[] = {
    {Type::Cost_1, 1}, {Type::Cost_2, 2}, {Type::Cost_3, 3}, {Type::Cost_4, 4}, {Type::Cost_5, 5}};
constexpr int kHighCost = 6;
constexpr Choice kRaces[] = {
    {Type::Race_Demon, E_CARD_RACE::RACE_DEMON},         {Type::Race_Plant, E_CARD_RACE::RACE_PLANT},
    {Type::Race_Assassin, E_CARD_RACE::RACE_ASSASSIN},   {Type::Race_Wizard, E_CARD_RACE::RACE_WIZARD},
    {Type::Race_Knightage, E_CARD_RACE::RACE_KNIGHTAGE}, {Type::Race_Elemental, E_CARD_RACE::RACE_ELEMENTAL},
    {Type::Race_Fairy, E_CARD_RACE::RACE_FAIRY},         {Type::Race_Goblin, E_CARD_RACE::RACE_GOBLIN},
    {Type::Race_Palace, E_CARD_RACE::RACE_PALACE},       {Type::Race_Witch, E_CARD_RACE::RACE_WITCH},
};
constexpr Choice kGrades[] = {
    {Type::Grade_Normal, E_CARD_GRADE::e_NORMAL},
    {Type::Grade_Rare, E_CARD_GRADE::e_RARE},
    {Type::Grade_Hero, E_CARD_GRADE::e_HERO},
    {Type::Grade_Legends, E_CARD_GRADE::e_LEGEND},
};

// The field and value are copied into the predicate, so it can outlive the call. The card's
// template must not be null.
Predicate Has(int uCardTemplate::* aField, int aiValue) {
    return [=](const uCardInfo& card) { return card.CardTemplate->*aField == aiValue; };
}

std::vector<uCardFilter> FiltersOf(std::span<const Choice> aChoices, int uCardTemplate::* aField) {
    std::vector<uCardFilter> filters;
    for (const Choice& choice : aChoices) filters.emplace_back(choice.type, Has(aField, choice.value));
    return filters;
}

// A card matches when either of its two option values equals the number.
Predicate HasOptionValue(int aiValue) {
    return [=](const uCardInfo& card) {
        return card.CardTemplate->miOptValue0 == aiValue || card.CardTemplate->miOptValue1 == aiValue;
    };
}

Predicate Mentions(std::string astrWord) {
    return [word = std::move(astrWord)](const uCardInfo& card) {
        const auto holds = [&](const std::string& key) { return Contains(ToUpper(LocalText(key)), word); };
        // An empty word matches every card, so a stray space in the search text does not empty the
        // list. Otherwise the word may stand anywhere in the name or description, in any case.
        return word.empty() || holds(card.CardTemplate->mstrName) || holds(card.CardTemplate->mstrCardDesc);
    };
}

/// The word is in upper case.
Predicate ReadWord(const std::string& astrWord) {
    // The readings are tried from the narrowest to the widest, and the first that fits wins. A
    // race or grade must be the whole word; part of its name falls through to the text search.
    for (const Choice& race : kRaces) {
        if (astrWord == ToUpper(uUIUtil::GetCardRaceText(race.value)))
            return Has(&uCardTemplate::miCardCategory, race.value);
    }
    for (const Choice& grade : kGrades) {
        if (astrWord == ToUpper(uUIUtil::GetCardGradeText(grade.value)))
            return Has(&uCardTemplate::miCardGrade, grade.value);
    }
    if (const std::string costWord = ToUpper(LocalText("deck_filter_05")); Contains(astrWord, costWord)) {
        // The cost word is cut out and the rest read as a number. If the cost word were "COST",
        // "3COST" would leave "3" and find cards of cost 3, while "COST" alone leaves no number
        // and finds cost 0.
        const int cost = ParseInt(ReplaceAll(astrWord, costWord, "")).value_or(0);
        if (cost >= 0) return Has(&uCardTemplate::miCost, cost);
    }
    // A plain "12" finds cards with 12 as an option value. Zero and anything that is no number are
    // searched for as text.
    const int number = ParseInt(astrWord).value_or(0);
    return number > 0 ? HasOptionValue(number) : Mentions(astrWord);
}

}  // namespace

FilterManager::FilterManager() : ExchangeFilter(Type::Exchange, IsCraftable) {}

void FilterManager::Init() {
    CostFilters = FiltersOf(kCosts, &uCardTemplate::miCost);
    // The only open-ended cost: 6 and 9 both match it, while the five before it match their exact
    // cost. A card of cost 0 matches no cost filter.
    CostFilters.emplace_back(Type::Cost_6_Over,
                             [](const uCardInfo& card) { return card.CardTemplate->miCost >= kHighCost; });
    RaceFilters = FiltersOf(kRaces, &uCardTemplate::miCardCategory);
    GradeFilters = FiltersOf(kGrades, &uCardTemplate::miCardGrade);
}

void FilterManager::SetActiveFilter(uCardFilter::FilterGroup aGroup, Type aType, bool abActive) {
    using enum uCardFilter::FilterGroup;
    // The choice below ends in the grade group, so without this check any other group would switch
    // grades.
    if (aGroup != Cost && aGroup != Race && aGroup != Grade) return;
    for (uCardFilter& filter : aGroup == Cost ? CostFilters : aGroup == Race ? RaceFilters : GradeFilters) {
        if (filter.FilterType == aType) filter.Active = abActive;
    }
}

// The text filters are removed, while the fixed ones are only switched off and can be used again
// without Init. ExchangeFilter is left as it is.
void FilterManager::DisableAll() {
    for (Filters* group : {&CostFilters, &GradeFilters, &RaceFilters}) {
        for (uCardFilter& filter : *group) filter.Active = false;
    }
    TextFilters.clear();
}

void FilterManager::CreateTextFilter(std::string_view astrText) {
    TextFilters.clear();
    // The text is put in upper case once here, as ReadWord and Mentions compare with upper-case
    // texts.
    for (const std::string& word : Split(ToUpper(astrText), ' ')) TextFilters.emplace_back(Type::Text, ReadWord(word));
}

bool FilterManager::AllMatch(const uCardInfo& aCard) const {
    return MatchFixed_Filter(CostFilters, aCard) && MatchFixed_Filter(RaceFilters, aCard) &&
           MatchFixed_Filter(GradeFilters, aCard) && MatchText_Filter(aCard);
}

// A group with nothing active lets every card through. Within a group one match is enough, so with
// Cost_1, Cost_3 and Race_Fairy active AllMatch keeps fairies of cost 1 or 3.
bool FilterManager::MatchFixed_Filter(const Filters& aGroup, const uCardInfo& aCard) {
    return std::ranges::none_of(aGroup, &uCardFilter::Active) ||
           std::ranges::any_of(aGroup, [&](const uCardFilter& filter) { return filter.Active && filter.Match(aCard); });
}

bool FilterManager::MatchText_Filter(const uCardInfo& aCard) const {
    // Active is not looked at here: a text filter counts for as long as it is in the list. With no
    // words every card passes.
    return std::ranges::all_of(TextFilters, [&](const uCardFilter& filter) { return filter.Match(aCard); });
}
