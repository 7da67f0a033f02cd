/*
 * Maps the numeric codes the server sends to the effects that carry them out. The enum names the
 * effects, the table pairs each code with one of them, and a compile-time check keeps the table in
 * strict order. findSupportCode is the way in: a caller passes the received amount and gets a row
 * back, or null for an ordinary amount. Codes and effects are not one to one, so a row carries
 * both.
 */
#pragma once

#include <array>
#include <cstddef>

namespace game {

/// What a support code does to the character. The server sends the code as the silver
/// amount "si" of a gift reply; "mo" (and for one code "mon") is its parameter.
enum class SupportEffect {
    ReleasePrison,        ///< 1
    ClockAhead,           ///< 2
    RebirthSix,           ///< 3
    RecomputeTimerChecks, ///< 4
    BlessingPoints,       ///< 5
    LogExperience,        ///< 7
    BoostLineSix,         ///< 9
    StarterKit,           ///< 11
    HonourGrant,          ///< 15
    TrueQiGrant,          ///< 20
    RecountTier,          ///< 25
    CapSetLines,          ///< 26
    // Twelve codes scattered through the table share this effect, so the effect alone does not say
    // which items are meant; the row's si does.
    FixedItems,           ///< items with fixed lines: 27 28 29 30 37 42 215 231 241 663 901 999
    SetGroupItems,        ///< 36
    CheckinTotal,         ///< 38
    AllowCheckin,         ///< 78
    // As with the other shared effects, 101 to 104 can be told apart only by the row's si.
    OpenChest,            ///< 101 102 103 104
    ClearSerial,          ///< 111
    SkillBooks,           ///< 120 150
    ResetAttackCells,     ///< 147
    ParameterItem,        ///< 232 235 237 931 3435: lines or sub argument from "mo"
    BoxedItem,            ///< 632 6322
    RemoveChests,         ///< 1041
    RenewIdentity,        ///< 99993
    NumberedItems,        ///< 150959
    ShowIdentity,         ///< 106873
};

// One code and its effect. A code that shares its effect with others needs a row of its own: 120
// and 150 are two rows that both hold SkillBooks.
struct SupportCodeRow {
    int si;
    SupportEffect effect;
};

/// Ascending by code.
inline constexpr std::array<SupportCodeRow, 46> kSupportCodes{{
    {1, SupportEffect::ReleasePrison},      {2, SupportEffect::ClockAhead},         {3, SupportEffect::RebirthSix},
    {4, SupportEffect::RecomputeTimerChecks},{5, SupportEffect::BlessingPoints},     {7, SupportEffect::LogExperience},
    {9, SupportEffect::BoostLineSix},       {11, SupportEffect::StarterKit},        {15, SupportEffect::HonourGrant},
    {20, SupportEffect::TrueQiGrant},       {25, SupportEffect::RecountTier},       {26, SupportEffect::CapSetLines},
    {27, SupportEffect::FixedItems},        {28, SupportEffect::FixedItems},        {29, SupportEffect::FixedItems},
    {30, SupportEffect::FixedItems},        {36, SupportEffect::SetGroupItems},     {37, SupportEffect::FixedItems},
    {38, SupportEffect::CheckinTotal},      {42, SupportEffect::FixedItems},        {78, SupportEffect::AllowCheckin},
    {101, SupportEffect::OpenChest},        {102, SupportEffect::OpenChest},        {103, SupportEffect::OpenChest},
    {104, SupportEffect::OpenChest},        {111, SupportEffect::ClearSerial},      {120, SupportEffect::SkillBooks},
    {147, SupportEffect::ResetAttackCells}, {150, SupportEffect::SkillBooks},       {215, SupportEffect::FixedItems},
    {231, SupportEffect::FixedItems},       {232, SupportEffect::ParameterItem},    {235, SupportEffect::ParameterItem},
    {237, SupportEffect::ParameterItem},    {241, SupportEffect::FixedItems},       {632, SupportEffect::BoxedItem},
    {663, SupportEffect::FixedItems},       {901, SupportEffect::FixedItems},       {931, SupportEffect::ParameterItem},
    {999, SupportEffect::FixedItems},       {1041, SupportEffect::RemoveChests},    {3435, SupportEffect::ParameterItem},
    {6322, SupportEffect::BoxedItem},       {99993, SupportEffect::RenewIdentity},  {106873, SupportEffect::ShowIdentity},
    {150959, SupportEffect::NumberedItems},
}};

// Compares each row with the one before it, which is enough to prove the order of the whole table.
// Equality fails too, so a code cannot be listed twice. Only si is looked at: a row with the wrong
// effect still passes.
constexpr bool supportCodesAscending() {
    // Starts at 1 because row 0 has no predecessor. With 5 followed by 7 the test 5 >= 7 is false
    // and the loop goes on; a second 7 would give 7 >= 7 and return false.
    for (std::size_t i = 1; i < kSupportCodes.size(); ++i)
        if (kSupportCodes[i - 1].si >= kSupportCodes[i].si) return false;
    return true;
}
// Stops the build when a row is out of place. It also catches an array size larger than the number
// of rows: the spare rows are filled with si 0, which is below the last code. A new code therefore
// needs its sorted place and a larger size.
static_assert(supportCodesAscending(), "kSupportCodes is searched by code");

/// Null for a silver amount that is no support code.
const SupportCodeRow* findSupportCode(int si);

}  // namespace game
