#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A cell that cannot be read at all. It ends the load of its table.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads tab-separated table text as a stream of cells.
///
/// The cursor moves to the next row after a row's last cell and never realigns: whoever reads fewer or more cells
/// than a row has shifts every later row. A read outside the table throws TableError.
class TextParser {
public:
    /// Both return whether the text is a table.
    bool SetString(std::string_view strText);
    bool SetTextFile(const std::string& strTextFileName);
    void Clear();

    bool CheckIsTable() const;
    bool IsEOF() const { return m_bEOF; }
    int ColumeCount() const;
    int LineCount() const;
    int CellCount(int aiLine) const;

    void JumpLine();
    void ShiftToNextText();
    void CheckEOF();

    std::string ReadBlockString();
    /// Leaves the cursor where it is.
    std::string ReadBlockString(int iLineNumber, int iTextNumber) const;

    // A cell that does not parse as a whole gives 0 or false.
    int ReadBlockInt();
    std::int64_t ReadBlockLong();
    float ReadBlockFloat();
    bool ReadBlockBool();
    /// How many cells read as numbers held something other than a number (an empty cell is 0).
    int UnreadNumbers() const { return m_iUnreadNumbers; }

private:
    /// Every cell's text, end to end, so that a load allocates a few times and not once a cell.
    struct Cells {
        std::string text;
        std::vector<std::size_t> cellStarts = {0};
        std::vector<std::size_t> rowStarts = {0};
    };

    void Tokenize(std::string_view aText);
    void TakeQuotedCell(std::string_view& aRest);
    std::string_view Cell(int aiLine, int aiCell) const;
    std::string_view NextCell();
    template <class Number>
    Number CountUnread(std::optional<Number> aNumber, std::string_view aCell);

    Cells m_strParsingData;
    int m_iLineNumber = 0;
    int m_iTextNumber = 0;
    bool m_bEOF = false;
    int m_iUnreadNumbers = 0;
};
