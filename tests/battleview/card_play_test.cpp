// The hand and the board under the pointer, in a real match.
#include "account/player_manager.h"
#include "battle/event_manager.h"
#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battleview/actors/champ_control.h"
#include "battleview/board/cell.h"
#include "battleview/board/shop_control.h"
#include "battleview/board/world_manager.h"
#include "battleview/cards/card_ui.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/input/game_touch.h"
#include "data/static_table.h"
#include "frame/popup/message_popup_util.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "tests/support/battle_test.h"

namespace {

using enum E_ERROR_MSG;
using Flag = E_UI_FLAG;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMe = 0, kThem = 1;
constexpr int kCleave = 10001010, kWarCry = 10001020, kLeap = 10001030, kLastBlow = 10001060, kFlameWave = 10002010,
              kStarBolt = 10002060, kAegis = 10003030, kCheapShot = 10004010, kSnare = 10004030, kBribe = 10004130;
constexpr int kGateGuard = 20010010, kSapper = 20010060, kHen = 20010310, kDragon = 20010360;

// Plays a rigged match through pointer events. Most tests deal a hand, drag and tap, then read the
// outcome from mStandIn.Match(), which holds the match itself, while UI() and Me() show the
// client's side. The search tests skip the pointer and question sMGRGameTouch about actors put in
// with Place.
class CardPlay : public BattleTest {
protected:
    /// The player stands on cell 2 with 4 gold. The opponent is at home, or on cell 0 if it began.
    void Deal(std::vector<int> hand, int firstSeat = kMe) {
        BattleSettings settings = Calm();
        // The rigged draw joins the three dealt cards, so a hand counts 4 before anything is
        // played. Both champions leave from cell 9 of a ring of ten: a roll of 3 reaches cell 2,
        // and a roll of 1 reaches cell 0.
        settings.rig.seats[kMe] = {.hand = std::move(hand), .draws = {kHen}, .dice = {3}, .gold = 1};
        settings.rig.seats[kThem].dice = {1};
        settings.rig.firstSeat = firstSeat;
        StartMatch(settings);
        RollDice();
        StepSeconds(1);
        ASSERT_EQ(Me()->CellID(), 2);
    }

    static Ref<sMGRGameUI> UI() { return sMGRGame::Instance()->UI(); }
    static Ref<uChampion> Me() { return sMGRGame::Instance()->GetChampion(kMe); }
    // The list is read afresh on each call. Once a card has been played the later ones move up, so
    // the same index then names another card.
    static Ref<uCard> InHand(int index) { return Me()->GetHandCardList().at(index); }
    static bool IsChoosing() { return UI()->CheckUIFlag(Flag::eUF_SELECT_CELL); }
    static bool IsHome(const Ref<uCard>& card) {
        // The card's object stays in its slot while the part under TransCard rises or follows the
        // pointer, so a card is home when that part is back at its local origin.
        return card->Object()->IsActiveSelf() && glm::length(card->TransCard()->LocalPosition()) < 0.01f;
    }
    static bool Says(E_ERROR_MSG error) {
        return std::ranges::any_of(UI()->Object()->GetComponentsInChildren<Label>(),
                                   [&](const auto& label) { return label->Text() == sMGRGameUI::GetErrorMsg(error); });
    }

    static void MoveTo(Vector2 screen) {
        // The move is processed before the caller presses or releases, so a button event acts on
        // what lies under the new position.
        Input::FeedPointerMove(screen);
        Step(2);
    }
    static void Button(bool down) {
        Input::FeedPointerButton(down);
        Step();
    }
    /// That far above the card's slot, in the units of the interface's camera.
    static void MoveAbove(const Ref<uCard>& card, float height) {
        // Heights are measured from the slot and not from the lifted card, so successive calls
        // share one origin however far the card has already moved.
        MoveTo(Camera::ForLayer(card->Object()->Layer())->WorldToScreenPoint(card->Position() + kUp * height));
    }
    // Leaves the button down; the caller has to release it before the next gesture.
    static void Hold(const Ref<uCard>& card) {
        MoveAbove(card, 0);
        Button(true);
    }
    // The default height is well past the point where a release plays the card, which lies between
    // 0.25 and 0.35. The wait at the end gives a refused card time to fly home.
    static void Drag(const Ref<uCard>& card, float height = 0.6f) {
        Hold(card);
        MoveAbove(card, height);
        Button(false);
        StepSeconds(0.3);
    }
    static void PointAt(Vector3 world) { MoveTo(sMGRWorld::Instance()->WorldToScreenPos(world)); }
    static Vector3 CellTop(int id) { return sMGRWorld::Instance()->GetCell(id)->Trans()->Position() + kUp * 0.3f; }
    static void TapAt(Vector3 world) {
        PointAt(world);
        Button(true);
        Button(false);
    }
    static void AwaitAnswer() {
        // The flag comes back once cards may be dragged again, after the play has been answered.
        // Reading the match earlier could show the state before the play.
        ASSERT_TRUE(AwaitFlag(Flag::eUF_CARD_DRAG));
        StepSeconds(0.5);
    }

    /// In the client's model only.
    static uActorStatus& Place(int uid, int owner, int cell, int tid = kHen) {
        const auto status = uJsonParser::GetJsonClass<uActorStatus>();
        status->type = E_ACTOR_TYPE::eAT_MINION;
        status->oid = uid;
        status->cellpos = cell;
        status->hp = 3;
        status->sbase = uActorStatus::uStatPack{.hp = 3, .a_power = 1};
        sMGRCardWorld::Instance()->SummonMinion(tid, owner, status);
        return *status;
    }
    static std::vector<int> Indexes(const TouchObjectList& cells) {
        std::vector<int> ids;
        for (const auto& cell : cells) ids.push_back(cell->GetObjectIndex());
        return ids;
    }
    // Keeps the order in which the search found the actors, which the tests compare as well. A
    // champion appears under its seat number.
    static std::vector<int> ActorsFor(int skill) {
        sMGRGameTouch::StatusList actors;
        TouchObjectList cells;
        sMGRGameTouch::SearchSkillTarget(actors, cells, kMe, skill);
        std::vector<int> ids;
        for (const auto& actor : actors) ids.push_back(actor->oid);
        return ids;
    }
    static std::vector<int> CellsFor(int skill) {
        sMGRGameTouch::StatusList actors;
        TouchObjectList cells;
        sMGRGameTouch::SearchSkillTarget(actors, cells, kMe, skill);
        return Indexes(cells);
    }
};

TEST_F(CardPlay, ACardIsFocusedWhenHeldAndUsedOnlyWhenPulledFarEnough) {
    Deal({kGateGuard, kWarCry, kDragon});
    const Ref<uCardUI> layer = UI()->GetCardUI();
    EXPECT_TRUE(layer->GetCardPosTrans_Hand(kMe, 0, GameValue("maxhand")));
    EXPECT_TRUE(layer->GetCardPosTrans_Hand(kThem, 0, GameValue("maxhand")));
    // Four cards share the hand, three dealt and one drawn, so the first card must stand where the
    // layout for four puts slot 0.
    EXPECT_NEAR(glm::distance(InHand(0)->Position(), layer->GetCardPosTrans_Hand(kMe, 0, 4)->Position()), 0, 1e-4);
    Shot("hand");

    Hold(InHand(0));
    StepSeconds(0.4);
    // It rises 540 units whatever the scale of its slot.
    EXPECT_NEAR(InHand(0)->TransCard()->LocalPosition().y * InHand(0)->Trans()->LocalScale().y, 540, 1e-3);
    EXPECT_EQ(TextOf("Line0/Label"), LocalText("guide_card_effect_03"));
    Shot("focus");
    MoveAbove(InHand(0), 0.5f);
    EXPECT_FALSE(IsShown("Line0"));
    // Once pulled, the card leaves its focus height and its tooltip, and its middle stays under
    // the pointer.
    EXPECT_NEAR(InHand(0)->TransCard()->Position().y - InHand(0)->Position().y, 0.5, 0.01);
    // Going back down before the release cancels the play, although the card had been pulled far
    // enough.
    MoveAbove(InHand(0), 0.15f);
    Button(false);

    // Two different reasons to stay in hand: the first card is affordable but pulled too little,
    // the second is pulled far enough but costs more than the 4 gold.
    Drag(InHand(1), 0.25f);
    Drag(InHand(2));
    EXPECT_TRUE(Says(eEM_MORE_GOLD));
    for (const auto& card : Me()->GetHandCardList()) EXPECT_TRUE(IsHome(card));
    EXPECT_EQ(mStandIn.Match().Me().hand.size(), 4);

    Drag(InHand(1), 0.35f);
    AwaitAnswer();
    EXPECT_EQ(mStandIn.Match().Me().hand.size(), 3);
}

TEST_F(CardPlay, AMulliganCardTakesClicksAndNoFocus) {
    BattleSettings settings = Calm();
    settings.rig.mulligan = true;
    StartMatch(settings);
    ASSERT_TRUE(StepUntil([] { return UI()->CheckUIFlag(Flag::eUF_MULlIGAN); }, 120));
    StepSeconds(2);
    // In a match this press would lift the card into focus. Here it must stay in place, and the
    // click marks it for exchange instead.
    Hold(InHand(2));
    StepSeconds(0.3);
    EXPECT_TRUE(IsHome(InHand(2)));
    Button(false);
    EXPECT_TRUE(IsShown("Mark2"));
    EXPECT_FALSE(IsShown("Mark1"));
    Shot("mulligan");
}

TEST_F(CardPlay, ADraggedCardReturnsWhenAPopupOpensOrTheTurnPasses) {
    Deal({kWarCry, kHen, kHen});
    Hold(InHand(0));
    MoveAbove(InHand(0), 0.6f);
    // Changes the turn on the client alone, so it can be handed back below while the match still
    // counts it as the player's.
    sMGRGame::Instance()->SetTurnUserID(kThem);
    StepSeconds(0.2);
    EXPECT_TRUE(IsHome(InHand(0)));
    // The card is already home, so this release must play nothing. It also ends the gesture, so
    // that the next Hold begins with a new press.
    Button(false);

    sMGRGame::Instance()->SetTurnUserID(kMe);
    Hold(InHand(0));
    MoveAbove(InHand(0), 0.6f);
    // The popup opens while the button is still down; the release that follows would otherwise
    // play the card.
    _MessagePopupUtil::Show("Hello");
    Button(false);
    StepSeconds(0.2);
    EXPECT_TRUE(IsHome(InHand(0)));
    EXPECT_EQ(mStandIn.Match().Me().hand.size(), 4);
}

TEST_F(CardPlay, ASummonIgnoresActorsAndIsCancelledOutsideItsCells) {
    Deal({kGateGuard, kHen, kHen});
    for (const int outside : {7, _DEFINE::siStartCellID}) {
        Drag(InHand(0));
        ASSERT_TRUE(IsChoosing());
        TapAt(CellTop(outside));
        EXPECT_FALSE(IsChoosing());
        EXPECT_TRUE(Says(eEM_SELECT_CELL));
        StepSeconds(0.2);
        EXPECT_TRUE(IsHome(InHand(0)));
    }

    Drag(InHand(0));
    Shot("summon_choice");
    const auto actor = sMGRWorld::Instance()->GetChampControl(kMe);
    // The tap lands on the middle of the champion's collider. A summon looks for cells, so it must
    // neither pick the champion nor take the tap as a cancel.
    TapAt(actor->Object()->LocalToWorld(actor->GetComponent<Collider>()->Center()));
    ASSERT_TRUE(IsChoosing());
    TapAt(CellTop(3));
    AwaitAnswer();
    const MatchView match = mStandIn.Match();
    ASSERT_EQ(match.minions.size(), 1);
    EXPECT_EQ(match.minions[0].cell, 3);
    EXPECT_THAT(match.refusals, IsEmpty());

    PointAt(CellTop(3));
    Button(true);
    // The info needs a long press: nothing after 0.2 s, shown after 1 s in all.
    StepSeconds(0.2);
    EXPECT_FALSE(UI()->GetCardUI()->IsShowInfoCard());
    StepSeconds(0.8);
    EXPECT_TRUE(UI()->GetCardUI()->IsShowInfoCard());
    EXPECT_TRUE(IsShown("Line0"));
    Shot("cell_info");
    // The pointer leaves the cell before the release, which must still close the info and its
    // tooltip.
    MoveAbove(InHand(0), 0);
    Button(false);
    EXPECT_FALSE(UI()->GetCardUI()->IsShowInfoCard());
    EXPECT_FALSE(IsShown("Line0"));
}

TEST_F(CardPlay, TwoTargetsOnACellOpenThePanel) {
    Deal({kGateGuard, kAegis, kCleave});
    // The opponent is still at home, out of reach, so the card is refused before any choice of
    // cell begins.
    Drag(InHand(2));
    EXPECT_TRUE(Says(eEM_RANGE_ENEMY));
    EXPECT_FALSE(IsChoosing());

    Drag(InHand(0));
    // The guard goes onto the champion's own cell, which gives the next card two possible targets
    // there. The guard has left the hand, so index 0 is now kAegis.
    TapAt(CellTop(2));
    AwaitAnswer();

    Drag(InHand(0));
    TapAt(CellTop(2));
    ASSERT_TRUE(UI()->CheckUIFlag(Flag::eUF_MULTI_TARGET));
    StepSeconds(0.3);
    Shot("multi_target");
    // Cancelling keeps the card, so the same one is dragged again below.
    Tap("MultiTarget/Cancel");
    EXPECT_TRUE(Says(eEM_ACTOR_SELECT_CANCEL));
    StepSeconds(0.2);

    Drag(InHand(0));
    TapAt(CellTop(2));
    Tap("MultiTarget/Minion");
    AwaitAnswer();
    EXPECT_FALSE(IsShown("MultiTarget"));
    const MatchView match = mStandIn.Match();
    EXPECT_TRUE(match.minions.at(0).flags & E_EFFECT_FLAG::eEF_SHIELD);
    EXPECT_FALSE(match.Me().flags & E_EFFECT_FLAG::eEF_SHIELD);
}

TEST_F(CardPlay, TheChampionOnACellWithAMinionIsChosenFromThePanel) {
    Deal({kGateGuard, kAegis, kHen});
    Drag(InHand(0));
    TapAt(CellTop(2));
    AwaitAnswer();

    Drag(InHand(0));
    TapAt(CellTop(2));
    ASSERT_TRUE(UI()->CheckUIFlag(Flag::eUF_MULTI_TARGET));
    StepSeconds(0.3);
    EXPECT_TRUE(IsShown("MultiTarget/Minion"));
    EXPECT_FALSE(IsShown("MultiTarget/Enemy"));
    EXPECT_EQ(TextOf("MultiTarget/Player/Name"), sMGRPlayer::Instance()->NickName());
    Tap("MultiTarget/Player");
    AwaitAnswer();
    EXPECT_FALSE(IsShown("MultiTarget"));
    const MatchView match = mStandIn.Match();
    EXPECT_TRUE(match.Me().flags & E_EFFECT_FLAG::eEF_SHIELD);
    EXPECT_FALSE(match.minions.at(0).flags & E_EFFECT_FLAG::eEF_SHIELD);
    EXPECT_THAT(match.refusals, IsEmpty());
}

TEST_F(CardPlay, ACellSkillNeedsThePressAndTheReleaseOnOneCell) {
    Deal({kLeap, kHen, kHen});
    Drag(InHand(0));
    // Press on cell 3 and release on cell 4. Both cells are in reach, so it is the mismatch alone
    // that cancels the choice.
    PointAt(CellTop(3));
    Button(true);
    PointAt(CellTop(4));
    Button(false);
    EXPECT_FALSE(IsChoosing());

    StepSeconds(0.2);
    Drag(InHand(0));
    TapAt(CellTop(4));
    AwaitAnswer();
    EXPECT_EQ(mStandIn.Match().Me().cell, 4);
}

TEST_F(CardPlay, ADirectionIsSentRelativeToTheChampionsWay) {
    Deal({kFlameWave, kHen, kHen}, kThem);
    const int health = mStandIn.Match().Enemy().health;
    Drag(InHand(0));
    // The opponent began and stands on cell 0, the player on cell 2. Cell 1 is behind the
    // champion, so the opponent loses health only if the skill is sent backwards.
    TapAt(CellTop(1));
    AwaitAnswer();
    EXPECT_LT(mStandIn.Match().Enemy().health, health);
}

TEST_F(CardPlay, ATapOnTheShopOpensItsView) {
    Deal({kHen, kHen, kHen});
    const auto shop =
        std::ranges::find_if(Collider::All(), [](Collider* each) { return bool(each->GetComponent<uShopControl>()); });
    ASSERT_NE(shop, Collider::All().end());
    TapAt((*shop)->Object()->LocalToWorld((*shop)->Center()));
    EXPECT_TRUE(UI()->CheckUIFlag(Flag::eUF_SHOP_VIEW));
}

TEST_F(CardPlay, TheSearchKeepsToReachSideAndConditions) {
    Deal({kHen, kHen, kHen});
    // The champion stands on cell 2. 11 is the weakened enemy, 12 and 13 are hidden on either
    // side, and 17 is dead on the champion's own cell. None of the enemy searches below may return
    // 17.
    Place(10, kThem, 1);
    Place(11, kThem, 4).hp = 1;
    Place(12, kThem, 3).eff = E_EFFECT_FLAG::eEF_HIDE;
    Place(13, kMe, 0).eff = E_EFFECT_FLAG::eEF_HIDE;
    Place(14, kMe, 6).eff = E_EFFECT_FLAG::eEF_ELUSIVE;
    Place(15, kThem, 5, kDragon);
    Place(16, kThem, 7);
    Place(17, kThem, 2).hp = 0;

    // The search goes forward from the nearest cell and then backward, so 11 on cell 4 comes
    // before 10 on cell 1. 12 is nearer but hidden, and 15 is three cells away.
    EXPECT_THAT(ActorsFor(kCleave), ElementsAre(11, 10));
    EXPECT_THAT(CellsFor(kCleave), ElementsAre(4, 1));
    EXPECT_THAT(ActorsFor(kLastBlow), ElementsAre(11));
    // 11 has 1 hp of its base 3. kLastBlow finds it alone, while kCheapShot passes it over.
    EXPECT_THAT(ActorsFor(kCheapShot), ElementsAre(15, 10));
    // Hiding does not protect from one's own side, so the hidden friend 13 is found.
    EXPECT_THAT(ActorsFor(kAegis), ElementsAre(kMe, 13));
    EXPECT_THAT(ActorsFor(kBribe), ElementsAre(11, 10)) << "the dragon costs too much";
    EXPECT_THAT(ActorsFor(kStarBolt), ElementsAre(11, 15, 10));
    // Cell 7 is five steps from cell 2 in both directions, and its minion must still be listed
    // once.
    EXPECT_THAT(ActorsFor(10901010), ElementsAre(11, 15, 16, 10)) << "both ways reach cell 7";
    // This skill is aimed in a direction, and it takes in the hidden 12 that the aimed ones leave
    // out.
    EXPECT_THAT(ActorsFor(kFlameWave), ElementsAre(12, 11, 15, 10));
    EXPECT_THAT(CellsFor(kLeap), ElementsAre(3, 4, 5, 1, 0, 9));

    sMGRCardWorld::Instance()->SummonGimmick(kSnare, kMe, 3, 30, 6, 0);
    // Cell 3 drops out because it now holds a gimmick, while the champion's own cell is allowed.
    EXPECT_THAT(CellsFor(kSnare), ElementsAre(2, 4, 5, 1, 0, 9));

    const Ref<sMGRGameTouch> touch = sMGRGame::Instance()->Touch();
    TouchObjectList free;
    sMGRGameTouch::SearchSummonTarget(free, kMe, 2, 0, 2, true, false, false);
    // Within two cells, 0, 1, 3 and 4 each hold a living minion. On cell 2 the minion is dead and
    // the champion does not count, so that cell is free.
    EXPECT_THAT(Indexes(free), ElementsAre(2));
    EXPECT_EQ(touch->CheckSummonTarget(kMe, 2, 1, kHen, 1, 2).mErrorMsgType, eEM_CELL_MINION);
    // Unlike kHen, kSapper may be put on a cell that an enemy minion holds. The next line narrows
    // the range to cell 0, where the player's own 13 stands, and it is refused there.
    EXPECT_EQ(touch->CheckSummonTarget(kMe, 2, 1, kSapper, 1, 2).mErrorMsgType, eEM_NONE);
    EXPECT_EQ(touch->CheckSummonTarget(kMe, 0, 1, kSapper, 0, 0).mErrorMsgType, eEM_CELL_MINION);
}

TEST_F(CardPlay, ASkillWithNobodyInReachIsRefusedOrWarnedOf) {
    Deal({kHen, kHen, kHen});
    const Ref<sMGRGameTouch> touch = sMGRGame::Instance()->Touch();
    // A leap with nobody to hit is still allowed, with a warning. An id without a row has to give
    // an error.
    EXPECT_EQ(touch->CheckSkillTarget(kMe, 1, kLeap), (stErrorMsgPack{eEM_NONE, E_WARNING_MSG::eWM_NON_TARGET}));
    EXPECT_EQ(touch->CheckSkillTarget(kMe, 1, kSnare), stErrorMsgPack::NoneMsg());
    EXPECT_TRUE(touch->CheckSkillTarget(kMe, 1, 123).IsError());

    auto& cleave = const_cast<uSkillTemplate&>(*FindRow<uSkillTemplate>(kCleave));
    // A minimum distance of 1 puts the champion's own cell out of reach, so nobody is left to hit.
    // The sides the skill may strike then decide which message is given.
    cleave.mitg_dist_min = 1;
    for (const auto& [side, error] : {std::pair(30, eEM_TARGET_ALL), std::pair(62, eEM_SELECT_CELL)}) {
        cleave.misel_friend = side;
        EXPECT_EQ(touch->CheckSkillTarget(kMe, 1, kCleave).mErrorMsgType, error) << side;
    }
}

}  // namespace
