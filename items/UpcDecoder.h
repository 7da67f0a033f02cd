#pragma once

#include <array>
#include <cstdint>

#include "core/ItemObject.h"
#include "core/ScrambleForm.h"

namespace game {

class CharObject;
class HeroObject;
struct HeroField;
class NhanduyenObject;

/// An item's tier and seven option lines as the calculator reads them. Lines are
/// numbered 1-7; a line whose code is 0 or below is absent.
struct ItemLines {
    int tier = 0;
    std::array<int, ItemObject::kOptionLines> code{};
    std::array<int, ItemObject::kOptionLines> value{};

    int codeOf(int line) const { return code[static_cast<std::size_t>(line - 1)]; }
    int valueOf(int line) const { return value[static_cast<std::size_t>(line - 1)]; }
    bool isPresent(int line) const { return codeOf(line) > 0; }
};

/// Reads guarded hero, bond and item cells the way the read codes decode them, but
/// without a check argument. A ranked opponent's hero and its items hold plain cells,
/// which are returned as they are.
class UpcDecoder {
public:
    UpcDecoder() = default;
    /// A decoder that keeps each hero's decoded values from one recomputation to the
    /// next (an InputMemo over the hero's guarded cells, its type and the decoding);
    /// `recomputation` is the number of the one running, read at each question.
    explicit UpcDecoder(const std::uint64_t& recomputation) : recomputation_(&recomputation) {}

    void setCharacter(const CharObject* character) { character_ = character; }
    void setPlainCells(bool plain) { plainCells_ = plain; }
    bool hasPlainCells() const { return plainCells_; }
    const CharObject* character() const { return character_; }
    /// Whether owned cells can be decoded (plain cells always can).
    bool canDecode() const { return plainCells_ || character_ != nullptr; }

    /// Read codes 30, 31, 36, 49, 61-69, 201-206 and, with the bond, 211-213; the guard
    /// sentinel for any other code.
    int heroValue(HeroObject& hero, int readCode, NhanduyenObject* bond = nullptr) const;
    /// Codes 11-17, 31-37 and 50; the guard sentinel for any other code.
    int itemValue(ItemObject& item, int code) const;
    ItemLines itemLines(const ItemObject& item) const;

private:
    int decodeHeroValue(HeroObject& hero, const HeroField& field, NhanduyenObject* bond) const;
    /// The hero's own (not bond) field, from the values kept for the hero.
    int keptHeroValue(HeroObject& hero, const HeroField& field) const;

    /// The character's key as a divisor: every owned hero and item cell has it as M.
    /// Worked out again only when the key changes.
    const CellDivisor& keyDivisor() const;

    const CharObject* character_ = nullptr;
    const std::uint64_t* recomputation_ = nullptr;
    bool plainCells_ = false;
    // The kept values last asked for, while the same hero is asked in the same recomputation.
    mutable const HeroObject* keptHero_ = nullptr;
    mutable std::uint64_t keptRecomputation_ = 0;
    mutable const std::int32_t* keptValues_ = nullptr;
    mutable std::int32_t divisorKey_ = 0;
    mutable CellDivisor keyDivisor_{0};
};

}  // namespace game
