/*
 * Turns the shop's raw rows into the values that the screens show. A daily slot is copied field by
 * field, a package gets its end time and its unlimited mark when it is built, and the rows of a
 * pocket group are folded into one range for each kind of content. The texts of such a range are
 * made on demand from its type and bounds.
 */
#include "shop/products.h"

#include "data/static_table.h"
#include "frame/constants.h"
#include "net/records/shop_records.h"
#include "platform/app/device.h"

namespace {

using Content = E_PRODUCT_CONTENT_TYPE;
using Word = E_PRODUCT_CONTENT_TYPE_NAME;

constexpr float kProportionUnit = 10000;
constexpr std::pair<int, const char*> kTypeWords[] = {{Content::e_GP, Word::e_GP},
                                                      {Content::e_GEM, Word::e_GEM},
                                                      {Content::e_LEGEND_POINT, Word::e_LEGEND_POINT},
                                                      {Content::e_RANDOM_CARD, Word::e_RANDOM_CARD},
                                                      {Content::e_NORMAL_CARD, Word::e_NORMAL_CARD},
                                                      {Content::e_RARE_CARD, Word::e_RARE_CARD},
                                                      {Content::e_HERO_CARD, Word::e_HERO_CARD},
                                                      {Content::e_LEGEND_CARD, Word::e_LEGEND_CARD},
                                                      {Content::e_CHAMP, Word::e_CHAMP},
                                                      {Content::e_CHMAP_SKIN, Word::e_CHMAP_SKIN},
                                                      {Content::e_DICE_SKIN, Word::e_DICE_SKIN},
                                                      {Content::e_CARD_BACK, Word::e_CARD_BACK}};

/// A card counts as its grade. So does a pack code: 40x0 to 40x4 and 4990 to 4994, whose last digit is the grade or 0.
int SummaryType(int rawType) {
    if (const auto* card = FindRow<uCardTemplate>(rawType)) {
        const bool graded = card->miCardGrade >= E_CARD_GRADE::e_NORMAL && card->miCardGrade <= E_CARD_GRADE::e_LEGEND;
        return graded ? Content::e_RANDOM_CARD + card->miCardGrade : rawType;
    }
    const bool isPack = (rawType / 100 == 40 || rawType / 10 == 499) && rawType % 10 <= E_CARD_GRADE::e_LEGEND;
    return isPack ? Content::e_RANDOM_CARD + rawType % 10 : rawType;
}

}  // namespace

// Replaces the 0 that the constructor gives as `ID`, and sets the other fields too, so a product
// can be filled again from a new slot.
void uDailyCardProduct::Init(int slotIndex, const DailyMartSlot& slot) {
    ID = slot.cardId;
    SlotIndex = slotIndex;
    CostType = slot.costType;
    PurchaseCnt = slot.buyCntCur;
    PurchaseMaxCnt = slot.buyCntMax;
    CurrentPrice = slot.costCur;
    // A proportion of 2500 becomes 0.25.
    ProgressRatio = static_cast<float>(slot.proportion) / kProportionUnit;
    FirstPrice = slot.cost;
}

// Either limit is enough to make it unlimited: a long time left or a high count. The cast keeps
// part days, so 129600 seconds count as 1.5 days and not as 1. The end time is counted from the
// moment of construction, so an object built later from the same seconds ends later.
uPackageProduct::uPackageProduct(int aTID, const uMartTemplate* aMartTemplate, int aiRemainCount, int aiRemainSeconds)
    : ItemClass(aTID),
      PurchaseCnt(aiRemainCount),
      UnLimited(static_cast<double>(aiRemainSeconds) / DateTime::kSecondsPerDay >= GameValue("mart_invisiable_day") ||
                aiRemainCount >= GameValue("mart_invisiable_count")),
      PurchaseTime(Clock::LocalNow().AddSeconds(aiRemainSeconds)),
      MartTemplate(aMartTemplate) {}

std::string uNormalrizePocket::PorketContent::TypeString() const {
    const auto found = std::ranges::find(kTypeWords, Type, &std::pair<int, const char*>::first);
    // A type without a word, such as a raw number that SummaryType let through, gives an empty
    // text.
    return found == std::end(kTypeWords) ? "" : found->second;
}

std::string uNormalrizePocket::PorketContent::ValusString() const {
    // Equal bounds of 5 read "5", while 0 and 5 read "0 ~ 5".
    return Min == Max ? ToText(Min) : Format("{0} ~ {1}", Min, Max);
}

uNormalrizePocket::uNormalrizePocket(int aiGroupID, std::span<const uPocketTemplate* const> aRows)
    : ItemClass(aiGroupID) {
    for (const uPocketTemplate* row : aRows) {
        for (const auto& entry : row->mPocketDatas) {
            const int type = SummaryType(entry.Type);
            const auto known = std::ranges::find(ContentList, type, &PorketContent::Type);
            // A new entry starts with both bounds at its first value, since a start at 0 would
            // pull every minimum down to 0. The reference points into the growing list, and so
            // must not be kept beyond this pass.
            PorketContent& content = known != ContentList.end()
                                         ? *known
                                         : ContentList.emplace_back(PorketContent{type, entry.Value, entry.Value});
            // Values widen the range and are not added up: 300 and 500 of one type give 300 to
            // 500.
            content.Min = std::min(content.Min, entry.Value);
            content.Max = std::max(content.Max, entry.Value);
        }
    }
    // What some row lacks may not come at all. The rows' own types are compared, so a mapped type always starts at 0.
    for (PorketContent& content : ContentList) {
        const auto holds = [&](const uPocketTemplate* row) {
            return std::ranges::count(row->mPocketDatas, content.Type, &uPocketTemplate::PorketValue::Type) > 0;
        };
        // With GP of 300 and 500 in two rows and none in a third, the range becomes 0 to 500.
        if (!std::ranges::all_of(aRows, holds)) content.Min = 0;
    }
}
