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
    mDatabase.Run(
        "CREATE TABLE IF NOT EXISTS kept_reply (seq INTEGER PRIMARY KEY AUTOINCREMENT, vid TEXT NOT NULL, "
        "key TEXT NOT NULL, digest TEXT NOT NULL, reply TEXT NOT NULL, UNIQUE (vid, key))");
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
    mDatabase.Run("INSERT INTO kept_reply (vid, key, digest, reply) VALUES (?, ?, ?, ?)",
                  {request.vid, request.key, request.digest, reply});
    auto count = mCounts.find(request.vid);
    if (count == mCounts.end()) {
        const auto counted = mDatabase.RunForFirst("SELECT count(*) FROM kept_reply WHERE vid = ?", {request.vid});
        count = mCounts.emplace(request.vid, std::stoi(counted.value_or("0"))).first;
    } else {
        ++count->second;
    }
    // The oldest goes as each new one comes, found by the index and not by counting.
    for (; count->second > kKeptPerAccount; --count->second) {
        mDatabase.Run("DELETE FROM kept_reply WHERE seq = (SELECT min(seq) FROM kept_reply WHERE vid = ?)",
                      {request.vid});
    }
}

void KeptReplies::Forget() {
    mCounts.clear();
}
