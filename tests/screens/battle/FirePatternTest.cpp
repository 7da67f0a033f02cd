// The shot patterns of attack skills on a real battle map, with scripted draws: shots,
// angles, delays, damage, flags and bursts; the side caps; the pictures and effects.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <numbers>
#include <vector>

#include "battle/FireLooks.h"
#include "battle/FirePattern.h"
#include "battle/FireRotation.h"
#include "engine/Random.h"
#include "screens/battle/AttackFixture.h"

namespace {

using battletest::AttackFixture;

// Fires attack skills on a battle map and compares what comes out: shots in the player's list and
// bursts handed to a callback. A request with fixed values is built from a skill id, kind, level
// and bonus, then fired, in the table tests with scripted draws. One table holds exact values for
// each shot and another holds counts alone; later tests take up start positions, kept status and
// drain, full sides, pictures and mirrored frames. Shots and recorded bursts pile up within a
// test, so both must be cleared before the next case.
constexpr int kHalf = 1073741824;  // a draw of exactly 0.5
// The number picks the side: -7 lands in playerShots, while the cap test shows 5 going to the
// other side and 1 to no list.
constexpr int kOwner = -7;         // the player's side: shots go to playerShots

// One expected shot, matched by its place in playerShots, so a row lists shots in the order they
// are fired and not by delay: 10072 has the delay of 30 before the one of 15. With D 50 and C 5, a
// damage of 5 is C alone and 55 is DC.
struct ShotWant {
    // Degrees clockwise from straight up, so 90 flies right. It is compared only for a moving
    // shot, which leaves the 360 of the stationary row 10458 unread.
    int angle;
    int delay;
    int damage;
    bool flag;
};
struct BurstWant {
    int damage;
    int radius;
    // 9 is the chance of the request; 0 marks a burst that must carry no status, like the bonus
    // burst of 10205.
    int statusChance;
    // x alone tells where the burst lands, because origin and aim share y 200: 100 is the
    // attacker's place and 300 the aim.
    float x;
    // The default equals the hit budget of 3 in the request; a row writes its own value where the
    // burst differs, as 12343 does with 2.
    int hitLimit = 3;
};
// The rows fill these fields by position, so a field added in the middle would shift the values of
// the existing rows.
struct PatternCase {
    const char* name;
    int id;
    int kind;
    int level;
    // The C of the row names. It can change the number of shots as well as their damage: 10008
    // fires three with 5 and two with 0.
    int bonus;
    // Raw values handed out in this order, each worth its value divided by 2^31. The length
    // matters too, as the test compares it with the number of draws the pattern made.
    std::deque<int> draws;
    std::vector<ShotWant> shots;
    std::vector<BurstWant> bursts;
};

// Origin (100, 200), aim (300, 200): A is 90. D 50, status chance 9.
const std::vector<PatternCase> kPatterns = {
    {"an id without a row fires its base alone", 19001, 1, 1, 0, {}, {{90, 0, 50, false}}, {}},
    {"10157 at level 2", 10157, 1, 2, 0, {}, {{90, 0, 50, false}}, {}},
    {"10157 at level 8", 10157, 1, 8, 0, {},
     {{90, 0, 50, false}, {75, 0, 50, false}, {105, 0, 50, false}, {60, 0, 50, false}, {120, 0, 50, false}}, {}},
    {"10157 at level 13", 10157, 1, 13, 0, {},
     {{90, 0, 50, false}, {75, 0, 50, false}, {105, 0, 50, false}, {60, 0, 50, false}, {120, 0, 50, false},
      {45, 0, 50, false}, {135, 0, 50, false}}, {}},
    {"10021 spreads by its draws", 10021, 1, 1, 0, {kHalf, kHalf, kHalf, kHalf},
     {{90, 0, 50, false}, {67, 0, 50, false}, {77, 0, 50, false}, {102, 0, 50, false}, {112, 0, 50, false}}, {}},
    {"10008 with bonus damage", 10008, 1, 1, 5, {},
     {{90, 0, 50, true}, {90, 15, 50, true}, {90, 30, 55, true}}, {}},
    {"10008 without", 10008, 1, 1, 0, {}, {{90, 0, 50, true}, {90, 15, 50, true}}, {}},
    {"10072: the last shot carries DC only with C", 10072, 1, 1, 5, {},
     {{90, 0, 50, true}, {90, 30, 55, true}, {90, 15, 55, true}}, {}},
    {"10044 without C still fires its side shot", 10044, 2, 1, 0, {}, {{90, 0, 50, false}, {90, 0, 0, false}}, {}},
    {"10044 with C", 10044, 2, 1, 4, {}, {{90, 0, 50, false}, {90, 0, 4, false}, {90, 0, 4, false}}, {}},
    {"12357 at level 1 (k 3)", 12357, 2, 1, 5, {},
     {{90, 0, 50, false}, {96, 3, 55, false}, {83, 6, 55, false}}, {}},
    {"10014 without C: one ring of damage 0", 10014, 4, 1, 0, {kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, kHalf},
     {{0, 0, 50, false}, {0, 5, 0, false}, {45, 5, 0, false}, {90, 5, 0, false}, {135, 5, 0, false},
      {180, 5, 0, false}, {225, 5, 0, false}, {270, 5, 0, false}, {315, 5, 0, false}}, {}},
    {"10212 with C: the base carries DC", 10212, 4, 1, 5, {}, {{0, 0, 55, true}}, {}},
    {"basic attack: effect and one burst within 80", 100003, 3, 1, 0, {}, {}, {{50, 80, 9, 300.0f}}},
    {"10486: a second burst", 10486, 3, 1, 0, {}, {}, {{50, 80, 9, 300.0f}, {50, 120, 9, 300.0f}}},
    {"10205 bursts at the origin, the bonus one without status", 10205, 3, 1, 6, {}, {},
     {{50, 80, 9, 100.0f}, {50, 100, 9, 100.0f}, {6, 120, 0, 100.0f}}},
    {"10522 draws its burst damage", 10522, 3, 1, 0, {kHalf}, {}, {{50, 80, 9, 300.0f}, {75, 120, 9, 300.0f}}},
    {"12343 with C: five ring effects, each burst round the attacker", 12343, 1, 1, 4, {},
     {{90, 0, 54, false}, {90, 8, 54, false}, {90, 8, 54, false}, {90, 16, 54, false}, {90, 16, 54, false}},
     {{4, 50, 0, 100.0f, 2}, {4, 50, 0, 100.0f, 2}, {4, 50, 0, 100.0f, 2}, {4, 50, 0, 100.0f, 2}, {4, 50, 0, 100.0f, 2}}},
    {"12353 doubles by its draws", 12353, 2, 1, 10, {kHalf, kHalf}, {{90, 0, 50, false}, {90, 17, 90, false}, {90, 34, 135, false}}, {}},
    {"10438 drops seven shots", 10438, 3, 1, 2, {},
     {{180, 0, 52, false}, {180, 0, 52, false}, {180, 0, 52, false}, {180, 0, 52, false}, {180, 0, 52, false},
      {180, 0, 52, false}, {180, 0, 52, false}},
     {{50, 80, 9, 300.0f}, {52, 120, 9, 300.0f}}},
    {"10458 without C: three stationary shots", 10458, 3, 1, 0, {}, {{120, 0, 50, false}, {240, 0, 50, false}, {360, 0, 50, false}},
     {{50, 80, 9, 300.0f}}},
    {"32200 at level 6: base and four", 32200, 2, 6, 0, {},
     {{90, 0, 50, true}, {90, 4, 50, true}, {90, 8, 50, true}, {90, 12, 50, true}, {90, 16, 50, true}}, {}},
    {"10084 falls with a fourth shot on an even draw", 10084, 1, 1, 0,
     {kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, kHalf, 0, kHalf, kHalf, kHalf},
     {{171, 0, 50, true}, {171, 45, 50, true}, {171, 75, 50, true}, {171, 55, 50, true}, {171, 35, 50, true}}, {}},
};

// Turns a velocity back into the pattern's degrees. atan2 gets x before y, so 0 is up and angles
// grow clockwise: (4, 0) gives 90. Shots to the left come out negative and gain 360, so -90
// becomes 270. The limit of -0.5 lets a straight-up shot with a tiny rounding error stay 0 instead
// of turning into 360.
int angleOf(const game::FireObject& shot) {
    const double degrees = std::atan2(shot.velocityX.get(), shot.velocityY.get()) * 180.0 / std::numbers::pi;
    return static_cast<int>(std::lround(degrees < -0.5 ? degrees + 360.0 : degrees));
}

// Adds a request with known numbers and a recorder for bursts to the shared battle map. The
// recorder only stores each burst, so these tests see it as data and no unit is hurt by it.
class FirePatterns : public AttackFixture {
protected:
    // The expected values in the tables rest on these constants: damage 50, status chance 9,
    // target 42, and an aim level with the origin, which makes the base angle 90. Changing one of
    // them means changing the rows. Fields not set here, such as effectValue, keep their defaults
    // unless a test sets them.
    game::ShotRequest request(int id, int kind, int level, int bonus) const {
        game::ShotRequest r;
        r.shotId = id;
        r.kind = kind;
        r.level = level;
        r.damage = 50;
        r.bonus = bonus;
        r.element = 3;
        r.statusChance = 9;
        r.speed = 4.0f;
        r.life = 100;
        r.origin = {100.0f, 200.0f};
        r.aim = {300.0f, 200.0f};
        r.targetId = 42;
        r.hitBudget = 3;
        r.ownerId = kOwner;
        return r;
    }
    // The pattern object lives for this one call, so its results are read from the map and from
    // bursts_. Shots are added to what the list already holds, which the cap tests use.
    void fire(const game::ShotRequest& r) {
        game::FirePattern(map(), [this](const game::BurstRequest& b) { bursts_.push_back(b); }).fire(r);
    }
    /// Fills the player's side with stationary shots up to `count`.
    void fill(std::size_t count) {
        // `count` is the total wanted, not the number to add. A refused shot ends the loop through
        // the ASSERT, so a count above the cap fails instead of looping forever. That ASSERT
        // leaves only this helper; the calling test goes on.
        while (map().playerShots.size() < count)
            ASSERT_NE(map().addFire(1, 1, 1, 1, 0, 0, 0.0f, 0, 10, {0.0f, 0.0f}, 0, 0, 0, 1, 0, 0, kOwner), nullptr);
    }
    // Kept in the order of the callbacks, which is the order the expected bursts are compared in.
    std::vector<game::BurstRequest> bursts_;
};

// Checks each row of kPatterns field by field. A wrong number of shots or bursts ends the whole
// test, since the loops below it read both lists by one index; a wrong value is reported and the
// remaining rows still run.
TEST_F(FirePatterns, EveryRowFiresItsShotsAndBurstsAsWritten) {
    for (const PatternCase& c : kPatterns) {
        SCOPED_TRACE(c.name);
        map().playerShots.clear();
        bursts_.clear();
        engine::Random::script(c.draws);
        // A running total, so the draws of one row are found by subtracting; a draw too many and a
        // draw too few both fail.
        const long before = engine::Random::drawCount();
        fire(request(c.id, c.kind, c.level, c.bonus));
        EXPECT_EQ(engine::Random::drawCount() - before, static_cast<long>(c.draws.size())) << "draws used";
        // Done before the first ASSERT, which would otherwise leave the test on a wrong count with
        // the script still set.
        engine::Random::clearScript();
        ASSERT_EQ(map().playerShots.size(), c.shots.size());
        for (std::size_t i = 0; i < c.shots.size(); ++i) {
            SCOPED_TRACE(i);
            const game::FireObject& shot = *map().playerShots.at(i);
            const ShotWant& want = c.shots[i];
            // A shot without velocity has no direction to measure: atan2(0, 0) would give 0
            // whatever angle the pattern chose.
            if (shot.velocityX.get() != 0.0f || shot.velocityY.get() != 0.0f) {
                EXPECT_EQ(angleOf(shot), want.angle);
            }
            EXPECT_EQ(shot.delay.get(), want.delay);
            EXPECT_EQ(shot.damage.get(), want.damage);
            EXPECT_EQ(shot.patternFlag.get(), want.flag);
            EXPECT_EQ(shot.ownerId.get(), kOwner);
            // Kind 2 hands the target 42 on to its shots. The other kinds must leave 0 there,
            // although their request names the same target.
            EXPECT_EQ(shot.homingTargetId.get(), c.kind == 2 ? 42 : 0);
        }
        ASSERT_EQ(bursts_.size(), c.bursts.size());
        for (std::size_t i = 0; i < c.bursts.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(bursts_[i].damage, c.bursts[i].damage);
            EXPECT_EQ(bursts_[i].radius, c.bursts[i].radius);
            EXPECT_EQ(bursts_[i].statusChance, c.bursts[i].statusChance);
            EXPECT_FLOAT_EQ(bursts_[i].point.x, c.bursts[i].x);
            EXPECT_EQ(bursts_[i].hitLimit, c.bursts[i].hitLimit);
            EXPECT_EQ(bursts_[i].skillId, c.id);
        }
    }
}

// A coarser expectation than PatternCase: how many shots and bursts come out at one fixed level
// and bonus, without looking at their values.
struct CountCase {
    int id;
    int kind;
    std::size_t shots;
    std::size_t bursts;
};
// At level 12 with bonus damage 5, every draw a quarter.
constexpr CountCase kCounts[] = {
    {10008, 1, 3, 0},  {10021, 1, 5, 0},  {10034, 1, 3, 1},  {10041, 1, 8, 0},  {10051, 1, 8, 0},  {10053, 1, 4, 0},
    {10057, 1, 2, 0},  {10072, 1, 3, 0},  {10084, 1, 5, 0},  {10087, 1, 1, 0},  {10089, 1, 5, 0},  {10152, 1, 5, 0},
    {10153, 1, 5, 0},  {10157, 1, 5, 0},  {10168, 1, 4, 1},  {10171, 1, 3, 0},  {10172, 1, 2, 0},  {10173, 1, 3, 0},
    {10211, 1, 2, 0},  {10227, 1, 5, 0},  {10230, 1, 12, 0}, {10232, 1, 3, 0},  {10234, 1, 6, 0},  {10237, 1, 18, 0},
    {10238, 1, 1, 2},  {10352, 1, 10, 0}, {10358, 1, 3, 0},  {10362, 1, 4, 0},  {10373, 1, 3, 0},  {10375, 1, 4, 0},
    {10377, 1, 5, 0},  {10382, 1, 10, 0}, {10442, 1, 10, 0}, {10448, 1, 4, 0},  {10455, 1, 6, 0},  {10480, 1, 1, 0},
    {10482, 1, 3, 0},  {10512, 1, 5, 0},  {10532, 1, 3, 0},  {10542, 1, 3, 0},  {10552, 1, 3, 0},  {10557, 1, 4, 0},
    {10562, 1, 6, 0},  {10568, 1, 4, 0},  {10572, 1, 5, 0},  {10595, 1, 5, 0},  {10597, 1, 4, 0},  {10622, 1, 9, 0},
    {10642, 1, 4, 0},  {12332, 1, 8, 0},  {12333, 1, 6, 0},  {12343, 1, 5, 5},  {32300, 1, 6, 0},  {32600, 1, 3, 0},
    {10044, 2, 3, 0},  {10158, 2, 4, 0},  {10353, 2, 3, 0},  {10386, 2, 5, 0},  {10397, 2, 3, 0},  {10422, 2, 2, 0},
    {10427, 2, 5, 0},  {10518, 2, 5, 1},  {10538, 2, 3, 0},  {10547, 2, 3, 0},  {10578, 2, 3, 0},  {10579, 2, 4, 0},
    {10608, 2, 6, 0},  {10623, 2, 5, 0},  {12353, 2, 3, 0},  {12357, 2, 9, 0},  {32100, 2, 6, 1},  {32200, 2, 5, 0},
    {32400, 2, 7, 0},  {10023, 3, 0, 2},  {10059, 3, 0, 1},  {10061, 3, 0, 2},  {10096, 3, 0, 2},  {10161, 3, 4, 1},
    {10162, 3, 0, 1},  {10163, 3, 2, 1},  {10178, 3, 0, 2},  {10201, 3, 0, 1},  {10205, 3, 0, 3},  {10208, 3, 0, 3},
    {10359, 3, 0, 5},  {10368, 3, 5, 2},  {10417, 3, 4, 2},  {10432, 3, 6, 2},  {10438, 3, 7, 2},  {10446, 3, 0, 5},
    {10458, 3, 5, 2},  {10467, 3, 4, 2},  {10486, 3, 0, 2},  {10489, 3, 0, 3},  {10495, 3, 6, 1},  {10498, 3, 6, 2},
    {10502, 3, 0, 2},  {10508, 3, 0, 2},  {10522, 3, 0, 2},  {10527, 3, 0, 2},  {10556, 3, 0, 2},  {10576, 3, 0, 2},
    {10582, 3, 0, 2},  {10586, 3, 0, 2},  {10602, 3, 0, 2},  {10610, 3, 0, 2},  {10612, 3, 0, 2},  {10617, 3, 6, 2},
    {12344, 3, 0, 2},  {12354, 3, 0, 2},  {31900, 3, 6, 2},  {10014, 4, 17, 0}, {10093, 4, 7, 0},  {10177, 4, 5, 0},
    {10212, 4, 1, 0},  {10217, 4, 1, 0},  {10378, 4, 3, 0},
};

// Covers the counts at level 12 with C 5, where rows can differ from their low levels: 10157 fires
// five shots here and one at level 2.
TEST_F(FirePatterns, EveryRowFiresItsCountOfShotsAndBursts) {
    // 536870912 / 2^31 = 0.25.
    constexpr int kQuarter = 536870912;
    for (const CountCase& c : kCounts) {
        SCOPED_TRACE(c.id);
        map().playerShots.clear();
        bursts_.clear();
        // The number of draws is not compared here, so values left over from the 64 are simply
        // dropped by clearScript.
        engine::Random::script(std::deque<int>(64, kQuarter));
        fire(request(c.id, c.kind, 12, 5));
        engine::Random::clearScript();
        EXPECT_EQ(map().playerShots.size(), c.shots);
        EXPECT_EQ(bursts_.size(), c.bursts);
    }
}

// Looks at where shots start, which the tables do not cover. Shots fly to the right and y grows
// upwards, so left of the line is a larger y and right of it a smaller one.
TEST_F(FirePatterns, SideShotsAndZigZagsStartBesideTheLineOfFire) {
    fire(request(12357, 2, 12, 0));
    ASSERT_EQ(map().playerShots.size(), 9u) << "k is 9 from level 12";
    // Heading right, the left of the line is up: 22 up, then 44 down, then 66 up ...
    const float expectedY[] = {200.0f, 222.0f, 178.0f, 244.0f, 156.0f, 266.0f, 134.0f, 288.0f, 112.0f};
    // Each step is 22 longer than the last and changes side: 200 + 22 = 222, 222 - 44 = 178, 178 +
    // 66 = 244. Measured from the line, the offsets come in pairs of 22, 44, 66 and 88.
    for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(map().playerShots.at(i)->getPositionY(), expectedY[i], 0.01f) << i;
    // Each shot waits 3 frames longer than the one before it, so the ninth waits 8 x 3 = 24.
    EXPECT_EQ(map().playerShots.at(8)->delay.get(), 24);

    // Without this the nine zig-zag shots would stay in the list and the indexes below would point
    // at them.
    map().playerShots.clear();
    fire(request(10044, 2, 1, 0));
    ASSERT_EQ(map().playerShots.size(), 2u);
    EXPECT_NEAR(map().playerShots.at(1)->getPositionY(), 175.0f, 0.01f) << "+25 is to the right of the line";
    EXPECT_EQ(map().playerShots.at(1)->statusChance.get(), 0) << "a bonus shot carries no status";
}

// Bonus shots differ from row to row in what they keep of the request, so each case names one shot
// by index and checks its status chance and drain.
TEST_F(FirePatterns, BonusShotsCarryTheStatusAndDrainTheirRowKeeps) {
    struct Case {
        int id;
        std::size_t bonusShot;  // index among the shots fired
        int statusChance;
        int drain;
    };
    // Request: status chance 9, drain 7, C 5.
    constexpr Case kCases[] = {
        {10053, 2, 0, 7}, {10053, 3, 0, 7},  // bonus shots, drain kept
        {10227, 3, 0, 7}, {10227, 4, 0, 7},
        {10089, 3, 9, 7}, {10089, 4, 9, 7},  // damage C, status chance and drain kept
        {10153, 3, 0, 0}, {10173, 2, 0, 0},  // plain bonus shots
        {10053, 1, 9, 7},                    // an ordinary extra shot keeps both
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.id << " shot " << c.bonusShot);
        map().playerShots.clear();
        game::ShotRequest r = request(c.id, 1, 1, 5);
        // Comes back as drainPercent on the shot; a value other than 0 is needed to tell a kept
        // drain from a dropped one.
        r.effectValue = 7;
        fire(r);
        // The exact count is left to the tables; this just makes sure the index exists before at()
        // reads it.
        ASSERT_GT(map().playerShots.size(), c.bonusShot);
        const game::FireObject& shot = *map().playerShots.at(c.bonusShot);
        // The damage is compared just where the status is dropped. The cases that keep 9 include
        // an ordinary extra shot, which is not a C shot.
        if (c.statusChance == 0) {
            EXPECT_EQ(shot.damage.get(), 5) << "damage C";
        }
        EXPECT_EQ(shot.statusChance.get(), c.statusChance);
        EXPECT_EQ(shot.drainPercent.get(), c.drain);
    }
}

// A side holds 23 shots. These cases leave one place, then two, then none, and look at what still
// gets through.
TEST_F(FirePatterns, AFullSideRefusesShotByShotAndStoppingRowsStopAtTheFirstRefusal) {
    fill(22);
    fire(request(10152, 1, 1, 0));
    EXPECT_EQ(map().playerShots.size(), 23u) << "only the base got through";
    // Index 22 is the place after the 22 fillers, so this is the base shot of 10152, and it keeps
    // its flag.
    EXPECT_TRUE(map().playerShots.at(22)->patternFlag.get());

    map().playerShots.clear();
    fill(21);
    fire(request(12357, 2, 12, 0));
    // 21 fillers leave two places. Of the nine shots this row fires at level 12, two enter and
    // seven do not.
    EXPECT_EQ(map().playerShots.size(), 23u) << "the base and one zig-zag shot";

    // A burst row goes on whatever the side holds.
    fill(23);
    bursts_.clear();
    fire(request(10489, 3, 1, 0));
    EXPECT_EQ(bursts_.size(), 3u);
}

TEST_F(FirePatterns, TheTwentyFourthShotOfASideWaitsUntilOneGoes) {
    fill(23);
    EXPECT_EQ(map().addFire(1, 1, 1, 1, 0, 0, 0.0f, 0, 10, {0.0f, 0.0f}, 0, 0, 0, 1, 0, 0, kOwner), nullptr);
    EXPECT_NE(map().addFire(1, 1, 1, 1, 0, 0, 0.0f, 0, 10, {0.0f, 0.0f}, 0, 0, 0, 1, 0, 0, 5), nullptr)
        << "the other side has its own cap";
    EXPECT_NE(map().addFire(1, 1, 1, 1, 0, 0, 0.0f, 0, 10, {0.0f, 0.0f}, 0, 0, 0, 1, 0, 0, 1), nullptr)
        << "owners -1 to 1 stand in no list";
    // Removing one shot brings the list to 22, so the next addFire is accepted again.
    map().removeFire(map().playerShots.at(0));
    EXPECT_NE(map().addFire(1, 1, 1, 1, 0, 0, 0.0f, 0, 10, {0.0f, 0.0f}, 0, 0, 0, 1, 0, 0, kOwner), nullptr);

    // Effect shots have a cap of 20 for each side they are aimed at.
    for (int i = 0; i < 20; ++i) ASSERT_NE(map().addFireHieuung(1, 0, 2, 50, 3.0f, 10, {}, 90, 1, true), nullptr);
    // The last argument picks the side. The one given true now holds its 20 and refuses, while the
    // call with false below still finds room.
    EXPECT_EQ(map().addFireHieuung(1, 0, 2, 50, 3.0f, 10, {}, 90, 1, true), nullptr);
    game::FireHieuungObject* other = map().addFireHieuung(7, 0, 2, 50, 3.0f, 10, {}, 90, 1, false);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getFrameName(), "firehieuung7_1.png");
    EXPECT_FLOAT_EQ(other->getRotation(), 0.0f) << "only images 1 and 33100 turn";
    EXPECT_FLOAT_EQ(map().effectShotsA.at(0)->getRotation(), 90.0f);
}

TEST_F(FirePatterns, PicturesAnimationsAndOrdersComeFromTheirTables) {
    // The picture need not carry the skill's own id: 10390 is drawn with the frames of 10397.
    game::FireObject* shot =
        map().addFire(10390, 10390, 5, 1, 0, 0, 2.0f, 0, 10, {10.0f, 20.0f}, 30, 0, 0, 1, 0, 0, kOwner);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getFrameName(), "fireicon10397_1.png");
    EXPECT_EQ(shot->getLocalZOrder(), 4100);
    EXPECT_EQ(shot->getParent(), map().getRoot());
    EXPECT_FLOAT_EQ(shot->getRotation(), 30.0f);
    EXPECT_GT(shot->getNumberOfRunningActions(), 0u) << "four frames in a loop";

    game::FireObject* delayed = map().addFire(10152, 10152, 5, 1, 0, 0, 2.0f, 5, 10, {0.0f, 0.0f}, 30, 0, 0, 1, 0, 0, kOwner);
    EXPECT_EQ(delayed->getParent(), nullptr) << "a delayed shot waits off the map";
    EXPECT_FLOAT_EQ(delayed->getRotation(), 0.0f) << "drawn upright";

    struct EffectCase {
        int id;
        int y;
        const char* frame;
        int z;
        float anchorY;
    };
    // The order asked for is 3500 in each case, yet 12354 ends up at 2800. 10617 borrows the
    // frames of 10597, and 100002 is anchored lower, at a quarter of its height.
    constexpr EffectCase kEffects[] = {
        {10617, 100, "fireno10597_1.png", 3500, 0.5f},
        {12354, 200, "fireno12354_1.png", 2800, 0.5f},
        {100002, 100, "fireno100002_1.png", 3500, 0.25f},
    };
    for (const EffectCase& c : kEffects) {
        SCOPED_TRACE(c.id);
        engine::Sprite* effect = map().addSkillNo2(c.id, 40, c.y, 3500);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->getFrameName(), c.frame);
        EXPECT_EQ(effect->getLocalZOrder(), c.z);
        EXPECT_FLOAT_EQ(effect->getAnchorPoint().y, c.anchorY);
    }
    EXPECT_EQ(map().addSkillNo2(4242, 0, 0, 3500), nullptr);
    // Nine frames share half a second, about 0.056 each; ten frames of 0.05 also come to half a
    // second.
    EXPECT_FLOAT_EQ(game::effectFrameSeconds(9), 0.5f / 9.0f);
    EXPECT_FLOAT_EQ(game::effectFrameSeconds(10), 0.05f);
    // The RefPtr keeps the sprite alive after it leaves the map, so its parent can still be read.
    const engine::RefPtr<engine::Sprite> spark = map().addSkillNo2(100001, 0, 0, 3500);
    runFrames(40);
    EXPECT_EQ(spark->getParent(), nullptr) << "six frames in half a second, then gone";
}

// The left half has no frames of its own: its angles use those of the right half, flipped by a
// scaleX of -1. 200 is the mirror image of 160 and shows frame 7. The direction is then in the
// picture, so the rotation is set back to 0.
TEST_F(FirePatterns, DirectionalFramesMirrorTheLeftHalf) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("fireicon12332_1.png");
    sprite->setRotation(40.0f);
    game::FireRotation::apply(sprite, 12332, 200);
    EXPECT_EQ(sprite->getFrameName(), "fireicon12332_1_7.png");
    EXPECT_FLOAT_EQ(sprite->getScaleX(), -1.0f);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 0.0f);

    engine::Sprite* still = engine::Sprite::createWithSpriteFrameName("fireicon12332_1.png");
    still->setRotation(40.0f);
    game::FireRotation::apply(still, 12332, 5);
    EXPECT_EQ(still->getFrameName(), "fireicon12332_1.png");
    EXPECT_FLOAT_EQ(still->getRotation(), 0.0f);
    // Close to straight up there is no direction. The gap ends at 12 on one side and at 348, its
    // mirror image, on the other, so 11 and 349 still fall inside it.
    for (const int angle : {11, 349, -3}) EXPECT_FALSE(game::FireRotation::directionFor(angle)) << angle;
    EXPECT_EQ(game::FireRotation::directionFor(12)->frame, 1);
    EXPECT_EQ(game::FireRotation::directionFor(348)->frame, 1);
    EXPECT_TRUE(game::FireRotation::directionFor(348)->mirrored);
    // A null sprite must simply be ignored; the test passes here by not crashing.
    game::FireRotation::apply(nullptr, 1, 100);
}

}  // namespace
