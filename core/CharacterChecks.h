#pragma once

#include <cstdint>
#include <optional>

#include "core/ArchiObjectOpen.h"
#include "core/CharObject.h"
#include "core/PlayerClass.h"
#include "core/QuestObjectOpen.h"

namespace game {

/// The character's check words that no guarded accessor keeps in step, and the play
/// counter's cell. Each word is one fixed formula over the cells it names (32-bit
/// wrapping): whoever changes one of those cells stores the word again, and readers
/// compare it. The formulas' constants live with the other anti-tamper constants.
class CharacterChecks {
public:
    // --- words stored on the character
    /// Over `sit`, `tc`, `id`, `idr`, `aid` and `sch`.
    static std::uint32_t trd(const CharObject& character);
    /// Over the five timers `t609`-`t613` and `id`.
    static std::uint32_t tck(const CharObject& character);
    /// Over `tbs` and `tpb`; 20 when both are 0.
    static std::uint32_t tbsck(const CharObject& character);
    /// The `dv1` a new character gets from its `id` and `ver`.
    static std::int32_t dv1(const CharObject& character);
    /// The player record's `vl4_ck`: the four chest stamps and the character's `sit`.
    static std::uint32_t chestStampCheck(const PlayerClass& player, const CharObject& character);

    // --- the play counter `clo`, a multiple of `sit` (count bound to `id` inside)
    static bool isPlayCounterCellValid(const CharObject& character);
    /// The count; none when the cell is 0 or not a multiple of `sit`.
    static std::optional<int> playCount(const CharObject& character);
    /// Stores `count`; false (and nothing stored) when `sit` is 0 or the cell would not fit.
    static bool storePlayCount(CharObject& character, int count);

    /// What the save reminder's close answer stores and Play compares: `idr` plus a fraction.
    static float saveReminderToken(const CharObject& character);

    // --- second totals of the progress files (`cah` over claimed achievements,
    // `cqt` over claimed quests); callers add one term per claimed record
    static std::uint32_t archiClaimTerm(const ArchiObjectOpen& archi);
    static std::uint32_t questClaimTerm(const QuestObjectOpen& quest);

    /// The record a fresh installation starts with, recognised by its id and stored `ck`.
    static bool isFirstRunRecord(const CharObject& character);
};

}  // namespace game
