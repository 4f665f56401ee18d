#include <gmock/gmock.h>

#include <future>

#include "net/records/cdn_records.h"
#include "net/records/startup_records.h"
#include "platform/core/md5.h"
#include "platform/core/zip.h"
#include "tests/support/stand_in.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

class Cdn : public testing::Test {
protected:
    std::string Fetch(const std::string& url) {
        EXPECT_THAT(url, StartsWith(standIn.Url()));
        const auto reply = standIn.Get(url.substr(standIn.Url().size()));
        EXPECT_EQ(reply.status, 200) << url;
        return reply.body;
    }

    // For files that must begin with the UTF-8 byte order mark; its three bytes are dropped before
    // the text is parsed or compared.
    std::string FetchMarked(const std::string& url) {
        const std::string body = Fetch(url);
        EXPECT_THAT(body, StartsWith("\xEF\xBB\xBF")) << url;
        return body.substr(3);
    }

    ConnectingInfo Info(const char* path = "/_Dev/coninfo/cni_Dev.json") {
        return FromJson<ConnectingInfo>(FetchMarked(standIn.Url() + path));
    }

    StandIn standIn;
};

}  // namespace

TEST_F(Cdn, EveryServerTypeLeadsToTheStandIn) {
    for (const char* path : {"/_Test/coninfo/cni_Test.json", "/cni_Pub.json", "/coninfo/cni_1.4.json",
                             "/coninfo/forced/forced_icni_rv.json"}) {
        EXPECT_EQ(Info(path).wu, standIn.Url());
    }
}

TEST_F(Cdn, BothRoadsServeTheTablesThatTheHashesDescribe) {
    const ConnectingInfo info = Info();
    const auto pack = FromJson<HashPack>(Fetch(*info.hl));
    ASSERT_EQ(pack.list->size(), 27u);

    // The core hash depends on order: the map sorts the tables by key, whatever their order in the
    // list, before their hashes are joined and hashed again.
    std::map<std::string, std::string> core;
    for (const HashSet& table : *pack.list) {
        const std::string text = Fetch(*info.st + *table.tb + ".txt");
        EXPECT_EQ(Md5Hex(text), table.md5);
        EXPECT_EQ(Fetch(*info.wu + "/controller/ViewTable.php?key=" + *table.tb), text);
        if (table.su == 1 && table.cu == 1) core[*table.tb] = Md5Hex(text);
    }
    std::string joined;
    for (const auto& [key, md5] : core) joined += md5;
    EXPECT_EQ(pack.ch, Md5Hex(joined));
    EXPECT_EQ(standIn.Ask(CoreHashReq()).coreHash, pack.ch);
    EXPECT_EQ(standIn.Ask(VersionReq()).tableInfoList->size(), 27u);

    // Only the hash list's copy of the core hash goes stale; the version reply still gives the one
    // computed above.
    standIn.Set({.staleCoreHash = true});
    EXPECT_NE(FromJson<HashPack>(Fetch(*info.hl)).ch, pack.ch);
    EXPECT_EQ(standIn.Ask(VersionReq()).coreHash, pack.ch);
}

TEST_F(Cdn, TheManifestHashesEveryBundle) {
    const std::string base = *Info().cd + "Android/";
    const auto manifest =
        FromJson<AssetBundleManifest>(ReadZip(Fetch(base + "Android"))->at("AssetBundleManifest.json"));
    ASSERT_FALSE(manifest.bundles.empty());
    for (const auto& bundle : manifest.bundles) EXPECT_EQ(Md5Hex(Fetch(base + bundle.name)), bundle.hash);
    EXPECT_TRUE(ReadZip(Fetch(base + "sound/sound_ui"))->contains("soundlist.json"));
}

TEST_F(Cdn, ABanBannerLeadsToAPageInEveryLanguage) {
    const ConnectingInfo info = Info();
    EXPECT_THAT(FetchMarked(*info.ebl), HasSubstr("EventBanner"));
    EXPECT_THAT(FetchMarked(*info.nbl), HasSubstr(R"("BanBanner": [])"));

    standIn.Set({.banBanner = true});
    const std::string page = standIn.Url() + "/pages/maintenance";
    EXPECT_THAT(FetchMarked(*info.nbl), HasSubstr(page));
    EXPECT_NE(Fetch(page + "_ko.html"), Fetch(page + "_en.html"));
    // A language without a page of its own gets the English one.
    EXPECT_EQ(Fetch(page + "_de.html"), Fetch(page + "_en.html"));
}

TEST_F(Cdn, TheWebSitesPagesAreServedAtTheAddressesThatTheGameOpens) {
    const std::string site = standIn.Url() + "/pages";
    for (const char* page : {"/TermsOfService", "/PrivacyPolicy"}) {
        EXPECT_NE(Fetch(site + page + "_ko"), Fetch(site + page + "_en")) << page;
        EXPECT_EQ(Fetch(site + page + "_en"), Fetch(site + page + "_en.html")) << page;
    }
    EXPECT_EQ(Fetch(site + "/Probability"), Fetch(site + "/Probability_en.html"));
    EXPECT_THAT(Fetch(site + "/PrivacyPolicy_en"), HasSubstr("Customer support"));
    EXPECT_EQ(standIn.Get("/pages/Nowhere").status, 404);
}

TEST_F(Cdn, NothingOutsideTheTreeIsServed) {
    const std::string outside = Files::ProgramFolder() + "/build.ninja";
    // The file has to exist, or a 404 below would prove nothing.
    ASSERT_TRUE(Files::Exists(outside));
    for (const std::string& path : std::vector<std::string>{
             "/../build.ninja", "/tables/%2e%2e/%2e%2e/build.ninja", "/pages/../../build.ninja", "/" + outside, "/",
             "/tables", "/hashlist.json%00.txt", "/controller/ViewTable.php?key=../../CMakeCache"}) {
        EXPECT_EQ(standIn.Get(path).status, 404) << path;
    }
}

TEST_F(Cdn, AFaultSpoilsOnlyTheRequestsThatItNames) {
    const std::string path = "/tables/Card.txt";
    const std::string whole = standIn.Get(path).body;

    standIn.Order({.on = "Card.txt", .times = 2, .skip = 1, .status = 503});
    EXPECT_EQ(standIn.Get("/tables/Champ.txt").status, 200);
    // With skip 1 and times 2, the first matching request passes, the next two get 503 and the
    // fourth passes again. The request for Champ.txt doesn't match, so it uses up neither count.
    for (const int status : {200, 503, 503, 200}) EXPECT_EQ(standIn.Get(path).status, status);

    standIn.Order({.cut = true});
    EXPECT_EQ(standIn.Get(path).status, 0);
    standIn.Order({.empty = true});
    EXPECT_EQ(standIn.Get(path).body, "");
    standIn.Order({.garbled = true});
    EXPECT_NE(standIn.Get(path).body, whole);
    // Slow and without a length, the body still arrives complete, which also shows that the
    // earlier faults are spent.
    standIn.Order({.noLength = true, .bytesPerSecond = 100'000});
    EXPECT_EQ(standIn.Get(path).body, whole);
}

TEST_F(Cdn, AHeldReplyComesWhenTheFaultsAreCleared) {
    standIn.Order({.hold = true});
    // Get blocks while the reply is held, so it needs its own thread. Under a deferred launch the
    // request would never be sent and the loop below would spin forever.
    auto reply = std::async(std::launch::async, [&] { return standIn.Get("/hashlist.json"); });
    while (standIn.Requests("hashlist").empty()) std::this_thread::yield();
    EXPECT_EQ(reply.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);

    // Must come before get(), which would otherwise wait on the held reply.
    standIn.ClearFaults();
    EXPECT_EQ(reply.get().status, 200);
}
