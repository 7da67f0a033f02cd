/*
 * Checks how a recompute turns skills and buffs into hero stats, using small heroes whose base
 * numbers are known. Item lines add bonus levels, and learned and granted skills apply their
 * effect lines at the resulting level. Bonus levels are gathered in a cell on the skill
 * definition, which all heroes share, offset by a stamp on the player that advances with each
 * building run. A default hero has 40 life and 100 mana, the base behind the life and mana sums
 * below.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/SkillBonusStamp.h"
#include "HeroWorld.h"

using namespace game;
using S = HeroStat;

namespace {

class HeroSkills : public testsupport::HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        addHeroType(3, 3);
        addItemType(600, 11);  // above type 9: every line applies
    }

    HotroObject* buff(engine::RefVector<HotroObject>& buffs, int id, int value) {
        HotroObject* hotro = HotroObject::create();
        hotro->buffId.set(id);
        hotro->value.set(value);
        buffs.pushBack(hotro);
        return hotro;
    }
};

// The stamp restarts at 100 once adding 30 would reach 1,999,999,900: 1,999,999,869 still becomes
// 1,999,999,899, while one more restarts. This keeps the number well inside the int range.
TEST_F(HeroSkills, StampAdvancesByThirtyAndRestartsPastTheLimit) {
    struct Case {
        int before;
        int after;
    };
    constexpr Case kCases[] = {{0, 30}, {100, 130}, {1'999'999'869, 1'999'999'899}, {1'999'999'870, 100}, {1'999'999'890, 100}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.before);
        player->recalcStamp.set(c.before);
        SkillBonusStamp::advance(*player);
        EXPECT_EQ(player->recalcStamp.get(), c.after);
    }
}

// Bonus levels have to stay below the stamp's step of 30, or they could be taken for a later
// stamp. A sum of 29 counts in full, but 30 gives 0 and is not capped. For 3 and 4 the effective
// level is 1 + 7 = 8, so life is 40 + 800.
TEST_F(HeroSkills, ItemLinesGiveBonusLevelsUpToTwentyNine) {
    addSkill(12001, 0, 10, {{158, 0, 100}});  // 100 life per effective level
    struct Case {
        const char* name;
        int first;
        int second;
        int bonus;
    };
    constexpr Case kCases[] = {{"3 and 4", 3, 4, 7}, {"20 and 9", 20, 9, 29}, {"20 and 10", 20, 10, 0}, {"none", 0, 0, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        HeroObject* hero = makeHero({});
        SkillObject* skill = learn(*hero, 12001, 1);
        wear(*hero, {.definition = 600, .cell = 12, .lines = {{12001, c.first}, {12001, c.second}}});
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(skill->bonusLevels.get(), c.bonus);
        EXPECT_EQ(stat(*hero, S::MaxLife), 40 + 100 * (1 + c.bonus));
        // The cell lives on the definition, so a count left here could leak into the next hero
        // that learned the skill.
        EXPECT_EQ(player->skillDefs.objectForKey(12001)->bonusCell.get(), 0);
    }
}

// A cell counts only from the current stamp upward. With stamp 530, a leftover 536 reads as 6
// levels, while 506, which meant 6 levels under stamp 500, reads as 0.
TEST_F(HeroSkills, BonusLevelsLeftByAnEarlierStampAreIgnored) {
    addItemType(601, 12);
    addSkill(31100, 0, 20, {{158, 0, 100}});
    for (const int left : {506, 536}) {
        SCOPED_TRACE(left);
        HeroObject* hero = makeHero({});
        wear(*hero, {.definition = 601, .cell = 40, .lines = {{31100, 1}}});
        player->recalcStamp.set(500);  // this run's stamp is 530
        // A granted skill's cell is not cleared before the run: a stale value stays behind.
        player->skillDefs.objectForKey(31100)->bonusCell.set(left);
        ASSERT_TRUE(recompute(*hero).isDone());
        ASSERT_EQ(hero->grantedSkills.size(), 1u);
        EXPECT_EQ(hero->grantedSkills[0]->bonusLevels.get(), left == 536 ? 6 : 0);
    }
}

// An applied skill gives 100 + 10 per effective level on top of 40 life. Bonus levels alone can
// activate a skill open to any hero, but a skill of the hero's own type needs a learned level of
// at least 1.
TEST_F(HeroSkills, WhichLearnedSkillsApply) {
    struct Case {
        const char* name;
        int owner;
        int kind;
        int level;
        int bonusFromItem;
        int life;
    };
    constexpr Case kCases[] = {
        {"any hero, kind 10", 0, 10, 1, 0, 40 + 100 + 10},
        {"any hero, kind 0", 0, 0, 2, 0, 40 + 100 + 20},
        {"another type's skill", 4, 10, 1, 0, 40},
        {"kind 20", 0, 20, 3, 0, 40},
        {"support kind 5", 0, 5, 3, 0, 40},
        {"innate, level 1", 3, 10, 1, 0, 40 + 100 + 10},
        {"innate, level 0 with five bonus levels", 3, 10, 0, 5, 40},
        {"any hero, level 0 with five bonus levels", 0, 10, 0, 5, 40 + 100 + 50},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Registering under the same id replaces the definition of the previous case.
        addSkill(12001, c.owner, c.kind, {{158, 100, 10}});
        HeroObject* hero = makeHero({});
        learn(*hero, 12001, c.level);
        if (c.bonusFromItem > 0) wear(*hero, {.definition = 600, .cell = 12, .lines = {{12001, c.bonusFromItem}}});
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(stat(*hero, S::MaxLife), c.life);
    }
}

// Both bad skills are passed over without failing the run: it still ends as done, with the base 40
// life.
TEST_F(HeroSkills, ASkillFailingItsStaticCheckOrWithoutDefinitionIsSkipped) {
    SkillObjectOpen* skill = addSkill(12001, 0, 10, {{158, 100, 10}});
    skill->v[0].set(900);  // changed after loading: no longer matches its static check
    HeroObject* hero = makeHero({});
    learn(*hero, 12001, 1);
    learn(*hero, 12999, 1);
    ASSERT_TRUE(recompute(*hero).isDone());
    EXPECT_EQ(stat(*hero, S::MaxLife), 40);
}

// At level 3 the lines give 100 + 30 = 130 life, 5 - 6 = -1 mana and 1 + 3 = 4 crit chance. The
// line with code 0 adds nothing despite its numbers.
TEST_F(HeroSkills, EffectLinesUseBasePlusStepTimesLevel) {
    SkillObjectOpen* skill = addSkill(12001, 0, 10, {{158, 100, 10}, {159, 5, -2}, {0, 50, 50}, {176, 1, 1}, {154, 1, 0}});
    // The fifth line takes its step from this float, which addSkill does not fill, so the check is
    // computed again afterwards.
    skill->n5.set(0.5f);
    reseal(*skill);
    HeroObject* hero = makeHero({});
    learn(*hero, 12001, 3);
    ASSERT_TRUE(recompute(*hero).isDone());
    EXPECT_EQ(stat(*hero, S::MaxLife), 40 + 130);
    EXPECT_EQ(stat(*hero, S::MaxMana), 100 - 1);
    EXPECT_EQ(stat(*hero, S::CritChance), 5 + 4);
    EXPECT_EQ(stat(*hero, S::LifeRegenPerSecond), 2);  // 1 + 0.5 x 3 = 2.5, truncated
}

// Dodge is (300 + 10) x 1.5 = 465: the item's 10 is added first and the skill's 50 works as a
// percentage. For 183 the skill's 9 is ignored, and for 244 the item's 7.
TEST_F(HeroSkills, SkillColumnDiffersFromTheLineColumn) {
    // 152 raises dodge from a line but its percent accumulator from a skill; 183 only from a line.
    addSkill(12001, 0, 10, {{152, 50, 0}, {183, 9, 0}, {244, 5, 0}});
    HeroObject* hero = makeHero({});
    learn(*hero, 12001, 1);
    wear(*hero, {.definition = 600, .cell = 12, .lines = {{152, 10}, {183, 4}, {244, 7}}});
    ASSERT_TRUE(recompute(*hero).isDone());
    EXPECT_EQ(stat(*hero, S::Dodge), (300 + 10) * 3 / 2);
    EXPECT_EQ(stat(*hero, S::ExtraHit), 4);
    EXPECT_EQ(stat(*hero, S::ResistanceCapBonus), 5);
}

// The item in cell 40 grants the skill at level 3 and the other adds 2 levels, so life rises by 10
// x 5. Kind 20 would not apply if the skill were learned.
TEST_F(HeroSkills, GrantedSkillsApplyAtTheirLevelPlusBonusLevels) {
    addItemType(601, 12);
    addSkill(31100, 0, 20, {{158, 0, 10}});  // the kind of a granted skill does not matter
    HeroObject* hero = makeHero({});
    wear(*hero, {.definition = 601, .cell = 40, .lines = {{31100, 3}}});
    wear(*hero, {.definition = 600, .cell = 12, .lines = {{31100, 2}}});
    ASSERT_TRUE(recompute(*hero).isDone());
    ASSERT_EQ(hero->grantedSkills.size(), 1u);
    EXPECT_EQ(hero->grantedSkills[0]->bonusLevels.get(), 2);
    EXPECT_EQ(stat(*hero, S::MaxLife), 40 + 50);
}

// With buildSkills off, the stamp, the granted skill objects and the bonus levels stay, yet the
// stats are computed again from them: 10 x 3 life from the granted skill and 10 x (1 + 4) mana
// from the learned one.
TEST_F(HeroSkills, ARunWithoutBuildingKeepsTheLastBuild) {
    addItemType(601, 12);
    addSkill(31100, 0, 20, {{158, 0, 10}});
    addSkill(12001, 0, 10, {{159, 0, 10}});
    HeroObject* hero = makeHero({});
    SkillObject* learned = learn(*hero, 12001, 1);
    wear(*hero, {.definition = 601, .cell = 40, .lines = {{31100, 3}}});
    wear(*hero, {.definition = 600, .cell = 12, .lines = {{12001, 4}}});
    ASSERT_TRUE(recompute(*hero).isDone());
    const int stamp = player->recalcStamp.get();
    SkillObject* granted = hero->grantedSkills[0];
    ASSERT_TRUE(recompute(*hero, nullptr, false).isDone());
    EXPECT_EQ(player->recalcStamp.get(), stamp);
    ASSERT_EQ(hero->grantedSkills.size(), 1u);
    EXPECT_EQ(hero->grantedSkills[0], granted);
    EXPECT_EQ(learned->bonusLevels.get(), 4);
    EXPECT_EQ(stat(*hero, S::MaxLife), 40 + 30);
    EXPECT_EQ(stat(*hero, S::MaxMana), 100 + 50);
}

// The support bonus is rebuilt in each run, so nothing adds up: level 4 at 2 per level gives 8 to
// both skills, and after the switch to mode 90 the first falls back to 0. The definition is edited
// in place, so each edit is followed by a reseal to keep its static check valid.
TEST_F(HeroSkills, SupportSkillsRaiseTheSupportBonusOfNamedSkills) {
    addSkill(12001, 0, 10);
    addSkill(12002, 0, 10);
    // Innate support skill (kind 3): names 12001 and 12002 in u3 and v3, n4 = 2 per level.
    SkillObjectOpen* support = addSkill(13001, 3, 3, {{0, 0, 0}, {0, 0, 0}, {12001, 12002, 0}, {0, 0, 2}});
    HeroObject* hero = makeHero({});
    SkillObject* first = learn(*hero, 12001, 1);
    SkillObject* second = learn(*hero, 12002, 1);
    learn(*hero, 13001, 4);
    ASSERT_TRUE(recompute(*hero).isDone());
    EXPECT_EQ(first->supportBonus.get(), 8);
    EXPECT_EQ(second->supportBonus.get(), 8);

    // Mode 90 gives 2 x effective level to the first skill named by n4.
    support->l.set(90);
    support->n[3].set(12002);
    reseal(*support);
    ASSERT_TRUE(recompute(*hero).isDone());
    EXPECT_EQ(first->supportBonus.get(), 0);
    EXPECT_EQ(second->supportBonus.get(), 8);

    // Modes 100 and 150 support nothing.
    support->l.set(100);
    reseal(*support);
    ASSERT_TRUE(recompute(*hero).isDone());
    EXPECT_EQ(second->supportBonus.get(), 0);
}

// Code 612001 is 600000 + 12001, so the effect's 6 goes to the support bonus of skill 12001 and
// not to a stat. Here the skill supports itself.
TEST_F(HeroSkills, SupportCodesOfItemLinesAndSkillsReachTheFirstLearnedSkill) {
    addSkill(12001, 0, 10, {{612001, 6, 0}});
    HeroObject* hero = makeHero({});
    SkillObject* named = learn(*hero, 12001, 1);
    ASSERT_TRUE(recompute(*hero).isDone());
    EXPECT_EQ(named->supportBonus.get(), 6);
}

// The buff's value serves as the skill level. The hostile one takes 100 + 10 x 5 = 150 from 40
// life, and the result may go below zero. Codes 609, 610 and 612 act without a skill definition,
// and 612 sets the flag at index 1.
TEST_F(HeroSkills, BuffsActOnTheUnit) {
    addSkill(12001, 0, 30, {{158, 100, 10}});  // hostile: lowers
    addSkill(12002, 0, 10, {{177, 0, 3}});
    engine::RefVector<HotroObject> buffs;
    buff(buffs, 12001, 5);
    buff(buffs, 12002, 2);
    buff(buffs, 12999, 9);  // no definition: skipped
    buff(buffs, 609, 40);
    buff(buffs, 610, 12);
    buff(buffs, 612, 1);
    buff(buffs, 614, 1);  // no such buff
    HeroObject* hero = makeHero({});
    ASSERT_TRUE(recompute(*hero, nullptr, false, &buffs).isDone());
    EXPECT_EQ(stat(*hero, S::MaxLife), 40 - 150);
    EXPECT_EQ(stat(*hero, S::CritDamage), 20 + 6);
    EXPECT_EQ(stat(*hero, S::ExperienceBonus), 40);
    EXPECT_EQ(stat(*hero, S::Luck), 12);
    EXPECT_FALSE(hero->supportFlags[0].get());
    EXPECT_TRUE(hero->supportFlags[1].get());
    EXPECT_FALSE(hero->supportFlags[2].get());
}

}  // namespace
