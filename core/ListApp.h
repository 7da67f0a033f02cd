#pragma once

#include <cstddef>

#include "core/AppObject.h"
#include "core/Cell.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"

namespace game {

class ActionDelegate;

/// The game's scrolling list: a strip of rows inside a fixed rectangle, on the engine's
/// table view. The rows are built once by the owner and kept here; the table only
/// borrows them, moving a row into whichever cell shows it. Reports go to the owner's
/// ActionDelegate as (action code, row id, 0, 0).
class ListApp : public engine::Sprite, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kHolderTag = 0;
    static constexpr int kTableTag = 0;
    static constexpr int kHolderZ = 200;

    static ListApp* create();
    bool init() override;
    ~ListApp() override;

    // --- set-up
    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    /// The visible rectangle (lower-left corner at (x, y) in the list's design
    /// coordinates), the cell size, the direction, the report code and whether row
    /// touches stay silent; the last flag is ignored.
    void setTable(int width, int height, int x, int y, int cellWidth, int cellHeight, bool vertical, int code,
                  bool rowTouchOff, bool unused);
    /// New visible size and cell size; call updatePoss and setPro after it.
    void updateTable(int width, int height, int cellWidth, int cellHeight);
    void updatePoss(int x, int y);

    // --- content
    /// The rows; the owner appends and removes them, then calls setPro.
    engine::RefVector<AppObject>& getRows() { return rows_; }
    /// Reloads from the rows; optionally puts the offset at (0, 0) and reports the first row.
    void setPro(bool reportFirst, bool toOrigin);
    void setEnable(bool enabled);
    bool isEnabled() const { return enabled_.get(); }
    engine::TableView* getTable() const { return table_.get(); }

    // --- table callbacks
    void scrollViewDidScroll(engine::ScrollView* view) override {}
    void scrollViewDidZoom(engine::ScrollView* view) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, std::size_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t idx) override;
    std::size_t numberOfCellsInTableView(engine::TableView* table) override { return rows_.size(); }
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override {}
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override {}

    std::string getDescription() const override { return "ListApp"; }

    ListApp() = default;

private:
    /// Lower-left corner, before its own scale, that puts the table's visible rectangle
    /// at (x, y) in the list's coordinates.
    engine::Vec2 tablePosition(int x, int y, engine::Size size) const;
    void reportRow(std::size_t index);

    Cell<int> actionCode_;
    FlagCell rowTouchOff_;
    FlagCell enabled_{true};
    Cell<int> cellWidth_;
    Cell<int> cellHeight_;
    engine::RefVector<AppObject> rows_;
    ActionDelegate* delegate_ = nullptr;
    engine::RefPtr<engine::Node> holder_;
    engine::RefPtr<engine::TableView> table_;
};

}  // namespace game
