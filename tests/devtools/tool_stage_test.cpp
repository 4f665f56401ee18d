/*
 * Tests the stage on which developers place actors and play impact scripts. The fixture opens the
 * scene before each test body; Event and Play build a small script as XML and hand it to the
 * preview, which runs it on the stage's own actor. PlayOut then steps frames until the preview
 * holds no running script. A script that ends by itself raises mEnded through its callback, which
 * is how the tests tell an end from a stop.
 */
#include "battleview/actors/champ_control.h"
#include "battleview/actors/minion_control.h"
#include "battleview/actors/model_control.h"
#include "battleview/actors/pet_control.h"
#include "battleview/board/cell.h"
#include "battleview/board/effects/effect_parent.h"
#include "battleview/board/world_manager.h"
#include "battleview/hud/pop_number.h"
#include "battleview/impact/impact_execute.h"
#include "devtools/stage/event_editor.h"
#include "devtools/stage/tool_actor.h"
#include "devtools/stage/tool_card.h"
#include "platform/audio/audio_source.h"
#include "tests/devtools/tool_scene_test.h"

namespace {

class ToolStageTest : public ToolSceneTest {
protected:
    // The ASSERTs sit in Open, a void function, because they return from where they stand and so
    // cannot be used in a constructor.
    ToolStageTest() { Open("sc_tool_stage"); }

    static Ref<uToolActor> Stage() { return Scenes::FindComponent<uToolActor>(); }
    static Ref<sMGREventEditor> Preview() { return sMGREventEditor::Instance(); }

    /// A script whose LOOP is these events, and lasts a second.
    void Play(std::string_view events, int loops = 1) {
        // The END event at time 1 gives the loop its length. The ready and end parts are present
        // but empty, so nothing plays before or after the loop.
        const std::string xml = Format(
            R"(<root><impacteventxml>{0}<impactevent eventtype="eIE_END" eventtime="1"/></impacteventxml><impacteventxml_ready/><impacteventxml_end/></root>)",
            events);
        Preview()->StartImpactEvent(std::make_shared<uImpactEventXml>(xml), Stage()->EditorControl(), loops, true, true,
                                    true, [this] { ++mEnded; });
    }
    // The event is due at time 0, at the start of each loop. The values are pasted in as
    // ready-made XML attributes.
    static std::string Event(std::string_view type, std::string_view values) {
        return Format(R"(<impactevent eventtype="eIE_{0}" eventtime="0" {1}/>)", type, values);
    }
    // The result must be used: false means that the script was still running when the wait gave
    // up.
    [[nodiscard]] static bool PlayOut() {
        return StepUntil([] { return !Preview()->ImpactExecute(); });
    }

    int mEnded = 0;
};

TEST_F(ToolStageTest, CopiesStandOneToACellAndOutlastTheStage) {
    // Copy is pressed three times but two copies stand: the second press finds its cell already
    // taken. Reload comes last to show that the copies outlive it.
    for (const char* button : {"Copy", "Copy", "TargetCell/Next", "Copy", "Reload"}) Press(button);
    EXPECT_EQ(Scenes::Find("Copies")->ChildCount(), 2);
    const auto world = sMGRWorld::Instance();
    EXPECT_GE(world->GetCell(0)->GetMinionArrayIndex(Stage()->GetCellIDToCharCopy(0)), 0);
    EXPECT_GE(world->GetCell(8)->GetChampArrayIndex(Stage()->EditorControl()), 0);
    // The chosen cell is still 1, so its copy goes and the one in cell 0 stays.
    Press("Delete");
    EXPECT_FALSE(Stage()->GetCellIDToCharCopy(1));
    EXPECT_EQ(Scenes::Find("Copies")->ChildCount(), 1);

    Stage()->SetSelectModelRes(uToolActor::E_SELECT_MODEL::eSM_TARGET);
    EXPECT_TRUE(Stage()->SelectActionEventXml());
    Press("Target/Next");
    EXPECT_FALSE(Stage()->SelectActionEventXml()) << "it went with the old model";

    const auto card = Scenes::FindComponent<uToolCard>();
    EXPECT_FALSE(card->GetCardTemplate());
    for (const char* button : {"Card/Next", "Roll"}) Press(button);
    EXPECT_TRUE(card->GetCardTemplate());
    Shot("tool_stage_copies");
}

TEST_F(ToolStageTest, BracketKeysActOnce) {
    // Each row holds a key and the scale expected after it, starting from the row before. From
    // 0.01 the closing bracket goes straight back to 1, then up to 2, and the opening one returns
    // from 2 to 1. A press handled twice would miss its row.
    const std::pair<char, float> presses[] = {{'[', 0.1f}, {'[', 0.01f}, {']', 1}, {']', 2}, {'[', 1}};
    for (const auto& [key, scale] : presses) {
        PressKey(Key{key});
        EXPECT_FLOAT_EQ(Time::Scale(), scale);
    }
}

TEST_F(ToolStageTest, EveryScriptPlaysToItsEnd) {
    // Ten times the speed, so that playing the whole folder takes fewer frames.
    Time::SetScale(10);
    for (const Asset& file : Resources::List("Data_Client/Impact")) {
        const int before = mEnded;
        Preview()->StartImpactEvent(std::make_shared<uImpactEventXml>(file.Bytes()), Stage()->EditorControl(), 1, true,
                                    true, true, [this] { ++mEnded; });
        // An ASSERT, since the next script should not start while this one still occupies the
        // preview.
        ASSERT_TRUE(PlayOut());
        EXPECT_EQ(mEnded, before + 1) << file.Name();
    }
}

TEST_F(ToolStageTest, FilterChoosesWhoMovesAndWhoIsHit) {
    const Ref<uActorControl> owner = Stage()->EditorControl(), target = Stage()->TargetControl();
    // The answer is one actor or none. 3 combines 1 and 2 and picks the owner, while 5 combines 1
    // and 4 and picks the target, so the 4 outweighs the 1.
    const std::pair<int, Ref<uActorControl>> picks[] = {{0, nullptr}, {1, owner},  {2, target},
                                                        {3, owner},   {5, target}, {8, target}};
    for (const auto& [bits, actor] : picks)
        EXPECT_EQ(sMGREventEditor::CheckDataTarget(owner, target, static_cast<E_IMPACT_TARGET>(bits)), actor) << bits;

    Stage()->miSkillCellIndex = 8;
    Play(Event("MOVE", R"(float0="0.2" int0="14")"), 4);
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(owner->CellID(), 1);
    EXPECT_EQ(target->CellID(), 0);

    const std::string hitEnemy = Event("HIT", R"(int0="0" int1="4" int2="0")");
    Play(hitEnemy);
    // No frame is stepped after Play, so the hit, due at time 0, must already have happened inside
    // the call.
    EXPECT_EQ(Scenes::FindComponents<uPopNumber>().size(), 1u);
    // Gives the first number time to vanish; otherwise the check for none below would find it.
    StepSeconds(3);
    target->Object()->Destroy();
    Step();
    Play(hitEnemy + Event("EFFECT_SPLINEMOVE", R"(int0="12" int1="15" string0="Effect/impact/wave_fire_cw")"));
    EXPECT_TRUE(Scenes::FindComponents<uPopNumber>().empty());
    EXPECT_TRUE(mLog.Has("EffectSplineMove CENTER... Not Coding!!!"));
}

TEST_F(ToolStageTest, PetGoesToTheSkillsCell) {
    // Set before Play, because both events are due at time 0.
    Stage()->miSkillCellIndex = 4;
    Play(Event("PET_ACTIVE", R"(int0="0" int1="1" int2="0")") +
         Event("PET_MOVE", R"(float0="0.3" float1="0" float2="0" float3="0" int0="11" int1="0" int2="0")"));
    ASSERT_TRUE(PlayOut());
    EXPECT_LT(glm::distance(Stage()->PetControl()->Position(), sMGRWorld::Instance()->GetCell(4)->Trans()->Position()),
              0.01f);
}

TEST_F(ToolStageTest, StopFadesTheLoopingSoundAndDoesNotCallBack) {
    const auto isLooping = [] {
        // A source counts while it plays this clip above zero volume, so one that has faded out
        // does not.
        return std::ranges::any_of(Scenes::FindComponents<AudioSource>(), [](const auto& source) {
            return source->IsPlaying() && source->Volume() > 0 && source->Clip()->Name() == "Eff_Magic";
        });
    };
    Play(Event("SOUND", R"(float0="1" int0="1" string0="Eff_Magic")"), 10);
    // Halfway through the fourth of ten one-second loops. After the stop the sound must still be
    // heard at 0.25 seconds and be gone by 0.75.
    StepSeconds(3.5);
    Preview()->StopImpactEvent();
    StepSeconds(0.25);
    EXPECT_TRUE(isLooping());
    StepSeconds(0.5);
    EXPECT_FALSE(isLooping());
    EXPECT_EQ(Preview()->EventUpdateTime(), 0);
    // Stopping is not an end, so the callback stays uncalled.
    EXPECT_EQ(mEnded, 0);
}

}  // namespace
