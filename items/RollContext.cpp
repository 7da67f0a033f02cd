/*
 * Supplies the character values that option rolls use. Level and rebirths go through one guarded
 * read, while the other getters here read their cells directly; all of them give 0 without a
 * current character. A skill is checked by recomputing its static check and comparing it with the
 * stored one.
 */
#include "items/RollContext.h"

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedAccess.h"
#include "core/SkillObjectOpen.h"

namespace game {
namespace {


}  // namespace

// The code and placeholder given to accessorCheck must be the ones given to the accessor.
int RollContext::readGuarded(int code) const {
    CharObject* c = player_.character.get();
    if (c == nullptr) return 0;
    return gsxxxxxxxxxxxxt(code, c, kGuardedReadPlaceholder, accessorCheck(code, kGuardedReadPlaceholder));
}

int RollContext::characterLevel() const { return readGuarded(CharacterRead::Level); }

int RollContext::resetCount() const { return readGuarded(CharacterRead::Rebirths); }

int RollContext::videoGifts() const { return character() != nullptr ? character()->cas.get() : 0; }

int RollContext::serverId() const { return character() != nullptr ? character()->aid.get() : 0; }

int RollContext::luckTimer() const { return character() != nullptr ? character()->t610.get() : 0; }

bool RollContext::hasValidCheck(const SkillObjectOpen& skill) {
    return getStaticCk(kStaticSkill, nullptr, nullptr, nullptr, &skill, nullptr, nullptr) == skill.staticCheck.get();
}

}  // namespace game
