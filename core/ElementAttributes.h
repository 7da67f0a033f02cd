#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include <pugixml.hpp>

namespace game {

/// An attribute name packed into one word when it has one to eight bytes.
class AttributeName {
public:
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
};

/// The attribute names one kind of record reads, packed, in a fixed order.
template <std::size_t N>
struct FieldNames {
    std::array<std::uint64_t, N> keys{};

    /// The position of a name in the list; naming a field the list lacks does not compile.
    consteval std::size_t indexOf(const char* name) const {
        const std::uint64_t key = AttributeName::keyOf(name);
        for (std::size_t n = 0; n < N; ++n) {
            if (keys[n] == key) return n;
        }
        throw "not a field of this record";
    }
};

template <typename... Names>
consteval auto fieldNames(Names... names) {
    FieldNames<sizeof...(Names)> list;
    std::size_t n = 0;
    ((list.keys[n++] = AttributeName::keyOf(names)), ...);
    for (std::size_t a = 0; a < list.keys.size(); ++a) {
        if (list.keys[a] == AttributeName::kNoKey) throw "a field name has one to eight bytes";
        for (std::size_t b = a + 1; b < list.keys.size(); ++b) {
            if (list.keys[a] == list.keys[b]) throw "a field is named twice";
        }
    }
    return list;
}

/// What `internal_object()` gives for a pugixml node or attribute, the one pointer the
/// handle is, read without the library call: once per row and attribute.
template <typename Handle>
auto handleOf(const Handle& handle) {
    using Pointer = decltype(handle.internal_object());
    static_assert(sizeof(Handle) == sizeof(Pointer) && std::is_trivially_copyable_v<Handle>);
    return std::bit_cast<Pointer>(handle);
}

/// The value of the first attribute of `element` whose packed name is `key`, or null when
/// it has none: pugixml's look-up by name, without a string comparison per attribute.
const char* firstValueOf(const pugi::xml_node& element, std::uint64_t key);

/// A plain decimal number, "-?[0-9]{1,9}" and nothing after it: the form every number of
/// the data files takes. Nine digits cannot overflow, so the number is the one pugixml's
/// `as_int` reads; false for any other text, which is left to pugixml.
inline bool readPlainInteger(const char* text, int& number) {
    const bool negative = *text == '-';
    const char* digits = negative ? text + 1 : text;
    std::uint32_t value = 0;
    std::size_t count = 0;
    for (; count < 9; ++count) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(digits[count])) - unsigned{'0'};
        if (digit > 9) break;
        value = value * 10 + digit;
    }
    if (count == 0 || digits[count] != '\0') return false;
    number = negative ? -static_cast<int>(value) : static_cast<int>(value);
    return true;
}

/// Which field each attribute name of a file goes to, learned as the names first
/// appear: the rows of a data file share their names, mostly in the same order, so after
/// the first row an attribute costs one packing of its name and one comparison with the
/// name the last row had in that place; names out of place take a probe of a small
/// table. No row builds a table of its own. One layout serves one kind of record.
class RowLayout {
public:
    /// Each field's attribute of `element` and its value, left null (as they come) where
    /// it has none; the first attribute of a name wins, as with pugixml's own look-up.
    void read(const pugi::xml_node& element, std::span<const std::uint64_t> fields,
              std::span<pugi::xml_attribute_struct*> found, std::span<const char*> values);

private:
    static constexpr std::uint16_t kUnread = 0xFFFF;  ///< a name no field has
    static constexpr std::size_t kSlots = 64;         ///< a power of two, one bit each in `used_`
    static constexpr std::size_t kMostKept = 48;      ///< beyond this, names are matched every time
    static constexpr std::size_t kPlaces = 40;        ///< attributes of a row remembered by place

    struct Slot {
        std::uint64_t key;
        std::uint16_t field;
    };

    static std::size_t slotOf(std::uint64_t key) { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 58); }
    bool isUsed(std::size_t slot) const { return (used_ >> slot & 1u) != 0; }
    std::uint16_t fieldAt(std::size_t place, std::uint64_t key, std::span<const std::uint64_t> fields);
    std::uint16_t fieldOf(std::uint64_t key, std::span<const std::uint64_t> fields);

    std::uint64_t used_ = 0;
    std::size_t kept_ = 0;
    // Left unset: a slot counts only once its bit in `used_` is set.
    std::array<Slot, kSlots> slots_;
    // The names of the last row by place; kNoKey (too long, or no row yet) reads as no field.
    std::array<Slot, kPlaces> places_ = [] {
        std::array<Slot, kPlaces> unread{};
        for (Slot& place : unread) place = {AttributeName::kNoKey, kUnread};
        return unread;
    }();
};

/// The attributes of one data element, by the fields of its kind of record (`Names`, a
/// FieldNames list), read through the file's layout. The typed reads give what pugixml's
/// own conversions give.
template <const auto& Names>
class ElementAttributes {
public:
    /// A field of this kind named by a literal, found in the list when compiled.
    class Field {
    public:
        consteval Field(const char* name) : index_(Names.indexOf(name)) {}  // NOLINT: literals convert
        std::size_t index() const { return index_; }

    private:
        std::size_t index_;
    };

    ElementAttributes(const pugi::xml_node& element, RowLayout& layout) { layout.read(element, Names.keys, found_, values_); }

    /// The attribute, or a null one when the element has none of that name.
    pugi::xml_attribute find(Field field) const { return std::bit_cast<pugi::xml_attribute>(found_[field.index()]); }

    /// `as_int(fallback)`; plain decimals are read here without a call into the library.
    int integer(Field field, int fallback = 0) const {
        const char* value = values_[field.index()];
        if (value == nullptr) return fallback;
        int number = 0;
        return readPlainInteger(value, number) ? number : find(field).as_int(fallback);
    }
    /// `as_string()`: the value, or an empty text when absent.
    const char* text(Field field) const {
        const char* value = values_[field.index()];
        return value != nullptr ? value : "";
    }
    /// `as_bool(fallback)`: true when the text starts with 1, t, T, y or Y.
    bool flag(Field field, bool fallback) const {
        const char* value = values_[field.index()];
        if (value == nullptr) return fallback;
        const char first = *value;
        // An empty value may be one pugixml holds as none, which reads as the fallback.
        if (first == '\0') return find(field).as_bool(fallback);
        return first == '1' || first == 't' || first == 'T' || first == 'y' || first == 'Y';
    }
    float real(Field field, float fallback) const { return find(field).as_float(fallback); }

private:
    std::array<pugi::xml_attribute_struct*, Names.keys.size()> found_{};
    std::array<const char*, Names.keys.size()> values_{};
};

}  // namespace game
