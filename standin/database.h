// The stand-in's SQLite file.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

/// Every operation throws `std::runtime_error` when SQLite fails.
class Database {
public:
    using Arguments = std::initializer_list<std::string_view>;

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with its `?` bound to the arguments, and returns the first column of each row.
    std::vector<std::string> Run(const char* sql, Arguments arguments = {});
    std::optional<std::string> RunForFirst(const char* sql, Arguments arguments = {});
    /// Undoes the open transaction, if there is one.
    void RollBack();

    /// Named texts, for what belongs to no account.
    std::optional<std::string> Recall(std::string_view key);
    void Remember(std::string_view key, std::string_view value);

private:
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
};
