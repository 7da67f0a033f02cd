/*
 * Shows rows in a scrolling table and reports the chosen one to a delegate. setTable has to run
 * before setPro, which reloads the table; the table then asks back for cell sizes and cells,
 * answered from the stored sizes and rows_. A touch ends in reportRow, which sends the action code
 * and the row's id. The enabled flag is stored apart from the table, so it carries over to one
 * built later.
 */
#include "core/ListApp.h"

#include "core/ActionDelegate.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TableViewCell.h"

namespace game {
namespace {

/// Window size over design size: the table is drawn, clipped and touched at this scale.
engine::Vec2 windowScale() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    return {window.width / 800.0f, window.height / 480.0f};
}

}  // namespace

ListApp* ListApp::create() { return engine::createAutoreleased<ListApp>(); }

bool ListApp::init() { return Sprite::init(); }

ListApp::~ListApp() {
    rows_.clear();
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE LIST APP INFO");
}

// Suits a view that scales about its middle but is placed by its unscaled lower-left corner: the
// added half of the growth brings the scaled corner to scale * x. With scale 2, x = 100 and width
// 300, the result is 200 + (600 - 300) / 2 = 350; the middle is then at 500 and the 600-wide view
// starts at 200.
engine::Vec2 ListApp::tablePosition(int x, int y, engine::Size size) const {
    const engine::Vec2 scale = windowScale();
    return {scale.x * static_cast<float>(x) + (scale.x * size.width - size.width) / 2.0f,
            scale.y * static_cast<float>(y) + (scale.y * size.height - size.height) / 2.0f};
}

void ListApp::setTable(int width, int height, int x, int y, int cellWidth, int cellHeight, bool vertical, int code,
                       bool rowTouchOff, bool) {
    actionCode_.set(code);
    rowTouchOff_.set(rowTouchOff);
    cellWidth_.set(cellWidth);
    cellHeight_.set(cellHeight);
    // A repeated call drops the old holder together with the table inside it, while rows_ and the
    // enabled flag stay.
    if (holder_) removeChild(holder_.get(), true);

    const engine::Vec2 scale = windowScale();
    const engine::Size size(static_cast<float>(width), static_cast<float>(height));
    holder_ = engine::Node::create();
    // The holder cancels the scale the table gets below: in a 1600 x 960 window the holder has 0.5
    // and the table 2. This is also why tablePosition works in window scale.
    holder_->setScale(1.0f / scale.x, 1.0f / scale.y);
    addChild(holder_.get(), kHolderZ, kHolderTag);

    table_ = engine::TableView::create(this, size);
    table_->setDirection(vertical ? engine::ScrollView::Direction::Vertical : engine::ScrollView::Direction::Horizontal);
    table_->setBounceable(true);
    table_->setDelegate(this);
    table_->setScale(scale.x, scale.y);
    table_->setPosition(tablePosition(x, y, size));
    // Applies a setEnable call made before the table existed.
    table_->setTouchEnabled(enabled_.get());
    holder_->addChild(table_.get(), kHolderZ, kTableTag);
}

void ListApp::updateTable(int width, int height, int cellWidth, int cellHeight) {
    cellWidth_.set(cellWidth);
    cellHeight_.set(cellHeight);
    if (!table_) return;
    // Nothing here reloads the table; setPro does that.
    table_->setViewSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    table_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
}

void ListApp::updatePoss(int x, int y) {
    if (table_) table_->setPosition(tablePosition(x, y, table_->getContentSize()));
}

void ListApp::setPro(bool reportFirst, bool toOrigin) {
    if (!table_) {
        engine::logTagged("list", "list %d reloaded before its table was built", actionCode_.get());
        return;
    }
    table_->reloadData();
    // Set after the reload, so that the offset applies to the newly laid out rows.
    if (toOrigin) table_->setContentOffset(engine::Vec2(0.0f, 0.0f));
    // This reports row 0 as a touch would, but even when rowTouchOff_ is set. The empty test keeps
    // reportRow from indexing a missing row.
    if (reportFirst && enabled_.get() && !rows_.empty()) reportRow(0);
}

void ListApp::setEnable(bool enabled) {
    enabled_.set(enabled);
    if (table_) table_->setTouchEnabled(enabled);
    for (AppObject* row : rows_) row->setEnable(enabled);
}

// Callers must make sure that index is below rows_.size(), as no check is made here. Without a
// delegate the report is dropped.
void ListApp::reportRow(std::size_t index) {
    if (delegate_) delegate_->actionDelegate(actionCode_.get(), rows_[index]->rowId.get(), 0, 0);
}

void ListApp::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!enabled_.get() || rowTouchOff_.get()) return;
    const std::size_t index = cell->getIdx();
    // The index comes from the cell, so it can lie past the end if rows_ has shrunk since the last
    // reload.
    if (index >= rows_.size()) {
        engine::logTagged("list", "list %d: touched row %zu of %zu", actionCode_.get(), index, rows_.size());
        return;
    }
    reportRow(index);
}

engine::Size ListApp::tableCellSizeForIndex(engine::TableView*, std::size_t) {
    return {static_cast<float>(cellWidth_.get()), static_cast<float>(cellHeight_.get())};
}

engine::TableViewCell* ListApp::tableCellAtIndex(engine::TableView* table, std::size_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    // A recycled cell may still carry the row it showed before, which would overlap the new one.
    if (cell)
        cell->removeAllChildrenWithCleanup(true);
    else
        cell = engine::TableViewCell::create();
    // An index past the end gets an empty cell, so the table still receives something to place.
    if (idx >= rows_.size()) {
        engine::logTagged("list", "list %d: asked for row %zu of %zu", actionCode_.get(), idx, rows_.size());
        return cell;
    }
    AppObject* row = rows_[idx];
    // The row may still hang under the cell that last showed it, and a node can have only one
    // parent, so it is detached before being added.
    row->removeFromParentAndCleanup(true);
    cell->addChild(row);
    return cell;
}

}  // namespace game
