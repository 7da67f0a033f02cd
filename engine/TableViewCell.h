#pragma once

#include <cstddef>

#include "engine/Node.h"

namespace engine {

/// A row container of a table view: the table places it, the data source fills it, and
/// the table hands it back through dequeueCell once it scrolls out of sight.
class TableViewCell : public Node {
public:
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

    static TableViewCell* create();
    std::string getDescription() const override { return "TableViewCell"; }
    /// ` idx=N` while the cell shows a row.
    void appendDumpAttributes(std::string& line) const override;

    /// The row it shows, kNoIndex while it waits for reuse.
    std::size_t getIdx() const { return idx_; }
    void setIdx(std::size_t idx) { idx_ = idx; }
    void reset() { idx_ = kNoIndex; }

    TableViewCell() = default;

private:
    std::size_t idx_ = kNoIndex;
};

}  // namespace engine
