// The accounts, and the sign-in identities that lead to them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standin/database.h"

struct Account;

/// Used inside `Backend::Transact`. An account that was handed out may be changed in place: it is written back when
/// the transaction ends, and must not be held beyond that.
class AccountStore {
public:
    explicit AccountStore(Database& database);
    ~AccountStore();

    /// Null when there is no such account.
    Account* Find(const std::string& vid);
    Account* FindByIdentity(std::string_view identity);
    /// Whether an account other than this one goes by the nickname.
    bool IsNickTaken(const std::string& nick, const Account& besides);
    /// Those at this rank point or above, in the order in which they were made.
    std::vector<Account*> RankedFrom(int rankPoint);
    /// Those who were given a place among the last season's challengers, in the order in which they were made.
    std::vector<Account*> PlacedLastSeason();
    /// Every one: for what concerns all accounts, such as the end of a season, and never for one request alone.
    std::vector<Account*> All();
    int Count();

    /// An account that is empty but for its VID.
    Account& Create(const std::string& vid);
    /// The secret's digest may be empty, for an identity that is known without one.
    void Link(std::string_view identity, const Account& account, std::string_view secretDigest);
    /// How many identities lead to the account.
    int IdentitiesOf(const Account& account);
    /// Empty for an identity that was linked before identities kept one, or that has none.
    std::string SecretDigestOf(std::string_view identity);
    void KeepSecretDigest(std::string_view identity, std::string_view secretDigest);

    void WriteBack();
    void Forget();

private:
    /// Those whose VIDs the statement selects, once the changes so far are where it looks.
    std::vector<Account*> Select(const char* sql, Database::Arguments arguments = {});

    /// The fields of a record that a request looks for among all accounts, in columns of their own beside it.
    struct Indexed {
        std::string nick;
        int rankPoint = 0;
        int lastPlace = 0;  ///< 0 without one.

        explicit Indexed(const Account& account);
        bool operator==(const Indexed&) const = default;
    };
    struct Opened {
        std::unique_ptr<Account> account;
        std::string storedJson;
        Indexed indexed;  ///< As stored.
    };

    Database& mDatabase;
    std::map<std::string, Opened> mOpened;
};
