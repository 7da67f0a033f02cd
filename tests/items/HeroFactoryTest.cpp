/*
 * Creates heroes through HeroFactory, either rolled from random draws or unpacked from a link
 * item, and compares the resulting potentials, bonds, skills and serial with values worked out by
 * hand. Scripted draws pin exact results and are consumed in a fixed order: potentials, bonds,
 * skills, serial. Seeded runs check rules that must hold whatever is drawn. The fixture supplies
 * hero types and skill definitions, and its helpers turn a finished hero into plain values that
 * can be compared. Heroes that are added stay in the player's list for the rest of a test, where
 * their serials count as taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "items/HeroFactory.h"
#include "items/HeroRoll.h"
#include "items/UpcCheckWords.h"
#include "HeroWorld.h"

using namespace game;

namespace {

/// A generator value giving the fraction k / 64 exactly.
constexpr int at64(int k) { return k << 25; }

// The definitions are chosen so that a new hero of type 3 has exactly three skills to draw from:
// 30001 and 30003 can come first, while 30002, of kind 0, can only follow. Changing them shifts
// the scripted picks in the tests below.
class HeroCreation : public testsupport::HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        for (const int type : {1, 2, 3, 4}) addHeroType(type, type);
        addSkillDef(30001, 3, 1, 10);
        addSkillDef(30002, 3, 0, 10);
        addSkillDef(30003, 3, 2, 10);
        addSkillDef(30004, 3, 0, 95);  // too high a level for a new hero
        addSkillDef(30005, 4, 1, 10);  // another type's
    }

    // Kind 0 marks a general skill, which never becomes a hero's first one. The empty braces leave
    // the skill without effect lines, since these tests look only at which skills are chosen.
    void addSkillDef(int id, int heroType, int kind, int level) { addSkill(id, heroType, kind, {}, level); }

    // Computes the check value that matches the arguments, so a refusal seen through this helper
    // has another cause. A test that needs a wrong check must call the factory itself.
    HeroObject* newHero(int heroType, int grade, int mode, bool add = true, ItemObject* source = nullptr) {
        return HeroFactory(*player).newHero(source, heroType, grade, mode, newHeroCheck(mode, grade, heroType), add);
    }

    int read(HeroObject& hero, int code) { return testsupport::readHero(hero, character(), code); }

    // Keeps the hero's own order, because the main skill must stand first and the tests compare
    // whole lists.
    std::vector<int> skillIds(const HeroObject& hero) const {
        std::vector<int> ids;
        for (const SkillObject* skill : hero.skills) ids.push_back(skill->a.get());
        return ids;
    }

    // One bond as read back through codes 211, 212 and 213. The defaulted comparison lets whole
    // vectors be compared in one expectation.
    struct BondValues {
        int linked;
        int code;
        int value;
        bool operator==(const BondValues&) const = default;
    };
    // Takes the hero by non-const reference because the values come through readHero, not straight
    // from the bond's fields. Order is kept, as the position of a bond matters to the tests.
    std::vector<BondValues> bonds(HeroObject& hero) {
        std::vector<BondValues> values;
        for (NhanduyenObject* bond : hero.bonds) {
            values.push_back({testsupport::readHero(hero, character(), 211, bond), testsupport::readHero(hero, character(), 212, bond),
                              testsupport::readHero(hero, character(), 213, bond)});
        }
        return values;
    }

    std::array<int, 4> potentials(HeroObject& hero) {
        return {read(hero, 201), read(hero, 202), read(hero, 203), read(hero, 204)};
    }
};

// The log shows how far each call got: th1 appears in every case, th2 only when mode, grade and
// check were accepted and the hero type was the reason to refuse. The unchanged draw count proves
// that a refusal does not shift later random results.
TEST_F(HeroCreation, RefusalsMakeNothingAndDrawNothing) {
    struct Case {
        const char* name;
        int heroType;
        int grade;
        int mode;
        // Added to the correct check value; anything but 0 makes it wrong.
        int checkDelta;
        bool add;
        bool passesFirstGuard;
    };
    constexpr Case kCases[] = {
        {"mode 2", 3, 1, 2, 0, true, false},
        {"mode 0", 3, 1, 0, 0, true, false},
        {"grade 8", 3, 8, 1, 0, true, false},
        {"grade -1", 3, -1, 1, 0, true, false},
        {"wrong check", 3, 1, 1, 1, true, false},
        {"type 0", 0, 1, 1, 0, false, true},
        {"negative type", -3, 1, 1, 0, false, true},
        {"unknown type while adding", 9, 1, 1, 0, true, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // Taken anew for each case, since the counter runs on across the loop.
        const long draws = engine::Random::drawCount();
        const HeroObject* hero = HeroFactory(*player).newHero(nullptr, c.heroType, c.grade, c.mode,
                                                               newHeroCheck(c.mode, c.grade, c.heroType) + c.checkDelta, c.add);
        EXPECT_EQ(hero, nullptr);
        EXPECT_TRUE(player->heroes.empty());
        EXPECT_EQ(engine::Random::drawCount(), draws);
        EXPECT_TRUE(log.contains("th1"));
        EXPECT_EQ(log.contains("th2"), c.passesFirstGuard);
    }
}

// Nineteen scripted values drive one creation from start to end. A draw added, dropped or moved in
// the factory makes later values land in the wrong step, so this test guards the order as well as
// the results.
TEST_F(HeroCreation, RolledHeroFollowsTheDrawOrder) {
    // Worked values: 48/64 x 3 + 1 = 3.25 gives potential 3. Bond 1 picks index 1 of three, type
    // 2, which then leaves the candidates for bond 2. Counting up, S(5) gives 1 + 2 = 3; counting
    // down, S(20) gives 20 - 5 = 15. The two serial draws give 1562501.
    engine::Random::script({
        0, at64(32), at64(48), at64(63),           // potentials: truncate(r x 3 + 1)
        at64(32), at64(29), 0, at64(32),           // bond 1: pick of [1, 2, 4], q = 45 (176), S(5) counting up
        0, at64(17), at64(40), at64(48), at64(16),  // bond 2: pick of [1, 4], q = 26, p = 62 (174), S(20) counting down
        at64(32), at64(60), 0, 0,                  // skills: first of [30001, 30003], p = 93 (3 more), picks
        at64(1), 0,                                // serial
    });
    const long before = engine::Random::drawCount();
    HeroObject* hero = newHero(3, 3, 1);
    ASSERT_NE(hero, nullptr);
    // 4 for potentials, 4 and 5 for the bonds, 4 for skills and 2 for the serial.
    EXPECT_EQ(engine::Random::drawCount() - before, 19);
    EXPECT_EQ(hero->a.get(), 3);
    EXPECT_EQ(hero->b.get(), 1562501);
    EXPECT_EQ(potentials(*hero), (std::array<int, 4>{1, 2, 3, 3}));
    EXPECT_EQ(bonds(*hero), (std::vector<BondValues>{{2, 176, 3}, {1, 174, 15}}));
    // Three further skills are wanted, but after 30003 only 30001 and 30002 remain. The list ends
    // there, and the third pick takes no draw from the script.
    EXPECT_EQ(skillIds(*hero), (std::vector<int>{30003, 30001, 30002}));
    for (const SkillObject* skill : hero->skills) EXPECT_EQ(skill->b.get(), 0);
    EXPECT_EQ(read(*hero, 49), 3);
    EXPECT_EQ(read(*hero, 31), 1);
    for (const int code : {30, 36, 69, 205, 206, 61, 64, 68}) EXPECT_EQ(read(*hero, code), 0) << code;
    ASSERT_EQ(player->heroes.size(), 1u);
    EXPECT_EQ(player->heroes[0], hero);
}

// Grade 0 leaves no spread, so each potential is 1, and grade 7 in mode 20 gives a flat 8. The
// bond count climbs with the grade: one at 0 and 2, two at 3, three at 5 and 7.
TEST_F(HeroCreation, GradeDecidesPotentialsAndBondCount) {
    struct Case {
        int grade;
        int mode;
        std::size_t bonds;
        int fixedPotential;  ///< 0: rolled, within 1 .. grade + 1
    };
    constexpr Case kCases[] = {{0, 1, 1, 1}, {0, 20, 1, 1}, {2, 3, 1, 0}, {3, 10, 2, 0}, {5, 15, 3, 0}, {7, 20, 3, 8}};
    for (const Case& c : kCases) {
        SCOPED_TRACE("grade " + std::to_string(c.grade) + " mode " + std::to_string(c.mode));
        HeroObject* hero = newHero(3, c.grade, c.mode);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->bonds.size(), c.bonds);
        for (const int potential : potentials(*hero)) {
            if (c.fixedPotential > 0) {
                EXPECT_EQ(potential, c.fixedPotential);
            } else {
                EXPECT_GE(potential, 1);
                EXPECT_LE(potential, c.grade + 1);
            }
        }
        for (const BondValues& bond : bonds(*hero)) EXPECT_NE(bond.linked, 3) << "never bonded with its own type";
    }
}

// Rolls each seed twice, once with the bond types limited for a summon and once without. Only the
// first two bonds are limited; the third may link a type above kMostPackedBondType.
TEST_F(HeroCreation, ASummonedHeroLinksOnlyTypesItsResultWordCarries) {
    for (const int type : {104, 129, 162}) addHeroType(type, 1);
    bool highThirdBond = false;
    bool highBondElsewhere = false;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        // Not added to the player, like its counterpart below, so the first hero's serial cannot
        // collide with the second's and cost extra draws.
        HeroObject* summoned = HeroFactory(*player, HeroRoll::BondTypes::SummonWord)
                                   .newHero(nullptr, 3, 7, 20, newHeroCheck(20, 7, 3), false);
        ASSERT_NE(summoned, nullptr);
        const long summonDraws = engine::Random::drawCount();
        // The same seed replays the same sequence. The draw totals are then compared without a
        // starting value, which relies on seed() restarting the count.
        engine::Random::seed(seed);
        HeroObject* created = newHero(3, 7, 20, false);
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(engine::Random::drawCount(), summonDraws) << "the same draws, from fewer candidates";

        const std::vector<BondValues> packed = bonds(*summoned);
        ASSERT_EQ(packed.size(), 3u);
        EXPECT_LE(packed[0].linked, HeroRoll::kMostPackedBondType);
        EXPECT_LE(packed[1].linked, HeroRoll::kMostPackedBondType);
        // Gathered over all 40 seeds, because a single roll need not pick a high type.
        highThirdBond = highThirdBond || packed[2].linked > HeroRoll::kMostPackedBondType;
        for (const BondValues& bond : bonds(*created))
            highBondElsewhere = highBondElsewhere || bond.linked > HeroRoll::kMostPackedBondType;
    }
    EXPECT_TRUE(highThirdBond) << "the third bond sits above the packed digits and may link any type";
    EXPECT_TRUE(highBondElsewhere) << "other new heroes still draw from every type";
}

TEST_F(HeroCreation, SkillListsFollowTheMode) {
    // Type 5's skills are all of kind 0: no main skill, so no skill at all.
    addHeroType(5, 5);
    addSkillDef(50001, 5, 0, 10);
    addSkillDef(50002, 5, 0, 20);
    engine::Random::seed(7);
    for (int n = 0; n < 20; ++n) EXPECT_TRUE(newHero(5, 3, 15)->skills.empty());

    // Type 2: three main skills at level 90, one below, two general ones, five more.
    for (const int id : {20001, 20002, 20003}) addSkillDef(id, 2, 1, 90);
    addSkillDef(20004, 2, 1, 50);
    for (const int id : {20005, 20006}) addSkillDef(id, 2, 0, 10);
    for (int id = 20007; id <= 20011; ++id) addSkillDef(id, 2, 5, 20);
    // Repeated because the picks are random here: each round checks rules that must hold for any
    // draw.
    for (int n = 0; n < 30; ++n) {
        SCOPED_TRACE(n);
        const std::vector<int> any = skillIds(*newHero(2, 1, 15));
        EXPECT_EQ(any.size(), 5u);  // the main skill and four more, never more
        EXPECT_TRUE(any.front() != 20005 && any.front() != 20006) << "the first skill is a main one";
        std::vector<int> sorted = any;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no skill twice";
        // Mode 20 narrows both pools: the first skill comes from the main ones at level 90, the
        // others from kind 0. With only two of those defined, the list stops at 1 + 2 = 3, though
        // four further skills are wanted.
        const std::vector<int> narrowed = skillIds(*newHero(2, 1, 20));
        ASSERT_FALSE(narrowed.empty());
        EXPECT_TRUE(narrowed.front() >= 20001 && narrowed.front() <= 20003) << narrowed.front();
        for (std::size_t k = 1; k < narrowed.size(); ++k) EXPECT_TRUE(narrowed[k] == 20005 || narrowed[k] == 20006) << narrowed[k];
        EXPECT_EQ(narrowed.size(), 3u);
    }
}

// Each pair of neighbouring p values sits on both sides of a threshold. The count does not simply
// rise with p: mode 1 goes 1, 2, 3 and falls back to 2 from 96 on. Modes 15 and 20 give 4 without
// drawing.
TEST_F(HeroCreation, FurtherSkillCountsByMode) {
    struct Case {
        int mode;
        int p;
        int further;
    };
    constexpr Case kCases[] = {{1, 0, 1},  {1, 50, 1},  {1, 51, 2},  {1, 85, 2},  {1, 86, 3},  {1, 95, 3},  {1, 96, 2},
                               {3, 35, 1}, {3, 36, 2},  {3, 60, 2},  {3, 61, 3},  {3, 86, 3},  {3, 87, 4},  {3, 90, 4},
                               {3, 91, 3}, {10, 50, 2}, {10, 51, 3}, {10, 80, 3}, {10, 81, 4}, {10, 85, 4}, {10, 86, 3}};
    for (const Case& c : kCases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " p " + std::to_string(c.p));
        // A generator value just above the fraction p / 100.
        engine::Random::script({static_cast<int>((static_cast<long long>(c.p) << 31) / 100 + 256)});
        EXPECT_EQ(HeroRoll::furtherSkills(c.mode), c.further);
    }
    const long before = engine::Random::drawCount();
    EXPECT_EQ(HeroRoll::furtherSkills(15), 4);
    EXPECT_EQ(HeroRoll::furtherSkills(20), 4);
    EXPECT_EQ(engine::Random::drawCount(), before);
}

// Five serials in a row are already owned, which ends the retries. An added hero then takes the
// highest owned serial plus one, 9000000 + 1; one that is not added gets a negative serial,
// -1564001.
TEST_F(HeroCreation, SerialCollisionsEndInTheAddedOrANegativeSerial) {
    // Drops the fixture's types and skills so that bonds and skills use no draws and the script
    // reaches the serial straight after the potentials.
    player->heroDefs.clear();
    player->skillDefs.clear();
    addHeroType(3, 3);
    for (const int serial : {1562501, 9000000}) {
        HeroObject* owned = makeHero({});
        owned->b.set(serial);
        player->heroes.pushBack(owned);
    }
    for (const bool add : {true, false}) {
        SCOPED_TRACE(add ? "adding" : "not adding");
        std::deque<int> draws{0, 0, 0, 0};  // potentials; no other type to bond with, no skill
        for (int n = 0; n < 5; ++n) draws.insert(draws.end(), {at64(1), 0});  // 1562501 five times
        draws.push_back(at64(32));
        engine::Random::script(draws);
        HeroObject* hero = newHero(3, 0, 15, add);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->b.get(), add ? 9000001 : -1562501 - 1500);
        EXPECT_EQ(player->heroes.size(), 3u);  // two owned and the one added first
        EXPECT_EQ(player->heroes.back() == hero, add);
        // The script must not reach into the next round, which sets up its own.
        engine::Random::clearScript();
    }
}

// The stored check words must equal ones computed afresh from the finished hero, so they have to
// be set after its last change. The recompute then has to accept the hero.
TEST_F(HeroCreation, NewHeroIsSealedAndRecomputes) {
    HeroObject* hero = newHero(3, 4, 10);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->ck.get(), static_cast<std::uint32_t>(getHeroCk2(hero)));
    EXPECT_EQ(hero->ck4.get(), static_cast<std::uint32_t>(getHeroCk4(hero)));
    EXPECT_TRUE(recompute(*hero).isDone());
}

// The item decides the hero, not the arguments: grade 1 is passed, yet code 49 reads 4 from the
// second line. Skill 30004 is taken too, although its level bars it from a rolled hero.
TEST_F(HeroCreation, HeroLinkItemIsUnpacked) {
    addItemType(672, 305);
    // The third line packs the linked types as two decimal digits each: 40201 holds 1, 2 and 4.
    // The next three hold code x 1000 + value, so 158150 is code 158 with 150. The last, 5432,
    // holds the potentials from the lowest digit up. Second values name skills, and 0 names none.
    ItemObject* link = makeItem({.definition = 672,
                                 .state = 0,
                                 .lines = {{1, 0},
                                           {3, 4},
                                           {1 + 100 * 2 + 10000 * 4, 30001},
                                           {3185 * 1000 + 3, 30002},
                                           {158 * 1000 + 150, 0},
                                           {174 * 1000 + 12, 30003},
                                           {2 + 10 * 3 + 100 * 4 + 1000 * 5, 30004}}});
    engine::LogCapture log;
    HeroObject* hero = newHero(3, 1, 1, true, link);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(log.contains("---itotype3 = --40201   3185003    158150     174012"));
    EXPECT_EQ(hero->a.get(), 3);
    EXPECT_EQ(read(*hero, 49), 4);
    EXPECT_EQ(skillIds(*hero), (std::vector<int>{30001, 30002, 30003, 30004}));
    // Bonds come out in reverse: the last packed type, 4, is first and goes with the last bond
    // line.
    EXPECT_EQ(bonds(*hero), (std::vector<BondValues>{{4, 174, 12}, {2, 158, 150}, {1, 3185, 3}}));
    EXPECT_EQ(potentials(*hero), (std::array<int, 4>{2, 3, 4, 5}));
    EXPECT_TRUE(UpcCheckWords::heroPasses(*hero));
}

// A packed word of 4 holds a single linked type, so one bond is made. Without a potentials line
// the potentials stay 0, a value that rolling never gives.
TEST_F(HeroCreation, HeroLinkItemWithOneFurtherTypeMakesOneBond) {
    addItemType(672, 305);
    ItemObject* link = makeItem({.definition = 672, .state = 0, .lines = {{1, 0}, {2, 1}, {4, 0}, {152 * 1000 + 9, 0}}});
    HeroObject* hero = newHero(3, 1, 1, true, link);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->a.get(), 2);
    EXPECT_EQ(bonds(*hero), (std::vector<BondValues>{{4, 152, 9}}));
    EXPECT_TRUE(hero->skills.empty());
    EXPECT_EQ(potentials(*hero), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(HeroCreation, HeroLinkItemIsRefusedWithBadCheckWordsOrNoType) {
    addItemType(672, 305);
    ItemObject* tampered = makeItem({.definition = 672, .state = 0, .lines = {{1, 0}, {3, 4}}});
    // Shifts the stored check word by one while the lines stay valid, so the check word alone
    // causes this refusal.
    tampered->ck.set(tampered->ck.get() + 1);
    ItemObject* typeless = makeItem({.definition = 672, .state = 0, .lines = {{1, 0}, {0, 4}}});
    ItemObject* negative = makeItem({.definition = 672, .state = 0, .lines = {{1, 0}, {-2, 4}}});
    for (ItemObject* source : {tampered, typeless, negative}) {
        EXPECT_EQ(newHero(3, 1, 1, true, source), nullptr);
        EXPECT_TRUE(player->heroes.empty());
    }
}

}  // namespace
