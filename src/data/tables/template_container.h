#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "data/tables/row_map.h"
#include "data/tables/table_row.h"
#include "data/tables/text_parser.h"
#include "platform/core/ref.h"

class Asset;
template <class Result>
class RoutineOf;

/// How a load ended. Whatever went wrong has been logged.
enum class TableLoad {
    Loaded,
    Missing,    ///< No text: the container is empty.
    NotATable,  ///< Ragged text: the container is empty.
    Error,      ///< A cell could not be read: the rows before it stay.
};

/// The loading that the two containers share. Every load first empties the container.
class TemplateContainerBase : public Tracked {
public:
    TemplateContainerBase() = default;
    TemplateContainerBase(TemplateContainerBase&&) = default;
    TemplateContainerBase& operator=(TemplateContainerBase&&) = default;
    virtual ~TemplateContainerBase() = default;

    /// Of the latest load: the cells that should hold numbers and hold something else, each read as 0.
    int UnreadNumbers() const { return mUnreadNumbers; }

protected:
    virtual void Clear(std::size_t aExpectedRows) = 0;
    /// Reads one record at the cursor. False ends the load.
    virtual bool ReadRow(TextParser& aParser, std::string_view aTableName) = 0;

    TableLoad ReadRows(std::string_view aText, std::string_view aTableName);
    static void ReportRepeatedKey(std::string_view aTableName, std::string_view aKey);

private:
    int mUnreadNumbers = 0;
};

/// What a MetaDualTemplateContainer does whatever its row class.
class DualTemplateContainerBase : public TemplateContainerBase {
public:
    TableLoad LoadDataFromText(std::string_view astrTemplateText);
    TableLoad LoadDataFromFile(const std::string& aFile);
    TableLoad LoadedTemplate(std::string_view astrDataText, std::string_view astrTemplateAsset);

    // These need the engine, so only the game has them (data/table_assets.cpp).
    TableLoad LoadDataFromAsset(std::string_view astrTemplateAsset);
    RoutineOf<void> CoLoadDataFromAsset(std::string astrTemplateAsset);
    TableLoad LoadedTemplate(const Asset& aTextAsset, std::string_view astrTemplateAsset);

protected:
    virtual std::string_view TableKey() const = 0;
};

/// A table's rows, by TID and by alias. Iterating it yields the rows in table order.
template <class T>
class MetaDualTemplateContainer final : public DualTemplateContainerBase {
public:
    const T* GetTemplateByInt(int aiTID) const { return mIntMap.Find(aiTID); }
    const T* GetTemplateByStr(std::string_view astrTID) const { return mStrMap.Find(astrTID); }

    const RowMap<int, T>& TemplateIntMap() const { return mIntMap; }
    const RowMap<std::string, T>& TemplateStrMap() const { return mStrMap; }

    auto begin() const { return mRows.begin(); }
    auto end() const { return mRows.end(); }
    std::size_t size() const { return mRows.size(); }
    bool empty() const { return mRows.empty(); }

private:
    std::string_view TableKey() const override {
        if constexpr (requires { T::TABLE; }) return T::TABLE.TABLE_KEY;
        return {};
    }

    void Clear(std::size_t aExpectedRows) override {
        mIntMap.Clear(aExpectedRows);
        mStrMap.Clear(aExpectedRows);
        mRows.clear();
    }

    bool ReadRow(TextParser& aParser, std::string_view aTableName) override {
        const int tid = aParser.ReadBlockInt();
        std::string alias = aParser.ReadBlockString();
        T row;
        if (!row.ParseTemplate(tid, alias, aParser)) return false;

        if (mIntMap.Find(tid)) {
            ReportRepeatedKey(aTableName, std::to_string(tid));
        } else if (mStrMap.Find(alias)) {
            ReportRepeatedKey(aTableName, alias);
        } else {
            const T& kept = mRows.emplace_back(std::move(row));
            mIntMap.Add(tid, kept);
            mStrMap.Add(std::move(alias), kept);
        }
        return true;
    }

    std::deque<T> mRows;
    RowMap<int, T> mIntMap;
    RowMap<std::string, T> mStrMap;
};

/// What a MetaTemplateContainer does whatever its row class. Only the game has these (data/table_assets.cpp).
class AliasTemplateContainerBase : public TemplateContainerBase {
public:
    TableLoad LoadData(std::string_view astrTemplateAsset);
    RoutineOf<void> CoLoadData(std::string astrTemplateAsset);
    TableLoad LoadedTemplate(const Asset& aTextAsset, std::string_view astrTemplateAsset);
};

/// The rows of a built-in table that has no TID column, by alias.
template <class T>
class MetaTemplateContainer final : public AliasTemplateContainerBase {
public:
    const T* GetTemplate(std::string_view astrTID) const { return mMap.Find(astrTID); }
    const RowMap<std::string, T>& TemplateMap() const { return mMap; }

private:
    void Clear(std::size_t aExpectedRows) override {
        mMap.Clear(aExpectedRows);
        mRows.clear();
    }

    bool ReadRow(TextParser& aParser, std::string_view aTableName) override {
        std::string alias = aParser.ReadBlockString();
        T row;
        if (!row.ParseTemplate(alias, aParser)) return false;

        if (mMap.Find(alias)) {
            ReportRepeatedKey(aTableName, alias);
        } else {
            mMap.Add(std::move(alias), mRows.emplace_back(std::move(row)));
        }
        return true;
    }

    std::deque<T> mRows;
    RowMap<std::string, T> mMap;
};

/// The table of row class T from a folder of `<Key>.txt` files, as the pack tool writes them.
template <class T>
MetaDualTemplateContainer<T> LoadTable(const std::string& aFolder) {
    MetaDualTemplateContainer<T> table;
    table.LoadDataFromFile(aFolder + "/" + std::string(T::TABLE.TABLE_KEY) + ".txt");
    return table;
}
