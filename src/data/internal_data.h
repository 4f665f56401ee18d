// Tables by row class, and the separate copies that are kept for the battle.
#pragma once

#include <optional>
#include <typeindex>
#include <unordered_map>

#include "data/tables/template_container.h"

using TablesByRow = std::unordered_map<std::type_index, std::unique_ptr<DualTemplateContainerBase>>;

/// The lookups of a store whose `CheckCreated<T>` gives the table of a row class. A missing row is null.
template <class Store>
class TableLookups {
public:
    template <class T>
    const T* GetTemplateBy_TID(int aKey) {
        return Rows<T>().GetTemplateByInt(aKey);
    }
    template <class T>
    const T* GetTemplateBy_Alias(std::string_view aKey) {
        return Rows<T>().GetTemplateByStr(aKey);
    }
    template <class T>
    int GetTemplateCnt() {
        return static_cast<int>(Rows<T>().size());
    }
    template <class T>
    const RowMap<int, T>& GetEnumeratorBy_TID() {
        return Rows<T>().TemplateIntMap();
    }
    template <class T>
    const RowMap<std::string, T>& GetEnumeratorBy_Alias() {
        return Rows<T>().TemplateStrMap();
    }
    /// For a range-for over the rows in table order.
    template <class T>
    const MetaDualTemplateContainer<T>& Rows() {
        return static_cast<Store*>(this)->template CheckCreated<T>();
    }
};

/// Where the patch keeps the tables.
class TableCacheFiles {
public:
    static std::string GetPathForDocumentsFile(std::string_view astrFileName);
    static bool CheckFileExists(std::string_view astrFileName);
    static std::optional<std::string> LoadFromCacherNew(std::string_view aFileName);
};

/// Copies that start empty and hold only what is handed to them.
class uInternalData : public TableLookups<uInternalData>, public TableCacheFiles {
public:
    template <class T>
    MetaDualTemplateContainer<T>& CheckCreated() {
        auto& table = mStaticTables[typeid(T)];
        if (!table) table = std::make_unique<MetaDualTemplateContainer<T>>();
        return static_cast<MetaDualTemplateContainer<T>&>(*table);
    }
    template <class T>
    void ReloadIngameData(std::string_view aData) {
        CheckCreated<T>().LoadDataFromText(aData);
    }
    /// Only makes sure that the copy exists: its rows stay.
    template <class T>
    void ClearIngameData() {
        CheckCreated<T>();
    }

private:
    TablesByRow mStaticTables;
};
