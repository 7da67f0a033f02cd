#pragma once

namespace game {

/// One option row of the item-template popup: the arguments its row writer
/// (`ItemOpenView::openItemUpc`) takes after the ignored first integer.
struct UpcRow {
    int labelCode = 0;  ///< text id, code - 3000 for 3001-5999; a skill id for format 10000
    int shown = 0;      ///< the value, or the minimum of a range
    int colour = 0;     ///< 2, 3, 10, 100 or any other code
    int worn = 0;       ///< pieces of the set worn
    int needed = 0;     ///< pieces the row needs; more than worn draws it dim
    int format = 0;     ///< 0-7, 55 or 10000
    int maximum = 0;    ///< 0 shows `shown` alone, without the arrow
    bool operator==(const UpcRow&) const = default;
};

}  // namespace game
