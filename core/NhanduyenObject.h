#pragma once

#include "core/Cell.h"
#include "engine/Ref.h"

namespace game {

/// One bond of a hero. Its cells are scrambled with the owning hero's type id, so a
/// bond is only meaningful together with its hero (hero codes 111-113 / 211-213).
class NhanduyenObject : public engine::Ref {
public:
    static NhanduyenObject* create();

    NhanduyenObject() = default;
    virtual bool init();

    GuardedValue a;  ///< linked hero type
    GuardedValue t;  ///< attribute kind
    GuardedValue v;  ///< value
};

}  // namespace game
