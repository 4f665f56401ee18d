// The lists that the CDN serves.
#pragma once

#include <span>

#include "net/records/web_record.h"

/// Every outside address. The file begins with a byte-order mark.
struct ConnectingInfo {
    WebText wu = {};   ///< The web API's base, without a closing slash.
    WebText nbl = {};  ///< The notice banner list.
    WebText ebl = {};  ///< The event banner list.
    WebText st = {};   ///< The tables' base.
    WebText hl = {};   ///< The hash list.
    WebText cd = {};   ///< The bundles' base.
    WebText ll = {};   ///< The loading-image list, which nothing fetches.

    FIELDS(wu, nbl, ebl, st, hl, cd, ll);
};

/// Every address at one host, such as "http://127.0.0.1:51980", as the stand-in serves them all.
ConnectingInfo ConnectingInfoAt(const std::string& host);
/// The file as a CDN serves it.
std::string ConnectingInfoFile(const ConnectingInfo& info);

struct HashSet {
    WebText tb = {};  ///< The table's key.
    WebText md5 = {};
    int su = 0;  ///< The server uses the table.
    int cu = 0;  ///< The client does.

    FIELDS(tb, md5, su, cu);
};

struct HashPack {
    WebList<HashSet> list = {};
    WebText ch = {};  ///< The core hash: the MD5 of the joined MD5 texts of the core list's tables.

    FIELDS(list, ch);
};

/// The entries that both sides use, by key.
std::vector<HashSet> CoreListOf(std::span<const HashSet> list);

/// The one asset of the bundle that is named after the platform.
struct AssetBundleManifest {
    static constexpr std::string_view kAssetName = "AssetBundleManifest";

    struct Entry {
        std::string name;
        std::string hash;  ///< The MD5 of the bundle's file.

        FIELDS(name, hash);
    };
    std::vector<Entry> bundles;

    FIELDS(bundles);
};
