#include "standin/guard/kept_replies.h"

#include <fmt/format.h>

#include <algorithm>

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
    // account's replies come from its newest. No index orders them: each reply kept would write its page too, and the
    // few hundred rows of one account lie together, to be read through when its oldest go.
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
        });
    }
    mDatabase.Run(kCreate);
    mDatabase.Run("DROP INDEX IF EXISTS kept_reply_age");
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
        const int64_t stored = std::stoll(newest.value_or("0"));
        kept = mKept.emplace(request.vid, Held{std::stoi(count.value_or("0")), stored, stored + 1}).first;
    }
    Held& held = kept->second;
    // Counted from here on: if this is undone, the account is counted again.
    mChanged.push_back(request.vid);
    mDatabase.Run("INSERT INTO kept_reply (vid, key, seq, digest, reply) VALUES (?, ?, ? + 0, ?, ?)",
                  {request.vid, request.key, std::to_string(held.newest + 1), request.digest, reply});
    ++held.newest;
    // The oldest go a few dozen at a time, all older than the newest that stay.
    if (++held.count > kMostKeptPerAccount) {
        const int64_t oldestKept = held.newest - (kKeptPerAccount - 1);
        if (oldestKept >= held.numberedHere) {
            // Those that stay were all numbered here, one after the other, so their oldest number is known.
            mDatabase.Run("DELETE FROM kept_reply WHERE vid = ? AND seq < ? + 0",
                          {request.vid, std::to_string(oldestKept)});
        } else {
            // Numbers given before may have gaps: an earlier version numbered all accounts' replies together.
            mDatabase.Run(
                "DELETE FROM kept_reply WHERE vid = ? AND seq < (SELECT seq FROM kept_reply WHERE vid = ? "
                "ORDER BY seq DESC LIMIT 1 OFFSET ? + 0)",
                {request.vid, request.vid, std::to_string(kKeptPerAccount - 1)});
        }
        held.count = kKeptPerAccount;
    }
}

void KeptReplies::UndoTo(size_t mark) {
    for (size_t i = mark; i < mChanged.size(); ++i) mKept.erase(mChanged[i]);
    mChanged.resize(std::min(mark, mChanged.size()));
}

void KeptReplies::Committed() {
    mChanged.clear();
}

void KeptReplies::Forget() {
    mKept.clear();
    mChanged.clear();
}
