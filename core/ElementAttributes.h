#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include <pugixml.hpp>

namespace game {

/// The attributes of one data element, found by name after a single walk over them: a
/// factory reads a dozen fields or more per element, and pugixml finds each name by a
/// scan of the list. As with pugixml's own look-up, the first attribute of a name wins.
class ElementAttributes {
public:
    explicit ElementAttributes(const pugi::xml_node& element);

    /// The attribute, or a null one when the element has none of that name.
    pugi::xml_attribute find(const char* name) const {
        const std::uint64_t key = keyOf(name);
        if (key == kNoKey || !indexed_) return element_.attribute(name);
        for (std::size_t slot = slotOf(key);; slot = (slot + 1) % kSlots) {
            if (slots_[slot].key == key) return pugi::xml_attribute(slots_[slot].attribute);
            if (slots_[slot].key == kNoKey) return {};
        }
    }

private:
    static constexpr std::size_t kSlots = 64;     ///< a power of two
    static constexpr std::size_t kMostIndexed = 48;  ///< beyond this, look-ups go to pugixml
    static constexpr std::uint64_t kNoKey = 0;

    /// A name of one to eight bytes packed into a word; kNoKey for any other.
    static std::uint64_t keyOf(const char* name) {
        std::uint64_t key = 0;
        for (std::size_t n = 0;; ++n) {
            if (name[n] == '\0') return key;
            if (n == 8) return kNoKey;
            key |= std::uint64_t{static_cast<unsigned char>(name[n])} << (8 * n);
        }
    }
    static std::size_t slotOf(std::uint64_t key) { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 58); }

    // Plain words, so the table clears as a block of memory rather than by a
    // constructor call per slot into pugixml.
    struct Slot {
        std::uint64_t key = kNoKey;
        pugi::xml_attribute_struct* attribute = nullptr;
    };

    pugi::xml_node element_;
    bool indexed_ = true;
    std::array<Slot, kSlots> slots_{};
};

}  // namespace game
