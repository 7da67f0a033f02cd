/*
 * Records the cells that four calculator steps read and later tells whether they are still the
 * same, so that a kept outcome can stand in for running the step. Reading and matching share one
 * visitor per step, which keeps the order of cells equal on both sides. KeptStep asks matches
 * first; on a mismatch it runs the step, then calls read and keepLeft, so the cells recorded are
 * those present after the step. On a match it calls restoreLeft, which does work for worn items
 * alone, since the other three inherit an empty one.
 */
#include "items/KeptInputs.h"

#include <algorithm>

#include "core/CharObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/NhanduyenObject.h"
#include "core/PlayerClass.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "items/InputMemo.h"

namespace game {
namespace {

/// Whether the decoder reads plain cells, and the character's key and offset.
std::array<std::int32_t, 3> decoding(const UpcState& state) {
    const CharObject* character = state.decoder.character();
    return {state.decoder.hasPlainCells() ? 1 : 0, character != nullptr ? character->sch.get() : 0,
            character != nullptr ? character->sit.get() : 0};
}

/// Hands the item's inputs to `visit` and gives its definition.
template <typename Visit>
const ItemObjectOpen* readItem(const ItemObject& item, const PlayerClass& player, Visit visit) {
    // The shared cells fill the first kItemCells places and the six below fill the rest of
    // kItemInputs. A cell added here needs that constant raised too, or the write runs past the
    // array.
    WornVerdicts::visitItemCells(item, visit);
    std::size_t n = WornVerdicts::kItemCells;
    visit(n++, item.e.get());
    visit(n++, item.f.get());
    const ItemObjectOpen* definition = player.itemDefs.objectForKey(item.a.get());
    // A missing definition hands over zeros, so the same places are filled either way; the
    // returned pointer tells it from a definition whose cells are zero.
    visit(n++, definition != nullptr ? definition->t.get() : 0);
    visit(n++, definition != nullptr ? definition->i.get() : 0);
    visit(n++, definition != nullptr ? definition->z.get() : 0);
    visit(n, definition != nullptr ? definition->g.get() : 0);
    return definition;
}

WornItemInputs::HeroCells readHero(const HeroObject& hero, const UpcState& state) {
    const auto [plain, key, offset] = decoding(state);
    return {plain, key, offset, hero.a.get(), hero.r.get(), static_cast<std::int32_t>(hero.it.size())};
}

/// Hands the skill's inputs to `visit` and gives its definition.
template <typename Visit>
const SkillObjectOpen* readSkill(const SkillObject& skill, const PlayerClass& player, Visit visit) {
    visit(0, skill.a.get());
    visit(1, skill.b.get());
    visit(2, skill.bonusLevels.get());
    const SkillObjectOpen* definition = player.skillDefs.objectForKey(skill.a.get());
    if (definition != nullptr) {
        HeroSkillSteps::visitDefinitionCells(*definition, [&visit](std::size_t n, std::int32_t cell) { visit(3 + n, cell); });
    } else {
        for (std::size_t n = 3; n < LearnedSkillInputs::kSkillInputs; ++n) visit(n, 0);
    }
    return definition;
}

MeridianInputs::Cells readMeridians(const HeroObject& hero, const UpcState& state) {
    MeridianInputs::Cells cells;
    const auto code = decoding(state);
    std::copy(code.begin(), code.end(), cells.begin());
    // Layout: 0 to 2 hold the decoding, 3 the hero's type, 4 onward the meridians.
    cells[3] = hero.a.get();
    for (std::size_t n = 0; n < HeroObject::kMeridians; ++n) cells[4 + n] = hero.meridians[n].get();
    return cells;
}

/// Hands every cell the bond step reads, in order, to `visit`.
template <typename Visit>
void visitBondCells(const HeroObject& hero, const UpcState& state, const BondInputs::Partners& partners, Visit visit) {
    for (const std::int32_t cell : decoding(state)) visit(cell);
    visit(hero.a.get());
    // Each list's length goes before its entries, so cells cannot slide from one list to the other
    // unnoticed: partners of types 5 and 6 and no bonds give 2, 5, 6, 0.
    visit(static_cast<std::int32_t>(partners.size()));
    for (const HeroObject* partner : partners) visit(partner->a.get());
    visit(static_cast<std::int32_t>(hero.bonds.size()));
    for (const NhanduyenObject* bond : hero.bonds) {
        visit(bond->a.get());
        visit(bond->t.get());
        visit(bond->v.get());
    }
}

/// Copies the fields the worn-item step leaves, from the calculator to a kept copy or back.
template <typename From, typename To>
void copyLeft(const From& from, To& to) {
    // Serves both directions, so a field added to Left and UpcState has to be copied here once.
    // The look ids are handled apart because they live on the hero.
    to.sets = from.sets;
    to.completeSet = from.completeSet;
    to.wearsItem210 = from.wearsItem210;
    to.tier10Count = from.tier10Count;
    to.specialCellSkills = from.specialCellSkills;
    to.beastCellSkills = from.beastCellSkills;
    to.looksChosen = from.looksChosen;
}

}  // namespace

// --- worn items

bool WornItemInputs::canKeep(const UpcState& state) {
    const auto zero = [](const auto& cells) { return std::all_of(cells.begin(), cells.end(), [](int v) { return v == 0; }); };
    // read and matches dereference the player, so it must exist. The fields from the set tally on
    // must hold their reset values because restoreLeft assigns them outright and would wipe out
    // anything put there earlier.
    return !state.buildSkills && state.player != nullptr && !state.sets.counted && !state.completeSet && !state.wearsItem210 &&
           state.tier10Count == -1 && state.looksChosen == 0 && zero(state.specialCellSkills) && zero(state.beastCellSkills);
}

void WornItemInputs::read(const HeroObject& hero, const UpcState& state) {
    character_ = state.decoder.character();
    hero_ = readHero(hero, state);
    items_.read(hero.it, [&](const ItemObject& item, auto visit) { return readItem(item, *state.player, visit); });
}

bool WornItemInputs::matches(const HeroObject& hero, const UpcState& state) const {
    return character_ == state.decoder.character() && sameCells(hero_, readHero(hero, state)) &&
           items_.matches(hero.it, [&](const ItemObject& item, auto visit) { return readItem(item, *state.player, visit); });
}

void WornItemInputs::keepLeft(const HeroObject& hero, const UpcState& state) {
    copyLeft(state, left_);
    left_.weaponLookId = hero.weaponLookId.get();
    left_.weaponLookVariant = hero.weaponLookVariant.get();
    left_.mountLookId = hero.mountLookId.get();
}

void WornItemInputs::restoreLeft(HeroObject& hero, UpcState& state) const {
    copyLeft(left_, state);
    // Looks are put back only if the step chose them; otherwise the hero keeps its present ids,
    // although keepLeft recorded some.
    if ((left_.looksChosen & UpcState::kWeaponLook) != 0) {
        hero.weaponLookId.set(left_.weaponLookId);
        hero.weaponLookVariant.set(left_.weaponLookVariant);
    }
    if ((left_.looksChosen & UpcState::kMountLook) != 0) hero.mountLookId.set(left_.mountLookId);
}

// --- learned skills

void LearnedSkillInputs::read(const HeroObject& hero, const UpcState& state) {
    // No character or decoding cells are kept here, so a changed key or offset alone does not make
    // this step run again.
    type_ = hero.a.get();
    skills_.read(hero.skills, [&](const SkillObject& skill, auto visit) { return readSkill(skill, *state.player, visit); });
}

bool LearnedSkillInputs::matches(const HeroObject& hero, const UpcState& state) const {
    return type_ == hero.a.get() &&
           skills_.matches(hero.skills, [&](const SkillObject& skill, auto visit) { return readSkill(skill, *state.player, visit); });
}

// --- meridians

void MeridianInputs::read(const HeroObject& hero, const UpcState& state) {
    character_ = state.decoder.character();
    cells_ = readMeridians(hero, state);
}

bool MeridianInputs::matches(const HeroObject& hero, const UpcState& state) const {
    return character_ == state.decoder.character() && sameCells(cells_, readMeridians(hero, state));
}

// --- bonds

void BondInputs::read(const HeroObject& hero, const UpcState& state, const Partners& partners) {
    character_ = state.decoder.character();
    bonds_.assign(hero.bonds.begin(), hero.bonds.end());
    cells_.clear();
    visitBondCells(hero, state, partners, [this](std::int32_t cell) { cells_.push_back(cell); });
}

bool BondInputs::matches(const HeroObject& hero, const UpcState& state, const Partners& partners) const {
    // This form of std::equal also compares the lengths. Partners are compared by count and type,
    // not by address.
    if (character_ != state.decoder.character() || !std::equal(bonds_.begin(), bonds_.end(), hero.bonds.begin(), hero.bonds.end())) {
        return false;
    }
    std::size_t n = 0;
    bool same = true;
    visitBondCells(hero, state, partners, [&](std::int32_t cell) {
        // The size test comes before the index, so extra cells end in a mismatch, not in a read
        // past the end. Too few cells are caught by the count after the visit.
        same = same && n < cells_.size() && cells_[n] == cell;
        ++n;
    });
    return same && n == cells_.size();
}

}  // namespace game
