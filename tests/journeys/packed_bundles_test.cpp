// Bundles that weigh little and unpack to far more, with their right hashes, end the download with its box while the
// game's memory stays near the lobby's.
#include "platform/core/text.h"
#include "platform/core/zip.h"
#include "tests/support/extra_bundles.h"
#include "tests/support/lobby_journey.h"

namespace {

/// Far above what a game in the lobby holds, even under the sanitizers.
constexpr double kMostMegabytes = 400;
constexpr int kBombs = 6;
constexpr size_t kUnpackedBytes = size_t(500) << 20;

ExtraBundles::Bundles Bombs() {
    // Zeros pack a thousand to one.
    const std::string bomb = WriteZip({{"a.bin", std::string(kUnpackedBytes, '\0')}});
    ExtraBundles::Bundles bombs;
    for (int i = 0; i < kBombs; ++i) bombs.emplace_back(Format("stage/bomb{0}", i), bomb);
    return bombs;
}

class PackedBundles : public ExtraBundles, public LobbyJourney {
protected:
    explicit PackedBundles(const Bundles& bundles = Bombs())
        : ExtraBundles(bundles), LobbyJourney({}, StandInFlags()), mBombBytes(bundles.front().second.size()) {}

    size_t mBombBytes;
};

TEST_F(PackedBundles, ThatUnpackToFarMoreEndTheDownloadWithItsBoxAndMemoryToSpare) {
    ASSERT_LT(mBombBytes, size_t(1) << 20);
    AcceptTerms(mGame);
    AcceptDownload(mGame);
    const View seen = mGame.WaitUntil(
        [&](const View& view) {
            return mGame.PeakMegabytes() > kMostMegabytes || view.Shows("could not be downloaded");
        },
        120);
    EXPECT_TRUE(seen.Shows("could not be downloaded"));
    EXPECT_LT(mGame.PeakMegabytes(), kMostMegabytes);
    EXPECT_THAT(mGame.Log(), testing::HasSubstr("cannot be unpacked within"));
    mGame.Tap("OkRow/Ok");
    const auto playOn = [this] {
        for (int frame = 0; frame < 60; ++frame) mGame.Step();
    };
    EXPECT_THAT(playOn, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("ended with status 0")));
    mGame.Kill();
}

}  // namespace
