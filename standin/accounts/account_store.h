// The accounts, and the sign-in identities that lead to them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Account;
class Database;

/// Used inside `Backend::Transact`. An account that was handed out may be changed in place: it is written back when
/// the transaction ends, and must not be held beyond that.
class AccountStore {
public:
    explicit AccountStore(Database& database);
    ~AccountStore();

    /// Null when there is no such account.
    Account* Find(const std::string& vid);
    Account* FindByIdentity(std::string_view identity);
    std::vector<Account*> All();
    int Count();

    /// An account that is empty but for its VID.
    Account& Create(const std::string& vid);
    void Link(std::string_view identity, const Account& account);

    void WriteBack();
    void Forget();

private:
    struct Opened {
        std::unique_ptr<Account> account;
        std::string storedJson;
    };

    Database& mDatabase;
    std::map<std::string, Opened> mOpened;
};
