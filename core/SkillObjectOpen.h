#pragma once

#include <array>

#include "core/Cell.h"
#include "core/TextBuffer.h"
#include "engine/Ref.h"

namespace game {

/// A skill definition, keyed by skill id; also carries two run-time cells.
class SkillObjectOpen : public engine::Ref, public PooledRecord<SkillObjectOpen> {
public:
    static constexpr int kEffectLines = 5;

    static SkillObjectOpen* create();

    SkillObjectOpen() = default;
    virtual bool init();

    IntCell i;  ///< skill id
    IntCell h;  ///< owner hero type; 500 or 0 and below bind no single type
    IntCell l;  ///< tier
    IntCell m;  ///< level cap
    IntCell t;  ///< kind
    TextBuffer<50> name;
    TextBuffer<250> description;
    /// Effect line k: code u[k], base value v[k], step per level n[k] (n5 for the fifth line).
    std::array<IntCell, kEffectLines> u;
    std::array<IntCell, kEffectLines> v;
    std::array<IntCell, kEffectLines - 1> n;
    FloatCell n5;  ///< real step of effect line 5
    IntCell o;   ///< base cost
    IntCell j;   ///< cost step per level
    IntCell r;   ///< cooldown
    IntCell b;   ///< range in design-space units
    IntCell e;   ///< duration in seconds
    FloatCell s; ///< chance in percent
    IntCell w;   ///< weapon class
    IntCell staticCheck;        ///< getStaticCk kind 4
    IntCell remainingCooldown;  ///< run time, shared by every unit with the skill
    IntCell bonusCell;          ///< run time: recalculation stamp plus granted bonus levels
};

}  // namespace game
