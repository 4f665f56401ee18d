/*
 * Turns a card's level and copy count into progress towards the next level, and turns cost rows
 * into prices that can be tested against the balance and put on a label. CardCopies measures
 * copies as totals since the first level, and so depends on the level's running total in
 * StaticTable. CardPrice pairs a cost type with an amount, and its affordability test and colour
 * both follow from that type. The craft helpers build on both, looking up one craft row per grade.
 */
#include "lobby/deck/card_growth.h"

#include "account/records/card_info.h"
#include "account/ui_controller.h"
#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/widgets/icon_label.h"
#include "frame/widgets/ui_util.h"
#include "shop/product_manager.h"

CardCopies::CardCopies(const uCardInfo& aCard) : CardCopies(aCard, aCard.Level(), aCard.TotalCardCount()) {}

CardCopies::CardCopies(const uCardInfo& aCard, int aiLevel, int aiTotalCount) {
    StaticTable& tables = *StaticTable::Instance();
    const int grade = aCard.CardTemplate->miCardGrade;
    const int taken = tables.GetLevelUpNeedTotalCardCount(grade, aiLevel);
    // Both totals are cumulative. If this level has taken 4 copies and the next asks for 12 in
    // all, a card with 7 has spare 3 and step 8.
    spare = aiTotalCount - taken;
    step = tables.GetLevelUpNeedTotalCardCount(grade, aiLevel + 1) - taken;
    isMaxLevel = aiLevel >= tables.GetGardeMaxLevel(grade);
}

std::string CardCopies::Text() const {
    return Format("{0} / {1}", spare, step);
}

CardPrice CardPrice::OfSkillUnlock() {
    return {kGP, GameValue("skill_active_cost_gp")};
}

std::optional<CardPrice> CardPrice::OfUpgrade(const uCardInfo& aCard) {
    const auto* row =
        StaticTable::Instance()->GetCardLevelUpTemplate(aCard.CardTemplate->miCardGrade, aCard.Level() + 1);
    if (!row) return std::nullopt;
    return CardPrice{row->mi_cost_type, row->mi_cost_value};
}

CardPrice CardPrice::OfCraft(const uCardCraftTemplate& aRow) {
    return OfCraft(aRow, sMGRUIController::Instance()->GetCraftCount(aRow.mi_tid));
}

// With a cost of 500, a proportion of 1000 and 3 crafts today, the surcharge is 3 * 500 * 1000 /
// 10000 = 150, so the price is 650. Dividing last keeps small surcharges from being rounded away
// too early.
CardPrice CardPrice::OfCraft(const uCardCraftTemplate& aRow, int aiCraftsToday) {
    constexpr int64_t kWhole = 10000;
    // The count is -1 until the server has sent one.
    const int64_t surcharge = int64_t{std::max(aiCraftsToday, 0)} * aRow.mi_cost_value * aRow.mi_proportion / kWhole;
    // The sum is held in 64 bits and capped before it is narrowed, so a huge count cannot wrap to
    // a negative price.
    return {aRow.mi_cost_type, static_cast<int>(std::min<int64_t>(aRow.mi_cost_value + surcharge, INT32_MAX))};
}

bool CardPrice::IsAffordable() const {
    return IsGP() ? sMGRProduct::Instance()->ValidBuyGP(amount) : sMGRProduct::Instance()->ValidBuyGem(amount);
}

Color CardPrice::TextColor() const {
    if (!IsAffordable()) return uUIUtil::_ColorNeedCost;
    return IsGP() ? uUIUtil::_ColorGP : uUIUtil::_ColorGEM;
}

void CardPrice::ShowOn(uIconLabel& aLabel, Color aColor) const {
    aLabel.SetLabel(IsGP() ? E_PRODUCT_CONTENT_TYPE_NAME::e_GP : E_PRODUCT_CONTENT_TYPE_NAME::e_GEM, ToText(amount));
    // Without the currency's own markup, which would darken the colour.
    aLabel.SetText(ToText(amount));
    aLabel.SetTextColor(aColor);
}

const uCardCraftTemplate* CraftRowOf(const uCardInfo& aCard) {
    return FindRow<uCardCraftTemplate>(aCard.CardTemplate->miCardGrade);
}

bool IsCraftable(const uCardInfo& aCard) {
    // Ownership is tested first, so a card that is not owned gets no row and is refused.
    const auto* row = aCard.IsExist() ? CraftRowOf(aCard) : nullptr;
    return row && row->mi_Enable;
}

bool IsCraftSource(const uCardInfo& aCard, const uCardInfo& aTarget) {
    if (aCard.CardTemplate->miCardGrade != aTarget.CardTemplate->miCardGrade) return false;
    const auto* row = CraftRowOf(aCard);
    return row && CardCopies(aCard).spare >= row->mi_card_cnt;
}
