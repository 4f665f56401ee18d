#include <filesystem>

#include "account/analytics.h"
#include "account/auth/auth_manager.h"
#include "account/auth/unable_purchase_popup.h"
#include "platform/app/device.h"
#include "platform/app/settings.h"
#include "platform/services/local_service.h"
#include "tests/account/player_test.h"

using namespace testing;

namespace {

using Operation = void (uAuthManager::*)(uAuthManager::ResultCallback);
constexpr Operation kGuest = &uAuthManager::SignInGuest, kGoogle = &uAuthManager::SignInGoogle,
                    kFacebook = &uAuthManager::SignInFacebook, kLinkGoogle = &uAuthManager::LinkGoogle,
                    kLinkFacebook = &uAuthManager::LinkFacebook;

// A journal that was never written reads as empty, so a test can check that nothing was sent.
std::string Journal(std::string_view name) {
    return Files::Read(LocalService::PathOf(name)).value_or("");
}

class Auth : public GameTest {
protected:
    Auth() {
        Boot();
        Relaunch();
    }

    /// A new component knows only what is on disk.
    void Relaunch() {
        mAuth = SceneObject::Create("Auth")->AddComponent<uAuthManager>();
        Step(5);
    }

    /// Every result that the operation gives.
    std::vector<int> ResultsOf(Operation operation) {
        // Shared with the callback, so that a result that comes after the return still has a live
        // vector to go to.
        const auto results = std::make_shared<std::vector<int>>();
        (*mAuth.*operation)([results](AuthError code) { results->push_back(ToInt(code)); });
        // Waits a second longer than the component's own limit, so that a second report, such as
        // one from a timeout after a failure, would be in the list too.
        StepSeconds(uAuthManager::fReqTokenTime + 1);
        return *results;
    }

    ::Ref<uAuthManager> mAuth;
};

TEST_F(Auth, EveryRoadReportsExactlyOnce) {
    // One outcome can end in different codes: "cancel" for SignInOutcome gives the guest -1, but
    // Google 58.
    const struct {
        Operation operation;
        const char* setting;
        const char* outcome;
        int code;
    } kCases[] = {
        {kGuest, "SignInOutcome", "19", 19},           {kGuest, "SignInOutcome", "cancel", -1},
        {kGuest, "IdTokenOutcome", "19", 19},          {kGoogle, "GoogleOutcome", "cancel", 58},
        {kGoogle, "GoogleOutcome", "notoken", 51},     {kGoogle, "SignInOutcome", "6", 6},
        {kGoogle, "SignInOutcome", "cancel", 58},      {kGoogle, "SignInOutcome", "broken", -1},
        {kFacebook, "FacebookOutcome", "cancel", 58},  {kFacebook, "FacebookOutcome", "error", -1},
        {kFacebook, "FacebookOutcome", "notoken", -1}, {kFacebook, "FacebookInitOutcome", "error", -1},
        {kLinkGoogle, "LinkOutcome", "cancel", 58},    {kGuest, "IdentityDependencies", "outdated", -1},
    };
    for (const auto& each : kCases) {
        // Set before the relaunch, so that the new component also starts up under this outcome.
        Settings::Set(each.setting, each.outcome);
        Relaunch();
        EXPECT_THAT(ResultsOf(each.operation), ElementsAre(each.code)) << each.setting << " " << each.outcome;
        // No road may leave the game's time stopped or slowed.
        EXPECT_EQ(Time::Scale(), 1);
        // Puts the setting back and signs out, so that the next case meets only its own failure.
        Settings::Set(each.setting, "ok");
        mAuth->SignOut();
    }
    // This box comes from the last case, the outdated dependencies, so that case must stay at the
    // end of the table.
    EXPECT_EQ(TextOf("Body/Caption"), "Update GooglePlay Service");
    Tap("OkRow/Ok");
    EXPECT_TRUE(mLog.Has(Settings::Get("ServicesStorePageUrl")));
}

TEST_F(Auth, AProviderThatIsSignedInWithoutAUserGoesOnToTheUser) {
    for (const Operation provider : {kGoogle, kFacebook}) {
        // The outcomes are used up one by one: the first attempt gets 19, the second succeeds.
        // Setting them again starts the list anew for the next provider.
        Settings::Set("SignInOutcome", "19,ok");
        EXPECT_THAT(ResultsOf(provider), ElementsAre(19));
        EXPECT_THAT(ResultsOf(provider), ElementsAre(0));
        EXPECT_TRUE(mAuth->IsLinked());
        mAuth->SignOut();
        EXPECT_FALSE(mAuth->IsSignIn());
    }
}

TEST_F(Auth, AGuestKeepsTheUserAcrossRunsAndThroughALink) {
    // This first user takes the Google account, which matters for the link below.
    EXPECT_THAT(ResultsOf(kGoogle), ElementsAre(0));
    mAuth->SignOut();
    Relaunch();
    EXPECT_EQ(mAuth->LoginType(), LoginTypes::None);

    EXPECT_THAT(ResultsOf(kGuest), ElementsAre(0));
    const std::string guest = mAuth->UserID();
    Relaunch();
    EXPECT_EQ(mAuth->LoginType(), LoginTypes::Guest);
    EXPECT_THAT(ResultsOf(kGuest), ElementsAre(0));
    // The Google account already belongs to the first user, so the guest cannot have it. The
    // failed link leaves the guest free to link Facebook.
    EXPECT_THAT(ResultsOf(kLinkGoogle), ElementsAre(10));
    EXPECT_THAT(ResultsOf(kLinkFacebook), ElementsAre(0));
    EXPECT_EQ(mAuth->LoginType(), LoginTypes::FaceBook);
    // Once the user is linked, another link gives no result at all, so a caller must not wait for
    // one.
    EXPECT_THAT(ResultsOf(kLinkGoogle), IsEmpty());

    mAuth->SignOut();
    Relaunch();
    EXPECT_THAT(ResultsOf(kFacebook), ElementsAre(0));
    // Signing in by Facebook finds the guest's own id again, since the link tied the two together.
    EXPECT_THAT(mAuth->SignInToken(), StartsWith("local." + guest + "."));
    // Neither token may reach the log.
    EXPECT_FALSE(mLog.Has(mAuth->SignInToken()) || mLog.Has(mAuth->MessageToken()));
}

TEST_F(Auth, TheTokenShowsTheUsersOwnSecretWhichOnlyTheirFileKeeps) {
    EXPECT_THAT(ResultsOf(kGuest), ElementsAre(0));
    const std::string guest = mAuth->UserID(), token = mAuth->SignInToken();
    const std::string file = LocalService::PathOf("identity.json");
    // The token is "local.", the user's id, a dot and 64 hex digits. What follows the last dot is
    // the secret, which the next check looks for in the file.
    EXPECT_THAT(token, MatchesRegex("local\\." + guest + "\\.[0-9a-f]{64}"));
    EXPECT_THAT(Files::Read(file), Optional(HasSubstr(token.substr(token.rfind('.') + 1))));
    // Exactly these permissions: nobody but the owner may read the secret.
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Relaunch();
    EXPECT_THAT(ResultsOf(kGuest), ElementsAre(0));
    EXPECT_EQ(mAuth->SignInToken(), token);

    // As an earlier version stored the user: without a secret. The user gets one, which then stays.
    for (const std::string& each : {file, file + ".last"}) {
        // Both files are rewritten, so that the old secret is left in neither.
        ASSERT_TRUE(Files::Write(
            each, R"({"users":[{"id":")" + guest + R"(","providers":[]}],"currentUserId":")" + guest + R"("})"));
    }
    Relaunch();
    // Read without a new sign-in: the relaunch alone restores the user and makes the secret.
    const std::string renewed = mAuth->SignInToken();
    EXPECT_THAT(renewed, StartsWith("local." + guest + "."));
    EXPECT_NE(renewed, token);
    Relaunch();
    EXPECT_THAT(ResultsOf(kGuest), ElementsAre(0));
    EXPECT_EQ(mAuth->SignInToken(), renewed);
}

TEST_F(Auth, ADamagedUserFileFallsBackToItsCopyAndOnlyThenIsThePlayerNew) {
    EXPECT_THAT(ResultsOf(kGuest), ElementsAre(0));
    const std::string guest = mAuth->UserID(), file = LocalService::PathOf("identity.json");
    // A text cut short, an empty file and a byte that is not valid UTF-8. Each time the copy gives
    // the user back, no loss is told, and the damaged bytes are set aside as they were.
    for (const char* damage : {R"({"users":[)", "", "\xff"}) {
        ASSERT_TRUE(Files::Write(file, damage));
        Relaunch();
        EXPECT_EQ(mAuth->UserID(), guest) << damage;
        EXPECT_FALSE(mAuth->TakeIdentityLoss()) << damage;
        EXPECT_EQ(Files::Read(file + ".damaged"), damage);
    }
    // A missing file falls back to the copy as a damaged one does.
    Files::Remove(file);
    Relaunch();
    EXPECT_EQ(mAuth->UserID(), guest);

    // With both damaged there is nothing to fall back to.
    for (const std::string& each : {file, file + ".last"}) ASSERT_TRUE(Files::Write(each, "{"));
    Relaunch();
    EXPECT_EQ(mAuth->LoginType(), LoginTypes::None);
    // Taking the loss clears it, so the player is told once.
    EXPECT_TRUE(mAuth->TakeIdentityLoss());
    EXPECT_FALSE(mAuth->TakeIdentityLoss());
    EXPECT_TRUE(mLog.Has("the stored sign-in cannot be read"));
    EXPECT_THAT(ResultsOf(kGuest), ElementsAre(0));
    const std::string newGuest = mAuth->UserID();
    EXPECT_NE(newGuest, guest);
    Relaunch();
    // The new user is stored over the damage, so the next start finds it and tells of no loss.
    EXPECT_EQ(mAuth->UserID(), newGuest);
    EXPECT_FALSE(mAuth->TakeIdentityLoss());
}

TEST_F(Auth, ASignInStoredWithoutACopyGetsOneAtTheNextStart) {
    EXPECT_THAT(ResultsOf(kGuest), ElementsAre(0));
    const std::string guest = mAuth->UserID(), file = LocalService::PathOf("identity.json");
    // As an earlier version left it, or a save whose copy could not be written.
    const std::string stored = Files::Read(file).value();
    ASSERT_TRUE(Files::Remove(file + ".last"));
    Relaunch();
    EXPECT_EQ(mAuth->UserID(), guest);
    // The copy is the same text, byte for byte.
    EXPECT_EQ(Files::Read(file + ".last"), stored);

    // Damages the original, to show that the new copy is enough by itself.
    ASSERT_TRUE(Files::Write(file, R"({"users":[)"));
    Relaunch();
    EXPECT_EQ(mAuth->UserID(), guest);
    EXPECT_FALSE(mAuth->TakeIdentityLoss());
}

TEST_F(Auth, SubscribesToPushMessagesAndHearsThem) {
    ASSERT_TRUE(Files::Write(LocalService::PathOf("push_inbox.json"), R"({"messages":[{"from":"news","id":"7"}]})"));
    // The second start must not hear the message again, hence the count of one.
    Relaunch();
    Relaunch();
    EXPECT_EQ(mLog.Count("Message ID : 7"), 1);
    EXPECT_THAT(Journal("push.log"), HasSubstr("VLM_General"));
}

TEST_F(Auth, SharesAScreenshotOnlyWithTheAppInstalled) {
    std::vector<bool> answers;
    for (const char* apps : {"", "com.facebook.katana"}) {
        // Also checked on the second round, where it shows that the share without the app wrote
        // nothing.
        EXPECT_EQ(Journal("share.log"), "");
        Settings::Set("InstalledApps", apps);
        mAuth->ShareFacebook("", "", [&](bool shared) { answers.push_back(shared); });
        Step(2);
        // The picture is saved in both rounds, even when the share is then refused.
        EXPECT_TRUE(Files::Exists(Device::PersistentFolder() + "/shared_img.png"));
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(Journal("share.log"), HasSubstr(R"(shared_img.png","text":"Vellomar")"));
}

TEST_F(Auth, AnalyticsSendMilestonesAndParametersOnly) {
    // Drops what the start of the component logged, since the list below must match exactly.
    Files::Remove(LocalService::PathOf("analytics.log"));
    // Of these levels only 30 is a milestone, and the three ranks give one event between them.
    for (const int level : {4, 30, 40, 101}) sAnalytics::SetAnalytics_UserLevel(level);
    for (const int rank : {100, 106, 9999}) sAnalytics::SetAnalytics_UserGrade(rank);
    sAnalytics::SetAnalytics_Tutorial_Start(203);
    sAnalytics::Purchase("1", "gems", "Gems", 0.99, 1, "USD");
    sAnalytics::LogEvent("Sfg_Reward", "SFG_TID", 3);
    sAnalytics::LogCompletedTutorialEvent("101", false);

    // The tutorial start and the purchase leave nothing here.
    EXPECT_THAT(SplitWords(Journal("analytics.log")),
                ElementsAre(R"({"event":"Level_30"})", R"({"event":"Grade_Challenger"})",
                            R"({"event":"Sfg_Reward","SFG_TID":3})"));
    EXPECT_THAT(Journal("app_events.log"), HasSubstr(R"("fb_content_type":"101","fb_success":0})"));
}

class LinkPopup : public PlayerTest {
protected:
    LinkPopup() {
        const auto system = sMGRSystem::Instance();
        system->_sAuthManger()->SignInGuest({});
        mPopup = system->CreatePopup<uUnablePurchasePopup>(uUnablePurchasePopup::kTemplate, 1);
        mPopup->Open();
        StepSeconds(0.5);
    }

    // Waits for the indicator to go, then half a second more for the popups to settle.
    static void Link(std::string_view button) {
        Tap(button);
        EXPECT_TRUE(StepUntil([] { return !IsIndicatorShown(); }));
        StepSeconds(0.5);
    }

    ::Ref<uUnablePurchasePopup> mPopup;
};

TEST_F(LinkPopup, ComesBackAfterAFailure) {
    // The first press is cancelled, which leaves the popup up without a message. The second gets
    // no token: a box takes the popup's place until it is confirmed.
    Settings::Set("GoogleOutcome", "cancel,notoken");
    Link("Body/Google");
    EXPECT_TRUE(mPopup->IsActivePopup() && !Box());

    Link("Body/Google");
    EXPECT_FALSE(mPopup->IsActivePopup());
    EXPECT_EQ(BoxText(), LocalText("guide_client_error_05"));
    PressOk();
    EXPECT_TRUE(mPopup->IsActivePopup());
}

TEST_F(LinkPopup, TellsTheServerAgainWhenOnlyThatHasFailed) {
    Refuse("OAuthSignReq");
    Link("Body/Facebook");
    EXPECT_TRUE(mPopup->IsActivePopup());

    // Facebook is already linked, so this press on Google links nothing and only sends the refused
    // request again: two requests, one acknowledgement, and the login type stays FaceBook.
    Link("Body/Google");
    EXPECT_FALSE(mPopup->IsActivePopup());
    EXPECT_EQ(sMGRSystem::Instance()->_sAuthManger()->LoginType(), LoginTypes::FaceBook);
    EXPECT_THAT(mStandIn.Requests("OAuthSignReq"), SizeIs(2));
    EXPECT_EQ(mLog.Count("Ack_OAUTHSIGN"), 1);
}

}  // namespace
