#include "data/tables/text_parser.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

constexpr char kSeparator = '\t';
constexpr char kQuote = '"';

bool IsLineBreak(char aChar) {
    return aChar == '\r' || aChar == '\n';
}

bool EndsCell(char aChar) {
    return aChar == kSeparator || IsLineBreak(aChar);
}

bool Skip(std::string_view& aRest, char aChar) {
    if (!aRest.starts_with(aChar)) return false;
    aRest.remove_prefix(1);
    return true;
}

/// CR LF, CR and LF each count as one.
bool SkipLineBreak(std::string_view& aRest) {
    const bool carriageReturn = Skip(aRest, '\r');
    return Skip(aRest, '\n') || carriageReturn;
}

}  // namespace

bool TextParser::SetString(std::string_view strText) {
    Clear();
    Tokenize(strText);
    return CheckIsTable();
}

bool TextParser::SetTextFile(const std::string& strTextFileName) {
    return SetString(WithoutByteOrderMark(Files::Read(strTextFileName).value_or("")));
}

void TextParser::Clear() {
    *this = {};
}

void TextParser::Tokenize(std::string_view aText) {
    auto& [text, cellStarts, rowStarts] = m_strParsingData;
    text.reserve(aText.size());
    cellStarts.reserve(std::ranges::count_if(aText, EndsCell) + 2);

    while (!aText.empty()) {
        const bool emptyLine = IsLineBreak(aText.front());
        for (bool moreCells = !emptyLine; moreCells; moreCells = Skip(aText, kSeparator)) {
            if (Skip(aText, kQuote)) {
                TakeQuotedCell(aText);
                continue;
            }
            const std::size_t length = std::ranges::find_if(aText, EndsCell) - aText.begin();
            text += aText.substr(0, length);
            aText.remove_prefix(length);
            cellStarts.push_back(text.size());
        }
        SkipLineBreak(aText);
        const std::size_t rowEnd = cellStarts.size() - 1;
        if (emptyLine || rowEnd > rowStarts.back()) rowStarts.push_back(rowEnd);
    }
    // Empty lines at the very end are what an editor leaves behind, and add no rows.
    while (rowStarts.size() > 1 && rowStarts.back() == rowStarts[rowStarts.size() - 2]) rowStarts.pop_back();
}

void TextParser::TakeQuotedCell(std::string_view& aRest) {
    auto& [text, cellStarts, rowStarts] = m_strParsingData;
    bool closed = false;
    while (!aRest.empty() && !closed) {
        if (SkipLineBreak(aRest)) {
            text += "\r\n";
        } else if (Skip(aRest, kQuote) && (aRest.empty() || EndsCell(aRest.front()))) {
            closed = true;
        } else {
            // After a quote, any other character (a second quote too) is kept and the quotation goes on.
            text += aRest.front();
            aRest.remove_prefix(1);
        }
    }
    if (closed || text.size() > cellStarts.back()) cellStarts.push_back(text.size());
}

bool TextParser::CheckIsTable() const {
    for (int line = 1; line < LineCount(); ++line) {
        if (CellCount(line) != ColumeCount()) return false;
    }
    return LineCount() > 0;
}

int TextParser::ColumeCount() const {
    return CellCount(0);
}

int TextParser::LineCount() const {
    return static_cast<int>(m_strParsingData.rowStarts.size()) - 1;
}

void TextParser::JumpLine() {
    ++m_iLineNumber;
    m_iTextNumber = 0;
    if (m_iLineNumber >= LineCount()) m_bEOF = true;
}

void TextParser::ShiftToNextText() {
    ++m_iTextNumber;
}

void TextParser::CheckEOF() {
    if (m_iTextNumber >= CellCount(m_iLineNumber)) JumpLine();
}

std::string TextParser::ReadBlockString() {
    return std::string(NextCell());
}

std::string TextParser::ReadBlockString(int iLineNumber, int iTextNumber) const {
    return std::string(Cell(iLineNumber, iTextNumber));
}

template <class Number>
Number TextParser::CountUnread(std::optional<Number> aNumber, std::string_view aCell) {
    const bool isBlank = std::ranges::all_of(aCell, [](char c) { return c == ' ' || c == '\t' || IsLineBreak(c); });
    if (!aNumber && !isBlank) ++m_iUnreadNumbers;
    return aNumber.value_or(0);
}

int TextParser::ReadBlockInt() {
    const std::string_view cell = NextCell();
    return CountUnread(ParseInt(cell), cell);
}

std::int64_t TextParser::ReadBlockLong() {
    const std::string_view cell = NextCell();
    return CountUnread(ParseInt64(cell), cell);
}

float TextParser::ReadBlockFloat() {
    const std::string_view cell = NextCell();
    return CountUnread(ParseFloat(cell), cell);
}

bool TextParser::ReadBlockBool() {
    return ParseBool(NextCell()).value_or(false);
}

int TextParser::CellCount(int aiLine) const {
    if (aiLine < 0 || aiLine >= LineCount()) return 0;
    return static_cast<int>(m_strParsingData.rowStarts[aiLine + 1] - m_strParsingData.rowStarts[aiLine]);
}

std::string_view TextParser::Cell(int aiLine, int aiCell) const {
    if (aiCell < 0 || aiCell >= CellCount(aiLine)) {
        throw TableError(fmt::format("row {} has no cell {}", aiLine + 1, aiCell + 1));
    }
    const auto& [text, cellStarts, rowStarts] = m_strParsingData;
    const std::size_t index = rowStarts[aiLine] + aiCell;
    return std::string_view(text).substr(cellStarts[index], cellStarts[index + 1] - cellStarts[index]);
}

std::string_view TextParser::NextCell() {
    if (LineCount() == 0) return {};
    const std::string_view cell = Cell(m_iLineNumber, m_iTextNumber);
    ShiftToNextText();
    CheckEOF();
    return cell;
}
