#pragma once

namespace game {

class ActionDelegate;
class CityPopup;
class PlayerClass;

/// Where and how one popup view sits on the city.
struct CityPopupRow {
    int tag;
    int variant;         ///< tells apart the detail popups that share tag 10000
    int z;
    bool scaled;         ///< vertical scale set to the popup scale
    bool fullView;       ///< listed in the open view list, locks the city, has a close button
    const char* viewName;
};

/// Makes every popup view the city opens, by tag, in its least form (CityPopup): the
/// city adds it under the row's tag and z. Full views report their close to the city.
class CityPopupFactory {
public:
    // --- the tag-10000 detail popups
    static constexpr int kDetailTag = 10000;
    static constexpr int kItemPopup = 0;
    static constexpr int kItemTemplate = 1;
    static constexpr int kSkillTemplate = 2;
    static constexpr int kProgressBar = 3;
    static constexpr int kQuickUse = 4;

    /// The row of a tag (and variant); null for a view the city does not open.
    static const CityPopupRow* find(int tag, int variant = 0);
    /// A new, autoreleased view with its host and player record, scaled as its row says;
    /// null for a tag without a row.
    static CityPopup* create(int tag, ActionDelegate* host, PlayerClass* player, int variant = 0);
};

}  // namespace game
