#include <filesystem>
#include <limits>
#include <map>

#include "net/cdn/asset_bundle_manager.h"
#include "net/cdn/connecting_info.h"
#include "net/records/cdn_records.h"
#include "platform/app/preferences.h"
#include "platform/app/settings.h"
#include "platform/core/files.h"
#include "platform/core/md5.h"
#include "platform/core/zip.h"
#include "platform/services/identity.h"
#include "tests/support/online_test.h"
#include "tests/support/scripted_host.h"

using testing::ElementsAre;

namespace {

using Bundles = AssetBundleManager;
const std::string kSounds = "sound/sound_ui";

class BundleTest : public OnlineTest {
protected:
    void LoadManifest() { RunToEnd(Bundles::CoLoadAssetBundleManifestToDownload()); }
    // Reading the mark also resets it, so the next call tells only of what happened after this
    // one.
    static bool TakeError() {
        const bool failed = Bundles::IsDownloadError();
        Bundles::SetIsDownloadError(false);
        return failed;
    }
    // The error mark is the only sign of failure here, so one left over from an earlier step would
    // be counted against this download.
    bool Download(const std::string& name) {
        RunToEnd(Bundles::CoDownloadAssetBundle(name));
        return !TakeError();
    }
    /// Whether the call back came.
    bool Open(const std::string& name) {
        bool called = false;
        RunToEnd(Bundles::CoLoadAssetBundleToDownloadAssets(name, [&](const std::string&) { called = true; }));
        return called;
    }
    static std::string FileOf(const std::string& name) { return Bundles::GetPathForAssetBundleFile(name); }
    /// Opens them all at once, as a screen that loads several does, and tells which called back.
    std::vector<bool> OpenAtOnce(const std::vector<std::string>& names) {
        // The flags are shared with the callbacks: if the wait below times out, a routine that
        // still runs writes to a vector that is still alive.
        const auto called = std::make_shared<std::vector<bool>>(names.size());
        std::vector<RoutineHandle> running;
        for (size_t i = 0; i < names.size(); ++i) {
            running.push_back(Start(Bundles::CoLoadAssetBundleToDownloadAssets(
                names[i], [called, i](const std::string&) { (*called)[i] = true; })));
        }
        // An ASSERT would not compile here, as it returns nothing from a function that must return
        // a value.
        EXPECT_TRUE(StepUntil([&] { return std::ranges::none_of(running, &RoutineHandle::IsRunning); }));
        return *called;
    }
};

class AssetBundles : public BundleTest {
protected:
    // Connects before the test body. Tests that first have to change what the host offers use
    // BundleNames and connect by themselves.
    AssetBundles() { Connect(); }
};

TEST_F(AssetBundles, OnlyMissingOrChangedOnesAreListed) {
    // Without a manifest there is no list at all, which is not the same as the empty list checked
    // further down, where everything is current.
    EXPECT_FALSE(Bundles::GetDownloadAssetBundleList());
    LoadManifest();
    const auto all = Bundles::GetAllAssetBundles().value();
    ASSERT_EQ(Bundles::GetDownloadAssetBundleList(), all);

    int64_t announced = 0, stored = 0;
    // The sizes are asked a few at a time, so the fault names the bundle that it spoils.
    mStandIn.Order({.on = all.front(), .method = "HEAD", .status = 404, .body = "no such file"});
    RunToEnd(Bundles::CoGetDownloadAssetBundleSize(all, [&](int64_t size) { announced = size; }));
    for (const std::string& name : all) {
        ASSERT_TRUE(Download(name));
        // The first bundle's size query fails, so it adds nothing to the announced sum and is left
        // out of this one too.
        if (name != all.front()) stored += std::ssize(Files::Read(FileOf(name)).value());
    }
    EXPECT_EQ(announced, stored);
    EXPECT_EQ(mLog.Count("Content-Length Error"), 1);
    EXPECT_THAT(*Bundles::GetDownloadAssetBundleList(), ElementsAre());

    // One bundle loses its file and another gets a hash that does not match. The one between them,
    // all[1], is untouched and must not be listed.
    Files::Remove(FileOf(all[0]));
    Preferences::SetString(Bundles::StoredHashKey(all[2]), Md5Hex("an older one"));
    EXPECT_THAT(*Bundles::GetDownloadAssetBundleList(), ElementsAre(all[0], all[2]));
}

TEST_F(AssetBundles, HashesKeptUnderTheBareNameAreTakenOverOnce) {
    LoadManifest();
    const auto all = Bundles::GetAllAssetBundles().value();
    for (const std::string& name : all) ASSERT_TRUE(Download(name));
    // As an earlier version kept them: a hash under the bundle's own name, or there a value of the game's.
    const std::string hash = Preferences::GetString(Bundles::StoredHashKey(all[0]));
    // Both lose the hash under the proper key, so what lies under the bare name is now all there
    // is to go by.
    for (const std::string& name : {all[0], all[1]}) Preferences::DeleteKey(Bundles::StoredHashKey(name));
    Preferences::SetString(all[0], hash);
    Preferences::SetString(all[1], "Ann");

    // The first pass moves the hash of all[0] to its new key, and the second must find it there.
    // For all[1] the bare name holds "Ann", which is not its hash, so it stays listed and the
    // value stays where it is.
    for (int start = 0; start < 2; ++start) EXPECT_THAT(*Bundles::GetDownloadAssetBundleList(), ElementsAre(all[1]));
    EXPECT_EQ(Preferences::GetString(Bundles::StoredHashKey(all[0])), hash);
    EXPECT_FALSE(Preferences::HasKey(all[0]));
    EXPECT_EQ(Preferences::GetString(all[1]), "Ann");
}

TEST_F(AssetBundles, ABadManifestIsAnError) {
    // A missing file, spoiled bytes and an empty reply all end alike: the error is marked and no
    // bundle list is left to work with.
    for (const Fault& fault : {Fault{.status = 404}, Fault{.garbled = true}, Fault{.empty = true}}) {
        mStandIn.Order(fault);
        LoadManifest();
        EXPECT_TRUE(TakeError());
        EXPECT_FALSE(Bundles::GetAllAssetBundles());
    }
    // The faults are spent by now, so the same call succeeds with nothing cleared in between.
    LoadManifest();
    EXPECT_FALSE(TakeError());
}

TEST_F(AssetBundles, AFailedDownloadChangesNothing) {
    LoadManifest();
    // An older bundle with its matching hash is in place, so that any harm a failed download does
    // to either would show.
    ASSERT_TRUE(Files::Write(FileOf(kSounds), "old"));
    Preferences::SetString(Bundles::StoredHashKey(kSounds), Md5Hex("old"));
    for (const Fault& fault : {Fault{.status = 500}, Fault{.cut = true}, Fault{.garbled = true}, Fault{.empty = true},
                               Fault{.hold = true}}) {
        mStandIn.Order(fault);
        // A stall is told by the wall clock, also while the game's time stands still.
        Time::SetScale(fault.hold ? 0 : 1);
        EXPECT_FALSE(Download(kSounds));
        // Checked after each fault: the new bytes may replace the old file only once they have
        // come whole and right.
        EXPECT_EQ(Files::Read(FileOf(kSounds)), "old");
    }
    // Of the five faults only the held reply runs into the time limit; the others fail at once and
    // must not be logged as a stall.
    EXPECT_EQ(mLog.Count("CoDownloadAssetBundle // TimeOut"), 1);
    Time::SetScale(1);
    mStandIn.ClearFaults();

    Files::Remove(FileOf(kSounds));
    // Writing a file below the bundle's path turns that path into a folder, so a download that
    // came through well still cannot be put in its place.
    ASSERT_TRUE(Files::Write(FileOf(kSounds) + "/in the way", ""));
    EXPECT_FALSE(Download(kSounds));
    // The hash must not run ahead of the file. Were the new one stored here, the preferences would
    // vouch for bytes that never reached the disk.
    EXPECT_EQ(Preferences::GetString(Bundles::StoredHashKey(kSounds)), Md5Hex("old"));
}

TEST_F(AssetBundles, ABundleBringsNoMoreThanItsSizeSaidAndGoesStraightToItsFile) {
    LoadManifest();
    int64_t size = 0;
    // The size asked for here becomes the limit of the downloads below, as the logged message
    // shows by naming it.
    RunToEnd(Bundles::CoGetDownloadAssetBundleSize({kSounds}, [&](int64_t bytes) { size = bytes; }));
    ASSERT_GT(size, 0);
    ASSERT_TRUE(Files::Write(FileOf(kSounds), "old"));
    // One blank past the size is enough to fail. The second reply names no length, so the limit
    // has to be held against the bytes as they come.
    for (const Fault& fault :
         {Fault{.method = "GET", .blanks = 1}, Fault{.method = "GET", .noLength = true, .blanks = Fault::kAlways}}) {
        mStandIn.Order(fault);
        mLog.Clear();
        EXPECT_FALSE(Download(kSounds));
        EXPECT_TRUE(mLog.Has(Format("The reply is larger than {0} bytes", size)));
        EXPECT_EQ(Files::Read(FileOf(kSounds)), "old");
    }
    ASSERT_TRUE(Download(kSounds));
    EXPECT_EQ(std::ssize(Files::Read(FileOf(kSounds)).value()), size);
    // The folder holds the bundle alone, so neither the failed tries nor the good one left a
    // working file beside it.
    EXPECT_THAT(Files::List(std::filesystem::path(FileOf(kSounds)).parent_path()), ElementsAre("sound_ui"));
}

TEST_F(AssetBundles, WhatAnEarlierRunLeftHalfDoneIsClearedAtStartAndTheBundlesStay) {
    // As kills left them, by this version and by earlier ones: before and after a download's bytes had all come.
    const std::vector<std::string> leftovers = {
        "big.download",
        "big.download.14.part",
        "sound/sound_ui.4242.download",
        "sound/sound_ui.4242.download.4242-3.part",
    };
    for (const std::string& each : leftovers) ASSERT_TRUE(Files::Write(FileOf(each), "half"));
    // These bytes are no bundle and no hash is stored for them. They stay all the same, so the
    // clearing goes by the file's name and not by what is in it.
    ASSERT_TRUE(Files::Write(FileOf(kSounds), "kept"));
    LoadManifest();
    for (const std::string& each : leftovers) EXPECT_FALSE(Files::Exists(FileOf(each))) << each;
    EXPECT_EQ(Files::Read(FileOf(kSounds)), "kept");
    ASSERT_TRUE(Download(kSounds));
    EXPECT_THAT(Files::List(std::filesystem::path(FileOf(kSounds)).parent_path()), ElementsAre("sound_ui"));
}

TEST_F(AssetBundles, SizesAsLargeAsCanBeToldAddUpToNoLessAndTheDownloadStaysBound) {
    LoadManifest();
    const auto names = Bundles::GetAllAssetBundles().value();
    ASSERT_GE(names.size(), 2u);
    // Two such sizes cannot be added in 64 bits. The sum must stop at the largest value, as a
    // wrapped one would come out negative.
    mStandIn.Order({.method = "HEAD", .times = Fault::kAlways, .length = std::numeric_limits<int64_t>::max()});
    int64_t size = 0;
    RunToEnd(Bundles::CoGetDownloadAssetBundleSize({names[0], names[1]}, [&](int64_t bytes) { size = bytes; }));
    EXPECT_EQ(size, std::numeric_limits<int64_t>::max());
    mStandIn.ClearFaults();
    // The huge size must not upset the download's own limit, so an honest bundle still comes
    // through.
    EXPECT_TRUE(Download(names[0]));
}

TEST_F(AssetBundles, SizesAreAskedAFewAtATimeWithinOneDeadline) {
    LoadManifest();
    const auto names = Bundles::GetAllAssetBundles().value();
    // With no more bundles than queries at once, the limit on them could not be seen.
    ASSERT_GT(std::ssize(names), Bundles::kSizeQueriesAtOnce);
    mStandIn.Order({.method = "HEAD", .times = Fault::kAlways, .hold = true});
    // Drops the manifest's request, so that the count below is of size queries alone.
    mStandIn.ForgetRequests();
    // Empty until the call back comes, which tells "not yet" from a sum of 0.
    std::optional<int64_t> size;
    auto asking = Start(Bundles::CoGetDownloadAssetBundleSize(names, [&](int64_t bytes) { size = bytes; }));
    ASSERT_TRUE(StepUntil([&] { return std::ssize(mStandIn.Requests()) >= Bundles::kSizeQueriesAtOnce; }));
    // Gives a query beyond the limit the time to show itself; without the wait the count would
    // hold simply because it was taken early.
    StepSeconds(1);
    EXPECT_EQ(std::ssize(mStandIn.Requests()), Bundles::kSizeQueriesAtOnce);
    EXPECT_FALSE(size);

    // Silent hosts leave the sizes unread (each query stalls, and the next ones meet the same), and the step goes on
    // once its time is up: real time, whatever the game's time does.
    Time::SetScale(0);
    ASSERT_TRUE(StepUntil([&] { return size.has_value(); }, Bundles::sfSizeQueryTime + 5));
    // The call back still comes, with 0 for the sizes that could not be read, so whoever waits for
    // it is not left hanging.
    EXPECT_EQ(size, 0);
    EXPECT_TRUE(mLog.Has("CoGetDownloadAssetBundleSize // TimeOut : "));
    Time::SetScale(1);
    mStandIn.ClearFaults();

    // With the hosts answering again the sum is exact, so the timed out round left nothing behind
    // that spoils the next.
    size.reset();
    RunToEnd(Bundles::CoGetDownloadAssetBundleSize(names, [&](int64_t bytes) { size = bytes; }));
    int64_t stored = 0;
    for (const std::string& name : names) {
        ASSERT_TRUE(Download(name));
        stored += std::ssize(Files::Read(FileOf(name)).value());
    }
    EXPECT_EQ(size, stored);
}

TEST_F(AssetBundles, NamesCannotLeadOutOfTheirFolder) {
    LoadManifest();
    mStandIn.ForgetRequests();
    // A readable bundle lies one level above the bundles' folder, so a name such as ../own would
    // open it if names were not checked.
    ASSERT_TRUE(Files::Write(mDataDir / "own", WriteZip({{"a.txt", "a"}})));
    for (const char* name : {"", "/etc/own", "../own", "ui/../../own", "..", ".", "./", "ui/", "ui/.."}) {
        EXPECT_FALSE(Download(name)) << name;
        EXPECT_FALSE(Open(name)) << name;
    }
    // Not one request went out: the names are refused before the host is asked, not because it had
    // no such file.
    EXPECT_TRUE(mStandIn.Requests().empty());
}

/// A stand-in whose manifest names what the test likes.
class BundleNames : public BundleTest {
protected:
    // Works on a copy of the program's cdn folder, as List overwrites the manifest in it. The
    // hosts are set here but nothing connects yet, so a test can list its bundles first and then
    // connect.
    BundleNames() {
        std::filesystem::copy(Files::ProgramFolder() + "/cdn", mCdn.Path(), std::filesystem::copy_options::recursive);
        mCdnStandIn.emplace(std::vector<std::string>{"--cdn-dir", mCdn.Path()});
        for (const char* host : {"DevelopmentHost", "CdnHost"}) Settings::Set(host, mCdnStandIn->Url());
    }

    /// Each bundle holds one text.
    void List(const std::vector<std::string>& names) {
        std::vector<std::pair<std::string, std::string>> bundles;
        for (const std::string& name : names) bundles.emplace_back(name, WriteZip({{"a.txt", name}}));
        List(bundles);
    }
    /// Names and the bytes of their files.
    void List(const std::vector<std::pair<std::string, std::string>>& bundles) {
        AssetBundleManifest manifest;
        for (const auto& [name, bytes] : bundles) {
            // The hash is taken from the very bytes that are offered, so a bundle refused later is
            // refused for another reason. Names that lead out of the folder are listed too, but
            // get no file on the host.
            manifest.bundles.push_back({name, Md5Hex(bytes)});
            if (Files::IsSafeRelativePath(name)) ASSERT_TRUE(Files::Write(mCdn / ("bundles/Android/" + name), bytes));
        }
        // The manifest is itself a zip, with its JSON under a fixed entry name.
        const std::string manifestBundle = WriteZip({{std::string(AssetBundleManifest::kAssetName), ToJson(manifest)}});
        ASSERT_TRUE(Files::Write(mCdn / "bundles/Android/Android", manifestBundle));
    }

    TempFolder mCdn;
    std::optional<StandIn> mCdnStandIn;
};

// The shape of the preferences file, one map for each kind of value, read here only to learn which
// keys the game has written.
struct StoredPreferences {
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, std::string, std::less<>> texts;

    FIELDS(ints, floats, texts);
};

// Offers bundles named after each file in the data folder and each stored key, downloads them all,
// and checks that the game's files and values are as before.
TEST_F(BundleNames, NoneOfTheGamesOwnNamesIsTaken) {
    PatchTables();
    LogIn();
    Identity identity;
    RunToEnd(identity.SignInAnonymously());
    Preferences::SetInt("LangIdx", 3);
    Preferences::SetFloat("BGM Volume", 0.5f);
    Preferences::SetString("NickName", "Ann");
    Preferences::Save();

    const std::string preferencesFile = "files/preferences.json";
    std::vector<std::string> names = Files::List(mDataDir.Path());
    // Makes sure that the steps above did write their files; otherwise the test could pass with
    // little to compare.
    for (const std::string& written :
         {std::string("services/identity.json"), preferencesFile, std::string("CardData.txt")})
        ASSERT_THAT(names, testing::Contains(written));
    std::map<std::string, std::optional<std::string>> before;
    for (const std::string& name : names) before[name] = Files::Read(mDataDir / name);
    const auto keys = FromJson<StoredPreferences>(Files::Read(mDataDir / preferencesFile).value());
    for (const auto& [key, value] : keys.ints) names.push_back(key);
    for (const auto& [key, value] : keys.floats) names.push_back(key);
    for (const auto& [key, value] : keys.texts) names.push_back(key);
    // Loops over a copy, because appending to the vector while walking it would invalidate the
    // loop's iterators. Each name ends up in three forms: plain, with ../ and with ./ in front.
    for (const std::string& name : std::vector<std::string>(names)) {
        names.push_back("../" + name);
        names.push_back("./" + name);
    }

    List(names);
    LoadManifest();
    // The result is left aside, since some of these names are refused. What counts is the state of
    // the disk afterwards.
    for (const std::string& name : names) Download(name);

    // This file changes rightly, as the hashes of the bundles are stored in it. The game's own
    // values in it are checked one by one below.
    before.erase(preferencesFile);
    for (const auto& [name, bytes] : before) EXPECT_EQ(Files::Read(mDataDir / name), bytes) << name;
    for (const std::string& name : Files::List(mDataDir.Path())) {
        // A file that was not there before may lie only in the bundles' folder.
        if (!before.contains(name) && name != preferencesFile) EXPECT_TRUE(name.starts_with("bundles/")) << name;
    }
    EXPECT_EQ(Preferences::GetInt("LangIdx"), 3);
    EXPECT_EQ(Preferences::GetFloat("BGM Volume"), 0.5f);
    EXPECT_EQ(Preferences::GetString("NickName"), "Ann");
    // PK opens a zip file, so this bundle did arrive, under its own folder and beside the identity
    // file of the same name.
    EXPECT_THAT(Files::Read(FileOf("services/identity.json")), testing::Optional(testing::StartsWith("PK")));
}

TEST_F(BundleNames, ABundleNamedLikeAHalfDoneDownloadIsKeptAtStart) {
    // Whole and current, from an earlier run; the names end as a download's files do while it comes.
    const std::vector<std::string> names = {"notes.part", "model/old.download"};
    List(names);
    // File and matching hash together make a bundle current, so the list below must be empty
    // without any download.
    for (const std::string& name : names) {
        const std::string bytes = WriteZip({{"a.txt", name}});
        ASSERT_TRUE(Files::Write(FileOf(name), bytes));
        Preferences::SetString(Bundles::StoredHashKey(name), Md5Hex(bytes));
    }
    // These are named after notes.part but are not in the manifest. They must go, while the listed
    // bundle that also ends in .part stays.
    const std::vector<std::string> leftovers = {"notes.part.77.download", "notes.part.77.download.77-1.part"};
    for (const std::string& each : leftovers) ASSERT_TRUE(Files::Write(FileOf(each), "half"));
    Connect();
    LoadManifest();
    EXPECT_THAT(*Bundles::GetDownloadAssetBundleList(), ElementsAre());
    for (const std::string& name : names) EXPECT_TRUE(Open(name)) << name;
    for (const std::string& each : leftovers) EXPECT_FALSE(Files::Exists(FileOf(each))) << each;
}

TEST_F(BundleNames, ANameLikeAPreferenceStaysCurrentWhenTheGameWritesThatPreference) {
    const std::vector<std::string> names = {"NickName", "LangIdx"};
    List(names);
    Connect();
    LoadManifest();
    for (const std::string& name : names) EXPECT_TRUE(Download(name)) << name;
    EXPECT_THAT(*Bundles::GetDownloadAssetBundleList(), ElementsAre());

    // If hashes were kept under the bare name, these two writes would overwrite them and both
    // bundles would look changed.
    Preferences::SetString("NickName", "Ann");
    Preferences::SetInt("LangIdx", 3);
    EXPECT_THAT(*Bundles::GetDownloadAssetBundleList(), ElementsAre());
    for (const std::string& name : names) {
        EXPECT_TRUE(Download(name)) << name;
        EXPECT_TRUE(Open(name)) << name;
    }
    // It holds the other way round as well: downloading once more did not put a hash over the
    // player's values.
    EXPECT_EQ(Preferences::GetString("NickName"), "Ann");
    EXPECT_EQ(Preferences::GetInt("LangIdx"), 3);
}

TEST_F(BundleNames, AManifestIsBoundAsItUnpacksAsWellAsAsItComes) {
    List({"ui/a"});
    // The good manifest is kept to be put back later, and its JSON is reused so that the large one
    // differs only in the blanks at its end. JSON allows those, so nothing but the size is left to
    // object to.
    const std::string manifest = Files::Read(mCdn / "bundles/Android/Android").value();
    const std::string json = ReadZip(manifest).value().at(std::string(AssetBundleManifest::kAssetName));
    // Blanks that pack into a few hundred kilobytes, well within what the download may bring.
    const std::string bomb =
        WriteZip({{std::string(AssetBundleManifest::kAssetName), json + std::string(size_t(64) << 20, ' ')}});
    // 64 MiB of blanks pack to under 1 MiB, so the limit on the download itself cannot be what
    // stops it.
    ASSERT_LT(bomb.size(), size_t(1) << 20);
    ASSERT_TRUE(Files::Write(mCdn / "bundles/Android/Android", bomb));
    Connect();
    LoadManifest();
    EXPECT_TRUE(TakeError());
    EXPECT_FALSE(Bundles::GetAllAssetBundles());

    // A refused manifest must not block the next try: the good one loads in the same run.
    ASSERT_TRUE(Files::Write(mCdn / "bundles/Android/Android", manifest));
    LoadManifest();
    EXPECT_FALSE(TakeError());
    EXPECT_THAT(Bundles::GetAllAssetBundles(), testing::Optional(ElementsAre("ui/a")));
}

TEST_F(BundleNames, ABundleThatUnpacksPastItsBoundIsAFailedDownload) {
    // Each weighs little and has its right hash.
    const std::string fits = WriteZip({{"a.bin", std::string(kMostUnpackedZipBytes / 2, '\0')}});
    const std::string bomb = WriteZip({{"a.bin", std::string(kMostUnpackedZipBytes, '\0')}});
    // Cutting the first four bytes takes off the signature that a zip starts with. The hash is
    // made from the cut bytes, so it matches and only the unpacking can fail.
    const std::string damaged = WriteZip({{"a.txt", "text"}}).substr(4);
    ASSERT_LT(bomb.size(), size_t(1) << 20);
    List({{"ui/fits", fits}, {"ui/bomb", bomb}, {"ui/damaged", damaged}});
    Connect();
    LoadManifest();
    EXPECT_TRUE(Download("ui/fits"));
    for (const char* name : {"ui/bomb", "ui/damaged"}) {
        EXPECT_FALSE(Download(name)) << name;
        // Neither file nor hash may stay, or the next start would take the bundle for current.
        // Both are still listed below and so get asked for again.
        EXPECT_FALSE(Files::Exists(FileOf(name))) << name;
        EXPECT_FALSE(Preferences::HasKey(Bundles::StoredHashKey(name))) << name;
    }
    EXPECT_TRUE(mLog.Has(Format("cannot be unpacked within {0} bytes : ui/bomb", kMostUnpackedZipBytes)));
    EXPECT_THAT(*Bundles::GetDownloadAssetBundleList(), ElementsAre("ui/bomb", "ui/damaged"));
    EXPECT_THAT(Files::List(mDataDir / "bundles"), ElementsAre("ui/fits"));
}

TEST_F(AssetBundles, BundlesInMemoryStayWithinABudgetHoweverOftenTheyAreOpened) {
    // Opened under many names, as a bundle that is loaded again and again while its earlier copies are still held.
    const std::string bytes = WriteZip({{"a.bin", std::string(kMostUnpackedZipBytes - (1 << 20), '\0')}});
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i) {
        names.push_back(Format("ui/copy{0}", i));
        ASSERT_TRUE(Files::Write(FileOf(names.back()), bytes));
    }
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Open(names[i])) << i;
    // Holds the bundle itself, not just an asset from it, so it outlives the unloading of its name
    // below.
    const auto held = Bundles::InstantiateToAssetBundle<Asset>(names[0], "a").GetBundle();
    EXPECT_FALSE(Open(names[4]));
    // Nobody else holds this one, so unloading it does free its share and the fifth copy fits.
    Bundles::UnloadAssetBundle(names[1]);
    EXPECT_TRUE(Open(names[4]));
    // What someone still holds still counts.
    Bundles::UnloadAssetBundle(names[0]);
    EXPECT_FALSE(Open(names[1]));
    EXPECT_TRUE(held);
}

TEST_F(AssetBundles, ManyOpenedAtOnceShareTheBudgetByWhatTheyUnpackTo) {
    std::vector<std::string> small, large;
    for (int i = 0; i < 8; ++i) {
        small.push_back(Format("ui/small{0}", i));
        ASSERT_TRUE(Files::Write(FileOf(small.back()), WriteZip({{"a.txt", small.back()}})));
    }
    EXPECT_THAT(OpenAtOnce(small), testing::Each(true));
    for (const std::string& name : small) EXPECT_EQ(Bundles::InstantiateToAssetBundle<WebText>(name, "a"), name);
    // Empties the budget, so that the count of the large ones starts from nothing.
    Bundles::UnloadAllAssetBundle();

    // Four of these fit beside one another, and a fifth does not, whether they open one by one or all at once.
    const std::string bytes = WriteZip({{"a.bin", std::string(kMostUnpackedZipBytes - (1 << 20), '\0')}});
    for (int i = 0; i < 5; ++i) {
        large.push_back(Format("ui/large{0}", i));
        ASSERT_TRUE(Files::Write(FileOf(large.back()), bytes));
    }
    EXPECT_THAT(OpenAtOnce(large), ElementsAre(true, true, true, true, false));
    Bundles::UnloadAllAssetBundle();
    // Three large ones, eight small and a large one last. If each small one were charged a whole
    // bundle's bound while it opens, the last would find no room; charged by what they unpack to,
    // all twelve fit.
    std::vector<std::string> mixed = {large[0], large[1], large[2]};
    mixed.insert(mixed.end(), small.begin(), small.end());
    mixed.push_back(large[3]);
    EXPECT_THAT(OpenAtOnce(mixed), testing::Each(true));
}

TEST_F(AssetBundles, GiveAssetsAndScenesWhileOpen) {
    const std::string name = "stage/forest";
    // There is no file yet, so no call back comes.
    EXPECT_FALSE(Open(name));
    ASSERT_TRUE(Files::Write(FileOf(name), WriteZip({{"a/sc_stage_001_sfg.xml", "<scene/>"},
                                                     {"b/sc_stage_001.xml", "<scene/>"},
                                                     {"a/prop_stage.xml", R"(<object name="Prop"/>)"},
                                                     {"notes.txt", "text"}})));
    EXPECT_TRUE(Open(name));
    // The bundle is already open, and opening it again brings no second call back.
    EXPECT_FALSE(Open(name));

    // Both scenes contain this name. The one whose file name matches in full is taken, although
    // the other was packed first.
    EXPECT_EQ(Bundles::GetScenePathToAssetBundle(name, "sc_stage_001"), "b/sc_stage_001.xml");
    // No entry is called just "stage", so a scene that contains the word is taken.
    EXPECT_EQ(Bundles::GetScenePathToAssetBundle(name, "stage"), "a/sc_stage_001_sfg.xml");
    EXPECT_EQ(Bundles::InstantiateToAssetBundle<Ref<SceneObject>>(name, "prop_stage", true)->Name(), "Prop");
    EXPECT_EQ(Bundles::InstantiateToAssetBundle<WebText>(name, "notes"), "text");
    // The entry exists but cannot be given as this type. The result is empty and the log names
    // both bundle and entry.
    EXPECT_FALSE(Bundles::InstantiateToAssetBundle<Template>(name, "notes"));
    EXPECT_TRUE(mLog.Has("@@ Cannot found assetbundle file stage/forest // name notes"));

    const auto asset = Bundles::InstantiateToAssetBundle<Asset>(name, "notes");
    Bundles::UnloadAssetBundle(name);
    // An asset does not keep its bundle open: once that is unloaded, the asset tests as empty.
    EXPECT_FALSE(asset);
    EXPECT_TRUE(Open(name));
}

}  // namespace

TEST_F(BundleNames, ABundleThatCameOnAKeptLinkAndIsNotTheListedOneIsAskedForOnceMoreOnANewLink) {
    // A host that sends a reply twice puts the manifest's copy on the kept link, whole before the bundle's own reply.
    const std::string bytes = WriteZip({{"a.txt", kSounds}});
    List(std::vector<std::pair<std::string, std::string>>{{kSounds, bytes}});
    const std::string manifest = ScriptedReply(Files::Read(mCdn / "bundles/Android/Android").value());
    ScriptedHost host({});
    const std::string& at = host.url;
    // Every address leads to the one scripted host, so the requests and links it counts are all
    // there were.
    ConnectingInfo named;
    named.wu = at;
    named.st = at + "/tables/";
    named.hl = at + "/hashlist.json";
    named.cd = at + "/bundles/";
    const std::string info = ConnectingInfoFile(named);
    // One entry for each request, in the order they come: the connecting info, the manifest, then
    // two for each of the two downloads. In the first of each pair the manifest's copy comes ahead
    // of the bundle.
    host.Then({{ScriptedReply(info)},
               {manifest},
               {manifest, false, ScriptedReply(bytes)},
               {ScriptedReply(bytes)},
               // Once more, and the new link brings a wrong one too: that is a failed download.
               {manifest, false, ScriptedReply(bytes)},
               {ScriptedReply("not the bundle")}});
    RunToEnd(sConnectingInfo::CoGetConnectingInfo(host.url + "/coninfo"));
    LoadManifest();
    ASSERT_FALSE(TakeError());
    EXPECT_TRUE(Download(kSounds));
    EXPECT_EQ(Files::Read(FileOf(kSounds)), bytes);
    // Info, manifest, the bundle with the wrong reply and the bundle once more make 4 requests.
    // The first three share a link and the repeat opens the second.
    EXPECT_EQ(host.requests, 4);
    EXPECT_EQ(host.links, 2);

    // The file is current, yet the download asks again: request 5 goes over the kept second link
    // and request 6 over a third. There is no further try after that.
    EXPECT_FALSE(Download(kSounds));
    EXPECT_TRUE(mLog.Has("hash mismatch : " + kSounds));
    // The good bundle from the first download survives the failed second one.
    EXPECT_EQ(Files::Read(FileOf(kSounds)), bytes);
    EXPECT_EQ(host.requests, 6);
    EXPECT_EQ(host.links, 3);
}
