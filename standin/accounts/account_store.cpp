#include "standin/accounts/account_store.h"

#include "platform/core/json.h"
#include "standin/accounts/account.h"
#include "standin/database.h"

AccountStore::AccountStore(Database& database) : mDatabase(database) {
    mDatabase.Run("CREATE TABLE IF NOT EXISTS account (vid TEXT PRIMARY KEY, record TEXT NOT NULL)");
    mDatabase.Run("CREATE TABLE IF NOT EXISTS identity (name TEXT PRIMARY KEY, vid TEXT NOT NULL)");
    // A database of an earlier version knows identities by their names alone.
    if (mDatabase.Run("SELECT name FROM pragma_table_info('identity') WHERE name = 'secret'").empty()) {
        mDatabase.Run("ALTER TABLE identity ADD COLUMN secret TEXT NOT NULL DEFAULT ''");
    }
}

AccountStore::~AccountStore() = default;

Account* AccountStore::Find(const std::string& vid) {
    if (const auto opened = mOpened.find(vid); opened != mOpened.end()) return opened->second.account.get();
    auto json = mDatabase.RunForFirst("SELECT record FROM account WHERE vid = ?", {vid});
    if (!json) return nullptr;

    auto account = std::make_unique<Account>();
    FillFromJson(*json, *account);
    return (mOpened[vid] = {std::move(account), std::move(*json)}).account.get();
}

Account* AccountStore::FindByIdentity(std::string_view identity) {
    const auto vid = mDatabase.RunForFirst("SELECT vid FROM identity WHERE name = ?", {identity});
    return vid ? Find(*vid) : nullptr;
}

std::vector<Account*> AccountStore::All() {
    std::vector<Account*> accounts;
    for (const auto& vid : mDatabase.Run("SELECT vid FROM account ORDER BY rowid")) accounts.push_back(Find(vid));
    return accounts;
}

int AccountStore::Count() {
    return std::stoi(mDatabase.Run("SELECT count(*) FROM account").front());
}

Account& AccountStore::Create(const std::string& vid) {
    mDatabase.Run("INSERT INTO account VALUES (?, '{}')", {vid});
    Account& account = *Find(vid);
    account.vid = vid;
    return account;
}

void AccountStore::Link(std::string_view identity, const Account& account, std::string_view secretDigest) {
    mDatabase.Run("INSERT INTO identity (name, vid, secret) VALUES (?, ?, ?)", {identity, account.vid, secretDigest});
}

std::string AccountStore::SecretDigestOf(std::string_view identity) {
    return mDatabase.RunForFirst("SELECT secret FROM identity WHERE name = ?", {identity}).value_or("");
}

void AccountStore::KeepSecretDigest(std::string_view identity, std::string_view secretDigest) {
    mDatabase.Run("UPDATE identity SET secret = ? WHERE name = ?", {secretDigest, identity});
}

void AccountStore::WriteBack() {
    for (const auto& [vid, opened] : mOpened) {
        const std::string json = ToJson(*opened.account);
        if (json != opened.storedJson) mDatabase.Run("UPDATE account SET record = ? WHERE vid = ?", {json, vid});
    }
}

void AccountStore::Forget() {
    mOpened.clear();
}
