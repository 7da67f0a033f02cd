#pragma once

#include <array>
#include <string>

#include "core/Cell.h"
#include "engine/Ref.h"

namespace game {

/// An owned item. Every number is its own cell, all 0 after construction; the factory
/// fills plain values, then seals the guarded ones through the item accessors.
class ItemObject : public engine::Ref {
public:
    static constexpr int kOptionLines = 7;

    static ItemObject* create();  ///< constructed, initialised, autoreleased

    ItemObject() = default;
    virtual bool init();
    /// Names the sprite frame the item is drawn with.
    virtual void setPro(const std::string& frameName);
    const std::string& getFrameName() const { return frameName_; }

    IntCell a;         ///< definition id (ItemObjectOpen)
    IntCell b;         ///< serial, unique per owned item
    IntCell f;         ///< bag cell 0-98; the slot index in state 11
    IntCell e;         ///< state: 0 bag, 1 worn, 3 forge, 11 numbered slot (5, 44, 777 other screens)
    GuardedValue z;    ///< level or stack count; guarded code 51
    IntCell g;         ///< quality value, part of the level's scrambled form
    UIntCell u;        ///< third check word
    IntCell d;         ///< element 1-5, 0 none
    GuardedValue c;    ///< tier; guarded code 50
    UIntCell ck4;      ///< getItemCk4
    /// Option lines: h[k] is save key h(k+1), the stat code (guarded codes 31-37);
    /// i[k] is save key i(k+1), its value (guarded codes 11-17). An empty line holds 0.
    std::array<GuardedValue, kOptionLines> h;
    std::array<GuardedValue, kOptionLines> i;
    IntCell m;         ///< acquisition source mark: -1 at creation, stamped once by addFridx
    IntCell s;         ///< item scramble key
    UIntCell ck;       ///< getItemCk2

private:
    std::string frameName_;
};

}  // namespace game
