/*
 * Rebuilds a summoned item or hero from the decimal numbers packed in a SummonObject's words, the
 * reverse of the packing in SummonRolls. A factory makes the object first, its details are then
 * overwritten from the words, and the check words are stored after the last guarded write.
 * Stacking items try raiseStack before anything is made, and boxed ones are handed to ItemPacking
 * at the end. Both grants return null when the player has no character, since the guarded fields
 * are written through it.
 */
#include "items/SummonGrant.h"

#include <array>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/SkillObject.h"
#include "core/SummonObject.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "items/FactoryChecks.h"
#include "items/HeroFactory.h"
#include "items/ItemFactory.h"
#include "items/ItemPacking.h"

namespace game {
namespace {

// A summoned hero is made plain (grade 1, mode 1) and then given the result's numbers.
constexpr int kPlainGrade = 1;
constexpr int kPlainMode = 1;

/// Where a bond's numbers sit: its word (0-based), and its linked type cut from word 7 as
/// (word 7 mod modulus) / divisor, modulus 0 taking the whole word.
struct BondWord {
    std::size_t word;
    int modulus;
    int divisor;
};
/// Bond 3, bond 2, bond 1: the rebuilt hero lists them in reverse order of the packing.
constexpr std::array<BondWord, 3> kBondsReversed{{{12, 0, 10000}, {10, 10000, 100}, {8, 100, 1}}};

// The index is 0-based, while word numbers in the comments count from 1: word 7 is index 6.
int word(const SummonObject& result, std::size_t index) { return result.data[index].get(); }

}  // namespace

bool SummonGrant::isBoxed(const ItemObjectOpen& definition) { return definition.c.get() != 1 || definition.h.get() != 1; }

bool SummonGrant::isStacking(const ItemObjectOpen& definition) {
    return definition.t.get() == 200 || definition.t.get() == 302;
}

// Adds one to the first bag item of this definition whose check words hold and whose count is
// below kFullStack: 49 becomes 50, and a stack at 50 is passed over. Null tells grantItem to make
// a new item. The character must exist, which grantItem has checked.
ItemObject* SummonGrant::raiseStack(int definitionId) {
    const CharObject& character = *player_.character;
    for (ItemObject* item : player_.bag) {
        if (item->a.get() != definitionId || !checkWordsHold(*item)) continue;
        const int count = readItemField(*item, character, ItemCode::Level);
        if (count >= kFullStack) continue;
        writeItemField(*item, character, ItemCode::Level, count + 1);
        // The count has changed, so the check words are renewed; the next call tests them before
        // it reads the count.
        storeCheckWords(*item);
        return item;
    }
    return nullptr;
}

ItemObject* SummonGrant::grantItem(const SummonObject& result, ItemObjectOpen& definition) {
    CharObject* character = player_.character.get();
    if (!character) return nullptr;
    const int id = definition.i.get();
    // Index 1 holds the source, two digits of tier and one of element: 132104 gives source 132,
    // tier 10 and element 4.
    const int source = word(result, 1) / 1000;
    const int tier = word(result, 1) / 10 % 100;
    const int element = word(result, 1) % 10;
    // A raised stack takes nothing but the count: the result's source, tier, element and lines go
    // unused.
    if (isStacking(definition))
        if (ItemObject* stack = raiseStack(id)) return stack;
    const bool boxed = isBoxed(definition);
    ItemFactory factory(player_);
    ItemObject* item = factory.newItem(&definition, 1, 1, 1, boxed, 0, tier, newItemFirstCheck(0, 1, tier, id), 0,
                                       newItemSecondCheck(0));
    if (!item) {
        engine::log("it sum null = %d", id);
        return nullptr;
    }
    const engine::RefPtr<ItemObject> keep(item);
    factory.addFridx(item, source, addFridxCheck(id, source));
    item->d.set(element);
    writeItemField(*item, *character, ItemCode::Tier, tier);
    for (int line = 0; line < ItemObject::kOptionLines; ++line) {
        const auto at = static_cast<std::size_t>(2 + 2 * line);
        writeItemField(*item, *character, ItemCode::FirstOptionCode + line, word(result, at));
        writeItemField(*item, *character, ItemCode::FirstOptionValue + line, word(result, at + 1));
    }
    storeCheckWords(*item);
    item->u.set(itemThirdCheck(*item));
    // Without a box in the bag the packed item is nobody's: it is lost, not shown.
    if (boxed && !ItemPacking(player_).addHop(item, source, addHopGuard(source, id))) {
        engine::logDebug("summon", "no box for item %d: the bag is full", id);
        return nullptr;
    }
    return item;
}

HeroObject* SummonGrant::grantHero(const SummonObject& result) {
    CharObject* character = player_.character.get();
    if (!character) return nullptr;
    const int type = word(result, 0) / 10;
    HeroObject* hero =
        HeroFactory(player_).newHero(nullptr, type, kPlainGrade, kPlainMode, newHeroCheck(kPlainMode, kPlainGrade, type), true);
    if (!hero) return nullptr;
    // The new hero's own skills go, so that only the result's remain; a 0 in the result means no
    // skill and adds none.
    hero->skills.clear();
    for (std::size_t at = 7; at <= 15; at += 2) {
        if (word(result, at) == 0) continue;
        SkillObject* skill = SkillObject::create();
        skill->a.set(word(result, at));
        skill->b.set(0);
        hero->skills.pushBack(skill);
    }
    hero->bonds.clear();
    const int linked = word(result, 6);
    for (const BondWord& packed : kBondsReversed) {
        // With 120507 packed, bond 3 links to type 12, bond 2 to type 5 and bond 1 to type 7.
        const int linkedType = (packed.modulus == 0 ? linked : linked % packed.modulus) / packed.divisor;
        // The loader drops a bond to the hero's own type, which would break the file's sum.
        if (linkedType == 0 || linkedType == type) continue;
        NhanduyenObject* bond = NhanduyenObject::create();
        writeHeroField(*hero, *character, HeroWrite::BondType, linkedType, bond);
        // The word is kind x 1000 + value: 2015 is kind 2 with value 15.
        writeHeroField(*hero, *character, HeroWrite::BondKind, word(result, packed.word) / 1000, bond);
        writeHeroField(*hero, *character, HeroWrite::BondValue, word(result, packed.word) % 1000, bond);
        hero->bonds.pushBack(bond);
    }
    const struct {
        int code;
        int value;
    } plain[] = {{HeroWrite::Rebirths, 0}, {HeroWrite::Level, 1}, {HeroWrite::Experience, 0}, {HeroWrite::Star, 0},
                 {HeroWrite::Grade, word(result, 1)}, {HeroWrite::BonusValue1, 0}, {HeroWrite::BonusValue2, 0}};
    for (const auto& field : plain) writeHeroField(*hero, *character, field.code, field.value);
    for (int k = 0; k < HeroObject::kMeridians; ++k) writeHeroField(*hero, *character, HeroWrite::Meridian1 + k, 0);
    int digits = word(result, 14);
    for (int k = 0; k < HeroObject::kPotentialLines; ++k, digits /= 10)
        writeHeroField(*hero, *character, HeroWrite::PotentialLine1 + k, digits % 10);
    storeCheckWords(*hero);
    return hero;
}

}  // namespace game
