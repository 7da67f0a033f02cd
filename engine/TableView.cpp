/*
 * Shows the rows of a data source in a scrolling container while keeping cells only for the rows
 * in sight. reloadData measures all rows into cellStarts_, which layout, positions and touch
 * lookups then read. Scrolling leads to layoutCells, which recycles cells that left the view and
 * asks the source for new ones. A cell is held in cellsInSight_ or waits in freeCells_, and
 * touchedCell_ tracks the highlighted one.
 */
#include "engine/TableView.h"

#include <algorithm>
#include <iterator>

#include "engine/Log.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "engine/Touch.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    TableView* table = createAutoreleased<TableView>();
    if (!table) return nullptr;
    table->setDataSource(dataSource);
    table->setViewSize(viewSize);
    return table;
}

void TableView::appendDumpAttributes(std::string& line) const {
    line += " rows=" + std::to_string(cellCount_);
    ScrollView::appendDumpAttributes(line);
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

// --- data

void TableView::reloadData() {
    // The rows are listed first because recycleCell erases from cellsInSight_, which would break a
    // loop running over it.
    std::vector<std::size_t> shown;
    for (const auto& [idx, cell] : cellsInSight_) shown.push_back(idx);
    for (const std::size_t idx : shown) recycleCell(idx);

    cellCount_ = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    const bool vertical = getDirection() == Direction::Vertical;
    cellSizes_.assign(cellCount_, Size());
    // Holds one entry more than there are rows: heights 40, 60 and 50 give 0, 40, 100, 150. Row i
    // spans entries i to i + 1, and the last entry is the content length, so the loop must finish
    // before the container is sized.
    cellStarts_.assign(cellCount_ + 1, 0.0f);
    for (std::size_t idx = 0; idx < cellCount_; ++idx) {
        cellSizes_[idx] = dataSource_->tableCellSizeForIndex(this, idx);
        cellStarts_[idx + 1] = cellStarts_[idx] + (vertical ? cellSizes_[idx].height : cellSizes_[idx].width);
    }
    const Size& view = getViewSize();
    setContainerSize(vertical ? Size(view.width, contentLength()) : Size(contentLength(), view.height));
    setContentOffset(vertical ? Vec2(0, minContainerOffset().y) : Vec2());
}

TableViewCell* TableView::dequeueCell() {
    if (freeCells_.empty()) return nullptr;
    TableViewCell* cell = freeCells_.front().get();
    // Alive until the caller hands it back or the frame ends.
    cell->retain();
    cell->autorelease();
    // Erased only after the retain, since the list may hold the last reference.
    freeCells_.erase(freeCells_.begin());
    return cell;
}

TableViewCell* TableView::cellAtIndex(std::size_t idx) const {
    const auto found = cellsInSight_.find(idx);
    return found == cellsInSight_.end() ? nullptr : found->second.get();
}

// --- layout

void TableView::onScrolled() { layoutCells(); }

void TableView::layoutCells() {
    if (cellCount_ == 0 || cellStarts_.size() != cellCount_ + 1) return;
    const Vec2 offset = getContentOffset();
    const Size& view = getViewSize();
    // The stretch of the fill axis in sight, measured from the content's start.
    float from = -offset.x;
    float to = -offset.x + view.width;
    // Rows run down from the top while y grows upwards, so the stretch is turned round. With
    // content 150 and view 100, offset -50 gives 0 to 100, the first rows, and offset 0 gives 50
    // to 150.
    if (getDirection() == Direction::Vertical) {
        from = contentLength() + offset.y - view.height;
        to = contentLength() + offset.y;
    }
    // In sight: the cell's end lies past `from` and its start before `to`.
    const auto starts = cellStarts_.begin();
    // With starts 0, 40, 100, 150 and the stretch 50 to 150, the first end past 50 is 100, so
    // first is 1. No row starts at or after 150, so last is 2.
    const auto first = std::distance(starts + 1, std::upper_bound(starts + 1, cellStarts_.end(), from));
    const auto last = std::distance(starts, std::lower_bound(starts, starts + static_cast<std::ptrdiff_t>(cellCount_), to)) - 1;

    std::vector<std::size_t> gone;
    for (const auto& [idx, cell] : cellsInSight_) {
        const auto i = static_cast<std::ptrdiff_t>(idx);
        if (i < first || i > last) gone.push_back(idx);
    }
    // Recycling before showing lets the data source reuse these cells through dequeueCell in the
    // loop below.
    for (const std::size_t idx : gone) recycleCell(idx);
    for (auto i = first; i <= last; ++i) {
        const auto idx = static_cast<std::size_t>(i);
        if (!cellsInSight_.count(idx)) showCell(idx);
    }
}

void TableView::showCell(std::size_t idx) {
    TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
    // The row stays out of cellsInSight_, so the next layout asks for it again.
    if (!cell) {
        logTagged("table", "data source gave no cell for row %zu", idx);
        return;
    }
    // Keeps the cell alive while it is taken out of the lists and its old parent below.
    const RefPtr<TableViewCell> keep(cell);
    // A data source that hands out a cell still in use moves it here.
    for (auto it = cellsInSight_.begin(); it != cellsInSight_.end(); ++it) {
        if (it->second.get() != cell) continue;
        cellsInSight_.erase(it);
        break;
    }
    // A cell on show must not wait for reuse as well, or dequeueCell could hand it out for a
    // second row.
    freeCells_.erase(std::remove(freeCells_.begin(), freeCells_.end(), keep), freeCells_.end());
    if (cell->getParent() && cell->getParent() != getContainer()) cell->removeFromParentAndCleanup(false);
    cell->setIdx(idx);
    cell->setContentSize(cellSizes_[idx]);
    cell->setPosition(cellPosition(idx));
    if (!cell->getParent()) getContainer()->addChild(cell);
    cellsInSight_[idx] = keep;
}

void TableView::recycleCell(std::size_t idx) {
    const auto found = cellsInSight_.find(idx);
    if (found == cellsInSight_.end()) return;
    // A copy, because the erase below drops the map's own reference.
    const RefPtr<TableViewCell> cell = found->second;
    cellsInSight_.erase(found);
    // Done before the reset, so the delegate is told while the cell still has its row's state.
    if (cell == touchedCell_) unhighlightTouchedCell();
    // No cleanup: a row that scrolls out keeps its actions and timers.
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell.get(), false);
    cell->reset();
    freeCells_.push_back(cell);
}

Vec2 TableView::cellPosition(std::size_t idx) const {
    // A cell's position is its lower edge. With heights 40, 60 and 50, row 0 sits at 150 - 40 =
    // 110 and row 2 at 0.
    if (getDirection() == Direction::Vertical) return {0.0f, contentLength() - cellStarts_[idx + 1]};
    return {cellStarts_[idx], 0.0f};
}

TableViewCell* TableView::cellUnder(const Vec2& worldPoint) const {
    if (cellCount_ == 0 || cellStarts_.size() != cellCount_ + 1) return nullptr;
    const Vec2 point = getContainer()->convertToNodeSpace(worldPoint);
    const float along = getDirection() == Direction::Vertical ? contentLength() - point.y : point.x;
    // The end is excluded because a point exactly there would give an index one past the last row.
    // On a border the later row wins: with starts 0, 40, 100, a point at 40 belongs to row 1.
    if (along < 0.0f || along >= contentLength()) return nullptr;
    const auto idx = std::distance(cellStarts_.begin(), std::upper_bound(cellStarts_.begin(), cellStarts_.end(), along)) - 1;
    return cellAtIndex(static_cast<std::size_t>(idx));
}

// --- touch

bool TableView::onTouchBegan(Touch* touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    touchedCell_ = cellUnder(touch->getLocation());
    if (touchedCell_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touchedCell_.get());
    return true;
}

void TableView::onTouchMoved(Touch* touch) {
    ScrollView::onTouchMoved(touch);
    // This also clears touchedCell_, so a finger that drags away and comes back no longer counts
    // as a tap.
    if (isTouchMoved()) unhighlightTouchedCell();
}

void TableView::onTouchEnded(Touch* touch) {
    // The copy and the tap test come before the calls below, because unhighlightTouchedCell clears
    // touchedCell_.
    const RefPtr<TableViewCell> cell = touchedCell_;
    const bool tap = isDragging() && !isTouchMoved() && cell && !clipsOut(touch->getLocation());
    unhighlightTouchedCell();
    ScrollView::onTouchEnded(touch);
    // A delegate call above may have reloaded the table. A recycled cell has left the container,
    // and its tap is then dropped.
    if (tap && cell->getParent() == getContainer() && tableDelegate_) tableDelegate_->tableCellTouched(this, cell.get());
}

void TableView::cancelTouch() {
    unhighlightTouchedCell();
    ScrollView::cancelTouch();
}

void TableView::unhighlightTouchedCell() {
    if (!touchedCell_) return;
    // The field is emptied before the delegate is called, so a delegate that reloads the table
    // from there does not trigger a second unhighlight.
    const RefPtr<TableViewCell> cell = std::move(touchedCell_);
    touchedCell_.reset();
    if (tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell.get());
}

}  // namespace engine
