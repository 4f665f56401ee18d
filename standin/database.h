// The stand-in's SQLite file.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// Every operation throws `std::runtime_error` when SQLite fails.
class Database {
public:
    using Arguments = std::initializer_list<std::string_view>;

    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(Database&&) = delete;

    /// Runs one statement with its `?` bound to the arguments, and returns the first column of each row. Each text
    /// is compiled on its first run and kept, so it should hold no values of its own: those are arguments.
    std::vector<std::string> Run(const char* sql, Arguments arguments = {});
    std::optional<std::string> RunForFirst(const char* sql, Arguments arguments = {});
    /// Undoes the open transaction, if there is one.
    void RollBack();
    /// Runs the steps as one transaction: if one throws, none of them is kept.
    void InOneTransaction(const std::function<void()>& steps);

    /// Named texts, for what belongs to no account.
    std::optional<std::string> Recall(std::string_view key);
    void Remember(std::string_view key, std::string_view value);

private:
    class Checkpointer;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* Prepared(const char* sql);
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
    std::unique_ptr<Checkpointer> mCheckpointer;
    /// By their texts; they go before the connection does.
    std::map<std::string, Statement, std::less<>> mStatements;
};
