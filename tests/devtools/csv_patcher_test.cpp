/*
 * Calls the patcher's reply callbacks directly with hand-made JSON, so no server takes part. The
 * tests check which tables a version reply marks as stale, what each reply logs, and which
 * downloads reach the disk.
 */
#include "devtools/csv_patcher.h"

#include "data/static_table.h"
#include "net/records/startup_records.h"
#include "tests/support/game_test.h"

namespace {

using CsvPatcherTest = GameTest;

TEST_F(CsvPatcherTest, OnlyChangedAndUnlistedTablesAreAskedFor) {
    std::vector<ServerTableInfo> tables;
    // The list starts with the hash of each local file, so nothing is stale until an entry is
    // altered.
    for (const TableInfo& type : StaticTable::mNeedPatchTypes)
        tables.push_back({std::string(type.TABLE_KEY), sHMGR_CSV_Patcher::GetMD5(std::string(type.TXT_FILEPATH))});
    // Captures by reference, so later edits to the list reach the next call.
    const auto stale = [&] {
        const AckBase reply{.data = RawJson{ToJson(VersionAck{.tableInfoList = tables})}};
        return sHMGR_CSV_Patcher::CallbackVerReq_editor(ToJson(reply), {0});
    };
    EXPECT_THAT(stale(), testing::IsEmpty());

    // The names are copied before pop_back removes the last entry.
    const std::vector expected = {*tables[1].stable_name, *tables.back().stable_name};
    tables[1].md5 = "changed";
    tables.pop_back();
    EXPECT_EQ(stale(), expected);
}

TEST_F(CsvPatcherTest, EveryKindOfReplyIsLogged) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "[PacketPhasing ERROR-THROW] "},
        {"", "WebCallback Null Error"},
        {R"({"retCode":7,"errMsg":"busy"})", "ErrorCode : 7 msg: busy"},
        {R"({"retCode":0,"data":{"coreHash":"abc"}})", "#####Core Hash abc"}};
    for (const auto& [reply, line] : cases) {
        sHMGR_CSV_Patcher::CallbackCoreHash_editor(reply, {});
        EXPECT_TRUE(mLog.Has(line)) << line;
    }
}

TEST_F(CsvPatcherTest, ADownloadIsSavedUnlessItIsEmptyOrCannotBeWritten) {
    EXPECT_EQ(sHMGR_CSV_Patcher::GetMD5("New.txt"), "file not found");
    sHMGR_CSV_Patcher::CallBackDownCSV_Editor("abc", {"New.txt"});
    sHMGR_CSV_Patcher::CallBackDownCSV_Editor("", {"New.txt"});
    // New.txt is a file by now, so nothing can be written below it. The hash and the single log
    // line show that this and the empty download changed nothing.
    sHMGR_CSV_Patcher::CallBackDownCSV_Editor("abc", {"New.txt/below"});
    EXPECT_EQ(sHMGR_CSV_Patcher::GetMD5("New.txt"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(mLog.Count("File Save OK"), 1);
}

}  // namespace
