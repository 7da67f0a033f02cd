#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/HeroObject.h"
#include "items/HeroSkillSteps.h"
#include "items/InputMemo.h"
#include "items/KeptStep.h"
#include "items/UpcState.h"
#include "items/WornVerdicts.h"

namespace game {

class CharObject;
class ItemObjectOpen;
class PlayerClass;
class SkillObjectOpen;

/// The kept inputs of each object of a list (worn items, learned skills): the object,
/// the definition it names and its cells. `readEntry(object, visit)` hands an object's
/// cells to `visit(index, cell)` and gives its definition.
template <typename Object, typename Definition, std::size_t N>
class KeptList {
public:
    using Cells = std::array<std::int32_t, N>;

    template <typename List, typename ReadEntry>
    void read(const List& list, ReadEntry readEntry) {
        entries_.clear();
        for (std::size_t n = 0; n < list.size(); ++n) {
            Entry& kept = entries_.emplace_back();
            kept.object = list[n];
            kept.definition = readEntry(*kept.object, [&kept](std::size_t at, std::int32_t cell) { kept.cells[at] = cell; });
        }
    }
    /// Compared as they are read, without early exits within an object: nearly always equal.
    template <typename List, typename ReadEntry>
    bool matches(const List& list, ReadEntry readEntry) const {
        if (entries_.size() != list.size()) return false;
        for (std::size_t n = 0; n < entries_.size(); ++n) {
            const Entry& kept = entries_[n];
            const Object& object = *list[n];
            if (kept.object != &object) return false;
            std::uint32_t differ = 0;
            const auto compare = [&](std::size_t at, std::int32_t cell) { differ |= static_cast<std::uint32_t>(kept.cells[at] ^ cell); };
            if (kept.definition != readEntry(object, compare) || differ != 0) return false;
        }
        return true;
    }

private:
    struct Entry {
        const Object* object = nullptr;
        const Definition* definition = nullptr;
        Cells cells{};
    };
    std::vector<Entry> entries_;
};

/// The worn-item step's inputs: the decoding (plain cells, the character's key and
/// offset), the hero's type and rebirth cell, and for each item of the list its own
/// cells, state, cell and definition (type, id, power, group). Besides its additions
/// (the platinum count among them) the step leaves the set tally, the tier-piece
/// counts, the granted special and beast skills and the looks it chose.
class WornItemInputs {
public:
    /// Whether a recomputation may keep the step: it keeps skills, and the fields the
    /// step reads are as the reset leaves them.
    static bool canKeep(const UpcState& state);

    void read(const HeroObject& hero, const UpcState& state);
    bool matches(const HeroObject& hero, const UpcState& state) const;
    void keepLeft(const HeroObject& hero, const UpcState& state);
    void restoreLeft(HeroObject& hero, UpcState& state) const;

    static constexpr std::size_t kItemInputs = WornVerdicts::kItemCells + 6;
    using HeroCells = std::array<std::int32_t, 6>;

    /// What the step leaves besides its additions, named as in UpcState.
    struct Left {
        SetTally sets;
        bool completeSet = false;
        bool wearsItem210 = false;
        int tier10Count = -1;
        std::array<int, UpcState::kSpecialCells> specialCellSkills{};
        std::array<int, UpcState::kBeastCells> beastCellSkills{};
        std::uint8_t looksChosen = 0;
        int weaponLookId = 0;
        int weaponLookVariant = 0;
        int mountLookId = 0;
    };

private:
    const CharObject* character_ = nullptr;
    HeroCells hero_{};
    KeptList<ItemObject, ItemObjectOpen, kItemInputs> items_;
    Left left_;
};

/// The learned-skill step's inputs: the hero's type and, for each learned skill, its
/// id, level and bonus levels and its definition's checked cells.
class LearnedSkillInputs : public NothingLeft {
public:
    void read(const HeroObject& hero, const UpcState& state);
    bool matches(const HeroObject& hero, const UpcState& state) const;

    static constexpr std::size_t kSkillInputs = 3 + HeroSkillSteps::kDefinitionCells;

private:
    std::int32_t type_ = 0;
    KeptList<SkillObject, SkillObjectOpen, kSkillInputs> skills_;
};

/// The meridian step's inputs: the decoding, the hero's type and its eight meridian cells.
class MeridianInputs : public NothingLeft {
public:
    void read(const HeroObject& hero, const UpcState& state);
    bool matches(const HeroObject& hero, const UpcState& state) const;

    using Cells = std::array<std::int32_t, 4 + HeroObject::kMeridians>;

private:
    const CharObject* character_ = nullptr;
    Cells cells_{};
};

/// The bond step's inputs: the decoding, the hero's type, each bond's cells and the
/// types of the partners it looks for.
class BondInputs : public NothingLeft {
public:
    using Partners = engine::RefVector<HeroObject>;

    void read(const HeroObject& hero, const UpcState& state, const Partners& partners);
    bool matches(const HeroObject& hero, const UpcState& state, const Partners& partners) const;

private:
    const CharObject* character_ = nullptr;
    std::vector<const NhanduyenObject*> bonds_;
    std::vector<std::int32_t> cells_;
};

}  // namespace game
