#include "platform/core/text.h"
#include "tests/support/game.h"

namespace {

TEST(CommandLine, ABadFlagGetsOneLineAndStatusTwo) {
    const TempFolder folder;
    for (const char* flag :
         {"--nonsense", "--size=big", "--set=novalue", "--seed=x", "--content-host=ftp://a", "--scene=nowhere"}) {
        ChildProcess game({"vellomar", "--headless", "--data-dir", folder.Path(), flag}, folder / "log");
        EXPECT_EQ(game.Wait(), 2) << flag;
        EXPECT_EQ(SplitWords(Files::Read(folder / "log").value(), "\n").size(), 1u) << flag;
    }
}

TEST(CommandLine, ASettingThatTheGameCannotUseIsRefusedWithTheValuesItTakes) {
    const TempFolder folder;
    for (const auto& [setting, takes] : {std::pair("Language=Korean", "ko, en, ja, de, fr, ru, es or pt"),
                                         {"Language=zh", "ko, en"},
                                         {"mSceneType=1", "0, 3 or 4"},
                                         {"mServerType=9", "0, 1, 2"},
                                         {"SkipTutorial=yes", "true or false"},
                                         {"TimeZone=Mars/Olympus", "Asia/Seoul"},
                                         {"Clock=soon", "2026-03-01"},
                                         {"StoreFailure=Broke", "PaymentDeclined"}}) {
        ChildProcess game({"vellomar", "--headless", "--data-dir", folder.Path(), "--set", setting}, folder / "log");
        EXPECT_EQ(game.Wait(), 2) << setting;
        const auto lines = SplitWords(Files::Read(folder / "log").value(), "\n");
        ASSERT_EQ(lines.size(), 1u) << setting;
        EXPECT_THAT(lines.front(), testing::AllOf(testing::HasSubstr(setting), testing::HasSubstr(takes)));
    }
}

TEST(CommandLine, AKeyThatNoSettingHasIsRefusedWithTheNearestOne) {
    const TempFolder folder;
    for (const auto& [setting, nearest] :
         {std::pair("language=ko", "the nearest is Language"), {"Nonexistent=1", "there is no setting Nonexistent"}}) {
        ChildProcess game({"vellomar", "--headless", "--data-dir", folder / "data", "--set", setting}, folder / "log");
        EXPECT_EQ(game.Wait(), 2) << setting;
        const auto lines = SplitWords(Files::Read(folder / "log").value(), "\n");
        ASSERT_EQ(lines.size(), 1u) << setting;
        EXPECT_THAT(lines.front(), testing::AllOf(testing::HasSubstr(setting), testing::HasSubstr(nearest)));
        EXPECT_FALSE(Files::Exists(folder / "data")) << setting;
    }
}

TEST(ControlChannel, CountsFramesAndSurvivesBadLines) {
    Game game({"--scene", "ui_gallery"});
    for (const char* line :
         {"nonsense", "[]", "{}", R"({"do":"dance"})", R"({"do":"step","frames":"many"})", R"({"do":"wait"})"}) {
        EXPECT_THAT(game.Send(line), testing::StartsWith(R"({"ok":false,"error":")")) << line;
    }
    game.Step(120);
    EXPECT_NEAR(game.Look().time, 2, 1e-6);
    EXPECT_FALSE(game.Try("wait", "scene", "elsewhere", "seconds", 1));
    EXPECT_NEAR(game.Look().time, 3, 0.02);
    game.WaitScene("ui_gallery");
}

TEST(ControlChannel, TheEndOfInputQuits) {
    const TempFolder folder;
    ChildProcess game({"vellomar", "--headless", "--control", "--data-dir", folder.Path(), "--scene", "ui_gallery"});
    game.CloseInput();
    EXPECT_EQ(game.Wait(), 0);
}

}  // namespace
