// A small map that iterates in insertion order. Lookups are linear.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

template <class Key, class Value>
class OrderedMap {
public:
    /// Null when absent. Adding or removing a key invalidates the pointer.
    Value* Find(const Key& key) { return FindIn(mEntries, key); }
    const Value* Find(const Key& key) const { return FindIn(mEntries, key); }
    /// A copy of the value, or an empty one.
    Value Get(const Key& key) const {
        const Value* value = Find(key);
        return value ? *value : Value();
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : mEntries.emplace_back(key, Value()).second;
    }
    bool Remove(Key key) {
        return std::erase_if(mEntries, [&](const auto& entry) { return entry.first == key; }) > 0;
    }

    void clear() { mEntries.clear(); }
    size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    static auto FindIn(auto& entries, const Key& key) -> decltype(&entries[0].second) {
        for (auto& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    std::vector<std::pair<Key, Value>> mEntries;
};
