/*
 * Checks that reusing a step's outcome from an earlier recompute gives the same hero as working it
 * out anew. Each of three fixtures builds a scene, a hero plus pointers to the parts a change may
 * touch, and pairs it with a table of small changes. One template runs the tables: it warms up a
 * hero, applies a change and compares the result with a hero built afresh. Separate tests cover
 * values written past the check words, and array items added on top of a kept outcome.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HeroWorld.h"
#include "core/Checksums.h"

using namespace game;
using testsupport::ItemSpec;

// The calculator's additive steps (worn items, learned skills, meridians, bonds) keep
// their outcome per hero while a recompute keeps skills (the battle's once-a-second
// path). Each change below comes after two recomputes of a hero, so its outcome is
// kept; the recompute after it must equal a hero built with the change and recomputed
// once, and so must the one after that.
namespace {

template <typename Scene>
struct Change {
    const char* name;
    // A plain function pointer, so the lambdas in the tables cannot capture and must reach what
    // they change through the scene.
    void (*apply)(Scene&);
    bool shared = false;  ///< changes the definitions both heroes share: made once
};

template <typename Scene, std::size_t N, typename Build, typename Recompute>
void expectKeptEqualsFresh(const Change<Scene> (&changes)[N], Build build, Recompute recompute) {
    for (const Change<Scene>& change : changes) {
        SCOPED_TRACE(change.name);
        Scene kept = build();
        // The first run fills the kept outcome and the second reuses it, so the change meets a
        // hero already on the kept path.
        for (int run = 0; run < 2; ++run) ASSERT_TRUE(recompute(kept).isDone());
        change.apply(kept);
        ASSERT_TRUE(recompute(kept).isDone());

        Scene fresh = build();
        // A shared change already reached the definitions through the first hero, before this one
        // was recomputed. It also stays in place for the later rows, whose two heroes are both
        // built on top of it.
        if (!change.shared) change.apply(fresh);
        ASSERT_TRUE(recompute(fresh).isDone());
        testsupport::expectSameValues(*kept.hero, *fresh.hero);
        // The run after the change may have rebuilt the outcome; this one shows that what it kept
        // is right too.
        ASSERT_TRUE(recompute(kept).isDone());
        testsupport::expectSameValues(*kept.hero, *fresh.hero);
    }
}

// Writes through the accessor and stores the check words again, so the next recompute accepts the
// hero. Without the second step it could end in HeroCheckWordsFailed, as the last test shows. bond
// picks the bond that codes 111 to 113 refer to.
void rewriteHero(HeroObject& hero, CharObject& character, int code, int value, NhanduyenObject* bond = nullptr) {
    EXPECT_NE(testsupport::writeHero(hero, character, code, value, bond), kGuardSentinel);
    storeCheckWords(hero);
}

// --- worn items

/// One hero of each kind of worn item the calculator treats apart, recomputed while
/// keeping skills (the battle's once-a-second path), where the worn-item step's outcome
/// is kept from one recompute to the next.
struct WornScene {
    HeroObject* hero = nullptr;
    std::vector<ItemObject*> items;  ///< as worn: weapon, two set partners, mount, beast, tier piece, 210, graded, book, companion
    ItemObject* spare = nullptr;     ///< made, not worn
    CharObject* character = nullptr;
    PlayerClass* player = nullptr;
};

class KeptWornItems : public testsupport::HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        addHeroType(3, 3);
        addItemType(101, 1, 1, 20);
        addItemType(102, 2, 1);
        addItemType(103, 3, 1);
        addItemType(104, 4, 1);
        addItemType(122, 10);
        addItemType(121, 45);
        addItemType(239, 39);
        addItemType(210, 31);
        addItemType(130, 34);
        addItemType(131, 12);
        addItemType(132, 13);
    }

    static constexpr testsupport::HeroSpec kDressed{.rebirths = 3, .meridians = {400, 0, 0, 0, 0, 0, 0, 900}};

    WornScene dressedHero(const testsupport::HeroSpec& spec = kDressed) {
        WornScene scene;
        scene.hero = makeHero(spec);
        HeroObject& hero = *scene.hero;
        // The order of these calls fixes the indices in scene.items that the change table uses, so
        // a new item belongs at the end.
        const auto put = [&](const ItemSpec& spec) { scene.items.push_back(wear(hero, spec)); };
        put({.definition = 101, .cell = 0, .element = 1, .tier = 20,
             .lines = {{147, 30}, {158, 200}, {176, 3}, {153, 20}, {161, 4}, {3158, 5}, {163, 1}}});
        put({.definition = 102, .cell = 1, .element = 3, .lines = {{158, 11}, {159, 12}, {176, 1}, {177, 2}}});
        put({.definition = 103, .cell = 6, .element = 3, .lines = {{158, 13}, {39, 2}, {150, 40}, {3185, 3}}});
        put({.definition = 122, .cell = 10, .lines = {{162, 5}, {158, 30}}});
        put({.definition = 121, .cell = 145, .lines = {{20, 0}, {12006, 0}, {158, 50}, {176, 2}, {177, 3}, {161, 2}}});
        put({.definition = 239, .cell = 40, .tier = 10, .lines = {{5, 10000}, {158, 10}, {159, 10}, {176, 1}, {177, 1}, {3185, 2}}});
        put({.definition = 210, .cell = 41, .lines = {{158, 1}}});
        put({.definition = 130, .cell = 42, .tier = 2, .lines = {{5, 2000}, {158, 7}, {3158, 4}, {40, 3}, {150, 6}, {161, 2}, {182, 1}}});
        put({.definition = 131, .cell = 43, .lines = {{12000, 2}, {158, 9}, {176, 1}}});
        put({.definition = 132, .cell = 44, .lines = {{158, 5}, {159, 5}, {176, 1}, {153, 2}}});
        // Made in advance because a change has nothing but the scene to work with. It has the same
        // element, 3, as the two set partners.
        scene.spare = makeItem({.definition = 104, .cell = 9, .element = 3, .lines = {{158, 17}, {43, 4}}});
        scene.character = &character();
        scene.player = player.get();
        return scene;
    }

    // The false keeps the skills, the path on which step outcomes are carried over; with true the
    // skills are built.
    HeroUpcResult keepingSkills(HeroObject& hero) { return recompute(hero, nullptr, false); }
};

void rewriteItem(ItemObject& item, CharObject& character, int code, int value) {
    EXPECT_NE(testsupport::writeItem(item, &character, code, value), kGuardSentinel);
    storeCheckWords(item);
}


// The rows either keep an item valid by resealing it or write a cell straight and leave its check
// words behind. In both cases the kept outcome must follow the item's present state. The hero
// itself has to stay acceptable, since each recompute is asserted to finish, so rows that write
// hero values go through rewriteHero.
const Change<WornScene> kWornChanges[] = {
    {"nothing", [](WornScene&) {}},
    {"a line rewritten and resealed", [](WornScene& s) { rewriteItem(*s.items[0], *s.character, 12, 260); }},
    {"a line cell written straight", [](WornScene& s) { s.items[0]->i[1].set(s.items[0]->i[1].get() + 7); }},
    {"a code cell written straight", [](WornScene& s) { s.items[3]->h[1].set(s.items[3]->h[1].get() + 1); }},
    {"a check word written straight", [](WornScene& s) { s.items[5]->ck4.set(s.items[5]->ck4.get() ^ 1u); }},
    {"a set partner taken off", [](WornScene& s) { s.items[2]->e.set(0); }},
    {"a set partner moved to another cell", [](WornScene& s) { s.items[1]->f.set(3); }},
    {"an item put on", [](WornScene& s) { s.hero->it.pushBack(s.spare); }},
    {"an item dropped from the list", [](WornScene& s) { s.hero->it.eraseObject(s.items[3]); }},
    {"two items swapped in the list",
     [](WornScene& s) {
         // Moves the weapon from the front of the list to its end, which leaves the same items in
         // another order.
         s.hero->it.eraseObject(s.items[0]);
         s.hero->it.pushBack(s.items[0]);
     }},
    {"a definition replaced",
     [](WornScene& s) {
         // A new object under the same id: matching ids are not enough to reuse an outcome.
         ItemObjectOpen* definition = ItemObjectOpen::create();
         definition->i.set(102);
         definition->t.set(5);
         definition->z.set(50);
         s.player->itemDefs.setObject(102, definition);
     },
     true},
    {"a definition's power changed", [](WornScene& s) { s.player->itemDefs.objectForKey(101)->z.set(40); }, true},
    {"rebirths raised", [](WornScene& s) { rewriteHero(*s.hero, *s.character, 10, 6); }},
    {"a meridian raised", [](WornScene& s) { rewriteHero(*s.hero, *s.character, 51, 5000); }},
    {"the tier piece below tier 10", [](WornScene& s) { rewriteItem(*s.items[5], *s.character, 50, 9); }},
    {"item 210 taken off", [](WornScene& s) { s.items[6]->e.set(0); }},
    {"a recompute building skills in between",
     [](WornScene& s) {
         // The recompute that builds skills runs between two that keep them, and must not leave
         // them a stale outcome.
         ASSERT_TRUE(GameClass::updateHeroUpc(*s.player, s.hero, nullptr, true, nullptr, 3).isDone());
     }},
};

TEST_F(KeptWornItems, ARecomputeAfterAChangeEqualsAFreshOne) {
    expectKeptEqualsFresh(kWornChanges, [this] { return dressedHero(); }, [this](auto& scene) { return keepingSkills(*scene.hero); });
}

TEST_F(KeptWornItems, KeptOutcomeEqualsTheItemByItemOneAndCatchesTampering) {
    WornScene scene = dressedHero();
    ASSERT_TRUE(keepingSkills(*scene.hero).isDone());
    const int life = stat(*scene.hero, HeroStat::MaxLife);
    ASSERT_EQ(scene.hero->weaponLookId.get(), 101);
    ASSERT_EQ(scene.hero->mountLookId.get(), 122);
    // Reuse must bring back the look ids as well as the stats, and must not add the items' life a
    // second time.
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(keepingSkills(*scene.hero).isDone());
        EXPECT_EQ(stat(*scene.hero, HeroStat::MaxLife), life);
        EXPECT_EQ(scene.hero->weaponLookId.get(), 101);
        EXPECT_EQ(scene.hero->mountLookId.get(), 122);
    }
    // The weapon's life line (200) no longer counts once its cell is written straight.
    ItemObject& weapon = *scene.items[0];
    weapon.i[1].set(weapon.i[1].get() + 1);
    ASSERT_TRUE(keepingSkills(*scene.hero).isDone());
    // The bound allows at most life - 200. The whole weapon is dropped, not just the changed line,
    // so its other lines may lower the value further, and its look id goes back to 0.
    EXPECT_LT(stat(*scene.hero, HeroStat::MaxLife), life - 200 + 1);
    EXPECT_EQ(scene.hero->weaponLookId.get(), 0);
}

TEST_F(KeptWornItems, ArrayItemsOnTopOfAKeptOutcomeCountAsForAFreshHero) {
    testsupport::writeStat(character(), 113, 1);  // active array 1: slots 1, 2, 3, 7, 9
    player->opponentArray.set(2);                 // slots 1, 4, 5, 6, 9
    // A tier piece reads the tier-ten count and item 210 that the kept worn-item step left.
    const ItemSpec slotted{.definition = 239, .state = 11, .cell = 3, .tier = 10,
                           .lines = {{5, 10000}, {158, 4}, {}, {}, {154, 3}, {177, 2}}};
    player->cardSlots.pushBack(makeItem(slotted));
    player->opponentItems.pushBack(makeItem(slotted, true));
    struct Case {
        const char* name;
        int role;
        int slot;
    };
    // Each slot belongs to one of the two arrays only: slot 7 is in array 1 but not in array 2,
    // and slot 4 the other way round. A hero matched with the wrong side's array would miss the
    // item.
    constexpr Case kCases[] = {{"squad hero", HeroObject::kBattleRoleSquad, 7}, {"ranked hero", HeroObject::kBattleRoleRanked, 4}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        testsupport::HeroSpec spec = kDressed;
        spec.role = c.role;
        spec.slot = c.slot;
        WornScene kept = dressedHero(spec);
        for (int run = 0; run < 3; ++run) ASSERT_TRUE(keepingSkills(*kept.hero).isDone());
        WornScene fresh = dressedHero(spec);
        ASSERT_TRUE(keepingSkills(*fresh.hero).isDone());
        testsupport::expectSameValues(*kept.hero, *fresh.hero);
        // Two heroes that both ignored the slot items would also be equal, so a positive value is
        // asked for as well.
        EXPECT_GT(stat(*kept.hero, HeroStat::LifeRegenPerSecond), 0);
    }
}

// --- learned skills

struct SkillScene {
    HeroObject* hero = nullptr;
    SkillObject* general = nullptr;  ///< any hero's, kind 10
    SkillObject* innate = nullptr;   ///< the hero type's own, kind 0
    SkillObject* unlearned = nullptr;  ///< the hero type's own at level 0
    SkillObject* spare = nullptr;      ///< made, not learned
    PlayerClass* player = nullptr;
};

/// A hero with learned skills of every kind the learned-skill step treats apart,
/// recomputed while keeping skills, where the step's additions are kept from one
/// recompute to the next.
class KeptSkills : public testsupport::HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        addHeroType(3, 3);
        // The arguments are id, owning hero type with 0 for any, kind, and effects as code, base
        // and step per level. Skill 12001 at level 2 thus gives 100 + 10 x 2 life. 12003 belongs
        // to type 5 and 12004 has kind 2, and neither counts for this hero. Their 1000 and 2000
        // life would stand out if they did.
        addSkill(12001, 0, 10, {{158, 100, 10}});
        addSkill(12002, 3, 0, {{176, 5, 1}, {39, 1, 1}});
        addSkill(12003, 5, 10, {{158, 1000, 0}});
        addSkill(12004, 0, 2, {{158, 2000, 0}});
        addSkill(12005, 3, 10, {{153, 4, 1}});
        addSkill(12006, 0, 10, {{159, 30, 3}, {3158, 2, 1}});
    }

    SkillScene skilledHero() {
        SkillScene scene;
        scene.hero = makeHero({});
        scene.general = learn(*scene.hero, 12001, 2);
        scene.innate = learn(*scene.hero, 12002, 1);
        learn(*scene.hero, 12003, 3);
        learn(*scene.hero, 12004, 1);
        scene.unlearned = learn(*scene.hero, 12005, 0);
        scene.spare = SkillObject::create();
        scene.spare->a.set(12006);
        scene.spare->b.set(2);
        // The fixture holds the spare skill, as no hero does until a change learns it.
        spares.pushBack(scene.spare);
        scene.player = player.get();
        return scene;
    }

    HeroUpcResult keepingSkills(HeroObject& hero) { return recompute(hero, nullptr, false); }

    engine::RefVector<SkillObject> spares;
};

// Needed after a deliberate edit, because a definition that fails its static check stops counting.
// The tamper rows leave this call out.
void resealDefinition(SkillObjectOpen& skill) {
    skill.staticCheck.set(getStaticCk(kStaticSkill, nullptr, nullptr, nullptr, &skill, nullptr, nullptr));
}


// Rows that change the skill list or a level store the hero's check words again, while the bonus
// levels are written without that and the recompute must still finish. Two definition rows turn a
// skill that did not count into one that does: 12003 is given to type 3, and 12004 comes back with
// kind 10.
const Change<SkillScene> kSkillChanges[] = {
    {"nothing", [](SkillScene&) {}},
    {"a level raised",
     [](SkillScene& s) {
         s.general->b.set(5);
         storeCheckWords(*s.hero);
     }},
    {"an innate skill learned at last",
     [](SkillScene& s) {
         s.unlearned->b.set(1);
         storeCheckWords(*s.hero);
     }},
    {"bonus levels written", [](SkillScene& s) { s.innate->bonusLevels.set(4); }},
    {"a skill forgotten",
     [](SkillScene& s) {
         s.hero->skills.eraseObject(s.general);
         storeCheckWords(*s.hero);
     }},
    {"a skill learned",
     [](SkillScene& s) {
         s.hero->skills.pushBack(s.spare);
         storeCheckWords(*s.hero);
     }},
    {"an effect rewritten and resealed",
     [](SkillScene& s) {
         SkillObjectOpen& definition = *s.player->skillDefs.objectForKey(12001);
         definition.v[0].set(300);
         resealDefinition(definition);
     },
     true},
    {"an effect written straight", [](SkillScene& s) { s.player->skillDefs.objectForKey(12002)->n[0].set(9); }, true},
    {"the owner changed and resealed",
     [](SkillScene& s) {
         SkillObjectOpen& definition = *s.player->skillDefs.objectForKey(12003);
         definition.h.set(3);
         resealDefinition(definition);
     },
     true},
    {"a definition replaced",
     [](SkillScene& s) {
         SkillObjectOpen* definition = SkillObjectOpen::create();
         definition->i.set(12004);
         definition->t.set(10);
         definition->u[0].set(177);
         definition->v[0].set(8);
         resealDefinition(*definition);
         s.player->skillDefs.setObject(12004, definition);
     },
     true},
};

TEST_F(KeptSkills, ARecomputeAfterAChangeEqualsAFreshOne) {
    expectKeptEqualsFresh(kSkillChanges, [this] { return skilledHero(); }, [this](auto& scene) { return keepingSkills(*scene.hero); });
}

TEST_F(KeptSkills, ATamperedDefinitionStopsCountingAtTheNextRecompute) {
    SkillScene scene = skilledHero();
    const int base = 40;  // the Earth hero's own life
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(keepingSkills(*scene.hero).isDone());
        // 40 + 100 + 20 gives 160 on each run, so the kept additions are applied once per
        // recompute and do not pile up.
        EXPECT_EQ(stat(*scene.hero, HeroStat::MaxLife), base + 100 + 10 * 2);
    }
    player->skillDefs.objectForKey(12001)->v[0].set(900);  // no longer matches its static check
    ASSERT_TRUE(keepingSkills(*scene.hero).isDone());
    // The whole skill is dropped, its per-level part included, and life falls back to 40.
    EXPECT_EQ(stat(*scene.hero, HeroStat::MaxLife), base);
}

// --- meridians and bonds

struct GrowthScene {
    HeroObject* hero = nullptr;  ///< with meridians, stars, potential lines and points
    std::vector<NhanduyenObject*> bonds;  ///< linking types 4, 5 and 6
    std::vector<HeroObject*> partners;    ///< types 3, 4 and 5
    HeroObject* stranger = nullptr;       ///< type 6, not a partner
    CharObject* character = nullptr;
};

class KeptGrowth : public testsupport::HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        for (int type = 3; type <= 6; ++type) addHeroType(type, type - 2);
    }

    GrowthScene bondedHero() {
        GrowthScene scene;
        scene.hero = makeHero({.level = 5,
                               .grade = 2,
                               .star = 50,
                               .potentialLines = {3, 4, 5, 6},
                               .points = {2, 2, 2, 2},
                               .meridians = {500, 2000, 0, 0, 9000, 0, 0, 300}});
        addBond(*scene.hero, 4, 158, 70);
        addBond(*scene.hero, 5, 3185, 50);
        addBond(*scene.hero, 6, 161, 3);
        for (NhanduyenObject* bond : scene.hero->bonds) scene.bonds.push_back(bond);
        // The hero is its own first partner. The bonds to types 4 and 5 find their partner here
        // and the bond to type 6 does not, until a change brings in the stranger or turns the type
        // 5 partner into type 6.
        scene.partners = {scene.hero, makeHero({.type = 4}), makeHero({.type = 5})};
        scene.stranger = makeHero({.type = 6});
        scene.character = &character();
        return scene;
    }

    HeroUpcResult keepingSkills(GrowthScene& scene) {
        // Built anew for each call, so an outcome cannot be recognised by the list's address; the
        // partners in it have to be compared.
        engine::RefVector<HeroObject> partners;
        for (HeroObject* partner : scene.partners) partners.pushBack(partner);
        return recompute(*scene.hero, &partners, false);
    }
};

// The partner rows change the scene's list or a partner's type and leave the hero as it is, so its
// check words still hold. The others change the hero and reseal it. Meridians use codes 51 to 58
// for indices 0 to 7, so 55 rewrites the 9000 at index 4.
const Change<GrowthScene> kGrowthChanges[] = {
    {"nothing", [](GrowthScene&) {}},
    {"a partner joins", [](GrowthScene& s) { s.partners.push_back(s.stranger); }},
    {"a partner leaves", [](GrowthScene& s) { s.partners.erase(s.partners.begin() + 1); }},
    {"a partner of another type", [](GrowthScene& s) { s.partners[2]->a.set(6); }},
    {"a bond's value rewritten", [](GrowthScene& s) { rewriteHero(*s.hero, *s.character, 113, 90, s.bonds[0]); }},
    {"a bond's kind rewritten", [](GrowthScene& s) { rewriteHero(*s.hero, *s.character, 112, 159, s.bonds[1]); }},
    {"a bond's link rewritten", [](GrowthScene& s) { rewriteHero(*s.hero, *s.character, 111, 3, s.bonds[2]); }},
    {"a bond dropped",
     [](GrowthScene& s) {
         s.hero->bonds.eraseObject(s.bonds[1]);
         storeCheckWords(*s.hero);
     }},
    {"a meridian rewritten", [](GrowthScene& s) { rewriteHero(*s.hero, *s.character, 55, 12000); }},
    {"the last meridian rewritten", [](GrowthScene& s) { rewriteHero(*s.hero, *s.character, 58, 40); }},
    {"the level rewritten", [](GrowthScene& s) { rewriteHero(*s.hero, *s.character, 11, 1); }},
    {"star experience rewritten", [](GrowthScene& s) { rewriteHero(*s.hero, *s.character, 59, 400); }},
    {"the grade rewritten", [](GrowthScene& s) { rewriteHero(*s.hero, *s.character, 29, 1); }},
    {"a potential line rewritten", [](GrowthScene& s) { rewriteHero(*s.hero, *s.character, 103, 9); }},
    {"a bonus value rewritten", [](GrowthScene& s) { rewriteHero(*s.hero, *s.character, 106, 4); }},
};

TEST_F(KeptGrowth, ARecomputeAfterAChangeEqualsAFreshOne) {
    expectKeptEqualsFresh(kGrowthChanges, [this] { return bondedHero(); }, [this](GrowthScene& scene) { return keepingSkills(scene); });
}

TEST_F(KeptGrowth, AMeridianWrittenStraightIsStillCaughtByTheHerosCheckWords) {
    GrowthScene scene = bondedHero();
    for (int run = 0; run < 2; ++run) ASSERT_TRUE(keepingSkills(scene).isDone());
    // The same meridian that code 55 rewrites above, but without new check words. The hero's own
    // check must run even when a kept outcome is at hand, and it ends the recompute, where a
    // tampered item or skill is merely left out.
    scene.hero->meridians[4].set(scene.hero->meridians[4].get() + 1);
    EXPECT_EQ(keepingSkills(scene).status, HeroUpcStatus::HeroCheckWordsFailed);
}

}  // namespace
