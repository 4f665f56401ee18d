/*
 * Checks the board as the owner of its actors, dice, numbers and ground colours. Tests ask the
 * world to create or move things, step the time and then look at where objects stand and what is
 * left of them. Ids and pooled objects are the common thread: an id in use is refused, a removed
 * minion is handed out again, and an effect that is fading must not disturb its successor.
 */
#include "battleview/actors/champ_control.h"
#include "battleview/actors/minion_control.h"
#include "battleview/actors/pet_control.h"
#include "battleview/board/effects/effect_control.h"
#include "data/static_table.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/sprite.h"
#include "tests/battleview/board_test.h"

namespace {

constexpr int kPlayer = 0, kEnemy = 1;
constexpr int kChampSkin = 101, kIvoryDice = 2001, kRubyDice = 2002, kMinion = 20010010;

class BoardActorsTest : public BoardTest {
protected:
    // The bundles are named by the table rows of the skins and the card, and they are opened
    // before any test asks for a model.
    BoardActorsTest() {
        OpenBundle(FindRow<uSkinTemplate>(kChampSkin)->mstrAssetBundle);
        OpenBundle(FindRow<uSkinTemplate>(kIvoryDice)->mstrAssetBundle);
        OpenBundle(FindRow<uCardTemplate>(kMinion)->mstrAssetBundle);
        LoadStage(kPlayer);
    }

    Ref<uChampControl> AddChampion(int user, int cell) {
        mWorld->CreateChampion("Name", user, kChampSkin, cell, user == kPlayer);
        return mWorld->GetChampControl(user);
    }
    // A spot in a cell, given as an offset from its centre and raised by 0.3, the height at which
    // actors stand.
    Vector3 Place(int cell, float x, float z) const { return CellPos(cell) + Vector3(x, 0.3f, z); }
    Color GroundOf(int cell) const {
        const auto ground = mWorld->GetCell(cell)->Trans()->Find("Ground");
        return ground->GetComponent<Renderer>()->SharedMaterial()->GetColor("_Color");
    }
};

TEST_F(BoardActorsTest, ThoseWhoMeetStepApartWithTheirMinionsAndFaceEachOther) {
    const auto enemyMinion = mWorld->SummonMinion(kMinion, kEnemy, 3, 50);
    const auto player = AddChampion(kPlayer, 2), enemy = AddChampion(kEnemy, 4);
    // Alone in its cell, the minion has the centre.
    EXPECT_THAT(enemyMinion->Position(), IsAt(Place(3, 0, 0)));

    player->CellPopPush(3, 0.25f, true);
    enemy->CellPopPush(3, 0.25f, true);
    StepSeconds(0.5);
    // The sides part along x, the player to -1 and the enemy to 1. The enemy's champion and minion
    // also part along z, to 1 and -1; the player's champion has no minion there and stays at 0.
    EXPECT_THAT(player->Position(), IsAt(Place(3, -1, 0)));
    EXPECT_THAT(enemy->Position(), IsAt(Place(3, 1, 1)));
    EXPECT_THAT(enemyMinion->Position(), IsAt(Place(3, 1, -1)));
    mWorld->RefreshBattleRotate();
    EXPECT_EQ(player->GetTargetAngle(), 90);
    EXPECT_EQ(enemyMinion->GetTargetAngle(), -90);

    // With the player gone the enemy needs no room along x and returns to 0, but still shares the
    // cell with its minion and so keeps its 1 along z.
    player->CellPopPush(4, 0, false);
    StepSeconds(0.2);
    mWorld->RefreshBattleRotate();
    EXPECT_THAT(enemy->Position(), IsAt(Place(3, 0, 1)));
    EXPECT_EQ(enemy->GetTargetAngle(), 180);
}

TEST_F(BoardActorsTest, MinionsColourTheGroundAndOneThatArrivesErasesNobody) {
    const Color neutral = GroundOf(3);
    mWorld->SummonMinion(kMinion, kPlayer, 3, 50);
    const Color ours = GroundOf(3);
    const auto standing = mWorld->SummonMinion(kMinion, kEnemy, 3, 51);
    EXPECT_NE(ours, neutral);
    EXPECT_EQ(GroundOf(3), ours) << "a contested cell keeps its colour";
    // Once the first minion leaves, the cell takes the other side's colour, which is neither ours
    // nor neutral.
    mWorld->UnsummonMinion(3, 50);
    EXPECT_THAT(GroundOf(3), testing::AllOf(testing::Ne(ours), testing::Ne(neutral)));

    const auto arriving = mWorld->SummonMinion(kMinion, kPlayer, 2, 52);
    // The newcomer takes index 0, which the first minion left free. The one already standing there
    // must keep index 1 and not be overwritten.
    arriving->CellPopPush(3, 0, false);
    EXPECT_EQ(mWorld->GetCell(3)->GetMinionArrayIndex(arriving), 0);
    EXPECT_EQ(mWorld->GetCell(3)->GetMinionArrayIndex(standing), 1);

    mWorld->UnsummonMinion(3, 51);
    mWorld->UnsummonMinion(3, 52);
    EXPECT_EQ(GroundOf(3), neutral);
}

TEST_F(BoardActorsTest, APetLeavesWithItsMinion) {
    const auto* card = FindRow<uCardTemplate>(kMinion);
    const auto minion = mWorld->SummonMinion(kMinion, kPlayer, 3, 50);
    mWorld->SummonMinionPet(minion, card->mstrAssetBundle, card->mstrAssetName);
    const auto pet = minion->GetPetControl();
    ASSERT_TRUE(pet);
    mWorld->UnsummonMinion(3, 50);
    // The pet's reference turns false after a step. The minion itself is kept and handed out again
    // for the next summon, which must come without a pet.
    Step();
    EXPECT_FALSE(pet);
    EXPECT_EQ(mWorld->SummonMinion(kMinion, kPlayer, 4, 51), minion);
    EXPECT_FALSE(minion->GetPetControl());
}

TEST_F(BoardActorsTest, TakenIdsAndMissingRowsBreakNothing) {
    // There is no cell 1000, yet the champion is made. A second call for the same user leaves the
    // first champion in place.
    const auto champ = AddChampion(kPlayer, 1000);
    EXPECT_EQ(AddChampion(kPlayer, 5), champ);
    mWorld->CreateChampion("Name", kEnemy, 99999, 1000, false);
    // A card without a row still gives a minion, and it holds id 50. The next summon is refused
    // for that id, and the one after it for its cell.
    EXPECT_TRUE(mWorld->SummonMinion(99999, kEnemy, 3, 50));
    EXPECT_FALSE(mWorld->SummonMinion(kMinion, kEnemy, 4, 50));
    EXPECT_FALSE(mWorld->SummonMinion(kMinion, kEnemy, -1, 51));
    // One line for the repeated champion and one for the repeated minion.
    EXPECT_EQ(mLog.Count("already on the board"), 2);
    mWorld->ChangeMinion(kMinion, 50);
    mWorld->CreatePopNumber(champ, 5, false);
    Step(5);

    mWorld->Clear();
    // Objects are gone only after a step, so the counts are taken after it.
    Step();
    EXPECT_FALSE(mWorld->GetChampControl(kPlayer));
    EXPECT_EQ(mWorld->Object()->Find("Minions")->ChildCount(), 0);
    EXPECT_EQ(mWorld->Object()->Find("BoardUI/Numbers")->ChildCount(), 0);
    EXPECT_EQ(LiveEffects(), 0);
}

TEST_F(BoardActorsTest, ABurstOnAnyCellStandsClearOfTheOpponentsPanel) {
    // The panel's corner of the screen, as the battle screen lays it out.
    constexpr float kPanelWidth = 512, kPanelHeight = 224;
    const auto numbers = mWorld->Object()->Find("BoardUI/Numbers");
    const auto camera = mWorld->Object()->Find("BoardUI/Camera")->GetComponent<Camera>();
    // The point (1, 1) is the upper right corner of the view, turned into the coordinates in which
    // the numbers are laid out. The panel reaches left and down from there.
    const Vector3 corner = numbers->WorldToLocal(camera->ViewportToWorldPoint({1, 1, 0}));
    const Rect panel{corner.x - kPanelWidth, corner.y - kPanelHeight, kPanelWidth, kPanelHeight};
    const auto champ = AddChampion(kEnemy, 0);
    for (int cell = 0; cell < 10; ++cell) {
        champ->CellPopPush(cell, 0, false);
        Step();
        mWorld->CreatePopNumber(champ, 5, true);
        StepSeconds(0.4);
        const Rect burst = numbers->GetComponentsInChildren<Sprite>().front()->RectIn(*numbers);
        // Two rectangles meet when they overlap along both axes; touching edges do not count.
        const bool meets = burst.x < panel.x + panel.width && panel.x < burst.x + burst.width &&
                           burst.y < panel.y + panel.height && panel.y < burst.y + burst.height;
        EXPECT_FALSE(meets) << "cell " << cell;
        // Lets the burst run out, so that the first sprite found in the next round belongs to the
        // new one.
        StepSeconds(2);
    }
}

TEST_F(BoardActorsTest, AFadingLoopLeavesTheNameToANewerOne) {
    const auto champ = AddChampion(kPlayer, 2);
    const auto fading = mWorld->CreateEffect<uEffectControl>("Effect/flag_buff");
    fading->PlayEffect(champ, true, true);
    champ->StopEffectLoop();
    const auto newer = mWorld->CreateEffect<uEffectControl>("Effect/flag_buff");
    newer->PlayEffect(champ, true, true);
    // Moves the champion while both effects exist. The newer one must follow it to cell 3, and the
    // older one must end without taking the shared name along.
    champ->CellPopPush(3, 0, false);
    StepSeconds(2);
    EXPECT_FALSE(fading->Object()->IsActiveSelf());
    EXPECT_TRUE(champ->CheckEffectLoop("Effect/flag_buff"));
    EXPECT_THAT(newer->Object()->Find("Pivot")->Position(), IsAt(Place(3, 0, 0)));
}

TEST_F(BoardActorsTest, ADieEndsOnItsNumber) {
    mWorld->CreateDice(kIvoryDice, true);
    mWorld->CreateDice(kRubyDice, false);
    for (int number = 1; number <= 6; ++number) {
        // Odd numbers go to the enemy's die and even ones to the player's, so both dice are rolled
        // three times.
        const int user = number % 2;
        bool ended = false;
        mWorld->DiceRoll(user, number, [&] { ended = true; });
        // The roll must still be running after 30 steps and end within the second after that.
        Step(30);
        EXPECT_FALSE(ended) << number;
        ASSERT_TRUE(StepUntil([&] { return ended; }, 1));
        const auto dice = mWorld->Object()->Find(user == kPlayer ? "PlayerDice" : "EnemyDice");
        // A face looks outwards against its forward axis, so the rolled one is on top when its
        // reversed axis points up.
        EXPECT_THAT(-dice->FindBelow(Format("Face{0}", number))->Forward(), IsAt(kUp)) << number;
        mWorld->DiceReset();
    }
}

TEST_F(BoardActorsTest, EveryRollCallsBackOnce) {
    int calls = 0;
    const Action count = [&] { ++calls; };
    // No dice have been made yet, so there is nothing to roll and the callback comes at once.
    // Whoever waits for a roll depends on getting one in every case below.
    mWorld->DiceRoll(kEnemy, 3, count);
    EXPECT_EQ(calls, 1) << "without a model";

    mWorld->CreateDice(kIvoryDice, true);
    // A die has the faces 1 to 6, so 7 cannot be shown and also ends at once.
    mWorld->DiceRoll(kPlayer, 7, count);
    EXPECT_EQ(calls, 2) << "with no such number";
    mWorld->DiceRoll(kPlayer, 4, count);
    Step(10);
    // The reset itself delivers the callback of the roll it breaks off.
    mWorld->DiceReset();
    EXPECT_EQ(calls, 3) << "when cut short";
    mWorld->DiceRoll(kPlayer, 4, count);
    // The second roll starts while the first is running. Both callbacks must come, which takes the
    // count from 3 to 5.
    mWorld->DiceRoll(kPlayer, 5, count);
    StepSeconds(3);
    EXPECT_EQ(calls, 5) << "when overtaken";
}

}  // namespace
