/*
 * Pairs the digest of each session with its account in one table; the session itself leaves only
 * as what `Open` returns.
 */
#include "standin/guard/sessions.h"

#include "standin/database.h"
#include "standin/guard/secrets.h"

Sessions::Sessions(Database& database) : mDatabase(database) {
    mDatabase.Execute("CREATE TABLE IF NOT EXISTS session (digest TEXT PRIMARY KEY, vid TEXT NOT NULL)");
    mDatabase.Execute("CREATE INDEX IF NOT EXISTS session_by_vid ON session (vid)");
}

std::string Sessions::Open(const std::string& vid) {
    const std::string session = NewSecret();
    mDatabase.Execute("INSERT INTO session VALUES (?, ?)", {SecretDigest(session), vid});
    // Comes after the insert, so the new row is among those kept: a ninth login removes the first.
    // The highest `rowid` is the newest.
    mDatabase.Execute(
        "DELETE FROM session WHERE vid = ? AND rowid NOT IN "
        "(SELECT rowid FROM session WHERE vid = ? ORDER BY rowid DESC LIMIT ?)",
        {vid, vid, kMostPerAccount});
    return session;
}

std::optional<std::string> Sessions::HolderOf(std::string_view sessionDigest) {
    return mDatabase.FirstText("SELECT vid FROM session WHERE digest = ?", {sessionDigest});
}
