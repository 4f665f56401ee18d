/*
 * Checks the uUIUtil helpers that turn times, codes and cards into text, colours, order and
 * pictures, and then the search of a uResDir tree. Expected values come partly from literals and
 * partly from rows of the static tables, so a change to table data can fail a test here. The
 * picture tests depend on order: each OpenBundle call widens what a later lookup can find, so
 * lookups that must fail, or must succeed with fewer bundles, come before it.
 */
#include "frame/widgets/ui_util.h"

#include "account/records/card_info.h"
#include "data/static_table.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/res_dir.h"
#include "platform/app/device.h"
#include "platform/ui/sprite.h"
#include "tests/support/game_test.h"

namespace {

using testing::ElementsAre;
using UiUtil = GameTest;

constexpr int kCleave = 10001010, kWarCry = 10001020, kNoCard = 7;

TEST_F(UiUtil, ATimeShowsItsLargestUnitAndTheNext) {
    // 86400 + 300 is 1d 0h 5m: the hours are zero, so they are left out, and the minutes do not
    // take their place. Fractions are cut, not rounded, so 59.9 stays below a minute.
    const std::pair<double, const char*> cases[] = {{86400 + 300, "1d"},
                                                    {2 * 86400 + 7260, "2d 2h"},
                                                    {10800, "3h"},
                                                    {3661, "1h 1m"},
                                                    {61, "1m 1s"},
                                                    {59.9, "59s"},
                                                    {0, "0s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(uUIUtil::GetTimeText(seconds), text);
}

TEST_F(UiUtil, TheDailyRefreshIsTheNextTwoOClockInUtc) {
    Clock::SetUtcNow({2024, 2, 29, 1, 59, 59});
    EXPECT_EQ(uUIUtil::GetRefreshRemainTimeText(), "1s");
    Clock::SetUtcNow({2024, 2, 29, 2, 0, 1});
    // One second past two, the target moves to the next day, which in this leap year is 1 March.
    // 23:59:59 remain, and the seconds are dropped.
    EXPECT_EQ(uUIUtil::GetNextRefreshTime(), DateTime(2024, 3, 1, 2));
    EXPECT_EQ(uUIUtil::GetRefreshRemainTimeText(), "23h 59m");
}

TEST_F(UiUtil, CodesOutsideTheTablesFallBack) {
    EXPECT_EQ(uUIUtil::GetGradeColorText(3, 12), "[b44ed6]12[-]");
    EXPECT_EQ(uUIUtil::GetGradeColorText(7, "x"), "[cccccc]x[-]");
    EXPECT_EQ(uUIUtil::GetCardGradeText(4), "Legendary");
    EXPECT_EQ(uUIUtil::GetCardGradeText(0), "");
    // Race codes run from 400 to 409 and their text keys from 1, so 409 gives key 10. 399 and 410
    // lie just outside.
    EXPECT_EQ(uUIUtil::GetCardRaceText(409), LocalText("race_ingame_name_10"));
    EXPECT_EQ(uUIUtil::GetCardRaceIconName(399), "");
    EXPECT_EQ(uUIUtil::GetCardRaceIconBGColor(402), Color::FromBytes(60, 120, 1));
    EXPECT_EQ(uUIUtil::GetCardRaceIconBGColor(410), kWhite);
    for (int race = 400; race <= 409; ++race) EXPECT_TRUE(Image::TryFind(uUIUtil::GetCardRaceIconName(race))) << race;

    const std::string champion = FindRow<uChampTemplate>(1)->mstrName;
    // Emotion 6 builds its key from the champion's name, 11 gives the same line whatever the name,
    // and 8 has no text at all.
    EXPECT_EQ(uUIUtil::GetEmotionText(champion, 6), LocalText(champion + "_provoke"));
    EXPECT_EQ(uUIUtil::GetEmotionText("anyone", 11), "What to do, what to do...");
    EXPECT_EQ(uUIUtil::GetEmotionText(champion, 8), std::nullopt);
}

TEST_F(UiUtil, CardsSortByTypeCostNameAndTID) {
    // A copy, so the table's own row stays as it is. The card info made from it sees later changes
    // to twin, which must therefore outlive it.
    uCardTemplate twin = *FindRow<uCardTemplate>(kCleave);
    ++twin.miTID;
    const uCardInfo cleave(true, 1, 1, FindRow<uCardTemplate>(kCleave)), copy(true, 1, 1, &twin);
    EXPECT_LT(uUIUtil::SortCard(cleave, copy), 0);
    twin.mstrName = "card_brace";
    // The name outranks the TID: the twin's TID is still the higher one, yet it now sorts first.
    EXPECT_GT(uUIUtil::SortCard(cleave, copy), 0);
    // An id without a card ties with a known one. Such ties are not transitive, so this comparison
    // alone is no valid order for std::sort over a mixed list.
    EXPECT_EQ(uUIUtil::SortCard(kCleave, kNoCard), 0);

    std::vector<int> cards = {20010010, kNoCard, kCleave, kNoCard, kWarCry};
    uUIUtil::SortCards(cards);
    // Where the unknown ids end up is left open; only the order of the known cards counts.
    std::erase(cards, kNoCard);
    EXPECT_THAT(cards, ElementsAre(kWarCry, kCleave, 20010010));
}

TEST_F(UiUtil, APictureIsSetOnlyWhenItsAtlasIsThere) {
    const auto sprite = Build(R"(<sprite sprite="white"/>)")->GetComponent<Sprite>();
    // Three calls that must change nothing: the bundle is not open yet, the atlas is another one,
    // the picture's name is empty.
    uUIUtil::SetProductImage(sprite, "Product_Atlas", "box_free");
    OpenBundle("ui/productimage");
    uUIUtil::SetProductImage(sprite, "Card_Atlas", "card_cleave");
    uUIUtil::SetProductImage(sprite, "Product_Atlas", "");
    EXPECT_EQ(sprite->SpriteName(), "white");
    EXPECT_EQ(sprite->Atlas(), "");

    uUIUtil::SetProductImage(sprite, "Product_Atlas", "box_free");
    EXPECT_EQ(sprite->GetImage()->Name(), "Product_Atlas/box_free");

    OpenBundle("ui/eventimg");
    uUIUtil::SetEventBannerImg(sprite, "Event_Atlas", "event_play_kr");
    EXPECT_EQ(sprite->GetImage()->Name(), "Event_Atlas/event_play_kr");
}

template <class Row>
const auto& Rows() {
    return StaticTable::Instance()->CheckCreated<Row>();
}

TEST_F(UiUtil, EveryPictureThatATableNamesIsInItsBundle) {
    // EXPECT lets the loops go on, so one run names each missing picture.
    const auto expect = [](const std::string& name) { EXPECT_TRUE(Image::TryFind(name)) << name; };

    // A battle has this bundle alone.
    OpenBundle("ui/cardillust");
    for (const auto& card : Rows<uCardTemplate>()) expect(card.mstrCardAtlas + "/" + card.mstrCardImg);
    for (const auto& item : Rows<uEquipItemTemplate>()) expect(item.mstrEquipImage);
    for (const auto& skin : Rows<uSkinTemplate>()) {
        for (const auto& name : {skin.ms_image_big, skin.ms_image_small, skin.ms_skin_img}) expect(name);
    }

    // Opened only now, so that it cannot supply a picture the loops above need from the first
    // bundle.
    OpenBundle("ui/productimage");
    const std::string products = "Product_Atlas/";
    // The small skin picture is looked up a second time, now under the product atlas.
    for (const auto& skin : Rows<uSkinTemplate>()) expect(products + skin.ms_image_small);
    for (const auto& buff : Rows<uLobbyBuffTemplate>()) expect(products + buff.ms_lbuff_img);
    for (const auto& box : Rows<uBoxRewardTemplate>()) {
        if (!box.bUseDescImg) expect(products + box.ms_reward_img);
    }
    for (const auto& product : Rows<uMartTemplate>()) {
        if (!product.ms_product_img.starts_with("prDailyPrize")) expect(products + product.ms_product_img);
    }
    EXPECT_FALSE(mLog.Has("Missing image")) << "a layer or an emoji of some picture";
}

TEST_F(UiUtil, AResourceTreeIsSearchedFolderByFolder) {
    uResDir<Asset> root("fx");
    // Either slash parts the folders, and fire is made on the way to big.
    root.AddResDir("fx", "fx\\fire/big", {{{}, "Blast10"}, {{}, "Blast9"}, {{}, "Smoke"}});
    root.AddResDir("fx", "fx/fire", {{{}, "Ember"}}, [](const std::string& name) { return name + " BLAST"; });
    EXPECT_EQ(root.GetAllListCount(), 1);

    std::vector<Asset> found;
    root.SearchRes(found, "blast");
    const auto named = [](const char* name) { return testing::Property(&Asset::Name, name); };
    // Ember matches through the search name its lambda gives, and its folder comes before the
    // deeper one. Case is ignored, and 9 sorts before 10 as a number.
    EXPECT_THAT(found, ElementsAre(named("Ember"), named("Blast9"), named("Blast10")));
}

}  // namespace
