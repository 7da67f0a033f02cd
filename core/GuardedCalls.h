#pragma once

#include "core/GuardedAccess.h"
#include "core/ScrambleForm.h"

namespace game {

// The guarded accessors called the way game code calls them: each forms its own check
// argument, item fields are addressed by their plain code and value, and a refused call
// answers kGuardSentinel (false for the verifiers).

inline int readStat(CharObject& character, int code) {
    return gsxxxxxxxxxxxxt(code, &character, kGuardedReadPlaceholder, accessorCheck(code, kGuardedReadPlaceholder));
}
inline bool statIs(const CharObject& character, int code, int value) {
    return gsxxxxxxxxxxxxtck(code, &character, value, accessorCheck(code, value));
}
/// `code` is the stat's write code.
inline int writeStat(CharObject& character, int code, int value) {
    return gsxxxxxxxxxxxxt(code, &character, value, accessorCheck(code, value));
}

/// `code` is the hero stat's write code; bond fields name their bond.
inline int writeHeroField(HeroObject& hero, const CharObject& character, int code, int value,
                          NhanduyenObject* bond = nullptr) {
    return hsxxxxxxxxxxxxt(code, &hero, &character, value, accessorCheck(code, value), bond);
}

inline int readItemField(ItemObject& item, const CharObject& character, int code) {
    const int scaled = code * kItemScale;
    return gxxxxxxxxxxxxt(code, scaled, &item, &character, itemReadCheck(code, scaled, item.a.get()));
}
inline bool itemFieldIs(ItemObject& item, const CharObject& character, int code, int value) {
    return gxxxxxxxxxxxxtck(code, value, &item, &character, itemVerifyCheck(code, value, item.a.get()));
}
/// The scaled value wraps in 32 bits, so an outside value too large to hold is refused by
/// the accessor instead of overflowing here.
inline int writeItemField(ItemObject& item, const CharObject& character, int code, int value) {
    const int scaled = code * kItemScale;
    return sxxxxxxxxxxxxt(code, scaled, &item, &character, wrapMul(value, kItemScale),
                          itemWriteCheck(code, scaled, value, item.a.get()));
}

}  // namespace game
