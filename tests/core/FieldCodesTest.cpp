/*
 * Holds the character, hero and item field tables against rows written out by hand. Each character
 * or hero row is looked up by its write code, compared, then looked up again by its read code,
 * which must lead to the same entry. Item fields have one code each, so they are checked by a
 * single lookup.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "core/CharacterFields.h"
#include "core/HeroFields.h"
#include "core/ItemFields.h"

using namespace game;

namespace {

// The field tables are written with the named codes; these golden rows pin the rules'
// numbers to the cell each one addresses, so a slip in a name's number shows here.

struct CharacterCase {
    int writeCode;
    int readCode;
    GuardedValue CharObject::*cell;
};
// The read code lies 20 above the write code up to 25, 10 above it for 51 to 55, and 100 above it
// from 111 on: 16 gives 36, 51 gives 61 and 111 gives 211.
const CharacterCase kCharacterCases[] = {
    {10, 30, &CharObject::rs},    {11, 31, &CharObject::lv},    {12, 32, &CharObject::mn},
    {13, 33, &CharObject::vvl},   {14, 34, &CharObject::vtl},   {15, 35, &CharObject::gl},
    {16, 36, &CharObject::exp},   {17, 37, &CharObject::ckh},   {25, 45, &CharObject::glv},
    {51, 61, &CharObject::b1},    {52, 62, &CharObject::b2},    {53, 63, &CharObject::b3},
    {54, 64, &CharObject::b4},    {55, 65, &CharObject::b5},    {111, 211, &CharObject::matk},
    {112, 212, &CharObject::mrou}, {113, 213, &CharObject::tp}, {114, 214, &CharObject::iec},
    {115, 215, &CharObject::ied}, {116, 216, &CharObject::csu}, {117, 217, &CharObject::ctp},
};

TEST(FieldCodes, EachCharacterCodeAddressesTheCellTheRulesGiveIt) {
    // The loop sees just the rows listed here, so a field added to the table without a row would
    // go unnoticed but for this count.
    ASSERT_EQ(std::size(kCharacterCases), characterFields().size());
    for (const CharacterCase& c : kCharacterCases) {
        SCOPED_TRACE("write code " + std::to_string(c.writeCode));
        const CharacterField* byWrite = findCharacterFieldByWriteCode(c.writeCode);
        ASSERT_NE(byWrite, nullptr);
        EXPECT_EQ(byWrite->readCode, c.readCode);
        EXPECT_TRUE(byWrite->cell == c.cell);
        // Compares addresses, not contents: both lookups must return the one table entry.
        EXPECT_EQ(findCharacterFieldByReadCode(c.readCode), byWrite);
    }
}

struct HeroCase {
    int writeCode;
    int readCode;
    HeroCell cell;
    // Position within a group of like cells, counted from 0; a cell that stands alone has 0. Write
    // code 56 is therefore Meridian 5, the sixth of the eight.
    int index;
};
const HeroCase kHeroCases[] = {
    {10, 30, HeroCell::Rebirth, 0},        {11, 31, HeroCell::Level, 0},         {16, 36, HeroCell::Experience, 0},
    {29, 49, HeroCell::Grade, 0},          {51, 61, HeroCell::Meridian, 0},      {52, 62, HeroCell::Meridian, 1},
    {53, 63, HeroCell::Meridian, 2},       {54, 64, HeroCell::Meridian, 3},      {55, 65, HeroCell::Meridian, 4},
    {56, 66, HeroCell::Meridian, 5},       {57, 67, HeroCell::Meridian, 6},      {58, 68, HeroCell::Meridian, 7},
    {59, 69, HeroCell::Star, 0},           {101, 201, HeroCell::PotentialLine, 0}, {102, 202, HeroCell::PotentialLine, 1},
    {103, 203, HeroCell::PotentialLine, 2}, {104, 204, HeroCell::PotentialLine, 3}, {105, 205, HeroCell::BonusValue, 0},
    {106, 206, HeroCell::BonusValue, 1},   {111, 211, HeroCell::BondType, 0},    {112, 212, HeroCell::BondKind, 0},
    {113, 213, HeroCell::BondValue, 0},
};

TEST(FieldCodes, EachHeroCodeAddressesTheCellTheRulesGiveIt) {
    ASSERT_EQ(std::size(kHeroCases), heroFields().size());
    for (const HeroCase& c : kHeroCases) {
        SCOPED_TRACE("write code " + std::to_string(c.writeCode));
        const HeroField* byWrite = findHeroFieldByWriteCode(c.writeCode);
        // Stops the test here on a failed lookup, since the lines below read through the pointer.
        ASSERT_NE(byWrite, nullptr);
        EXPECT_EQ(byWrite->readCode, c.readCode);
        EXPECT_EQ(byWrite->cell, c.cell);
        EXPECT_EQ(byWrite->index, c.index);
        EXPECT_EQ(findHeroFieldByReadCode(c.readCode), byWrite);
    }
}

TEST(FieldCodes, EachItemCodeAddressesTheCellTheRulesGiveIt) {
    // One value and one code for each option line, plus tier and level, must add up to 16.
    ASSERT_EQ(itemFields().size(), 16u);
    for (int line = 0; line < ItemObject::kOptionLines; ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        const ItemField* value = findItemField(11 + line);
        const ItemField* code = findItemField(31 + line);
        ASSERT_NE(value, nullptr);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(value->cell, ItemCell::OptionValue);
        EXPECT_EQ(value->index, line);
        EXPECT_EQ(code->cell, ItemCell::OptionCode);
        EXPECT_EQ(code->index, line);
    }
    ASSERT_NE(findItemField(50), nullptr);
    EXPECT_EQ(findItemField(50)->cell, ItemCell::Tier);
    ASSERT_NE(findItemField(51), nullptr);
    EXPECT_EQ(findItemField(51)->cell, ItemCell::Level);
}

}  // namespace
