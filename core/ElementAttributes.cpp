/*
 * Maps the attributes of an XML element to numbered fields by comparing packed names. read() walks
 * the attributes once and asks fieldAt(), which tries the previous row's name in that place before
 * fieldOf() probes the hash table and, last, searches the field list.
 */
#include "core/ElementAttributes.h"

#include <algorithm>

namespace game {

const char* firstValueOf(const pugi::xml_node& element, std::uint64_t key) {
    for (pugi::xml_attribute attribute = element.first_attribute(); handleOf(attribute) != nullptr;
         attribute = attribute.next_attribute()) {
        if (AttributeName::keyOf(attribute.name()) == key) return attribute.value();
    }
    return nullptr;
}

void RowLayout::read(const pugi::xml_node& element, std::span<const std::uint64_t> fields,
                     std::span<pugi::xml_attribute_struct*> found, std::span<const char*> values) {
    std::size_t place = 0;
    for (pugi::xml_attribute attribute = element.first_attribute(); handleOf(attribute) != nullptr;
         attribute = attribute.next_attribute(), ++place) {
        const std::uint16_t field = fieldAt(place, AttributeName::keyOf(attribute.name()), fields);
        // kUnread must be ruled out first, as 0xFFFF is no index into `found`.
        if (field == kUnread || found[field] != nullptr) continue;
        found[field] = handleOf(attribute);
        values[field] = attribute.value();
    }
}

std::uint16_t RowLayout::fieldAt(std::size_t place, std::uint64_t key, std::span<const std::uint64_t> fields) {
    if (place >= kPlaces) return fieldOf(key, fields);
    Slot& last = places_[place];
    // The remembered answer depends on the field list, so one layout must be given the same
    // `fields` on each call.
    if (last.key != key) last = {key, fieldOf(key, fields)};
    return last.field;
}

std::uint16_t RowLayout::fieldOf(std::uint64_t key, std::span<const std::uint64_t> fields) {
    // Names longer than eight bytes share kNoKey; no field has one.
    if (key == AttributeName::kNoKey) return kUnread;
    std::size_t slot = slotOf(key);
    // At most 48 of the 64 slots fill, so probing always meets an unused one and ends there.
    for (; isUsed(slot); slot = (slot + 1) % kSlots) {
        if (slots_[slot].key == key) return slots_[slot].field;
    }
    const auto it = std::find(fields.begin(), fields.end(), key);
    const std::uint16_t field = it == fields.end() ? kUnread : static_cast<std::uint16_t>(it - fields.begin());
    if (kept_ < kMostKept) {
        slots_[slot] = {key, field};
        used_ |= std::uint64_t{1} << slot;
        ++kept_;
    }
    return field;
}

}  // namespace game
