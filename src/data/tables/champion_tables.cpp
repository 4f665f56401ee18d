/*
 * Parses champion, skin and equipment rows in the same way as the other row classes, with cells
 * taken in the order of the ReadColumns arguments. It adds a column kind of its own for the shop
 * group, and it formats an equipment row's bonuses as display text.
 */
#include "data/tables/champion_tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "data/tables/columns.h"
#include "platform/core/text.h"

/// A member's exact name, or any number.
static void ReadColumn(TextParser& aParser, E_SHOP_GROUP& aField) {
    // The index found here becomes the enum value, so the names must keep the order of
    // E_SHOP_GROUP. "eSG_DEF" is at index 4, and a cell "4" gives the same group.
    constexpr std::array<std::string_view, 7> kNames = {"eSG_HP",  "eSG_MP",  "eSG_ATK",    "eSG_MAG",
                                                        "eSG_DEF", "eSG_MAX", "eSG_SPECIAL"};
    const std::string cell = aParser.ReadBlockString();
    const auto named = std::ranges::find(kNames, cell);
    const std::optional<int> value = named != kNames.end() ? static_cast<int>(named - kNames.begin()) : ParseInt(cell);
    // A misspelled name throws instead of quietly leaving the champion in the default group.
    if (!value) throw TableError(fmt::format("\"{}\" is not a shop group", cell));
    aField = static_cast<E_SHOP_GROUP>(*value);
}

bool uChampTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    miTID = aiTID;
    mstrTID = astrTID;
    // mShopGroup picks the overload above through argument-dependent lookup; a scoped enum does
    // not convert to the int& overload.
    ReadColumns(aParser, mstrName, mstrDesc, mstrType, mShopGroup, miDefaultSkinTID, miHP, miPracticeHP, miMP, miAPower,
                miMPower, miArmor, miGold, miAbilityTID, miStartMember, miUnlockLevel, miMartTID, miStartDeckCount);
    return true;
}

bool uSkinTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    mi_tid = aiTID;
    ms_skin_alias = astrTID;
    ReadColumns(aParser, mi_skin_champ, Multiline{ms_skin_name_gskey}, mi_type, mi_skin_base, mi_skin_effect_type,
                Multiline{ms_image_big}, Multiline{ms_image_small}, Multiline{ms_skin_img},
                AssetPair{mstrAssetBundle, mstrAssetName}, AssetPair{mstrPetAssetBundle, mstrPetAssetName},
                Multiline{ms_skin_desc_gskey}, mi_mart_tid);
    return true;
}

bool uEquipItemTemplate::ParseTemplate(int aiTID, const std::string& astrTID, TextParser& aParser) {
    miTID = aiTID;
    mstrTID = astrTID;
    ReadColumns(aParser, mstrName, miEquipType, mstrEquipDesc, mstrEquipImage, miNeedGold, miAPower, miMPower, miHP,
                miMP, miArmor, miOptionCode, miOptionValue1, miOptionValue2, miOptionValue3, miOptionValue4);
    return true;
}

// The order of the calls is the order of the lines. With no bonuses the text is empty.
std::string uEquipItemTemplate::GetStatusText() const {
    std::string text;
    StatusText(text, miAPower, "공격력");
    StatusText(text, miMPower, "주문력");
    StatusText(text, miHP, "생명력");
    StatusText(text, miMP, "마나");
    StatusText(text, miArmor, "방어력");
    return text;
}

void uEquipItemTemplate::StatusText(std::string& aText, int aiValue, std::string_view aLabel) {
    if (aiValue == 0) return;
    // The break goes before a line, not after it, so skipped zeros leave no blank or trailing
    // lines.
    if (!aText.empty()) aText += '\n';
    // The sign is printed apart from the magnitude: -5 for armor gives "방어력 - 5". llabs works in
    // long long, so even the lowest int has a magnitude.
    aText += fmt::format("{} {} {}", aLabel, aiValue > 0 ? '+' : '-', std::llabs(aiValue));
}
