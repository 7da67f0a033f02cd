/*
 * Writes the tier and option lines of equipment, from the percentile tables for types 1-9 and from
 * a separate routine for each of types 10-14. Banded types read c as it already stands and roll
 * their lines in order, because later lines check the codes of earlier ones; a c of 1 stops after
 * the first line. Squad luck may then raise the values just written. Types 10-14 set c themselves
 * and skip the luck step.
 */
#include "items/EquipmentRolls.h"

#include <algorithm>
#include <array>

#include "core/ItemObject.h"
#include "core/RandomDraws.h"
#include "items/ElementCodes.h"
#include "items/OptionLines.h"

namespace game {
namespace {

using namespace equipment;
using R = RandomDraws;

constexpr int kLuckMin = 1;
constexpr int kLuckMax = 110;
constexpr int kLuckTimerBonus = 10;
constexpr float kLuckGate = 0.6f;

struct CapRow {
    int first;
    int last;
    int cap;
    int capOfType1;  ///< 0: the same cap for every type
};
// Ranges include both ends, and the first row holding the code decides. A code in no row has no
// cap.
constexpr std::array<CapRow, 21> kCaps{{
    {39, 42, 15, 0},   {176, 177, 15, 0}, {43, 47, 30, 0},   {160, 160, 30, 0},   {166, 175, 30, 0},
    {52, 52, 10, 0},   {147, 151, 50, 200}, {185, 190, 50, 200}, {152, 152, 200, 0}, {158, 159, 200, 0},
    {182, 182, 200, 0}, {153, 153, 50, 0}, {154, 157, 6, 0},  {184, 184, 6, 0},    {161, 161, 20, 0},
    {164, 164, 20, 0}, {178, 178, 20, 0}, {162, 162, 40, 0}, {165, 165, 40, 0},   {179, 181, 5, 0},
    {248, 248, 5, 0},
}};

/// Fixed lines of type 10 by definition level; empty pairs end an entry.
struct FixedLine {
    int code;
    int value;
};
struct Type10Row {
    int level;
    std::array<FixedLine, 5> lines;
};
// Levels 7 and 9 have no row, so such items end up without lines.
constexpr std::array<Type10Row, 8> kType10{{
    {1, {{{162, 20}, {182, 20}}}},
    {2, {{{162, 80}, {182, 300}, {158, 200}, {152, 500}}}},
    {3, {{{162, 80}, {182, 300}, {158, 300}, {152, 300}}}},
    {4, {{{162, 80}, {182, 300}, {158, 500}, {152, 200}}}},
    {5, {{{162, 80}, {182, 300}, {158, 200}, {152, 200}}}},
    {6, {{{162, 100}, {182, 200}, {158, 200}, {152, 200}}}},
    {8, {{{162, 100}, {182, 1000}, {158, 500}, {152, 500}}}},
    {10, {{{162, 100}, {182, 1000}, {158, 500}, {152, 500}, {161, 10}}}},
}};

constexpr int kRareCode = 163;
constexpr int kGradeLineCode = 69;
constexpr int kType12FirstCode = 41000;
constexpr int kHighTierLevel = 61;

/// Line 2 of type 12: the value falls from `top` by r x (top - 1).
struct FallingBand {
    int topPercentile;
    int code;
    int top;
};
constexpr std::array<FallingBand, 7> kType12Line2{{
    {20, 153, 50}, {45, 152, 50}, {50, 3185, 10}, {60, 158, 200}, {70, 159, 200}, {83, 328, 20}, {100, 182, 200},
}};

// A Row code becomes 0 for an element outside 1-5, as the table has no column for it.
int resolveCode(const LineCode& code, int element) {
    switch (code.kind) {
        case CodeKind::None: return 0;
        case CodeKind::Fixed: return code.code;
        case CodeKind::ElementPlus: return element + code.code;
        case CodeKind::Row: return ElementCodes::code(code.code, element);
    }
    return 0;
}

// Compares resolved codes, so a check on kE146 looks for 149 when the element is 3.
bool holds(const ItemObject& item, const Check& check) {
    if (check.line == 0) return true;
    return OptionLines::code(item, check.line) == resolveCode(check.code, item.d.get());
}

/// Tier-dependent count of the grade lines of type 11.
int gradeLinesForTier(int tier) {
    // A forced tier other than 1, 2, 3 or 10, such as 5, gets one line.
    switch (tier) {
        case 2: return 2;
        case 3: return 4;
        case 10: return 6;
        default: return 1;
    }
}

}  // namespace

void EquipmentRolls::addUpc(ItemObject& item, int type, int definitionLevel, int rollMode) const {
    if (const TypeBands* bands = bandsForType(type)) {
        rollBanded(item, *bands);
        if (item.c.get() != 1) applyLuck(item, type);
        return;
    }
    switch (type) {
        case 10: rollType10(item, definitionLevel); break;
        case 11: rollType11(item, rollMode); break;
        case 12: rollType12(item, rollMode); break;
        case 13: rollType13(item); break;
        case 14: rollType14(item); break;
        default: break;  // 15-19: no lines, the tier stays
    }
}

void EquipmentRolls::rollBanded(ItemObject& item, const TypeBands& bands) const {
    rollLine(item, 1, bands[0]);
    if (item.c.get() == 1) return;
    for (int line = 2; line <= kBandedLines; ++line) rollLine(item, line, bands[static_cast<std::size_t>(line - 1)]);
}

void EquipmentRolls::rollLine(ItemObject& item, int line, const LineBands& bands) const {
    const Band& band = bandAt(bands, R::percentile());
    // Has to precede the rule loop: a special band has no rules and would fall through without
    // writing anything.
    if (band.special != Special::None) {
        rollSpecial(item, line, band.special);
        return;
    }
    for (int k = 0; k < band.ruleCount; ++k) {
        const Rule& rule = band.rules[static_cast<std::size_t>(k)];
        if (holds(item, rule.first) && holds(item, rule.second)) {
            applyOutcome(item, line, rule.outcome);
            return;
        }
    }
}

void EquipmentRolls::applyOutcome(ItemObject& item, int line, const Outcome& outcome) const {
    // Returns before the value is drawn and without clearing the line.
    if (outcome.code.kind == CodeKind::None) return;
    const int code = resolveCode(outcome.code, item.d.get());
    OptionLines::set(item, line, code, R::range(outcome.lo, outcome.hi));
}

void EquipmentRolls::rollSpecial(ItemObject& item, int line, Special special) const {
    const int level = context_.characterLevel();
    // One draw is spent even when the level alone decides. For Type1Top, level 64 always yields
    // 42, while level 65 reaches the rare line from r 0.7 up.
    const float r = R::fraction();
    if (special == Special::Type1Top) {
        if (level > 64 && r >= 0.7f) {
            writeRareLine(item, line);
        } else {
            applyOutcome(item, line, {{CodeKind::Fixed, 42}, 1, 9});
        }
        return;
    }
    if (level < 5 || r > 0.5f) {
        applyOutcome(item, line, {{CodeKind::Fixed, 155}, 1, 5});
    } else {
        writeRareLine(item, line);
    }
}

// The second draw happens only when the first fails: value 2 comes up in about 2% of calls, value
// 1 in 0.98 x 8%, about 7.8%, and otherwise the line is left as it was.
void EquipmentRolls::writeRareLine(ItemObject& item, int line) const {
    if (R::fraction() < 0.02f) {
        OptionLines::set(item, line, kRareCode, 2);
    } else if (R::fraction() < 0.08f) {
        OptionLines::set(item, line, kRareCode, 1);
    }
}

void EquipmentRolls::applyLuck(ItemObject& item, int type) const {
    const int luck = context_.squadLuck();
    // Tested on the luck without the timer bonus, so a squad luck of 0 gains nothing from a
    // running timer, while 110 can still count as 120.
    if (luck < kLuckMin || luck > kLuckMax) return;
    for (int line = 1; line <= kBandedLines; ++line) {
        OptionLines::setValue(item, line, checkMayman(type, OptionLines::code(item, line), OptionLines::value(item, line)));
    }
}

// Adds a random share of luck percent to the value, then caps it. Code 153 at 40 with luck 100 and
// r2 0.5 becomes 40 + 20 = 60, cut to 50. A first draw below 0.6 keeps the value, as do an empty
// line, code 5 and the rare code.
int EquipmentRolls::checkMayman(int type, int code, int value) const {
    if (R::fraction() < kLuckGate) return value;
    if (code == 0 || code == 5 || code == kRareCode) return value;
    const int luck = context_.squadLuck() + (context_.luckTimer() > 0 ? kLuckTimerBonus : 0);
    const float r2 = R::fraction();
    const float v = r2 * static_cast<float>(value) * static_cast<float>(luck) / 100.0f + static_cast<float>(value);
    const int raised = R::truncate(v);
    const int cap = luckCap(type, code);
    // A cap of 0 means no cap; passed to min it would wipe the value to 0.
    return cap > 0 ? std::min(raised, cap) : raised;
}

// Code 149, for example, is capped at 200 on type 1 and at 50 on other types.
int EquipmentRolls::luckCap(int type, int code) {
    for (const CapRow& row : kCaps) {
        if (code >= row.first && code <= row.last) return type == 1 && row.capOfType1 > 0 ? row.capOfType1 : row.cap;
    }
    return 0;
}

void EquipmentRolls::rollType10(ItemObject& item, int definitionLevel) const {
    // Set before the lookup, so a level without a row still gets c 1.
    item.c.set(1);
    const auto row = std::find_if(kType10.begin(), kType10.end(), [&](const Type10Row& r) { return r.level == definitionLevel; });
    if (row == kType10.end()) return;
    int line = 1;
    for (const FixedLine& fixedLine : row->lines) {
        // Shorter rows are padded with zero pairs, so code 0 marks their end; level 1 stops after
        // two lines.
        if (fixedLine.code == 0) break;
        OptionLines::set(item, line++, fixedLine.code, fixedLine.value);
    }
}

// A roll mode of 1 or more is taken as the tier itself. Otherwise p 0-2 and 25-54 give tier 2,
// 3-24 tier 3, 57 and up tier 1, and 55-56 tier 10 from level 61 on, tier 3 below it.
void EquipmentRolls::rollType11(ItemObject& item, int rollMode) const {
    int tier = rollMode;
    if (rollMode < 1) {
        const int p = R::percentile();
        if (p <= 2) tier = 2;
        else if (p <= 24) tier = 3;
        else if (p <= 54) tier = 2;
        else if (p <= 56) tier = context_.characterLevel() < kHighTierLevel ? 3 : 10;
        else tier = 1;
    }
    item.c.set(tier);
    const int lines = gradeLinesForTier(tier);
    for (int line = 1; line <= lines; ++line) OptionLines::set(item, line, kGradeLineCode, 0);
}

// Without a forced tier, pA picks one of two splits of pB that run in opposite directions: the
// high tier needs pB 98 or more in the first and pB below 3 in the second. The tier goes into c
// alone and does not affect either line.
void EquipmentRolls::rollType12(ItemObject& item, int rollMode) const {
    int tier = rollMode;
    if (rollMode < 1) {
        const int highTier = context_.characterLevel() < kHighTierLevel ? 3 : 10;
        const int pA = R::percentile();
        const int pB = R::percentile();
        if (pA < 50) {
            tier = pB <= 39 ? 1 : pB <= 71 ? 2 : pB <= 97 ? 3 : highTier;
        } else {
            tier = pB > 60 ? 1 : pB >= 33 ? 2 : pB >= 3 ? 3 : highTier;
        }
    }
    item.c.set(tier);
    OptionLines::set(item, 1, kType12FirstCode, 0);
    const int p = R::percentile();
    const auto band = std::find_if(kType12Line2.begin(), kType12Line2.end(),
                                   [p](const FallingBand& b) { return p <= b.topPercentile; });
    // Keeps end() from being dereferenced for a percentile above 100; the last band stands in.
    const FallingBand& chosen = band != kType12Line2.end() ? *band : kType12Line2.back();
    const float r = R::fraction();
    // r = 0 gives the top itself and r near 1 gives 1. Top 50 with r 0.5 is 50 - 24.5 = 25.5,
    // stored as 25.
    OptionLines::set(item, 2, chosen.code,
                     R::truncate(static_cast<float>(chosen.top) - r * static_cast<float>(chosen.top - 1)));
}

void EquipmentRolls::rollType13(ItemObject& item) const {
    const int p = R::percentile();
    const int tier = p <= 49 ? 1 : p <= 84 ? 2 : 3;
    item.c.set(tier);
    const float small = static_cast<float>(tier) * 0.5f + 1.0f;
    OptionLines::set(item, 1, 177, R::truncate(R::fraction() * small + 1.0f));
    if (tier == 1) return;
    OptionLines::set(item, 2, 334, R::truncate(R::fraction() * small + 1.0f));
    if (tier == 2) return;
    // Reached at tier 3 alone, so the factor is 8 and r 0.9 gives 8.2, stored as 8.
    const float wide = static_cast<float>(tier + 5);
    OptionLines::set(item, 3, ElementCodes::code(1, item.d.get()), R::truncate(R::fraction() * wide + 1.0f));
}

// Gives the rare code with value 1 outright, without the odds of writeRareLine.
void EquipmentRolls::rollType14(ItemObject& item) const {
    item.c.set(10);
    OptionLines::set(item, 1, kRareCode, 1);
}

}  // namespace game
