// What the stand-in makes of its flags.
#include <gmock/gmock.h>

#include <csignal>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "tests/support/stand_in.h"

using namespace testing;

TEST(StandInFlags, ASeedIsTakenAsWrittenOrRefused) {
    const TempFolder folder;
    // Each of these would read as some other seed.
    for (const char* seed : {"-1", "18446744073709551616", "0x10", "010x", "+1", " 1", ""}) {
        ChildProcess standIn({"vellomar-standin", "--data-dir", folder.Path(), "--port", "0", "--seed", seed},
                             folder / "log");
        const auto listening = standIn.ReadLine();
        EXPECT_FALSE(listening) << seed;
        EXPECT_EQ(listening ? standIn.Wait(SIGTERM) : standIn.Wait(), 2) << seed;
        EXPECT_THAT(Files::Read(folder / "log").value_or(""), HasSubstr("--seed")) << seed;
    }
    for (const char* seed : {"0", "010", "18446744073709551615"}) {
        ChildProcess standIn({"vellomar-standin", "--data-dir", folder.Path(), "--port", "0", "--seed", seed},
                             folder / "log");
        EXPECT_TRUE(standIn.ReadLine()) << seed;
        EXPECT_EQ(standIn.Wait(SIGTERM), 0) << seed;
    }
}
