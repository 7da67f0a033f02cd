#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/HeroObject.h"
#include "items/HeroSkillSteps.h"
#include "items/KeptStep.h"
#include "items/UpcState.h"
#include "items/WornVerdicts.h"

namespace game {

class CharObject;
class ItemObjectOpen;
class PlayerClass;
class SkillObjectOpen;

/// The worn-item step's inputs: the decoding (plain cells, the character's key and
/// offset), the hero's type and rebirth cell, and for each item of the list its own
/// cells, state, cell and definition (type, id, power, group). Besides its additions the
/// step leaves the set tally, the tier-piece counts, the granted special and beast
/// skills, the platinum count and the looks it chose.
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
    using ItemCells = std::array<std::int32_t, kItemInputs>;
    using HeroCells = std::array<std::int32_t, 6>;

private:
    struct Item {
        const ItemObject* item = nullptr;
        const ItemObjectOpen* definition = nullptr;
        ItemCells cells{};
    };
    struct Left {
        SetTally sets;
        bool completeSet = false;
        bool wearsItem210 = false;
        int tier10Count = -1;
        std::array<int, UpcState::kSpecialCells> specialCellSkills{};
        std::array<int, UpcState::kBeastCells> beastCellSkills{};
        std::uint8_t looks = 0;  ///< UpcState's look bits
        int weaponLookId = 0;
        int weaponLookVariant = 0;
        int mountLookId = 0;
    };

    const CharObject* character_ = nullptr;
    HeroCells hero_{};
    std::vector<Item> items_;
    Left left_;
};

/// The learned-skill step's inputs: the hero's type and, for each learned skill, its
/// id, level and bonus levels and its definition's checked cells.
class LearnedSkillInputs : public NothingLeft {
public:
    void read(const HeroObject& hero, const UpcState& state);
    bool matches(const HeroObject& hero, const UpcState& state) const;

    static constexpr std::size_t kSkillInputs = 3 + HeroSkillSteps::kDefinitionCells;
    using SkillCells = std::array<std::int32_t, kSkillInputs>;

private:
    struct Skill {
        const SkillObject* skill = nullptr;
        const SkillObjectOpen* definition = nullptr;
        SkillCells cells{};
    };

    std::int32_t type_ = 0;
    std::vector<Skill> skills_;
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
