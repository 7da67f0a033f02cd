#pragma once

#include "engine/ScrollViewDelegate.h"

namespace engine {

class TableView;
class TableViewCell;

/// Told about taps on rows and the finger resting on them, and about scrolling.
class TableViewDelegate : public ScrollViewDelegate {
public:
    /// A tap: the finger came down on the cell and lifted within the tap distance.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
    /// The finger came down on the cell.
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
    /// The finger lifted or started dragging.
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
};

}  // namespace engine
