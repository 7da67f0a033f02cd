#pragma once

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/GuardedAccess.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/NhanduyenObject.h"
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

/// `code` is the hero stat's read code; bond fields name their bond.
inline int readHeroField(HeroObject& hero, const CharObject& character, int code, NhanduyenObject* bond = nullptr) {
    return hsxxxxxxxxxxxxt(code, &hero, &character, kGuardedReadPlaceholder, accessorCheck(code, kGuardedReadPlaceholder),
                           bond);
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

/// The same calls made through a host's ActionDelegate, as popups and the host screens'
/// parts make them.
class GuardedReads {
public:
    GuardedReads(ActionDelegate& delegate, CharObject* character) : delegate_(delegate), character_(character) {}

    int stat(int code) const {
        return delegate_.gsxxxxxxxxxxxxt(code, character_, kGuardedReadPlaceholder,
                                         accessorCheck(code, kGuardedReadPlaceholder));
    }
    bool statIs(int code, int value) const {
        return delegate_.gsxxxxxxxxxxxxtck(code, character_, value, accessorCheck(code, value));
    }
    /// A write code of the character (10-17, 25, 51-55, 111-117).
    int writeStat(int code, int value) const {
        return delegate_.gsxxxxxxxxxxxxt(code, character_, value, accessorCheck(code, value));
    }
    int hero(int code, HeroObject* hero, NhanduyenObject* bond = nullptr) const {
        return delegate_.hsxxxxxxxxxxxxt(code, hero, character_, kGuardedReadPlaceholder,
                                         accessorCheck(code, kGuardedReadPlaceholder), bond);
    }
    bool heroIs(int code, HeroObject* hero, int value) const {
        return delegate_.hsxxxxxxxxxxxxtck(code, hero, character_, value, accessorCheck(code, value), nullptr);
    }
    int item(int code, ItemObject* item) const {
        const int scaled = code * kItemScale;
        return delegate_.gxxxxxxxxxxxxt(code, scaled, item, character_, itemReadCheck(code, scaled, item->a.get()));
    }
    /// An item field written through the host; the answer carries no information.
    void writeItem(int code, ItemObject* item, int value) const {
        const int scaled = code * kItemScale;
        delegate_.sxxxxxxxxxxxxt(code, scaled, item, wrapMul(value, kItemScale),
                                 itemWriteCheck(code, scaled, value, item->a.get()));
    }
    /// Both check words of the character agree with its values.
    bool characterChecks() const {
        return character_ && checkWordsHold(*character_);
    }
    /// The same, asked of the host as a popup does: `ck` against getData2Ck, then `ck4`
    /// against getData4Ck.
    bool hostChecksHold() const {
        return character_ && character_->ck.get() == static_cast<unsigned>(delegate_.getData2Ck(character_)) &&
               character_->ck4.get() == static_cast<unsigned>(delegate_.getData4Ck(character_));
    }

private:
    ActionDelegate& delegate_;
    CharObject* character_;
};

}  // namespace game
