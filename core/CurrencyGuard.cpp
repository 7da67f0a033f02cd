#include "core/CurrencyGuard.h"

#include <cstdlib>
#include <iterator>
#include <optional>

#include "core/CharacterFields.h"
#include "core/CurrencyJournal.h"
#include "core/FieldCodes.h"
#include "core/GuardedAccess.h"
#include "engine/Log.h"

namespace game {
namespace {

namespace k = constants;

static_assert(std::size(k::kCurrencyCheck) == 4);
static_assert(std::size(k::kCurrencyCheckText) == 5);
static_assert(std::size(k::kCurrencyCheckValue) == 5);
static_assert(std::size(k::kCurrencySteps) == 6);

constexpr std::int64_t kSilverUnit = 10'000;
constexpr std::int64_t kSilverUnitsCap = 999'999;
constexpr std::int64_t kSpendingCap = 1'000'000'000;

/// The cells of one currency: silver keeps its whole units and its rest in two.
struct CurrencySlot {
    int type;
    int writeCode;
    int readCode;
    int restWriteCode;  ///< 0 for single-cell currencies
    int restReadCode;
};
using R = CharacterRead;
using W = CharacterWrite;
constexpr std::array<CurrencySlot, 5> kSlots{{
    {kCurrencyPremium, W::Premium, R::Premium, 0, 0},
    {kCurrencySilver, W::SilverUnits, R::SilverUnits, W::SilverRest, R::SilverRest},
    {kCurrencyHonourFirst, W::HonourFirst, R::HonourFirst, 0, 0},
    {kCurrencyHonourSecond, W::HonourSecond, R::HonourSecond, 0, 0},
    {kCurrencyTrueQi, W::TrueQi, R::TrueQi, 0, 0},
}};

const CurrencySlot* findSlot(int type) {
    for (const CurrencySlot& slot : kSlots) {
        if (slot.type == type) return &slot;
    }
    return nullptr;
}

bool isSilver(const CurrencySlot& slot) { return slot.restReadCode != 0; }

/// A balance in 64 bits: the whole value of a single-cell currency, or silver's units and rest.
struct Balance {
    std::int64_t units = 0;
    std::int64_t rest = 0;
};

std::optional<int> readVerified(CharObject& character, int readCode) {
    const int value = gsxxxxxxxxxxxxt(readCode, &character, kGuardedReadPlaceholder,
                                      accessorCheck(readCode, kGuardedReadPlaceholder));
    if (!gsxxxxxxxxxxxxtck(readCode, &character, value, accessorCheck(readCode, value))) return std::nullopt;
    return value;
}

std::optional<Balance> readBalance(CharObject& character, const CurrencySlot& slot) {
    const auto units = readVerified(character, slot.readCode);
    if (!units) return std::nullopt;
    Balance balance{*units, 0};
    if (isSilver(slot)) {
        const auto rest = readVerified(character, slot.restReadCode);
        if (!rest) return std::nullopt;
        balance.rest = *rest;
    }
    return balance;
}

/// The balance after the change; none when it would go below 0.
std::optional<Balance> nextBalance(const Balance& old, const CurrencySlot& slot, int amount) {
    const std::int64_t change = amount;
    if (!isSilver(slot)) {
        if (old.units + change < 0) return std::nullopt;
        return Balance{old.units + change, 0};
    }
    if (change > 0) {
        const std::int64_t rest = old.rest + change % kSilverUnit;
        return Balance{old.units + change / kSilverUnit + rest / kSilverUnit, rest % kSilverUnit};
    }
    const std::int64_t spend = -change;
    if (old.units * kSilverUnit + old.rest < spend) return std::nullopt;
    Balance next{old.units - spend / kSilverUnit, old.rest - spend % kSilverUnit};
    if (next.rest < 0) {
        next.rest += kSilverUnit;
        next.units -= 1;
    }
    return next;
}

/// Whether the value and its scrambled form both stay inside 32 bits.
bool fitsCell(const CharObject& character, int writeCode, std::int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX) return false;
    const CharacterField* field = findCharacterFieldByWriteCode(writeCode);
    return field != nullptr && characterForm(character, *field).encode(value).has_value();
}

bool fitsCells(const CharObject& character, const CurrencySlot& slot, const Balance& balance) {
    return fitsCell(character, slot.writeCode, balance.units) &&
           (!isSilver(slot) || fitsCell(character, slot.restWriteCode, balance.rest));
}

bool cellsWellFormed(const CharObject& character, const CurrencySlot& slot) {
    for (const int readCode : {slot.readCode, slot.restReadCode}) {
        if (readCode == 0) continue;
        const CharacterField* field = findCharacterFieldByReadCode(readCode);
        if (field == nullptr || !characterForm(character, *field).isWellFormed((character.*(field->cell)).get())) return false;
    }
    return true;
}

std::uint32_t expectedTotal(int amount) {
    std::uint32_t total = 0;
    for (const unsigned step : k::kCurrencySteps) total += step;
    return total - static_cast<std::uint32_t>(amount);
}

GuardedValue& cellOf(CharObject& character, int writeCode) {
    return character.*(findCharacterFieldByWriteCode(writeCode)->cell);
}

bool writeValue(CharObject& character, int writeCode, std::int64_t value) {
    const int v = static_cast<int>(value);
    return gsxxxxxxxxxxxxt(writeCode, &character, v, accessorCheck(writeCode, v)) != kGuardSentinel;
}

bool writeBalance(CharObject& character, const CurrencySlot& slot, const Balance& balance) {
    return writeValue(character, slot.writeCode, balance.units) &&
           (!isSilver(slot) || writeValue(character, slot.restWriteCode, balance.rest));
}

void addSpending(IntCell& total, int amount) {
    const std::int64_t next = std::int64_t{total.get()} - amount;
    total.set(static_cast<std::int32_t>(next >= kSpendingCap ? kSpendingCap : next));
}

bool landedExactly(const CurrencySlot& slot, const Balance& old, const Balance& now, int amount) {
    const std::int64_t change = amount;
    if (!isSilver(slot)) return now.units == old.units + change && now.units != k::kCurrencyMarkerBalance;
    if (now.units == old.units && now.rest == old.rest) return false;
    return std::llabs((old.units - now.units) * kSilverUnit + (old.rest - now.rest)) == std::llabs(change);
}

}  // namespace

bool CurrencyGuard::refuse(const char* stage) {
    engine::logTagged("guard", "currency change refused: %s", stage);
    return false;
}

bool CurrencyGuard::x7m21g42(CharObject* character, int type, int amount, int check, int reason) {
    counter_ = k::kCurrencySteps[0];
    if (character == nullptr || check != currencyCheck(type, amount, reason)) return refuse("check");
    counter_ += k::kCurrencySteps[1];
    if (amount == 0) return true;
    if (x7m21g422(type, amount, check, reason) != amount) return refuse("not allowed");
    const CurrencySlot* slot = findSlot(type);
    if (slot == nullptr) return refuse("type");

    if (!cellsWellFormed(*character, *slot)) return refuse("cell");
    if (!isSilver(*slot) && character->checkValue.get() != checkValueFor(*character)) return refuse("check value");
    counter_ += k::kCurrencySteps[2];

    const auto old = readBalance(*character, *slot);
    if (!old) return refuse("read");
    counter_ += k::kCurrencySteps[3];

    const auto next = nextBalance(*old, *slot, amount);
    if (!next) return refuse("balance");
    if (!fitsCells(*character, *slot, *next)) return refuse("range");
    if (!x7m21g421(character, type, amount, check, reason)) return refuse("check text");

    CurrencyJournal journal(*character);
    journal.renew(cellOf(*character, slot->writeCode));
    if (isSilver(*slot)) journal.renew(cellOf(*character, slot->restWriteCode));
    const auto undo = [&](const char* stage) {
        journal.undo();
        return refuse(stage);
    };
    if (!writeBalance(*character, *slot, *next)) return undo("write");
    counter_ -= static_cast<std::uint32_t>(amount);

    if (amount < 0 && type == kCurrencyPremium) addSpending(character->mout, amount);
    if (amount < 0 && type == kCurrencyHonourFirst) addSpending(character->vout, amount);

    const auto now = readBalance(*character, *slot);
    if (!now || !landedExactly(*slot, *old, *now, amount)) return undo("result");
    if (isSilver(*slot) && amount > 0 && now->units > kSilverUnitsCap) {
        if (!writeBalance(*character, *slot, Balance{kSilverUnitsCap, kSilverUnit - 1})) return undo("cap");
    }

    counter_ += k::kCurrencySteps[5];
    if (counter_ != expectedTotal(amount)) return undo("steps");

    rebuildChecks(*character);
    return true;
}

int CurrencyGuard::x7m21g422(int type, int amount, int check, int reason) const {
    if (check != currencyCheck(type, amount, reason)) return kCurrencyNotAllowed;
    if (type < kCurrencyPremium || type > kCurrencyTrueQi) return kCurrencyNotAllowed;
    for (const AllowedChange& row : kAllowedChanges) {
        if ((row.types & currencyBit(type)) != 0 && row.reason == reason && amount >= row.minAmount && amount <= row.maxAmount) {
            return amount;
        }
    }
    return kCurrencyNotAllowed;
}

bool CurrencyGuard::x7m21g421(const CharObject* character, int type, int amount, int check, int reason) {
    if (character == nullptr || check != currencyCheck(type, amount, reason)) return false;
    if (x7m21g422(type, amount, check, reason) != amount) return false;
    counter_ += k::kCurrencySteps[4];
    return character->checkText.view() == checkTextFor(*character);
}

std::string CurrencyGuard::checkTextFor(const CharObject& character) {
    const auto* w = k::kCurrencyCheckText;
    const long long sum = w[0] * character.mn.get() + w[1] * character.vvl.get() + w[2] * character.vtl.get() +
                          w[3] * character.ckh.get() + w[4];
    return std::to_string(sum);
}

std::int32_t CurrencyGuard::checkValueFor(const CharObject& character) {
    const auto* w = k::kCurrencyCheckValue;
    const auto raw = [](std::int32_t cell) { return static_cast<std::uint32_t>(cell); };
    return static_cast<std::int32_t>(w[0] * raw(character.mn.get()) + w[1] * raw(character.vvl.get()) +
                                     w[2] * raw(character.vtl.get()) + w[3] * raw(character.ckh.get()) + w[4]);
}

void CurrencyGuard::rebuildChecks(CharObject& character) {
    character.checkText.set(checkTextFor(character));
    character.checkValue.set(checkValueFor(character));
}

}  // namespace game
