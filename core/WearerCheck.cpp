/*
 * Decides whether an item may be used, from its definition, the item itself, the hero and the
 * character. checkValid runs its tests in a fixed order, and some early ones accept at once and
 * skip the rest, so moving a test changes the answers. The sect rule stands apart in sectAllows,
 * which checkValid does not call.
 */
#include "core/WearerCheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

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

/// The first UTF-8 character of `text`; empty for an empty text.
std::string_view firstCharacter(std::string_view text) {
    if (text.empty()) return {};
    const auto lead = static_cast<unsigned char>(text.front());
    // A byte that cannot lead a character counts as one byte long, and the min below keeps a
    // cut-off character within the text.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return text.substr(0, std::min(length, text.size()));
}

}  // namespace

// An unbound definition passes even without a hero type; a bound one with an empty sect text
// passes for nobody.
bool sectAllows(const ItemObjectOpen& definition, const HeroObjectOpen* heroType) {
    if (!definition.q.get()) return true;
    if (heroType == nullptr) return false;
    const std::string_view letter = firstCharacter(definition.o.view());
    return !letter.empty() && letter == firstCharacter(heroType->o.view());
}

bool checkValid(const ItemObjectOpen* definition, const ItemObject* item, HeroObject* hero, CharObject* character,
                const HeroObjectOpen* heroType) {
    if (definition == nullptr) return false;
    if (definition->t.get() >= kAlwaysUsableType) return true;
    // A positive value must match the hero's even for an item the next line would accept; zero or
    // less asks for nothing.
    if (hero != nullptr && definition->p.get() > 0 && definition->p.get() != hero->a.get()) return false;
    if (item != nullptr && item->m.get() == kUnboundSourceMark) return true;
    // With a hero, both levels must reach this: required 20 with character 25 and hero 18 is
    // refused.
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
