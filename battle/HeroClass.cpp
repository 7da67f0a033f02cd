/*
 * Builds heroes for battle and fits them to a kind and level. buildAIHeroes() reads the
 * character's level, chooses a type and level for each hero and hands the finished hero to
 * place(). buildHero() creates the hero through the delegate, then sets level, slot, upgrades,
 * skills and points, and takes the check values last. The sign of the kind decides which side's
 * formation the slot comes from.
 */
#include "battle/HeroClass.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "core/MonterObject.h"
#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedAccess.h"
#include "core/HeroObject.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "items/HeroFactory.h"

namespace game {
namespace {

constexpr int kBuiltHeroMode = 3;
constexpr int kFormationSlots = 9;
constexpr int kFirstInnerDamageKind = 186;
constexpr int kLastInnerDamageKind = 190;

/// Grades by quarter of a percentile draw.
constexpr std::array<int, 4> kGradeByQuarter{5, 6, 7, 4};

/// Rebirths and "b1" by kind, from the lowest level each row starts at.
struct UpgradeRow {
    int kind;
    int fromLevel;
    int rebirths;
    int bonus;
};
// The first matching row wins, so for one kind the higher level must stand first. Kind 4 at level
// 50 misses 85 and takes 3 and 2 from the row at 35.
constexpr UpgradeRow kUpgrades[] = {
    {3, 45, 3, 2}, {4, 85, 6, 5}, {4, 35, 3, 2}, {10, 85, 6, 5}, {10, 35, 3, 2}, {2, 65, 2, 1},
};

/// Hero types whose first skill is fixed.
struct FixedSkill {
    int heroType;
    int skillId;
};
constexpr FixedSkill kFixedSkills[] = {{126, 10562}, {131, 10008}};

/// The level band of the AI heroes: from the character's level, base + r x span, capped.
struct BandRow {
    int fromLevel;
    float base;
    float span;
    int cap;
};
// Sorted downwards for the same reason. At character level 95 a fraction of 0.5 gives 85 + 7.5,
// truncated to 92.
constexpr BandRow kBands[] = {
    {111, 105, 25, 120}, {101, 95, 25, 110}, {91, 85, 15, 100}, {81, 75, 25, 100},
    {61, 55, 25, 80},    {31, 25, 25, 50},   {0, 20, 20, 40},
};

bool losesSkills(int kind, int level) {
    return kind == 1 || kind == -1 || (kind == 2 && level <= 29) || (kind == 4 && level <= 4);
}

void takeSlots(std::vector<int>& free, const engine::RefVector<HeroObject>& heroes) {
    for (const HeroObject* hero : heroes) std::erase(free, hero->i.get());
}

// A null list counts as empty, and units without a hero take no slot.
void takeSlots(std::vector<int>& free, const engine::RefVector<MonterObject>* units) {
    if (!units) return;
    for (const MonterObject* unit : *units)
        if (unit->hero) std::erase(free, unit->hero->i.get());
}

}  // namespace

int HeroClass::bandLevel(int characterLevel) {
    for (const BandRow& row : kBands) {
        if (characterLevel < row.fromLevel) continue;
        return std::min(RandomDraws::truncate(row.base + RandomDraws::fraction() * row.span), row.cap);
    }
    // Reached just for a negative level, as the last row starts at 0.
    return 1;
}

// Levels 1 to 9 are used as given, higher ones drop by up to 5, and zero or less falls back on the
// character's band. Level 20 with a fraction of 0.5 becomes 17.
int HeroClass::aiLevel(int level, int characterLevel) {
    if (level >= 1 && level <= 9) return level;
    if (level >= 10) return RandomDraws::truncate(static_cast<float>(level) - RandomDraws::fraction() * 5.0f);
    return bandLevel(characterLevel);
}

// The level is read and then confirmed by a second call. A failed confirmation, or a missing
// delegate, player or character, gives -1, and buildAIHeroes() then builds nothing.
int HeroClass::verifiedCharacterLevel() const {
    if (!delegate_ || !player_ || !player_->character.get()) return -1;
    CharObject* character = player_->character.get();
    const int level = delegate_->gsxxxxxxxxxxxxt(CharacterRead::Level, character, kGuardedReadPlaceholder,
                                                 accessorCheck(CharacterRead::Level, kGuardedReadPlaceholder));
    return delegate_->gsxxxxxxxxxxxxtck(CharacterRead::Level, character, level, accessorCheck(CharacterRead::Level, level))
               ? level
               : -1;
}

void HeroClass::buildAIHeroes(int count, int heroType, int kind, int level, engine::RefVector<MonterObject>* playerUnits,
                              engine::RefVector<MonterObject>* enemyUnits,
                              const std::function<void(HeroObject*)>& place) {
    if (count <= 0) return;
    const int characterLevel = verifiedCharacterLevel();
    if (characterLevel < 0) return;
    for (int k = 0; k < count; ++k) {
        // A type below 1 means a new random type for each hero.
        const int type = heroType >= 1 ? heroType : RandomDraws::pickIndex(kClassPoolSize) + 1;
        const int heroLevel = aiLevel(level, characterLevel);
        // Slot 0 asks for a free one. The occupied slots are read again for each hero, so place()
        // has to enter the hero in one of those lists for the next to avoid its slot.
        if (HeroObject* hero = buildHero(type, heroLevel, kind, playerUnits, enemyUnits, 0)) place(hero);
    }
}

// Needs delegate_, player_ and the character to be present, which buildHero() checks first.
bool HeroClass::writeHero(HeroObject& hero, int code, int value) const {
    return delegate_->hsxxxxxxxxxxxxt(code, &hero, player_->character.get(), value, accessorCheck(code, value),
                                      nullptr) != kGuardSentinel;
}

HeroObject* HeroClass::buildHero(int heroType, int level, int kind, engine::RefVector<MonterObject>* playerUnits,
                                 engine::RefVector<MonterObject>* enemyUnits, int slot) {
    if (!delegate_ || !player_ || !player_->character.get()) return nullptr;
    const int magnitude = std::abs(kind);
    // Kinds outside the uncapped list cannot exceed the character's own level.
    if (std::find(std::begin(kUncappedKinds), std::end(kUncappedKinds), magnitude) == std::end(kUncappedKinds)) {
        const int characterLevel =
            delegate_->gsxxxxxxxxxxxxt(CharacterRead::Level, player_->character.get(), kGuardedReadPlaceholder,
                                       accessorCheck(CharacterRead::Level, kGuardedReadPlaceholder));
        level = std::min(level, characterLevel);
    }
    // The limit of 99 keeps a fraction of 1.0 from indexing past the four grades. A draw of 60
    // gives quarter 2 and grade 7.
    const int quarter = std::min(RandomDraws::truncate(RandomDraws::fraction() * 100.0f), 99) / 25;
    const int grade = kGradeByQuarter[static_cast<std::size_t>(quarter)];
    HeroObject* hero =
        delegate_->newHero(nullptr, heroType, grade, kBuiltHeroMode, newHeroCheck(kBuiltHeroMode, grade, heroType), false);
    if (!hero) return nullptr;
    // Comes after the cap, so a level of zero or less still ends as 1.
    level = std::max(level, 1);
    writeHero(*hero, HeroWrite::Level, level);
    hero->battleRole.set(kind);
    hero->i.set(slot != 0 ? slot : freeSlot(kind, playerUnits, enemyUnits));

    // These two kinds skip the upgrades, skills and points below.
    if (kind != kRankedKind && kind != kSquadKind) {
        int rebirthsDue = 0;
        int bonus = 0;
        for (const UpgradeRow& row : kUpgrades) {
            if (row.kind != kind || level < row.fromLevel) continue;
            rebirthsDue = row.rebirths;
            bonus = row.bonus;
            break;
        }
        // The player's own limits cap the rebirths and the second bonus, while the first bonus is
        // written as the table gives it.
        const int rebirths = std::min(rebirthsDue, player_->potentialMax1.get());
        const int bonus2 = std::min(bonus, player_->potentialMax2.get());
        writeHero(*hero, HeroWrite::Rebirths, rebirths);
        writeHero(*hero, HeroWrite::BonusValue1, bonus);
        writeHero(*hero, HeroWrite::BonusValue2, bonus2);
        if (losesSkills(kind, level)) hero->skills.clear();
        // Runs after the clearing, so a listed type has its skill even when its kind loses the
        // others.
        for (const FixedSkill& fixed : kFixedSkills) {
            if (fixed.heroType != heroType) continue;
            if (hero->skills.empty()) {
                SkillObject* skill = SkillObject::create();
                skill->b.set(0);
                hero->skills.pushBack(skill);
            }
            hero->skills[0]->a.set(fixed.skillId);
        }
        // Level 45 with 3 rebirths and a bonus of 2 gives 250 points and a quarter of 62. The
        // split is then 62, 62 and 126, or 62 and 188 in the other branch. The last share is a
        // remainder, so rounding loses no point.
        const int points = (bonus2 + level + rebirths) * 5;
        const int quarterPoints = points / 4;
        const SkillObjectOpen* first =
            hero->skills.empty() ? nullptr : player_->skillDefs.objectForKey(hero->skills[0]->a.get());
        auto& lines = hero->potentialPoints;
        if (first && first->u[0].get() >= kFirstInnerDamageKind && first->u[0].get() <= kLastInnerDamageKind) {
            lines[3].set(quarterPoints);
            lines[2].set(points - quarterPoints);
        } else {
            lines[0].set(quarterPoints);
            lines[1].set(quarterPoints);
            lines[2].set(points - 2 * quarterPoints);
        }
        spendPoints(*hero, level + rebirths + bonus);
    }
    // Taken after the writes above, so the values describe the hero as returned.
    hero->ck.set(static_cast<unsigned>(delegate_->getHeroCk2(hero)));
    hero->ck4.set(static_cast<unsigned>(delegate_->getHeroCk4(hero)));
    return hero;
}

// One level at a time, cycling through the skills, until spent or nothing can rise.
void HeroClass::spendPoints(HeroObject& hero, int points) const {
    // Ends the loop when a full pass raises nothing, as with no skills or all at their limit m.
    // Five points over skills with room for 10 and 1 give 4 and 1.
    bool raised = true;
    while (points > 0 && raised) {
        raised = false;
        for (SkillObject* skill : hero.skills) {
            if (points == 0) break;
            const SkillObjectOpen* definition = player_->skillDefs.objectForKey(skill->a.get());
            if (!definition || skill->b.get() >= definition->m.get()) continue;
            skill->b.set(skill->b.get() + 1);
            --points;
            raised = true;
        }
    }
}

// Picks at random among slots 1 to 9 not held on the hero's side. Positive kinds look at the enemy
// lists, zero and negative ones at the player's. A full formation gives 0.
int HeroClass::freeSlot(int kind, engine::RefVector<MonterObject>* playerUnits,
                        engine::RefVector<MonterObject>* enemyUnits) const {
    std::vector<int> free;
    for (int slot = 1; slot <= kFormationSlots; ++slot) free.push_back(slot);
    if (kind > 0) {
        takeSlots(free, enemyUnits);
        takeSlots(free, player_->opponentHeroes);
    } else {
        takeSlots(free, playerUnits);
        takeSlots(free, player_->escortHeroes);
    }
    return RandomDraws::pickFrom(free).value_or(0);
}

}  // namespace game
