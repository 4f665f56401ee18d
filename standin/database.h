// The stand-in's SQLite file.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// What one `?` of a statement is bound to: a text, or a whole number, which SQLite then compares and stores as a
/// number. A text is bound where it lies, so it must last as long as the call that it is an argument of, as it does.
class Value {
public:
    Value(std::string_view text) : mValue(text) {}
    Value(const std::string& text) : mValue(std::string_view(text)) {}
    Value(const char* text) : mValue(std::string_view(text)) {}
    template <std::integral Number>
        requires(!std::same_as<Number, bool>)
    Value(Number number) : mValue(static_cast<int64_t>(number)) {}

private:
    friend class Database;
    std::variant<std::string_view, int64_t> mValue;
};

/// One row of what a statement returned, its columns in the order that the statement names them.
class Row {
public:
    size_t Columns() const { return mColumns.size(); }
    /// A number as SQLite writes it, and an empty text for NULL.
    std::string Text(size_t column) const&;
    /// The same, taking a text out of the row.
    std::string Text(size_t column) &&;
    /// Throws `std::runtime_error` unless the column holds a whole number.
    int64_t Number(size_t column) const;

private:
    friend class Database;
    explicit Row(sqlite3_stmt* statement);

    std::vector<std::variant<std::monostate, int64_t, std::string>> mColumns;
};

/// Every operation throws `std::runtime_error` when SQLite fails.
class Database {
public:
    using Arguments = std::initializer_list<Value>;

    /// Its name in the stand-in's data folder.
    static constexpr const char* kFileName = "standin.db";

    explicit Database(const std::filesystem::path& file);
    /// Puts a copy of the file, made through SQLite's backup, in its place, and removes its old write-ahead log and
    /// shared memory: what others opened of the old files holds nothing that is written from then on. For a file that
    /// no connection has open, while its folder is held; one that is missing is left so. Throws `std::runtime_error`
    /// when it fails, with the old file left as it was.
    static void ReplaceWithCopy(const std::filesystem::path& file);
    ~Database();
    Database(Database&&) = delete;

    /// Each runs one statement with its `?` bound to the arguments in turn. Each text is compiled on its first run and
    /// kept, so it should hold no values of its own: those are arguments.
    ///
    /// For what the statement does; any rows that it returns are passed over.
    void Execute(const char* sql, Arguments arguments = {});
    /// Its rows.
    std::vector<Row> Rows(const char* sql, Arguments arguments = {});
    /// Its first column of each row, as text.
    std::vector<std::string> Texts(const char* sql, Arguments arguments = {});
    /// Its first row, and nothing for none. The rows after it are not read.
    std::optional<Row> FirstRow(const char* sql, Arguments arguments = {});
    /// The first column of its first row, as text.
    std::optional<std::string> FirstText(const char* sql, Arguments arguments = {});
    /// Undoes the open transaction, if there is one.
    void RollBack();
    /// Runs the steps as one transaction: if one throws, none of them is kept.
    void InOneTransaction(const std::function<void()>& steps);

    /// The memo: named texts, for what belongs to no account.
    std::optional<std::string> ReadMemo(std::string_view key);
    void WriteMemo(std::string_view key, std::string_view value);

private:
    class Checkpointer;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* Prepared(const char* sql);
    /// Runs the statement, and hands each row to `read` while the statement stands on it, until `read` says that it
    /// wants no more.
    void Step(const char* sql, Arguments arguments, const std::function<bool(sqlite3_stmt*)>& read);
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
    std::unique_ptr<Checkpointer> mCheckpointer;
    /// By their texts; they go before the connection does.
    std::map<std::string, Statement, std::less<>> mStatements;
};
