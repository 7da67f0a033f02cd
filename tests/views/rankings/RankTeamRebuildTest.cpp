// A ranked player's team rebuilt from its team text: what is kept, what is skipped and
// where a skill level beyond its cap ends the rebuild.
#include "views/rankings/RankTeamRebuild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "items/RankedCheckWord.h"
#include "screens/city/CityFixture.h"
#include "views/rankings/RankTeamText.h"

namespace rank_team_rebuild_test {
namespace {

using ranktest::TeamHero;
using ranktest::TeamItem;
using ranktest::TeamSkill;

constexpr int kSwordsman = 1;
constexpr int kSwordSkill = 11010;  // hero type 1's, cap 20
constexpr int kSwordQi = 11011;
constexpr int kBladeSkill = 11020;  // hero type 2's
constexpr int kAnyHeroSkill = 10006;
constexpr int kWoodenSword = 1;
constexpr int kDarts = 10;  // type 10

class RankTeamRebuildTest : public citytest::CityFixture {
protected:
    // Seals the heroes and array items into a text with the player's save key and reads it back
    // with a new rebuilder, so no case depends on an earlier one.
    game::RankTeam rebuild(const std::vector<TeamHero>& heroes, const std::vector<TeamItem>& arrayItems = {}) {
        return game::RankTeamRebuild(player()).rebuild(ranktest::teamText(heroes, arrayItems, player().saveKey));
    }
    // Keeps the order of the hero's list, so comparing the result checks both which skills stayed
    // and their sequence.
    static std::vector<int> skillIds(const game::HeroObject& hero) {
        std::vector<int> ids;
        for (const game::SkillObject* skill : hero.skills) ids.push_back(skill->a.get());
        return ids;
    }
};

TEST_F(RankTeamRebuildTest, KeepsPlacedHeroesInPlainCellsWithTheForeignPair) {
    // Positions 0 and -1 and type 999 each rule out a hero on their own. Of the array items,
    // serial 30 alone has both a known id and state 11.
    const game::RankTeam team = rebuild(
        {{.type = kSwordsman, .serial = 7, .position = 0}, {.type = kSwordsman, .serial = 8, .position = -1},
         {.type = 999, .serial = 9, .position = 2},
         {.type = kSwordsman, .serial = 10, .position = 3, .level = 42, .grade = 5, .stars = 30,
          .skills = {{kSwordSkill, 4}, {kBladeSkill, 1}, {kAnyHeroSkill, 2}, {99999, 1}},
          .bonds = {kSwordsman, 2}},
         {.type = 2, .serial = 11, .position = 12}},
        {{.id = kWoodenSword, .serial = 30, .state = 11}, {.id = kDarts, .serial = 31, .state = 0},
         {.id = 77777, .serial = 32, .state = 11}});
    ASSERT_EQ(team.heroes.size(), 2u) << "no or a zero position, and an unknown type, are left out";
    EXPECT_FALSE(team.stopped);
    const game::HeroObject& hero = *team.heroes[0];
    // Serial 10 comes first because the three entries before it were left out without leaving
    // gaps, and a skipped hero does not stop the rebuild.
    EXPECT_EQ(hero.b.get(), 10);
    EXPECT_EQ(hero.a.get(), kSwordsman);
    EXPECT_EQ(hero.l.get(), 42);
    EXPECT_EQ(hero.p.get(), 5);
    EXPECT_EQ(hero.s.get(), 30);
    EXPECT_EQ(hero.i.get(), 3);
    EXPECT_EQ(hero.battleRole.get(), game::HeroObject::kBattleRoleRanked);
    EXPECT_TRUE(game::holdsRankedRelation(hero.ck.get(), hero.ck4.get()));
    // The blade skill belongs to hero type 2 and 99999 is not defined. Both are passed over
    // quietly, unlike a level beyond its cap, which ends everything.
    EXPECT_EQ(skillIds(hero), (std::vector<int>{kSwordSkill, kAnyHeroSkill})) << "another type's and unknown skills skipped";
    ASSERT_EQ(hero.bonds.size(), 1u) << "a bond to its own type is skipped";
    EXPECT_EQ(hero.bonds[0]->a.get(), 2);
    EXPECT_EQ(team.heroes[1]->i.get(), 12) << "beyond the stands, still in the team";
    ASSERT_EQ(team.arrayItems.size(), 1u) << "only known items in state 11";
    EXPECT_EQ(team.arrayItems[0]->b.get(), 30);
    EXPECT_TRUE(game::holdsRankedRelation(team.arrayItems[0]->ck.get(), team.arrayItems[0]->ck4.get()));
}

TEST_F(RankTeamRebuildTest, RebirthsBeyondTheFourthRaiseTheCapAndOneLevelMoreEndsTheRebuild) {
    // Six rebirths are two beyond the fourth, so the cap is 20 + 2 = 22. Level 22 just fits, and
    // the next hero's 23 is the first to fail.
    const TeamHero first{.serial = 1, .position = 1, .rebirths = 6, .skills = {{kSwordSkill, 22}}};
    const TeamHero second{.serial = 2, .position = 2, .rebirths = 6, .skills = {{kSwordSkill, 23}}};
    const TeamHero third{.serial = 3, .position = 3};
    const game::RankTeam team = rebuild({first, second, third}, {{.id = kWoodenSword, .serial = 30, .state = 11}});
    EXPECT_TRUE(team.stopped);
    ASSERT_EQ(team.heroes.size(), 1u) << "the hero being read and every later one are left out";
    EXPECT_EQ(team.heroes[0]->skills[0]->b.get(), 22);
    // The item would be kept in a full rebuild. It is missing because the rebuild ended before the
    // array items were taken over.
    EXPECT_TRUE(team.arrayItems.empty());

    EXPECT_TRUE(rebuild({{.position = 1, .skills = {{kSwordSkill, -1}}}}).stopped) << "a level below 0";
    // Four rebirths add nothing yet, so 20 is still the cap, and a level equal to the cap is
    // allowed.
    EXPECT_FALSE(rebuild({{.position = 1, .rebirths = 4, .skills = {{kSwordSkill, 20}}}}).stopped);
}

TEST_F(RankTeamRebuildTest, WornItemsDressTheHeroAndTheirLinesRaiseSkills) {
    struct GlowCase {
        int tier;
        int glow;
    };
    // Tiers 11 and 12 share glow 15, tiers 10 and 3 glow by their own number, and tier 5 has none,
    // so the glow cannot be taken straight from the tier.
    for (const GlowCase c : {GlowCase{12, 15}, GlowCase{11, 15}, GlowCase{10, 10}, GlowCase{3, 3}, GlowCase{5, 0}}) {
        SCOPED_TRACE(c.tier);
        const game::RankTeam team =
            rebuild({{.position = 1, .items = {{.id = kWoodenSword, .serial = 5, .tier = c.tier}}}});
        ASSERT_EQ(team.heroes.size(), 1u);
        EXPECT_EQ(team.heroes[0]->weaponLookId.get(), kWoodenSword);
        EXPECT_EQ(team.heroes[0]->weaponLookVariant.get(), c.glow);
    }

    const game::RankTeam team = rebuild(
        {{.position = 1,
          .skills = {{kSwordSkill, 3}, {kSwordQi, 0}},
          .items = {{.id = kDarts, .serial = 5, .cell = 10, .lines = {{163, 2}, {1000 + kSwordQi, 1}, {1000 + 11014, 5}}},
                    {.id = 55555, .serial = 6, .lines = {{163, 40}}}}}});
    ASSERT_EQ(team.heroes.size(), 1u);
    const game::HeroObject& hero = *team.heroes[0];
    // The same look rule as for the sword, but darts in cell 10 set the mount look.
    EXPECT_EQ(hero.mountLookId.get(), kDarts);
    ASSERT_EQ(hero.it.size(), 1u) << "an unknown item is skipped, its lines with it";
    EXPECT_TRUE(game::holdsRankedRelation(hero.it[0]->ck.get(), hero.it[0]->ck4.get()));
    EXPECT_EQ(hero.skills[0]->bonusLevels.get(), 2) << "the all-skills line";
    EXPECT_EQ(hero.skills[1]->bonusLevels.get(), 3) << "the all-skills line and its own; a missing skill's line does nothing";
}

TEST_F(RankTeamRebuildTest, ATextThatDoesNotOpenGivesNoTeam) {
    // The third text opens with the right key but breaks off inside a tag, and the fourth is whole
    // but sealed with another key, so both the seal and the content are tried.
    for (const std::string& text : {std::string(), std::string("not base64 at all"),
                                   game::SaveEnvelope::seal("<at><a", player().saveKey),
                                   game::SaveEnvelope::seal("<at/>", "another key")}) {
        SCOPED_TRACE(text);
        const game::RankTeam team = game::RankTeamRebuild(player()).rebuild(text);
        EXPECT_TRUE(team.heroes.empty());
        EXPECT_TRUE(team.arrayItems.empty());
    }
}

TEST_F(RankTeamRebuildTest, ASupportSkillRaisesEachSkillItTargetsByItsEffectiveLevel) {
    game::HeroObject* hero = game::HeroObject::create();
    // The id 500 appears twice and 600 once, which shows that every matching skill is raised and a
    // different one is left alone.
    for (const int id : {500, 600, 500}) {
        game::SkillObject* skill = game::SkillObject::create();
        skill->a.set(id);
        hero->skills.pushBack(skill);
    }
    // The supporting skill has the target id itself, so it also receives its own bonus.
    game::SkillObject* support = hero->skills[0];
    support->b.set(3);
    support->bonusLevels.set(1);
    game::SkillObjectOpen* definition = game::SkillObjectOpen::create();
    definition->t.set(4);
    definition->u[2].set(500);
    // Two entries name the same skill, so the bonus of 2 x 4 = 8 is added twice and gives 16.
    definition->v[2].set(500);
    definition->n[3].set(2);
    game::RankTeamRebuild::updateSupportForSkill(*hero, *support, *definition);
    EXPECT_EQ(hero->skills[0]->supportBonus.get(), 16) << "2 x (3 + 1), once for each target id it equals";
    EXPECT_EQ(hero->skills[1]->supportBonus.get(), 0);
    EXPECT_EQ(hero->skills[2]->supportBonus.get(), 16);

    // The 16 from the call above is the starting point, so a mode or kind that wrongly took effect
    // would raise it further. Mode 90 is tried with the kind that worked before, and kinds 0 and
    // 10 with mode 0.
    for (const auto& [mode, kind] : {std::pair{90, 4}, std::pair{0, 0}, std::pair{0, 10}}) {
        definition->l.set(mode);
        definition->t.set(kind);
        game::RankTeamRebuild::updateSupportForSkill(*hero, *support, *definition);
        EXPECT_EQ(hero->skills[0]->supportBonus.get(), 16) << mode << " " << kind;
    }
}

}  // namespace
}  // namespace rank_team_rebuild_test
