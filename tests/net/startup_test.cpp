#include <filesystem>

#include "data/static_table.h"
#include "net/cdn/build_version.h"
#include "net/cdn/cdn_hash_list.h"
#include "net/cdn/connecting_info.h"
#include "platform/app/preferences.h"
#include "platform/app/settings.h"
#include "platform/core/files.h"
#include "platform/core/md5.h"
#include "tests/support/online_test.h"
#include "tests/support/scripted_host.h"

namespace {

// The UTF-8 byte order mark. Connecting info is accepted only with it in front, and table hashes
// are taken over the text without it.
const std::string kMark = "\xEF\xBB\xBF";

class Startup : public OnlineTest {
protected:
    /// What one run of the patch fetched.
    struct Fetches {
        size_t cdn = 0, versions = 0, web = 0;
        bool operator==(const Fetches&) const = default;
    };

    Startup() { ClearTableCache(); }

    // Forgets earlier requests first, so the counts belong to this run alone. The address tells
    // the source: /tables/ is the CDN, ViewTable.php the web server, and VersionReq the question
    // for the table versions.
    Fetches Patch() {
        mStandIn.ForgetRequests();
        PatchTables();
        return {mStandIn.Requests("/tables/").size(), mStandIn.Requests("VersionReq").size(),
                mStandIn.Requests("ViewTable.php").size()};
    }
    /// As `PatchTables` does, without waiting. The flag tells when the tables are ready.
    std::shared_ptr<bool> StartPatch() {
        // Starts as false. The callback holds its own share of the flag, so it can still set it
        // after this method has returned.
        const auto patched = std::make_shared<bool>();
        sMGRSystem::Instance()->InitStep([patched] { *patched = true; });
        RunToEnd(sMGRSystem::Instance()->CoOpenStep());
        // The core hash is requested from the callback of Init_Web, so it goes out only once that
        // has reported back. The patch then runs on while the test steps the game.
        Web()->Init_Web([] { Web()->request_COREHASH(); });
        return patched;
    }
    static std::string CardFile() { return StaticTable::GetPathForDocumentsFile(uCardTemplate::TABLE.TXT_FILEPATH); }
};

TEST_F(Startup, OnlyStaleTablesAreFetched) {
    // Counts left out of the braces are 0, so this also demands that neither the versions nor the
    // web server were asked.
    EXPECT_EQ(Patch(), (Fetches{.cdn = 27}));
    EXPECT_GT(StaticTable::Instance()->GetTemplateCnt<uCardTemplate>(), 0);
    EXPECT_EQ(Patch(), Fetches{});
    ASSERT_TRUE(Files::Write(CardFile(), "changed"));
    EXPECT_EQ(Patch(), (Fetches{.cdn = 1}));
    // One line per run, including the second run, which had nothing to fetch.
    EXPECT_EQ(mLog.Count("[CompleteStaticPatch]"), 3);
}

TEST_F(Startup, AStaleCdnIsPassedOver) {
    mStandIn.Set({.staleCoreHash = true});
    // With a core hash that does not fit the CDN's tables, the versions are asked for once and all
    // 27 tables come from the web server. The next run finds the stored tables in order and asks
    // for neither.
    EXPECT_EQ(Patch(), (Fetches{.versions = 1, .web = 27}));
    EXPECT_FALSE(mLog.Has("Final Check Failed"));
    EXPECT_EQ(Patch(), Fetches{});
}

TEST_F(Startup, ABadHashListLeavesThePatchToTheWebServer) {
    // The 404 carries a well-formed list, so it is the status that must rule it out.
    for (Fault fault : {Fault{.status = 404, .body = R"({"list":[]})"}, Fault{.garbled = true}, Fault{.empty = true},
                        Fault{.body = "{}"}}) {
        fault.on = "hashlist";
        mStandIn.Order(fault);
        // After the first round the tables are stored. Without removing one, there would be
        // nothing to fetch and the check that the file exists would prove nothing.
        Files::Remove(CardFile());
        const Fetches fetches = Patch();
        EXPECT_FALSE(sCdnHashList::mCoreList);
        EXPECT_EQ(fetches.cdn, 0u);
        EXPECT_TRUE(Files::Exists(CardFile()));
    }
}

TEST_F(Startup, UnreadableRepliesDoNotHaltIt) {
    for (const char* reply : {R"({"retCode":0})", R"({"retCode":0,"data":{}})"}) {
        // "Req" fits both the core hash and the version request, so the two replies spoil one of
        // each. With no versions to compare, all 27 tables are fetched, in the second round too,
        // although they are stored by then.
        mStandIn.Order({.on = "Req", .method = "POST", .times = 2, .body = reply});
        EXPECT_EQ(Patch(), (Fetches{.versions = 1, .web = 27})) << reply;
    }
    // Data that is no record of the request is no answer to it: the retry box asks, and its OK sends it again.
    mStandIn.ForgetRequests();
    mStandIn.Order({.on = "CoreHashReq", .times = 2, .body = R"({"retCode":0,"data":[1]})"});
    const auto patched = StartPatch();
    for (int box = 0; box < 2; ++box) {
        ASSERT_TRUE(StepUntil([] { return BoxText() == LocalText("guide_client_error_07"); }, 11)) << box;
        PressOk();
    }
    EXPECT_TRUE(StepUntil([&] { return *patched; }));
    // Two spoilt replies, each followed by an OK, and the third request gets the real answer.
    EXPECT_EQ(mStandIn.Requests("CoreHashReq").size(), 3u);
}

TEST_F(Startup, AFailedDownloadKeepsTheOldFile) {
    // An older table: the same without its last row.
    const std::string card = mStandIn.Get("/tables/Card.txt").body;
    // The search starts before the final line break, so it finds the one ahead of the last row.
    // With "h\na\nb\n" (6 characters) it starts at 4, finds 3 and keeps 4 characters: "h\na\n".
    const std::string old = card.substr(0, card.rfind('\n', card.size() - 2) + 1);
    ASSERT_TRUE(Files::Write(CardFile(), old));
    for (Fault fault : {Fault{.status = 500}, Fault{.cut = true}, Fault{.empty = true}, Fault{.garbled = true},
                        Fault{.body = "tid\tkey\n1\tother"}}) {
        fault.times = Fault::kAlways;
        // Both sources of the table are spoilt, the CDN and the web server, or the second would
        // make up for the first.
        for (const char* address : {"/Card.txt", "key=Card"}) {
            fault.on = address;
            mStandIn.Order(fault);
        }
        // A line left from the round before would satisfy the check below.
        mLog.Clear();
        Patch();
        // Orders with kAlways are not used up, so they must be withdrawn before the next fault is
        // tried.
        mStandIn.ClearFaults();
        EXPECT_EQ(Files::Read(CardFile()), old);
        EXPECT_TRUE(mLog.Has("## Error : Final Check Failed"));
    }
}

TEST_F(Startup, AWrongStringTableLeavesTheGoodTextsInPlace) {
    PatchTables();
    const std::string file = StaticTable::GetPathForDocumentsFile(uTempGlobalStr::TABLE.TXT_FILEPATH);
    // An older table of one row, in which the English text differs.
    const std::string header = Files::Read(file).value().substr(0, Files::Read(file)->find('\n') + 1);
    const auto columns = std::ranges::count(header, '\t');
    // Despite its name, columns counts tabs. The row already has three, so a header with 5 tabs
    // adds 2 more and both lines have the same number of cells. The header needs at least three
    // tabs, as a negative count would become a huge length.
    const std::string older = header + "1\tlogin_front_18\tolder\tolder" + std::string(columns - 3, '\t') + "\n";
    ASSERT_TRUE(Files::Write(file, older));
    for (Fault fault : {Fault{.garbled = true}, Fault{.body = "tid\tkey\n"}}) {
        fault.times = Fault::kAlways;
        for (const char* address : {"/GlobalString.txt", "key=GlobalString"}) {
            fault.on = address;
            mStandIn.Order(fault);
        }
        mLog.Clear();
        PatchTables();
        mStandIn.ClearFaults();
        EXPECT_EQ(Files::Read(file), older);
        EXPECT_TRUE(mLog.Has("MD5 mismatch"));
        // The kept file must also be the one in use, not merely still on disk.
        EXPECT_EQ(LocalText("login_front_18"), "older");
    }
}

TEST_F(Startup, ATableThatCannotBeWrittenEndsTheStartUpWithABox) {
    // A folder in the file's place makes the download succeed and the writing fail.
    ASSERT_TRUE(Files::MakeFolder(CardFile()));
    const auto patched = StartPatch();
    // The box with error_06 ends the start-up, unlike error_07, whose OK sends the request again.
    ASSERT_TRUE(StepUntil([] { return BoxText() == LocalText("guide_client_error_06"); }));
    EXPECT_TRUE(mLog.Has("the tables cannot be stored"));
    mStandIn.ForgetRequests();
    // Time passes with the box open to show that no retry goes on behind it.
    StepSeconds(10);
    EXPECT_TRUE(mStandIn.Requests().empty());
    EXPECT_FALSE(*patched);
}

TEST_F(Startup, ATableWithoutAGoodCopyEndsTheStartUpWithABox) {
    // The same spoiling as with a wrong string table above, but here no earlier file is stored to
    // fall back on.
    for (const char* address : {"/GlobalString.txt", "key=GlobalString"})
        mStandIn.Order({.on = address, .times = Fault::kAlways, .garbled = true});
    const auto patched = StartPatch();
    ASSERT_TRUE(StepUntil([] { return BoxText() == LocalText("guide_client_error_06"); }));
    EXPECT_TRUE(mLog.Has("the table GlobalString cannot be used : there is no copy"));
    EXPECT_FALSE(*patched);
}

TEST_F(Startup, TablesThatTrickleEndTheStartUpWithABoxWithinTheDeadlineOfEachPatch) {
    for (const char* address : {"/tables/", "ViewTable.php"})
        mStandIn.Order({.on = address, .times = Fault::kAlways, .bytesPerSecond = 1});
    // Each table stalls in 10 seconds, and each patch gives up after 40, both of real time: the game's own time,
    // which may stand still, changes nothing.
    Time::SetScale(0);
    const double start = Time::Real();
    const auto patched = StartPatch();
    ASSERT_TRUE(StepUntil([] { return BoxText() == LocalText("guide_client_error_06"); }, 120));
    // Two patches, CDN and web server, of 40 seconds each make 80, which leaves 20 to spare.
    EXPECT_LT(Time::Real() - start, 100);
    EXPECT_FALSE(*patched);
    EXPECT_TRUE(mLog.Has("the patch is out of time"));
    // Neither patch went on through all the tables after its deadline.
    EXPECT_LE(mStandIn.Requests("/tables/").size(), 5u);
    EXPECT_LE(mStandIn.Requests("ViewTable.php").size(), 5u);
}

TEST_F(Startup, ATableThatReadsWrongKeepsItsGoodCopyAndElseEndsTheStartUpWithABox) {
    PatchTables();
    const std::string good = Files::Read(CardFile()).value();
    const std::string header = good.substr(0, good.find('\n') + 1);
    // The first row with its line break. In "h\nab\n" the header takes 2 characters and the next
    // break is at 4, so the length is 4 + 1 - 2 = 3: "ab\n".
    const std::string row = good.substr(header.size(), good.find('\n', header.size()) + 1 - header.size());
    const std::string list = mStandIn.Get("/hashlist.json").body;
    // Each listed under its own MD5, as a broken host would.
    const std::pair<const char*, std::string> cases[] = {
        {"a row cut short", header + row.substr(0, row.rfind('\t')) + "\n"},
        {"a number that is none", header + "x" + row.substr(row.find('\t'))},
        {"a column more", ReplaceAll(header + row, "\n", "\tmore\n")},
    };
    // Puts the spoilt text's own MD5 into the list in place of the good one. The hash check then
    // passes, and only reading the table can reject it. Both sources serve the same text, so
    // neither can help out.
    const auto serve = [&](const std::string& text) {
        mStandIn.Serve("/hashlist.json", ReplaceAll(list, Md5Hex(good), Md5Hex(text)));
        for (const char* address : {"/tables/Card.txt", "key=Card"}) mStandIn.Serve(address, text);
    };
    for (const auto& [spoilt, text] : cases) {
        serve(text);
        mLog.Clear();
        PatchTables();
        mStandIn.ClearFaults();
        EXPECT_EQ(Files::Read(CardFile()), good) << spoilt;
        EXPECT_TRUE(mLog.Has("Table cannot be read")) << spoilt;
    }

    // Without a good copy, and also with a bad one that an earlier version stored unchecked.
    for (const bool isStored : {false, true}) {
        serve(cases[0].second);
        Files::Remove(CardFile());
        // This stored text has exactly the MD5 that the list now gives, so a comparison of hashes
        // alone would take it for up to date.
        if (isStored) ASSERT_TRUE(Files::Write(CardFile(), cases[0].second));
        const auto patched = StartPatch();
        ASSERT_TRUE(StepUntil([] { return BoxText() == LocalText("guide_client_error_06"); })) << isStored;
        EXPECT_TRUE(mLog.Has("the table Card cannot be used"));
        EXPECT_FALSE(*patched);
        // Otherwise the next round would find this box still open and pass at once.
        sMGRSystem::Instance()->AllClosePopup();
        mStandIn.ClearFaults();
    }
}

TEST_F(Startup, TheCoreHashCoversTheFlaggedTablesAndUnlistedOnesAreFetched) {
    Connect();
    const std::string card = Md5Hex(mStandIn.Get("/tables/Card.txt").body),
                      champ = Md5Hex(mStandIn.Get("/tables/Champ.txt").body);
    // Doubled braces stand for single ones in Format; {0} is the hash of Champ and {1} that of
    // Card. Three entries have "cu":1, which is the count logged below, though Nothing has no hash
    // and adds none to the core hash.
    ASSERT_TRUE(sCdnHashList::_load_cdn_hash_list(Format(R"({{"ch":"x","list":[{{"tb":"Skill","md5":"s","su":1,"cu":0}},
        {{"tb":"Champ","md5":"{0}","su":1,"cu":1}},{{"tb":"Nothing","su":1,"cu":1}},{{"tb":"Card","md5":"{1}","su":1,"cu":1}}]}})",
                                                         champ, card)));
    EXPECT_EQ(StaticTable::GetClientCoreHash(), Md5Hex(""));
    mStandIn.ForgetRequests();
    RunToEnd(StaticTable::Instance()->CoStaticData_Bus_Patch());
    EXPECT_EQ(mStandIn.Requests("/tables/").size(), 27u);
    // Card comes before Champ here although the list has them the other way round, so the core
    // hash does not follow the order of the list.
    EXPECT_EQ(StaticTable::GetClientCoreHash(), Md5Hex(card + champ));
    EXPECT_TRUE(mLog.Has("CoreTable cnt : 3"));
}

TEST_F(Startup, AnMd5InCapitalsOrLeftEmptyStillBringsTheTable) {
    Connect();
    const std::string card = Md5Hex(mStandIn.Get("/tables/Card.txt").body);
    // An empty one gives nothing to check against, as a missing one does.
    for (const std::string& listed : {ToUpper(card), std::string()}) {
        // With the file gone the table has to be fetched, so the hash below is that of a new
        // download.
        Files::Remove(CardFile());
        ASSERT_TRUE(sCdnHashList::_load_cdn_hash_list(Format(R"({{"list":[{{"tb":"Card","md5":"{0}"}}]}})", listed)));
        RunToEnd(StaticTable::Instance()->CoStaticData_Bus_Patch());
        EXPECT_EQ(StaticTable::GetStaticTable_MD5(uCardTemplate::TABLE), card) << listed;
    }
}

TEST_F(Startup, ALanguageThatIsNotOfferedBecomesEnglish) {
    Preferences::SetInt("LangIdx", 3);
    sMGRGlobalString::ChangeLanguage(E_LANGUAGE_MODE::eLM_JA);
    PatchTables();
    // A precondition: bit 1 must be on and bit 3 off in the served value. 0b0111 would do, as the
    // mask leaves 0b0010. If bit 3 were on, the language would be offered and nothing would be
    // tested.
    ASSERT_EQ(GameValue("trans_language_display") & 0b1010, 0b0010);
    EXPECT_TRUE(mLog.Has("Cannot Use Language"));
    EXPECT_EQ(sMGRGlobalString::GetCurLangIdx(), E_LANGUAGE_MODE::eLM_EN);
    // The fallback applies to the current language only; the saved choice stays as it was.
    EXPECT_EQ(Preferences::GetInt("LangIdx"), 3);
}

TEST_F(Startup, EachBadConnectingInfoOffersARetry) {
    // Each reply breaks one rule: it must arrive whole, start with the mark, have text after it,
    // name a web address under "wu", come with a good status and stay within 256 << 10 = 262144
    // bytes. The last one declares no length, so the bound has to be enforced while the bytes come
    // in.
    const std::pair<Fault, const char*> cases[] = {
        {{.cut = true}, "Download info fail"},
        {{.body = kMark}, "WWW is empty"},
        {{.empty = true}, "is invalid"},
        {{.body = R"({"wu":"no mark"})"}, "is invalid"},
        {{.body = kMark + R"({"st":"no web address"})"}, "is invalid"},
        {{.status = 503, .body = kMark + R"({"wu":"error page"})"}, "is invalid"},
        {{.blanks = 256 << 10}, "The reply is larger than 262144 bytes"},
        {{.noLength = true, .blanks = Fault::kAlways}, "The reply is larger than 262144 bytes"},
    };
    // No address is given, so the faults meet the requests in the order of the list, one each. The
    // loop below relies on that to pair each box with its log line.
    for (const auto& [fault, line] : cases) mStandIn.Order(fault);
    const RoutineHandle init = Start(sConnectingInfo::Init(E_START_SERVER_TYPE::eST_LIVE));
    for (const auto& [fault, line] : cases) {
        ASSERT_TRUE(StepUntil([] { return BoxText() == LocalText("guide_client_error_07"); }));
        EXPECT_TRUE(mLog.Has(line)) << line;
        EXPECT_FALSE(sConnectingInfo::WebUrl());
        // Must come before the OK: "is invalid" is expected four times, and an old line would pass
        // for a new one.
        mLog.Clear();
        PressOk();
    }
    // With all the faults used up, the request sent by the last OK gets the real file.
    ASSERT_TRUE(StepUntil([&] { return !init.IsRunning(); }));
    EXPECT_EQ(sConnectingInfo::WebUrl(), mStandIn.Url());
    EXPECT_EQ(sConnectingInfo::mServerName, "Server : LIVE");
    EXPECT_EQ(mStandIn.Requests().back().target, "/coninfo/cni_1.0.json");
}

TEST_F(Startup, EachDownloadHasTheBoundOfItsKind) {
    constexpr int64_t kFile = 256 << 10, kTable = 2 << 20, kStrings = 4 << 20;
    const auto refusals = [this](int64_t bound) {
        return mLog.Count(Format("The reply is larger than {0} bytes : ", bound));
    };
    // A reply as long as its bound, and longer by what it holds, is refused before it comes.
    for (const auto& [address, bound] :
         {std::pair{"/hashlist.json", kFile}, {"key=Card", kTable}, {"key=GlobalString", kStrings}}) {
        // Refusing the hash list sends the patch to the web server, which is why the two tables
        // are spoilt under their "key=" addresses. Neither has a stored copy, so the start-up ends
        // with the box.
        mStandIn.Order({.on = address, .blanks = bound});
    }
    const auto patched = StartPatch();
    ASSERT_TRUE(StepUntil([] { return BoxText() == LocalText("guide_client_error_06"); }));
    EXPECT_FALSE(*patched);
    EXPECT_EQ(refusals(kFile), 1);
    EXPECT_EQ(refusals(kTable), 1);
    EXPECT_EQ(refusals(kStrings), 1);

    // With the CDN's list, the tables come from the CDN first.
    sMGRSystem::Instance()->AllClosePopup();
    mLog.Clear();
    for (const char* address : {"/tables/Card.txt", "/tables/GlobalString.txt"})
        mStandIn.Order({.on = address, .noLength = true, .blanks = Fault::kAlways});
    PatchTables();
    EXPECT_EQ(refusals(kTable), 1);
    EXPECT_EQ(refusals(kStrings), 1);
    // The CDN's endless reply was refused at the bound, and the web server's copy was stored
    // instead.
    EXPECT_EQ(Files::Read(CardFile()), mStandIn.Get("/tables/Card.txt").body);
}

TEST_F(Startup, EveryServerTypeButTheUnknownOneHasAFile) {
    RunToEnd(sConnectingInfo::GetConnectingInfo());
    EXPECT_EQ(BoxText(), LocalText("guide_client_error_07"));
    // Counts on the values running from 0 without a gap, with eST_UNKNOWN after the last real one.
    // A new type changes the 8 expected below.
    for (int type = 0; type < static_cast<int>(E_START_SERVER_TYPE::eST_UNKNOWN); ++type)
        RunToEnd(sConnectingInfo::Init(static_cast<E_START_SERVER_TYPE>(type)));
    EXPECT_EQ(mLog.Count("Done : ConnectingInfo"), 8);

    // With this setting the same server type, LIVE, leads to the review server.
    Settings::Set("ReviewWebUrl", mStandIn.Url());
    RunToEnd(sConnectingInfo::Init(E_START_SERVER_TYPE::eST_LIVE));
    EXPECT_EQ(sConnectingInfo::mServerName, "Server : iOS review");
}

using BuildVersion = EngineTest;

TEST_F(BuildVersion, GivesItsTextsAndWritesTheNextOne) {
    AddResources({{"buildversion.txt", R"({"major":2,"minor":0,"patch":"0101","build":7,"bundle_versioncode":9})"}});
    sBuildVersion::InitVersion();
    // The patch is kept as text, so its leading zero survives.
    EXPECT_EQ(sBuildVersion::GetFullVersion(), "2.0.0101.7");
    EXPECT_EQ(sBuildVersion::GetApkVersion(), "2_0_0101");

    const auto workingFolder = std::filesystem::current_path();
    // MinorChange writes to a path relative to the working folder. Moving that into the test's
    // data folder keeps the project's own file untouched, and the result is read before moving
    // back.
    std::filesystem::current_path(mDataDir.Path());
    sBuildVersion::MinorChange(3);
    const auto written = FromJson<uBuildversion>(Files::Read("Assets/Resources/buildversion.txt").value());
    std::filesystem::current_path(workingFolder);
    EXPECT_EQ(sBuildVersion::GetCheckVersion(), "2.3");
    EXPECT_EQ(written.minor, 3);
    // The patch is written anew with eight characters in place of the four in "0101".
    EXPECT_EQ(written.patch.size(), 8u);
}

}  // namespace

TEST_F(Startup, ATableThatCameOnAKeptLinkWithAnotherHashIsAskedForOnceMoreOnANewLink) {
    // A host that sends a reply twice puts the copy of another reply on the kept link, whole before the table's own.
    const std::string card = mStandIn.Get("/tables/Card.txt").body;
    const std::string other = ScriptedReply("tid\tkey\n1\tother");
    // One entry per request. The first fetch takes entry 1. The second gets the wrong text of
    // entry 2 on the kept link, opens another and takes entry 3: 3 requests, 2 links. The third
    // fetch meets the wrong text in entry 4 and again in entry 5, which makes 5 requests.
    ScriptedHost host({{ScriptedReply(card)},
                       {other, false, ScriptedReply(card)},
                       {ScriptedReply(card)},
                       {other, false, ScriptedReply(card)},
                       {other}});
    // Taken without the mark, just as the file is stored.
    const std::string md5 = Md5Hex(WithoutByteOrderMark(card));
    const auto fetch = [&] {
        RunToEnd(StaticTable::Instance()->CoSaveFromDown(host.url + "/tables/Card.txt",
                                                         std::string(uCardTemplate::TABLE.TXT_FILEPATH), md5));
    };
    fetch();
    ASSERT_EQ(Files::Read(CardFile()), std::string(WithoutByteOrderMark(card)));
    Files::Remove(CardFile());
    fetch();
    EXPECT_EQ(Files::Read(CardFile()), std::string(WithoutByteOrderMark(card)));
    // The first wrong text is not logged as a mismatch, since asking again put it right.
    EXPECT_FALSE(mLog.Has("MD5 mismatch"));
    EXPECT_EQ(host.requests, 3);
    EXPECT_EQ(host.links, 2);

    // Once only: a wrong text on the new link too keeps the copy from before.
    fetch();
    EXPECT_TRUE(mLog.Has("MD5 mismatch"));
    EXPECT_EQ(host.requests, 5);
    EXPECT_EQ(Files::Read(CardFile()), std::string(WithoutByteOrderMark(card)));
}
