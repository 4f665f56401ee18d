// The half of `StaticTable` that brings the cache files in line with the servers.
#include "data/static_table.h"
#include "net/cdn/cdn_hash_list.h"
#include "net/cdn/connecting_info.h"
#include "net/records/startup_records.h"
#include "net/web/session_crypto.h"
#include "net/web/web_manager.h"
#include "platform/core/files.h"
#include "platform/core/md5.h"
#include "platform/io/http_request.h"
#include "platform/scene/game_time.h"

namespace {

/// A table of a few thousand rows; the strings have a column for each language.
constexpr HttpLimit kTableLimit = {.bytes = 2 << 20};
constexpr HttpLimit kStringTableLimit = {.bytes = 4 << 20};

HttpLimit LimitOf(std::string_view aFileName) {
    return aFileName == uTempGlobalStr::TABLE.TXT_FILEPATH ? kStringTableLimit : kTableLimit;
}

/// All the tables of one patch together, in seconds: however slowly a host gives them, the start-up goes on to the
/// copies from before, or to the box for a table that has none, within two minutes, both patches and all.
constexpr double kPatchSeconds = 40;

/// When the patch that is running gives up on the tables that have not come. None outside a patch.
std::optional<double> patchDeadline;

/// Sets the deadline of a patch for as long as it runs, on unscaled time, as the game's may stand still meanwhile.
class PatchClock {
public:
    PatchClock() : mOuter(std::exchange(patchDeadline, Time::Real() + kPatchSeconds)) {}
    PatchClock(const PatchClock&) = delete;
    PatchClock& operator=(const PatchClock&) = delete;
    ~PatchClock() { patchDeadline = mOuter; }

private:
    std::optional<double> mOuter;
};

bool IsPatchOutOfTime() {
    return patchDeadline && Time::Real() >= *patchDeadline;
}

void LogPatch(std::string_view aLine) {
    Debug::LogToFilter(aLine, "Patch");
}

std::string HashOfTables(std::span<const HashSet> aEntries) {
    std::string joined;
    for (const HashSet& entry : aEntries) {
        if (const TableInfo* type = StaticTable::GetTypeBy_TableKey(OrEmpty(entry.tb))) {
            joined += OrEmpty(StaticTable::GetStaticTable_MD5(*type));
        } else {
            Debug::LogError("### Error : CheckCoreHash Table Type is null ");
        }
    }
    return SessionCrypto::MD5Buffer(joined);
}

/// The list gave an MD5 for the text, which the text that comes must have. An empty MD5, like a missing one, leaves
/// nothing to check against.
HttpCheck CheckOf(const std::optional<std::string>& astrMD5) {
    if (!astrMD5 || astrMD5->empty()) return {};
    return [md5 = *astrMD5](const HttpAnswer& answer) {
        return EqualsIgnoreCase(md5, Md5Hex(WithoutByteOrderMark(answer.body)));
    };
}

/// Stores a downloaded table that is good, in place of its copy.
void SaveTable(const HttpRequest& aRequest, const std::string& astrFileName,
               const std::optional<std::string>& astrMD5) {
    const std::string& url = aRequest.Url();
    const std::string_view text = WithoutByteOrderMark(aRequest.Body());
    const std::string path = StaticTable::GetPathForDocumentsFile(astrFileName);
    if (aRequest.HasError()) {
        Debug::LogError(Format("########## Download CSV fail : {0}error: {1}", url, aRequest.Error()));
    } else if (text.empty()) {
        Debug::LogError("########## WWW is empty: " + url);
    } else if (aRequest.FailedItsCheck()) {
        // A damaged or wrong text would replace a good copy, and then be the player's for a whole session.
        Debug::LogError(Format("########## MD5 mismatch : {0} expected {1}", url, *astrMD5));
    } else if (const auto problem = StaticTable::ProblemOfTableFile(astrFileName, text)) {
        // The text is what the list named, and still no table that the game can read: the copy from before stays.
        Debug::LogError(Format("########## Table cannot be read : {0} : {1}", url, *problem));
    } else if (Files::Write(path, text)) {
        Debug::Log(Format("########## File Save OK : {0} / {1}", path, astrFileName));
    } else {
        Debug::LogError(Format("########## File Save fail : {0} / {1}", path, astrFileName));
        StaticTable::mbSaveFailed = true;
    }
}

}  // namespace

std::optional<std::string> StaticTable::ProblemOfTable(const TableInfo& aType, std::string_view aText) {
    TextParser parser;
    if (aText.empty()) return "it is empty";
    if (!parser.SetString(aText)) return "its rows have different lengths";
    if (parser.ColumeCount() != aType.cellCount)
        return Format("it has {0} columns, not {1}", parser.ColumeCount(), aType.cellCount);
    // The string table has no row class: its rows are read as texts, and it must have some.
    if (aType.TABLE_KEY == uTempGlobalStr::TABLE.TABLE_KEY)
        return parser.LineCount() > 1 ? std::nullopt : std::optional<std::string>("it has no rows");

    std::optional<std::string> problem;
    PatchedTables::ForEach([&]<class T>() {
        if constexpr (std::is_base_of_v<uXlTemplate, T>) {
            if (T::TABLE.TABLE_KEY != aType.TABLE_KEY) return;
            MetaDualTemplateContainer<T> table;
            if (table.LoadDataFromText(aText) != TableLoad::Loaded) {
                problem = "a row cannot be read";
            } else if (table.UnreadNumbers() > 0) {
                problem = Format("{0} cells that should hold numbers do not", table.UnreadNumbers());
            }
        }
    });
    return problem;
}

std::optional<std::string> StaticTable::ProblemOfTableFile(std::string_view aFileName, std::string_view aText) {
    const auto type = std::ranges::find(mNeedPatchTypes, aFileName, &TableInfo::TXT_FILEPATH);
    return type == mNeedPatchTypes.end() ? std::nullopt : ProblemOfTable(*type, aText);
}

std::optional<std::string> StaticTable::GetStaticTable_MD5(const TableInfo& aType) {
    return SessionCrypto::MD5FileSum(GetPathForDocumentsFile(aType.TXT_FILEPATH));
}

bool StaticTable::CheckTable_MD5(const TableInfo& aType, const std::optional<std::string>& astrMD5) {
    const auto fileMD5 = GetStaticTable_MD5(aType);
    LogPatch(Format("CheckMD5 : {0} : {1}  fileMD5:{2}", aType.TABLE_KEY, astrMD5, fileMD5));
    return fileMD5 == astrMD5;
}

std::optional<std::string> StaticTable::GetClientCoreHash() {
    const auto& coreList = sCdnHashList::mCoreList;
    if (!coreList) return std::nullopt;
    const std::string hash = HashOfTables(*coreList);
    LogPatch(Format("@@ Get Client CoreHash : {0} CoreTable cnt : {1}", hash, coreList->size()));
    return hash;
}

Routine StaticTable::CoStaticData_Bus_Patch(Action CallbackComplete) {
    LogPatch("=== Static Table BUS Patch ================================================");
    const PatchClock clock;
    for (int checked = 0; const TableInfo& type : mNeedPatchTypes) {
        LogPatch(Format("=== Checking MD5. ({0} / {1})", checked++, mNeedPatchTypes.size()));
        const WebText expected = sCdnHashList::Get_CDN_Hash(type.TABLE_KEY);
        if (!CheckTable_MD5(type, expected) || !expected) co_await DownStaticTable_CDN(type, expected);
    }
    CallbackComplete();
}

Routine StaticTable::CoStaticData_Taxi_Patch(std::vector<ServerTableInfo> aTableInfoList, Action CallbackComplete) {
    LogPatch("=== Static Table Taxi Patch ================================================");
    const PatchClock clock;
    for (int checked = 0; const TableInfo& type : mNeedPatchTypes) {
        Debug::Log(Format("Checking MD5. ({0} / {1})", checked++, mNeedPatchTypes.size()));
        const auto entry = std::ranges::find_if(
            aTableInfoList, [&](const ServerTableInfo& listed) { return listed.stable_name == type.TABLE_KEY; });
        if (entry == aTableInfoList.end()) {
            co_await DownStaticTable_WebServer(type);
        } else if (!CheckTable_MD5(type, entry->md5)) {
            co_await DownStaticTable_WebServer(type, entry->md5);
        }
    }
    CallbackComplete();
}

Routine StaticTable::DownStaticTable_CDN(TableInfo aType, std::optional<std::string> astrMD5) {
    const WebText& base = sConnectingInfo::StaticTableUrl();
    if (base)
        co_await CoSaveFromDown(Format("{0}{1}.txt", base, aType.TABLE_KEY), std::string(aType.TXT_FILEPATH), astrMD5);
}

Routine StaticTable::DownStaticTable_WebServer(TableInfo aType, std::optional<std::string> astrMD5) {
    const WebText& base = sMGR_Web::GetWebUrl();
    if (base) co_await CoSaveFromDown(*base + aType.CSV_DATA_URL(), std::string(aType.TXT_FILEPATH), astrMD5);
}

Routine StaticTable::CoSaveFromDown(std::string astrUrl, std::string astrFileName, std::optional<std::string> astrMD5) {
    Debug::Log(Format("########## Download CSV File From WWW : {0}  {1}  #################################", astrUrl,
                      astrFileName));
    if (IsPatchOutOfTime()) {
        co_return Debug::LogError(Format(
            "########## Download CSV fail : {0}error: the patch is out of time; the copy from before stays", astrUrl));
    }
    // A host that sends a reply twice may put the copy of an earlier one on a kept connection: the request then goes
    // once more on a new one, within the patch's time.
    HttpRequest request = HttpRequest::Get(astrUrl, {}, LimitOf(astrFileName), CheckOf(astrMD5));
    co_await Until([&request] { return request.IsDone() || IsPatchOutOfTime(); });
    if (!request.IsDone()) request.Abort();
    try {
        SaveTable(request, astrFileName, astrMD5);
    } catch (const std::exception& error) {
        // Also an allocation that failed: the copy from before stays, as after any other failed download.
        Debug::LogError(Format("########## Download CSV fail : {0}error: {1}", astrUrl, error.what()));
    }
}

void StaticTable::CheckCoreHash2() {
    const std::string local = HashOfTables(OrEmpty(sCdnHashList::mCoreList));
    const WebText& server = sCdnHashList::Get_CDN_CoreHash();
    Debug::Log("Final local hash : " + local);
    Debug::Log("Final server corehash : " + OrEmpty(server));
    Debug::Log(Format("// corehash {0} {1}", local == server ? "ok" : "mismatched", std::string(97, '-')));
}

bool StaticTable::CheckCoreHash() {
    const std::string card = OrEmpty(GetStaticTable_MD5(uCardTemplate::TABLE));
    const std::string equipItem = OrEmpty(GetStaticTable_MD5(uEquipItemTemplate::TABLE));
    Debug::Log("Card MD5 : " + card);
    Debug::Log("EquipItem MD5 : " + equipItem);
    Debug::Log("Joined : " + card + equipItem);
    Debug::Log("MD5 of Card MD5 : " + SessionCrypto::MD5Buffer(card));
    return false;
}
