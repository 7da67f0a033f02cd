#pragma once

#include <span>
#include <vector>

#include "engine/Geometry.h"
#include "engine/RefMap.h"

namespace game {

class SkillObjectOpen;

/// Where the sect viewer puts a hero type's skills: the level rows, the column codes per
/// hero type and the tree lines between the places.
class MonphaiTable {
public:
    static constexpr int kFirstType = 1;
    static constexpr int kLastType = 35;
    static constexpr int kRows = 11;
    /// Marks a column no skill stands in.
    static constexpr int kEmptyColumn = -100;

    struct Place {
        int skillId = 0;
        engine::Vec2 at;
    };
    struct Segment {
        engine::Vec2 from;
        engine::Vec2 to;
    };

    /// The level of row `row` (0 the top: level 1) and its y, shared with its level label.
    static int rowLevel(int row);
    static float rowY(int row);

    /// The skills of `heroType` (and of every type, owner 0) in row order, each row in the
    /// dictionary's key order; levels without a row are left out.
    static std::vector<Place> place(const engine::RefMap<SkillObjectOpen>& skills, int heroType);
    /// The lines of the type's tree; none outside 1-35.
    static std::span<const Segment> treeLines(int heroType);
};

}  // namespace game
