#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "core/CharObject.h"

namespace game {

/// The per-character file kinds, as their check elements tell them apart.
enum class SaveFileKind { Item, Hero, Archi, Quest };

/// What a check element disagreed with; None when it agreed.
enum class FileCheckFault { None, Vl2, Vl, Vl5 };

/// The check element closing every per-character file (`a2` or `a3`): the 32-bit
/// wrapping sum of the records' check words plus a term of the character's `idr`, the
/// `idr` itself, and the save counter `cet` bound to the character id and file kind.
/// Writers and readers feed it the same words in the same way.
class FileCheck {
public:
    /// `heroKind` is the hero file's kind number (0 squad, 1 second, 2 third), else 0.
    explicit FileCheck(SaveFileKind kind, int heroKind = 0) : kind_(kind), heroKind_(heroKind) {}

    void add(std::uint32_t word) { sum_ += word; }
    void add(std::int32_t word) { sum_ += static_cast<std::uint32_t>(word); }
    std::uint32_t sum() const { return sum_; }

    std::uint32_t vl(const CharObject& character) const;
    std::int32_t vl5(const CharObject& character) const;

    /// `vl`, `vl2` and `vl5` into the element the caller opened; it may add more after them.
    template <class Out>
    void writeAttributes(Out& out, const CharObject& character) const {
        out.attribute("vl", vl(character));
        out.attribute("vl2", character.idr.get());
        out.attribute("vl5", vl5(character));
    }
    /// Appends the element with `vl`, `vl2` and `vl5`; the caller may add more after them.
    pugi::xml_node append(pugi::xml_node root, const char* name, const CharObject& character) const;
    /// Compares an element (absent attributes read 0) in the order the readers test them.
    FileCheckFault verify(const pugi::xml_node& element, const CharObject& character) const;

private:
    SaveFileKind kind_;
    int heroKind_ = 0;
    std::uint32_t sum_ = 0;
};

}  // namespace game
