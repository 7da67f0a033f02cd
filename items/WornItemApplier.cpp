/*
 * Adds what the worn items give to the hero's stats, looks and skills. Each worn item that passes
 * its check words and has a definition is sent to a rule chosen by definition type, and the rules
 * hand single option lines to the option applier. Granted skills, tier counts and platinum pieces
 * gather in the shared state as the walk goes on, so list order matters. The platinum bonus reads
 * that tally and must come after the walk.
 */
#include "items/WornItemApplier.h"

#include <algorithm>
#include <array>

#include "core/FieldCodes.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "items/HeroReset.h"
#include "items/HeroStatCells.h"
#include "items/KeptInputs.h"
#include "items/UpcDecoder.h"

namespace game {
namespace {

constexpr int kWornState = 1;
constexpr int kFirstLine = 1;
constexpr int kLastGeneralLine = 6;
constexpr int kSeventhLine = 7;
constexpr int kSkillLevelCap = 10;
constexpr int kBeastSkillLevelCap = 20;
constexpr int kGradeMarker = 69;
constexpr int kCompanionSkill = 41800;
constexpr int kFirstSpecialCell = 32;
constexpr int kFirstBeastCell = 145;
constexpr int kPlatinumTier = 20;
constexpr int kPlatinumLifePieces = 2;
constexpr int kPlatinumLife = 500;
constexpr int kPlatinumInnatePieces = 6;
constexpr int kCountedItem210 = 210;
constexpr int kFirstTierPiece = 239;
constexpr int kLastTierPiece = 242;
constexpr int kTierPiecesForCritDamage = 4;

// Additions by base power z before the general rule.
struct PowerRow {
    int type;
    HeroStat stat;
    int factor;
};
constexpr std::array<PowerRow, 7> kPower{{
    {1, HeroStat::OuterAttack, 15},
    {1, HeroStat::Accuracy, 5},
    {5, HeroStat::Dodge, 36},
    {6, HeroStat::Dodge, 72},
    {7, HeroStat::Dodge, 14},
    {8, HeroStat::Dodge, 14},
    {9, HeroStat::Dodge, 16},
}};

// Tiers without a variant of their own give 0: tier 7 gives 0, tier 10 gives 10 and tier 11 gives
// 15.
constexpr int weaponVariant(int tier) {
    if (tier > 10) return 15;
    if (tier == 10) return 10;
    return tier == 3 ? 3 : 0;
}

bool isWithin(int value, int first, int last) { return value >= first && value <= last; }

}  // namespace

void WornItemApplier::applyWornItems(HeroObject& hero) {
    // Both paths use the same walk; when the inputs can be kept, it is handed to KeptStep as a
    // callback.
    if (!WornItemInputs::canKeep(state_)) return applyEach(hero);
    KeptStep<WornItemInputs>::run(hero, state_, [&] { applyEach(hero); });
}

void WornItemApplier::applyEach(HeroObject& hero) {
    for (std::size_t n = 0; n < hero.it.size(); ++n) {
        ItemObject* item = hero.it[n];
        // Tested before the verdict, so items that are not worn are neither verified nor decoded
        // here.
        if (item->e.get() != kWornState) continue;
        // One question for both the verdict and the lines: every worn item comes here.
        if (const ItemLines* lines = state_.worn.passingLines(*item)) applyDefined(hero, *item, *lines);
    }
}

// Does not ask for the verdict itself, so the caller must have done so. An item whose id has no
// definition adds nothing.
void WornItemApplier::applyItem(HeroObject& hero, ItemObject& item) {
    const ItemObjectOpen* definition = state_.player->itemDefs.objectForKey(item.a.get());
    if (definition != nullptr) updateItem(hero, item, *definition, 0);
}

void WornItemApplier::applyDefined(HeroObject& hero, const ItemObject& item, const ItemLines& lines) {
    const ItemObjectOpen* definition = state_.player->itemDefs.objectForKey(item.a.get());
    if (definition != nullptr) applyLines(hero, item, *definition, lines);
}

void WornItemApplier::updateItem(HeroObject& hero, ItemObject& item, const ItemObjectOpen& definition, int /*listIndex*/) {
    applyLines(hero, item, definition, state_.worn.lines(item));
}

// The types listed in the switch return early and so skip the looks, the base power table and the
// general rule. Type 31 adds nothing. Types 1 and 10 set a look and then carry on like an ordinary
// piece.
void WornItemApplier::applyLines(HeroObject& hero, const ItemObject& item, const ItemObjectOpen& definition,
                                 const ItemLines& lines) {
    const int type = definition.t.get();
    switch (type) {
        case 12: applySkillBook(hero, lines); return;
        case 13: applyCompanion(hero, lines); return;
        case 31: return;
        case 32: applySpecialCell(hero, item, lines); return;
        case 34: case 35: case 36: case 37: applyGradedPiece(hero, lines); return;
        case 39: case 40: case 41: case 42: applyTierPiece(hero, lines); return;
        case 45: applyBeast(hero, item, lines); return;
        default: break;
    }
    if (type == 1) {
        // With several items of this type, the last one in list order decides the look.
        hero.weaponLookId.set(definition.i.get());
        hero.weaponLookVariant.set(weaponVariant(lines.tier));
        state_.looksChosen |= UpcState::kWeaponLook;
    } else if (type == 10) {
        hero.mountLookId.set(definition.i.get());
        state_.looksChosen |= UpcState::kMountLook;
    }
    // Runs through the whole table because a type may have several rows: type 1 with z = 10 adds
    // 150 outer attack and 50 accuracy.
    for (const PowerRow& row : kPower) {
        if (row.type == type) addStat(hero, row.stat, wrapMul(row.factor, definition.z.get()));
    }
    applyGeneralRule(hero, item, definition, lines);
}

// Skips absent lines, so callers can name a line without testing for it first.
void WornItemApplier::applyLine(HeroObject& hero, const ItemLines& lines, int line) {
    if (lines.isPresent(line)) applier_.checkUpcItemType(hero, lines.codeOf(line), lines.valueOf(line));
}

void WornItemApplier::applyGeneralRule(HeroObject& hero, const ItemObject& item, const ItemObjectOpen& definition,
                                       const ItemLines& lines) {
    const int active = sets_.checkIndexActive(hero, item.e.get(), item.f.get(), item.d.get(), definition.t.get());
    int number = 0;
    for (int line = kFirstLine; line <= kLastGeneralLine; ++line) {
        if (!lines.isPresent(line)) continue;
        ++number;
        // Odd-numbered present lines always; the 2nd, 4th and 6th need 1, 2 and 3 partners.
        if (number % 2 == 1 || active >= number / 2) applyLine(hero, lines, line);
    }
    if (!lines.isPresent(kSeventhLine)) return;
    applyLine(hero, lines, kSeventhLine);
    if (lines.tier >= kPlatinumTier && definition.g.get() >= 1) ++state_.platinumPieces;
}

void WornItemApplier::applySkillBook(HeroObject& hero, const ItemLines& lines) {
    if (lines.codeOf(1) < 1) return;
    const int count = lines.valueOf(1);
    if (count < 1) return;
    skills_.addSkillTo(hero, lines.codeOf(1), count, kSkillLevelCap);
    int applied = 0;
    for (int line = 2; line <= kLastGeneralLine && applied < count; ++line) {
        if (!lines.isPresent(line)) continue;
        applyLine(hero, lines, line);
        ++applied;
    }
}

void WornItemApplier::applyCompanion(HeroObject& hero, const ItemLines& lines) {
    for (int line = 1; line <= 4; ++line) applyLine(hero, lines, line);
    if (lines.codeOf(6) == kCompanionSkill) skills_.addSkillTo(hero, kCompanionSkill, lines.valueOf(6), kSkillLevelCap);
}

void WornItemApplier::applySpecialCell(HeroObject& hero, const ItemObject& item, const ItemLines& lines) {
    const int skill = lines.codeOf(2);
    // Empty slots in the granted list hold 0, so a code below 1 must leave before the search.
    if (skill < 1) return;
    auto& granted = state_.specialCellSkills;
    if (std::find(granted.begin(), granted.end(), skill) != granted.end()) return;
    skills_.addSkillTo(hero, skill, lines.codeOf(1), lines.valueOf(2));
    // Cells 32-36 map to slots 0-4. An item in another cell still adds its skill, but the skill is
    // not remembered.
    const int slot = item.f.get() - kFirstSpecialCell;
    if (slot >= 0 && slot < static_cast<int>(granted.size())) granted[static_cast<std::size_t>(slot)] = skill;
}

void WornItemApplier::applyGradedPiece(HeroObject& hero, const ItemLines& lines) {
    if (lines.codeOf(1) == kGradeMarker) return;
    for (const int line : {2, 3, 4, 7}) applyLine(hero, lines, line);
    if (lines.valueOf(1) >= wrapMul(lines.tier, 500)) applyLine(hero, lines, 5);
    if (lines.valueOf(1) >= wrapMul(lines.tier, 1000)) applyLine(hero, lines, 6);
}

void WornItemApplier::applyTierPiece(HeroObject& hero, const ItemLines& lines) {
    if (lines.codeOf(1) == kGradeMarker) return;
    for (int line = 2; line <= kSeventhLine; ++line) applyLine(hero, lines, line);
    // Must come before the two checks below, which read what the count sets. The -1 guard keeps
    // later pieces from walking the list again.
    if (state_.tier10Count == -1 && (lines.codeOf(5) > 0 || lines.codeOf(6) >= 1)) countTierPieces(hero);
    if (lines.valueOf(1) >= wrapMul(lines.tier, 500) && state_.wearsItem210) {
        addStat(hero, HeroStat::InnerAttack, wrapMul(lines.tier, 10));
        addStat(hero, HeroStat::OuterAttack, wrapMul(lines.tier, 10));
    }
    if (lines.valueOf(1) >= wrapMul(lines.tier, 1000) && state_.tier10Count >= kTierPiecesForCritDamage) {
        addStat(hero, HeroStat::CritDamage, lines.tier);
    }
}

void WornItemApplier::applyBeast(HeroObject& hero, const ItemObject& item, const ItemLines& lines) {
    const int skill = lines.codeOf(2);
    auto& granted = state_.beastCellSkills;
    // A repeated skill skips only the grant; the lines below still apply, unlike in
    // applySpecialCell.
    if (skill >= 1 && std::find(granted.begin(), granted.end(), skill) == granted.end()) {
        skills_.addSkillTo(hero, skill, lines.codeOf(1), kBeastSkillLevelCap);
        const int slot = item.f.get() - kFirstBeastCell;
        if (slot >= 0 && slot < static_cast<int>(granted.size())) granted[static_cast<std::size_t>(slot)] = skill;
    }
    applyLine(hero, lines, 6);
    const int rebirths = state_.decoder.heroValue(hero, HeroRead::Rebirths);
    if (rebirths >= 1) applyLine(hero, lines, 3);
    if (rebirths >= 3) applyLine(hero, lines, 4);
    if (rebirths >= 6) applyLine(hero, lines, 5);
}

// Walks the whole list on its own, because the piece that asks may stand before the others it
// depends on.
void WornItemApplier::countTierPieces(HeroObject& hero) {
    int count = 0;
    for (std::size_t n = 0; n < hero.it.size(); ++n) {
        ItemObject* worn = hero.it[n];
        if (worn->e.get() != kWornState || !state_.worn.passes(*worn)) continue;
        const int id = worn->a.get();
        if (id == kCountedItem210) state_.wearsItem210 = true;
        if (isWithin(id, kFirstTierPiece, kLastTierPiece) && state_.worn.lines(*worn).tier == 10) ++count;
    }
    state_.tier10Count = count;
}

// The thresholds add up, so six pieces give both the life and the innate skill bonus. Each call
// adds them again, so call it once per recomputation.
bool WornItemApplier::updateBachkim(HeroObject& hero) {
    if (!HeroReset::isGuardComplete(state_)) return false;
    if (state_.platinumPieces >= kPlatinumLifePieces) addStat(hero, HeroStat::MaxLife, kPlatinumLife);
    if (state_.platinumPieces >= kPlatinumInnatePieces) state_.innateSkillBonus = wrapAdd(state_.innateSkillBonus, 1);
    return true;
}

}  // namespace game
