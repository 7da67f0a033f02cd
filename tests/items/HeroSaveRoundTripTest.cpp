/*
 * Proves that a saved hero holds enough to rebuild its computed values. The test builds a hero
 * with skills, bonds and worn items, recomputes it and takes a Derived snapshot, then writes the
 * squad file and reads the hero back. The reloaded hero must pass its check words and start with
 * empty stats before a second recompute is compared with the snapshot. Both runs need an
 * equivalent partner list, since bonds depend on who is in it.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/HeroFiles.h"
#include "core/SaveNodeReader.h"
#include "items/UpcCheckWords.h"
#include "HeroWorld.h"

using namespace game;
using S = HeroStat;

namespace {

/// What a recomputation builds; none of it is saved.
struct Derived {
    std::array<int, kHeroStatCount> stats{};
    std::array<int, 4> potentialBonuses{};
    int waterEffectChance = 0;
    int weaponLook = 0;
    int mountLook = 0;
    int upc = 0;
    std::vector<int> supportBonuses;

    // Copies the decoded numbers out of the cells, so the snapshot does not change when the hero
    // is recomputed later.
    static Derived of(const HeroObject& hero) {
        Derived derived;
        for (std::size_t n = 0; n < kHeroStatCount; ++n) derived.stats[n] = hero.stats[n].get();
        for (std::size_t k = 0; k < 4; ++k) derived.potentialBonuses[k] = hero.potentialBonuses[k].get();
        derived.waterEffectChance = hero.waterEffectChance.get();
        derived.weaponLook = hero.weaponLookId.get();
        derived.mountLook = hero.mountLookId.get();
        derived.upc = hero.upc.get();
        // Stored in skill order, so a lost or reordered skill can make the comparison fail as
        // well.
        for (const SkillObject* skill : hero.skills) derived.supportBonuses.push_back(skill->supportBonus.get());
        return derived;
    }
    // The defaulted comparison covers each member, so a field added to Derived is compared without
    // further code, provided of() fills it.
    bool operator==(const Derived&) const = default;
};

class HeroSaveRoundTrip : public testsupport::HeroWorld {};

TEST_F(HeroSaveRoundTrip, ReloadedHeroRecomputesToTheSameValues) {
    addHeroType(3, 3);
    addHeroType(5, 5);
    addItemType(800, 1, 0, 12);     // weapon
    addItemType(801, 2, 14, 10);    // pieces of type 3's own group 14
    addItemType(802, 3, 14, 10);
    addItemType(803, 10, 0, 10);    // mount
    addItemType(804, 12, 0, 10);    // skill book
    addSkill(13001, 3, 10, {{158, 50, 20}, {3185, 2, 1}});
    // The third entry's code names 13001 as the supported skill, and the fourth entry's step is
    // the bonus per level.
    addSkill(13002, 3, 4, {{0, 0, 0}, {0, 0, 0}, {13001, 0, 0}, {0, 0, 3}});
    addSkill(31100, 0, 20, {{176, 1, 1}});

    HeroObject* hero = makeHero({.level = 12, .grade = 3, .rebirths = 1, .star = 40, .slot = 2,
                                 .potentialLines = {2, 1, 3, 1}, .points = {10, 8, 12, 5},
                                 .meridians = {200, 64, 0, 900, 0, 0, 300, 100}, .bonusValue2 = 2});
    learn(*hero, 13001, 4);
    learn(*hero, 13002, 2);
    addBond(*hero, 5, 158, 120);
    addBond(*hero, 4, 3185, 9);  // no hero of type 4 among the partners
    wear(*hero, {.definition = 800, .cell = 0, .element = 2, .tier = 10, .lines = {{147, 30}, {176, 4}, {13001, 2}}});
    wear(*hero, {.definition = 801, .cell = 1, .element = 4, .tier = 10, .lines = {{158, 90}, {153, 20}, {43, 5}}});
    wear(*hero, {.definition = 802, .cell = 6, .element = 4, .tier = 10, .lines = {{159, 40}, {162, 3}}});
    wear(*hero, {.definition = 803, .cell = 10, .lines = {{162, 4}}});
    wear(*hero, {.definition = 804, .cell = 40, .lines = {{31100, 3}, {177, 6}}});
    // The squad file is built from the player, so the hero has to be in its list before the save.
    player->heroes.pushBack(hero);

    HeroObject* partner = makeHero({.type = 5});
    engine::RefVector<HeroObject> partners;
    partners.pushBack(hero);
    partners.pushBack(partner);

    ASSERT_TRUE(recompute(*hero, &partners).isDone());
    const Derived before = Derived::of(*hero);
    // Guards against an empty pass: two heroes without contributions would compare equal too.
    ASSERT_GT(before.stats[static_cast<std::size_t>(S::MaxLife)], 1000) << "the hero carries real contributions";

    const pugi::xml_document file = HeroFiles::build(*player, HeroFiles::kSquadFile, 0);
    const pugi::xml_node element = file.child("at").child("a");
    ASSERT_TRUE(element);
    HeroObject* reloaded = SaveNodeReader(*player, character()).readHero(element);
    ASSERT_NE(reloaded, nullptr);
    keep.pushBack(reloaded);
    EXPECT_TRUE(UpcCheckWords::heroPasses(*reloaded));
    // Zero stats here show that the equality below comes from the second recompute and not from
    // stored results.
    for (const auto& cell : reloaded->stats) EXPECT_EQ(cell.get(), 0) << "derived values are not saved";

    engine::RefVector<HeroObject> reloadedPartners;
    reloadedPartners.pushBack(reloaded);
    reloadedPartners.pushBack(partner);
    ASSERT_TRUE(recompute(*reloaded, &reloadedPartners).isDone());
    EXPECT_EQ(Derived::of(*reloaded), before);
    EXPECT_EQ(reloaded->grantedSkills.size(), hero->grantedSkills.size());
}

}  // namespace
