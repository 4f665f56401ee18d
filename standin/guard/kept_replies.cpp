#include "standin/guard/kept_replies.h"

#include <fmt/format.h>

#include "platform/core/json.h"
#include "platform/core/md5.h"
#include "standin/database.h"
#include "standin/refusal.h"

namespace {

/// The sender numbers every send anew, so the number is no part of what was asked.
std::string WithoutNumber(JsonValue object) {
    JsonWriter writer;
    writer.BeginObject();
    for (JsonValue::Members members(object); members.Next();) {
        if (members.key != "pIndex") writer(members.key, RawJson{members.value.ToText()});
    }
    writer.EndObject();
    return writer.Text();
}

/// Found by the account and the key alone, with no row number to look up after them. The numbers that order an
/// account's replies come from its newest. No index orders them: each reply kept would write its page too, and the few
/// hundred rows of one account lie together, to be read through when its oldest go.
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS kept_reply (vid TEXT NOT NULL, key TEXT NOT NULL, seq INTEGER NOT NULL, "
    "digest TEXT NOT NULL, reply TEXT NOT NULL, PRIMARY KEY (vid, key)) WITHOUT ROWID";

/// The table, made anew or brought over from what an earlier version made.
void MakeTable(Database& database) {
    // The first layout numbered every reply in a row of its own, all accounts' together, with two indexes beside it;
    // only the present one has no row numbers. Its rows come over as they are, numbers and all.
    const auto rowNumbered =
        database.FirstText("SELECT wr = 0 FROM pragma_table_list WHERE schema = 'main' AND name = 'kept_reply'");
    if (rowNumbered == "1") {
        database.InOneTransaction([&] {
            database.Execute("ALTER TABLE kept_reply RENAME TO kept_reply_before");
            database.Execute(kCreate);
            database.Execute(
                "INSERT INTO kept_reply (vid, key, seq, digest, reply) SELECT vid, key, seq, digest, reply "
                "FROM kept_reply_before");
            // With its indexes.
            database.Execute("DROP TABLE kept_reply_before");
        });
    }
    database.Execute(kCreate);
    // The second ordered each account's replies by an index of their numbers.
    database.Execute("DROP INDEX IF EXISTS kept_reply_age");
}

}  // namespace

KeptReplies::KeptReplies(Database& database) : mDatabase(database) {
    MakeTable(mDatabase);
}

KeptReplies::Request KeptReplies::Request::For(std::string accountVid) const {
    return Request{.vid = std::move(accountVid), .key = key, .digest = digest};
}

KeptReplies::Request KeptReplies::Identify(std::string_view name, std::string_view body, std::string_view key) {
    Require(key.size() <= kLongestKey, ReturnCode::BadRequest, "the idempotency key is too long");
    try {
        const JsonDocument document(body);
        if (document.Root().IsObject()) {
            return Request{.vid = {},
                           .key = std::string(key),
                           .digest = Md5Hex(fmt::format("{}\n{}", name, WithoutNumber(document.Root())))};
        }
    } catch (const JsonError&) {
    }
    throw Refusal(ReturnCode::BadRequest, "a request with an idempotency key must be a JSON object");
}

std::optional<KeptReplies::Kept> KeptReplies::Find(const Request& request) {
    const auto row = mDatabase.FirstRow("SELECT digest, reply FROM kept_reply WHERE vid = ? AND key = ?",
                                        {request.vid, request.key});
    if (!row) return std::nullopt;
    return Kept{.digest = row->Text(0), .reply = row->Text(1)};
}

KeptReplies::Counted KeptReplies::TakeCount(const std::string& vid) {
    // An account's replies change only here, and what is undone is all that was done since some moment. So while the
    // newest reply kept here is there with its number, nothing kept or trimmed since it was counted was undone.
    if (auto held = mCounted.extract(vid)) {
        const auto newest =
            mDatabase.FirstRow("SELECT seq FROM kept_reply WHERE vid = ? AND key = ?", {vid, held.mapped().newestKey});
        if (newest && newest->Number(0) == held.mapped().newest) return std::move(held.mapped());
    }
    const Row stored =
        mDatabase.Rows("SELECT count(*), coalesce(max(seq), 0) FROM kept_reply WHERE vid = ?", {vid}).front();
    return Counted{.newestKey = {}, .newest = stored.Number(1), .count = static_cast<int>(stored.Number(0))};
}

void KeptReplies::Keep(const Request& request, std::string_view reply) {
    // Held again once this is done: if a statement throws, the account is counted again.
    Counted counted = TakeCount(request.vid);
    counted = Counted{.newestKey = request.key, .newest = counted.newest + 1, .count = counted.count + 1};
    mDatabase.Execute("INSERT INTO kept_reply (vid, key, seq, digest, reply) VALUES (?, ?, ?, ?, ?)",
                      {request.vid, request.key, counted.newest, request.digest, reply});
    // The oldest go a few dozen at a time. Their numbers may have gaps, as an earlier version numbered all accounts'
    // replies together, so those that stay are found by their order.
    if (counted.count > kMostKeptPerAccount) {
        mDatabase.Execute(
            "DELETE FROM kept_reply WHERE vid = ? AND seq < (SELECT seq FROM kept_reply WHERE vid = ? "
            "ORDER BY seq DESC LIMIT 1 OFFSET ?)",
            {request.vid, request.vid, kKeptPerAccount - 1});
        counted.count = kKeptPerAccount;
    }
    if (mCounted.size() >= kMostCounted) mCounted.clear();
    mCounted.emplace(request.vid, std::move(counted));
}
