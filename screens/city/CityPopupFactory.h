#pragma once

#include "views/ViewTags.h"

namespace engine {
class Sprite;
}

namespace game {

class ActionDelegate;
class PlayerClass;
struct CityPopupRow;

/// Makes one row's view: created, given its host and player record (its content built).
using MakeView = engine::Sprite* (*)(const CityPopupRow& row, ActionDelegate* host, PlayerClass* player);

/// Where and how one popup view sits on the city, and what makes it.
struct CityPopupRow {
    int tag;
    int variant;         ///< tells apart the detail popups that share tag 10000
    int z;
    bool scaled;         ///< vertical scale set to the popup scale
    bool fullView;       ///< listed in the open view list, locks the city, has a close button
    const char* viewName;
    MakeView make;
};

/// Makes every popup view the city opens, by tag, through its row: the city adds it under
/// the row's tag and z. A new popup is one more row.
class CityPopupFactory {
public:
    // --- the tag-10000 detail popups
    static constexpr int kDetailTag = tags::kDetailView;
    static constexpr int kProgressBar = 3;
    static constexpr int kQuickUse = 4;

    /// The row of a tag (and variant); null for a view the city does not open.
    static const CityPopupRow* find(int tag, int variant = 0);
    /// A new, autoreleased view with its host and player record, scaled as its row says;
    /// null for a tag without a row.
    static engine::Sprite* create(int tag, ActionDelegate* host, PlayerClass* player, int variant = 0);
};

}  // namespace game
