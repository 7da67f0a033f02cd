#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "core/CharObject.h"
#include "core/GameConstants.h"

namespace game {

// --- currency types
inline constexpr int kCurrencyPremium = 11;
inline constexpr int kCurrencySilver = 12;
inline constexpr int kCurrencyHonourFirst = 13;
inline constexpr int kCurrencyHonourSecond = 14;
inline constexpr int kCurrencyTrueQi = 15;

// --- reason codes of the allowed changes
inline constexpr int kReasonTimedGift = 13;
inline constexpr int kReasonGiftCode = 14;
inline constexpr int kReasonRename = 1011;
inline constexpr int kReasonBuySilver = 1012;
inline constexpr int kReasonBuySilverTen = 1013;
inline constexpr int kReasonRaceReward = 42;
/// The server's support code 15: exactly +2000 of an honour kind.
inline constexpr int kReasonSupportHonour = 1015;
/// The server's support code 20: exactly +10,000 of currency type 15.
inline constexpr int kReasonSupportTrueQi = 1020;
inline constexpr int kReasonGain = 9999;
inline constexpr int kReasonSpend = 9998;
inline constexpr int kReasonQuestReward = 99991;

/// x7m21g422's answer for a change that is not allowed: 0 is the one amount that never
/// reaches the table (it is accepted without effect first), so no allowed amount equals it.
inline constexpr int kCurrencyNotAllowed = 0;

/// One allowed change: the currency types it covers (bit type - 11), its reason and
/// the amounts it admits.
struct AllowedChange {
    unsigned types;
    int reason;
    int minAmount;
    int maxAmount;
};

constexpr unsigned currencyBit(int type) { return 1u << static_cast<unsigned>(type - kCurrencyPremium); }

/// Fixed pairs first, then the generic rules, as the guard tests them.
inline constexpr std::array<AllowedChange, 12> kAllowedChanges{{
    {currencyBit(11), kReasonTimedGift, 20, 20},
    {currencyBit(11), kReasonGiftCode, 500, 500},
    {currencyBit(11), kReasonRename, -200, -200},
    {currencyBit(11), kReasonBuySilver, -20, -20},
    {currencyBit(11), kReasonBuySilverTen, -180, -180},
    {currencyBit(11), kReasonRaceReward, 1, 4999},
    {currencyBit(13) | currencyBit(14), kReasonSupportHonour, 2000, 2000},
    {currencyBit(15), kReasonSupportTrueQi, 10000, 10000},
    {currencyBit(11) | currencyBit(12), kReasonGain, 1, INT_MAX},
    {currencyBit(11) | currencyBit(12) | currencyBit(13) | currencyBit(14) | currencyBit(15), kReasonSpend, INT_MIN, -1},
    {currencyBit(13) | currencyBit(14) | currencyBit(15), kReasonGain, 1, 20},
    {currencyBit(13) | currencyBit(14), kReasonQuestReward, 1, 275},
}};

/// The guard's check argument, computed at each call site (32-bit wrapping).
constexpr int currencyCheck(int type, int amount, int reason) {
    const auto* k = constants::kCurrencyCheck;
    return static_cast<int>((k[0] * static_cast<std::uint32_t>(type) + k[1]) * (k[2] * static_cast<std::uint32_t>(amount) + k[3]) *
                            (static_cast<std::uint32_t>(reason) + 1u));
}

/// The only way the five currencies change. A refusal leaves every cell, total and
/// check field of the character as it was.
class CurrencyGuard {
public:
    /// Applies the change; true when it was applied.
    bool x7m21g42(CharObject* character, int type, int amount, int check, int reason);
    /// The amount when the change is allowed, else kCurrencyNotAllowed.
    int x7m21g422(int type, int amount, int check, int reason) const;
    /// The check-text stage: argument, allowed pair and the stored check text.
    bool x7m21g421(const CharObject* character, int type, int amount, int check, int reason);

    // --- the guard's check text and check value over the raw currency cells
    static std::string checkTextFor(const CharObject& character);
    static std::int32_t checkValueFor(const CharObject& character);
    /// Character creation and the save loader call this once the cells are in place.
    static void rebuildChecks(CharObject& character);

private:
    bool refuse(const char* stage);

    std::uint32_t counter_ = 0;  ///< meaningful only during one call
};

}  // namespace game
