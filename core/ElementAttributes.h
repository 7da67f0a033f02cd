#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include <pugixml.hpp>

namespace game {

/// An attribute name packed into one word when it has one to eight bytes. A literal
/// becomes one at compile time, so a factory's look-ups never walk their names.
class AttributeName {
public:
    consteval AttributeName(const char* name) : text_(name), key_(keyOf(name)) {}  // NOLINT: literals convert
    /// A name only known at run time.
    static AttributeName atRunTime(const char* name) { return AttributeName(name, keyOf(name)); }

    const char* text() const { return text_; }
    std::uint64_t key() const { return key_; }

    static constexpr std::uint64_t kNoKey = 0;
    /// The packed name; kNoKey for an empty name or one longer than eight bytes.
    static constexpr std::uint64_t keyOf(const char* name) {
        std::uint64_t key = 0;
        for (std::size_t n = 0;; ++n) {
            if (name[n] == '\0') return key;
            if (n == 8) return kNoKey;
            key |= std::uint64_t{static_cast<unsigned char>(name[n])} << (8 * n);
        }
    }

private:
    constexpr AttributeName(const char* name, std::uint64_t key) : text_(name), key_(key) {}

    const char* text_;
    std::uint64_t key_;
};

/// The attributes of one data element, found by name after a single walk over them: a
/// factory reads a dozen fields or more per element, and pugixml finds each name by a
/// scan of the list. As with pugixml's own look-up, the first attribute of a name wins.
class ElementAttributes {
public:
    explicit ElementAttributes(const pugi::xml_node& element);

    /// The attribute, or a null one when the element has none of that name.
    pugi::xml_attribute find(AttributeName name) const {
        const std::uint64_t key = name.key();
        if (key == AttributeName::kNoKey || !indexed_) return element_.attribute(name.text());
        for (std::size_t slot = slotOf(key);; slot = (slot + 1) % kSlots) {
            if (!isUsed(slot)) return {};
            if (slots_[slot].key == key) return pugi::xml_attribute(slots_[slot].attribute);
        }
    }

private:
    static constexpr std::size_t kSlots = 64;     ///< a power of two, one bit each in `used_`
    static constexpr std::size_t kMostIndexed = 48;  ///< beyond this, look-ups go to pugixml

    static std::size_t slotOf(std::uint64_t key) { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 58); }
    bool isUsed(std::size_t slot) const { return (used_ >> slot & 1u) != 0; }

    // Left unset: a slot counts only once its bit in `used_` is set, so nothing is
    // cleared per element.
    struct Slot {
        std::uint64_t key;
        pugi::xml_attribute_struct* attribute;
    };

    pugi::xml_node element_;
    bool indexed_ = true;
    std::uint64_t used_ = 0;
    std::array<Slot, kSlots> slots_;
};

}  // namespace game
