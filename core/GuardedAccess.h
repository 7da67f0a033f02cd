#pragma once

#include <cstdint>

#include "core/CharObject.h"
#include "core/GameConstants.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/NhanduyenObject.h"

namespace game {

/// Returned by every guarded accessor that refuses a call.
inline constexpr int kGuardSentinel = constants::kGuardSentinel;
/// The value every caller passes to a guarded read.
inline constexpr int kGuardedReadPlaceholder = 10;
/// Item calls pass the code (and the written value) also multiplied by this factor.
inline constexpr int kItemScale = 3;

// --- check arguments, computed at each call site (32-bit wrapping)

constexpr int accessorCheck(int code, int value) {
    const auto c = static_cast<std::uint32_t>(code);
    return static_cast<int>(constants::kAccessorCheckP * static_cast<std::uint32_t>(value) + constants::kAccessorCheckQ * c * c);
}
constexpr int itemReadCheck(int code, int scaledCode, int definitionId) {
    const auto* k = constants::kItemCheck;
    return static_cast<int>(k[0] * static_cast<std::uint32_t>(scaledCode) + k[1] * static_cast<std::uint32_t>(code) +
                            k[2] * static_cast<std::uint32_t>(definitionId) + k[3]);
}
constexpr int itemWriteCheck(int code, int scaledCode, int value, int definitionId) {
    const auto* k = constants::kItemCheck;
    return static_cast<int>(static_cast<std::uint32_t>(code) * (k[4] * static_cast<std::uint32_t>(value) + k[5]) +
                            k[0] * static_cast<std::uint32_t>(scaledCode) + k[2] * static_cast<std::uint32_t>(definitionId) + k[3]);
}
constexpr int itemVerifyCheck(int code, int value, int definitionId) {
    const auto* k = constants::kItemCheck;
    return static_cast<int>(k[0] * static_cast<std::uint32_t>(value) + k[1] * static_cast<std::uint32_t>(code) +
                            k[2] * static_cast<std::uint32_t>(definitionId) + k[3]);
}

// --- character: write codes store and return the new cell, read codes return the value

int gsxxxxxxxxxxxxt(int code, CharObject* character, int value, int check);
bool gsxxxxxxxxxxxxtck(int code, const CharObject* character, int value, int check);

// --- hero and bond (bond needed for codes 111-113 / 211-213 only)

int hsxxxxxxxxxxxxt(int code, HeroObject* hero, const CharObject* character, int value, int check, NhanduyenObject* bond);
bool hsxxxxxxxxxxxxtck(int code, HeroObject* hero, const CharObject* character, int value, int check, NhanduyenObject* bond);

// --- item: the root passes its current character (key and offset of the item forms)

int gxxxxxxxxxxxxt(int code, int scaledCode, ItemObject* item, const CharObject* character, int check);
/// Stores scaledValue / kItemScale. The result carries no information.
int sxxxxxxxxxxxxt(int code, int scaledCode, ItemObject* item, const CharObject* character, int scaledValue, int check);
bool gxxxxxxxxxxxxtck(int code, int value, ItemObject* item, const CharObject* character, int check);

}  // namespace game
