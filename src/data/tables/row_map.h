#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// An index over a table's rows: constant-time lookup, and (key, row) pairs in table order.
template <class Key, class Row>
class RowMap {
public:
    using KeyView = std::conditional_t<std::is_integral_v<Key>, Key, std::string_view>;

    // A copy would point into the rows of the container that it came from.
    RowMap() = default;
    RowMap(RowMap&&) = default;
    RowMap& operator=(RowMap&&) = default;

    const Row* Find(KeyView aKey) const {
        if (mEntries.empty()) return nullptr;
        const std::uint32_t position = mSlots[SlotOf(aKey)];
        return position == kFree ? nullptr : mEntries[position].second;
    }

    /// The key must be new, and the row must stay where it is.
    void Add(Key aKey, const Row& aRow) {
        if (mEntries.size() * 2 >= mSlots.size()) Reindex(mEntries.size() + 1);
        mSlots[SlotOf(aKey)] = static_cast<std::uint32_t>(mEntries.size());
        mEntries.emplace_back(std::move(aKey), &aRow);
    }

    void Clear(std::size_t aExpectedRows) {
        mEntries.clear();
        mEntries.reserve(aExpectedRows);
        Reindex(aExpectedRows);
    }

    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }
    std::size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }

private:
    static constexpr std::uint32_t kFree = UINT32_MAX;

    /// The slot that holds the key, or the free one where it would go.
    std::size_t SlotOf(KeyView aKey) const {
        // TIDs come in regular steps, which the multiplication scatters.
        constexpr std::uint64_t kScatter = 0x9E3779B97F4A7C15;
        const std::size_t mask = mSlots.size() - 1;
        std::size_t slot = (std::hash<KeyView>{}(aKey)*kScatter >> 32) & mask;
        while (mSlots[slot] != kFree && mEntries[mSlots[slot]].first != aKey) slot = (slot + 1) & mask;
        return slot;
    }

    /// Keeps at least half of the slots free.
    void Reindex(std::size_t aRows) {
        mSlots.assign(std::bit_ceil(aRows * 2 + 1), kFree);
        for (std::uint32_t i = 0; i < mEntries.size(); ++i) mSlots[SlotOf(mEntries[i].first)] = i;
    }

    std::vector<std::pair<Key, const Row*>> mEntries;
    std::vector<std::uint32_t> mSlots;
};
