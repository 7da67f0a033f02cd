// Units on the battle map, NPC figures, portals and the touch tests.
#include <box2d/box2d.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/CityBuffTable.h"
#include "battle/MapObject.h"
#include "battle/PlayProcess.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/MonterObjectOpen.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "core/RuneClass.h"
#include "screens/battle/BattleFixture.h"

namespace {

using battletest::BattleFixture;

// Tests here compare exact list sizes, so SetUp enters battle 50 and clears the line-up before the
// body runs. A null result from enterBattle is a fatal failure in SetUp, which makes GoogleTest
// skip the body; that is why map() and the tests can dereference the battle without a check.
class BattleUnits : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(enterBattle(50), nullptr);
        clearLineUp();
    }
    game::MapClass& map() const { return *battle().getMap(); }
    /// A plain hero of `type` for the enemy line-up or the allies.
    game::HeroObject* hero(int type, int slot, int kind = 1) {
        // `a` takes the hero type and `i` the formation slot, while battleRole takes the kind that
        // decides scale and ring in the boss test. Callers get a raw pointer, and heroes_ keeps a
        // reference to the hero until the fixture goes.
        game::HeroObject* made = game::HeroObject::create();
        made->a.set(type);
        made->i.set(slot);
        made->battleRole.set(kind);
        heroes_.pushBack(made);
        return made;
    }
    // The definition is shared by id in the player's table, while the hero gets its own
    // SkillObject that names it. Teaching the same id twice therefore changes the range for the
    // earlier owner too: 90001 with 300 and then with 150 leaves one definition at 150.
    void learn(game::HeroObject* owner, int skillId, int range) {
        game::SkillObjectOpen* definition = player().skillDefs.objectForKey(skillId);
        if (!definition) {
            definition = game::SkillObjectOpen::create();
            definition->i.set(skillId);
            player().skillDefs.setObject(skillId, definition);
        }
        definition->b.set(range);
        game::SkillObject* skill = game::SkillObject::create();
        skill->a.set(skillId);
        owner->skills.pushBack(skill);
    }
    // Expected positions are built from the middle of the root node, so they hold for whatever
    // width the map has.
    float centre() const { return map().getRoot()->getContentSize().width / 2.0f; }

    engine::RefVector<game::HeroObject> heroes_;
};

TEST_F(BattleUnits, SlotsStandOnMirroredGridsAndSlotElevenBehindThem) {
    struct Case {
        int slot;
        float offset;
        float y;
    };
    // Slots 1, 5 and 9 lie on the grid's diagonal, so three cases fix both steps: 120 sideways
    // (40, 160, 280) and 95 down (310, 215, 120). Slot 11 stands 80 beyond slot 9's column, at the
    // middle height.
    constexpr Case kCases[] = {{1, 40, 310}, {5, 160, 215}, {9, 280, 120}, {11, 360, 215}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.slot);
        game::MonterObject* enemy = map().addMonter(nullptr, hero(1, c.slot), true);
        game::MonterObject* ally = map().addMonter(nullptr, hero(1, c.slot), false);
        ASSERT_NE(enemy, nullptr);
        ASSERT_NE(ally, nullptr);
        EXPECT_EQ(enemy->getPosition(), engine::Vec2(centre() + c.offset, c.y));
        EXPECT_EQ(ally->getPosition(), engine::Vec2(centre() - c.offset, c.y));
        // The sign of the id carries the side, positive for the enemy and negative for the player,
        // so both sides can share unitsById without a clash.
        EXPECT_GT(enemy->unitId.get(), 0);
        EXPECT_LT(ally->unitId.get(), 0);
        EXPECT_EQ(enemy->getContentSize(), engine::Size(80.0f, 80.0f));
        EXPECT_EQ(enemy->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        // Units lower on the map draw in front of those higher up: y 310 gives order 2690, y 120
        // gives 2880.
        EXPECT_EQ(enemy->getLocalZOrder(), static_cast<int>(3000.0f - c.y));
        EXPECT_EQ(enemy->getParent(), map().getRoot());
        EXPECT_EQ(map().unitsById.objectForKey(enemy->unitId.get()), enemy);
    }
}

TEST_F(BattleUnits, ASideHoldsTenUnitsAndOnlyHeroesWithASlot) {
    // Slot 0 means the hero is not in the formation, so no unit is made for it; a null hero is
    // refused in the same way.
    EXPECT_EQ(map().addMonter(nullptr, hero(1, 0), true), nullptr) << "no formation slot";
    EXPECT_EQ(map().addMonter(nullptr, nullptr, true), nullptr);
    // The slots run 1 to 9 and then 1 again (9 % 9 + 1), so the tenth unit shares a slot with the
    // first. The limit is therefore on the number of units, not on free slots.
    for (int i = 0; i < 10; ++i) ASSERT_NE(map().addMonter(nullptr, hero(1, i % 9 + 1), true), nullptr) << i;
    // Taken before the refused call: a refusal must leave the hero list as it was, or enemyHeroes
    // and enemyUnits would drift apart.
    const std::size_t heroes = map().enemyHeroes.size();
    EXPECT_EQ(map().addMonter(nullptr, hero(1, 2), true), nullptr) << "the eleventh is refused";
    EXPECT_EQ(map().enemyUnits.size(), 10u);
    EXPECT_EQ(map().enemyHeroes.size(), heroes);
    EXPECT_NE(map().addMonter(nullptr, hero(1, 2), false), nullptr) << "the other side still has room";
}

TEST_F(BattleUnits, ReachIsTheShortestSkillAndFixedTypesHaveTheirOwn) {
    game::HeroObject* plain = hero(1, 1);
    game::HeroObject* skilled = hero(1, 2);
    // With skills of 300 and 150 the reach is the smaller, 150, so the unit comes close enough for
    // both. Without skills it is 110, and types 131 and 111 get 450 and 0 without a skill being
    // taught.
    learn(skilled, 90001, 300);
    learn(skilled, 90002, 150);
    EXPECT_EQ(map().addMonter(nullptr, plain, true)->attackRange.get(), 110);
    EXPECT_EQ(map().addMonter(nullptr, skilled, true)->attackRange.get(), 150);
    EXPECT_EQ(map().addMonter(nullptr, hero(131, 3), true)->attackRange.get(), 450);
    game::MonterObject* fixed = map().addMonter(nullptr, hero(111, 4), true);
    EXPECT_EQ(fixed->attackRange.get(), 0);
    // Box2D does not move a static body by forces or impulses, so a unit of this type stays where
    // it was placed.
    EXPECT_EQ(fixed->body->GetType(), b2_staticBody);
}

TEST_F(BattleUnits, ABossIsEnlargedWithItsBarsRaisedAndRinged) {
    game::MonterObject* plain = map().addMonter(nullptr, hero(1, 1), true);
    game::MonterObject* boss = map().addMonter(nullptr, hero(1, 2, 10), true);
    game::MonterObject* target = map().addMonter(nullptr, hero(1, 3, 3), true);
    // Both units are of type 1, so the ratio isolates what kind 10 adds, whatever scale the type
    // itself has.
    EXPECT_FLOAT_EQ(boss->displayScale.get(), plain->displayScale.get() * 1.4f);
    // The child is dereferenced unchecked, so tags 10 and 11 must exist on the unit. The bar with
    // tag 11 rises from 170 to 230 on the boss, which keeps it clear of the enlarged figure.
    const auto barY = [](const game::MonterObject* unit, int tag) { return unit->getChildByTag(tag)->getPositionY(); };
    EXPECT_FLOAT_EQ(barY(plain, 11), 170.0f);
    EXPECT_FLOAT_EQ(barY(plain, 10), 160.0f);
    EXPECT_FLOAT_EQ(barY(boss, 11), 230.0f);
    // Rings are recognised by the node's description, since they are looked up without a tag; each
    // match adds 1 through the bool.
    const auto rings = [](const game::MonterObject* unit) {
        int count = 0;
        for (const engine::Node* child : unit->getChildren()) count += child->getDescription() == "Armature";
        return count;
    };
    EXPECT_EQ(rings(plain), 0);
    EXPECT_EQ(rings(boss), 1);
    EXPECT_EQ(rings(target), 1) << "the assassin-mission target";
}

TEST_F(BattleUnits, BuffPicturesAreTaggedByTheirEffectUnlessGivenATag) {
    game::MonterObject* unit = map().addMonter(nullptr, hero(1, 1), true);
    // Tag 0 asks for the effect's own tag, which for 10505 is 110506. removeBuff is given just the
    // effect id and finds the picture through that tag.
    map().addBuff2(unit, 10505, 0, true);
    ASSERT_NE(unit->getChildByTag(110506), nullptr);
    EXPECT_FLOAT_EQ(unit->getChildByTag(110506)->getPositionY(), 20.0f);
    map().removeBuff(unit, 10505);
    EXPECT_EQ(unit->getChildByTag(110506), nullptr);

    // Tag 7 replaces the effect's own tag, so the same removeBuff call no longer finds the
    // picture. Code that passes a tag has to take the picture away itself.
    map().addBuff2(unit, 10505, 7, false);
    map().removeBuff(unit, 10505);
    EXPECT_NE(unit->getChildByTag(7), nullptr) << "an explicit tag is not removed by removeBuff";
    // The picture with tag 7 is still attached here, so the unknown effect is judged by an
    // unchanged count rather than by an empty list.
    const std::size_t children = unit->getChildrenCount();
    map().addBuff2(unit, 99999, 0, false);
    EXPECT_EQ(unit->getChildrenCount(), children) << "an unknown effect draws nothing";
}

TEST_F(BattleUnits, ARaisedUnitLiftsOnlyTheBuffPicturesMarkedForItByItsEffectHeight) {
    struct Case {
        int effect;
        bool raised;
        float y;
    };
    // 10062 stands at 170+, 10040 at 75+, 10069 at 170+ behind; 10505 at 20 and 10029 at 40 are fixed.
    constexpr Case kCases[] = {{10062, true, 195.0f}, {10062, false, 170.0f}, {10040, true, 100.0f},
                               {10069, true, 195.0f}, {10505, true, 20.0f},   {10029, true, 40.0f}};
    game::HeroObject* rider = hero(1, 1);
    // The height of 25 is added just where the flag is set and the effect allows it: 170 + 25 =
    // 195 for 10062 and 75 + 25 = 100 for 10040, while 10505 stays at 20 even when raised.
    rider->effectHeight.set(25);
    game::MonterObject* unit = map().addMonter(nullptr, rider, true);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.effect << (c.raised ? " raised" : ""));
        map().addBuff2(unit, c.effect, 0, c.raised);
        const engine::Node* picture = unit->getChildByTag(game::defaultBuffTag(c.effect));
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(picture->getPositionY(), c.y);
        // Effect 10062 comes twice with the same default tag, so a picture left behind could be
        // found in place of the next one.
        map().removeBuff(unit, c.effect);
    }
}

TEST_F(BattleUnits, ASlowedUnitWalksWithLessImpulseAndFacesItsTarget) {
    game::HeroObject* walker = hero(1, 1);
    game::MonterObject* normal = map().addMonter(nullptr, walker, false);
    // The speed is set after the unit was added, so heroMoveTo has to read the hero's current stat
    // rather than a copy taken when the unit was made.
    walker->stat(game::HeroStat::MoveSpeed).set(1200);
    game::HeroObject* slowHero = hero(1, 2);
    game::MonterObject* slowed = map().addMonter(nullptr, slowHero, false);
    slowHero->stat(game::HeroStat::MoveSpeed).set(1200);
    // Status 4 is the slow: at the same speed of 1200 the impulse falls from 1.2 to 1.0.
    slowed->statusEffect.set(4);
    const engine::Vec2 right(normal->getPositionX() + 300.0f, normal->getPositionY());
    map().heroMoveTo(normal, right, false, false);
    map().heroMoveTo(slowed, engine::Vec2(slowed->getPositionX() + 300.0f, slowed->getPositionY()), false, false);
    const float mass = normal->body->GetMass();
    // An impulse changes velocity by impulse divided by mass, so multiplying by the mass gives the
    // impulse back: 1200 becomes 1.2 whatever the body weighs.
    EXPECT_NEAR(normal->body->GetLinearVelocity().x * mass, 1.2f, 1e-4f);
    EXPECT_NEAR(slowed->body->GetLinearVelocity().x * mass, 1.0f, 1e-4f);
    EXPECT_TRUE(normal->mounted.get()) << "walking";
    // A negative X scale mirrors the skeleton, which turns it towards a target on the right.
    EXPECT_FLOAT_EQ(normal->skeletonNode->getScaleX(), -normal->displayScale.get());
    // The third argument stops the unit instead of moving it: the walking flag drops and the
    // velocity becomes exactly zero, although the target is still 300 away.
    map().heroMoveTo(normal, right, true, false);
    EXPECT_FALSE(normal->mounted.get());
    EXPECT_EQ(normal->body->GetLinearVelocity(), b2Vec2(0.0f, 0.0f));
}

TEST_F(BattleUnits, RemovingAUnitTakesItOutOfEveryListAndTheTurnBarAndForgetsTheTouch) {
    game::MonterObject* first = map().addMonter(nullptr, hero(1, 1), true);
    game::MonterObject* second = map().addMonter(nullptr, hero(1, 2), true);
    // Both counts are taken with the two units in place, so a drop of exactly one shows that the
    // second unit kept its body and its icon.
    const int bodies = map().getWorld()->getWorld().GetBodyCount();
    const std::size_t icons = battle().getTurnBar()->getChildrenCount();
    map().touchedUnit = first;
    // The id is read before the removal, because the unit may no longer exist afterwards; from
    // then on `first` serves just as a pointer value to search for.
    const int id = first->unitId.get();
    // The second argument is the side the unit was added to, true for the enemy. The touched unit
    // has to be cleared along with the lists, or a later touch would work on a unit that has left.
    map().removeHeroEp(first, true);
    EXPECT_EQ(map().touchedUnit, nullptr);
    EXPECT_EQ(map().unitsById.objectForKey(id), nullptr);
    EXPECT_FALSE(map().allUnits.contains(first));
    EXPECT_FALSE(map().enemyUnits.contains(first));
    EXPECT_EQ(map().enemyHeroes.size(), 1u);
    EXPECT_EQ(map().getWorld()->getWorld().GetBodyCount(), bodies - 1);
    EXPECT_EQ(battle().getTurnBar()->getChildrenCount(), icons - 1);
    EXPECT_TRUE(map().enemyUnits.contains(second));
}

TEST_F(BattleUnits, TheHandedOverLineUpIsPlacedOnEntryAndTheListsEmptied) {
    player().opponentHeroes.pushBack(hero(1, 1, 678));
    player().opponentHeroes.pushBack(hero(2, 2, 678));
    player().escortHeroes.pushBack(hero(3, 11, -1));
    // Entering map 20 turns the handed-over heroes into units, opponents on the enemy side and the
    // escort on the player's. Emptying the lists keeps the next map change from placing the same
    // heroes again.
    battle().updateMap(20, false, false, false);
    EXPECT_EQ(map().enemyUnits.size(), 2u);
    EXPECT_TRUE(player().opponentHeroes.empty());
    EXPECT_TRUE(player().escortHeroes.empty());
    EXPECT_EQ(map().playerUnits.size(), 1u) << "no squad here, the escort only";
    EXPECT_EQ(map().allUnits.size(), 3u);
}

TEST_F(BattleUnits, NpcFiguresAndPortalsTakeAFreeSlotAndTheFirstOfOverlappingFiguresIsTouched) {
    for (int slot = 1; slot <= 3; ++slot) map().addMonter(nullptr, hero(1, slot), true);
    const int npc = player().npcDefs.begin()->first;
    // Placement is repeated twenty times because a single figure could miss the three taken slots
    // by chance.
    for (int i = 0; i < 20; ++i) {
        game::MapObject* figure = map().addNPCToMap(npc, 0);
        ASSERT_NE(figure, nullptr);
        EXPECT_LT(figure->getPositionY(), 310.0f - 95.0f * 0 + 1.0f);
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_NE(figure->getPosition(), map().entityPosition(slot)) << "slot " << slot << " is taken";
    }
    EXPECT_EQ(map().npcs.size(), 20u);
    // The touched figure is one from the middle of the list, so the pointer must be cleared
    // whichever of the removed figures it names.
    map().touchedObject = map().npcs.at(3);
    map().removeNPCFromMap(npc);
    EXPECT_TRUE(map().npcs.empty()) << "every figure of the NPC goes";
    EXPECT_EQ(map().touchedObject, nullptr);

    // Both figures get slot 5 and so cover the same point; the touch must settle on the one added
    // first. checkOpen reports the hit and also stores the figure in touchedObject.
    game::MapObject* a = map().addNPCToMap(npc, 5);
    game::MapObject* b = map().addNPCToMap(npc, 5);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(map().checkOpen(a->getPosition()));
    EXPECT_EQ(map().touchedObject, a);
    EXPECT_FALSE(map().checkOpen(engine::Vec2(-500.0f, -500.0f)));

    game::MapObject* portal = map().addPlaceToMap(21, 0);
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->kind.get(), 21);
    EXPECT_TRUE(map().checkPlace(portal->getPosition()));
    EXPECT_EQ(map().touchedObject, portal);
    EXPECT_EQ(map().addPlaceToMap(99999, 0), nullptr);

    // Together with slots 1 to 3 this fills the grid with nine units, still under the side's limit
    // of ten. freeSlot then answers 0, and the portal falls back to the fixed point at the centre.
    for (int slot = 4; slot <= 9; ++slot) map().addMonter(nullptr, hero(1, slot), true);
    EXPECT_EQ(map().freeSlot(), 0);
    EXPECT_EQ(map().addPlaceToMap(21, 0)->getPosition(), engine::Vec2(centre(), 300.0f)) << "all nine slots taken";
}

TEST_F(BattleUnits, APressCountsWithinItsRadius) {
    map().pressPoint = engine::Vec2(100.0f, 100.0f);
    // The radius is inclusive: 20 away from the press point counts, 21 does not.
    EXPECT_TRUE(map().checkPress(engine::Vec2(120.0f, 100.0f), 20));
    EXPECT_FALSE(map().checkPress(engine::Vec2(121.0f, 100.0f), 20));
    game::MonterObject* unit = map().addMonter(nullptr, hero(1, 1), false);
    // A unit measures 80 by 80 around its centre. The offset (39, 39) is about 55 away yet still a
    // hit, so the test is against the box and not a circle of radius 40.
    EXPECT_TRUE(map().checkHero(unit->getPosition() + engine::Vec2(39.0f, 39.0f)));
    EXPECT_EQ(map().touchedUnit, unit);
    // checkMonter looks at the enemy side, so a player unit under the same point is no hit.
    EXPECT_FALSE(map().checkMonter(unit->getPosition()));
}

}  // namespace

namespace {

// Entering the battle is left to the tests, because the guards' test needs the line-up the floor
// brings and the popup test has to own its hero before entry.
class BattleHeroes : public battletest::BattleFixture {};

TEST_F(BattleHeroes, EnemyHeroesFightWithEightyPercentOfTheirLifeButARankedTeamAtFull) {
    ASSERT_NE(enterBattle(50), nullptr);
    struct Case {
        int kind;
        bool cut;
    };
    constexpr Case kCases[] = {{678, false}, {1, true}, {10, true}, {-789, false}, {0, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        // Adding the kind gives each case its own serial, from -489 for -789 up to 978 for 678, so
        // no two cases describe the same hero.
        game::HeroObject* hero = giveHero({.type = 1, .serial = 300 + c.kind, .level = 20});
        hero->battleRole.set(c.kind);
        // The role was changed after the hero was made, so its check words are renewed before the
        // recomputation reads it.
        resealHero(hero);
        // The root's recomputation gives the uncut life as a baseline. It has to be read before
        // the battle's own version runs, since that writes the same stat.
        root()->updateHeroUpc(hero, &player().squad, true, nullptr, 1);
        const int full = hero->stat(game::HeroStat::MaxLife).get();
        ASSERT_GT(full, 0);
        battle().updateHeroUpc(hero, &player().squad, true, nullptr, nullptr, 1);
        // The expected value repeats the float product and the cut to int, as rounding would
        // differ by one: 501 x 0.8 is 400.8 and gives 400.
        EXPECT_EQ(hero->stat(game::HeroStat::MaxLife).get(),
                  c.cut ? static_cast<int>(static_cast<float>(full) * 0.8f) : full);
        // The cut changes a stat after the recomputation, so the stored check word must be renewed
        // to match it.
        if (c.cut) { EXPECT_EQ(hero->upc.get(), game::getUpcCk(hero)); }
    }
}

TEST_F(BattleHeroes, TheFloorsGuardsKeepTheirCheckWordsOnceOnTheMapSoTheyTakeTheirTurns) {
    ASSERT_NE(enterBattle(50), nullptr);
    const game::MapClass& map = *battle().getMap();
    // Without a guard on the floor the loop below would pass without checking anything.
    ASSERT_FALSE(map.enemyUnits.empty());
    // The skill bar hands a turn only to a unit whose hero's check words hold.
    for (const game::MonterObject* unit : map.enemyUnits) {
        ASSERT_NE(unit->hero, nullptr);
        SCOPED_TRACE(unit->hero->a.get());
        EXPECT_TRUE(game::checkWordsHold(*unit->hero));
    }
}

TEST_F(BattleHeroes, TheFormationPopupAddsAHeroToTheBattleOnceAndTakesItOut) {
    game::HeroObject* hero = giveHero({.type = 1, .serial = 41, .slot = 0, .level = 20});
    ASSERT_NE(enterBattle(50), nullptr);
    game::MapClass& map = *battle().getMap();
    EXPECT_TRUE(map.playerUnits.empty());
    // The hero entered with slot 0 and so had no unit. Once it has a slot and fresh check words,
    // updateTranView adds it and gives it role -789; a second call finds it already there.
    hero->i.set(2);
    resealHero(hero);
    battle().updateTranView(hero);
    ASSERT_EQ(map.playerUnits.size(), 1u);
    EXPECT_EQ(hero->battleRole.get(), -789);
    battle().updateTranView(hero);
    EXPECT_EQ(map.playerUnits.size(), 1u) << "the same hero fights once";

    hero->i.set(0);
    resealHero(hero);
    battle().updateTranView(hero);
    EXPECT_TRUE(map.playerUnits.empty());

    // The slot changes without a reseal, so the check words no longer match and the call is
    // ignored. With a reseal, slot 3 would have put the hero on the map.
    hero->i.set(3);
    battle().updateTranView(hero);
    EXPECT_TRUE(map.playerUnits.empty()) << "a hero whose check words fail changes nothing";
}

}  // namespace

namespace {

using battletest::BattleFixture;

// The beast is placed while a map is being entered, so a card must be in its slot before
// enterBattle or updateMap runs.
class DivineBeast : public BattleFixture {
protected:
    /// Item 231 in a card slot: the level in its first option code, skills in lines 4-7.
    game::ItemObject* beastCard(int level, std::vector<std::pair<int, int>> skills) {
        // Two empty lines follow the level so that the skills begin at the fourth line. Each skill
        // pair holds the id first and the skill's level second.
        std::vector<std::pair<int, int>> lines{{level, 0}, {0, 0}, {0, 0}};
        lines.insert(lines.end(), skills.begin(), skills.end());
        game::ItemObject* card =
            testsupport::makeItem(character(), {.definition = 231, .serial = 4242, .state = 11, .lines = lines});
        player().cardSlots.pushBack(card);
        return card;
    }
    // The beast is recognised by hero type 162 among the player's units; null means that none is
    // standing there.
    game::MonterObject* beastUnit() {
        for (game::MonterObject* unit : battle().getMap()->playerUnits)
            if (unit->hero && unit->hero->a.get() == 162) return unit;
        return nullptr;
    }
};

TEST_F(DivineBeast, StandsWithTheSquadWithTheCardsLevelAndKnownSkills) {
    giveCharacter(60);
    giveHero({.type = 1, .serial = 101, .slot = 1, .level = 60});
    // An unknown skill and an empty line are left out; the level stops at 90.
    beastCard(95, {{11010, 3}, {0, 4}, {99999, 2}, {11011, 5}});
    ASSERT_NE(enterBattle(50), nullptr);
    game::MonterObject* unit = beastUnit();
    ASSERT_NE(unit, nullptr);
    game::HeroObject& beast = *unit->hero;
    EXPECT_EQ(beast.battleRole.get(), -50);
    EXPECT_EQ(beast.i.get(), 10);
    EXPECT_EQ(game::GuardedReads(battle(), &character()).hero(game::HeroRead::Level, &beast), 90) << "above the character";
    // Of the four lines, 11010 and 11011 remain: id 0 is an empty line and 99999 has no
    // definition. The order of the card is kept, and each skill takes its level from the pair.
    ASSERT_EQ(beast.skills.size(), 2u);
    EXPECT_EQ(beast.skills[0]->a.get(), 11010);
    EXPECT_EQ(beast.skills[0]->b.get(), 3);
    EXPECT_EQ(beast.skills[1]->a.get(), 11011);
    EXPECT_EQ(beast.skills[1]->b.get(), 5);
    EXPECT_TRUE(game::checkWordsHold(beast));
    EXPECT_EQ(battle().getMap()->playerUnits.size(), 2u);
}

TEST_F(DivineBeast, NoCardOrNoBeastDefinitionMeansNoBeast) {
    giveCharacter(60);
    giveHero({.type = 1, .serial = 101, .slot = 1, .level = 60});
    ASSERT_NE(enterBattle(50), nullptr);
    EXPECT_EQ(beastUnit(), nullptr);
    EXPECT_EQ(battle().getMap()->playerUnits.size(), 1u);

    // Now the card is there but the definition of type 162 is gone. The line-up is cleared and the
    // map entered again, because placement runs on entry.
    beastCard(40, {});
    player().monterDefs.removeObjectForKey(162);
    clearLineUp();
    battle().updateMap(50, false, false, false);
    EXPECT_EQ(beastUnit(), nullptr);
}

}  // namespace
