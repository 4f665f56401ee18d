// Refreshes the cached tables from a development server, outside the start-up patch. A tool outside the game does the
// sending and hands the replies to the callbacks here.
#pragma once

#include <string>
#include <variant>
#include <vector>

struct TableInfo;

class sHMGR_CSV_Patcher {
public:
    /// What the sender attached to its call.
    using CallArgs = std::vector<std::variant<int, std::string>>;

    /// The settings "TableServer0" to "TableServer3".
    static std::string WebURL(int aSelSvr);
    static std::string GetMD5(const std::string& astrFileName);

    // The tool's entry points. In the game they send nothing.
    static void CsvCoreHash_Editor(int /*aSelSvr*/) {}
    static void CsvPatch_Editor(int /*aSelSvr*/) {}
    static void CoreHashReq_Editor(int /*aSelSvr*/) {}
    static void VersionRequest_editor(int /*aSelSvr*/) {}
    static void DownCSV_Editor(const TableInfo& /*aType*/, int /*aSelSvr*/) {}

    static void CallbackCoreHash_editor(const std::string& astrReply, const CallArgs& aArgs);
    /// The first argument is the server's index. Gives the keys of the tables that it asked for.
    static std::vector<std::string> CallbackVerReq_editor(const std::string& astrReply, const CallArgs& aArgs);
    /// The first argument is the table's file name.
    static void CallBackDownCSV_Editor(const std::string& astrReply, const CallArgs& aArgs);
};
