#include "standin/accounts/account_store.h"

#include <algorithm>

#include "platform/core/json.h"
#include "standin/accounts/account.h"
#include "standin/database.h"

AccountStore::AccountStore(Database& database) : mDatabase(database) {
    mDatabase.Run("CREATE TABLE IF NOT EXISTS account (vid TEXT PRIMARY KEY, record TEXT NOT NULL)");
    mDatabase.Run("CREATE TABLE IF NOT EXISTS identity (name TEXT PRIMARY KEY, vid TEXT NOT NULL)");
    // What a request looks for among all accounts is found by an index of the records' own fields, which SQLite keeps
    // up to date with every change. A nickname is unique only from its change on: logins may share one.
    mDatabase.Run("CREATE INDEX IF NOT EXISTS account_nick ON account (json_extract(record, '$.nick'))");
    mDatabase.Run("CREATE INDEX IF NOT EXISTS account_rank ON account (json_extract(record, '$.rankPoint'))");
    mDatabase.Run(
        "CREATE INDEX IF NOT EXISTS account_last_place ON account (json_extract(record, '$.lastSeason.ranking'))");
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

bool AccountStore::IsNickTaken(const std::string& nick, const Account& besides) {
    // The index holds a nickname's text up to a zero byte, where SQLite ends the text that it reads from the record,
    // so it only finds those that may hold the nickname; each is then compared whole.
    const std::string_view indexed = std::string_view(nick).substr(0, nick.find('\0'));
    const auto holders = Select("SELECT vid FROM account WHERE json_extract(record, '$.nick') IN (?, ?) AND vid <> ?",
                                {nick, indexed, besides.vid});
    return std::ranges::any_of(holders, [&](const Account* holder) { return holder->nick == nick; });
}

// "+rowid" has them found by the index and sorted afterwards, not read in order and all tested; "? + 0" is the number.
std::vector<Account*> AccountStore::RankedFrom(int rankPoint) {
    return Select("SELECT vid FROM account WHERE json_extract(record, '$.rankPoint') >= ? + 0 ORDER BY +rowid",
                  {std::to_string(rankPoint)});
}

std::vector<Account*> AccountStore::PlacedLastSeason() {
    return Select("SELECT vid FROM account WHERE json_extract(record, '$.lastSeason.ranking') > 0 ORDER BY +rowid");
}

std::vector<Account*> AccountStore::All() {
    return Select("SELECT vid FROM account ORDER BY rowid");
}

std::vector<Account*> AccountStore::Select(const char* sql, std::initializer_list<std::string_view> arguments) {
    WriteBack();
    std::vector<Account*> accounts;
    for (const auto& vid : mDatabase.Run(sql, arguments)) accounts.push_back(Find(vid));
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
    for (auto& [vid, opened] : mOpened) {
        std::string json = ToJson(*opened.account);
        if (json == opened.storedJson) continue;
        mDatabase.Run("UPDATE account SET record = ? WHERE vid = ?", {json, vid});
        opened.storedJson = std::move(json);
    }
}

void AccountStore::Forget() {
    mOpened.clear();
}
