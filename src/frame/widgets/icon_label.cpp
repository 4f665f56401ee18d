/*
 * Turns a reward's type and value into an icon and a line of text. Describe tries a single card by
 * its id first, then the tables of card kinds, currencies and named things, and hands back a Line
 * that SetLabel puts on the sprite and the label. Another type of one of these families needs just
 * a row in its table.
 */
#include "frame/widgets/icon_label.h"

#include "data/static_table.h"
#include "frame/constants.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/ui_util.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

REGISTER_COMPONENT(uIconLabel);

namespace {

using Type = E_PRODUCT_CONTENT_TYPE_NAME;

// Without a text the label keeps what it showed before.
struct Line {
    std::string_view icon;
    std::optional<std::string> text;
};

struct CardKind {
    std::string_view type, icon;
    int grade;
};
// The first row doubles as the fallback icon. Normal must stay ahead of Random, which has the same
// grade, because the search by grade takes the first match.
constexpr CardKind kCardKinds[] = {
    {Type::e_NORMAL_CARD, "Card_Small_Normal", E_CARD_GRADE::e_NORMAL},
    {Type::e_RARE_CARD, "Card_Small_Rare", E_CARD_GRADE::e_RARE},
    {Type::e_HERO_CARD, "Card_Small_Hero", E_CARD_GRADE::e_HERO},
    {Type::e_LEGEND_CARD, "Card_Small_Legend", E_CARD_GRADE::e_LEGEND},
    {Type::e_RANDOM_CARD, "Card_Small_Random", E_CARD_GRADE::e_NORMAL},
};

struct Currency {
    std::string_view type, icon, format;
};
// The format puts a colour tag before the value: 500 of the first row becomes [FFC600]500.
constexpr Currency kCurrencies[] = {
    {Type::e_GP, "NewLobby_Icon_GP", "[FFC600]{0}"},
    {Type::e_GEM, "NewLobby_Icon_Gem", "[63DBF6]{0}"},
    {Type::e_LEGEND_POINT, "NewIngame_Icon_LegendCoin", "[4ee6c0]{0}"},
};

// Reads the given name column of the given table. A missing row yields no name rather than an
// empty one, so the caller can tell the two apart.
template <class Row, auto NameKey>
std::optional<std::string> NameOf(int aiTID) {
    const Row* row = FindRow<Row>(aiTID);
    return row ? std::optional<std::string>(LocalText(row->*NameKey)) : std::nullopt;
}

constexpr auto kSkinName = NameOf<uSkinTemplate, &uSkinTemplate::ms_skin_name_gskey>;
constexpr auto kBoxName = NameOf<uBoxRewardTemplate, &uBoxRewardTemplate::ms_reward_name>;

struct NamedKind {
    std::string_view type, icon;
    std::optional<std::string> (*name)(int);
    bool coloured = true;
};
// The event box keeps its name uncoloured; the other rows get the colour of the normal grade.
constexpr NamedKind kNamedKinds[] = {
    {Type::e_CHAMP, "Symbol_Champ", NameOf<uChampTemplate, &uChampTemplate::mstrName>},
    {Type::e_CHMAP_SKIN, "Symbol_ChampSkin", kSkinName},
    {Type::e_CARD_BACK, "Symbol_CardBack", kSkinName},
    {Type::e_DICE_SKIN, "Symbol_Dice", kSkinName},
    {Type::e_BOX, "Chest_Sample", kBoxName},
    {Type::e_EVENT_BOX, "Chest_Sample", kBoxName, false},
};

Line DescribeCard(int aiTID, std::string_view astrCount) {
    const auto* card = FindRow<uCardTemplate>(aiTID);
    if (!card) return {kCardKinds[0].icon, std::nullopt};
    const auto* kind = std::ranges::find(kCardKinds, card->miCardGrade, &CardKind::grade);
    return {kind == std::end(kCardKinds) ? kCardKinds[0].icon : kind->icon,
            uUIUtil::GetGradeColorText(card->miCardGrade, Format("{0} {1}", LocalText(card->mstrName), astrCount))};
}

Line Describe(std::string_view astrType, std::string_view astrValue, std::string_view astrOpt1) {
    // A value that is not a number becomes 0. This matters just for lookups by id, as amounts are
    // passed on as text.
    const int tid = ParseInt(astrValue).value_or(0);
    if (astrType == Type::e_CARD_TID) return DescribeCard(tid, astrOpt1);
    for (const CardKind& kind : kCardKinds) {
        if (kind.type == astrType) return {kind.icon, uUIUtil::GetGradeColorText(kind.grade, astrValue)};
    }
    for (const Currency& kind : kCurrencies) {
        if (kind.type == astrType) return {kind.icon, Format(kind.format, astrValue)};
    }
    for (const NamedKind& kind : kNamedKinds) {
        if (kind.type != astrType) continue;
        const auto name = kind.name(tid);
        return {kind.icon, name && kind.coloured ? uUIUtil::GetGradeColorText(E_CARD_GRADE::e_NORMAL, *name) : name};
    }
    // An unknown type gets an empty icon name and shows its raw value.
    return {"", std::string(astrValue)};
}

}  // namespace

void uIconLabel::SetLabel(std::string_view astrType, std::string_view astrValue, std::string_view astrOpt1,
                          std::string_view) {
    SetActive(true);
    const Line line = Describe(astrType, astrValue, astrOpt1);
    _SpriteIcon->SetSpriteName(line.icon);
    if (line.text) SetText(*line.text);
}

void uIconLabel::SetLabel(const RewardStrData& aReward) {
    SetLabel(aReward.Type, aReward.Value, aReward.Opt1, aReward.Opt2);
}

// SetLabel does not undo this: it activates the label, not the icon.
void uIconLabel::ShowIcon(bool abShow) {
    _SpriteIcon->SetActive(abShow);
}
