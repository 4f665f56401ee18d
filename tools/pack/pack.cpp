/*
 * Gives the pack steps their file access, turning each failure into an exception whose text starts
 * with the path.
 */
#include "tools/pack/pack.h"

#include "data/tables/text_parser.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

std::string ReadSource(const std::string& aPath) {
    auto bytes = Files::Read(aPath);
    if (!bytes) throw std::runtime_error(aPath + ": cannot be read");
    return std::move(*bytes);
}

void WriteOutput(const std::string& aPath, std::string_view aBytes) {
    // Served and read by whoever may run the programs.
    if (!Files::Write(aPath, aBytes, {.shared = true})) throw std::runtime_error(aPath + ": cannot be written");
}

TextParser ReadSourceTable(const std::string& aPath, int aiCellCount) {
    TextParser parser;
    // A byte-order mark left in place would become part of the first header cell.
    parser.SetString(WithoutByteOrderMark(ReadSource(aPath)));
    if (parser.LineCount() == 0) throw std::runtime_error(aPath + ": has no header row");
    // The header is checked as well. Lines count from 0 here but from 1 in the message, so the
    // first data row is reported as 2.
    for (int line = 0; line < parser.LineCount(); ++line) {
        if (parser.CellCount(line) == aiCellCount) continue;
        throw std::runtime_error(
            Format("{0}:{1}: has {2} cells, not {3}", aPath, line + 1, parser.CellCount(line), aiCellCount));
    }
    parser.JumpLine();
    return parser;
}
