#pragma once

#include <array>

#include "core/ItemObject.h"
#include "engine/RefVector.h"

namespace game {

class HeroObject;
class ItemObjectOpen;

/// What the item detail popup knows of the shown item while it builds its rows: the item's
/// values (guarded or plain by the check flag), its definition, and the list and hero it is
/// judged against. Option lines are 1-based in the rules: code(k) and value(k) take k 1 to 7.
struct ItemFacts {
    ItemObject* item = nullptr;
    const ItemObjectOpen* definition = nullptr;
    bool checked = false;
    engine::RefVector<ItemObject>* list = nullptr;
    HeroObject* hero = nullptr;

    int tier = 0;
    std::array<int, ItemObject::kOptionLines> codes{};
    std::array<int, ItemObject::kOptionLines> values{};

    int code(int line) const { return codes[static_cast<std::size_t>(line - 1)]; }
    int value(int line) const { return values[static_cast<std::size_t>(line - 1)]; }
    int state() const { return item->e.get(); }
    int cell() const { return item->f.get(); }
    int element() const { return item->d.get(); }
    int mark() const { return item->m.get(); }
    bool isWorn() const { return state() == 1 || state() == 11; }
    bool fromSummoning() const { return mark() >= 130 && mark() <= 132; }
};

}  // namespace game
