// Checks the packed tables: every reference between them, and to strings, pictures, models and impact scripts.
#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>

#include "data/static_table.h"
#include "data/tables/tables.h"
#include "data/tables/template_container.h"
#include "frame/constants.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/scene/assets.h"
#include "tests/support/log_capture.h"

namespace {

// The skill type whose miopt_val_0 names a minion to summon, see CardsHaveTheirRows.
constexpr int kSummonSkill = 2059;
// The value is declared for races, but the checks below compare card categories with it too.
constexpr int kUnlisted = E_CARD_RACE::UNUSED;

using Cells = std::vector<std::vector<std::string>>;

// Paths in these tests are relative to the program's folder, so the working directory does not
// matter.
std::string Built(std::string_view aPath) {
    return Files::ProgramFolder() + "/" + std::string(aPath);
}

template <class T>
const MetaDualTemplateContainer<T>& Table() {
    // Each table is loaded on its first use and then shared by the tests of this process.
    // Complaints about loading are logged at that moment and not again, so a test that wants to
    // see them has to start its LogCapture before anything uses the table.
    static const auto table = LoadTable<T>(Built("cdn/tables"));
    return table;
}

template <class T>
bool Has(int aiTID) {
    // The container answers null for an unknown id, and this turns that into a plain yes or no.
    return Table<T>().GetTemplateByInt(aiTID) != nullptr;
}

template <class T>
bool HasAny(int T::* aField, int aiValue) {
    // Looks through the rows for a value in a column that is not the key and may repeat, such as a
    // group id.
    return std::ranges::any_of(Table<T>(), [&](const T& row) { return row.*aField == aiValue; });
}

/// Without the header.
Cells ReadCells(std::string_view aPath) {
    TextParser parser;
    EXPECT_TRUE(parser.SetTextFile(Built(aPath))) << aPath;
    Cells rows;
    // The jump before the loop skips the header, so each pass starts at the first cell of a data
    // row.
    for (parser.JumpLine(); !parser.IsEOF();) {
        // The new row gets its full number of empty cells first, and the parser then fills them
        // from left to right. Rows may therefore differ in length, and a caller that indexes a
        // cell relies on the table having that column.
        for (std::string& cell : rows.emplace_back(parser.ColumeCount())) cell = parser.ReadBlockString();
    }
    return rows;
}

std::set<std::string> Column(std::string_view aPath, int aiColumn) {
    std::set<std::string> values;
    for (const auto& row : ReadCells(aPath)) {
        // A repeated value fails the test here, so whoever reads a column through this function
        // also checks that it is unique. Columns count from 0.
        EXPECT_TRUE(values.insert(row[aiColumn]).second) << aPath << " repeats " << row[aiColumn];
    }
    return values;
}

void ExpectTexts(std::initializer_list<std::string> aKeys) {
    // Column 1 holds the keys. The set is read once and kept, as almost every test here asks for
    // it. An empty key fails like an unknown one, so callers leave out optional texts that are
    // empty.
    static const auto known = Column("cdn/tables/GlobalString.txt", 1);
    for (const auto& key : aKeys) EXPECT_TRUE(known.contains(key)) << "no string " << key;
}

void ExpectPictures(std::initializer_list<std::string> aNames) {
    // Compares with the list of portraits, without opening a picture.
    static const auto known = Column("content/art/portraits.tsv", 0);
    for (const auto& name : aNames) EXPECT_TRUE(known.contains(name)) << "no picture " << name;
}

void ExpectImpact(int aiID) {
    static const auto known = Column("resources/Data_Client/ResPathData.txt", 0);
    // The ids are compared as text, so the file has to write them just as ToText does, without
    // leading zeros.
    EXPECT_TRUE(known.contains(ToText(aiID))) << "no impact script " << aiID;
}

/// A model cell reads `bundle.asset`; an empty one names no model.
void ExpectModel(const std::string& astrBundle, const std::optional<std::string>& astrName) {
    // Both parts must be absent together. A bundle without an asset, or an asset without a bundle,
    // goes on and fails below.
    if (astrBundle.empty() && !astrName) return;
    // Many rows share a bundle, so each one is read and unpacked once. One that cannot be read
    // stays in the map as null: it is not tried again, but each row that names it still fails.
    static std::map<std::string, std::shared_ptr<Bundle>> opened;
    auto [entry, isNew] = opened.try_emplace(astrBundle);
    if (isNew) {
        if (const auto bytes = Files::Read(Built("cdn/bundles/Android/" + astrBundle)))
            entry->second = Bundle::FromZip(astrBundle, *bytes);
    }
    // The order matters: the bundle and the name have to be there before Find may use them.
    EXPECT_TRUE(entry->second && astrName && entry->second->Find(*astrName, ".xml"))
        << "no model " << astrBundle << "." << astrName.value_or("");
}

// The id alone is not enough, since champion, dice and card back skins share one table.
bool IsSkin(int aiTID, int aiType) {
    const auto* skin = Table<uSkinTemplate>().GetTemplateByInt(aiTID);
    return skin && skin->mi_type == aiType;
}

// A reward is a type with a text value. For some types the value is the id of a row, which has to
// exist; for the others it is an amount, which has to be above zero.
bool IsGrantable(const RewardStrData& aReward) {
    using Name = E_PRODUCT_CONTENT_TYPE_NAME;
    const std::set<std::string> counted = {Name::e_GP,          Name::e_GEM,         Name::e_LEGEND_POINT,
                                           Name::e_RANDOM_CARD, Name::e_NORMAL_CARD, Name::e_RARE_CARD,
                                           Name::e_HERO_CARD,   Name::e_LEGEND_CARD};
    const std::string& type = aReward.Type;
    // A value that is no number becomes 0, which fails as an amount.
    const int value = ParseInt(aReward.Value).value_or(0);
    if (type == Name::e_CARD_TID) return Has<uCardTemplate>(value);
    if (type == Name::e_CHAMP) return Has<uChampTemplate>(value);
    if (type == Name::e_CHMAP_SKIN) return IsSkin(value, E_SKIN_TYPE::e_CHAMPION);
    if (type == Name::e_DICE_SKIN) return IsSkin(value, E_SKIN_TYPE::e_DICE);
    if (type == Name::e_CARD_BACK) return IsSkin(value, E_SKIN_TYPE::e_CARD_BACK);
    if (type == Name::e_BOX || type == Name::e_EVENT_BOX) return Has<uBoxRewardTemplate>(value);
    // A type that is neither handled above nor listed as counted is refused.
    return counted.contains(type) && value > 0;
}

// The same question for a pocket, which writes its types as numbers: the 100s and 200s listed here
// carry an amount, 301 a champion and 401 to 403 a skin.
bool IsGrantable(const uPocketTemplate::PorketValue& aPair) {
    switch (aPair.Type) {
        case 101:
        case 102:
        case 103:
        case 200:
        case 201:
        case 202:
        case 203:
        case 204: return aPair.Value > 0;
        case 301: return Has<uChampTemplate>(aPair.Value);
        case 401:
        case 402:
        // The last digit is the skin type: 402 asks for a skin of type 2.
        case 403: return IsSkin(aPair.Value, aPair.Type - 400);
        // For any other type the type itself is the card's id, so the lookup uses Type, and Value
        // is not checked.
        default: return Has<uCardTemplate>(aPair.Type);
    }
}

// Products and boxes both carry a reward list and may add a pocket group, where 0 means none.
void ExpectContents(const RewardList& aRow, int aiPocketGroup) {
    for (const auto& reward : aRow.mRewardList) EXPECT_TRUE(IsGrantable(reward)) << reward.Type << ':' << reward.Value;
    EXPECT_TRUE(aiPocketGroup == 0 || HasAny(&uPocketTemplate::mi_group_id, aiPocketGroup));
}

/// Names the row in whatever fails.
template <class T, class Check>
void ForEachRow(Check aCheck) {
    for (const auto& [alias, row] : Table<T>().TemplateStrMap()) {
        SCOPED_TRACE(Format("{0} {1}", T::TABLE.TABLE_KEY, alias));
        // An ASSERT inside the check leaves that call alone, so the remaining rows are still
        // checked.
        aCheck(*row);
    }
}

TEST(Content, EveryTableLoadsRowForRowWithoutComplaint) {
    // Starts before the first use of a table below, so that it catches what loading logs.
    LogCapture log;
    PatchedTables::ForEach([]<class T>() {
        // Only tables whose rows derive from uXlTemplate have the id and alias columns that the
        // checks below read.
        if constexpr (std::is_base_of_v<uXlTemplate, T>) {
            const Cells rows = ReadCells(Format("cdn/tables/{0}.txt", T::TABLE.TABLE_KEY));
            ASSERT_FALSE(rows.empty()) << T::TABLE.TABLE_KEY;
            // The file is also read cell by cell, without the template. A row that the loader
            // dropped, or merged with another of the same key, makes the two counts differ.
            EXPECT_EQ(Table<T>().size(), rows.size()) << T::TABLE.TABLE_KEY;
            for (const auto& row : rows) {
                const T* found = Table<T>().GetTemplateByStr(row[1]);
                // Column 0 is the id and column 1 the alias, and both have to lead to the same
                // object. The id is parsed last, once the alias is known to be filled and found.
                EXPECT_TRUE(found && !row[1].empty() && found == Table<T>().GetTemplateByInt(std::stoi(row[0])))
                    << row[1];
            }
        }
    });
    // This table lies in another folder than the packed ones, so it is loaded by itself, still
    // under the same log capture.
    MetaDualTemplateContainer<uResPathTemplate> paths;
    paths.LoadDataFromFile(Built("resources/Data_Client/ResPathData.txt"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Content, EveryPackedTablePassesTheCheckOfADownload) {
    for (const TableInfo& table : PatchedTables::kInfos) {
        const auto text = Files::Read(Built(Format("cdn/tables/{0}.txt", table.TABLE_KEY)));
        ASSERT_TRUE(text) << table.TABLE_KEY;
        // A packed table has to satisfy the same check as a downloaded one. The byte order mark is
        // taken off first, and nullopt means that no problem was found.
        EXPECT_EQ(StaticTable::ProblemOfTable(table, WithoutByteOrderMark(*text)), std::nullopt) << table.TABLE_KEY;
    }
}

TEST(Content, StringsAreUniqueAndTranslated) {
    // Reading the column already fails on a repeated id. The loops then demand the ids 403 to 405
    // and 2151 to 2199 without a gap.
    const auto ids = Column("cdn/tables/GlobalString.txt", 0);
    for (int id = 403; id <= 405; ++id) EXPECT_TRUE(ids.contains(ToText(id))) << id;
    for (int id = 2151; id <= 2199; ++id) EXPECT_TRUE(ids.contains(ToText(id))) << id;
    for (const auto& row : ReadCells("cdn/tables/GlobalString.txt")) {
        // After the id come the key, the Korean and the English text, and none of them may be
        // empty.
        EXPECT_FALSE(row[1].empty() || row[2].empty() || row[3].empty()) << row[1];
    }

    const JsonDocument builtIn(Files::Read(Built("generated/string/default_global_string.txt")).value());
    // Each key of the built-in strings has to be in the packed table as well.
    for (JsonValue::Items rows(builtIn.Root()); rows.Next();) ExpectTexts({rows.value.Find("GSKEY")->AsString()});
}

TEST(Content, EveryTextOfOursReadsInKoreanToo) {
    // Names that read the same in every language.
    const std::set<std::string> sameEverywhere = {
        "login_lobby_07",         "login_lobby_08",         "etc_option_language_02", "etc_option_language_06",
        "etc_option_language_07", "etc_option_language_09", "etc_option_language_10"};
    // Equal texts are suspicious only with a run of three Latin letters: "OK" or a bare number may
    // be the same in both languages, while a word such as "Login" has to be listed above.
    const std::regex latinWord("[A-Za-z]{3,}");
    for (const auto& row : ReadCells("cdn/tables/GlobalString.txt")) {
        const std::string &korean = row[2], &english = row[3];
        if (korean == english && std::regex_search(english, latinWord)) {
            EXPECT_TRUE(sameEverywhere.contains(row[1])) << row[1] << " has only its English: " << english;
        }
    }

    // The stand-in gives a page its English where the language has none, so an English page has a Korean one beside it
    // or holds the Korean itself. Hangul syllables begin with these bytes in UTF-8.
    const auto hasHangul = [](std::string_view text) {
        return std::ranges::any_of(text, [](char c) {
            // The cast is needed where char is signed: 0xEA would be -22 there and never reach the
            // range.
            return static_cast<unsigned char>(c) >= 0xEA && static_cast<unsigned char>(c) <= 0xED;
        });
    };
    for (const std::string& name : Files::List(Built("content/pages"))) {
        if (!name.ends_with("_en.html")) continue;
        // The ending "_en.html" has eight characters, so "help_en.html" becomes "help_ko.html".
        const std::string korean = name.substr(0, name.size() - 8) + "_ko.html";
        // A page that cannot be read counts as empty. It has no Hangul and so passes only with a
        // Korean page beside it.
        const std::string text = Files::Read(Built("content/pages/" + name)).value_or("");
        EXPECT_TRUE(Files::Exists(Built("content/pages/" + korean)) || hasHangul(text))
            << name << " has no Korean page";
    }
}

TEST(Content, CardsHaveTheirRows) {
    ForEachRow<uCardTemplate>([](const uCardTemplate& card) {
        ExpectTexts({card.mstrName, card.mstrCardDesc});
        ExpectPictures({card.mstrCardImg});
        // Model and pet are optional here; a minion's model is demanded further down.
        ExpectModel(card.mstrAssetBundle, card.mstrAssetName);
        ExpectModel(card.mstrPetAssetBundle, card.mstrPetAssetName);
        // The grade is the key of the crafting table but an ordinary column of the level table,
        // where several rows may share it, hence the two kinds of lookup.
        EXPECT_TRUE(Has<uCardCraftTemplate>(card.miCardGrade));
        EXPECT_TRUE(HasAny(&uCardLevelUpTemplate::mi_card_grade, card.miCardGrade));
        if (E_CARD_TYPE::CheckSkill(card.miCardType)) {
            EXPECT_TRUE(Has<uSkillTemplate>(card.miTID) && Has<uChampTemplate>(card.miCardChamp));
            // A skill card's id contains its champion: 10002060 / 1000 is 10002, and the last two
            // digits give champion 2.
            EXPECT_EQ(card.miTID / 1000 % 100, card.miCardChamp);
        } else {
            EXPECT_TRUE(Has<uMinionStatTemplate>(card.miTID) && card.mstrAssetName);
            // Minion ids have eight digits and begin with 2, as in 20010730.
            EXPECT_EQ(card.miTID / 10'000'000, 2);
            // This holds both ways: an aura card needs a buff row under its own id, and a card
            // without the flag must not have one.
            EXPECT_EQ((card.miAttribute & E_ATTRIBUTE_FLAG::eAF_AURA) != 0, Has<uAuraBuffTemplate>(card.miTID));
            // A race's buff is stored under the number of the race itself, and 0 or kUnlisted
            // stand for no such buff.
            EXPECT_TRUE(card.miCardRace == 0 || card.miCardRace == kUnlisted ||
                        Has<uAuraBuffTemplate>(card.miCardRace));
        }
    });
    ForEachRow<uSkillTemplate>([](const uSkillTemplate& skill) {
        const auto* card = Table<uCardTemplate>().GetTemplateByInt(skill.miTID);
        // Ends the check of this row when the card is missing, because the loop over the skins
        // reads it.
        ASSERT_TRUE(card);
        EXPECT_TRUE(skill.mibuffID == 0 || Has<uAuraBuffTemplate>(skill.mibuffID));
        ExpectImpact(skill.miImpactID);
        if (skill.miDeploy > 0) ExpectImpact(skill.miDeploy);
        for (const auto& skin : Table<uSkinTemplate>()) {
            // Skins of other champions do not matter to this skill, and cards of the unlisted
            // category need no variant for each skin.
            if (skin.mi_skin_champ != card->miCardChamp || card->miCardCategory == kUnlisted) continue;
            // A skin with its own effects shifts the id: skill 10002060 with effect type 1 needs
            // impact script 10002061. A summoning skill shifts the minion's id in the same way.
            ExpectImpact(skill.miTID + skin.mi_skin_effect_type);
            EXPECT_TRUE(skill.miSkillType != kSummonSkill ||
                        Has<uMinionStatTemplate>(skill.miopt_val_0 + skin.mi_skin_effect_type));
        }
    });
    // The opposite direction of the check on minion cards: no stats without a card.
    ForEachRow<uMinionStatTemplate>([](const auto& stats) { EXPECT_TRUE(Has<uCardTemplate>(stats.mi_tid)); });
    ForEachRow<uAuraBuffTemplate>([](const auto& buff) { ExpectTexts({buff.mstrBuffName, buff.mstrBuffDesc}); });
}

TEST(Content, ChampionsHaveTheirRows) {
    ForEachRow<uChampTemplate>([](const uChampTemplate& champ) {
        // The champion's name is also the stem of its greetings, so one name needs seven strings,
        // the first being the bare name.
        for (const char* suffix : {"", "_hi", "_thank", "_sorry", "_sad", "_great", "_provoke"}) {
            ExpectTexts({champ.mstrName + suffix});
        }
        ExpectTexts({champ.mstrDesc});
        // Has to stop here on failure, since the next line reads the skin without asking whether
        // it exists. That line then makes sure that the default skin belongs to this champion and
        // not to another.
        ASSERT_TRUE(IsSkin(champ.miDefaultSkinTID, E_SKIN_TYPE::e_CHAMPION));
        EXPECT_EQ(Table<uSkinTemplate>().GetTemplateByInt(champ.miDefaultSkinTID)->mi_skin_champ, champ.miTID);
        EXPECT_TRUE(champ.miMartTID == 0 || Has<uMartTemplate>(champ.miMartTID));
        // The champion display lists only those whose product is orderable, and six skins at most.
        const auto* product = Table<uMartTemplate>().GetTemplateByInt(champ.miMartTID);
        // A champion without a product passes, but one with a product needs it orderable to be
        // listed.
        EXPECT_TRUE(!product || product->mi_orderable);
        EXPECT_LE(std::ranges::count(Table<uSkinTemplate>(), champ.miTID, &uSkinTemplate::mi_skin_champ), 6);
        EXPECT_TRUE(std::ranges::any_of(Table<uCardTemplate>(), [&](const uCardTemplate& card) {
            return card.miCardType == E_CARD_TYPE::eCT_SKILL && card.miCardChamp == champ.miTID;
        })) << "no skill cards";
    });
    EXPECT_TRUE(HasAny(&uSkinTemplate::mi_type, E_SKIN_TYPE::e_DICE));
    EXPECT_TRUE(HasAny(&uSkinTemplate::mi_type, E_SKIN_TYPE::e_CARD_BACK));
    ForEachRow<uSkinTemplate>([](const uSkinTemplate& skin) {
        ExpectTexts({skin.ms_skin_name_gskey, skin.ms_skin_desc_gskey});
        ExpectPictures({skin.ms_image_big, skin.ms_image_small, skin.ms_skin_img});
        ExpectModel(skin.mstrAssetBundle, skin.mstrAssetName);
        ExpectModel(skin.mstrPetAssetBundle, skin.mstrPetAssetName);
        // This holds both ways too: a champion skin names an existing champion, and a dice or card
        // back skin must not.
        EXPECT_EQ(skin.mi_type == E_SKIN_TYPE::e_CHAMPION, Has<uChampTemplate>(skin.mi_skin_champ));
        EXPECT_TRUE(skin.mi_mart_tid == 0 || Has<uMartTemplate>(skin.mi_mart_tid));
    });
    ForEachRow<uEquipItemTemplate>([](const auto& item) {
        ExpectTexts({item.mstrName});
        ExpectPictures({item.mstrEquipImage});
    });
}

TEST(Content, ProductsAndBoxesGiveWhatExists) {
    ForEachRow<uMartTemplate>([](const uMartTemplate& product) {
        ExpectTexts({product.ms_product_name});
        // The description may be left empty, unlike the name.
        if (!product.ms_product_info.empty()) ExpectTexts({product.ms_product_info});
        // A daily prize names its page in place of a picture.
        if (!HasAny(&uDailyPrizeTemplate::mi_mart_tid, product.mi_tid)) ExpectPictures({product.ms_product_img});
        ExpectContents(product, product.mi_pocket_group_id);
        // A product paid in cash needs a store id, and any other has to say "undefined" there.
        EXPECT_EQ(product.mi_pay_type == E_MART_PAY_TYPE::e_CASH, product.ms_iap_id != "undefined");
    });
    ForEachRow<uBoxRewardTemplate>([](const uBoxRewardTemplate& box) {
        ExpectTexts({box.ms_reward_name});
        // A box that uses the description image instead has no picture of its own to look up.
        if (!box.bUseDescImg) ExpectPictures({box.ms_reward_img});
        ExpectContents(box, box.mi_pocket_group_id);
    });
    ForEachRow<uPocketTemplate>([](const auto& pocket) {
        for (const auto& pair : pocket.mPocketDatas) EXPECT_TRUE(IsGrantable(pair)) << pair.Type;
    });
    ForEachRow<uDailyPrizeTemplate>([](const auto& day) {
        // A day needs both its product and its box, with no 0 for none here.
        EXPECT_TRUE(Has<uMartTemplate>(day.mi_mart_tid) && Has<uBoxRewardTemplate>(day.mi_box_tid));
    });
}

TEST(Content, GoodsNameTheirAmountsAsTheirCellsWriteThem) {
    // The gem cell writes "+{0}" with the reward's value under the name: the name says the same in the same digits.
    std::map<std::string, std::vector<std::string>> texts;
    for (const auto& row : ReadCells("cdn/tables/GlobalString.txt")) texts[row[1]] = {row[2], row[3]};
    // Matches a digit, a separator and three digits, so "1,200" and "1.200" are found and "1200"
    // is not.
    const std::regex grouped(R"(\d[,.]\d{3})");
    ForEachRow<uMartTemplate>([&](const uMartTemplate& product) {
        using Kind = E_MART_PRODUCT_TYPE;
        const int kind = product.mi_product_type;
        // Amounts are compared for these three kinds of product; the others return early and pass.
        if (kind != Kind::e_GP && kind != Kind::e_GEM && kind != Kind::e_GEM_FIRST) return;
        const RewardStrData* reward = product.GetRewardInfo(0);
        ASSERT_NE(reward, nullptr);
        // Both the Korean and the English name are checked. A name without a string would give an
        // empty list here; ProductsAndBoxesGiveWhatExists is the test that reports it.
        for (const std::string& text : texts[product.ms_product_name]) {
            EXPECT_THAT(text, testing::HasSubstr(reward->Value));
            EXPECT_FALSE(std::regex_search(text, grouped)) << text;
        }
    });
}

TEST(Content, ProgressHasItsRows) {
    ForEachRow<uRankTemplate>([](const auto& rank) { ExpectTexts({rank.ms_rank_name}); });
    ForEachRow<uSeasonTemplate>([](const auto& season) {
        // A season refers to a group of rewards and not to one row, so one member of the group is
        // enough.
        EXPECT_TRUE(HasAny(&uSeasonRewardTemplate::mi_season_group_id, season.mi_season_reward_group_id));
    });
    ForEachRow<uSeasonRewardTemplate>([](const auto& reward) {
        ExpectTexts({reward.ms_season_reward_name, reward.ms_season_mail_memo});
        EXPECT_TRUE(HasAny(&uRankTemplate::mi_rank_type, reward.mi_season_rank_type));
        EXPECT_TRUE(Has<uBoxRewardTemplate>(reward.mi_season_mail_itemtid));
    });
    ForEachRow<uAchievementTemplate>([](const auto& step) {
        ExpectTexts({step.ms_ach_name, step.ms_ach_desc});
        EXPECT_TRUE(Has<uBoxRewardTemplate>(step.mi_box_tid));
    });
    ForEachRow<uAchieveEventTemplate>([](const auto& step) {
        ExpectTexts({step.ms_ach_name, step.ms_ach_desc, step.ms_ach_info});
        EXPECT_TRUE(Has<uBoxRewardTemplate>(step.mi_box_tid));
    });
    ForEachRow<uFastGrowthTemplate>([](const auto& stage) {
        ExpectTexts({stage.ms_sfg_tip, stage.ms_sfg_info});
        EXPECT_TRUE(Has<uAchievementTemplate>(stage.mi_sfg_ach_tid));
        // The tutorial is optional, but a stage that names one needs its file.
        if (!stage.ms_sfg_tutorial.empty()) {
            const std::string list = Format("resources/Data_Client/TutorialData/{0}.json", stage.ms_sfg_tutorial);
            EXPECT_TRUE(Files::Exists(Built(list))) << list;
        }
        // The stages listed here have to be the mini games and no other stage may be one, so
        // adding or moving a battle stage means changing this set.
        const bool hasBattle = std::set{1, 2, 5, 10, 15, 19, 20}.contains(stage.mi_tid);
        EXPECT_EQ(stage.mi_sfg_type == E_SFG_TYPE::eET_MINI_GAME, hasBattle);
    });
    ForEachRow<uLobbyBuffTemplate>([](const auto& buff) {
        ExpectTexts({buff.ms_lbuff_name, buff.ms_lbuff_desc});
        ExpectPictures({buff.ms_lbuff_img});
    });
    ForEachRow<uErrorHandleTemplate>([](const auto& error) { ExpectTexts({error.mstrGSKey}); });
}

TEST(Content, GameValuesNameWhatExists) {
    // A missing key gives an empty text instead of null, so the checks below fail on it without a
    // crash.
    const auto text = [](std::string_view aKey) {
        const auto* row = Table<uGameValue>().GetTemplateByStr(aKey);
        return row ? row->ms_value_data : "";
    };
    // A missing key and a value that is no number both give -1, so a single comparison with 0
    // catches either. A value of 0 is allowed.
    const auto number = [&](std::string_view aKey) { return ParseInt(text(aKey)).value_or(-1); };
    using Key = E_GAMEVALUE_KEY;
    for (const char* key : {Key::E_Normal_Purchase_Cnt,
                            Key::E_Rare_Purchase_Cnt,
                            Key::E_Hero_Purchase_Cnt,
                            Key::E_Legend_Purchase_Cnt,
                            Key::E_Normal_Purchase_Price,
                            Key::E_Rare_Purchase_Price,
                            Key::E_Hero_Purchase_Price,
                            Key::E_Legend_Purchase_Price,
                            Key::E_GemToMinute,
                            Key::E_GemToGP,
                            Key::E_UnLock_Skill_Price,
                            Key::E_Purchase_Pack_Cnt,
                            Key::E_MaxExp,
                            Key::E_Account_Lv_Limit,
                            Key::E_Summon_PosSelect,
                            Key::E_MaxHand,
                            Key::E_Legend_Max_Point,
                            Key::E_Legend_Purchase_BoxTID,
                            Key::E_Mart_Invisiable_Day,
                            Key::E_Mart_Invisiable_Count,
                            Key::E_Time_Tutorial,
                            Key::E_Time_TutorialShow,
                            Key::E_Time_GameResult,
                            Key::E_Time_GameReward,
                            Key::E_Time_GameRewardShow,
                            Key::E_Time_SavingMode,
                            Key::E_Daily_GPpack_Cnt,
                            Key::E_Review_Cool_hour,
                            Key::E_Review_popup_apply,
                            Key::E_Freebox_max_cnt,
                            Key::E_IGNORE_PUSH_START_TIME,
                            Key::E_IGNORE_PUSH_END_TIME,
                            Key::E_OPT_LANGUAGE,
                            Key::E_SFG_TOTAL_REWARD,
                            "legend_craft_cost_gp",
                            "legend_craft_src_card_1_cnt",
                            "legend_craft_src_card_2_cnt"}) {
        EXPECT_GE(number(key), 0) << key;
    }
    ExpectTexts({text(Key::E_Ach_Levelup_Name), text(Key::E_legend_craft_name)});
    // These two values are ids of boxes, so being a number is not enough.
    for (const char* key : {Key::E_SFG_TOTAL_REWARD, Key::E_Legend_Purchase_BoxTID}) {
        EXPECT_TRUE(Has<uBoxRewardTemplate>(number(key))) << key;
    }
    for (const char* card : {"target_card", "src_card_1", "src_card_2"}) {
        // Builds keys such as legend_craft_src_card_1_tid, whose values have to be ids of cards.
        EXPECT_TRUE(Has<uCardTemplate>(number(Format("legend_craft_{0}_tid", card)))) << card;
    }
}

TEST(Content, HoldsTheRowsThatTheCodeNames) {
    // Ids in this test are constants in code, so no table refers to them and the other checks
    // would not notice that a row is gone.
    for (const int tid : {10001030, 10002060, 10002090, 10004130, 10901010, 10901020, 10901030, 10902010,
                          10902020, 10902030, 10902040, 20010000, 20010060, 20010730, 20011850, 20011860,
                          20011870, 20011880, 20090010, 20090020, 20090030, 20090040}) {
        EXPECT_TRUE(Has<uCardTemplate>(tid)) << tid;
    }
    for (const int tid : {50010040, 50010050, 50010090}) EXPECT_TRUE(Has<uEquipItemTemplate>(tid)) << tid;
    for (const int code : {12002, 12003, 30001, 30012, 33001, 40001, 40002, 40010, 40011}) {
        EXPECT_TRUE(Has<uErrorHandleTemplate>(code)) << code;
    }
    // The rank table is looked up by rank point, so 0 to 91 must have no gap: 92 rows.
    for (int point = 0; point <= 91; ++point) EXPECT_TRUE(Has<uRankTemplate>(point)) << point;
    for (const int category : {1, 2, 4, 101, 202, 206, 212}) {
        // Categories repeat across achievements, so one row of each is enough.
        EXPECT_TRUE(HasAny(&uAchievementTemplate::ms_ach_category, category)) << category;
    }
    EXPECT_TRUE(Has<uChampTemplate>(1) && Has<uBoxRewardTemplate>(238));
    EXPECT_TRUE(HasAny(&uBoxRewardTemplate::mi_reward_type, E_REWARD_BOX_TYPE::e_FREE));
    EXPECT_TRUE(HasAny(&uBoxRewardTemplate::mi_reward_type, E_REWARD_BOX_TYPE::e_FB_SHARE));
}

}  // namespace
