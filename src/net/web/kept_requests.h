// The deck saves that went out and brought no answer, kept on disk until one comes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/records/collection_records.h"

/// A phone may end a paused game before the server has answered. Such a save goes out again after the next sign-in
/// of its account, under the key of its first send, so that the server carries it out once however often it came.
class KeptRequests {
public:
    struct Entry {
        std::string key;  ///< The request's "Idempotency-Key".
        BuildDeckReq request;

        FIELDS(key, request);
    };

    /// Anything but a deck save is not kept.
    static void Keep(std::string_view aKey, const ReqBase& aRequest);
    static void Forget(std::string_view aKey);
    /// Those of the account, oldest first.
    static std::vector<Entry> Of(const WebText& aVid);

    /// In the data folder.
    static std::string File();

private:
    static std::vector<Entry> Read();
    static void Write(const std::vector<Entry>& aEntries);
};
