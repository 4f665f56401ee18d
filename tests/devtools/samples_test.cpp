/*
 * Drives the sample scenes for sign-in and sound by pressing their buttons by name. Sign-in
 * results are read from the lines added to the on-screen log, and sound results from the clips
 * audible on two music channels. Settings choose how a sign-in step turns out, so failures can be
 * played through without a real provider.
 */
#include "devtools/sign_in/login_test_log.h"
#include "devtools/sign_in/login_test_sample.h"
#include "platform/app/settings.h"
#include "platform/audio/audio_source.h"
#include "tests/support/game_test.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

class SampleTest : public GameTest {
protected:
    static void Open(const char* scene) {
        ASSERT_TRUE(Scenes::LoadNow(scene));
        Step(kSettleFrames);
    }
    /// The sign-in log's lines that a press adds.
    static std::string Press(std::string_view button) {
        const auto grid = Scenes::FindComponent<RecyclingGrid>();
        // The count is taken before the tap, so that only lines added by this press are returned.
        int line = grid->Count();
        Tap(button);
        // The results arrive over later frames, so the log is read after these steps.
        Step(kSettleFrames);
        std::string lines;
        while (line < grid->Count()) lines += static_cast<LoginTestLogContent&>(*grid->ItemAt(line++))._mLog + "\n";
        return lines;
    }
    /// What sounds on the two music channels.
    static std::string Music() {
        std::vector<std::string> clips;
        for (const char* channel : {"Channel0", "Channel1"}) {
            const auto source = Scenes::Find(channel, Search::WithInactive)->GetComponent<AudioSource>();
            // A source can be playing at volume zero, and such a channel does not count as
            // sounding.
            if (source->IsPlaying() && source->Volume() > 0) clips.push_back(source->Clip()->Name());
        }
        // Sorting makes the result independent of which channel holds which clip.
        std::ranges::sort(clips);
        return Join(clips, " ");
    }

    static constexpr int kSettleFrames = 10;
};

TEST_F(SampleTest, AGuestLinksAndUnlinksWithMaskedTokens) {
    Open("sc_test_login");
    EXPECT_THAT(Press("GuestIn"), ContainsRegex("FireBase Token : \\*+[0-9a-f]{4}\n"));
    EXPECT_THAT(Press("LinkGoogle"),
                ContainsRegex("Google IDToken : \\*+[0-9a-f]{4}\nCredentials successfully linked"));
    EXPECT_THAT(Press("LinkFacebook"), ContainsRegex("user_friends.*IDToken : \\*+[0-9a-f]{4}\nCredentials success"));
    // A second press on a linked provider unlinks it, which leaves Google as the one provider.
    EXPECT_THAT(Press("LinkFacebook"), HasSubstr("successfully unlinked"));
    Shot("sc_test_login");
    EXPECT_EQ(Identity().CurrentUser()->providers.size(), 1u);

    const std::string id = Identity().CurrentUser()->id;
    EXPECT_THAT(Press("GuestOut"), HasSubstr("Signed out " + id));
    // Google was linked to the guest, so signing in with it returns the same user. Facebook was
    // unlinked, so signing in with it below gives another id.
    EXPECT_THAT(Press("GoogleIn"), HasSubstr("Signed in " + id));
    Press("GoogleOut");
    EXPECT_THAT(Press("FacebookIn"), AllOf(HasSubstr("User signed in successfully"), Not(HasSubstr(id))));
    Press("FacebookOut");
    EXPECT_THAT(Press("LinkGoogle"), Not(HasSubstr("Unlink")));
    // Longer tokens keep their last four characters, but a token of just four is hidden whole.
    EXPECT_EQ(uLoginTestSample::Masked("abcd"), "****");
}

TEST_F(SampleTest, SignInFailuresAreExplained) {
    Open("sc_test_login");
    Press("GuestIn");
    // Each case is a setting, its value, the button to press and the expected line. All run in one
    // scene, and the loop puts no setting back, so changing their order can change what a press
    // meets.
    const std::array<const char*, 4> cases[] = {
        {"LinkOutcome", "8", "LinkGoogle", "error: EmailAlreadyInUse : Ya existe la cuenta con ese correo electrónico"},
        {"UnlinkOutcome", "cancel", "LinkGoogle", "UnlinkAsync was canceled."},
        {"FacebookOutcome", "cancel", "LinkFacebook", "Cancel Login"},
        {"FacebookOutcome", "error", "FacebookIn", "Error Facebook Auth : "},
        {"SignInOutcome", "19", "GoogleIn", "SignInWithCredentialAsync encountered an error: "},
        {"SignInOutcome", "19", "GuestIn", "Failed...................!!"},
        {"GoogleOutcome", "cancel", "GoogleIn", "Google_Login Login fail : "}};
    for (const auto& [setting, outcome, button, line] : cases) {
        Settings::Set(setting, outcome);
        EXPECT_THAT(Press(button), HasSubstr(line));
    }
}

TEST_F(SampleTest, MusicCrossFadesAndASecondPressCancelsTheFirst) {
    Open("sc_test_sound");
    Shot("sc_test_sound");
    Tap("Delayed");
    StepSeconds(3);
    // Restarts the wait. Three seconds later only the intro sounds, though six have passed since
    // the first press; 4.5 seconds after this one the loop has joined in, so the first press no
    // longer counts.
    Tap("Delayed");
    StepSeconds(3);
    EXPECT_EQ(Music(), "Temp_Intro");
    StepSeconds(1.5);
    EXPECT_EQ(Music(), "Temp_Intro Temp_Loop");

    Tap("Separate");
    StepSeconds(1);
    EXPECT_EQ(Music(), "Temp_Intro Temp_Loop");
    // Four seconds after the press the cross-fade is over and the intro is silent.
    StepSeconds(3);
    EXPECT_EQ(Music(), "Temp_Loop");

    // Stop comes last, so silence is expected whatever the others started, and none of them may
    // log a missing sound.
    for (const char* button : {"Sound0", "Sound1", "Sound2", "Sound3", "StartLoop", "EndLoop", "Music/Buttons/Intro",
                               "Music/Buttons/Loop", "Linked", "FadeIn", "CrossFade", "FadeOut", "Stop"})
        Tap(button);
    EXPECT_EQ(Music(), "");
    EXPECT_FALSE(mLog.Has("Cannot found"));
}

}  // namespace
