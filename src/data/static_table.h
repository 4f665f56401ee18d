// The owner of the static tables. Each is read from its cache file at its first lookup, once a run.
#pragma once

#include "data/internal_data.h"
#include "data/tables/tables.h"
#include "frame/singleton.h"

struct ServerTableInfo;

class StaticTable : public InstanceSingleton<StaticTable>, public TableLookups<StaticTable>, public TableCacheFiles {
public:
    static constexpr auto& mNeedPatchTypes = PatchedTables::kInfos;
    static constexpr const char* sstrResPathDataPath = "Data_Client/ResPathData";

    static uInternalData& InstanceIngame() { return Instance()->mIngame; }

    /// A table whose load ends in an error reads as empty, and is tried again at the next lookup.
    template <class T>
    const MetaDualTemplateContainer<T>& CheckCreated() {
        static const MetaDualTemplateContainer<T> kEmpty;
        auto& table = mAllStaticTable[typeid(T)];
        if (!table) table = LoadCached(std::make_unique<MetaDualTemplateContainer<T>>(), T::TABLE);
        return table ? static_cast<const MetaDualTemplateContainer<T>&>(*table) : kEmpty;
    }

    std::string GetGameValue_Str(std::string_view astrKey);
    /// -1 for a value that is missing, empty or no number.
    int GetGameValue_Int(std::string_view astrKey);
    bool IsAvailableName(std::string_view aName);

    // Each gives the first match in table order.
    const uAchieveEventTemplate* GetAchieveEventTemplate(int aiGroupID);
    const uAchieveEventTemplate* GetAchieveEventTemplate(std::string_view aAchName);
    const uAchieveEventTemplate* GetAchieveEventTemplate_Type(int aType);
    const uAchievementTemplate* GetAchievementTemplateByCategory(int aicategory);
    const uBoxRewardTemplate* GetFBShareRewardTemplate();
    const uCardLevelUpTemplate* GetCardLevelUpTemplate(int aiGrade, int aiLevel);
    const uMartTemplate* GetMartTemplateByProductID(std::string_view aiProductID);
    const uRankTemplate* GetRankTemplateByType(int aiType);

    /// -1 for a grade without rows.
    int GetGardeMaxLevel(int aiGrade);
    int GetLevelUpNeedTotalCardCount(int aiGrade, int aiLevel);
    /// Nothing, not an empty list, for a group without rows.
    std::optional<std::vector<const uPocketTemplate*>> GetPocketTemplates(int aiGroupID);

    void CheckResPathData();
    /// Does not load the table.
    bool CheckResPathTemplateByInt(int aiResPathTID) const;
    /// These two show an error box for a missing row.
    const uResPathTemplate* GetResPathTemplateByInt(int aiResPathTID);
    const uResPathTemplate* GetResPathTemplateByStr(std::string_view astrResPathTID);

    static std::optional<std::string> LoadFromCacher(const TableInfo& aType);
    static const TableInfo* GetTypeBy_TableKey(std::string_view aKey);

    // The patch (net/cdn/static_table_patch.cpp). A failed download is logged and leaves the old file, and so does
    // a text that differs from the MD5 that the list gave for it, or that cannot be read as its table.

    /// Fetches the stale tables from the CDN.
    Routine CoStaticData_Bus_Patch(Action CallbackComplete = {});
    /// Fetches the stale tables from the web server.
    Routine CoStaticData_Taxi_Patch(std::vector<ServerTableInfo> aTableInfoList, Action CallbackComplete = {});
    Routine DownStaticTable_CDN(TableInfo aType, std::optional<std::string> astrMD5 = {});
    Routine DownStaticTable_WebServer(TableInfo aType, std::optional<std::string> astrMD5 = {});
    Routine CoSaveFromDown(std::string astrUrl, std::string astrFileName, std::optional<std::string> astrMD5 = {});
    /// Set when a table could not be written to its cache file, which no retry mends. Only the caller clears it.
    static inline bool mbSaveFailed = false;
    /// Why the text is no table that the game can read as this one: ragged rows, other columns, a row that cannot be
    /// read, or a number that is none. Nothing for a good one.
    static std::optional<std::string> ProblemOfTable(const TableInfo& aType, std::string_view aText);
    /// The same by the cache file's name; nothing for a file that holds no patched table.
    static std::optional<std::string> ProblemOfTableFile(std::string_view aFileName, std::string_view aText);
    /// Absent without a cache file.
    static std::optional<std::string> GetStaticTable_MD5(const TableInfo& aType);
    static bool CheckTable_MD5(const TableInfo& aType, const std::optional<std::string>& astrMD5);
    /// Absent until the CDN's hash list has said which tables it covers.
    static std::optional<std::string> GetClientCoreHash();
    /// These two only write to the log.
    static bool CheckCoreHash();
    static void CheckCoreHash2();

    // Fresh, unregistered tables for the developer tools.
    static MetaDualTemplateContainer<uAuraBuffTemplate> LoadToolData_AuraBuff();
    static MetaDualTemplateContainer<uCardTemplate> LoadToolData_Card();
    static MetaDualTemplateContainer<uChampTemplate> LoadToolData_Champ();
    static MetaDualTemplateContainer<uEquipItemTemplate> LoadToolData_Equip();
    static MetaDualTemplateContainer<uSkillTemplate> LoadToolData_Skill();

private:
    static std::unique_ptr<DualTemplateContainerBase> LoadCached(std::unique_ptr<DualTemplateContainerBase> aTable,
                                                                 const TableInfo& aType);
    std::string DescribeMissingResPath(int aiResPathTID);

    uInternalData mIngame;
    TablesByRow mAllStaticTable;
    MetaDualTemplateContainer<uResPathTemplate> mResPathContainer;
};

/// The row of that TID, or null.
template <class T>
const T* FindRow(int aiTID) {
    return StaticTable::Instance()->GetTemplateBy_TID<T>(aiTID);
}

inline int GameValue(std::string_view astrKey) {
    return StaticTable::Instance()->GetGameValue_Int(astrKey);
}
