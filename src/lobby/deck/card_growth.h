// How far a card is from its next level, and what growing it costs.
#pragma once

#include "platform/scene/component.h"

class uCardInfo;
class uIconLabel;
struct uCardCraftTemplate;

struct CardCopies {
    explicit CardCopies(const uCardInfo& aCard);
    CardCopies(const uCardInfo& aCard, int aiLevel, int aiTotalCount);

    bool IsEnough() const { return spare >= step; }
    /// For a bar, which is full when there is no next level.
    float Fraction() const { return step == 0 ? 1 : static_cast<float>(spare) / static_cast<float>(step); }
    /// "3 / 8".
    std::string Text() const;

    /// Beyond those that the level has taken.
    int spare = 0;
    /// What the next level takes.
    int step = 0;
    bool isMaxLevel = false;
};

struct CardPrice {
    /// Every other cost type is gems.
    static constexpr int kGP = 1;

    static CardPrice OfSkillUnlock();
    /// Absent at the highest level.
    static std::optional<CardPrice> OfUpgrade(const uCardInfo& aCard);
    /// Rises with each craft of that grade today.
    static CardPrice OfCraft(const uCardCraftTemplate& aRow);
    static CardPrice OfCraft(const uCardCraftTemplate& aRow, int aiCraftsToday);

    bool IsGP() const { return costType == kGP; }
    bool IsAffordable() const;
    /// That of the currency, or the warning colour when the balance is short.
    Color TextColor() const;
    void ShowOn(uIconLabel& aLabel) const { ShowOn(aLabel, TextColor()); }
    void ShowOn(uIconLabel& aLabel, Color aColor) const;

    int costType = 0;
    int amount = 0;
};

/// The craft row of the card's grade, or null.
const uCardCraftTemplate* CraftRowOf(const uCardInfo& aCard);
/// Owned, and of a grade that may be crafted.
bool IsCraftable(const uCardInfo& aCard);
/// Of the target's grade, with enough spare copies for one craft.
bool IsCraftSource(const uCardInfo& aCard, const uCardInfo& aTarget);
