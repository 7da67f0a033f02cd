/*
 * Builds a hero in two stages: a blueprint is rolled or unpacked first, then written into a new
 * record. The type is stored before anything else because the guarded writes depend on it, and the
 * check words are stored after the serial and all other values. A hero joins the player's list
 * only as the last step, so a refused write never leaves a partial hero there.
 */
#include "items/HeroFactory.h"

#include <array>
#include <optional>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedAccess.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/NhanduyenObject.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/SkillObject.h"
#include "engine/Log.h"
#include "items/HeroLinkUnpack.h"
#include "items/HeroRoll.h"
#include "items/HeroSerial.h"
#include "items/HeroStatCells.h"

namespace game {
namespace {

constexpr std::array<int, 5> kModes{1, 3, 10, 15, 20};
constexpr int kLowestGrade = 0;
constexpr int kHighestGrade = 7;

// The writer reports a refusal by returning the guard sentinel, which this turns into false. The
// bond is passed only for codes that write to a bond instead of the hero.
bool writeGuarded(HeroObject& hero, CharObject& character, int code, int value, NhanduyenObject* bond = nullptr) {
    return writeHeroField(hero, character, code, value, bond) != kGuardSentinel;
}

}  // namespace

bool HeroFactory::isMode(int mode) {
    for (const int allowed : kModes) {
        if (allowed == mode) return true;
    }
    return false;
}

HeroObject* HeroFactory::newHero(ItemObject* source, int heroType, int grade, int mode, int check, bool add) {
    engine::log("th1");
    // The bounds are inclusive, so grades 0 to 7 pass. A log with "th1" but no "th2" after it
    // means that this test refused the call.
    if (!isMode(mode) || grade < kLowestGrade || grade > kHighestGrade || check != newHeroCheck(mode, grade, heroType)) {
        return nullptr;
    }
    engine::log("th2");
    CharObject* character = player_.character.get();
    if (character == nullptr) {
        engine::logError("HeroFactory", "no current character");
        return nullptr;
    }
    // The guarded forms divide by the hero type: a type of 0 or below cannot be stored.
    if (source == nullptr && heroType <= 0) return nullptr;

    const HeroObjectOpen* definition = player_.heroDefs.objectForKey(heroType);
    if (add && definition == nullptr) return nullptr;
    // Without a definition, which is possible only when not adding, the element is drawn at
    // random. Only the roll uses it; an unpacked hero does not.
    const int element = definition != nullptr ? definition->b.get() : RandomDraws::wrap(kElementCount);

    HeroObject* hero = HeroObject::create();
    std::optional<HeroBlueprint> blueprint;
    if (source != nullptr) {
        blueprint = HeroLinkUnpack::unpack(*source, *character);
        if (!blueprint || blueprint->type <= 0) return nullptr;
    } else {
        blueprint = HeroRoll(player_, bondTypes_).roll(heroType, grade, mode, element, definition != nullptr);
    }
    // The guarded forms divide by this type, so it must be in place before write. For a source
    // item it comes from the blueprint, not from the heroType argument.
    hero->a.set(blueprint->type);
    if (!write(*hero, *blueprint, *character)) {
        engine::logError("HeroFactory", "hero type %d refused a guarded write", blueprint->type);
        return nullptr;
    }
    // Drawn while the new hero is still outside the list, so its own record is not among the
    // heroes passed in.
    hero->b.set(HeroSerial::draw(player_.heroes, blueprint->type, add));
    storeCheckWords(*hero);
    if (add) player_.heroes.pushBack(hero);
    return hero;
}

bool HeroFactory::write(HeroObject& hero, const HeroBlueprint& blueprint, CharObject& character) const {
    for (const HeroBlueprint::Bond& made : blueprint.bonds) {
        NhanduyenObject* bond = NhanduyenObject::create();
        // The three writes fill a bond that is not yet attached; it joins the hero only when all
        // of them succeed.
        if (!writeGuarded(hero, character, HeroWrite::BondType, made.linkedType, bond) ||
            !writeGuarded(hero, character, HeroWrite::BondKind, made.code, bond) ||
            !writeGuarded(hero, character, HeroWrite::BondValue, made.value, bond)) {
            return false;
        }
        hero.bonds.pushBack(bond);
    }
    for (const int id : blueprint.skills) {
        SkillObject* skill = SkillObject::create();
        skill->a.set(id);
        hero.skills.pushBack(skill);
    }
    // Each && stops at the first refusal, and the loops below test the same flag, so no further
    // guarded write is tried after a failure.
    bool written = writeGuarded(hero, character, HeroWrite::Rebirths, 0) && writeGuarded(hero, character, HeroWrite::Level, 1) &&
                   writeGuarded(hero, character, HeroWrite::Experience, 0) && writeGuarded(hero, character, HeroWrite::Star, 0);
    for (int k = 0; k < HeroObject::kMeridians && written; ++k) written = writeGuarded(hero, character, HeroWrite::Meridian1 + k, 0);
    written = written && writeGuarded(hero, character, HeroWrite::Grade, blueprint.grade);
    for (int k = 0; k < HeroObject::kPotentialLines && written; ++k) {
        // The blueprint holds four potentials, so kPotentialLines must not exceed four.
        written = writeGuarded(hero, character, HeroWrite::PotentialLine1 + k, blueprint.potentials[static_cast<std::size_t>(k)]);
    }
    return written && writeGuarded(hero, character, HeroWrite::BonusValue1, 0) &&
           writeGuarded(hero, character, HeroWrite::BonusValue2, 0);
}

}  // namespace game
