#include "core/WearerCheck.h"

#include <cstddef>
#include <cstdint>

#include "core/FieldCodes.h"
#include "core/GuardedAccess.h"

namespace game {
namespace {

constexpr int kAlwaysUsableType = 50;
constexpr int kUnboundSourceMark = 100;

int readLevel(CharObject* character) {
    constexpr int kCode = CharacterRead::Level;
    return gsxxxxxxxxxxxxt(kCode, character, kGuardedReadPlaceholder, accessorCheck(kCode, kGuardedReadPlaceholder));
}

int readHeroLevel(HeroObject* hero, CharObject* character) {
    constexpr int kCode = HeroRead::Level;
    return hsxxxxxxxxxxxxt(kCode, hero, character, kGuardedReadPlaceholder, accessorCheck(kCode, kGuardedReadPlaceholder), nullptr);
}

/// Potential points plus bonus of one primary attribute, summed without overflow.
std::int64_t attribute(const HeroObject& hero, std::size_t which) {
    return std::int64_t{hero.potentialPoints[which].get()} + hero.potentialBonuses[which].get();
}

}  // namespace

bool checkValid(const ItemObjectOpen* definition, const ItemObject* item, HeroObject* hero, CharObject* character,
                const HeroObjectOpen* heroType) {
    if (definition == nullptr) return false;
    if (definition->t.get() >= kAlwaysUsableType) return true;
    if (hero != nullptr && definition->p.get() > 0 && definition->p.get() != hero->a.get()) return false;
    if (item != nullptr && item->m.get() == kUnboundSourceMark) return true;
    const int required = definition->l.get();
    if (readLevel(character) < required) return false;
    if (hero == nullptr) return true;
    if (readHeroLevel(hero, character) < required) return false;
    if (attribute(*hero, 0) < definition->s.get()) return false;
    if (attribute(*hero, 1) < definition->v.get()) return false;
    if (definition->k.get() && (heroType == nullptr || definition->m.get() != heroType->g.get())) return false;
    return true;
}

}  // namespace game
