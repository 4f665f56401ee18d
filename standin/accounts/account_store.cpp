#include "standin/accounts/account_store.h"

#include <algorithm>

#include "platform/core/json.h"
#include "standin/accounts/account.h"
#include "standin/database.h"

namespace {

/// A database of an earlier version indexed the fields of the stored records themselves, which had SQLite read the
/// whole record again, before and after, for each index on every change.
void IndexInColumns(Database& database) {
    if (!database.Texts("SELECT name FROM pragma_table_info('account') WHERE name = 'nick'").empty()) return;
    database.InOneTransaction([&] {
        database.Execute("ALTER TABLE account ADD COLUMN nick TEXT");
        database.Execute("ALTER TABLE account ADD COLUMN rank_point INTEGER");
        database.Execute("ALTER TABLE account ADD COLUMN last_place INTEGER");
        database.Execute(
            "UPDATE account SET nick = json_extract(record, '$.nick'), rank_point = json_extract(record, "
            "'$.rankPoint'), "
            "last_place = json_extract(record, '$.lastSeason.ranking')");
        database.Execute("DROP INDEX IF EXISTS account_nick");
        database.Execute("DROP INDEX IF EXISTS account_rank");
        database.Execute("DROP INDEX IF EXISTS account_last_place");
    });
}

}  // namespace

AccountStore::Indexed::Indexed(const Account& account)
    : nick(account.nick),
      rankPoint(account.rankPoint),
      lastPlace(account.lastSeason ? account.lastSeason->ranking : 0) {}

AccountStore::AccountStore(Database& database) : mDatabase(database) {
    mDatabase.Execute("CREATE TABLE IF NOT EXISTS account (vid TEXT PRIMARY KEY, record TEXT NOT NULL)");
    mDatabase.Execute("CREATE TABLE IF NOT EXISTS identity (name TEXT PRIMARY KEY, vid TEXT NOT NULL)");
    IndexInColumns(mDatabase);
    // What a request looks for among all accounts is found by an index of those fields, which are written with the
    // record whenever one of them changes. A nickname is unique only from its change on: logins may share one.
    mDatabase.Execute("CREATE INDEX IF NOT EXISTS account_by_nick ON account (nick)");
    mDatabase.Execute("CREATE INDEX IF NOT EXISTS account_by_rank ON account (rank_point)");
    mDatabase.Execute("CREATE INDEX IF NOT EXISTS account_by_last_place ON account (last_place)");
    // A database of an earlier version knows identities by their names alone.
    if (mDatabase.Texts("SELECT name FROM pragma_table_info('identity') WHERE name = 'secret'").empty()) {
        mDatabase.Execute("ALTER TABLE identity ADD COLUMN secret TEXT NOT NULL DEFAULT ''");
    }
    // So that counting one account's identities reads only theirs.
    mDatabase.Execute("CREATE INDEX IF NOT EXISTS identity_by_vid ON identity (vid)");
}

AccountStore::~AccountStore() = default;

Account* AccountStore::Find(const std::string& vid) {
    if (const auto opened = mOpened.find(vid); opened != mOpened.end()) return opened->second.account.get();
    auto json = mDatabase.FirstText("SELECT record FROM account WHERE vid = ?", {vid});
    if (!json) return nullptr;

    auto account = std::make_unique<Account>();
    FillFromJson(*json, *account);
    Indexed indexed(*account);
    const auto opened = mOpened.insert_or_assign(vid, Opened{std::move(account), std::move(*json), std::move(indexed)});
    return opened.first->second.account.get();
}

Account* AccountStore::FindByIdentity(std::string_view identity) {
    const auto vid = mDatabase.FirstText("SELECT vid FROM identity WHERE name = ?", {identity});
    return vid ? Find(*vid) : nullptr;
}

bool AccountStore::IsNickTaken(const std::string& nick, const Account& besides) {
    // The column holds a nickname whole, but one that an earlier version indexed only up to a zero byte, where SQLite
    // ends the text that it reads from the record; so it only finds those that may hold it, and each is compared whole.
    const std::string_view indexed = std::string_view(nick).substr(0, nick.find('\0'));
    const auto holders =
        Select("SELECT vid FROM account WHERE nick IN (?, ?) AND vid <> ?", {nick, indexed, besides.vid});
    return std::ranges::any_of(holders, [&](const Account* holder) { return holder->nick == nick; });
}

// "+rowid" has them found by the index and sorted afterwards, not read in order and all tested.
std::vector<Account*> AccountStore::RankedFrom(int rankPoint) {
    return Select("SELECT vid FROM account WHERE rank_point >= ? ORDER BY +rowid", {rankPoint});
}

std::vector<Account*> AccountStore::PlacedLastSeason() {
    return Select("SELECT vid FROM account WHERE last_place > 0 ORDER BY +rowid");
}

std::vector<Account*> AccountStore::All() {
    return Select("SELECT vid FROM account ORDER BY rowid");
}

std::vector<Account*> AccountStore::Select(const char* sql, Database::Arguments arguments) {
    WriteBack();
    std::vector<Account*> accounts;
    for (const auto& vid : mDatabase.Texts(sql, arguments)) accounts.push_back(Find(vid));
    return accounts;
}

int AccountStore::Count() {
    return static_cast<int>(mDatabase.Rows("SELECT count(*) FROM account").front().Number(0));
}

Account& AccountStore::Create(const std::string& vid) {
    // As an empty record is read: a nickname of no letters, no rank point, no last season.
    mDatabase.Execute("INSERT INTO account (vid, record, nick, rank_point) VALUES (?, '{}', '', 0)", {vid});
    Account& account = *Find(vid);
    account.vid = vid;
    return account;
}

void AccountStore::Link(std::string_view identity, const Account& account, std::string_view secretDigest) {
    mDatabase.Execute("INSERT INTO identity (name, vid, secret) VALUES (?, ?, ?)",
                      {identity, account.vid, secretDigest});
}

int AccountStore::IdentitiesOf(const Account& account) {
    return static_cast<int>(
        mDatabase.Rows("SELECT count(*) FROM identity WHERE vid = ?", {account.vid}).front().Number(0));
}

std::string AccountStore::SecretDigestOf(std::string_view identity) {
    return mDatabase.FirstText("SELECT secret FROM identity WHERE name = ?", {identity}).value_or("");
}

void AccountStore::KeepSecretDigest(std::string_view identity, std::string_view secretDigest) {
    mDatabase.Execute("UPDATE identity SET secret = ? WHERE name = ?", {secretDigest, identity});
}

void AccountStore::WriteBack() {
    for (auto& [vid, opened] : mOpened) {
        std::string json = ToJson(*opened.account);
        if (json == opened.storedJson) continue;
        // The indexes change only with the columns that the statement sets.
        if (Indexed indexed(*opened.account); indexed == opened.indexed) {
            mDatabase.Execute("UPDATE account SET record = ? WHERE vid = ?", {json, vid});
        } else {
            mDatabase.Execute("UPDATE account SET record = ?, nick = ?, rank_point = ?, last_place = ? WHERE vid = ?",
                              {json, indexed.nick, indexed.rankPoint, indexed.lastPlace, vid});
            opened.indexed = std::move(indexed);
        }
        opened.storedJson = std::move(json);
    }
}

void AccountStore::Forget() {
    mOpened.clear();
}
