// A store of records, with one ordered list for each record type.
#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

/// Base of every stored record.
class ItemClass {
public:
    explicit ItemClass(int aID) : ID(aID) {}
    virtual ~ItemClass() = default;

    int ID;  ///< As a rule, the TID of the record's table row.
};

template <class T>
using ItemList = std::vector<std::shared_ptr<T>>;

/// A record is found only under the type named when it was inserted. Records are shared: whoever holds one keeps it
/// alive after a refresh has removed it. Duplicates are allowed.
class ItemInventory {
public:
    template <std::derived_from<ItemClass> T>
    void InsertItem(std::shared_ptr<T> aItem) {
        if (aItem) inventorys[typeid(T)].itemList.push_back(std::move(aItem));
    }

    template <class T>
    std::shared_ptr<T> FindItem(int aID) const {
        return FindItem<T>([aID](const T& item) { return item.ID == aID; });
    }
    template <class T>
    std::shared_ptr<T> FindItem(std::predicate<T&> auto aMatch) const {
        for (const auto& item : ListOf(typeid(T))) {
            if (aMatch(static_cast<T&>(*item))) return std::static_pointer_cast<T>(item);
        }
        return nullptr;
    }

    /// Nothing, not an empty list, while the type is absent.
    template <class T>
    std::optional<ItemList<T>> FindAllItems(std::predicate<T&> auto aMatch) const {
        if (!inventorys.contains(typeid(T))) return std::nullopt;
        ItemList<T> found = Items<T>();
        std::erase_if(found, [&](const auto& item) { return !aMatch(*item); });
        return found;
    }

    /// A copy of the list, so the store may change while it is walked.
    template <class T>
    ItemList<T> Items() const {
        ItemList<T> items;
        for (const auto& item : ListOf(typeid(T))) items.push_back(std::static_pointer_cast<T>(item));
        return items;
    }

    template <class T>
    std::shared_ptr<T> GetItem(int aListIndex) const {
        if (aListIndex < 0 || aListIndex >= GetCount<T>()) return nullptr;
        return std::static_pointer_cast<T>(ListOf(typeid(T))[aListIndex]);
    }
    template <class T>
    std::shared_ptr<T> First() const {
        return GetItem<T>(0);
    }
    template <class T>
    std::shared_ptr<T> Last() const {
        return GetItem<T>(GetCount<T>() - 1);
    }

    template <class T>
    int GetCount() const {
        return static_cast<int>(ListOf(typeid(T)).size());
    }
    template <class T>
    int GetCount(std::predicate<T&> auto aMatch) const {
        int count = 0;
        for (const auto& item : ListOf(typeid(T))) count += aMatch(static_cast<T&>(*item)) ? 1 : 0;
        return count;
    }
    template <class T>
    bool IsEmpty() const {
        const auto found = inventorys.find(typeid(T));
        return found == inventorys.end() || found->second.IsEmpty();
    }

    /// Visits the records that were there when it began.
    template <class T>
    void ForEach(std::invocable<T&> auto aAction) const {
        for (const auto& item : Items<T>()) aAction(*item);
    }

    /// The comparison is negative when its first record goes first, and 0 for a tie.
    template <class T>
    void Sort(std::invocable<T&, T&> auto aComparison) {
        static_assert(!std::is_same_v<std::invoke_result_t<decltype(aComparison), T&, T&>, bool>);
        const auto found = inventorys.find(typeid(T));
        if (found == inventorys.end()) return;
        std::ranges::sort(found->second.itemList, [&](const auto& left, const auto& right) {
            return aComparison(static_cast<T&>(*left), static_cast<T&>(*right)) < 0;
        });
    }

    /// Removes that very record, once. Its type stays present.
    template <class T>
    bool RemoveItem(const std::shared_ptr<T>& aItem) {
        return Remove(typeid(T), aItem.get());
    }
    template <class T>
    void Clear() {
        inventorys.erase(typeid(T));
    }
    void ClearInventory() { inventorys.clear(); }

private:
    struct Inventory {
        bool IsEmpty() const { return itemList.empty(); }

        ItemList<ItemClass> itemList;
    };

    const ItemList<ItemClass>& ListOf(std::type_index aType) const;
    bool Remove(std::type_index aType, const ItemClass* aItem);

    std::unordered_map<std::type_index, Inventory> inventorys;
};
