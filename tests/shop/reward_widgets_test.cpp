/*
 * Checks how rewards are drawn in single cells, tooltips, box icons, the growth popup and the
 * paged reward popup. Rewards are written as short strings that are parsed for a cell or a box, or
 * as ProductContent lists for the reward popup. Widgets are often given new rewards in place, so
 * the order of calls matters: a later check also shows that nothing of the earlier content stays.
 * Presses are imitated by sending drag events or taps to named objects.
 */
#include "battleview/cards/card.h"
#include "frame/widgets/ui_util.h"
#include "lobby/popups/sfg_popup.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "shop/product_tooltip.h"
#include "shop/rewards/box_reward_icon.h"
#include "shop/rewards/random_reward_popup.h"
#include "tests/shop/rewards_test.h"

namespace {

using Texts = std::vector<std::string>;

// Changes a copy of row 1, so the table keeps its own reward list. Row 1 has to exist, as the
// lookup is dereferenced at once.
uBoxRewardTemplate BoxOf(std::string_view rewards) {
    uBoxRewardTemplate box = *FindRow<uBoxRewardTemplate>(1);
    box.mRewardList = ParseRewardString(rewards);
    return box;
}

Ref<Sprite> SpriteAt(const Component& owner, std::string_view path) {
    return owner.Object()->Find(path)->GetComponent<Sprite>();
}

/// The pictures and texts that a cell shows, apart from its backing.
Texts Contents(const Component& cell) {
    Texts shown;
    for (const auto& child : cell.Object()->Children()) {
        // Only direct children are visited, in their order, and a child with both parts gives its
        // sprite name before its text. The expected lists depend on that order.
        if (!child->IsActiveSelf() || child->Name() == "Back") continue;
        if (const auto sprite = child->GetComponent<Sprite>()) shown.push_back(sprite->SpriteName());
        if (const auto label = child->GetComponent<Label>()) shown.push_back(label->Text());
    }
    return shown;
}

using RewardWidgets = RewardsTest;

TEST_F(RewardWidgets, ACellDrawsEachKindAndNothingOfTheLast) {
    const std::pair<std::string, Texts> cases[] = {
        {"gp:1500", {"GP_01", " [FFC600]1500 GP[-]"}},
        {"legend_card:2", {"Card_Big_Legend", "2", uUIUtil::GetGradeColorText(1, "Legend card")}},
        {"card:3@2", {"Card_Big_Random", "3", "Random card", "Every day"}},
        {"star:4@7", {"Grade_Star", "[ffffff]4[-]"}},
        {"champ:4", {"champ_small_vex", LocalText("champ_vex")}},
        {"champ:404", {}},
        {"skin:102", {"champ_small_brakka_bear", LocalText("skin_brakka_bear")}},
        {"dice:2003", {"dice_jade_small", LocalText("skin_dice_jade")}},
        {"event_box:4", {"box_gold", LocalText("box_gold")}},
        {"card_tid:404&3", {}},
        {"pony:1", {}},
    };
    // One cell serves all the cases, so a case that expects nothing also proves clearing:
    // champ:404 must remove the picture and name that champ:4 left.
    const auto cell = Place<uPackageRewardSlot>("prefabUI/SlotUI/prPackageRewardSlot");
    for (const auto& [reward, contents] : cases) {
        cell->SetRewardSlot(ParseRewardString(reward)[0]);
        EXPECT_EQ(Contents(*cell), contents) << reward;
    }
}

TEST_F(RewardWidgets, TooltipsFitTheirRewardsAndMagnifyAPressedCard) {
    const auto small = Place<uProductTooltip>("prefabUI/SlotUI/prProductTooltip", {-900, 200});
    small->SetProductData(BoxOf("gp:1,gem:2,lp:3,card:4,champ:1"));
    // Five rewards were set first and four now, so the count of four labels below fails if a row
    // of the first list is still found.
    small->SetProductData(BoxOf("gp:1000,gem:5,skin:102,rare_card:2"));
    const auto rows = small->Object()->GetComponentsInChildren<Label>();
    ASSERT_EQ(rows.size(), 4);
    // The width follows the third label: if it printed 200.7 wide, the back would be 200 + 130 =
    // 330.
    EXPECT_EQ(SpriteAt(*small, "Back")->Size(), Vector2(std::floor(rows[2]->PrintedSize().x) + 130, 254));

    const auto big = Place<uProductTooltip_Big>("prefabUI/SlotUI/prProductTooltip_Big", {-100, 0});
    big->SetProductData(BoxOf("card_tid:20010360&3,gem:20@1,hero_card:2"), 4);
    EXPECT_EQ(SpriteAt(*big, "Back")->Width(), 825);
    EXPECT_FALSE(IsShown("Slot3"));
    // Slot1 holds the gems and must open no detail. It is pressed before the card in Slot0, while
    // the detail is still closed, or the check would prove nothing.
    big->Object()->Find("Slot1")->Send("OnDragOver");
    EXPECT_FALSE(IsShown("Detail"));
    big->Object()->Find("Slot0")->Send("OnDragOver");
    EXPECT_EQ(big->Object()->Find("Detail/Card")->GetComponent<uCard>()->CardTemplate()->miTID, kLegend);

    const auto icon = Place<uBoxRewardIcon>("prefabUI/SlotUI/prBoxRewardIcon", {400, 350});
    icon->Init(BoxOf("card:2"), true);
    EXPECT_FALSE(IsShown("prBoxRewardIcon/Amount") || icon->IsShowTooltipBtn());
    icon->Init(BoxOf("gp:300"), false);
    EXPECT_EQ(TextOf("prBoxRewardIcon/Amount"), "[FFC600]300");
    Step(2);
    Shot("tooltips");

    big->Object()->Find("Slot0")->Send("OnDragOut");
    EXPECT_FALSE(IsShown("Detail"));
}

TEST_F(RewardWidgets, AGrowthStageListsItsRewards) {
    const auto popup = sMGRSystem::Instance()->CreatePopup<uSFGPopup>("prefabUI/Popup/prPopup_SFG", 1);
    popup->ShowProductPopup(BoxOf("gp:400,normal_card:8,skin:102,cardback:3002,card_tid:20010360&1"));
    StepSeconds(0.5);
    Shot("growth_rewards");
    // Slots count from 0, so Slot4 is the fifth reward, the card.
    popup->Object()->FindBelow("Slot4")->Send("OnDragOver");
    EXPECT_TRUE(IsShown("Preview/Card"));
}

class RewardPopup : public RewardsTest, public Tracked, public RandomRewardPopupManager {
protected:
    // The popup is created by its member initializer, after the RewardsTest base and before this
    // body, so it exists when it receives its manager.
    RewardPopup() { mPopup->SetManager(this); }
    void CloseRandomRewardPopup() override { mOnClose(); }
    float Width() const { return SpriteAt(*mPopup, "Body/Frame")->Width(); }

    Ref<uRandomRewardPopup> mPopup =
        sMGRSystem::Instance()->CreatePopup<uRandomRewardPopup>("prefabUI/Popup/prPopup_RandomReward", 1);
    Action mOnClose;
};

TEST_F(RewardPopup, PagesItsRewardsAndLeavesOutDefaultSkins) {
    std::vector<ProductContent> rewards = {{Kind::e_CHAMP, 4, 1, 1}, {Kind::e_SKIN, 401, 1, 1}};
    mPopup->ShowPopup_Mart(304, rewards);
    // The popup removes skin 401 from the caller's own list, so the rewards added below follow the
    // champion alone.
    EXPECT_EQ(rewards.size(), 1);
    EXPECT_EQ(Width(), 1500);
    EXPECT_FALSE(IsShown("Icon1") || IsShown("Owned"));

    rewards.insert(rewards.end(), {{Kind::e_SKIN, 102, 2, 1},
                                   {Kind::e_SKIN, 3003, 1, 1},
                                   Gp(500),
                                   {Kind::e_GEM, 0, 20, 0},
                                   {Kind::e_LEGEND_POINT, 0, 10, 0},
                                   {Kind::e_SKIN, 404, 1, 1}});
    mPopup->ShowPopup_Box(4, rewards);
    StepSeconds(1);
    Shot("reward_popup");
    EXPECT_EQ(Width(), 1900);
    // Skin 102 has 2 and 1 as its last values, while the champion that showed no Owned above had 1
    // and 1.
    EXPECT_TRUE(IsShown("Icon1/Owned"));
    EXPECT_EQ(SpriteAt(*mPopup, "Body/Icons/Icon3/Goods")->SpriteName(), "GP_02");
    // Seven rewards were passed. Five fill the first page, so the legend points at index 5 open
    // the second, and skin 404 gets no icon after them.
    Tap("Arrows/Right");
    EXPECT_EQ(SpriteAt(*mPopup, "Body/Icons/Icon0/Goods")->SpriteName(), "LP_01");
    EXPECT_FALSE(IsShown("Icon1") || IsShown("Icon2"));
}

TEST_F(RewardPopup, KeepsWhatItsManagerShowsOnClosing) {
    std::vector<ProductContent> next = {Gp(1), Gp(2), Gp(3), Gp(4), Gp(5), Gp(600)};
    // Shows new rewards from inside the popup's own closing call, which must not hide them
    // afterwards. The action refers to the local list, so it may run only during this test.
    mOnClose = [&] { mPopup->ShowPopup_Mart(404404, next); };
    mPopup->ShowPopup_NewChamp({{Kind::e_CHAMP, 3, 1, 1}});
    StepSeconds(1);
    Shot("new_champion");
    Tap("Body/Ok");
    StepSeconds(1);
    Tap("Arrows/Right");
    // The sixth reward is first on page two, and no other amount contains 600.
    EXPECT_THAT(TextOf("Icon0/Row/Label"), testing::HasSubstr("600"));
}

}  // namespace
