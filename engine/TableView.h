#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/RefPtr.h"
#include "engine/ScrollView.h"
#include "engine/TableViewCell.h"

namespace engine {

class TableViewDataSource;
class TableViewDelegate;

/// A scroll view whose content is a column (vertical) or a row (horizontal) of cells
/// that the data source supplies. Row 0 is the top row of a vertical table and the
/// leftmost of a horizontal one. Only cells in sight exist in the tree; a cell that
/// scrolls out is kept for dequeueCell. An offset of (0, 0) puts the content's lower-left
/// corner on the view's: an overfull vertical table then shows its last rows and an
/// underfull one sits at the bottom of the view. Every reload shows the first rows:
/// the top of a vertical table, the left end of a horizontal one.
class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    std::string getDescription() const override { return "TableView"; }
    /// ` rows=N offset=(x,y)`.
    void appendDumpAttributes(std::string& line) const override;

    // --- data; neither is owned
    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return tableDelegate_; }

    /// Asks the data source again for the count and the sizes, then for the cells in
    /// sight. Nothing shows before the first reload.
    void reloadData();
    /// A cell waiting for reuse, or null; call it from tableCellAtIndex.
    TableViewCell* dequeueCell();
    /// The cell in sight showing the row, or null.
    TableViewCell* cellAtIndex(std::size_t idx) const;
    /// The row count of the last reload.
    std::size_t getNumberOfCells() const { return cellCount_; }

    // --- touch: a tap reports the cell under the finger; a drag scrolls
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;

    TableView() = default;

protected:
    void onScrolled() override;
    void cancelTouch() override;

private:
    void layoutCells();
    void showCell(std::size_t idx);
    void recycleCell(std::size_t idx);
    TableViewCell* cellUnder(const Vec2& worldPoint) const;
    float contentLength() const { return cellStarts_.empty() ? 0.0f : cellStarts_.back(); }
    Vec2 cellPosition(std::size_t idx) const;
    void unhighlightTouchedCell();

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    std::size_t cellCount_ = 0;
    std::vector<float> cellStarts_;  // cellCount_ + 1 entries once reloaded
    std::vector<Size> cellSizes_;
    std::map<std::size_t, RefPtr<TableViewCell>> cellsInSight_;
    std::vector<RefPtr<TableViewCell>> freeCells_;  // oldest first
    RefPtr<TableViewCell> touchedCell_;
};

}  // namespace engine
