// The shop, the tribes, the log, the options and the intro, in a real match.
#include "account/player_manager.h"
#include "account/ui_controller.h"
#include "battle/events/combat_events.h"
#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battleview/cards/card.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/log/battle_log_ui.h"
#include "battleview/panels/equip_item_slot.h"
#include "battleview/panels/shop_ui.h"
#include "data/static_table.h"
#include "data/tables/champion_tables.h"
#include "frame/custom_color.h"
#include "frame/strings/global_string.h"
#include "frame/widgets/dynamic_img_num.h"
#include "frame/widgets/ui_util.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"
#include "platform/ui/screen_items.h"
#include "tests/support/battle_test.h"

namespace {

using enum E_LOG_STICKER;
using enum E_LANGUAGE_MODE;
using Flag = E_UI_FLAG;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int kMe = 0, kThem = 1;
constexpr int kCleave = 10001010, kLeap = 10001030, kStarChart = 10002030;
constexpr int kGateGuard = 20010010, kScrapper = 20010040, kSproutling = 20010070, kHen = 20010310;
constexpr int kDagger = 50010010, kSword = 50010020, kAxe = 50010030, kWand = 50010040, kFlask = 50010070,
              kBuckler = 50010090;

class Panels : public BattleTest {
protected:
    // Takes options so that the fixtures below can run the same helpers at another screen size.
    explicit Panels(AppOptions options = {}) : BattleTest(std::move(options)) {}

    /// The player's first roll ends on cell 2.
    void Begin(std::vector<int> hand = {kHen}, int gold = 0) {
        BattleSettings settings = Calm();
        // The three rolls add up to 12, which is the full round that WalkToShop relies on: the
        // first ends on cell 2 and the second on cell 8.
        settings.rig.seats[kMe] = {
            .hand = std::move(hand), .draws = {kHen, kHen, kHen}, .dice = {3, 6, 3}, .gold = gold};
        settings.rig.seats[kThem].dice = {1, 1};
        StartMatch(settings);
    }

    /// Walks once round the ring, which earns 12 gold.
    static void WalkToShop() {
        // These turns use up the rolls 3 and 6. Each is ended at once, without playing a card.
        for (int turn = 0; turn < 2; ++turn) {
            RollDice();
            sMGRUIController::Instance()->PushEndTurnButton();
        }
        ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE));
        // The last roll is thrown straight through the gauge, because this move leads into the
        // shop and the wait that follows is for the shop's flag.
        sMGRUIController::Instance()->SetDiceGauge(1);
        ASSERT_TRUE(StepUntil([] { return UI()->CheckUIFlag(Flag::eUF_SHOP); }));
        // Lets the panel finish sliding in, so that later taps find its buttons at rest.
        StepSeconds(0.6);
    }

    static Ref<sMGRGameUI> UI() { return sMGRGame::Instance()->UI(); }
    static Ref<uShopUI> Shop() { return UI()->GetShopUI(); }
    static Ref<uChampion> Me() { return sMGRGame::Instance()->GetChampion(kMe); }
    static void AwaitTrade() {
        // A trade is settled by an answer that comes later. Until then, gold and offers are still
        // the old ones. The extra step lets the panel redraw.
        ASSERT_TRUE(StepUntil([] { return !Shop()->IsRequestPending(); }));
        Step();
    }
    // Reads the slots that the shop has drawn, in their order, so the tests compare what the
    // player sees and not a list in the model.
    static std::vector<int> Offers() {
        std::vector<int> items;
        for (const auto& slot : Shop()->Object()->GetComponentsInChildren<uEquipItemSlot>())
            items.push_back(slot->GetEquipItemTID());
        return items;
    }

    // Leaves the pointer down, so Release has to follow. A second Hold without a Release drags the
    // pressed pointer to another object.
    static void Hold(const Ref<SceneObject>& object) {
        // The move comes before the press, so that the press lands on the object. The camera is
        // the one that draws the object's layer.
        Input::FeedPointerMove(Camera::ForLayer(object->Layer())->WorldToScreenPoint(object->Position()));
        Input::FeedPointerButton(true);
        Step(3);
    }
    static void Release() {
        Input::FeedPointerButton(false);
        Step();
    }

    /// In the client's model only.
    static void Place(int uid, int owner, int tid = kHen, int health = 4) {
        const auto status = StatusOf(uid);
        // Every placed minion gets cell 5, since the tests that use Place look at counts and log
        // lines and not at positions.
        status->cellpos = 5;
        status->hp = health;
        status->level = 1;
        // Base health equals current health, so the minion counts as unhurt.
        status->sbase = uActorStatus::uStatPack{.hp = health, .a_power = 1};
        sMGRCardWorld::Instance()->SummonMinion(tid, owner, status);
    }
    // Sets only the type and the owner's or minion's number. Callers fill in whatever else they
    // need.
    static std::shared_ptr<uActorStatus> StatusOf(int oid, int type = E_ACTOR_TYPE::eAT_MINION) {
        const auto status = uJsonParser::GetJsonClass<uActorStatus>();
        status->type = type;
        status->oid = oid;
        return status;
    }
    /// A skill of the player's with no hits yet.
    static std::shared_ptr<uEvent_Impact> Skill() {
        const auto impact = std::make_shared<uImpactDataClass>(E_ACTOR_TYPE::eAT_CHAMP, kMe, kCleave);
        // The log makes no entry for an impact without this card status. Its tid is the same
        // number as kCleave.
        impact->cstat = uJsonParser::Deserialize<uCardStatus>(R"({"tid":10001010,"cst":2,"cs":2,"sd1":3,"sd2":0})");
        return uEvent_Impact::Create(impact);
    }
    static Ref<uBattleLogUI> Log() { return UI()->GetBattleLogUI(); }
    static auto Slots() { return Log()->Object()->GetComponentsInChildren<uBattleLogSlot>(); }
    static auto DetailCards() { return Log()->Object()->GetComponentsInChildren<uBattleLogCardInfo>(); }
    static void OpenLog() {
        Tap("Buttons/Left/Log");
        StepSeconds(0.3);
    }
};

TEST_F(Panels, TheShopBuysSellsAndSlidesAside) {
    Begin();
    WalkToShop();
    const int gold = Me()->Gold();
    // The picks and sums below all start from 12 gold, so the test stops here if the walk earned
    // something else.
    ASSERT_EQ(gold, 12);
    EXPECT_THAT(Offers(), ElementsAre(kAxe, 50010080)) << "the dearest within reach, of attack and of pure mana";
    EXPECT_FALSE(IsShown("Done/Glow"));

    Tap("Tabs/Attack");
    // A tab lists its items from the cheapest up, so the first slot tapped next is the dagger.
    EXPECT_THAT(Offers(), ElementsAre(kDagger, kSword, 50010120, kAxe));
    Tap("Offers/prEquipItemSlot");
    Tap("prEquipItemSlot/Trade");
    AwaitTrade();
    // Read from the match behind the client and not from the champion's model, which proves that
    // the trade went through there: 12 - 4 = 8.
    EXPECT_EQ(mStandIn.Match().Me().gold, gold - 4);
    // An item that is already carried is no longer offered.
    EXPECT_THAT(Offers(), ElementsAre(kSword, 50010120, kAxe));
    // The dagger cost 4 and sells for 2.
    EXPECT_EQ(TextOf("Item0/Price/Label"), "2");
    Shot("shop_list");

    Shop()->EquipItem_Select(kAxe);
    EXPECT_FALSE(IsShown("prEquipItemSlot/Trade"));
    // The axe costs 12 and only 8 gold is left. The missing Trade button is not enough: a direct
    // call must not send a request either.
    Shop()->EquipItem_BuySell(kAxe);
    EXPECT_FALSE(Shop()->IsRequestPending()) << "too dear";

    Tap("Carried/Item0");
    Tap("Item0/Trade");
    AwaitTrade();
    // 12 - 4 for the purchase + 2 for the sale leaves 10, which is gold - 2.
    EXPECT_EQ(Me()->Gold(), gold - 2);
    EXPECT_TRUE(IsShown("Carried/Empty0"));
    for (const auto& [tab, cheapest] : {std::pair{"Spell", kWand}, {"Defence", kBuckler}, {"Mana", kFlask}}) {
        Tap(Format("Tabs/{0}", tab));
        EXPECT_EQ(Offers().front(), cheapest);
    }
    // The handler is called by name, since there is no tab to tap for this group.
    ASSERT_TRUE(CallHandler(*Shop(), "OnClick_GroupHp"));
    EXPECT_THAT(Offers(), IsEmpty()) << "no item is sorted under health, and no tab shows that group";

    Tap("Body/Hide");
    StepSeconds(0.6);
    Shot("shop_aside");
    // While the shop is aside, the dimming must go too, so that the board can be seen.
    EXPECT_FALSE(IsShown("Shop/Dim"));
    Tap("Pivot/Show");
    StepSeconds(0.6);
    Tap("Body/Done");
    EXPECT_TRUE(AwaitFlag(Flag::eUF_CARD_ENABLE));
    EXPECT_FALSE(IsShown("Up/Shop"));
}

TEST_F(Panels, SpendingTheLastGoldRedrawsEveryPickAsTooDear) {
    Begin();
    WalkToShop();
    ASSERT_EQ(Me()->Gold(), 12);
    // The axe costs exactly the 12 gold earned, which leaves 0.
    Shop()->EquipItem_BuySell(kAxe);
    AwaitTrade();
    ASSERT_EQ(Me()->Gold(), 0);
    // With nothing within reach, the picks fall back to the cheapest attack item and the cheapest
    // mana item.
    EXPECT_THAT(Offers(), ElementsAre(kDagger, kFlask));
    for (const char* pick : {"First/Price/Label", "Second/Price/Label"})
        EXPECT_EQ(Scenes::Find(pick)->GetComponent<Label>()->GetColor(), CustomColor::ShopNeedGold) << pick;
    Tap("Picks/Second");
    Shot("shop_picks_too_dear");
    // A pick that is too dear can still be chosen and marked, but it gets no Trade button, and
    // choosing it must not reset the colour of its price.
    EXPECT_TRUE(IsShown("Second/Mark"));
    EXPECT_FALSE(IsShown("Second/Trade"));
    EXPECT_EQ(Scenes::Find("Second/Price/Label")->GetComponent<Label>()->GetColor(), CustomColor::ShopNeedGold)
        << "still too dear once chosen";
}

TEST_F(Panels, TheShopFollowsTheChampionsMeansAndCanBeOnlyLookedAt) {
    Begin();
    RollDice();
    // Gold is set in the client's model only. At 3 it is one short of the dagger's 4.
    Me()->ActorStatus()->gold = 3;
    // Takes the item list away altogether, so the shop must also open for a champion without one.
    Me()->ActorStatus()->items.reset();
    UI()->SetShopUI(kMe);
    EXPECT_THAT(Offers(), ElementsAre(kDagger, kFlask));
    for (const char* pick : {"First/Price/Label", "Second/Price/Label"})
        EXPECT_EQ(Scenes::Find(pick)->GetComponent<Label>()->GetColor(), CustomColor::ShopNeedGold) << pick;
    // Done glows when nothing can be bought. With 12 gold, in the first shop test, it does not.
    EXPECT_TRUE(IsShown("Done/Glow"));

    Me()->ActorStatus()->gold = 50;
    // Fills all four slots. Item 404 has no row and is drawn as an empty slot, yet it still takes
    // up its place, so the sword is refused despite 50 gold.
    Me()->SetItemArray({kDagger, 404, kWand, kFlask});
    Shop()->RefreshShop();
    EXPECT_TRUE(IsShown("Page/Nothing"));
    EXPECT_TRUE(IsShown("Carried/Empty1")) << "an item without a row";
    Shop()->EquipItem_BuySell(kSword);
    EXPECT_FALSE(Shop()->IsRequestPending()) << "no free slot";

    // The wand is carried, so this call sells it. The answer is deliberately not awaited: the
    // turn's time runs out while the trade is still pending.
    Shop()->EquipItem_BuySell(kWand);
    UI()->TimeOverProcess();
    UI()->SetShopUI_View(kMe);
    Step();
    // These taps can only land if the block on input during a trade was lifted when the shop
    // closed.
    Tap("Tabs/Attack");
    Tap("Offers/prEquipItemSlot");
    EXPECT_TRUE(IsShown("prEquipItemSlot/Mark")) << "the blocker went with the shop";
    // In the view that is only for looking, an item can be marked, but neither traded nor hidden
    // with the rest of the shop.
    EXPECT_FALSE(IsShown("prEquipItemSlot/Trade"));
    EXPECT_FALSE(IsShown("Body/Hide"));
    PressKey(Key::Escape);
    EXPECT_FALSE(UI()->CheckUIFlag(sMGRGameUI::kShopFlags));

    Shop()->Init(true);
    UI()->SetShopUI_View(kMe);
    EXPECT_THAT(Offers(), ElementsAre(50090020)) << "a tutorial opens on its own mana items";
}

TEST_F(Panels, TribesAreCountedAndOneIsSelected) {
    Begin();
    RollDice();
    Tap("TribeButton");
    // With no minions on the board there is no tribe to list and none selected, so the bonus text
    // is absent too.
    EXPECT_FALSE(IsShown("Player/Tribe0") || IsShown("Body/Bonus"));
    Tap("Tribes/Body/Close");

    // Three of one tribe light up Tribe0, while the single kScrapper leaves Tribe1 off. The hen
    // adds no third entry, as it belongs to no tribe.
    for (const int uid : {10, 11, 12}) Place(uid, kMe, kGateGuard);
    Place(13, kMe, kScrapper);
    Place(14, kMe, kHen);
    Place(15, kThem, kSproutling);
    // Place raises no event that would update the panel, so the refresh is asked for by hand.
    UI()->RefreshTribe(kMe);
    Tap("TribeButton");
    Shot("tribes");
    EXPECT_EQ(Scenes::Find("Player/Tribe0/Count/Numerator")->GetComponent<uDynamicImgNum>()->mValue, 3);
    EXPECT_TRUE(IsShown("Player/Tribe0/On") && IsShown("Player/Tribe1/Off") && !IsShown("Player/Tribe2"));
    // The panel opens with the player's first tribe selected.
    EXPECT_EQ(TextOf("Tribes/Body/Name"), "Knight");

    Tap("Enemy/Tribe0");
    // One selection is shared by both sides: marking an enemy tribe clears the mark on the
    // player's.
    EXPECT_TRUE(IsShown("Enemy/Tribe0/Mark") && !IsShown("Player/Tribe0/Mark"));
    EXPECT_EQ(TextOf("Body/Bonus"), "Each of its minions has +3 health.");
    // A dead minion stops counting even while the model still holds it. The only enemy tribe
    // disappears, and the bonus text of the selected tribe goes with it.
    sMGRCardWorld::Instance()->GetMinionByUID(15)->SetIsDead(true);
    UI()->RefreshTribe(kMe);
    EXPECT_FALSE(IsShown("Enemy/Tribe0") || IsShown("Body/Bonus"));
}

TEST_F(Panels, PlayedCardsEnterTheLogWithOwnDrawsFaceUp) {
    Begin({kHen, kStarChart}, 5);
    RollDice();
    Me()->UseCard_SendMinion(Me()->GetHandCardList().front()->CID(), Me()->CellID());
    ASSERT_TRUE(StepUntil([] { return Slots().size() == 1; }));
    // The second card can be played only once the first has been dealt with and dragging is
    // allowed again.
    ASSERT_TRUE(AwaitFlag(Flag::eUF_CARD_DRAG));
    // With the hen gone, the star chart is at the front of the hand. It draws a hen, which the log
    // then shows large.
    Me()->UseCard(Me()->GetHandCardList().front());
    ASSERT_TRUE(StepUntil([] { return Slots().size() == 2; }));
    OpenLog();
    // New entries are added at the back, so this is the skill and front() is the minion played
    // before it.
    Hold(Slots().back()->Object());
    Shot("log_draw");
    EXPECT_TRUE(IsShown("Actor/prBattleLogCard/Body/Skill") && IsShown("Detail/Arrow"));
    EXPECT_TRUE(IsShown("Large/prBattleLogCard/Body/Minion"));
    EXPECT_FALSE(IsShown("prBattleLogCard/Back"));

    Hold(Slots().front()->Object());
    EXPECT_TRUE(IsShown("Actor/prBattleLogCard/Body/Minion")) << "the detail follows the pointer";
    // Only the actor's card is left, because summoning the hen had no target.
    EXPECT_EQ(DetailCards().size(), 1);
    Release();
    EXPECT_FALSE(IsShown("BattleLog/Detail"));
}

TEST_F(Panels, LogLinesMergeDamageAndMarkDeaths) {
    Begin();
    RollDice();
    for (const int uid : {10, 11, 12}) Place(uid, kThem);
    const auto skill = Skill();
    uImpactDataClass& impact = *skill->mImpactDataClass;
    // Minion 10 takes 2 + 3, which merge into one line of 5. The 4 on minion 11 equals its health,
    // so that line becomes a death with value -1 and the later 1 does not change it. Uid 99 was
    // never placed, yet it still gets its line.
    for (const auto& [uid, damage] : {std::pair{10, 2}, {11, 4}, {99, 1}, {10, 3}, {11, 1}})
        impact.AddData_Dmg(damage, 1, StatusOf(uid));
    // A heal with is_plus 0 is logged as damage, here 2. One without a value leaves no line, so
    // three results give two lines.
    for (const auto& [plus, health] : {std::pair{1, 6}, {0, 2}, {1, kNoValue}}) {
        const auto heal = std::make_shared<uImpactData_Heal>();
        heal->stat = StatusOf(12);
        heal->is_plus = plus;
        heal->hp = health;
        impact.AddData_Actor(heal);
    }

    const auto entry = Log()->CreateBattleLog(*skill);
    std::vector<std::pair<E_LOG_STICKER, int>> stickers;
    for (const auto& line : entry->mTargetLogList) stickers.emplace_back(line->meLogStickerType, line->miStickerValue);
    // Lines stand in the order in which their targets were first hit, not by uid or by size.
    EXPECT_THAT(stickers, ElementsAre(Pair(eLS_DAMAGE, 5), Pair(eLS_DEAD, -1), Pair(eLS_DAMAGE, 1), Pair(eLS_HEAL, 6),
                                      Pair(eLS_DAMAGE, 2)));

    Log()->AddBattleLog(entry);
    OpenLog();
    Hold(Slots().back()->Object());
    Shot("log_row");
    EXPECT_EQ(TextOf("Damage/Amount"), "-5");
    // The card is still held. After about three seconds its sticker has become fully transparent,
    // so that the card beneath can be read.
    StepSeconds(3.1);
    EXPECT_EQ(Scenes::Find("prBattleLogCard/Sticker")->GetComponent<Widget>()->Alpha(), 0);

    impact.cstat = nullptr;
    EXPECT_FALSE(Log()->CreateBattleLog(*skill));
}

TEST_F(Panels, TheLogKeepsEightEntriesAndShowsFifteenTargets) {
    Begin();
    RollDice();
    const auto sweep = Skill();
    // Sixteen targets, uids 10 to 25, are one more than the detail has room for. The first is a
    // hidden minion, whose health shows as a question mark.
    for (int uid = 10; uid < 26; ++uid) {
        Place(uid, kThem, uid == 10 ? sMGRCardWorld::kHiddenMinionTID : kGateGuard);
        sweep->mImpactDataClass->AddData_Dmg(1, 1, StatusOf(uid));
    }
    uEvent_Battle fight;
    fight.attacker_stat = StatusOf(kThem, E_ACTOR_TYPE::eAT_CHAMP);
    fight.defender_stat = StatusOf(kMe, E_ACTOR_TYPE::eAT_CHAMP);
    fight.attacker_recv_dmg = 12;
    fight.defender_recv_dmg = 3;
    // The sweep goes in first, so that it is the oldest entry. With seven fights behind it, the
    // log holds exactly eight.
    Log()->AddBattleLog(Log()->CreateBattleLog(*sweep));
    for (int i = 0; i < 7; ++i) Log()->AddBattleLog(Log()->CreateBattleLog(fight));
    OpenLog();

    Hold(Slots().front()->Object());
    Shot("log_many");
    // One card for the actor and 15 for the targets.
    EXPECT_EQ(DetailCards().size(), 1 + 15);
    EXPECT_TRUE(Scenes::Find("Row0/prBattleLogCard/Body/Minion/Health/Number")->GetComponent<uDynamicImgNum>()->mQMark);
    // The ninth entry pushes out the sweep, whose detail is open at this moment. The detail must
    // close with its slot and not keep showing an entry that is gone.
    Log()->AddBattleLog(Log()->CreateBattleLog(fight));
    EXPECT_FALSE(IsShown("BattleLog/Detail")) << "its slot was pushed out";
    Release();

    StepSeconds(0.3);
    std::vector<float> heights;
    for (const auto& slot : Slots()) heights.push_back(slot->Object()->LocalPosition().y);
    // Eight slots spaced 130 apart: -390 + 7 * 130 = 520. The pause before this lets them finish
    // sliding to these heights.
    EXPECT_THAT(heights, ElementsAre(-390, -260, -130, 0, 130, 260, 390, 520));
    Hold(Slots().back()->Object());
    Shot("log_fight");
    EXPECT_TRUE(IsShown("Detail/Swords"));
    // Each card shows what its own side received, so the attacker's carries the 12 and not the 3
    // that it dealt.
    EXPECT_EQ(TextOf("Actor/prBattleLogCard/Sticker/Damage/Amount"), "-12");
}

TEST_F(Panels, EachEmoteButtonSendsItsOwnLineAndTheButtonComesBack) {
    Begin();
    ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE));
    const uChampTemplate* champion = Me()->ChampTemplate();
    ASSERT_TRUE(champion);
    const std::pair<const char*, int> emotes[] = {{"Hi", 1},  {"Thank", 2}, {"Sorry", 3},
                                                  {"Sad", 4}, {"Great", 5}, {"Provoke", 6}};
    for (const auto& [button, id] : emotes) {
        // The button is hidden while the bubble is up, so this wait also holds back each new emote
        // until the one before has ended.
        ASSERT_TRUE(StepUntil([] { return IsShown("PlayerPanel/Column/Emote"); }, 5)) << button;
        Tap("PlayerPanel/Column/Emote");
        StepSeconds(0.3);
        Tap(Format("Emotes/Column/Box/{0}", button));
        EXPECT_FALSE(IsShown("Up/Emotes"));
        ASSERT_TRUE(StepUntil([] { return IsShown("PlayerPanel/Column/Bubble"); }, 10)) << button;
        // The line depends on both the champion's name and the emote's id, so a button wired to
        // another id would show a different text.
        EXPECT_EQ(TextOf("PlayerPanel/Column/Bubble/Speech"), uUIUtil::GetEmotionText(champion->mstrName, id))
            << button;
        EXPECT_FALSE(IsShown("PlayerPanel/Column/Emote"));
    }
}

TEST_F(Panels, TheOptionsTakeEffectAtOnceAndGivingUpEndsTheMatch) {
    Begin();
    RollDice();
    Tap("Top/Options");
    StepSeconds(0.3);
    Tap("Music/Slider");
    Tap("Dice/Auto");
    Shot("options");
    // The tap lands in the middle of the slider, which sets the music to half. The effect volume
    // must stay at 1.
    EXPECT_NEAR(sMGRPlayer::GetBGMVolume(), 0.5, 0.01);
    EXPECT_EQ(sMGRPlayer::GetEffectVolume(), 1);
    // Tapping Auto switches automatic rolling off, and Manual then takes the button's place.
    EXPECT_FALSE(sMGRPlayer::GetInGameAutoDice());
    EXPECT_TRUE(IsShown("Dice/Manual"));

    Tap("GiveUp");
    ASSERT_TRUE(StepUntil([] { return IsShown("Defeat/Title"); }));
    StepSeconds(1);
    Shot("result_given_up");
    Tap("Continue");
    Step();
    // The reason for the result is shown on the screen that comes after Continue.
    EXPECT_EQ(TextOf("Off/Reason"), LocalText("result_desc_10"));
}

class PanelsOnScreens : public Panels, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // GetParam is a static member, so it can be read here, before the WithParamInterface base has
    // been built.
    PanelsOnScreens()
        : Panels({.dataDir = "", .width = GetParam().first, .height = GetParam().second, .seed = {}, .settings = {}}) {}
    // The width goes into the name, so the shots of one shape do not overwrite those of another.
    // The three widths below all differ.
    void Look(std::string_view name) const { Shot(Format("{0}_{1}", name, GetParam().first)); }
};

TEST_P(PanelsOnScreens, AMatchCanBePlayedWhateverTheShape) {
    Begin({kLeap, kHen, kCleave});
    ASSERT_TRUE(StepUntil([] { return IsShown("Up/Intro"); }));
    StepSeconds(1.5);
    Look("intro");
    EXPECT_EQ(TextOf("Intro/Player/Name"), Me()->NickName());
    ASSERT_TRUE(AwaitFlag(Flag::eUF_DICE));
    Look("dice");
    WalkToShop();
    // With 12 gold, the first pick is the axe, whose name and attack of 6 are looked up further
    // down.
    Tap("Picks/First");
    Look("shop");
    Tap("First/Trade");
    AwaitTrade();
    Tap("Body/Done");
    ASSERT_TRUE(AwaitFlag(Flag::eUF_CARD_ENABLE));

    OpenLog();
    Hold(Scenes::Find("PlayerPanel/Column/Body/Portrait"));
    Look("equipment");
    EXPECT_EQ(TextOf("EquipInfo/Body/Item0/Name"), "Giant Axe");
    EXPECT_EQ(TextOf("EquipInfo/Body/sword/Value"), "6");
    Release();
    EXPECT_FALSE(IsShown("Up/EquipInfo"));
    OpenLog();

    // The leap was dealt first, and playing it asks for a cell, so the notice must appear at every
    // shape.
    Me()->UseCard(Me()->GetHandCardList().front());
    StepSeconds(0.5);
    Look("choice");
    EXPECT_TRUE(IsShown("Notices/SelectCell"));
}

/// The shop at a shape and in a language.
class ShopOnScreens : public Panels, public testing::WithParamInterface<std::tuple<int, int, E_LANGUAGE_MODE>> {
protected:
    ShopOnScreens()
        : Panels({.dataDir = "",
                  .width = std::get<0>(GetParam()),
                  .height = std::get<1>(GetParam()),
                  .seed = {},
                  .settings = {}}) {}

    /// Draws every item of the catalogue on the slot, and fails on a stat that is not wholly inside it.
    static void ExpectEveryStatInside(const Ref<uEquipItemSlot>& slot) {
        for (const auto& row : StaticTable::Instance()->CheckCreated<uEquipItemTemplate>()) {
            // Only items of types 0 and 1 are drawn. Rows of other types are passed over.
            if (row.miEquipType != 0 && row.miEquipType != 1) continue;
            slot->SetEquipItemTemplate(&row, true, 1000, {}, {});
            // The new texts need a step to be laid out, otherwise the rectangles would still be
            // those of the item before.
            Step();
            const Rect card = DescribeOnScreen(*slot->Object()).value().rect;
            for (const auto& value : slot->Object()->GetComponentsInChildren<Label>()) {
                // Names and prices are left alone. Only labels below Stats/ are measured.
                if (!Contains(value->Object()->Path(), "Stats/")) continue;
                const auto shown = DescribeOnScreen(*value->Object());
                ASSERT_TRUE(shown) << row.miTID;
                const Rect stat = shown->rect;
                // Compares left and right edges only, with half a unit of slack for rounding. On a
                // card from 100 to 300, a stat may reach from 99.5 to 300.5.
                EXPECT_TRUE(stat.x >= card.x - 0.5f && stat.x + stat.width <= card.x + card.width + 0.5f)
                    << LocalText(row.mstrName) << " " << value->Text() << " on " << slot->Object()->Path() << ": "
                    << Format("{0} {1} {2} {3} in {4} {5} {6} {7}", stat.x, stat.y, stat.width, stat.height, card.x,
                              card.y, card.width, card.height);
            }
        }
    }
};

TEST_P(ShopOnScreens, EveryItemShowsEveryStatWithinItsRowAndItsCard) {
    Begin();
    // The language is changed before the shop opens, so that the panel is built with the new
    // texts.
    sMGRGlobalString::ChangeLanguage(std::get<2>(GetParam()));
    WalkToShop();
    Shot(Format("shop_picks_{0}_{1}", std::get<0>(GetParam()), EnumName(std::get<2>(GetParam()))));
    // The same check runs on both layouts, since a pick is a card and an offer is a row, each with
    // its own room for stats.
    ExpectEveryStatInside(Scenes::Find("Picks/First")->GetComponent<uEquipItemSlot>());
    ASSERT_TRUE(CallHandler(*Shop(), "OnClick_GroupAtk"));
    Step();
    Shot(Format("shop_list_{0}_{1}", std::get<0>(GetParam()), EnumName(std::get<2>(GetParam()))));
    ExpectEveryStatInside(Scenes::Find("Offers")->GetComponentInChildren<uEquipItemSlot>());
}

// Three shapes in two languages make six runs.
INSTANTIATE_TEST_SUITE_P(ShapesAndLanguages, ShopOnScreens,
                         testing::Values(std::tuple{1280, 720, eLM_EN}, std::tuple{2400, 1080, eLM_EN},
                                         std::tuple{1024, 768, eLM_EN}, std::tuple{1280, 720, eLM_KR},
                                         std::tuple{2400, 1080, eLM_KR}, std::tuple{1024, 768, eLM_KR}),
                         [](const auto& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores. Width and language are enough, since no two shapes
                             // share a width.
                             return Format("{0}_{1}", std::get<0>(info.param), EnumName(std::get<2>(info.param)));
                         });

INSTANTIATE_TEST_SUITE_P(Shapes, PanelsOnScreens,
                         testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1600, 720}));

}  // namespace
