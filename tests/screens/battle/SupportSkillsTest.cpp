// Buffs, charms and summons on the battle map: who gets them, the icons they show over a
// unit, the limits of the lists, stuns, cleanses and a summon cast twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HotroObject.h"
#include "core/RuneClass.h"
#include "engine/Actions.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "screens/battle/AttackFixture.h"

namespace support_skills_test {
namespace {

using battletest::AttackFixture;

// Turns a fraction into the raw 31-bit draw that stands for it, so 0.5 gives 1073741824. The
// fraction must stay below 1, since 2^31 itself doesn't fit in an int.
int drawOf(float fraction) { return static_cast<int>(fraction * 2147483648.0f); }

class SupportSkills : public AttackFixture {
protected:
    // Clears the script here so that a test which stops at a failed assert can't leave its draws
    // to the next one.
    void TearDown() override {
        engine::Random::clearScript();
        AttackFixture::TearDown();
    }
    // Defines a skill of kind 20 whose buff lasts 30 seconds. The definition is also registered
    // with the player, so a test can fetch it again from skillDefs by its id.
    game::SkillObjectOpen* buff(int id) {
        game::SkillObjectOpen* skill = define(id, 20);
        skill->e.set(30);
        return skill;
    }
    // Defines a skill of kind 30, a charm, that lasts 25 seconds. The difference from a buff's 30
    // lets a test tell which one set a duration.
    game::SkillObjectOpen* charm(int id) {
        game::SkillObjectOpen* skill = define(id, 30);
        skill->e.set(25);
        return skill;
    }
    // Ids in list order, which is the order of adding: the oldest entry comes first.
    static std::vector<int> buffIds(const game::MonterObject& unit) {
        std::vector<int> ids;
        for (const game::HotroObject* buff : unit.buffs) ids.push_back(buff->buffId.get());
        return ids;
    }
    /// The icons over a unit as "frame@x", in child order.
    static std::vector<std::string> icons(const game::MonterObject& unit) {
        std::vector<std::string> shown;
        for (const engine::Node* child : unit.getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            // A prefix test: rfind from position 0 can match only at the start of the name. Other
            // children of the unit, such as its life bar, are passed over.
            if (!sprite || sprite->getFrameName().rfind("skillicon", 0) != 0) continue;
            // Layout shared by all icons is checked here, so each call of icons() is also a test
            // of it. Only x differs: the first icon stands at 10 and each further one 30 to the
            // right.
            EXPECT_EQ(child->getLocalZOrder(), 10);
            EXPECT_FLOAT_EQ(child->getScale(), 0.7f);
            EXPECT_FLOAT_EQ(child->getPositionY(), 200.0f);
            shown.push_back(sprite->getFrameName() + "@" + std::to_string(static_cast<int>(child->getPositionX())));
        }
        return shown;
    }
    // Null if the unit's figure isn't a skeleton animation.
    static engine::SkeletonAnimation* figure(const game::MonterObject& unit) {
        return dynamic_cast<engine::SkeletonAnimation*>(unit.skeletonAnimation);
    }
};

TEST_F(SupportSkills, ABuffReachesThreeNearAlliesAndARefreshCountsForNobody) {
    game::SkillObjectOpen* skill = buff(19220);
    game::MonterObject* caster = unit(false, {300.0f, 300.0f});
    std::vector<game::MonterObject*> near;
    // At 20, 40, 60 and 80 px from the caster, all four are within reach, so it is the limit of
    // three that leaves the last one out.
    for (int k = 0; k < 4; ++k) near.push_back(unit(false, {300.0f + 20.0f * static_cast<float>(k + 1), 300.0f}));
    game::MonterObject* edge = unit(false, {405.0f, 300.0f});  // exactly 105 px away
    battle().addBuff(caster, &map().playerUnits, skill, 2);
    EXPECT_EQ(icons(*caster), std::vector<std::string>{"skillicon19220.png@10"});
    EXPECT_EQ(caster->buffs.at(0)->value.get(), 2);
    EXPECT_EQ(caster->buffs.at(0)->duration.get(), 30);
    EXPECT_EQ(near[0]->buffs.size(), 1u);
    EXPECT_EQ(near[2]->buffs.size(), 1u);
    EXPECT_EQ(near[3]->buffs.size(), 0u) << "three allies at most";

    // Lowered so that a refresh can be told from an entry left alone: it has to come back to 30.
    caster->buffs.at(0)->duration.set(3);
    battle().addBuff(caster, &map().playerUnits, skill, 2);
    EXPECT_EQ(icons(*caster), std::vector<std::string>{"skillicon19220.png@10"}) << "refreshed, not added";
    EXPECT_EQ(caster->buffs.at(0)->duration.get(), 30);
    // The second cast refreshes the first three and has its whole budget left for the fourth. Two
    // more places then stay free, so the unit at the edge is left out by distance and not by the
    // budget.
    EXPECT_EQ(near[3]->buffs.size(), 1u) << "refreshed allies did not count";
    EXPECT_EQ(edge->buffs.size(), 0u) << "105 px is out of reach";
}

TEST_F(SupportSkills, AUnitHoldsThreeBuffsAndAStunRefusesTheGuardBuffs) {
    game::MonterObject* caster = unit(false, {300.0f, 300.0f});
    // This entry has no skill defined in the test and doesn't count toward the three buffs. That
    // is why the list can reach four entries below.
    EXPECT_TRUE(battle().addHotro(caster, 5001, 1, 9));
    for (int id : {19221, 19222, 19223, 19224}) battle().addBuff(caster, nullptr, buff(id), 1);
    EXPECT_EQ(buffIds(*caster), (std::vector<int>{5001, 19221, 19222, 19223})) << "a fourth is refused";
    EXPECT_FALSE(battle().addHotro(caster, 5002, 1, 9)) << "three buffs held refuse any other entry";
    // Fourth entry in the list, so its icon stands at 10 + 3 x 30 = 100.
    EXPECT_EQ(icons(*caster).back(), "skillicon19223.png@100");

    // Both ids are taken off in one call. Two buffs remain, which brings the unit under the limit
    // of three again.
    battle().removeItemHotro(caster, 19222, 5001);
    EXPECT_EQ(icons(*caster), (std::vector<std::string>{"skillicon19221.png@10", "skillicon19223.png@40"}))
        << "the rest move up";

    // Only defined, not cast. With two buffs held there is room for it, so the refusal below comes
    // from the stun.
    buff(10026);
    // A draw of 0 makes the stun take.
    engine::Random::script({0});
    ASSERT_TRUE(battle().updateHieuung(nullptr, caster, 0, 3, 100, 5));
    EXPECT_FALSE(battle().addHotro(caster, 10026, 1, 9)) << "refused while stunned";
}

TEST_F(SupportSkills, ABuffThatRunsOutTakesItsIconAndTheRestMoveUp) {
    game::MonterObject* unit1 = unit(false, {300.0f, 300.0f});
    // One second is left for the first entry and nine for the second, so a single tick ends just
    // the first.
    ASSERT_TRUE(battle().addHotro(unit1, 5001, 1, 1));
    ASSERT_TRUE(battle().addHotro(unit1, 5002, 1, 9));
    EXPECT_EQ(icons(*unit1), (std::vector<std::string>{"skillicon5001.png@10", "skillicon5002.png@40"}));
    engine::Clock::advance(1.0);
    battle().updateSecond(1.0f);
    EXPECT_EQ(buffIds(*unit1), std::vector<int>{5002});
    EXPECT_EQ(icons(*unit1), std::vector<std::string>{"skillicon5002.png@10"}) << "the screen shows only what the unit has";
    EXPECT_EQ(unit1->buffs.at(0)->duration.get(), 8);
}

TEST_F(SupportSkills, CharmsReachTheirEdgeAndAFourthPushesOutTheOldestBuff) {
    game::MonterObject* caster = unit(true, {100.0f, 300.0f});
    game::MonterObject* target = unit(false, {300.0f, 300.0f});
    // Charms include a distance of exactly 105 px, while buffs leave it out. The distance is
    // measured from the target: the caster stands 200 px away.
    game::MonterObject* edge = unit(false, {300.0f, 405.0f});  // exactly 105 px from the point
    game::MonterObject* beyond = unit(false, {300.0f, 406.0f});
    battle().addBuff(target, nullptr, buff(19230), 1);
    for (int id : {19231, 19232, 19233})
        battle().addBua(caster, &map().playerUnits, charm(id), 1, target);
    EXPECT_EQ(buffIds(*target), (std::vector<int>{19230, 19231, 19232, 19233}));
    EXPECT_EQ(buffIds(*edge), (std::vector<int>{19231, 19232, 19233}));
    EXPECT_TRUE(beyond->buffs.empty());
    // The target lies to the right of the caster, and facing right is a negative x scale.
    EXPECT_FLOAT_EQ(caster->skeletonNode->getScaleX(), -caster->displayScale.get()) << "turned to the target";

    // The oldest entry gives way by its place in the list, whatever its kind. The list therefore
    // stays at four, and the next new charm pushes out 19231.
    battle().addBua(caster, &map().playerUnits, charm(19234), 1, target);
    EXPECT_EQ(buffIds(*target), (std::vector<int>{19231, 19232, 19233, 19234}))
        << "three other charms: the first buff went, though it was no charm";
    battle().addBua(caster, &map().playerUnits, charm(19235), 1, target);
    EXPECT_EQ(buffIds(*target), (std::vector<int>{19232, 19233, 19234, 19235}));

    // The front entry is now 19232, after two entries were pushed out. Casting it again finds it
    // in the list, so nothing has to make room.
    target->buffs.at(0)->duration.set(1);
    battle().addBua(caster, &map().playerUnits, charm(19232), 1, target);
    EXPECT_EQ(target->buffs.at(0)->duration.get(), 25) << "the same charm refreshes";
    EXPECT_EQ(target->buffs.size(), 4u);
}

TEST_F(SupportSkills, TheBudgetOfThreeCharmsAndTheDispel) {
    game::MonterObject* caster = unit(true, {100.0f, 300.0f});
    std::vector<game::MonterObject*> opponents;
    for (int k = 0; k < 4; ++k) opponents.push_back(unit(false, {300.0f + 10.0f * static_cast<float>(k), 300.0f}));
    battle().addBuff(opponents[0], nullptr, buff(19240), 1);
    // Has no skill of kind 20 behind it, so the dispel leaves it in place.
    battle().addHotro(opponents[0], 5001, 1, 9);
    // Only the registration matters here; the cast below fetches the definition by id.
    charm(32600);
    battle().addBua(caster, &map().playerUnits, player().skillDefs.objectForKey(32600), 1, opponents[0]);
    EXPECT_EQ(buffIds(*opponents[0]), (std::vector<int>{5001, 32600})) << "buffs of kind 20 dispelled first";
    EXPECT_EQ(buffIds(*opponents[2]), std::vector<int>{32600});
    EXPECT_TRUE(opponents[3]->buffs.empty()) << "three charms a cast";
}

TEST_F(SupportSkills, AStunTakesByItsChanceWithoutABudgetAndACleanseFreesTheFigure) {
    game::SkillObjectOpen* stun = define(75, 30);
    // The chance grows with the level: 30 + 2 x 5 = 40 percent.
    stun->v[0].set(30);
    stun->n[0].set(5);  // P = 40 at level 2
    stun->e.set(4);
    game::MonterObject* caster = unit(true, {100.0f, 300.0f});
    std::vector<game::MonterObject*> opponents;
    for (int k = 0; k < 5; ++k) opponents.push_back(unit(false, {300.0f, 260.0f + 20.0f * static_cast<float>(k)}));
    // One draw for each opponent in list order, held against 0.40. The third, 0.45, fails, so the
    // very target of the cast goes free while the four around it are stunned. That is one more
    // than the three charms a cast may add.
    engine::Random::script({drawOf(0.1f), drawOf(0.39f), drawOf(0.45f), drawOf(0.2f), drawOf(0.3f)});
    battle().addBua(caster, &map().playerUnits, stun, 2, opponents[2]);
    const std::vector<int> stunned{3, 3, 0, 3, 3};
    for (std::size_t k = 0; k < opponents.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(opponents[k]->statusEffect.get(), stunned[k]);
        EXPECT_TRUE(opponents[k]->buffs.empty()) << "a stun adds no buff";
    }
    EXPECT_EQ(opponents[0]->statusSeconds.get(), 32);
    engine::SkeletonAnimation* frozen = figure(*opponents[0]);
    ASSERT_NE(frozen, nullptr);
    // The grey tint marks a stunned figure, and the cleanse has to put white back.
    EXPECT_EQ(frozen->getColor(), (engine::Color3B{150, 150, 150}));

    const struct {
        const char* name;
        int skill;
    } cleanses[] = {{"10049", 10049}, {"32500", 32500}};
    // The first two opponents are both stunned, so each cleanse skill gets a unit with a status to
    // lift.
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(cleanses[k].name);
        game::MonterObject* freed = opponents[k];
        game::SkillObjectOpen* cleanse = buff(cleanses[k].skill);
        // With no unit list the caster itself is the one reached, so the stunned unit casts its
        // own cleanse.
        battle().addBuff(freed, nullptr, cleanse, 1);
        EXPECT_EQ(freed->statusEffect.get(), 0);
        EXPECT_EQ(freed->statusSeconds.get(), 0);
        EXPECT_EQ(figure(*freed)->getColor(), (engine::Color3B{255, 255, 255}));
        const float x = figure(*freed)->getPositionX();
        // Colour and status alone wouldn't show a figure whose actions are still paused. A short
        // move that has to finish within ten frames does.
        figure(*freed)->runAction(engine::MoveBy::create(0.05f, {10.0f, 0.0f}));
        runFrames(10);
        EXPECT_FLOAT_EQ(figure(*freed)->getPositionX(), x + 10.0f) << "the figure is not left frozen";
        EXPECT_EQ(buffIds(*freed), std::vector<int>{cleanses[k].skill});
    }
    // The one that resisted the stun. The definition of 10049 is still registered from the loop
    // above.
    game::MonterObject* calm = opponents[2];
    battle().addBuff(calm, nullptr, player().skillDefs.objectForKey(10049), 1);
    EXPECT_EQ(buffIds(*calm), std::vector<int>{10049}) << "without a status it only adds the buff";
}

TEST_F(SupportSkills, ThirtyTwoFiveHundredAlsoTakesOffEveryCharm) {
    game::MonterObject* caster = unit(true, {100.0f, 300.0f});
    game::MonterObject* target = unit(false, {300.0f, 300.0f});
    battle().addBuff(target, nullptr, buff(19250), 1);
    battle().addBua(caster, &map().playerUnits, charm(19251), 1, target);
    battle().addBua(caster, &map().playerUnits, charm(19252), 1, target);
    battle().addBuff(target, nullptr, buff(32500), 1);
    // Both charms are gone while the plain buff stays, and the new buff takes the second icon
    // place at 40.
    EXPECT_EQ(icons(*target), (std::vector<std::string>{"skillicon19250.png@10", "skillicon32500.png@40"}));
}

TEST_F(SupportSkills, ASecondSummonHealsTheFirst) {
    game::SkillObjectOpen* summon = define(19260, 35);
    summon->v[0].set(1);
    summon->v[1].set(5);
    summon->n[1].set(1);
    game::MonterObject* caster = unit(false, {100.0f, 300.0f});
    const std::size_t before = map().playerUnits.size();
    battle().addTrieuhoi(caster, summon, 3);
    ASSERT_EQ(map().playerUnits.size(), before + 1);
    // A summoned unit is appended, so the old size is its index.
    game::MonterObject* summoned = map().playerUnits.at(before);
    EXPECT_EQ(summoned->hero->battleRole.get(), -20);
    EXPECT_EQ(summoned->hero->a.get(), 1);
    const int full = summoned->hero->stat(game::HeroStat::MaxLife).get();
    // Lowered so that the second cast has something to restore.
    summoned->life.set(full / 3);
    battle().addTrieuhoi(caster, summon, 3);
    EXPECT_EQ(map().playerUnits.size(), before + 1) << "healed, not added";
    EXPECT_EQ(summoned->life.get(), full);
    // The life bar is found by its tag. It has to be updated together with the life, or the screen
    // would still show the old third.
    auto* bar = dynamic_cast<game::RuneClass*>(summoned->getChildByTag(11));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getValue(), full);
    EXPECT_EQ(bar->getMax(), full);
}

}  // namespace
}  // namespace support_skills_test
