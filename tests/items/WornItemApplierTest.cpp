/*
 * Dresses test heroes in hand-made items, recomputes their stats and checks which of an item's
 * seven lines took effect, along with base power, granted skills and bonuses for wearing several
 * pieces. A typical test registers item types, makes a hero, puts on an item with marker lines
 * through wearLines, calls recompute, and reads the result back with appliedLines. Item types must
 * be registered before the items that use them are worn, and recompute must succeed before stats
 * are read. Table-driven tests make a new hero for each row, so worn items do not carry over from
 * one row to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/SetPieceCounter.h"
#include "HeroWorld.h"
#include "core/Checksums.h"

using namespace game;
using S = HeroStat;
using testsupport::ItemSpec;
using testsupport::Line;

namespace {

// Seven codes whose stats pass through the calculator untouched, one per line, so the
// stats show which lines were applied: line k adds k to its own stat.
constexpr int kLineCodes[7] = {154, 155, 156, 157, 178, 179, 181};
// Runs parallel to kLineCodes: entry k is the stat that code k raises. Both arrays must keep the
// same order, because markerLines writes by one and appliedLines reads by the other.
constexpr S kLineStats[7] = {S::LifeRegenPerSecond, S::ManaRegenPerSecond, S::LifeSteal, S::ManaSteal,
                             S::Reflect,            S::Option179,          S::HitBonus};

class WornItems : public testsupport::HeroWorld {
protected:
    // The set test makes heroes of both types, 3 and 1, so both are registered before a test body
    // runs.
    void SetUp() override {
        HeroWorld::SetUp();
        addHeroType(3, 3);
        addHeroType(1, 1);
    }

    /// Lines 1-7 with the marker codes; a false entry leaves that line empty.
    static std::vector<Line> markerLines(const std::vector<bool>& present) {
        std::vector<Line> lines;
        // k advances for absent entries too, so a marker keeps the value of its position: {true,
        // true, false, false, false, false, true} gives values 1, 2 and 7, not 1, 2 and 3. The
        // list may hold at most seven entries, the size of kLineCodes.
        int k = 0;
        for (const bool on : present) {
            lines.push_back(on ? Line{kLineCodes[k], k + 1} : Line{});
            ++k;
        }
        return lines;
    }

    ItemObject* wearLines(HeroObject& hero, int definition, int state, int cell, int element, int tier,
                          const std::vector<Line>& lines) {
        ItemObject* item = wear(hero, {.definition = definition, .state = state, .cell = cell, .element = element, .tier = tier});
        // Rewrite the lines (ItemSpec takes a braced list only).
        for (std::size_t k = 0; k < lines.size(); ++k) {
            testsupport::writeItem(*item, &character(), 31 + static_cast<int>(k), lines[k].code);
            testsupport::writeItem(*item, &character(), 11 + static_cast<int>(k), lines[k].value);
        }
        // Must follow the last write. The check words have to match the finished item, and a set
        // piece whose words do not match is not counted.
        storeCheckWords(*item);
        return item;
    }

    /// The 1-based lines whose marker stat was raised.
    std::vector<int> appliedLines(const HeroObject& hero) const {
        std::vector<int> applied;
        for (int k = 0; k < 7; ++k) {
            if (stat(hero, kLineStats[k]) == k + 1) applied.push_back(k + 1);
        }
        return applied;
    }
};

// One row of the partner test: how many partner pieces are worn, which lines the item has, and
// which of them must take effect. Lists in present may have six or seven entries.
struct ActivationCase {
    const char* name;
    int partners;
    std::vector<bool> present;
    std::vector<int> applied;
};

TEST_F(WornItems, PartnerPiecesActivateTheEvenNumberedPresentLines) {
    addItemType(600, 2);
    addItemType(601, 2);
    const std::vector<ActivationCase> cases = {
        {"no partner", 0, {true, true, true, true, true, true}, {1, 3, 5}},
        {"one partner", 1, {true, true, true, true, true, true}, {1, 2, 3, 5}},
        {"two partners", 2, {true, true, true, true, true, true}, {1, 2, 3, 4, 5}},
        {"three partners", 3, {true, true, true, true, true, true}, {1, 2, 3, 4, 5, 6}},
        {"line 1 absent, no partner", 0, {false, true, true, true, true, true}, {2, 4, 6}},
        {"line 1 absent, two partners", 2, {false, true, true, true, true, true}, {2, 3, 4, 5, 6}},
        {"with a seventh line", 0, {true, true, false, false, false, false, true}, {1, 7}},
    };
    for (const ActivationCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeroObject* hero = makeHero({});
        // Metal in cell 0: its partner cells are 1 and 6, and Earth nourishes Metal.
        wearLines(*hero, 600, 1, 0, 1, 1, markerLines(c.present));
        const int partnerCells[] = {1, 6, 6};
        for (int n = 0; n < c.partners; ++n) wear(*hero, {.definition = 601, .cell = partnerCells[n], .element = 3});
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(appliedLines(*hero), c.applied);
    }
}

TEST_F(WornItems, OnlyNourishingPiecesInPartnerCellsCount) {
    addItemType(600, 2);
    addItemType(601, 2);
    struct Case {
        const char* name;
        int cell;
        int partnerCell;
        int partnerElement;
        std::vector<int> applied;
    };
    const std::vector<Case> cases = {
        {"nourishing partner", 0, 1, 3, {1, 2, 3, 5}},
        {"wrong element", 0, 1, 2, {1, 3, 5}},
        {"not a partner cell", 0, 2, 3, {1, 3, 5}},
        {"cells 10-20 have no partners", 12, 1, 3, {1, 3, 5}},
        {"cell 9 pairs with 4 and 7", 9, 7, 3, {1, 2, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroObject* hero = makeHero({});
        wearLines(*hero, 600, 1, c.cell, 1, 1, markerLines({true, true, true, true, true, true}));
        wear(*hero, {.definition = 601, .cell = c.partnerCell, .element = c.partnerElement});
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(appliedLines(*hero), c.applied);
    }
}

TEST_F(WornItems, PartnerCellsFollowTheEquipmentPairs) {
    // Row number is the item's cell, and the entries are the cells that help it. The relation has
    // a direction: row 0 names cell 1, but row 1 names 3 and 9, so cell 1 helps cell 0 and not the
    // reverse.
    constexpr int kPairs[10][2] = {{1, 6}, {3, 9}, {0, 5}, {4, 7}, {2, 8}, {1, 6}, {3, 9}, {2, 8}, {0, 5}, {4, 7}};
    for (int cell = 0; cell <= 12; ++cell) {
        for (int other = 0; other <= 12; ++other) {
            // The test for cell <= 9 has to come first, since it keeps cells 10 to 12 from
            // indexing past the ten rows of kPairs.
            const bool expected = cell <= 9 && (other == kPairs[cell][0] || other == kPairs[cell][1]);
            EXPECT_EQ(SetPieceCounter::isPartnerCell(cell, other), expected) << cell << " / " << other;
        }
    }
}

struct SetCase {
    const char* name;
    int heroType;
    int group;
    std::vector<int> pieceIds;  ///< definition ids of the worn set pieces
    bool complete;
};

// The piece count needed depends on the group: four for group 1, two for group 3, six for group 7
// and ten for group 10. Pieces sharing an id count once, and group 7 completes for hero type 1 but
// not for type 3. The item under test sits in cell 12, which has no partner cells, so its even
// lines can be unlocked by the set alone.
TEST_F(WornItems, ACompleteSetActivatesEveryLine) {
    const std::vector<SetCase> cases = {
        {"four distinct pieces of group 1", 3, 1, {701, 702, 703, 704}, true},
        {"four pieces, two sharing an id", 3, 1, {701, 702, 703, 703}, false},
        {"three pieces of group 1", 3, 1, {701, 702, 703}, false},
        {"two pieces of group 3", 3, 3, {701, 702}, true},
        {"type 1, six pieces of its own group 7", 1, 7, {701, 702, 703, 704, 705, 706}, true},
        {"type 1, five pieces of group 7", 1, 7, {701, 702, 703, 704, 705}, false},
        {"type 1, nine pieces of its fourth group 10", 1, 10, {701, 702, 703, 704, 705, 706, 707, 708, 709}, false},
        {"type 1, ten pieces of group 10", 1, 10, {701, 702, 703, 704, 705, 706, 707, 708, 709, 710}, true},
        {"type 3, six pieces of another type's group 7", 3, 7, {701, 702, 703, 704, 705, 706}, false},
    };
    addItemType(600, 2);
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows reuse ids 701 and up under different groups, so the ids are registered again
        // with the group of the current row.
        for (const int id : c.pieceIds) addItemType(id, 3, c.group);
        HeroObject* hero = makeHero({.type = c.heroType});
        wearLines(*hero, 600, 1, 12, 1, 1, markerLines({true, true, true, true, true, true}));
        int cell = 0;
        for (const int id : c.pieceIds) wear(*hero, {.definition = id, .cell = cell++});
        ASSERT_TRUE(recompute(*hero, nullptr, true, nullptr, c.heroType).isDone());
        const std::vector<int> expected = c.complete ? std::vector<int>{1, 2, 3, 4, 5, 6} : std::vector<int>{1, 3, 5};
        EXPECT_EQ(appliedLines(*hero), expected);
    }
}

// Both rounds wear three good pieces of group 1 and a fourth that must be ignored. The same four
// ids complete the set in the test above, so the missing even lines come from the fourth piece's
// cell or check words.
TEST_F(WornItems, PiecesOutsideTheSetCellsOrWithBadCheckWordsDoNotCount) {
    for (const int id : {701, 702, 703, 704}) addItemType(id, 3, 1);
    addItemType(600, 2);
    for (const bool tamper : {false, true}) {
        SCOPED_TRACE(tamper ? "one piece with bad check words" : "one piece in cell 21");
        HeroObject* hero = makeHero({});
        wearLines(*hero, 600, 1, 12, 1, 1, markerLines({true, true, true, true, true, true}));
        wear(*hero, {.definition = 701, .cell = 0});
        wear(*hero, {.definition = 702, .cell = 1});
        wear(*hero, {.definition = 703, .cell = 2});
        ItemObject* last = wear(*hero, {.definition = 704, .cell = tamper ? 3 : 21});
        // Changing the stored word after the item is worn leaves the item's data as it was but
        // makes the two disagree.
        if (tamper) last->ck.set(last->ck.get() + 1);
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(appliedLines(*hero), (std::vector<int>{1, 3, 5}));
    }
}

// Uses type 11 in cell 25 with neither partners nor a set, and still expects the even lines. Other
// high types, such as 12 and 13, choose their lines by rules of their own, tested below.
TEST_F(WornItems, ItemsAboveTypeNineAlwaysGetEveryLine) {
    addItemType(600, 11);
    HeroObject* hero = makeHero({});
    wearLines(*hero, 600, 1, 25, 1, 1, markerLines({true, true, true, true, true, true, true}));
    ASSERT_TRUE(recompute(*hero).isDone());
    EXPECT_EQ(appliedLines(*hero), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(WornItems, BattleArrayItemsGetNoSetActivation) {
    addItemType(600, 2);
    for (const int id : {701, 702}) addItemType(id, 3, 3);
    testsupport::writeStat(character(), 113, 1);
    // This item is made but never worn; it reaches the hero through the player's cardSlots. Its
    // lines are therefore written by hand here, in the same fields wearLines uses, and the check
    // words are stored last.
    ItemObject* slotItem = makeItem({.definition = 600, .state = 11, .cell = 0});
    for (int k = 0; k < 7; ++k) {
        testsupport::writeItem(*slotItem, &character(), 31 + k, kLineCodes[k]);
        testsupport::writeItem(*slotItem, &character(), 11 + k, k + 1);
    }
    storeCheckWords(*slotItem);
    player->cardSlots.pushBack(slotItem);
    HeroObject* hero = makeHero({.slot = 1, .role = HeroObject::kBattleRoleSquad});
    wear(*hero, {.definition = 701, .cell = 0});
    wear(*hero, {.definition = 702, .cell = 1});  // group 3 complete
    ASSERT_TRUE(recompute(*hero).isDone());
    // The hero wears both pieces of group 3, which would unlock even lines on a worn item. The
    // slot item keeps its odd lines only.
    EXPECT_EQ(appliedLines(*hero), (std::vector<int>{1, 3, 5, 7}));
}

TEST_F(WornItems, WeaponsMountsAndArmourAddTheirBasePower) {
    struct Case {
        const char* name;
        int type;
        int tier;
        int outer;
        int accuracy;
        int dodge;
        int weaponLook;
        int variant;
        int mountLook;
    };
    // Rows other than weapons show the bare hero: 20 outer attack, 150 accuracy and 300 dodge,
    // plus the dodge that types 5 to 9 add. A weapon's tier leaves its power unchanged here and
    // sets the look variant: tier 1 gives 0, tiers 3 and 10 give their own number, and tier 11
    // gives 15.
    constexpr Case kCases[] = {
        {"weapon tier 1", 1, 1, 20 + 150, 150 + 50, 300, 800, 0, 0},
        {"weapon tier 3", 1, 3, 170, 200, 300, 800, 3, 0},
        {"weapon tier 10", 1, 10, 170, 200, 300, 800, 10, 0},
        {"weapon tier 11", 1, 11, 170, 200, 300, 800, 15, 0},
        {"type 5", 5, 1, 20, 150, 300 + 360, 0, 0, 0},
        {"type 6", 6, 1, 20, 150, 300 + 720, 0, 0, 0},
        {"type 7", 7, 1, 20, 150, 300 + 140, 0, 0, 0},
        {"type 8", 8, 1, 20, 150, 300 + 140, 0, 0, 0},
        {"type 9", 9, 1, 20, 150, 300 + 160, 0, 0, 0},
        {"mount", 10, 1, 20, 150, 300, 0, 0, 800},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        addItemType(800, c.type, 0, 10);
        HeroObject* hero = makeHero({});
        wear(*hero, {.definition = 800, .cell = 12, .tier = c.tier});
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(stat(*hero, S::OuterAttack), c.outer);
        EXPECT_EQ(stat(*hero, S::Accuracy), c.accuracy);
        EXPECT_EQ(stat(*hero, S::Dodge), c.dodge);
        EXPECT_EQ(hero->weaponLookId.get(), c.weaponLook);
        EXPECT_EQ(hero->weaponLookVariant.get(), c.variant);
        EXPECT_EQ(hero->mountLookId.get(), c.mountLook);
    }
}

TEST_F(WornItems, SkillBookAppliesAsManyPresentLinesAsItsCount) {
    addItemType(600, 12);
    addSkill(31100, 0, 20);
    struct Case {
        const char* name;
        int count;
        std::vector<int> applied;
        std::size_t granted;
    };
    const std::vector<Case> cases = {
        {"count 2", 2, {2, 4}, 1}, {"count 9", 9, {2, 4, 5, 6}, 1}, {"count 0", 0, {}, 0}, {"count -1", -1, {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroObject* hero = makeHero({});
        std::vector<Line> lines = markerLines({false, true, false, true, true, true, true});
        lines[0] = {31100, c.count};
        wearLines(*hero, 600, 1, 12, 1, 1, lines);
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(appliedLines(*hero), c.applied);
        ASSERT_EQ(hero->grantedSkills.size(), c.granted);
        if (c.granted > 0) {
            EXPECT_EQ(hero->grantedSkills[0]->b.get(), std::min(c.count, 10));
        }
    }
}

// The bonus of 20 to both attacks needs two things together: a fifth line on the tier piece and
// item 210 worn. Each of the other rows removes one of them and expects the plain 30 and 20.
TEST_F(WornItems, TierPieceBonusNeedsItem210AndCountsOnlyOnce) {
    addItemType(210, 31);
    addItemType(239, 39);
    addItemType(240, 39);
    struct Case {
        const char* name;
        bool withFifthLine;
        bool wears210;
        int inner;
        int outer;
    };
    constexpr Case kCases[] = {
        {"fifth line, item 210 worn", true, true, 30 + 20, 20 + 20},
        {"fifth line, no item 210", true, false, 30, 20},
        {"no fifth or sixth line, first of its types", false, true, 30, 20},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        HeroObject* hero = makeHero({});
        // Tier 2: the bonus needs line 1's value at tier x 500 = 1000.
        if (c.withFifthLine) {
            wear(*hero, {.definition = 239, .cell = 40, .tier = 2, .lines = {{5, 1000}, {}, {}, {}, {154, 1}}});
        } else {
            wear(*hero, {.definition = 239, .cell = 40, .tier = 2, .lines = {{5, 1000}}});
        }
        if (c.wears210) wear(*hero, {.definition = 210, .cell = 41});
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(stat(*hero, S::InnerAttack), c.inner);
        EXPECT_EQ(stat(*hero, S::OuterAttack), c.outer);
    }
}

// Four different pieces at tier 10 raise crit damage from 20 to 30. With the fourth at tier 9, the
// count stops at three and nothing is added.
TEST_F(WornItems, FourTierTenPiecesGiveCritDamage) {
    for (const int id : {239, 240, 241, 242}) addItemType(id, 40);
    for (const int tenCount : {3, 4}) {
        SCOPED_TRACE(tenCount);
        HeroObject* hero = makeHero({});
        wear(*hero, {.definition = 239, .cell = 40, .tier = 10, .lines = {{5, 10000}, {}, {}, {}, {}, {154, 1}}});
        wear(*hero, {.definition = 240, .cell = 41, .tier = 10});
        wear(*hero, {.definition = 241, .cell = 42, .tier = 10});
        wear(*hero, {.definition = 242, .cell = 43, .tier = tenCount == 4 ? 10 : 9});
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(stat(*hero, S::CritDamage), tenCount == 4 ? 30 : 20);
    }
}

TEST_F(WornItems, GradedPiecesUnlockLinesFiveAndSixByLineOneValue) {
    addItemType(600, 35);
    struct Case {
        int lineOneValue;
        std::vector<int> applied;
    };
    const std::vector<Case> cases = {{999, {2, 3, 4, 7}}, {1000, {2, 3, 4, 5, 7}}, {2000, {2, 3, 4, 5, 6, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineOneValue);
        HeroObject* hero = makeHero({});
        std::vector<Line> lines = markerLines({false, true, true, true, true, true, true});
        lines[0] = {5, c.lineOneValue};
        wearLines(*hero, 600, 1, 40, 1, 2, lines);
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(appliedLines(*hero), c.applied);
    }
    HeroObject* graded = makeHero({});
    std::vector<Line> lines = markerLines({false, true, true, true, true, true, true});
    lines[0] = {69, 5000};
    wearLines(*graded, 600, 1, 40, 1, 2, lines);
    ASSERT_TRUE(recompute(*graded).isDone());
    EXPECT_TRUE(appliedLines(*graded).empty());
}

TEST_F(WornItems, BeastLinesFollowTheRebirthCount) {
    addItemType(600, 45);
    addSkill(31200, 0, 20);
    struct Case {
        int rebirths;
        std::vector<int> applied;
    };
    const std::vector<Case> cases = {{0, {6}}, {1, {3, 6}}, {3, {3, 4, 6}}, {6, {3, 4, 5, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rebirths);
        HeroObject* hero = makeHero({.level = 40, .rebirths = c.rebirths});
        std::vector<Line> lines = markerLines({false, false, true, true, true, true, true});
        lines[0] = {25, 0};
        lines[1] = {31200, 0};
        wearLines(*hero, 600, 1, 145, 1, 1, lines);
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(appliedLines(*hero), c.applied);
        ASSERT_EQ(hero->grantedSkills.size(), 1u);
        EXPECT_EQ(hero->grantedSkills[0]->b.get(), 20);
    }
}

// Two cells carry the same skill. The second piece would give min(9, 9) = 9, so the expected 4
// shows that the first grant stands and is neither raised nor added to.
TEST_F(WornItems, SpecialCellSkillIsGrantedOnceAcrossCells) {
    addItemType(600, 32);
    addSkill(31300, 0, 20);
    HeroObject* hero = makeHero({});
    wear(*hero, {.definition = 600, .cell = 32, .lines = {{4, 0}, {31300, 7}}});
    wear(*hero, {.definition = 600, .cell = 33, .lines = {{9, 0}, {31300, 9}}});
    ASSERT_TRUE(recompute(*hero).isDone());
    ASSERT_EQ(hero->grantedSkills.size(), 1u);
    EXPECT_EQ(hero->grantedSkills[0]->a.get(), 31300);
    EXPECT_EQ(hero->grantedSkills[0]->b.get(), 4);  // min(line 1's code, line 2's value)
}

TEST_F(WornItems, CompanionOfTypeThirteenGrantsItsSkillAndAppliesFourLines) {
    addItemType(600, 13);
    addSkill(41800, 0, 20);
    HeroObject* hero = makeHero({});
    std::vector<Line> lines = markerLines({true, true, true, true, true, false, true});
    lines[5] = {41800, 14};
    wearLines(*hero, 600, 1, 40, 1, 1, lines);
    ASSERT_TRUE(recompute(*hero).isDone());
    EXPECT_EQ(appliedLines(*hero), (std::vector<int>{1, 2, 3, 4}));
    ASSERT_EQ(hero->grantedSkills.size(), 1u);
    EXPECT_EQ(hero->grantedSkills[0]->b.get(), 10);
}

// At tier 20, two pieces already bring 500 life, and six also raise the innate skill from level 5
// to 6. Copies of one definition count separately here, unlike set pieces.
TEST_F(WornItems, PlatinumPiecesRaiseLifeAndInnateSkills) {
    addItemType(650, 11, 2);
    addSkill(13001, 3, 10, {{158, 0, 1}});  // innate skill of type 3: +1 life per level
    struct Case {
        int pieces;
        int tier;
        int life;
    };
    // Each piece's seventh line adds 1 life; the innate skill is learned at level 5.
    constexpr Case kCases[] = {{1, 20, 40 + 1 + 5}, {2, 20, 40 + 2 + 500 + 5}, {6, 20, 40 + 6 + 500 + 6}, {6, 19, 40 + 6 + 5}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.pieces) + " pieces at tier " + std::to_string(c.tier));
        HeroObject* hero = makeHero({});
        learn(*hero, 13001, 5);
        for (int n = 0; n < c.pieces; ++n) {
            wear(*hero, {.definition = 650, .cell = 40 + n, .tier = c.tier, .lines = {{}, {}, {}, {}, {}, {}, {158, 1}}});
        }
        ASSERT_TRUE(recompute(*hero).isDone());
        EXPECT_EQ(stat(*hero, S::MaxLife), c.life);
    }
}

}  // namespace
