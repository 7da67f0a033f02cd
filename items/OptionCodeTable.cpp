/*
 * Holds the rules for what each option code raises, and answers lookups by code. One sorted row
 * list is the source; at compile time it is expanded into a row index for small codes and into two
 * tables of plain stat additions, one for item lines and one for skill effects. Static assertions
 * check the ordering that the lookups and the effect walk rely on, so a misplaced row stops the
 * build.
 */
#include "items/OptionCodeTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "items/HeroStatCells.h"

namespace game {
namespace {

using S = HeroStat;
using P = PercentOf;
using T = OptionTarget;

// The fifth member, divides, is left to its default initializer, which derives it from the divisor
// given here.
constexpr OptionEffect stat(S which, int divisor = 1) { return {T::Stat, static_cast<std::size_t>(which), divisor, false}; }
// Names the cell of the row's first code; the later codes take the cells that follow, so the stats
// must be consecutive in HeroStat.
constexpr OptionEffect statByCode(S first) { return {T::Stat, static_cast<std::size_t>(first), 1, true}; }
constexpr OptionEffect percent(P which) { return {T::Percent, static_cast<std::size_t>(which), 1, false}; }
constexpr OptionEffect potential(std::size_t index) { return {T::PotentialBonus, index, 1, false}; }
// For targets that need no index; the 0 is only a filler.
constexpr OptionEffect only(T target, int divisor = 1) { return {target, 0, divisor, false}; }

// Both sides get the same effects, while split gives the item line and the skill effect their own.
constexpr OptionRow same(int first, int last, OptionEffects effects) { return {first, last, effects, effects}; }
constexpr OptionRow same(int code, OptionEffects effects) { return same(code, code, effects); }
constexpr OptionRow split(int first, int last, OptionEffects line, OptionEffects skill) { return {first, last, line, skill}; }
constexpr OptionRow split(int code, OptionEffects line, OptionEffects skill) { return split(code, code, line, skill); }

constexpr OptionEffects kNothing{};

// Sorted by code; ranges do not overlap.
constexpr std::array kRows{
    same(39, {potential(0)}),
    same(40, {potential(1)}),
    same(41, {potential(2)}),
    same(42, {potential(3)}),
    same(43, 47, {statByCode(S::Resistance1)}),
    same(52, {stat(S::Luck)}),
    same(147, 149, {stat(S::OuterAttack)}),
    split(150, {stat(S::OuterAttack), only(T::WaterEffectChance)}, {stat(S::OuterAttack)}),
    same(151, {stat(S::OuterAttack)}),
    split(152, {stat(S::Dodge)}, {percent(P::Dodge)}),
    split(153, {stat(S::Accuracy)}, {percent(P::Accuracy)}),
    same(154, {stat(S::LifeRegenPerSecond)}),
    same(155, {stat(S::ManaRegenPerSecond)}),
    same(156, {stat(S::LifeSteal)}),
    same(157, {stat(S::ManaSteal)}),
    same(158, {stat(S::MaxLife)}),
    same(159, {stat(S::MaxMana)}),
    same(160, {stat(S::InnerAttackSpeed)}),
    same(161, {only(T::AllResistances)}),
    same(162, {stat(S::MoveSpeed)}),
    same(163, {only(T::InnateSkillBonus)}),
    same(164, {stat(S::ResistancePierce)}),
    same(165, {stat(S::EffectDurationCut)}),
    same(166, 170, {statByCode(S::EffectChance1)}),
    same(171, 175, {statByCode(S::EffectDuration1)}),
    same(176, {stat(S::CritChance)}),
    same(177, {stat(S::CritDamage)}),
    same(178, {stat(S::Reflect)}),
    same(179, {stat(S::Option179)}),
    same(180, {stat(S::ManaShield)}),
    same(181, {stat(S::HitBonus)}),
    split(182, {stat(S::ExtraPool)}, {percent(P::ExtraPool)}),
    split(183, {stat(S::ExtraHit)}, kNothing),
    split(184, {stat(S::LifeSteal), stat(S::ManaSteal)}, kNothing),
    same(185, {stat(S::InnerAttack), stat(S::OuterAttack)}),
    same(186, 190, {stat(S::InnerAttack)}),
    split(244, kNothing, {stat(S::ResistanceCapBonus)}),
    same(245, {stat(S::DoubleCastChance)}),
    same(246, {stat(S::DamageBonus)}),
    same(248, {stat(S::ExperienceBonus)}),
    same(324, {stat(S::OuterAttackSpeed)}),
    same(328, {stat(S::ReflectResistance)}),
    same(331, {stat(S::EffectDurationBonus)}),
    split(334, {stat(S::RestraintBonus)}, kNothing),
    split(349, kNothing, {stat(S::DamageAbsorb)}),
    split(355, {stat(S::InnerAttack, 10)}, kNothing),
    split(356, {stat(S::CritChance, 200), stat(S::CritDamage, 100)}, kNothing),
    split(357, {stat(S::OuterAttack, 10)}, kNothing),
    split(358, {only(T::AllResistances, 200)}, kNothing),
    split(359, {stat(S::Dodge, 100), stat(S::Accuracy, 100), stat(S::MaxMana, 10)}, kNothing),
    split(360, {stat(S::MaxLife, 10)}, kNothing),
    split(362, {stat(S::Option362)}, kNothing),
    same(363, {stat(S::LifeRegenPerTurn)}),
    same(364, {stat(S::ManaRegenPerTurn)}),
    same(3147, 3151, {percent(P::OuterAttack)}),
    same(3158, {percent(P::MaxLife)}),
    same(3159, {percent(P::MaxMana)}),
    split(3182, {percent(P::ExtraPool)}, kNothing),
    same(3185, {percent(P::InnerAttack), percent(P::OuterAttack)}),
    same(3186, 3190, {percent(P::InnerAttack)}),
    split(kSkillBonusCodeFirst, kSupportCodeOffset, {only(T::SkillBonusLevels)}, kNothing),
    split(kSupportCodeOffset + 1, std::numeric_limits<int>::max(), {only(T::SkillBonusLevels)}, {only(T::SupportBonus)}),
};

constexpr bool isSortedWithoutOverlap() {
    for (std::size_t n = 0; n < kRows.size(); ++n) {
        if (kRows[n].first > kRows[n].last) return false;
        // Ranges may touch but not share a code: 600000 followed by 600001 passes, 600000 followed
        // by 600000 fails.
        if (n > 0 && kRows[n - 1].last >= kRows[n].first) return false;
    }
    return true;
}
static_assert(isSortedWithoutOverlap());

// Effects stand first in their rows, so a walk stops at the first empty one.
constexpr bool effectsLeadTheirRows() {
    const auto leads = [](const OptionEffects& effects) {
        // Comparing neighbours is enough, since any effect after a gap has an empty one directly
        // before it somewhere.
        for (std::size_t n = 1; n < effects.size(); ++n)
            if (effects[n - 1].target == OptionTarget::None && effects[n].target != OptionTarget::None) return false;
        return true;
    };
    for (const OptionRow& row : kRows)
        if (!leads(row.line) || !leads(row.skill)) return false;
    return true;
}
static_assert(effectsLeadTheirRows());

// Skill and support codes, the common large ones, fill the two rows at the end up to the last code.
constexpr const OptionRow& kSkillRow = kRows[kRows.size() - 2];
// findOptionRow picks between these two rows with a single comparison and no search, which is
// right only while they leave no gap and stay last in the table. A new row for large codes has to
// keep this true or change that shortcut.
static_assert(kSkillRow.first == kSkillBonusCodeFirst && kSkillRow.last + 1 == kRows.back().first &&
              kRows.back().last == std::numeric_limits<int>::max());

// The row of every small code at hand, since a stat recompute looks up each worn line.
constexpr std::uint8_t kNoRow = 0xff;
// Row numbers are stored in one byte and 0xff means no row, so the table has to stay below 255
// rows.
static_assert(kRows.size() < kNoRow);
constexpr std::array<std::uint8_t, kIndexedOptionCodes> makeRowOfCode() {
    std::array<std::uint8_t, kIndexedOptionCodes> rows{};
    // Zero is a valid row number, so the zeroed array cannot stand for codes without a row.
    rows.fill(kNoRow);
    for (std::size_t n = 0; n < kRows.size(); ++n) {
        // Both ends are clamped to the index: a range starting below 0 would enter at 0, and the
        // rows from 10001 up never enter the loop, so the last row's end at the int maximum cannot
        // overflow the counter.
        for (int code = std::max(kRows[n].first, 0); code <= kRows[n].last && code < kIndexedOptionCodes; ++code) {
            rows[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(n);
        }
    }
    return rows;
}
constexpr auto kRowOfCode = makeRowOfCode();

// The stats a code's effects add the value to whole; none when an effect does anything
// else, divides, or there is nothing to add.
constexpr bool addPlainStats(const OptionRow& row, const OptionEffects& effects, int code, PlainStats& plain) {
    const auto add = [&plain](std::size_t stat) {
        // A ninth cell does not fit, so the code is reported as not plain and takes the row walk
        // instead, which has no such limit.
        if (plain.count == PlainStats::kMost) return false;
        plain.stats[plain.count++] = static_cast<std::uint8_t>(stat);
        return true;
    };
    for (const OptionEffect& effect : effects) {
        if (effect.target == T::None) break;
        // A plain entry has no room for a divisor, so codes such as 355, which adds a tenth of the
        // value, stay with the row walk.
        if (effect.divides) return false;
        if (effect.target == T::Stat) {
            // Resolves the offset now, so the entry holds final cells: code 168 in row 166-170
            // gives the cell two after EffectChance1.
            if (!add(effect.index + (effect.byCode ? static_cast<std::size_t>(code - row.first) : 0))) return false;
        } else if (effect.target == T::AllResistances) {
            // Code 161 becomes five separate cells, within the limit of eight.
            for (int k = 1; k <= kElementCount; ++k)
                if (!add(static_cast<std::size_t>(resistanceStat(k)))) return false;
        } else {
            return false;
        }
    }
    // A side without effects, such as the line side of 244, is not plain either; the row walk then
    // finds nothing to do. On a false result the caller drops whatever was collected.
    return plain.count > 0;
}

struct PlainTables {
    std::array<std::uint8_t, kIndexedOptionCodes> entryOfCode{};
    // With 255 entries the highest index is 254, so no real entry can be mistaken for kNotPlain.
    std::array<PlainStats, kNotPlain> entries{};
    std::size_t entryCount = 0;
};

// Codes with the same stats share one entry.
constexpr PlainTables makePlainTables(OptionEffects OptionRow::*effects) {
    PlainTables tables;
    tables.entryOfCode.fill(kNotPlain);
    for (int code = 0; code < kIndexedOptionCodes; ++code) {
        const std::uint8_t row = kRowOfCode[static_cast<std::size_t>(code)];
        PlainStats plain;
        // The kNoRow test has to come first, because 0xff is no valid index into kRows.
        if (row == kNoRow || !addPlainStats(kRows[row], kRows[row].*effects, code, plain)) continue;
        // A linear search for an equal entry, run only during compilation. On the line side codes
        // 147, 148, 149 and 151 all end up on the one OuterAttack entry, while 150 also raises
        // another target and gets none.
        std::size_t entry = 0;
        while (entry < tables.entryCount && !(tables.entries[entry] == plain)) ++entry;
        if (entry == tables.entryCount) tables.entries[tables.entryCount++] = plain;
        tables.entryOfCode[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(entry);
    }
    return tables;
}
constexpr PlainTables kPlainLine = makePlainTables(&OptionRow::line);
constexpr PlainTables kPlainSkill = makePlainTables(&OptionRow::skill);
static_assert(kPlainLine.entryCount < kNotPlain && kPlainSkill.entryCount < kNotPlain);

}  // namespace

// Copies the arrays without the build-time count. The initializers are constants, so both tables
// are ready before any dynamic initialization runs.
const PlainStatsTable kPlainLineStats{kPlainLine.entryOfCode, kPlainLine.entries};
const PlainStatsTable kPlainSkillStats{kPlainSkill.entryOfCode, kPlainSkill.entries};

// Small codes are read from the index, codes from 10001 up choose between the last two rows, and
// only negative codes and 4096 to 10000 reach the search.
const OptionRow* findOptionRow(int code) {
    if (code >= 0 && code < kIndexedOptionCodes) {
        const std::uint8_t row = kRowOfCode[static_cast<std::size_t>(code)];
        return row == kNoRow ? nullptr : &kRows[row];
    }
    if (code >= kSkillBonusCodeFirst) return code <= kSkillRow.last ? &kSkillRow : &kRows.back();
    // Finds the first row that starts after the code, so the row before it is the only one that
    // can cover it. For 5000 that is 3186-3190, which ends too early, and the result is null.
    const auto it = std::upper_bound(kRows.begin(), kRows.end(), code,
                                     [](int c, const OptionRow& row) { return c < row.first; });
    // The code lies before the first row, as a negative one does here, and there is no previous
    // row to step back to.
    if (it == kRows.begin()) return nullptr;
    const OptionRow& row = *std::prev(it);
    return code <= row.last ? &row : nullptr;
}

}  // namespace game
