#pragma once

#include <array>

namespace game {

/// The element code table: seven rows R0-R6 of five option codes, one column per
/// element 1-5. Equipment rolls use every row, the set table rows R1-R6.
class ElementCodes {
public:
    static constexpr int kRows = 7;
    static constexpr int kElements = 5;

    /// Code of row `row` in the column of `element`; 0 for a row or element outside the table.
    static constexpr int code(int row, int element) {
        if (row < 0 || row >= kRows || element < 1 || element > kElements) return 0;
        return kTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(element - 1)];
    }

private:
    static constexpr std::array<std::array<int, kElements>, kRows> kTable{{
        {167, 168, 169, 170, 166},
        {44, 45, 46, 47, 43},
        {47, 43, 44, 45, 46},
        {45, 46, 47, 43, 44},
        {172, 173, 174, 175, 171},
        {175, 171, 172, 173, 174},
        {173, 174, 175, 171, 172},
    }};
};

}  // namespace game
