#pragma once

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/GuardedAccess.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/NhanduyenObject.h"

namespace game {

/// The guarded reads a host screen, its parts and its popups make through an ActionDelegate, each with the
/// check argument its code and value require.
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
