#include "devtools/csv_patcher.h"

#include "data/json_parser.h"
#include "data/static_table.h"
#include "net/records/startup_records.h"
#include "net/web/session_crypto.h"
#include "platform/app/settings.h"
#include "platform/core/files.h"

namespace {

/// Null, with the reason logged, unless the reply is a success that holds the record.
template <class Ack>
std::shared_ptr<Ack> Unwrap(const std::string& astrReply) {
    try {
        const auto envelope = uJsonParser::Deserialize<AckBase>(astrReply);
        if (envelope && envelope->retCode != 0) {
            Debug::LogError(Format("ErrorCode : {0} msg: {1}", envelope->retCode, envelope->errMsg));
            return nullptr;
        }
        const auto ack = envelope ? uJsonParser::Deserialize<Ack>(OrEmpty(envelope->data).text) : nullptr;
        if (!ack) Debug::LogError("WebCallback Null Error");
        return ack;
    } catch (const JsonError& error) {
        Debug::LogError(Format("[PacketPhasing ERROR-THROW] {0}", error.what()));
        return nullptr;
    }
}

}  // namespace

std::string sHMGR_CSV_Patcher::WebURL(int aSelSvr) {
    return Settings::Get(Format("TableServer{0}", aSelSvr));
}

std::string sHMGR_CSV_Patcher::GetMD5(const std::string& astrFileName) {
    if (!StaticTable::CheckFileExists(astrFileName)) return "file not found";
    return OrEmpty(SessionCrypto::MD5FileSum(StaticTable::GetPathForDocumentsFile(astrFileName)));
}

void sHMGR_CSV_Patcher::CallbackCoreHash_editor(const std::string& astrReply, const CallArgs&) {
    if (const auto ack = Unwrap<CoreHashAck>(astrReply)) Debug::Log("#####Core Hash " + OrEmpty(ack->coreHash));
}

std::vector<std::string> sHMGR_CSV_Patcher::CallbackVerReq_editor(const std::string& astrReply, const CallArgs& aArgs) {
    Debug::Log("CSV VerRequest");
    const auto ack = Unwrap<VersionAck>(astrReply);
    if (!ack) return {};

    const auto& listed = OrEmpty(ack->tableInfoList);
    std::vector<std::string> stale;
    for (const TableInfo& type : StaticTable::mNeedPatchTypes) {
        const auto entry = std::ranges::find_if(
            listed, [&](const ServerTableInfo& each) { return each.stable_name == type.TABLE_KEY; });
        if (entry != listed.end() && StaticTable::CheckTable_MD5(type, entry->md5)) continue;
        DownCSV_Editor(type, std::get<int>(aArgs.at(0)));
        stale.emplace_back(type.TABLE_KEY);
    }
    return stale;
}

void sHMGR_CSV_Patcher::CallBackDownCSV_Editor(const std::string& astrReply, const CallArgs& aArgs) {
    const std::string path = StaticTable::GetPathForDocumentsFile(std::get<std::string>(aArgs.at(0)));
    if (astrReply.empty()) return Debug::LogError("########## wwwEditor is empty: " + path);
    if (!Files::Write(path, astrReply)) return Debug::LogError("##### File Save fail : " + path);
    Debug::Log("##### File Save OK : " + path + "  #############################################################");
}
