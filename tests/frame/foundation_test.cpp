/*
 * Exercises the base layer that other code builds on: three kinds of singleton, pools for plain
 * records and for scene objects, start settings and the debug log. The types declared first are
 * minimal users of those templates. Most tests follow one object through creation, release and
 * destruction, and step the engine after a destroy before they look again. Messages are compared
 * through the captured log, so their exact wording is part of what is checked.
 */
#include <thread>

#include "frame/class_pool.h"
#include "frame/object_pool.h"
#include "frame/singleton.h"
#include "frame/start_setting.h"
#include "platform/app/settings.h"
#include "platform/scene/registry.h"
#include "tests/support/engine_test.h"

struct Placed : ObjectSingleton<Placed> {};
struct Named : SingletonObject<Named> {};
// Records at which point of its creation the instance becomes reachable. OnCreate runs before it
// is cached, so Check is still false there; OnCreated runs afterwards and can go through Instance
// without starting a second creation.
struct Made : InstanceSingleton_ever<Made> {
    void OnCreate() override { cachedAtCreation = Check(); }
    void OnCreated() override { ++Instance()->createdCount; }

    bool cachedAtCreation = true;
    int createdCount = 0;
};
struct Token : uObjectPoolParent<Token> {};
// Registration makes the type known by name, so that the templates below can hold a Token element.
REGISTER_COMPONENT(Token);

namespace {

// A pooled record that is no scene object. Clearing it does nothing but hand it back to its pool.
struct Line : uClassPoolParent<Line> {
    void ClearReturn() override { ReturnClassPool(); }
};

using FoundationTest = EngineTest;

TEST_F(FoundationTest, APlacedManagerIsFoundAgainAfterItsSceneHasGone) {
    // Check asks quietly, whereas Instance logs an error when nothing is found.
    EXPECT_FALSE(Placed::Check());
    EXPECT_TRUE(mLog.Lines().empty());
    EXPECT_FALSE(Placed::Instance());
    EXPECT_EQ(mLog.Count("There needs to be one active Placed script"), 1);
    // The second round would fail if the destroyed instance of the first were still held.
    for (int round = 0; round < 2; ++round) {
        const auto placed = SceneObject::Create("any")->AddComponent<Placed>();
        EXPECT_EQ(Placed::Instance(), placed);
        placed->Object()->Destroy();
        Step();
    }
}

TEST_F(FoundationTest, AnInstanceSingletonMakesItselfAndIgnoresStrays) {
    const auto stray = SceneObject::Create("stray")->AddComponent<Made>();
    EXPECT_TRUE(mLog.Has("### Error : Irregular Constructor Call of InstanceSingleton : Made"));
    EXPECT_FALSE(Made::Check());
    // A component added by hand is reported and never adopted; asking for the instance makes
    // another one on an object named after the type.
    EXPECT_NE(Made::Instance(), stray);
    EXPECT_EQ(Made::Instance()->Name(), "Made");
    EXPECT_FALSE(Made::Instance()->cachedAtCreation);
    EXPECT_EQ(Made::Instance()->createdCount, 1);

    Made::Instance()->Object()->Destroy();
    Step();
    // The object made after the destroy has a count of its own, which again stands at 1.
    EXPECT_EQ(Made::Instance()->createdCount, 1);
}

TEST_F(FoundationTest, ASingletonObjectMovesUnderANewParent) {
    EXPECT_FALSE(Named::Instance());
    SceneObject::Create("any")->AddComponent<Named>();
    // No object called Managers has been set up here, so the call makes that root itself.
    // Destroying the root takes the singleton along, which is what writes the log line.
    Named::Instance()->SetParent("Managers", true);
    EXPECT_EQ(Named::Instance()->Object()->Path(), "Managers/any");
    Scenes::FindRoot("Managers")->Destroy();
    Step();
    EXPECT_TRUE(mLog.Has("[SingletonObject] Instance 'Named' destroyed onDestroy."));
}

TEST_F(FoundationTest, RecordsComeBackNewestFirstOnceAndMayOutliveTheirPool) {
    auto pool = std::make_unique<uMGRClassPool<Line>>();
    const auto first = pool->GetClassAtList(), second = pool->GetClassAtList();
    // An action bound to the record shows that handing it back cuts such ties: it tests false
    // afterwards, so a callback from the earlier use cannot reach the next one.
    const Action bound(first.get(), [] {});
    first->ClearReturn();
    second->ClearReturn();
    // Handing back twice counts once. If it were stored again, first would lie on top and come out
    // before second.
    first->ClearReturn();
    EXPECT_FALSE(bound);
    EXPECT_EQ(pool->GetClassAtList(), second);
    EXPECT_EQ(pool->GetClassAtList(), first);
    EXPECT_NE(pool->GetClassAtList(), first);
    pool.reset();
    // The record is still held here after its pool has gone, and handing it back must then simply
    // do nothing harmful.
    first->ClearReturn();
}

TEST_F(FoundationTest, ObjectsComeBackUnderTheirOwnNameAndMayOutliveTheirPool) {
    AddResources({{"red.xml", "<object at='1 2'><Token/></object>"},
                  {"blue.xml", "<object><Token/></object>"},
                  {"bare.xml", "<object/>"}});
    auto pool = std::make_unique<uMGRObjPool<Token>>();
    const auto shelf = SceneObject::Create("shelf");
    pool->Initialize(shelf);
    const auto first = pool->GetObjectAtDic("red"), second = pool->GetObjectAtDic("red");
    first->ReturnObjectPool();
    second->ReturnObjectPool();
    first->ReturnObjectPool();
    // A returned object is parked inactive under the shelf, and the position (1, 2) from its
    // template is reset to zero.
    EXPECT_TRUE(first->Object()->Parent() == shelf && !first->Object()->IsActiveSelf());
    EXPECT_EQ(first->Object()->LocalPosition(), kZero);
    // An object waiting under red does not serve a request for blue, nor one made through the
    // list, which keeps its own stock.
    EXPECT_NE(pool->GetObjectAtDic("blue"), second);
    EXPECT_NE(pool->GetObjectAtList("red"), second);
    EXPECT_EQ(pool->GetObjectAtDic("red"), second);
    // Nothing comes back for a template that does not exist, for one without a Token, or for an
    // absent bundle.
    EXPECT_FALSE(pool->GetObjectAtDic("missing") || pool->GetObjectAtDic("bare") ||
                 pool->GetObjectAtDic_AssetBundle("a", "b"));

    // At this point first lies in the pool and second is in use. Clearing destroys only the
    // waiting one; second lives on and is destroyed when it is returned, as no pool is left to
    // take it.
    pool->Clear();
    pool.reset();
    Step();
    EXPECT_TRUE(second && !first);
    second->ReturnObjectPool();
    Step();
    EXPECT_FALSE(second);
}

TEST_F(FoundationTest, StartSettingsAreReadAndOverridden) {
    AddResources({{"StartSetting.json", R"({"mSceneType":3,"DevLogin":true})"}});
    // Settings beat the file and may name things that it lacks: the server type comes from here
    // alone, and the text false overrides the file's true.
    Settings::Set("mServerType", "5");
    Settings::Set("DevLogin", "false");
    sStartSetting::InitSetting();
    EXPECT_EQ(sStartSetting::StartSceneType(), E_SATRT_SCENE_TYPE::eST_START);
    EXPECT_EQ(sStartSetting::StartServerType(), E_START_SERVER_TYPE::eST_QA_강제지정);
    EXPECT_FALSE(sStartSetting::isDevLogin());
}

TEST_F(FoundationTest, UnreadableOrMissingStartSettingsLeaveTheDefaults) {
    // One value of the wrong type discards the whole file, so the readable scene type 3 is not
    // taken either.
    AddResources({{"StartSetting.json", R"({"mSceneType":3,"DevLogin":[]})"}});
    sStartSetting::InitSetting();
    EXPECT_EQ(sStartSetting::StartSceneType(), E_SATRT_SCENE_TYPE::eST_TITLE);
    Resources::SetSources({});
    sStartSetting::InitSetting();
    EXPECT_EQ(mLog.Count("@@ Error : StartSetting"), 2);
}

TEST_F(FoundationTest, StartSettingsAreWrittenOnlyWhenTheyChange) {
    // The file is written to a path relative to the working directory, so that is moved into the
    // test's data folder first.
    std::filesystem::current_path(mDataDir.Path());
    const std::string file = "Assets/Resources/StartSetting.json";
    sStartSetting::WriteSetting({}, {}, false, false, false, false, false);
    // Values equal to the defaults leave no file behind.
    EXPECT_FALSE(Files::Exists(file));
    sStartSetting::WriteSetting(E_START_SERVER_TYPE::eST_LIVE, {}, true, false, false, false, false);
    EXPECT_THAT(Files::Read(file).value(),
                testing::StartsWith(R"({"mSceneType":0,"mServerType":3,"SkipTutorial":true,)"));
}

TEST_F(FoundationTest, LinesCarryTheNickname) {
    Debug::Log("x");
    // Braces in a nickname must come out as they are, even in lines that are formatted themselves.
    // The prefix also reaches lines from other threads.
    Debug::SetPlayerNickName("{0}");
    std::jthread([] { Debug::LogNet("sent"); }).join();
    Debug::LogWarningFormat("{0}!", 1);
    Debug::LogError("plain");
    Debug::LogErrorValue(5);
    // An empty nickname still gives an empty prefix, unlike the first line, which was logged
    // before any nickname was set and has none.
    Debug::SetPlayerNickName("");
    Debug::Log("Play", "#Tutorial#");
    // Ninety steps make 1.5 s. Both timed calls share one clock, so the second reports 0 elapsed.
    Step(90);
    Debug::LogTime("t");
    Debug::LogToFilterTime("u", "Patch");
    std::vector<std::string> lines;
    for (const LogLine& line : mLog.Lines()) lines.push_back(line.text);
    EXPECT_THAT(lines, testing::ElementsAre("x", "##### NewNickName : [ID:{0}] ", "# Network #[ID:{0}] sent",
                                            "[ID:{0}] 1!", "plain", "[ID:{0}]  msg:5", "##### NewNickName : [ID:] ",
                                            "#Tutorial#[ID:] Play", "[ID:] tCurTime : 1.5ElapsedTime : 1.5",
                                            "[ID:] u CurTime : 1.5 ElapsedTime : 0 <Patch>"));
}

// A hush counts its own thread's info lines, of every form, and lets warnings, errors and other threads through.
TEST_F(FoundationTest, AHushCountsItsThreadsInfoLinesAndLetsTheRestThrough) {
    mLog.Clear();
    {
        Debug::Hush outer;
        Debug::Log("a");
        {
            Debug::Hush inner;
            Debug::LogSFG("b");
            Debug::LogFormat("{0}", "c");
            Debug::LogToFilter("d", "Network");
            EXPECT_EQ(inner.Count(), 3u);
        }
        Debug::LogNet("e");
        Debug::LogWarning("warned");
        Debug::LogError("failed");
        std::jthread([] { Debug::Log("elsewhere"); }).join();
        // Only a and e count here; the three lines inside the inner scope belong to that hush
        // alone.
        EXPECT_EQ(outer.Count(), 2u);
    }
    Debug::Log("after");
    std::vector<std::string> lines;
    for (const LogLine& line : mLog.Lines()) lines.push_back(line.text);
    EXPECT_THAT(lines, testing::ElementsAre(testing::EndsWith("warned"), "failed", testing::EndsWith("elsewhere"),
                                            testing::EndsWith("after")));
}

TEST_F(FoundationTest, AServersVeryLongNicknameGoesIntoTheLinesCutShort) {
    std::string name = "가";
    name += std::string(200'000, 'W');
    Debug::SetPlayerNickName(name);
    mLog.Clear();
    Debug::Log("x");
    // The cut keeps 32 characters, not bytes: the first one takes three bytes in UTF-8 and still
    // counts as one, which leaves room for 31 more.
    const std::string expected = "[ID:가" + std::string(31, 'W') + "] x";
    EXPECT_EQ(mLog.Lines().back().text, expected);
    // No value removes the prefix altogether, so that it does not carry over into later tests.
    Debug::SetPlayerNickName(std::nullopt);
}

}  // namespace
