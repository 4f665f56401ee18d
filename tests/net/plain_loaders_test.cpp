/*
 * Runs two download loaders through the same four cases, one success and three failures, and
 * checks the code that each reports. The fixture writes old.txt before each test and compares it
 * afterwards, so a failed download that touches an existing file fails the test. Both tests take
 * the cases one at a time, waiting for a report before starting the next.
 */
#include "net/cdn/plain_loaders.h"

#include <atomic>

#include "platform/app/pacing.h"
#include "platform/core/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/stand_in.h"

namespace {

class PlainLoadersTest : public EngineTest {
protected:
    struct Case {
        std::string url, fileName;
        int code;
    };

    /// A success, a dead address, an error page and a file that cannot be written.
    std::vector<Case> Cases() const {
        const std::string page = mStandIn.Url() + "/controller/ViewTable.php?key=GameValue";
        return {{page, "new.txt", 0},
                {"http://127.0.0.1:1/", "old.txt", 1101},
                {mStandIn.Url() + "/missing", "old.txt", 1101},
                {page, "old.txt/below", 1101}};
    }
    void SetUp() override { ASSERT_TRUE(Files::Write(mFolder + "old.txt", "old")); }
    void TearDown() override { EXPECT_EQ(Files::Read(mFolder + "old.txt"), "old"); }

    StandIn mStandIn;
    std::string mFolder = mDataDir.Path() + "/";
};

TEST_F(PlainLoadersTest, TheTextLoaderWritesOnlyAWholeSuccess) {
    std::optional<int> reported;
    zeb::cdn::LoadFromWWW loader([&](const std::string&, int code) { reported = code; });
    for (const Case& each : Cases()) {
        // Without the reset, the wait below would end at once on the previous case's code.
        reported.reset();
        Start(loader.LoadFileFromCDN(each.url, mFolder + each.fileName));
        ASSERT_TRUE(StepUntil([&] { return reported.has_value(); }));
        EXPECT_EQ(reported, each.code) << each.url;
    }
    EXPECT_THAT(Files::Read(mFolder + "new.txt").value_or(""), testing::HasSubstr("maxhand"));

    // The name passed in has no effect: the call fails until testData.dat exists, then gives its
    // first line without the line break.
    EXPECT_FALSE(loader.GetFileFromLocal("ignored"));
    ASSERT_TRUE(Files::Write(mFolder + "testData.dat", "first\nsecond\n"));
    EXPECT_EQ(loader.GetFileFromLocal("ignored"), "first");
}

TEST_F(PlainLoadersTest, TheFileLoaderReportsEachDownloadOnceUnderItsOwnName) {
    const Pacing::Hold realTime;
    std::atomic<int> reported = 0, reports = 0;
    zeb::cdn::LoadFromWeb loader(
        [&](const std::string&, const std::string& fileName, int code) {
            // The reported name is the constructor's, while the one given to GetFile names the
            // file on disk, as new.txt shows below.
            EXPECT_EQ(fileName, "named.txt");
            reported = code;
            // Counted after the code is stored, so a wait that sees the new count also reads this
            // download's code.
            ++reports;
        },
        mFolder, "named.txt");
    for (int started = 0; const Case& each : Cases()) {
        loader.GetFile(each.url, each.fileName);
        ++started;
        ASSERT_TRUE(StepUntil([&] { return reports >= started; }));
        EXPECT_EQ(reported, each.code) << each.url;
    }
    EXPECT_EQ(reports, 4);
    EXPECT_THAT(Files::Read(mFolder + "new.txt").value_or(""), testing::HasSubstr("maxhand"));
}

}  // namespace
