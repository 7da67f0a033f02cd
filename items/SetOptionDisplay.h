#pragma once

#include <functional>
#include <vector>

#include "items/UpcRow.h"

namespace game {

class ItemObjectOpen;

/// The option lines a set item of a definition can get, as rows of the item-template
/// popup: every line of its set option table entry, with the label, range, needed
/// pieces and format the popup shows for it.
class SetOptionDisplay {
public:
    /// Writes a row and answers its width (the popup's openItemUpc).
    using RowWriter = std::function<int(const UpcRow&)>;

    static constexpr int kRowColour = 10;

    /// The rows of the definition's entry in line order; none without an entry.
    static std::vector<UpcRow> rowsFor(const ItemObjectOpen& definition);

    /// addUpc10: writes every row, widening `width` to the widest and adding 20 per row
    /// to `height`; without a definition or an entry nothing changes.
    static void addUpc10(const ItemObjectOpen* definition, int& width, int& height, const RowWriter& writeRow);

    /// The format a label code is shown in.
    static int formatFor(int labelCode);
};

}  // namespace game
