#pragma once

#include <algorithm>
#include <cstddef>

namespace game {

/// Tables of rules kept as data, sorted by their rows' `id` so a look-up is a binary search.
template <class Rows>
constexpr bool isSortedById(const Rows& rows) {
    for (std::size_t n = 1; n < rows.size(); ++n)
        if (rows[n - 1].id >= rows[n].id) return false;
    return true;
}

/// The row with that id; null when the table has none.
template <class Rows>
const typename Rows::value_type* findRowById(const Rows& rows, int id) {
    const auto it = std::lower_bound(rows.begin(), rows.end(), id, [](const auto& row, int key) { return row.id < key; });
    return it != rows.end() && it->id == id ? &*it : nullptr;
}

}  // namespace game
