/*
 * Adds up one number from the squad heroes and the card-slot items. compute walks both lists,
 * heroTerm gives one hero's share and bondTerm one bond's share within it. Totals and products are
 * reduced to 32 bits, so huge values wrap in a defined way instead of overflowing. Stats that need
 * checking are read through one GuardedReads, made for the player's character and passed down.
 */
#include "screens/city/CombatPower.h"

#include <array>
#include <cstdint>

#include "core/ActionDelegate.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/SkillObjectOpen.h"

namespace game {
namespace {

constexpr int kBondInSquad = 135;
constexpr int kBondOwned = 15;

/// A 32-bit signed sum that wraps instead of overflowing.
class Sum {
public:
    // Unsigned addition wraps modulo 2^32, where signed overflow would be undefined.
    Sum& add(std::int64_t term) {
        value_ += static_cast<std::uint32_t>(term);
        return *this;
    }
    // Negative values survive the unsigned product: 25 times -2 gives 4294967246, which value()
    // reads back as -50.
    Sum& add(std::int64_t factor, int value) {
        return add(static_cast<std::int64_t>(static_cast<std::uint32_t>(factor) * static_cast<std::uint32_t>(value)));
    }
    int value() const { return static_cast<int>(value_); }

private:
    std::uint32_t value_ = 0;
};

int wrap(std::int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }
int square(int value) { return wrap(static_cast<std::int64_t>(value) * value); }
/// Integer division truncating toward zero; 0 for a zero divisor.
int quotient(int dividend, int divisor) {
    if (divisor == 0) return 0;
    // Dividing in 64 bits keeps the lowest int divided by -1 from overflowing; the result then
    // wraps back to the lowest int.
    return wrap(static_cast<std::int64_t>(dividend) / divisor);
}

bool inSquad(const HeroObject& hero) { return hero.i.get() >= 1; }

// A squad hero of the linked type settles the bond at 135 at once. One outside the squad is only
// remembered, because a later hero of the same type may still be in it; 15 is given after the
// whole list has been searched.
int bondTerm(const PlayerClass& player, const GuardedReads& reads, HeroObject* hero, NhanduyenObject* bond) {
    const int linkedType = reads.hero(HeroRead::BondType, hero, bond);
    bool owned = false;
    for (const HeroObject* other : player.heroes) {
        if (other->a.get() != linkedType) continue;
        if (inSquad(*other)) return kBondInSquad;
        owned = true;
    }
    return owned ? kBondOwned : 0;
}

int heroTerm(const PlayerClass& player, const GuardedReads& reads, HeroObject* hero) {
    Sum sum;
    const int stars = reads.hero(HeroRead::Star, hero);
    const int grade = reads.hero(HeroRead::Grade, hero);
    const int level = reads.hero(HeroRead::Level, hero);
    // With grade 3, level 50, 2 rebirths and 10 stars: 13 * (9 + 2500) = 32617, plus 3800, plus 3
    // * (10 / 3 = 3) = 9, makes 36426.
    sum.add(13, wrap(static_cast<std::int64_t>(square(grade)) + square(level)))
        .add(1900, reads.hero(HeroRead::Rebirths, hero))
        .add(3, quotient(stars, grade));
    // The meridians are summed before the division, so remainders pool: 7 and 8 together give 15 /
    // 10 = 1, but divided singly they would give 0. The loop relies on their read codes being
    // consecutive.
    Sum meridians;
    for (int k = 0; k < HeroObject::kMeridians; ++k) meridians.add(reads.hero(HeroRead::Meridian1 + k, hero));
    sum.add(10, wrap(static_cast<std::int64_t>(reads.hero(HeroRead::BonusValue1, hero)) + reads.hero(HeroRead::BonusValue2, hero)))
        .add(quotient(meridians.value(), 10));
    for (const IntCell& points : hero->potentialPoints) sum.add(2, points.get());
    for (const SkillObject* skill : hero->skills) {
        sum.add(25, skill->b.get());
        if (const SkillObjectOpen* definition = player.skillDefs.objectForKey(skill->a.get()))
            sum.add(12, definition->l.get());
    }
    for (ItemObject* item : hero->it) {
        // The tier counts even when the item has no definition; only the definition's share is
        // lost then.
        sum.add(55, reads.item(ItemCode::Tier, item));
        if (const ItemObjectOpen* definition = player.itemDefs.objectForKey(item->a.get()))
            sum.add(24, definition->z.get()).add(definition->l.get());
    }
    for (NhanduyenObject* bond : hero->bonds) sum.add(bondTerm(player, reads, hero, bond));
    return sum.value();
}

}  // namespace

int CombatPower::compute(PlayerClass& player, ActionDelegate& delegate) {
    const GuardedReads reads(delegate, player.character.get());
    Sum sum;
    for (HeroObject* hero : player.heroes)
        if (inSquad(*hero)) sum.add(heroTerm(player, reads, hero));
    for (ItemObject* item : player.cardSlots) {
        const ItemObjectOpen* definition = player.itemDefs.objectForKey(item->a.get());
        // Unlike a worn item, a card without a definition adds nothing, not even its tier. A
        // counted card of tier 2 with z 3 and l 40 adds 150 + 102 + 40 = 292.
        if (!definition || definition->t.get() == kUncountedCardType) continue;
        sum.add(75, reads.item(ItemCode::Tier, item)).add(34, definition->z.get()).add(definition->l.get());
    }
    return sum.value();
}

}  // namespace game
