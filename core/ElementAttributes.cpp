#include "core/ElementAttributes.h"

namespace game {

ElementAttributes::ElementAttributes(const pugi::xml_node& element) : element_(element) {
    std::size_t indexed = 0;
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        const std::uint64_t key = keyOf(attribute.name());
        if (key == kNoKey) continue;  // never looked up: no field has such a name
        if (++indexed > kMostIndexed) {
            indexed_ = false;
            return;
        }
        std::size_t slot = slotOf(key);
        while (slots_[slot].key != kNoKey && slots_[slot].key != key) slot = (slot + 1) % kSlots;
        if (slots_[slot].key == key) continue;  // a repeated name: the first one stays
        slots_[slot] = {key, attribute.internal_object()};
    }
}

}  // namespace game
