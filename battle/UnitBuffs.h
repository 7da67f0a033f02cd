#pragma once

#include <cstddef>
#include <functional>

namespace game {

class HotroObject;
class MapClass;
class MonterObject;

/// A unit's buff list together with the icons it shows over the unit: each entry's icon
/// "skillicon%d.png" stands at x = 30 i + 10 by its index i in the list.
class UnitBuffs {
public:
    static constexpr float kIconScale = 0.7f;
    static constexpr int kIconZ = 10;
    static constexpr float kIconY = 200.0f;

    /// Appends a buff with its icon on the unit at z kIconZ.
    static HotroObject* append(MonterObject& unit, int sourceId, int value, int ticks);
    /// The first buff of that source; none when the unit has none.
    static HotroObject* find(const MonterObject& unit, int sourceId);
    /// Takes off every buff `drop` picks, each with its icon and its look on the map
    /// (MapClass::removeBuff); the rest move to their new places. The number taken off.
    static int removeIf(MapClass& map, MonterObject& unit, const std::function<bool(const HotroObject&)>& drop);
    /// The first buff of the list, whatever its kind, with its icon and then its look.
    static void removeFirst(MapClass& map, MonterObject& unit);
    /// A buff that ran out: its icon, then the entry, then its look; the others stay put
    /// until their own tick places them.
    static void expire(MapClass& map, MonterObject& unit, std::size_t index);
    /// The icon of the buff at `index` to its place in the row.
    static void placeIcon(MonterObject& unit, std::size_t index);
    static float iconX(std::size_t index) { return 30.0f * static_cast<float>(index) + 10.0f; }
};

}  // namespace game
