#include "core/ElementAttributes.h"

namespace game {

ElementAttributes::ElementAttributes(const pugi::xml_node& element) : element_(element) {
    std::size_t indexed = 0;
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const std::uint64_t key = AttributeName::keyOf(attribute.name());
        if (key == AttributeName::kNoKey) continue;  // never looked up: no field has such a name
        if (++indexed > kMostIndexed) {
            indexed_ = false;
            return;
        }
        std::size_t slot = slotOf(key);
        while (isUsed(slot) && slots_[slot].key != key) slot = (slot + 1) % kSlots;
        if (isUsed(slot)) continue;  // a repeated name: the first one stays
        slots_[slot] = {key, attribute.internal_object()};
        used_ |= std::uint64_t{1} << slot;
    }
}

}  // namespace game
