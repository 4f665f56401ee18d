// The sessions that logins open: each later request shows one, and it must belong to the account that it names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class Database;

/// Used inside `Backend::Transact`. Only a digest of each session is stored, and a restart keeps them.
class Sessions {
public:
    /// How many devices an account may be signed in on at once; a further login ends the oldest session.
    static constexpr int kMostPerAccount = 8;

    explicit Sessions(Database& database);

    /// Returns the new session, which nobody else is told.
    std::string Open(const std::string& vid);
    /// Whose session it is, by its `SecretDigest`, which takes long enough to be worked out before the transaction;
    /// absent when it is unknown or has ended.
    std::optional<std::string> HolderOf(std::string_view sessionDigest);

private:
    Database& mDatabase;
};
