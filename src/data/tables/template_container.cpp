/*
 * Runs the loading that the containers share. Text from memory or a file goes through
 * LoadedTemplate, which handles empty text, and then to ReadRows, which checks the shape and calls
 * the container's ReadRow until the text ends. Problems are logged and returned as a TableLoad.
 */
#include "data/tables/template_container.h"

#include <fmt/format.h>

#include "frame/log/debug.h"
#include "platform/core/files.h"

TableLoad TemplateContainerBase::ReadRows(std::string_view aText, std::string_view aTableName) {
    TextParser parser;
    const bool isTable = parser.SetString(aText);
    // Emptying the container destroys its rows, so pointers from earlier lookups do not survive a
    // reload, even one that fails.
    Clear(isTable ? parser.LineCount() : 0);
    mUnreadNumbers = 0;
    if (!isTable) return TableLoad::NotATable;

    try {
        // The first line is passed over and never becomes a row.
        parser.JumpLine();
        // ReadRow does the work and moves the cursor. If it returns false, the loop ends early but
        // the result is still Loaded.
        while (!parser.IsEOF() && ReadRow(parser, aTableName)) {
        }
    } catch (const TableError& error) {
        Debug::LogError(fmt::format("@@ Error : Cannot load table {} : {}", aTableName, error.what()));
        // The count of unread numbers stays 0 on this path, since it is taken only after the loop.
        return TableLoad::Error;
    }
    mUnreadNumbers = parser.UnreadNumbers();
    if (mUnreadNumbers > 0)
        Debug::LogWarning(
            fmt::format("@@ Warning : Table {} has {} cells that are no number", aTableName, mUnreadNumbers));
    return TableLoad::Loaded;
}

void TemplateContainerBase::ReportRepeatedKey(std::string_view aTableName, std::string_view aKey) {
    Debug::LogWarning(fmt::format("@@ Warning : Table {} repeats the key {}; the first row stays", aTableName, aKey));
}

TableLoad DualTemplateContainerBase::LoadDataFromText(std::string_view astrTemplateText) {
    return LoadedTemplate(astrTemplateText, TableKey());
}

TableLoad DualTemplateContainerBase::LoadDataFromFile(const std::string& aFile) {
    // A file that cannot be read becomes empty text and so ends as Missing, like an empty file.
    return LoadedTemplate(WithoutByteOrderMark(Files::Read(aFile).value_or("")), aFile);
}

TableLoad DualTemplateContainerBase::LoadedTemplate(std::string_view astrDataText, std::string_view astrTemplateAsset) {
    if (astrDataText.empty()) {
        Clear(0);
        Debug::LogWarning("@@ Cannot Found File: ");
        Debug::LogWarning(fmt::format("@@ Warning : Table {} has no text", astrTemplateAsset));
        return TableLoad::Missing;
    }
    const TableLoad result = ReadRows(astrDataText, astrTemplateAsset);
    if (result == TableLoad::NotATable) {
        Debug::LogWarning(fmt::format("@@ Cannot Parse : {}", astrDataText));
        Debug::LogWarning(fmt::format("@@ Warning : Table {} has rows of different lengths", astrTemplateAsset));
    }
    return result;
}
