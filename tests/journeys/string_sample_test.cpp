/*
 * Taps three languages in the scene sc_test_string and checks that the count, labelled in Korean,
 * the last one chosen, has reached 3.
 */
#include "tests/support/journey.h"

class StringSample : public Journey {
protected:
    StringSample() : Journey({"--scene", "sc_test_string"}) {}
};

TEST_F(StringSample, CountsTheChangesInTheLanguageLastChosen) {
    mGame.WaitText("Language changes: 0");
    for (const char* language : {"Japanese", "English", "Korean"}) mGame.Tap(language);
    EXPECT_EQ(mGame.Look().TextOf("Count"), "언어 변경 횟수: 3");
    mGame.Shot("sc_test_string");
}
