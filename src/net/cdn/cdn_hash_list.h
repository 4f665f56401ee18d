// The CDN's list of what each table's file must hash to.
#pragma once

#include "frame/singleton.h"
#include "net/records/cdn_records.h"

class sCdnHashList : public InstanceSingleton<sCdnHashList> {
public:
    /// One try. Without a list the tables come from the web server.
    static Routine Init();
    static Routine CoGetCdnHashList(std::string astrUrl);

    /// Absent for a table that is not listed.
    static WebText Get_CDN_Hash(std::string_view aTableKey);
    static const WebText& Get_CDN_CoreHash() { return mHashPack.ch; }
    /// False, and logged, for a text that is no hash list. That changes nothing.
    static bool _load_cdn_hash_list(std::string_view aText);

    /// The tables that the core hash covers, by key. Absent until a list has been read.
    static inline WebList<HashSet> mCoreList;

private:
    static inline HashPack mHashPack;
};
