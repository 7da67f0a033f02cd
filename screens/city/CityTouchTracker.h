#pragma once

#include <span>
#include <string_view>

#include "screens/common/MapTouchTracker.h"
#include "views/ViewTags.h"

namespace game {

using CityTouchHost = MapTouchHost;

/// The city's touch machine: the shared one with the city's views (its 20881 among them) and
/// its discard refusals. The city discards what falls outside every view.
class CityTouchTracker : public MapTouchTracker {
public:
    static constexpr int kShopTag = tags::kShopView;

    explicit CityTouchTracker(CityTouchHost& host) : MapTouchTracker(host, rules()) {}

    // --- the rules as data, open for the city and its tests
    static const TouchRules& rules();
    static std::span<const int> pickOrder() { return rules().pickOrder; }
    static std::span<const int> dropOrder() { return rules().dropOrder; }
    /// Views asked to put an item of this state back; empty for an unknown state.
    static std::span<const int> putBackViews(int state) { return MapTouchTracker::putBackViews(rules(), state); }
    using MapTouchTracker::dropSide;
    /// The discard refusal for this item, or empty when it may be discarded.
    static std::string_view discardRefusal(const DraggedItemFacts& item) {
        return MapTouchTracker::discardRefusal(rules(), item);
    }
};

}  // namespace game
