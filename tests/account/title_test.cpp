#include "account/player_manager.h"
#include "account/title/title_scene.h"
#include "net/records/match_records.h"
#include "platform/app/settings.h"
#include "platform/services/local_service.h"
#include "proto/packet_frame.h"
#include "proto/server_messages.h"
#include "tests/support/one_word_server.h"
#include "tests/support/online_test.h"
#include "tutorial/tutorial_manager.h"

using namespace testing;

namespace {

class TitleScene : public OnlineTest {
protected:
    // Bare scenes under the names of the real destinations. Arriving there can be checked without
    // loading what those scenes contain.
    TitleScene() {
        ZipEntries destinations;
        for (const char* scene : {"sc_lobby_loading", "sc_lobby", "sc_ingame"}) {
            destinations.insert(destinations.end(),
                                {Format("scenes/{0}.xml", scene),
                                 Format(R"(<scene><object name="{0}"><uBaseScene/></object></scene>)", scene)});
        }
        AddResources(destinations);
    }

    static void WaitFor(const std::string& path) {
        // Throws instead of returning false, so a test stops at the step that went wrong and names
        // the path. The short wait afterwards gives the screen time to settle before a tap.
        if (!StepUntil([&] { return IsShown(path); })) throw std::runtime_error(path + " is not shown");
        StepSeconds(0.3);
    }
    static void Press(const std::string& path) {
        WaitFor(path);
        Tap(path);
    }
    static bool Reaches(std::string_view scene) {
        return StepUntil([&] {
            // The name alone is not enough: the change must also be over, or the next step could
            // act in the middle of it.
            return uScene::CurrScene() && uScene::CurrScene()->Name() == scene &&
                   !sMGRSystem::Instance()->IsChangingScene();
        });
    }
    static bool Tells(std::string_view key) {
        // Waits for any box and then compares its text, so a wrong message fails at once instead
        // of after the full wait.
        return StepUntil([] { return bool(Box()); }) && BoxText() == LocalText(key);
    }

    static void OpenSignIn() {
        for (const int agreement : {0, 1}) sMGRPlayer::SetConditions_Agree(agreement, true);
        EnterScene("sc_title");
        Press("Offer/Download");
        WaitFor("SignIn/Google");
    }
    static void SignIn() {
        OpenSignIn();
        Press("SignIn/Google");
        ASSERT_TRUE(Reaches("sc_lobby_loading"));
    }

    /// Starts over, as a player whose match runs at that port.
    void ReturnToMatch(const std::string& port) {
        // A status of 1 with an address and a key tells the title scene that a match is still
        // running.
        const MyStatusAck status{.myStatus = 1, .dcServerIp = "127.0.0.1", .dcServerPort = port, .matchKey = "key"};
        mStandIn.Order({.on = "MyStatusReq", .body = R"({"retCode":0,"data":)" + ToJson(status) + "}"});
        EnterScene("sc_title");
    }
    void ReturnToMatch(OneWordServer& server, const std::string& answer) {
        ReturnToMatch(server.port);
        // The game connects only while frames are stepped, so the server tries to answer between
        // steps until a connection is there.
        ASSERT_TRUE(StepUntil([&] { return server.TrySay(answer); }));
    }
};

TEST(DownloadSize, IsInWholeMegabytes) {
    // Rounds down to whole megabytes but never below 1 for a real size: 1 byte gives 1, and
    // 2,097,151 bytes, one short of two megabytes, also give 1. Zero and negative sizes give 0.
    for (const auto& [bytes, megabytes] : {std::pair{-1, 0}, {0, 0}, {1, 1}, {2097151, 1}, {2097152, 2}, {3145727, 2}})
        EXPECT_EQ(uTitleScene::ToMegabytes(bytes), megabytes) << bytes;
}

TEST_F(TitleScene, TheTermsNeedBothRequiredTicksAndStoreOnlyThose) {
    EnterScene("sc_title");
    Press("Terms/News");
    Press("Service/Agree");
    // The news tick is optional, so with it and one of the two required ticks the start button
    // stays hidden.
    EXPECT_FALSE(IsShown("Terms/Start"));
    Press("Terms/AgreeAll");
    EXPECT_TRUE(IsShown("Terms/Start") && !IsShown("Terms/AgreeAll"));
    // A second press takes the tick away again, which swaps the start button back for the one that
    // agrees to everything.
    Press("Privacy/Agree");
    EXPECT_TRUE(!IsShown("Terms/Start") && IsShown("Terms/AgreeAll"));
    Press("Privacy/Detail");
    EXPECT_TRUE(mLog.Has(Settings::Get("ProductSiteUrl") + "/PrivacyPolicy_en"));

    Press("Privacy/Agree");
    Press("Terms/Start");
    WaitFor("Offer/Download");
    EXPECT_TRUE(sMGRPlayer::GetConditions_Agree(0) && sMGRPlayer::GetConditions_Agree(1));
    // The news consent was ticked too but is not stored here; only the two required ones are.
    EXPECT_FALSE(sMGRPlayer::GetConditions_Agree(2));
}

TEST_F(TitleScene, DecliningTheTermsEndsTheGame) {
    EnterScene("sc_title");
    Press("Service/Detail");
    EXPECT_TRUE(mLog.Has(Settings::Get("ProductSiteUrl") + "/TermsOfService_en"));
    // Reading the details opens a page and must not count as declining.
    EXPECT_FALSE(App::IsQuitting());
    Press("Terms/Decline");
    EXPECT_TRUE(App::IsQuitting());
    EXPECT_FALSE(sMGRPlayer::GetConditions_Agree(0));
}

TEST_F(TitleScene, SilentSizeQueriesShowTheConnectingMarkAndStillLeadToTheOffer) {
    for (const int agreement : {0, 1}) sMGRPlayer::SetConditions_Agree(agreement, true);
    // Size queries never get an answer, so the scene has to give up on them by itself.
    mStandIn.Order({.method = "HEAD", .times = Fault::kAlways, .hold = true});
    EnterScene("sc_title");
    ASSERT_TRUE(StepUntil([] { return IsShown("Connecting"); }));
    // Speeds up the wait for that moment. It is set back at the end because the scale is not tied
    // to this scene.
    Time::SetScale(20);
    WaitFor("Offer/Download");
    EXPECT_FALSE(IsShown("Connecting") || IsShown("ConnectBlocker"));
    // With no size known the offer still appears, and names 1 MB.
    EXPECT_TRUE(IsTextShown(LocalText("login_front_01", "1 MB")));
    Time::SetScale(1);
    mStandIn.ClearFaults();
}

TEST_F(TitleScene, DecliningTheDownloadEndsTheGame) {
    for (const int agreement : {0, 1}) sMGRPlayer::SetConditions_Agree(agreement, true);
    EnterScene("sc_title");
    Press("Offer/Cancel");
    EXPECT_TRUE(App::IsQuitting());
    EXPECT_FALSE(IsShown("SignIn/Google"));
}

TEST_F(TitleScene, TheHiddenLogAndTheBackKey) {
    OpenSignIn();
    // The first four taps do nothing, the fifth opens the log and the sixth closes it.
    for (const bool shown : {false, false, false, false, true, false}) {
        Tap("Corner/ViewLog");
        EXPECT_EQ(IsShown("UI/Log"), shown);
    }
    PressKey(Key::Escape);
    EXPECT_TRUE(Tells("popup_question_close"));
    // A second press of the back key dismisses the question instead of confirming it.
    PressKey(Key::Escape);
    EXPECT_FALSE(Box() || App::IsQuitting());
}

TEST_F(TitleScene, EveryFailedSignInLeadsBackToTheButtons) {
    OpenSignIn();
    // Each pair is a sign-in code and the ending of its message; 19 and 51 share one. The buttons
    // must work again after each box, or the next press would fail.
    for (const auto& [code, key] : {std::pair{"6", "01"}, {"10", "03"}, {"19", "04"}, {"51", "04"}, {"7", "05"}}) {
        Settings::Set("SignInOutcome", code);
        Press("SignIn/Google");
        EXPECT_TRUE(Tells(std::string("guide_client_error_") + key)) << code;
        PressOk();
    }
    // The outcomes are used up in order: this press is cancelled, which shows no box, and the
    // later ones succeed.
    Settings::Set("SignInOutcome", "cancel,ok");
    Press("SignIn/Google");
    WaitFor("SignIn/Google");
    EXPECT_FALSE(Box());

    sMGRTutorial::Instance()->bSkipTuto = false;
    mStandIn.SkipTutorials();
    // Each round fails one request later than the one before, and each must lead back to the
    // buttons.
    for (const char* request : {"LoginReq", "MyStatusReq", "AchieveListTutorReq"}) {
        mStandIn.Order({.on = request, .retCode = 11005});
        Press("SignIn/Google");
        WaitFor("SignIn/Google");
    }
    Press("SignIn/Google");
    EXPECT_TRUE(Reaches("sc_lobby_loading"));
    // One refused login, two that got past it and failed later, and the final one make four.
    EXPECT_THAT(mStandIn.Requests("LoginReq"), SizeIs(4));
    EXPECT_THAT(Files::Read(LocalService::PathOf("app_events.log")), Optional(Not(HasSubstr("tutorial"))));
}

TEST_F(TitleScene, ANewPlayerIsSentIntoTheTutorial) {
    sMGRTutorial::Instance()->bSkipTuto = false;
    OpenSignIn();
    Press("SignIn/Facebook");
    EXPECT_TRUE(StepUntil([] {
        // The file may not exist yet while stepping, hence the empty default.
        return ::Contains(Files::Read(LocalService::PathOf("app_events.log")).value_or(""), "tutorial_completion");
    }));
}

TEST_F(TitleScene, AnEmptyLoginReplyEndsTheGame) {
    // The code says success but there is no account in it. This is treated as a version error, and
    // OK ends the game instead of returning to the buttons.
    mStandIn.Order({.on = "LoginReq", .body = R"({"retCode":0,"data":null})"});
    OpenSignIn();
    Press("SignIn/Google");
    EXPECT_TRUE(Tells("popup_question_versionerror_close"));
    PressOk();
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(TitleScene, AMatchThatCannotBeRejoinedLeadsToTheLobby) {
    SignIn();
    const auto expectLobbyAfter = [](const char* key) {
        EXPECT_TRUE(Tells(key)) << BoxText();
        PressOk();
        EXPECT_TRUE(Reaches("sc_lobby_loading"));
    };
    // The server lives only until the end of this statement, so its port is a valid number with
    // nobody listening.
    const std::string closedPort = OneWordServer().port;
    // Not a number, zero, one above the highest port, and a closed one: all four end in the same
    // message.
    for (const std::string& port : {std::string("port"), std::string("0"), std::string("65536"), closedPort}) {
        SCOPED_TRACE(port);
        ReturnToMatch(port);
        expectLobbyAfter("guide_client_error_09");
    }
    // An empty answer and a well-formed frame without any match data are both refused.
    for (const std::string& answer : {std::string(), EncodeFrame(pack_SNP_RECONN_INFO())}) {
        OneWordServer server;
        ReturnToMatch(server, answer);
        expectLobbyAfter("guide_client_error_09");
        // The load type must not be left at reconnect, or the next match would start as a rejoined
        // one.
        EXPECT_EQ(sMGRPlayer::Instance()->GetInGameSceneValue().meBattleLoadType, E_BATTLE_LOAD::eBL_NORMAL);
    }

    JoinRoomReq join;
    join.vid = sMGRPlayer::Instance()->VID();
    join.champType = 1;
    ReturnToMatch(OrEmpty(mStandIn.Ask(join).dcServerPort));
    expectLobbyAfter("guide_client_error_10");
}

TEST_F(TitleScene, ARunningMatchIsRejoined) {
    SignIn();
    pack_SNP_RECONN_INFO info;
    // Room type 2 is the one that becomes a friend match below.
    info.room_type = 2;
    info.cells = {1, 2};
    info.my_guid = 1;
    info.players.resize(2);
    // Two players with oid 0 and 1, each status being a JSON text of its own; doubled braces are
    // literal.
    for (int each = 0; each < 2; ++each) info.players[each].status = Format(R"({{"oid":{0}}})", each);
    OneWordServer server;
    ReturnToMatch(server, EncodeFrame(info));

    ASSERT_TRUE(Reaches("sc_ingame")) << BoxText();
    const uInGameSceneValue& match = sMGRPlayer::Instance()->GetInGameSceneValue();
    EXPECT_EQ(match.meMatchingType, E_MATCHING_TYPE::eMT_MATCHING_FRIEND);
    EXPECT_EQ(match.meBattleLoadType, E_BATTLE_LOAD::eBL_RECONNECT);
    EXPECT_EQ(match.mstrStageSceneName, "stage_001");
}

TEST_F(TitleScene, TheLoginSceneLogsInOnce) {
    LogIn();
    // Forgets the requests of the login above, so that the count below covers only this scene.
    mStandIn.ForgetRequests();
    EnterScene("sc_login");
    EXPECT_EQ(TextOf("Foot/Server"), "Server : 개발 서버");
    Tap("Foot/Login");
    // Tapped twice without a wait between, as an impatient player would; only one request may go
    // out.
    Tap("Foot/Login");
    EXPECT_TRUE(Reaches("sc_lobby"));
    EXPECT_THAT(mStandIn.Requests("/controller/"), SizeIs(1));
}

}  // namespace
