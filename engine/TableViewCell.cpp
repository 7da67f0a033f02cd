/*
 * Creates autoreleased table cells and adds their row number, when they show one, to debug dumps.
 */
#include "engine/TableViewCell.h"

namespace engine {

TableViewCell* TableViewCell::create() { return createAutoreleased<TableViewCell>(); }

void TableViewCell::appendDumpAttributes(std::string& line) const {
    if (idx_ != kNoIndex) line += " idx=" + std::to_string(idx_);
}

}  // namespace engine
