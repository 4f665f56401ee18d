// Impact scripts in a real match.
#include "battle/event_manager.h"
#include "battle/model/card_world.h"
#include "battle/model/game_manager.h"
#include "battle/processor/game_event_processor.h"
#include "battleview/actors/champ_control.h"
#include "battleview/actors/minion_control.h"
#include "battleview/actors/model_control.h"
#include "battleview/actors/pet_control.h"
#include "battleview/board/cam_controller.h"
#include "battleview/board/cell.h"
#include "battleview/board/effects/effect_flying.h"
#include "battleview/board/effects/effect_spline_move.h"
#include "battleview/board/gimmick_control.h"
#include "battleview/board/world_manager.h"
#include "battleview/cards/card.h"
#include "battleview/hud/game_ui_manager.h"
#include "battleview/hud/head_number.h"
#include "battleview/hud/pop_number.h"
#include "data/static_table.h"
#include "net/socket/event_hub.h"
#include "platform/core/files.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "tests/support/battle_test.h"

namespace {

using testing::IsSupersetOf;

// The skill and minion ids below pick rows of the game's tables. They are sent as plain numbers
// inside the fed messages, so each must have a row there.
constexpr int kMe = 0, kThem = 1;
constexpr int kCleave = 10001010, kLeap = 10001030, kSmite = 10003010, kSnare = 10004030;
constexpr int kQueen = 20010270, kHen = 20010310;
constexpr int kAtCell = 3;

class Impacts : public BattleTest {
protected:
    /// The player stands on cell 2 and may play cards. The opponent began, and stands on cell 0 or where it rolled.
    void Deal(std::vector<int> hand = {}, int theirRoll = 1) {
        BattleSettings settings = Calm();
        // Seat dice are rolled in the order listed. A roll of n ends a first move on cell n - 1,
        // so the player's 3 gives cell 2, and an opponent's 6 gives cell 5.
        settings.rig.seats[kMe] = {.hand = std::move(hand), .dice = {3}, .gold = 9};
        settings.rig.seats[kThem].dice = {theirRoll, 1};
        // The opponent has to go first, so that it has already moved by the time RollDice makes
        // the player's roll.
        settings.rig.firstSeat = kThem;
        StartMatch(settings);
        RollDice();
        StepSeconds(1);
    }

    static Ref<sMGRWorld> World() { return sMGRWorld::Instance(); }
    static Ref<uChampControl> Actor(int user) { return World()->GetChampControl(user); }
    static Ref<uChampion> Me() { return sMGRGame::Instance()->GetChampion(kMe); }
    // Needs at least one card in hand. Read it again after each play, since the front card
    // changes.
    static int FirstCard() { return Me()->GetHandCardList().at(0)->CID(); }
    template <class T>
    static int Live() {
        // Counts only what hangs below the world object, which is how the tests tell that an
        // effect, number, trap or pet has come or gone.
        return static_cast<int>(World()->Object()->GetComponentsInChildren<T>().size());
    }
    // Fetches the material that the model's first renderer has at this moment. An impact may swap
    // it, so callers ask again each frame and do not keep the result.
    static std::shared_ptr<Material> LookOf(const Ref<uActorControl>& actor) {
        return actor->GetModelControl()->Object()->GetComponentInChildren<Renderer>()->SharedMaterial();
    }
    // Brightness 1 is the normal look. The 0.99 limit leaves room for rounding when a fade returns
    // to it.
    static bool IsDark(const Ref<uActorControl>& actor) { return LookOf(actor)->GetFloat("_BrightnessAmount") < 0.99f; }
    // Measures against the cell that the actor belongs to now, so a champion that has changed
    // cells is in place only once it stands on the new one.
    static bool IsInPlace(const Ref<uActorControl>& actor) {
        return glm::distance(actor->Position(), World()->GetCell(actor->CellID())->GetActorCellPos(actor)) < 0.01f;
    }

    /// Plays six seconds, and gives what could be seen in any frame of them.
    static std::set<std::string> Watch(const Ref<uActorControl>& caster, const Ref<uActorControl>& victim) {
        std::set<std::string> seen;
        // A sight stays in the set once noted, so the result tells that it happened, but not when,
        // how often or for how long.
        const auto note = [&](const char* sight, bool shows) {
            if (shows) seen.insert(sight);
        };
        // Taken before the first step, so any later angle that differs from it counts as a turn.
        const float startAngle = caster->GetTargetAngle();
        // At 60 steps a second, 360 frames make the six seconds.
        constexpr int kFrames = 360;
        // Each pass looks first and steps after, so the state right after the caller's Feed is
        // seen too.
        for (int frame = 0; frame < kFrames; ++frame, Step()) {
            const auto pet = caster->GetPetControl();
            note("projectile", Live<uEffectFlying>() > 0);
            note("ring", Live<uEffectSplineMove>() > 0);
            note("two numbers", Live<uPopNumber>() > 1);
            note("turn", caster->GetTargetAngle() != startAngle);
            note("lunge", !IsInPlace(caster));
            // Both models must be paused in the same frame. A pause of one alone does not count.
            note("hit-stop", caster->GetModelControl()->IsPause() && victim->GetModelControl()->IsPause());
            // The caster must stay bright while the victim is dark, so dimming the whole scene
            // would not pass.
            note("dark", IsDark(victim) && !IsDark(caster));
            note("dissolve", LookOf(caster)->GetShader().name == "Dissolve");
            note("shake", uCamController::Instance()->Object()->Position() != kZero);
            // An actor may have no pet, so the pointer is tested before its position is read.
            note("pet", pet && glm::distance(pet->Position(), victim->Position()) < 0.1f);
            note("wind-up", caster->GetAniType() == E_ANI_TYPE::eAT_SKILL01_START);
            note("wind-down", caster->GetAniType() == E_ANI_TYPE::eAT_SKILL01_END);
            for (const auto& [uid, minion] : World()->GetMinionEnumerator()) {
                // The uid goes into the text, so that a test can tell whose minion cheered.
                if (minion->GetAniType() == E_ANI_TYPE::eAT_CHEER) seen.insert(Format("cheer {0}", uid));
            }
        }
        return seen;
    }

    static void Summon(int user, int uid, int tid, int cell) {
        // Message 111 opens the skill with its caster, 123 brings the minion and 112 closes it. In
        // a stat, type 1 means a minion and type 2 a champion.
        Feed(R"(111 {"type":2,"oid":)" + ToText(user) + R"(,"skill_id":10003050}
                123 {"actor_guid":)" +
             ToText(user) + R"(,"oid":)" + ToText(uid) + R"(,"card_tid":)" + ToText(tid) +
             R"(,"stat":{"type":1,"hp":3,"oid":)" + ToText(uid) + R"(,"cellpos":)" + ToText(cell) + "}}\n112");
        ASSERT_TRUE(PlayOut());
        StepSeconds(1.5);
    }
};

TEST_F(Impacts, ASkillWithTwoHitGroupsPlaysAllItsPartsAndAPowerHitIsCheered) {
    Deal();
    Summon(kMe, 500, kHen, 4);
    Summon(kThem, 501, kHen, 8);
    // Message 106 splits the skill into two hit groups. The second group hits two actors, taking
    // minion 501 from 3 to 2 and the champion from 8 to 7, so two numbers can show together.
    Feed(R"(111 {"type":2,"oid":0,"skill_id":10002090}
            115 {"cells":[0]}
            117 {"dmg":-12,"dmg_disp":1,"stat":{"type":2,"oid":1,"hp":8}}
            106
            115 {"cells":[8,77]}
            117 {"dmg":1,"dmg_disp":1,"stat":{"type":1,"oid":501,"hp":2}}
            117 {"dmg":1,"dmg_disp":1,"stat":{"type":2,"oid":1,"hp":7}}
            112)");
    // Watching starts with no step after Feed, otherwise the short wind-up could be missed.
    const auto seen = Watch(Actor(kMe), Actor(kThem));
    EXPECT_THAT(seen, IsSupersetOf({"wind-up", "projectile", "ring", "hit-stop", "dark", "two numbers", "cheer 500",
                                    "wind-down"}));
    // Minion 501 belongs to the side that was hit, so it must not cheer.
    EXPECT_FALSE(seen.contains("cheer 501"));
}

TEST_F(Impacts, OneImpactTurnsLungesFreezesShakesDarkensDissolvesAndMovesAPet) {
    Deal();
    Summon(kMe, 500, kQueen, 4);
    const auto queen = World()->GetMinionControlByUID(500);
    Feed(R"(111 {"type":1,"oid":500,"skill_id":)" + ToText(kSmite) + R"(}
            117 {"dmg":3,"dmg_disp":1,"stat":{"type":2,"oid":1,"hp":8}}
            112)");
    EXPECT_THAT(Watch(queen, Actor(kThem)),
                IsSupersetOf({"turn", "lunge", "hit-stop", "shake", "dark", "dissolve", "pet"}));
    // The pet went to the victim during the impact and must be back beside its owner when the six
    // seconds are over.
    EXPECT_LT(glm::distance(queen->GetPetControl()->Position(), queen->Position()), 0.1f);

    // Removing the queen frees cell 4 for the next minion. The pet has to leave with her, and the
    // newcomer must not inherit it.
    Feed(R"(108 {"minions":[{"minion_id":500}]})");
    Summon(kMe, 501, kHen, 4);
    EXPECT_FALSE(World()->GetMinionControlByUID(501)->GetPetControl());
    EXPECT_EQ(Live<uPetControl>(), 0);
}

TEST_F(Impacts, TheServersSkillsLayATrapMoveTheChampionAndSpringTheTrap) {
    Deal({kSnare, kLeap});
    const auto play = [](int tid, int cell) {
        // The front card is the one sent, so the calls must follow the order of the hand: kSnare,
        // then kLeap.
        Me()->UseCard_SendSkill(FirstCard(), tid, kAtCell, cell);
        // Nothing plays until the answer to the request arrives, so this waits for a skill
        // animation before PlayOut. The comparison accepts eAT_SKILL00 and every value after it in
        // the enum.
        ASSERT_TRUE(StepUntil([] { return Actor(kMe)->GetAniType() >= E_ANI_TYPE::eAT_SKILL00; }));
        ASSERT_TRUE(PlayOut());
    };
    play(kSnare, 9);
    EXPECT_EQ(Live<uGimmickControl>(), 1);
    play(kLeap, 5);
    EXPECT_EQ(Actor(kMe)->CellID(), 5);
    EXPECT_TRUE(IsInPlace(Actor(kMe)));

    // Passing the turn on is what springs the trap: it leaves the board and a single number pops
    // up.
    sMGR_aEventHub::GameProcessor()->send_LNP_END_OF_TURN();
    ASSERT_TRUE(StepUntil([] { return Live<uGimmickControl>() == 0; }));
    EXPECT_TRUE(StepUntil([] { return Live<uPopNumber>() == 1; }));
}

TEST_F(Impacts, ResultsApplyWithoutAnOwnerAndOnlyShownAmountsGiveNumbers) {
    Deal();
    const int discarded = FirstCard();
    // No minion 77 exists, so the results must apply without a caster. Two head numbers are due,
    // for the 3 mana and the 2 gold. The 118 without an amount gives none, and dmg_disp 0 keeps
    // the damage from popping up.
    Feed(R"(111 {"type":1,"oid":77,"skill_id":)" + ToText(kCleave) + R"(}
            116 {"type":2,"oid":1,"cell_pos":6}
            117 {"dmg":2,"dmg_disp":0,"stat":{"type":2,"oid":1,"hp":8}}
            118 {"is_plus":1,"mp":3,"stat":{"type":2,"oid":0}}
            118 {"is_plus":1,"stat":{"type":2,"oid":0}}
            120 {"is_plus":1,"gold":2,"stat":{"type":2,"oid":1,"gold":7}}
            121 {"actor_guid":0,"cid":901}
            125 {"actor_guid":0,"cids":[)" +
         ToText(discarded) + "]}\n112");
    // The numbers are short-lived, so they are counted before the rest is played out.
    ASSERT_TRUE(StepUntil([] { return Live<uHeadNumber>() > 0; }));
    EXPECT_EQ(Live<uHeadNumber>(), 2);
    EXPECT_EQ(Live<uPopNumber>(), 0);
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(Actor(kThem)->CellID(), 6);
    EXPECT_FALSE(Me()->GetCardToCID(discarded));
    // The new card may reach the hand after the impact has ended, so it is waited for, while the
    // discarded one must already be gone.
    EXPECT_TRUE(StepUntil([] { return static_cast<bool>(Me()->GetCardToCID(901)); }));
}

TEST_F(Impacts, AMissingOrBrokenScriptShowsItsPopupsAndTheMatchGoesOn) {
    Deal();
    // Replaces the script that the last case resolves to, so this must come before the loop.
    AddResources({{"Data_Client/Impact/enter_archer.xml", "<root><loop/></root>"}});
    // The cases fail at different stages: no id at all, an id without a row, and a row whose
    // script cannot be used.
    const std::pair<int, const char*> cases[] = {{0, "Impact ID가 없습니다."},
                                                 {12345, "aiImpactEventID : 12345"},
                                                 {20011860, "mstrResource : Data_Client/Impact/enter_archer"}};
    for (const auto& [id, message] : cases) {
        int calls = 0;
        sMGREvent::Instance()->StartImpactEvent(id, Actor(kMe), nullptr, true, [&calls] { ++calls; });
        // Checked without a step in between: a failed start must still call back at once and
        // exactly once, or whoever waits for the impact would hang.
        EXPECT_EQ(calls, 1);
        std::string shown;
        // One failure can raise several popups in a row. Each text is added before OK closes its
        // box, and half a second lets the next one open.
        for (int boxes = 0; boxes < 3; ++boxes, PressOk(), StepSeconds(0.5)) shown += BoxText();
        EXPECT_THAT(shown, testing::HasSubstr(message));
    }
    Feed("111 {\"type\":2,\"oid\":0,\"skill_id\":12345}\n112");
    EXPECT_TRUE(PlayOut(5));
}

TEST_F(Impacts, EverySkillShowsItsHitAndLeavesTheBoardAsItWas) {
    // A roll of 6 puts the opponent on cell 5, the cell that the fed hit names.
    Deal({}, 6);
    const auto camera = uCamController::Instance()->Get3DCamera();
    const float size = camera->orthographicSize;
    std::set<std::string> played;
    for (const auto& skill : LoadTable<uSkillTemplate>(Files::ProgramFolder() + "/cdn/tables")) {
        const std::string script = StaticTable::Instance()->GetResPathTemplateByInt(skill.miTID)->mstrResource;
        // Skills that share a script are played once, under the first skill that names it.
        if (!played.insert(script).second) continue;
        SCOPED_TRACE(script);
        Feed(R"(111 {"type":2,"oid":0,"skill_id":)" + ToText(skill.miTID) + R"(}
                115 {"cells":[5]}
                117 {"dmg":3,"dmg_disp":1,"stat":{"type":2,"oid":1,"hp":8}}
                118 {"is_plus":1,"stat":{"type":2,"oid":1}}
                119 {"stat":{"type":2,"oid":1}}
                122 {"type":2,"oid":1}
                112)");
        ASSERT_TRUE(StepUntil([] { return Live<uPopNumber>() == 1; }));
        Step(6);
        // Keeps the part after the last slash, so Data_Client/Impact/enter_archer becomes
        // enter_archer. Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps
        // the whole name.
        Shot(script.substr(script.rfind('/') + 1));
        ASSERT_TRUE(PlayOut());
        // The old number must be gone before the next skill, or the next wait for one number would
        // end at once on this one.
        ASSERT_TRUE(StepUntil([] { return Live<uPopNumber>() == 0; }));
        Step(10);
        EXPECT_TRUE(IsInPlace(Actor(kMe)));
        EXPECT_FALSE(IsDark(Actor(kThem)));
        EXPECT_FLOAT_EQ(camera->orthographicSize, size);
    }
    StepSeconds(2);
    // Only effects that came from impacts must be gone. Others may stay on the board.
    for (const auto& effect : World()->Object()->GetComponentsInChildren<uEffectParent>())
        EXPECT_FALSE(effect->GetEffectName().starts_with("Effect/impact/")) << effect->GetEffectName();
}

}  // namespace
