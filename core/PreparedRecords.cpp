/*
 * Fills a character or a hero record step by step, the way the game's own writers would. Guarded
 * values go through writeStat and writeHeroField, plain cells are set directly, and the check
 * words are stored last. A hero is written against its character, so the character has to be made
 * first.
 */
#include "core/PreparedRecords.h"

#include "core/CharacterFields.h"
#include "core/Checksums.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/GuardedCalls.h"
#include "core/NhanduyenObject.h"
#include "core/SkillObject.h"

namespace game {
namespace {

// The keys creation hands out, chosen once: scramble key, offset factor, id.
constexpr int kScrambleKey = 5;
constexpr int kOffsetFactor = 3;
constexpr int kCharacterId = 1;
constexpr int kVersion = 22012;
constexpr int kRecordStamp = 452806123;
constexpr int kSaveCounter = 40;
constexpr int kSilverPerUnit = 10000;

// Guarded write codes.
constexpr int kLevel = 11;
constexpr int kPremium = 12;
constexpr int kSilverUnits = 15;
constexpr int kExperience = 16;
constexpr int kSilverRest = 25;
constexpr int kFirstBuilding = 51;

}  // namespace

std::unique_ptr<CharObject> makeSavedCharacter(int level, int premium, int silver) {
    auto character = std::make_unique<CharObject>();
    CharObject& c = *character;
    c.sch.set(kScrambleKey);
    // For id 1 this is 3 x (1 + 1) = 6; it has to change along with the id.
    c.sit.set(kOffsetFactor * (kCharacterId + 1));
    c.id.set(kCharacterId);
    c.ver.set(kVersion);
    c.idr.set(kRecordStamp);
    c.cet.set(kSaveCounter);
    c.map.set(1);
    c.name.set("Tiêu Dao Tử");
    // Every guarded value is written, as creation does: a cell never written holds no value.
    for (const CharacterField& field : characterFields()) writeStat(c, field.writeCode, 0);
    // These calls replace zeros written by the loop above, so they must come after it.
    writeStat(c, kLevel, level);
    writeStat(c, kExperience, 1234);
    writeStat(c, kPremium, premium);
    // The amount is split in two: 105000 becomes 10 units and a rest of 5000.
    writeStat(c, kSilverUnits, silver / kSilverPerUnit);
    writeStat(c, kSilverRest, silver % kSilverPerUnit);
    writeStat(c, kFirstBuilding, 1);
    // From here on values are derived from the record as it stands, so a stat written later would
    // not be counted in them.
    c.lmr.set(computeLmr(c));
    c.cll.set(computeCll(c));
    CurrencyGuard::rebuildChecks(c);
    storeCheckWords(c);
    return character;
}

HeroObject* makeHero(CharObject& character, const HeroSpec& spec, const std::vector<ItemObject*>& worn) {
    HeroObject* hero = HeroObject::create();
    hero->a.set(spec.type);
    writeHeroField(*hero, character, 10, spec.rebirth);
    writeHeroField(*hero, character, 11, spec.level);
    writeHeroField(*hero, character, 16, spec.experience);
    writeHeroField(*hero, character, 29, spec.grade);
    writeHeroField(*hero, character, 59, spec.star);
    // Consecutive codes address consecutive entries: 101-104 for potential, 105-106 for bonus and
    // 51-58 for meridians.
    for (int n = 0; n < 4; ++n) writeHeroField(*hero, character, 101 + n, spec.potential[static_cast<std::size_t>(n)]);
    for (int n = 0; n < 2; ++n) writeHeroField(*hero, character, 105 + n, spec.bonus[static_cast<std::size_t>(n)]);
    for (int n = 0; n < 8; ++n) writeHeroField(*hero, character, 51 + n, spec.meridians[static_cast<std::size_t>(n)]);
    for (const auto& values : spec.bonds) {
        NhanduyenObject* bond = NhanduyenObject::create();
        // The bond is passed along as the extra argument, because codes 111-113 are the same for
        // every bond of the hero.
        writeHeroField(*hero, character, 111, values[0], bond);
        writeHeroField(*hero, character, 112, values[1], bond);
        writeHeroField(*hero, character, 113, values[2], bond);
        hero->bonds.pushBack(bond);
    }
    hero->b.set(spec.serial);
    hero->i.set(spec.slot);
    for (int n = 0; n < 4; ++n) hero->potentialPoints[static_cast<std::size_t>(n)].set(spec.points[static_cast<std::size_t>(n)]);
    for (const auto& [id, level] : spec.skills) {
        SkillObject* skill = SkillObject::create();
        skill->a.set(id);
        skill->b.set(level);
        hero->skills.pushBack(skill);
    }
    // The hero's list receives the caller's item pointers, in the given order and without a null
    // test.
    for (ItemObject* item : worn) hero->it.pushBack(item);
    // This comes after skills, bonds and items are in, so the words are made from the complete
    // hero.
    storeCheckWords(*hero);
    return hero;
}

}  // namespace game
