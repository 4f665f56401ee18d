#include <sys/stat.h>

#include <filesystem>

#include "net/records/cdn_records.h"
#include "net/records/match_records.h"
#include "platform/core/md5.h"
#include "platform/core/text.h"
#include "standin/accounts/account.h"
#include "tests/support/lobby_journey.h"

using namespace testing;

namespace {

// Tables that a first start fetches, whether from the CDN or from the web server. A table added to
// the content changes this count.
constexpr size_t kTableCount = 27;
// The tests take this log line as the end of a sign-in: after it, requests can be counted and the
// game can be stopped without cutting the start short.
constexpr const char* kLastReply = "[Web Recv] /AchieveListTutorReq";

/// What in the folder another user of the machine could read, enter or change.
std::vector<std::string> OpenToOthers(const std::string& folder) {
    namespace fs = std::filesystem;
    // These are the mode bits 0077: a folder with 0755 keeps 0055 and counts as open, one with
    // 0700 keeps nothing.
    constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;
    std::vector<std::string> open;
    // The iterator below yields only what lies inside the folder, so the folder itself is checked
    // here and listed as a dot.
    if ((fs::status(folder).permissions() & kOthers) != fs::perms::none) open.emplace_back(".");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Links are skipped because on Linux their own mode reads 0777, whatever they point to.
        if (!entry.is_symlink() && (entry.symlink_status().permissions() & kOthers) != fs::perms::none)
            open.push_back(fs::relative(entry.path(), folder));
    }
    return open;
}

class Title : public LobbyJourney {
protected:
    using LobbyJourney::LobbyJourney;

    // Only GET counts. Bundles are also asked for with HEAD, to learn their size, and those
    // requests would show up as extra downloads.
    std::vector<std::string> Fetched(std::string_view part) {
        std::vector<std::string> targets;
        for (const SeenRequest& request : mStandIn.Requests(part)) {
            if (request.method == "GET") targets.push_back(request.target);
        }
        return targets;
    }

    // The running start has to finish its sign-in before the restart. Forgetting comes last, so
    // that what is counted afterwards belongs to the new start.
    void RestartAndForget() {
        mGame.WaitLog(kLastReply);
        Restart();
        mStandIn.ForgetRequests();
    }

    /// The game ends by itself, and cleanly, after that request.
    template <class... Members>
    void ExpectQuitAfter(std::string_view request, const Members&... members) {
        mGame.Step(30);
        mGame.Do(request, members...);
        // The matcher calls this itself and catches what a step throws once the game has ended.
        // The quit need not show in the first call, so a second one follows.
        const auto playOn = [this] {
            mGame.Step(30);
            mGame.Step();
        };
        EXPECT_THAT(playOn, ThrowsMessage<std::runtime_error>(HasSubstr("ended with status 0")));
        // Clears away the ended game, so that a test can call Start() again on the same data
        // folder.
        mGame.Kill();
    }
};

TEST_F(Title, AFreshInstallAsksOnceAndTheSecondStartAsksNothing) {
    mGame.WaitText("Fair play");
    mGame.Shot("title_terms");
    AcceptTerms(mGame);
    mGame.WaitText(" MB of game data");
    // When the download is offered, the tables are already there, but of the bundles only the one
    // that lists the others has been fetched.
    EXPECT_THAT(Fetched("/tables/"), SizeIs(kTableCount));
    EXPECT_THAT(Fetched("/bundles/"), ElementsAre("/bundles/Android/Android"));
    AcceptDownload(mGame);
    mGame.WaitShown("SignIn/Guest");
    mGame.Shot("title");
    EXPECT_THAT(Fetched("/bundles/"), Contains("/bundles/Android/ui/champspine"));
    EXPECT_THAT(mStandIn.Requests("VersionReq"), IsEmpty());

    mGame.Tap("SignIn/Guest");
    // Cancelling the guest warning must leave the choice of sign-in open, or the next line could
    // not choose again.
    mGame.Tap("GuestWarning/Cancel");
    ChooseSignIn(mGame);
    mGame.WaitLog(kLastReply);
    mGame.Quit();
    EXPECT_THAT(OpenToOthers(mGame.DataDir()), IsEmpty());
    // As an earlier version left them.
    for (const char* each : {"", "/services", "/files"}) chmod((mGame.DataDir() + each).c_str(), 0755);
    // 0644 lets others read the files. The start below has to close them again, as the second
    // OpenToOthers() check shows.
    for (const char* each : {"/services/identity.json", "/files/device_id"})
        chmod((mGame.DataDir() + each).c_str(), 0644);
    mGame.Start();
    mStandIn.ForgetRequests();
    // Read before the second sign-in is through, to show below that it returns to the same account
    // and makes no new one.
    const std::string vid = mStandIn.ReadAccount().vid;

    mGame.WaitLog(kLastReply);
    EXPECT_THAT(OpenToOthers(mGame.DataDir()), IsEmpty());
    EXPECT_EQ(mStandIn.ReadAccount().vid, vid);
    EXPECT_THAT(Fetched("/tables/"), IsEmpty());
    EXPECT_THAT(Fetched("/bundles/"), ElementsAre("/bundles/Android/Android"));
    // at(0) throws when no sign-in was sent, so the test fails here instead of reading past the
    // end.
    EXPECT_THAT(mStandIn.Requests("LoginReq").at(0).body, HasSubstr(R"("deviceId":null,"idToken":"local.)"));
    // The request carries the token, but no part of the log may show it.
    EXPECT_THAT(mGame.Log(), Not(HasSubstr("local.")));
    // The pattern fixes the order of the events and allows anything between them.
    EXPECT_THAT(Files::Read(mGame.DataDir() + "/services/analytics.log"),
                Optional(ContainsRegex("Game_Start.*Term_of_Use.*CDN_Start.*CDN_Success.*Login_Guest.*Request_Login")));
}

// One table is overwritten and one bundle removed after the restart, so exactly these two and the
// bundle list may be fetched again. A further target in either list means that an unchanged file
// was loaded twice.
TEST_F(Title, AWarmStartFetchesOnlyWhatHasChanged) {
    SignIn(mGame, "Google");
    RestartAndForget();
    ASSERT_TRUE(Files::Write(mGame.DataDir() + "/CardData.txt", "stale"));
    for (const std::string& file : Files::List(mGame.DataDir())) {
        if (file.ends_with("champspine")) Files::Remove(mGame.DataDir() + "/" + file);
    }

    AcceptDownload(mGame);
    mGame.WaitLog(kLastReply);
    EXPECT_THAT(Fetched("/tables/"), ElementsAre("/tables/Card.txt"));
    EXPECT_THAT(Fetched("/bundles/"), ElementsAre("/bundles/Android/Android", "/bundles/Android/ui/champspine"));
}

// With a core hash that does not match, the CDN must not be asked for a single table, and all 27
// have to come through ViewTable.php.
TEST_F(Title, WithAStaleCdnTheTablesComeFromTheWebServer) {
    mStandIn.Set({.staleCoreHash = true});
    SignIn();
    EXPECT_THAT(Fetched("/tables/"), IsEmpty());
    EXPECT_THAT(Fetched("ViewTable.php"), SizeIs(kTableCount));
}

// The server goes away at two points, before the terms and at the sign-in. Each time the box's
// button has to repeat the failed step, without a restart of the game.
TEST_F(Title, TheRetryBoxResumesOnceTheServerIsBack) {
    mStandIn.Stop();
    mGame.WaitText("The server cannot be reached");
    mStandIn.Start();
    mGame.Tap("OkRow/Ok");
    AcceptTerms(mGame);
    AcceptDownload(mGame);

    mGame.WaitShown("SignIn/Guest");
    mStandIn.Stop();
    ChooseSignIn(mGame);
    mGame.WaitText("The server cannot be reached");
    mStandIn.Start();
    mGame.Tap("OkRow/Ok");
    mGame.WaitLog(kLastReply);
}

TEST_F(Title, ASlowDownloadBringsUpTheDiceGameAndWaitsForItsPlayer) {
    // Slow, but not so slow that the download counts as stalled.
    mStandIn.Order({.on = "sound_ui", .method = "GET", .bytesPerSecond = 1500});
    AcceptTerms(mGame);
    AcceptDownload(mGame);
    mGame.Tap("First/Play");
    EXPECT_THAT(mGame.Look().TextOf("Progress/Count"), ContainsRegex("^[0-9]+ / [0-9]+$"));
    mGame.Tap("Body/Hold");
    // The score starts at 0, so any other text shows that the held dice have counted.
    mGame.WaitUntil([](const View& view) { return view.TextOf("Score/Value") != "0"; });
    mGame.Shot("title_dice");

    // From here the download runs at full speed. It completes while the dice game is still on, and
    // the title goes on only after the game is over and the player has tapped Continue.
    mStandIn.ClearFaults();
    mGame.WaitText("Download complete");
    mGame.WaitText("Game over");
    mGame.Shot("title_dice_over");
    mGame.Tap("Complete/Continue");
    ChooseSignIn(mGame);
    mGame.WaitLog(kLastReply);
}

// An unknown code must not be retried by the game itself, and the box must keep taps from the
// buttons behind it.
TEST_F(Title, ASignInAnsweredWithAnUnknownCodeSaysSoAndTheTapsBehindTheBoxSendNothing) {
    mStandIn.Order({.on = "LoginReq", .times = Fault::kAlways, .retCode = 77777});
    AcceptTerms(mGame);
    AcceptDownload(mGame);
    ChooseSignIn(mGame, "Google");
    mGame.WaitText("(error 77777)", 20);
    mGame.Shot("title_unknown_error");
    EXPECT_THAT(mStandIn.Requests("LoginReq"), SizeIs(1)) << "one sign-in, and no retry of its own";
    mStandIn.ForgetRequests();
    // The player taps the sign-in for 40 seconds.
    for (int second = 0; second < 40; ++second) {
        // Five taps in each of 40 seconds make 200, with 60 steps to a second. Try() is used
        // because these taps are expected not to land.
        for (int tap = 0; tap < 5; ++tap) mGame.Try("tap", "path", "SignIn/Google");
        mGame.Step(60);
    }
    EXPECT_THAT(mStandIn.Requests(), IsEmpty()) << "the taps behind the box";
    mGame.WaitText("(error 77777)");  // the box holds
    mGame.Tap("OkRow/Ok");
    mGame.WaitShown("SignIn/Google");
    EXPECT_THAT(mStandIn.Requests(), IsEmpty()) << "closing the box signs nobody in";
}

TEST_F(Title, ASignInAnsweredWithACodeNearTheUpdatesOnlySaysSoAndOpensNothing) {
    AcceptTerms(mGame);
    AcceptDownload(mGame);
    // The nearest code of the table, 10001, sends the player to the store and quits.
    for (const int code : {10000, 9999, -1}) {
        // Each order serves one sign-in, so each code is met once and the sign-in after the loop
        // succeeds.
        mStandIn.Order({.on = "LoginReq", .retCode = code});
        ChooseSignIn(mGame);
        mGame.WaitText(Format("(error {0})", code), 20);
        mGame.Tap("OkRow/Ok");
        mGame.WaitShown("SignIn/Guest");
        mGame.Step(60);
        // The second of steps before this check gives a wrong turn to the store or out of the
        // title time to happen.
        EXPECT_EQ(mGame.Look().scene, "sc_title") << code;
    }
    EXPECT_THAT(mGame.Log(), Not(HasSubstr("Browser: opening")));
    ChooseSignIn(mGame);
    WaitForLobby(mGame);
}

// The replies have a good retCode, but their data is a record of another kind, a text, a text that
// holds a list, and a list. None of them may count as a sign-in, raise an exception or make the
// memory grow by 30 MB.
TEST_F(Title, ASignInAnsweredWithAReplyOfAnotherKindIsAskedAgainAndSignsNobodyIn) {
    AcceptTerms(mGame);
    AcceptDownload(mGame);
    mGame.WaitShown("SignIn/Guest");
    // Taken after the download, so that loading the content does not count as growth.
    const double before = mGame.ResidentMegabytes();
    const char* replies[] = {R"({"retCode":0,"data":{"coreHash":"0123456789abcdef0123456789abcdef"}})",
                             R"({"retCode":0,"data":"x"})", R"({"retCode":0,"data":"[1]"})",
                             R"({"retCode":0,"data":[1]})"};
    for (const char* reply : replies) mStandIn.Order({.on = "LoginReq", .body = reply});
    ChooseSignIn(mGame);
    for (const char* reply : replies) {
        mGame.WaitText("The server cannot be reached", 30);
        const View view = mGame.Look();
        EXPECT_EQ(view.scene, "sc_title") << reply;
        EXPECT_EQ(view.exceptions, 0) << reply;
        EXPECT_LT(mGame.ResidentMegabytes(), before + 30) << reply;
        // The button sends the sign-in again by itself. ChooseSignIn() is called once for all four
        // replies.
        mGame.Tap("OkRow/Ok");
    }
    WaitForLobby(mGame);
    const Account account = mStandIn.ReadAccount();
    EXPECT_EQ(mGame.Look().TextOf("Player/Name"), account.nick);
    // Four wrong replies and the one good answer after them make five requests.
    EXPECT_THAT(mStandIn.Requests("LoginReq"), SizeIs(std::size(replies) + 1));
}

TEST_F(Title, ABundleThatComesAByteASecondEndsInTheBoxWithinTwoMinutes) {
    // The braces make the 100 a 64-bit value before the shift. As an int, 100 << 30 would
    // overflow.
    constexpr int64_t kHundredGigabytes = int64_t{100} << 30;
    // The size announced is huge and the data comes at one byte a second. A time limit that grew
    // with the announced size would not run out within the 120 seconds allowed below.
    mStandIn.Order({.on = "champspine", .method = "HEAD", .times = Fault::kAlways, .length = kHundredGigabytes});
    mStandIn.Order({.on = "champspine", .method = "GET", .noLength = true, .bytesPerSecond = 1});
    AcceptTerms(mGame);
    AcceptDownload(mGame);
    mGame.WaitText("could not be downloaded", 120);
    EXPECT_THAT(mGame.Log(), HasSubstr("CoDownloadAssetBundle // TimeOut"));
    ExpectQuitAfter("tap", "path", "OkRow/Ok");
}

// Without a length from HEAD, the offer still has to name a size. The garbled bundle is ordered
// once, so the next start gets a good one, and it asks for the download but not for the terms.
TEST_F(Title, BundlesOfUnknownSizeAreOfferedAndAFailedDownloadEndsTheGame) {
    mStandIn.Order({.on = "/bundles/", .method = "HEAD", .times = Fault::kAlways, .noLength = true});
    mStandIn.Order({.on = "champspine", .method = "GET", .garbled = true});
    AcceptTerms(mGame);
    mGame.WaitText("1 MB");
    AcceptDownload(mGame);
    mGame.WaitText("could not be downloaded");
    ExpectQuitAfter("tap", "path", "OkRow/Ok");

    mGame.Start();
    AcceptDownload(mGame);
    mGame.WaitShown("SignIn/Guest");
}

TEST_F(Title, ATableThatReadsWrongIsNeverStoredAndWithoutAGoodCopyEachStartSaysSo) {
    // The Champ table with its first row cut short, listed under its own MD5 as a broken host would.
    const std::string champ = mStandIn.Get("/tables/Champ.txt").body;
    // The first newline ends the header and the second ends the first row; the last tab before
    // that one starts the row's last cell. With a header and a row of cells a, b and c, the
    // spoiled row keeps a and b, and the rows below stay as they are.
    const size_t rowEnd = champ.find('\n', champ.find('\n') + 1);
    const size_t lastCell = champ.rfind('\t', rowEnd);
    const std::string spoiled = champ.substr(0, lastCell) + champ.substr(rowEnd);
    // The list gets the MD5 of the spoiled text, so the checksum fits and only reading the table
    // can find the damage.
    auto list = FromJson<HashPack>(mStandIn.Get("/hashlist.json").body);
    for (HashSet& entry : *list.list) {
        if (entry.tb == "Champ") entry.md5 = Md5Hex(spoiled);
    }
    // Both ways to the table, CDN and web server, give the spoiled text, so falling back from one
    // to the other does not help.
    const auto spoil = [&] {
        mStandIn.Serve("/hashlist.json", ToJson(list));
        for (const char* address : {"/tables/Champ.txt", "key=Champ"}) mStandIn.Serve(address, spoiled);
    };
    spoil();
    // The second start shows that the first did not keep the bad table as a good one.
    for (int start = 0; start < 2; ++start) {
        if (start > 0) mGame.Start();
        mGame.WaitText("could not be downloaded");
        EXPECT_THAT(mStandIn.Requests("LoginReq"), IsEmpty());
        ExpectQuitAfter("tap", "path", "OkRow/Ok");
    }

    // Drops the served replacements too, so this start stores a good Champ table.
    mStandIn.ClearFaults();
    mGame.Start();
    SignIn();
    WaitForLobby(mGame);
    const std::string file = mGame.DataDir() + "/ChampData.txt";
    ASSERT_EQ(Files::Read(file), champ);
    // Spoiled again, now with a good copy on disk. The game has to keep that copy and reach the
    // lobby with a single sign-in.
    spoil();
    mStandIn.ForgetRequests();
    Restart();
    WaitForLobby(mGame);
    EXPECT_EQ(Files::Read(file), champ);
    EXPECT_THAT(mStandIn.Requests("LoginReq"), SizeIs(1));
}

TEST_F(Title, ALobbyThatFailsTwiceRunningWithoutAWordEndsInTheBoxAtEachStart) {
    // A skin table without rows reads well, and then every skin that the server names points nowhere.
    const std::string skins = mStandIn.Get("/tables/Skin.txt").body;
    const std::string header = skins.substr(0, skins.find('\n') + 1);
    // The MD5 in the list is exchanged for that of the header alone, so the empty table passes the
    // checksum.
    mStandIn.Serve("/hashlist.json", ReplaceAll(mStandIn.Get("/hashlist.json").body, Md5Hex(skins), Md5Hex(header)));
    for (const char* address : {"/tables/Skin.txt", "key=Skin"}) mStandIn.Serve(address, header);

    for (int start = 0; start < 2; ++start) {
        mStandIn.ForgetRequests();
        // The sign-in of the first round is stored, so the second start signs in without a tap.
        start == 0 ? SignIn() : mGame.Start();
        mGame.WaitText("could not be downloaded");
        mGame.Step(120);
        // Two sign-ins are the first try and one repeat. The two seconds before this check would
        // show a third.
        EXPECT_THAT(mStandIn.Requests("LoginReq"), SizeIs(2));
        ExpectQuitAfter("tap", "path", "OkRow/Ok");
    }
}

// First only the stored sign-in is cut short, and its copy brings back the same account. Then both
// files are unreadable: the player is told, gets a new account, and the damaged copy is kept under
// another name.
TEST_F(Title, ADamagedSignInFallsBackToItsCopyAndElseTheNewPlayerIsTold) {
    SignIn();
    mGame.WaitLog(kLastReply);
    const std::string vid = mStandIn.ReadAccount().vid;
    const std::string identity = mGame.DataDir() + "/services/identity.json";
    mGame.Quit();
    ASSERT_TRUE(Files::Write(identity, R"({"users":[{"id":)"));
    mGame.Start();
    mGame.WaitLog(kLastReply);
    EXPECT_EQ(mStandIn.ReadAccount().vid, vid);
    EXPECT_THAT(mGame.Log(), HasSubstr("was restored from its last good copy"));

    mGame.Quit();
    for (const std::string& file : {identity, identity + ".last"}) ASSERT_TRUE(Files::Write(file, "{"));
    mGame.Start();
    mGame.WaitText("You will start as a new player.");
    mGame.Step(30);
    mGame.Shot("title_identity_lost");
    EXPECT_THAT(mGame.Log(), HasSubstr("the stored sign-in cannot be read"));
    mGame.Tap("OkRow/Ok");
    ChooseSignIn(mGame);
    mGame.WaitLog(kLastReply);
    EXPECT_NE(mStandIn.ReadAccount().vid, vid);
    EXPECT_TRUE(Files::Exists(identity + ".last.damaged"));
}

// Nothing is accepted or tapped here. For two seconds behind the notice no request may go out to
// the controllers, and escape ends the game.
TEST_F(Title, ABanNoticeIsADeadEnd) {
    mStandIn.Set({.banBanner = true});
    mGame.WaitText("The Gates Are Closed");
    mGame.Step(120);
    EXPECT_THAT(mStandIn.Requests("/controller/"), IsEmpty());
    ExpectQuitAfter("key", "name", "escape");
}

TEST_F(Title, ABlockedPlayerIsToldHowLongAndSignedOut) {
    // 50 hours and 30 minutes are 2 days, 2 hours and a half. The half hour keeps the hour shown
    // at 2 while the test runs.
    mStandIn.ArrangeNewAccounts(Format(R"({{"blockedUntil":{0}}})", mStandIn.Now() + 50 * 3600 + 1800));
    AcceptTerms(mGame);
    AcceptDownload(mGame);
    ChooseSignIn(mGame, "Facebook");
    mGame.WaitText("This account is suspended");
    mGame.Shot("title_block");
    EXPECT_THAT(mGame.Look().TextOf("Block/Text"), ContainsRegex("left: 2[^0-9]+2[^0-9]+$"));
    EXPECT_THAT(mStandIn.Requests("MyStatusReq"), IsEmpty());
    ExpectQuitAfter("tap", "path", "Block/Ok");

    mGame.Start();
    // The sign-in buttons are back, so the blocked account was not kept for the next start.
    mGame.WaitShown("SignIn/Guest");
}

TEST_F(Title, AServerTooBusyForNewPlayersIsToldOfOncePerTryAndThePlayerChoosesWhenToTryAgain) {
    mStandIn.Order({.on = "LoginReq", .times = 2, .retCode = 10009});
    AcceptTerms(mGame);
    AcceptDownload(mGame);
    for (int tries = 1; tries <= 2; ++tries) {
        ChooseSignIn(mGame);
        mGame.WaitText("Please try again in a minute.");
        if (tries == 1) mGame.Shot("title_busy");
        mGame.Tap("OkRow/Ok");
        mGame.WaitShown("SignIn/Guest");
        // Long enough for a sign-in that started by itself to have been refused again.
        mGame.Step(180, true);
        // After the first try one request, after the second two: a sign-in that the player did not
        // choose would make the count too high.
        EXPECT_THAT(mStandIn.Requests("LoginReq"), SizeIs(tries));
        EXPECT_FALSE(mGame.Look().Shows("Please try again in a minute.")) << tries;
    }
    ChooseSignIn(mGame);
    WaitForLobby(mGame);
}

// Three refusals in a row, each met once: a profile that makes the game sign in again, a match
// that is gone, and a free box that opens at the second tap.
TEST_F(Title, RefusalsAndAClosedRoomStillLeadToAUsableLobby) {
    mStandIn.Order({.on = "ProfileReq", .retCode = 11005});
    SignIn();
    WaitForLobby(mGame);
    EXPECT_THAT(mStandIn.Requests("LoginReq"), SizeIs(2));

    // A start time of 1 lies far before Now(), so a free box is ready for the end of the test.
    mStandIn.Arrange(R"({"freeBoxStartedAt":1})");
    JoinRoomReq join;
    join.vid = mStandIn.ReadAccount().vid;
    join.champType = 1;
    // The port comes from a real answer to a join request, so the game can connect. The key names
    // no match, so it is the room that turns the player away.
    const MyStatusAck status{
        .myStatus = 1, .dcServerIp = "127.0.0.1", .dcServerPort = mStandIn.Ask(join).dcServerPort, .matchKey = "gone"};
    mStandIn.Order({.on = "MyStatusReq", .body = R"({"retCode":0,"data":)" + ToJson(status) + "}"});
    Restart();
    mGame.WaitUntil([](const View& view) { return view.Shows("Your match ended"); }, 60, true);
    mGame.Step(30);
    mGame.Shot("title_closed_room");
    mGame.Tap("OkRow/Ok");
    WaitForLobby(mGame);

    mStandIn.Order({.on = "BoxOpenReq", .retCode = 11005});
    mGame.Tap("Menu/FreeBox");
    mGame.WaitText("That is not available now");
    mGame.Tap("Menu/FreeBox");
    mGame.WaitShown("OpenAll");
}

class DeveloperLogin : public Title {
protected:
    DeveloperLogin() : Title({"--set", "DevLogin=true"}) {}

    // The restart brings the login page back for the next button, and the account is read only
    // after the sign-in before it has finished.
    Account LogInBy(const std::string& button) {
        mGame.Tap("Body/" + button);
        RestartAndForget();
        return mStandIn.ReadAccount();
    }
};

TEST_F(DeveloperLogin, FixedDigitsReturnToTheSameAccountWithItsLobbyAndReminders) {
    AcceptTerms(mGame);
    AcceptDownload(mGame);
    mGame.WaitText("Server : 개발 서버");
    // Eleven taps carry the first digit past 9 to 1, the middle one stays 0 and one tap sets the
    // last to 1, which gives the 101 in the name.
    for (int tap = 0; tap < 11; ++tap) mGame.Tap("Digits/Digit0");
    mGame.Tap("Digits/Digit2");
    mGame.Shot("title_developer");
    const Account fixed = LogInBy("Fixed");
    EXPECT_THAT(fixed.nick, MatchesRegex("FIX_...._101"));

    const Account random = LogInBy("Random");
    EXPECT_THAT(random.nick, StartsWith("RND_"));
    EXPECT_NE(LogInBy("Random").vid, random.vid);
    EXPECT_THAT(LogInBy("Device").nick, StartsWith("VIP_"));

    // The account is named by its vid because the last sign-in was by another one.
    mStandIn.Arrange(Format(R"({{"vid":"{0}","freeBoxStartedAt":{1}}})", fixed.vid, mStandIn.Now()));
    // No digits are tapped this time. The same vid below shows that they were kept over the
    // restarts.
    mGame.Tap("Body/Fixed");
    WaitForLobby(mGame);
    EXPECT_EQ(mStandIn.ReadAccount().vid, fixed.vid);
    const View lobby = mGame.Look();
    EXPECT_EQ(lobby.TextOf("TopBar/Champion/Name"), "Brakka");
    EXPECT_EQ(lobby.TextOf("Deck/Current/Name"), "Deck 1");
    EXPECT_TRUE(lobby.Find("Options/Badge/prBadge2/Exclamation/Mark"));
    EXPECT_THAT(Files::Read(mGame.DataDir() + "/files/notifications.json"),
                Optional(AllOf(HasSubstr("Your free boxes are full"), HasSubstr(R"("id":99999,)"),
                               HasSubstr(R"("id":100,)"), HasSubstr(R"("id":302,)"))));
}

}  // namespace
