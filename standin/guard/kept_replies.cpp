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

constexpr size_t kDigestLength = 32;

}  // namespace

KeptReplies::KeptReplies(Database& database) : mDatabase(database) {
    // Found by the account and the key alone, with no row number to look up after them. The numbers that order an
    // account's replies come from its newest.
    constexpr const char* kCreate =
        "CREATE TABLE IF NOT EXISTS kept_reply (vid TEXT NOT NULL, key TEXT NOT NULL, seq INTEGER NOT NULL, "
        "digest TEXT NOT NULL, reply TEXT NOT NULL, PRIMARY KEY (vid, key)) WITHOUT ROWID";
    const auto stored = mDatabase.RunForFirst("SELECT sql FROM sqlite_schema WHERE name = 'kept_reply'");
    if (stored && stored->find("WITHOUT ROWID") == std::string::npos) {
        // An earlier version numbered every reply in a row of its own, with two indexes beside it.
        mDatabase.InOneTransaction([&] {
            mDatabase.Run("DROP INDEX IF EXISTS kept_reply_age");
            mDatabase.Run("ALTER TABLE kept_reply RENAME TO kept_reply_before");
            mDatabase.Run(kCreate);
            mDatabase.Run(
                "INSERT INTO kept_reply (vid, key, seq, digest, reply) SELECT vid, key, seq, digest, reply "
                "FROM kept_reply_before");
            mDatabase.Run("DROP TABLE kept_reply_before");
            mDatabase.Run("CREATE INDEX kept_reply_age ON kept_reply (vid, seq)");
        });
    }
    mDatabase.Run(kCreate);
    mDatabase.Run("CREATE INDEX IF NOT EXISTS kept_reply_age ON kept_reply (vid, seq)");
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

std::optional<KeptReplies::Kept> KeptReplies::Recall(const Request& request) {
    const auto row = mDatabase.RunForFirst("SELECT digest || reply FROM kept_reply WHERE vid = ? AND key = ?",
                                           {request.vid, request.key});
    if (!row || row->size() < kDigestLength) return std::nullopt;
    return Kept{row->substr(0, kDigestLength), row->substr(kDigestLength)};
}

void KeptReplies::Keep(const Request& request, std::string_view reply) {
    auto kept = mKept.find(request.vid);
    if (kept == mKept.end()) {
        const auto count = mDatabase.RunForFirst("SELECT count(*) FROM kept_reply WHERE vid = ?", {request.vid});
        const auto newest =
            mDatabase.RunForFirst("SELECT coalesce(max(seq), 0) FROM kept_reply WHERE vid = ?", {request.vid});
        kept = mKept.emplace(request.vid, Held{std::stoi(count.value_or("0")), std::stoll(newest.value_or("0"))}).first;
    }
    mDatabase.Run("INSERT INTO kept_reply (vid, key, seq, digest, reply) VALUES (?, ?, ? + 0, ?, ?)",
                  {request.vid, request.key, std::to_string(kept->second.newest + 1), request.digest, reply});
    ++kept->second.newest;
    // The oldest go a few dozen at a time, all older than the newest that stay, found by the index and not by counting.
    if (++kept->second.count > kMostKeptPerAccount) {
        mDatabase.Run(
            "DELETE FROM kept_reply WHERE vid = ? AND seq < (SELECT seq FROM kept_reply WHERE vid = ? "
            "ORDER BY seq DESC LIMIT 1 OFFSET ? + 0)",
            {request.vid, request.vid, std::to_string(kKeptPerAccount - 1)});
        kept->second.count = kKeptPerAccount;
    }
}

void KeptReplies::Forget() {
    mKept.clear();
}
