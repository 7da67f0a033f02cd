#pragma once

#include "core/Cell.h"
#include "core/TextBuffer.h"
#include "engine/Ref.h"

namespace game {

/// A world map, keyed by world map id, with the character's progress cells.
class WorldObject : public engine::Ref, public PooledRecord<WorldObject> {
public:
    static WorldObject* create();

    WorldObject() = default;
    virtual bool init();

    IntCell i;  ///< world map id
    TextBuffer<45> name;
    IntCell t;   ///< map type
    IntCell l;   ///< required level
    IntCell m;   ///< world value, counted in the checks
    IntCell c1;  ///< first linked map, 0 none
    IntCell c2;  ///< second linked map
    IntCell x;   ///< mark position, design-space units
    IntCell y;   ///< stored as 480 minus the file's value
    IntCell z;   ///< campaign order
    IntCell r;   ///< reinforcement monster type the battle brings in, 0 none
    /// Maps of this type or lower count victories in `countdown`; higher types count minutes.
    static constexpr int kLastPlainType = 4;

    /// Quest file `t`, read by the map's type: on plain maps the victory count, 0 to 3; on
    /// the others the minutes before the map opens again, which the city counts down.
    bool countsVictories() const { return t.get() <= kLastPlainType; }
    IntCell countdown;      ///< run time, quest file `t` (see countsVictories)
    IntCell counter;        ///< run time, quest file `c`
    IntCell progressCheck;  ///< run time, quest file `cd`: getWorldCk
    IntCell staticCheck;    ///< getStaticCk kind 5
};

}  // namespace game
