#pragma once

#include <cstddef>

#include "engine/Geometry.h"

namespace engine {

class TableView;
class TableViewCell;

/// What a table view shows. The table asks for the count and every size when it
/// reloads, and for a cell whenever row `idx` comes into sight.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size tableCellSizeForIndex(TableView* table, std::size_t idx) = 0;
    /// A cell for the row: table->dequeueCell() when it offers one, else a new cell.
    virtual TableViewCell* tableCellAtIndex(TableView* table, std::size_t idx) = 0;
    virtual std::size_t numberOfCellsInTableView(TableView* table) = 0;
};

}  // namespace engine
