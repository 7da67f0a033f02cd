/*
 * Holds the extra shots and follow-up bursts of attack skills as constant tables, each built once
 * on the first call and then shared by reference. FireVolley finds a pattern row by skill id and
 * kind, fires the base shot itself and then walks the extras in list order, so a row lists just
 * what comes after the base. Burst rows likewise hold what follows the first burst. List order
 * matters even where delays differ, because the shots take their random draws one after another in
 * that order.
 */
#include "battle/FirePatternRows.h"

#include <initializer_list>

namespace game::fire {
namespace {

// The angles start at one step, not at 0, because the base shot already covers 0. ring(7, 45)
// gives 45, 90 and so on up to 315, which with the base makes eight shots 45 degrees apart.
std::vector<Extra> ring(int count, int step) {
    std::vector<Extra> shots;
    for (int k = 1; k <= count; ++k) shots.push_back({.angle = step * k});
    return shots;
}

// Works on its own copy of the list and marks each shot in it, so it suits only rows where no
// extra stays unflagged. The base shot's flag is separate, in Row::baseFlag.
std::vector<Extra> flagged(std::vector<Extra> shots) {
    for (Extra& shot : shots) shot.flag = true;
    return shots;
}

}  // namespace

const std::vector<Row>& patternRows() {
    static const std::vector<Row> table = [] {
        std::vector<Row> r;
        // The leading values are positional: id, kind, needsBase, baseFlag, baseLateral,
        // baseDCWithC. Extras name their fields, which C++ requires in declaration order; an
        // omitted field keeps its default, so an extra without gate or damage fires ungated with
        // the base's damage.
        r.push_back({10008, 1, false, true, 0, false,
                     {{.delay = 15, .flag = true}, {.delay = 30, .damage = Damage::DCZero, .gate = Gate::WithC, .flag = true}}});
        // The random width has the sign of its angle, so the spread only grows outward: -20 with
        // width -5 lands between -25 and -20 degrees from the line of fire.
        r.push_back({10021, 1, false, false, 0, false,
                     {{.angle = -20, .angleRandom = -5}, {.angle = -10, .angleRandom = -5},
                      {.angle = 10, .angleRandom = 5}, {.angle = 20, .angleRandom = 5}}});
        // ring(7, 45) would not give this row: its last angle would be 315, not 310.
        r.push_back({10041, 1, false, false, 0, false,
                     {{.angle = 45}, {.angle = 90}, {.angle = 135}, {.angle = 180}, {.angle = 225}, {.angle = 270},
                      {.angle = 310}}});
        std::vector<Extra> star = ring(7, 45);
        for (Extra& shot : star) shot.lifeRandom = 5;
        r.push_back({10051, 1, false, false, 0, false, star});
        // The last extra starts at -10 with width 20, so it can fall on either side of the line,
        // while the first two stay on their own side.
        r.push_back({10053, 1, false, false, 0, false,
                     {{.angle = 15, .angleRandom = 15, .delay = 11, .lifeRandom = 5},
                      {.angle = -15, .angleRandom = -15, .delay = 5, .lifeRandom = 5, .damage = Damage::BonusDrain,
                       .gate = Gate::WithC},
                      {.angle = -10, .angleRandom = 20, .delay = 8, .lifeRandom = 5, .damage = Damage::BonusDrain,
                       .gate = Gate::WithC}}});
        r.push_back({10057, 1, false, false, 0, false, {{.delay = 15}}});
        // The second extra has no gate; DCWithC picks its damage instead. With D 100 and C 40 both
        // extras carry 140; without C only the one at delay 15 fires, with 100.
        r.push_back({10072, 1, false, true, 0, false,
                     {{.delay = 30, .damage = Damage::DC, .gate = Gate::WithC, .flag = true},
                      {.delay = 15, .damage = Damage::DCWithC, .flag = true}}});
        // An empty list still makes a useful row: it carries baseFlag, which fromRow reads before
        // it walks the extras.
        r.push_back({10087, 1, false, true, 0, false, {}});
        r.push_back({10089, 1, false, true, 0, false,
                     {{.angle = -18, .flag = true}, {.angle = 18, .flag = true},
                      {.angle = -36, .damage = Damage::BonusKeep, .gate = Gate::WithC, .flag = true},
                      {.angle = 36, .damage = Damage::BonusKeep, .gate = Gate::WithC, .flag = true}}});
        r.push_back({10152, 1, false, true, 0, false,
                     flagged({{.angle = -30}, {.angle = -15}, {.angle = 15}, {.angle = 30}})});
        r.push_back({10153, 1, false, true, 0, false,
                     {{.angle = -10, .delay = 10, .flag = true}, {.angle = 10, .delay = 10, .flag = true},
                      {.angle = -17, .delay = 20, .damage = Damage::Bonus, .gate = Gate::WithC, .flag = true},
                      {.angle = 17, .delay = 20, .damage = Damage::Bonus, .gate = Gate::WithC, .flag = true}}});
        std::vector<Extra> fan;
        // Levels 3, 8 and 13 open pairs at 15, 30 and 45 degrees. At skill level 9 the first two
        // gates pass, giving the base plus shots at -15, 15, -30 and 30.
        for (const int level : {3, 8, 13})
            for (const int sign : {-1, 1})
                fan.push_back({.angle = sign * 15 * (level == 3 ? 1 : level == 8 ? 2 : 3), .gate = Gate::Level,
                               .level = level});
        r.push_back({10157, 1, false, false, 0, false, fan});
        r.push_back({10171, 1, false, false, 0, false, {{.angle = 120}, {.angle = 240}}});
        r.push_back({10172, 1, false, false, 0, false, {{.delay = 15}}});
        r.push_back({10173, 1, false, true, 0, false,
                     {{.delay = 25, .flag = true}, {.delay = 50, .damage = Damage::Bonus, .gate = Gate::WithC, .flag = true}}});
        r.push_back({10211, 1, false, true, 0, false, {{.delay = 20, .flag = true}}});
        r.push_back({10227, 1, false, false, 0, false,
                     {{.angle = 12, .angleRandom = 10, .delay = 4, .lifeRandom = 5},
                      {.angle = -12, .angleRandom = -10, .delay = 9, .lifeRandom = 5},
                      {.angle = -5, .angleRandom = -5, .delay = 7, .lifeRandom = 5, .damage = Damage::BonusDrain,
                       .gate = Gate::WithC},
                      {.angle = -10, .angleRandom = 20, .delay = 11, .lifeRandom = 5, .damage = Damage::BonusDrain,
                       .gate = Gate::WithC}}});
        r.push_back({10230, 1, false, false, 0, false, ring(11, 30)});
        // Starting at 10 with width -20 spreads both shots evenly over about -10 to 10 degrees.
        r.push_back({10232, 1, false, false, 0, false,
                     {{.angle = 10, .angleRandom = -20, .delay = 5}, {.angle = 10, .angleRandom = -20, .delay = 10}}});
        r.push_back({10234, 1, false, false, 0, false,
                     {{.delay = 10}, {.delay = 20}, {.delay = 30}, {.delay = 40}, {.delay = 50}}});
        std::vector<Extra> spiral;
        // Angle and delay grow together, so the shots leave one by one round the circle: 20
        // degrees at delay 2, up to 340 degrees at delay 34.
        for (int k = 1; k <= 17; ++k) spiral.push_back({.angle = 20 * k, .delay = 2 * k});
        r.push_back({10237, 1, false, false, 0, false, spiral});
        for (const int id : {10352, 10382, 10442}) r.push_back({id, 1, false, false, 0, false, ring(9, 36)});
        r.push_back({10358, 1, false, false, 0, false, {{.angle = 25}, {.angle = -25}}});
        // needsBase is set here: if the map refuses the base shot, the delayed ones are not fired
        // either.
        r.push_back({10373, 1, true, false, 0, false, {{.delay = 12}, {.delay = 24}}});
        // After the cut to whole numbers the delays run 5 to 9, 5 to 14, 10 to 24 and 10 to 29, so
        // the two shots of a pair need not leave together.
        r.push_back({10377, 1, false, false, 0, false,
                     {{.lateral = 15, .delay = 5, .delayRandom = 5}, {.lateral = -15, .delay = 5, .delayRandom = 10},
                      {.lateral = 30, .delay = 10, .delayRandom = 15},
                      {.lateral = -30, .delay = 10, .delayRandom = 20}}});
        r.push_back({10455, 1, true, true, 0, false,
                     flagged({{.angle = 60}, {.angle = 120}, {.angle = 180}, {.angle = 240}, {.angle = 300}})});
        r.push_back({10482, 1, true, false, 0, false, {{.angle = 20}, {.angle = -20}}});
        r.push_back({10512, 1, false, false, 0, false,
                     {{.lateral = 35}, {.lateral = -35}, {.lateral = 70, .gate = Gate::Level, .level = 12},
                      {.lateral = -70, .gate = Gate::Level, .level = 12}}});
        r.push_back({10552, 1, false, false, 0, false, {{.angle = -20}, {.angle = 20}}});
        // flagged() would not fit here: the two narrow shots stay unflagged while the base and the
        // shot gated by C carry the flag.
        r.push_back({10568, 1, true, true, 0, false,
                     {{.angle = -6, .delay = 5}, {.angle = 6, .delay = 10},
                      {.delay = 20, .damage = Damage::DC, .gate = Gate::WithC, .flag = true}}});
        for (const int id : {10572, 10595})
            r.push_back({id, 1, false, false, 0, false, {{.angle = -15}, {.angle = -30}, {.angle = 15}, {.angle = 30}}});
        r.push_back({10622, 1, false, false, 0, false, ring(8, 40)});
        r.push_back({32600, 1, true, true, 0, false,
                     {{.delay = 15, .damage = Damage::DZero, .flag = true},
                      {.delay = 30, .damage = Damage::DZero, .flag = true}}});
        // Kind 2 rows start here. Their extras are copied from a start shot that homes on the
        // request's target, so they home as well.
        r.push_back({10044, 2, false, false, 0, false,
                     {{.lateral = 25, .damage = Damage::Bonus}, {.lateral = -25, .damage = Damage::Bonus, .gate = Gate::WithC}}});
        // The base moves 10 pixels to the right, but extras are measured from the unmoved start.
        // The first extra at -10 therefore mirrors the base, 20 pixels away from it.
        r.push_back({10158, 2, false, false, 10, false,
                     {{.lateral = -10}, {.lateral = 30, .damage = Damage::Bonus, .gate = Gate::WithC},
                      {.lateral = -30, .damage = Damage::Bonus, .gate = Gate::WithC}}});
        r.push_back({10353, 2, false, false, 0, false,
                     {{.angle = 10, .angleRandom = 15, .delay = 5, .delayRandom = 10, .lifeAdd = 5},
                      {.angle = -10, .angleRandom = -15, .delay = 10, .delayRandom = 10, .lifeAdd = 10}}});
        r.push_back({10397, 2, false, true, 0, false,
                     {{.angleRandom = -20, .delay = 10, .delayRandom = 20, .speedRandom = 1, .lifeRandom = 15,
                       .damage = Damage::DC, .gate = Gate::WithC, .flag = true},
                      {.angleRandom = 20, .delay = 10, .delayRandom = 20, .speedRandom = 1, .lifeRandom = 15,
                       .damage = Damage::DCWithC, .flag = true}}});
        r.push_back({10422, 2, false, true, 0, false, {{.delay = 20, .flag = true}}});
        r.push_back({10427, 2, false, true, 0, false,
                     flagged({{.delay = 20}, {.delay = 40}, {.angle = 20, .delay = 15}, {.angle = -20, .delay = 15}})});
        r.push_back({10547, 2, false, false, 0, false, {{.delay = 15, .lifeAdd = 10}, {.delay = 30, .lifeAdd = 20}}});
        r.push_back({10578, 2, true, false, 0, false,
                     {{.lateral = 25, .delay = 10, .delayRandom = 20}, {.lateral = -25, .delay = 5, .delayRandom = 10}}});
        // Kind 4 shots stand on the aim point at speed 0. These rows change just the base: it is
        // flagged, and the last true gives it DC when there is C.
        for (int id = 10212; id <= 10217; ++id) r.push_back({id, 4, false, true, 0, true, {}});
        std::vector<Extra> wall;
        // The offsets run across the line from attacker to aim, so the wall turns with the
        // direction of the attack. With the base it has seven shots, 50 pixels apart.
        for (const int k : {50, -50, 100, -100, 150, -150}) wall.push_back({.lateral = k, .lifeRandom = 50});
        r.push_back({10093, 4, false, false, 0, false, wall});
        return r;
    }();
    return table;
}

const std::vector<BurstRow>& burstRows() {
    // A step is damage, radius, gate and zeroStatus. For 10205 with D 100 and C 30, the first
    // burst is followed by 100 at radius 100, then 30 at radius 120 with status and effect value
    // zeroed; without C that last step is skipped. An id that customBurst handles must not be
    // listed here, since the table is then not read.
    static const std::vector<BurstRow> table{
        {{10023}, {{BurstDamage::DC, 140, Gate::WithC, true}}},
        {{10096}, {{BurstDamage::DC, 130, Gate::WithC, true}}},
        {{10178}, {{BurstDamage::G, 130}}},
        {{10205}, {{BurstDamage::D, 100}, {BurstDamage::C, 120, Gate::WithC, true}}},
        {{10208}, {{BurstDamage::D, 90}, {BurstDamage::C, 120, Gate::WithC, true}}},
        {{10486}, {{BurstDamage::D, 120}}},
        {{10489}, {{BurstDamage::D, 120}, {BurstDamage::D, 130}}},
        {{10502, 10576, 10582, 10602}, {{BurstDamage::D, 115}}},
        {{10508, 10586}, {{BurstDamage::TwoD, 130}}},
        {{10522, 10610, 10612}, {{BurstDamage::DPlusDraw, 120}}},
        {{10527}, {{BurstDamage::TwiceDPlusDraw, 130}}},
        {{10556}, {{BurstDamage::TwiceDPlusDraw, 140}}},
        {{12344}, {{BurstDamage::DC, 120, Gate::WithC, true}}},
        {{12354}, {{BurstDamage::DCPlusDrawElseD, 120}}},
    };
    return table;
}

}  // namespace game::fire
