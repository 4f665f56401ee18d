// Bundles on a slow link, from a host that closes each link after its reply without saying so, bring a new player to
// the lobby: no deadline cuts a download that keeps moving, and a request that meets a link closed under it goes out
// again on a new one.
#include "platform/core/zip.h"
#include "tests/support/extra_bundles.h"
#include "tests/support/journey.h"
#include "tests/support/paced_proxy.h"

namespace {

/// A slow home link.
constexpr int kBytesPerSecond = 36 * 1024;
/// Some seconds at that rate, more than the deadline that its length would have given it.
constexpr size_t kLargeBytes = 600 * 1024;

/// Bytes that do not pack, in a bundle.
std::string LargeBundle() {
    std::string noise(kLargeBytes, '\0');
    uint32_t state = 1;
    for (char& byte : noise) byte = static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
    return WriteZip({{"noise.bin", noise}});
}

class SlowBundles : public testing::Test {
protected:
    SlowBundles() { mStandIn.SkipTutorials(); }

    ExtraBundles mBundles{{{"stage/large", LargeBundle()}}};
    StandIn mStandIn{mBundles.StandInFlags()};
    PacedProxy mProxy{mStandIn.Url(), "/bundles/", kBytesPerSecond};
    Game mGame{{"--content-host", mProxy.Url(), "--set", "mSceneType=0", "--set", "SupportPortalHost=" + mProxy.Url(),
                "--set", "ProductSiteUrl=" + mProxy.Url() + "/pages"}};
};

}  // namespace

TEST_F(SlowBundles, FromAHostThatClosesEachLinkUnsaidStillBringThePlayerToTheLobby) {
    Journey::AcceptTerms(mGame);
    Journey::AcceptDownload(mGame);
    Journey::ChooseSignIn(mGame);
    mGame.WaitScene("sc_lobby");
    mGame.WaitShown("prGlobal_Goods/Corner/GP/Touch");
    EXPECT_GT(mProxy.PacedBytes(), static_cast<int64_t>(kLargeBytes));
    EXPECT_THAT(mGame.Log(), testing::Not(testing::HasSubstr("CoDownloadAssetBundle //")));
}
