// The same tables that the CDN serves, so that TIDs and prices agree with the game's.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "data/tables/template_container.h"

/// Read-only once made, so any thread may use it without a transaction.
class Tables {
public:
    explicit Tables(const std::filesystem::path& folder);

    /// Iterates the rows in table order.
    template <class Row>
    const MetaDualTemplateContainer<Row>& All() const {
        return static_cast<const MetaDualTemplateContainer<Row>&>(*mTables.at(typeid(Row)));
    }

    template <class Row>
    const Row* Find(int tid) const {
        return All<Row>().GetTemplateByInt(tid);
    }

    template <class Row, class Predicate>
    const Row* First(Predicate matches) const {
        for (const Row& row : All<Row>()) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    /// A game value; empty or `fallback` when it is missing.
    std::string Text(std::string_view key) const;
    int Number(std::string_view key, int fallback = 0) const;

private:
    std::unordered_map<std::type_index, std::unique_ptr<TemplateContainerBase>> mTables;
};
