#pragma once

#include <cstdint>

#include "core/ArchiObjectOpen.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObjectOpen.h"
#include "core/NpcObjectOpen.h"
#include "core/QuestObjectOpen.h"
#include "core/SkillObjectOpen.h"
#include "core/WorldObject.h"

namespace game {

/// The static data's running integrity sum (32-bit, wrapping): each record adds a fixed
/// polynomial of its id and counted fields, with coefficients of its file, and its
/// static check where it has one. Text records add nothing.
class IntegritySum {
public:
    void add(const HeroObjectOpen& hero);
    void add(const ItemObjectOpen& item);
    /// Passes through single precision: the whole part of `n5` joins as a float.
    void add(const SkillObjectOpen& skill);
    void add(const MonterObjectOpen& monter);
    void add(const NpcObjectOpen& npc);
    void add(const QuestObjectOpen& quest);
    void add(const ArchiObjectOpen& archi);
    void add(const WorldObject& world);

    std::uint32_t value() const { return sum_; }

private:
    std::uint32_t sum_ = 0;
};

}  // namespace game
