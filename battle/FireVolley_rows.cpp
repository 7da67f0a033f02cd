// The rows of kinds 1, 2 and 4 that follow their own rules.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "battle/FireObject.h"
#include "battle/FireRotation.h"
#include "battle/FireVolley.h"
#include "battle/MapClass.h"
#include "battle/Targeting.h"
#include "core/MonterObject.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "engine/Sprite.h"

namespace game::fire {
namespace {

// Goes into the frame name that row 10623 gives the base shot, fireicon10620_1.png.
constexpr int kSplitPicture = 10620;

}  // namespace

// Adds what a shot id needs beyond its base shot: extra shots, effects and bursts. True means the
// id has a row here, even when a null base or a failed fire() cut that row short; false comes only
// from the default. Extra shots start from a fresh Shot built on start, so changes to one do not
// leak into the next. The angle a is in degrees.
bool FireVolley::customVolley(FireObject* base, const Shot& start, int a) {
    const engine::Vec2 o = start.position;
    const float life = static_cast<float>(request_.life);
    switch (request_.shotId) {
        case 10034: {
            if (withC()) {
                effect(request_.shotId, o);
                burst(o, request_.bonus, 50, true);
            }
            // A pair 35 to either side of the start, both held back by a delay of 7.
            for (const int side : {35, -35}) {
                Shot shot = start;
                shot.position = from(o, a, static_cast<float>(side));
                shot.delay = 7;
                if (withC()) shot.damage = dc();
                fire(shot);
            }
            return true;
        }
        case 10084: {
            flag(base);
            // The value kept is the height of the last of the three shots, whichever of them is
            // really lowest. The optional fourth shot is centred on it.
            const float lowest = fallingShots(start, 30.0f, {{-30.0f, 30.0f, 30.0f, 30.0f}, {30.0f, 60.0f, 30.0f, 50.0f},
                                                             {-60.0f, 40.0f, 30.0f, 70.0f}});
            if (draw(1.0f) < 0.5f) {
                Shot shot = start;
                // Lands within 30 of that last height: a draw of 45 out of 60 puts it 15 below.
                shot.position = {o.x - 55.0f, lowest + 30.0f - draw(60.0f)};
                shot.delay = static_cast<int>(20.0f + draw(30.0f));
                shot.life = static_cast<int>(life - draw(90.0f));
                flag(fire(shot));
            }
            return true;
        }
        case 10168: {
            flag(base);
            // The repeats leave at 5 and 10, and the bonus shot follows at 15, so the sequence
            // keeps an even step of 5.
            for (const int delay : {5, 10}) {
                Shot shot = start;
                shot.delay = delay;
                flag(fire(shot));
            }
            if (withC()) {
                Shot shot = bonusShot(start);
                shot.delay = 15;
                flag(fire(shot));
                effect(request_.shotId, {o.x, o.y + 30.0f});
                burst(o, request_.bonus, 90, true);
            }
            return true;
        }
        // This row fires no further shots. Its work is one burst at the aim, made when withC()
        // holds, and one burst ahead of the start.
        case 10238: {
            constexpr int kBlast = 10163;
            if (withC()) {
                effect(kBlast, request_.aim);
                burst(request_.aim, dc(), 125, true, -1, kBlast);
            }
            const double radians = a * std::numbers::pi / 180.0;
            // Sine goes to x and cosine to y, so 0 degrees points along +y and 90 along +x: a = 90
            // puts the blast at o.x + 125 with y unchanged.
            const engine::Vec2 ahead(o.x + 125.0f * static_cast<float>(std::sin(radians)),
                                     o.y + 125.0f * static_cast<float>(std::cos(radians)));
            effect(kBlast, ahead);
            burst(ahead, withC() ? dc() : request_.damage, 125, true, -1, kBlast);
            return true;
        }
        case 10362: {
            if (!base) return true;
            flag(base);
            // The base swings by a random amount and a second shot leaves exactly opposite. From a
            // rotation of 90, a draw of 40 turns the base to 130 and sends the other at 310. The
            // sum is not wrapped at 360 here.
            const float turned = base->getRotation() + draw(180.0f);
            turnTo(base, turned, request_.speed);
            Shot back = start;
            back.angle = static_cast<int>(turned + 180.0f);
            flag(fire(back));
            // Two shorter-lived shots with another picture stay close to the original angle a, one
            // on each side, and do not follow the turned base.
            for (const float sign : {1.0f, -1.0f}) {
                Shot shot = start;
                shot.image = 10360;
                shot.life = request_.life - 40;
                shot.delay = static_cast<int>(draw(15.0f));
                shot.angle = static_cast<int>(static_cast<float>(a) + sign * draw(10.0f));
                fire(shot);
            }
            return true;
        }
        case 10375:
            flag(base);
            fallingShots(start, 25.0f, {{-30.0f, 15.0f, 15.0f, 15.0f}, {30.0f, 30.0f, 30.0f, 30.0f},
                                        {-60.0f, 20.0f, 20.0f, 45.0f}});
            return true;
        case 10448:
        case 10557:
        case 10579: return twinSpiral(base, start, a);
        // The base already exists, so its countdown and life are set on the object, while the two
        // later shots carry the same values in their Shot. All three therefore share a life 5
        // longer than requested.
        case 10532: {
            if (!base) return true;
            base->hitCountdown.set(20);
            base->life.set(request_.life + 5);
            for (const int delay : {10, 20}) {
                Shot shot = start;
                shot.delay = delay;
                shot.life = request_.life + 5;
                shot.hitCountdown = 20;
                fire(shot);
            }
            return true;
        }
        case 10542: {
            // Stands a shot still on an ellipse round the start, 150 wide and 101.98 high from the
            // centre. Angle 0 is on +x and growing angles go towards -y. With a = 0 the three
            // shots stand at (150, 0), (-75, -88.3) and (-75, 88.3) from the start.
            const auto place = [&](FireObject* shot, int angle) {
                // Both the base and the result of fire() may be null, so the check sits here once
                // for the three calls.
                if (!shot) return;
                stop(shot);
                const double radians = angle * std::numbers::pi / 180.0;
                shot->setPosition(o.x + static_cast<float>(std::cos(radians)) * 150.0f,
                                  o.y - static_cast<float>(std::sin(radians)) * 101.98f);
            };
            place(base, a);
            for (const int turn : {120, 240}) {
                Shot shot = plain(start, request_.damage);
                shot.angle = a + turn;
                place(fire(shot), shot.angle);
            }
            return true;
        }
        case 10562:
        case 32300: {
            // The base gets the same countdown as the five shots below, 10 short of the requested
            // life.
            if (base) base->hitCountdown.set(request_.life - 10);
            for (int k = 1; k <= 5; ++k) {
                // Odd shots go to the left and even ones to the right, 30 or more away from the
                // start.
                const float dx = k % 2 == 1 ? -30.0f - draw(50.0f) : 30.0f + draw(50.0f);
                Shot shot = start;
                shot.position = {std::trunc(o.x + dx), o.y};
                // The angle is worked out from the moved and truncated position, so it has to come
                // after it. Using a instead would send the shots parallel to the base rather than
                // towards the aim.
                shot.angle = Targeting::angleTo(shot.position, request_.aim);
                // Later shots are spaced by 15 plus a random part: k = 3 with a draw of 10 gives a
                // delay of 55.
                shot.delay = static_cast<int>(15.0f * static_cast<float>(k) + draw(20.0f));
                shot.hitCountdown = request_.life - 10;
                // One failed shot ends the row, since the remaining ones are not tried.
                if (!fire(shot)) return true;
            }
            return true;
        }
        case 10597: {
            for (const float sign : {1.0f, -1.0f}) {
                Shot shot = start;
                // The two sides draw their distance separately, so the pair is usually not
                // symmetric. The positive side leaves first, at 5, and the other at 10.
                shot.position = from(o, a, sign * (15.0f + draw(30.0f)));
                shot.delay = sign > 0.0f ? 5 : 10;
                fire(shot);
            }
            if (request_.bonus >= 3) {
                Shot shot = start;
                shot.damage = dc();
                shot.delay = 20;
                fire(shot);
            }
            return true;
        }
        case 10642: {
            if (!base) return true;
            // Asked for once and stored in the four shots, so that they share the same centre
            // value.
            const int centre = orbitCentre(request_.aim);
            const engine::Vec2 aim = request_.aim;
            stop(base);
            base->patternValue.set(centre);
            base->setRotation(0.0f);
            // The base takes the 0 degree place at the right of the aim, and the three corners
            // complete the ellipse of 160 by 105.83. Their angles match their places, with 90
            // below the aim and 270 above it.
            base->setPosition(aim.x + 160.0f, aim.y);
            const struct { float dx; float dy; int angle; } kCorners[] = {
                {0.0f, -105.83f, 90}, {-160.0f, 0.0f, 180}, {0.0f, 105.83f, 270}};
            for (const auto& corner : kCorners) {
                Shot shot = start;
                // The new shots are made with no speed, which matches the stop() applied to the
                // base.
                shot.speed = 0.0f;
                shot.position = {aim.x + corner.dx, aim.y + corner.dy};
                shot.angle = corner.angle;
                if (FireObject* made = fire(shot)) made->patternValue.set(centre);
            }
            return true;
        }
        case 12332: {
            constexpr int kImage = 12332;
            flag(base);
            FireRotation::apply(base, kImage, a);
            // With the base at a, these make a fan of five in steps of 18 degrees. The picture
            // rotation is applied from the shot's own angle, not from a.
            for (const int turn : {-18, 18, -36, 36}) {
                Shot shot = start;
                shot.angle = a + turn;
                FireObject* made = fire(shot);
                flag(made);
                FireRotation::apply(made, kImage, shot.angle);
            }
            if (!withC()) return true;
            // The direction and the angle used for the picture differ on purpose in the table:
            // with a = 90 the second shot travels at 63 but its picture is set for 60.
            const struct { int turn; int frame; } kBonus[] = {{0, 0}, {-27, -30}, {27, 30}};
            for (const auto& extra : kBonus) {
                Shot shot = start;
                shot.damage = request_.bonus;
                shot.delay = 18;
                shot.hitCountdown = 15;
                shot.angle = a + extra.turn;
                FireObject* made = fire(shot);
                flag(made);
                FireRotation::apply(made, kImage, a + extra.frame);
            }
            return true;
        }
        // The arguments are the spread in degrees, the number added to a third of the level, the
        // cap on the count including the base, and whether the shots home on the target.
        case 12333: return fan(base, start, a, 25, 2, 7, true);
        case 32400: return fan(base, start, a, 20, 3, 7, false);
        case 12343: {
            if (base) base->damage.set(dc());
            // The outer pair leaves 8 after the inner one. Life is lengthened by the same delay,
            // so with a request of 40 the outer shots get 56.
            const struct { int side; int delay; } kPairs[] = {{25, 8}, {-25, 8}, {50, 16}, {-50, 16}};
            for (const auto& pair : kPairs) {
                Shot shot = start;
                shot.damage = dc();
                shot.position = from(o, a, static_cast<float>(pair.side));
                shot.delay = pair.delay;
                shot.life = request_.life + pair.delay;
                fire(shot);
            }
            if (!withC()) return true;
            // Five points 72 degrees apart on a ring of 55. The burst is inside the loop, so it
            // runs once for each point.
            for (const int t : {-72, 0, 72, 144, 216}) {
                const double radians = t * std::numbers::pi / 180.0;
                effect(request_.shotId, {o.x + 55.0f * static_cast<float>(std::sin(radians)),
                                         o.y + 55.0f * static_cast<float>(std::cos(radians))});
                // Drawn on the ring, the burst itself goes off round the attacker.
                burst(o, request_.bonus, 50, true, 2);
            }
            return true;
        }
        case 10386: {
            // A row with a nonzero other picks between its two pictures evenly. Negative widths
            // make the random part push the same way as the turn: -5 with a draw of -10 gives a -
            // 15.
            const struct { int image; int other; float delay; float delayWidth; float turn; float turnWidth; } kShots[] = {
                {10386, 103802, 5, 5, 5, 15}, {103801, 0, 5, 5, -5, -15},
                {103802, 0, 10, 10, 10, 25}, {10386, 103801, 10, 10, -10, -25}};
            for (const auto& each : kShots) {
                Shot shot = plain(start, request_.damage);
                // The picture draw is skipped for rows whose other is 0, so the number of random
                // draws depends on the table.
                shot.image = each.other != 0 && draw(1.0f) >= 0.5f ? each.other : each.image;
                shot.delay = static_cast<int>(each.delay + draw(each.delayWidth));
                shot.angle = static_cast<int>(static_cast<float>(a) + each.turn + draw(each.turnWidth));
                fire(shot);
            }
            return true;
        }
        // The base is left as it is; the helper works from start alone.
        case 10518: return splitElements(start, a);
        case 10538: {
            if (!base) return true;
            base->setScale(0.7f + draw(0.3f));
            const struct { float delay; float delayWidth; float side; float sideWidth; } kShots[] = {
                {15, 30, 5, 10}, {5, 20, 25, 50}};
            for (const auto& each : kShots) {
                Shot shot = start;
                shot.delay = static_cast<int>(each.delay + draw(each.delayWidth));
                shot.position = from(o, a, each.side + draw(each.sideWidth));
                // Size is set on the made object after firing, with a new draw, so the shots
                // differ in scale between 0.7 and 1.0.
                if (FireObject* made = fire(shot)) made->setScale(0.7f + draw(0.3f));
            }
            return true;
        }
        case 10608: {
            if (!base) return true;
            // The second argument of flag() follows the side of the turn. The base is turned below
            // a and gets false, while later shots get true for a turn of zero or more.
            flag(base, false);
            base->setRotation(static_cast<float>(a) - 10.0f - draw(10.0f));
            for (int j = 1; j <= 5; ++j) {
                Shot shot = start;
                shot.delay = static_cast<int>(5.0f * static_cast<float>(j) + draw(5.0f));
                // Truncation goes towards zero, so a draw of 25.5 gives -0.5, becomes 0 and counts
                // as the positive side.
                const int turn = static_cast<int>(25.0f - draw(50.0f));
                shot.angle = a + turn;
                flag(fire(shot), turn >= 0);
            }
            return true;
        }
        case 10623: {
            if (!base) return true;
            // The base takes the picture of the split-off shots, named as every shot picture is.
            base->setPro(formatText("fireicon%d_1.png", kSplitPicture));
            const bool strong = request_.bonus >= 3;
            for (int i = 1; i <= (strong ? 4 : 2); ++i) {
                Shot shot = plain(start, strong ? dc() : request_.damage);
                // Shots alternate sides and move outwards: -25, 50, -75, 100.
                shot.position = from(o, a, static_cast<float>(i % 2 == 1 ? -25 * i : 25 * i));
                shot.life = request_.life + 15 * i;
                FireObject* made = fire(shot);
                if (!made) return true;
                stop(made);
                // Keeps the life without the extension. With a request of 60, the second shot has
                // life 90, patternValue 60 and hitCountdown 30, so the extra life equals the
                // countdown.
                made->patternValue.set(request_.life);
                made->hitCountdown.set(15 * i);
            }
            return true;
        }
        case 12353: {
            // The damage compounds. With dc() at 100 and draws of 0.5 and 0.2, the first shot does
            // 150 and the second 180. The second starts from the untruncated b.
            const float b = (1.0f + draw(1.0f)) * static_cast<float>(dc());
            Shot first = start;
            first.damage = static_cast<int>(b);
            first.delay = 17;
            fire(first);
            Shot second = start;
            second.damage = static_cast<int>((1.0f + draw(1.0f)) * b);
            second.delay = 34;
            fire(second);
            return true;
        }
        case 32100: {
            // The count includes the base, so the loop makes one fewer. Level 6 gives 4 and three
            // extra shots; from level 12 the cap of 6 leaves five.
            const int count = std::min(request_.level / 3 + 2, 6);
            for (int l = 1; l < count; ++l) {
                Shot shot = plain(start, g());
                shot.delay = 4 * l;
                shot.life = request_.life + 4 * l;
                // Odd shots bend below a and even ones above it, and life grows with the delay so
                // that waiting does not shorten the flight.
                shot.angle = static_cast<int>(static_cast<float>(a) + (l % 2 == 1 ? -draw(15.0f) : draw(15.0f)));
                fire(shot);
            }
            // The effect may not be created, and then just its rotation is skipped. The burst
            // below happens either way.
            if (engine::Sprite* blast = map_.addSkillNo2(request_.shotId, static_cast<int>(request_.aim.x),
                                                         static_cast<int>(request_.aim.y), FirePattern::kEffectOrder))
                blast->setRotation(static_cast<float>(a - 90));
            burst(request_.aim, g(), 80, false);
            return true;
        }
        case 32200: {
            if (base) {
                stop(base);
                // A countdown equal to the object's own life is set on the base here and on the
                // extra shots below.
                base->hitCountdown.set(base->life.get());
                flag(base);
            }
            // Levels 0 to 2 give 3, levels 3 to 5 give 4 and higher levels 5. The base counts as
            // one, so two to four shots are added.
            const int k = request_.level / 3 < 2 ? request_.level / 3 + 3 : 5;
            for (int l = 1; l < k; ++l) {
                Shot shot = plain(start, g());
                // Offsets widen on alternating sides: -19, 38, -57, 76.
                shot.position = from(o, a, static_cast<float>(l % 2 == 1 ? -19 * l : 19 * l));
                shot.delay = 4 * l;
                shot.life = request_.life + 4 * l;
                FireObject* made = fire(shot);
                if (!made) return true;
                stop(made);
                made->hitCountdown.set(made->life.get());
                flag(made);
            }
            return true;
        }
        case 10177: {
            const engine::Vec2 aim = request_.aim;
            // Four spots surround the aim: left, right, above and below, at least 40 out along one
            // axis and within 20 along the other. They are all drawn before the first shot is
            // fired, which fixes the order of the random draws.
            const float x1 = aim.x - 40.0f - draw(30.0f);
            const float y1 = aim.y + 20.0f - draw(40.0f);
            const float x2 = aim.x + 40.0f + draw(30.0f);
            const float y2 = aim.y + 20.0f - draw(40.0f);
            const float x3 = aim.x + 20.0f - draw(40.0f);
            const float y3 = aim.y + 40.0f + draw(30.0f);
            const float x4 = aim.x + 20.0f - draw(40.0f);
            const float y4 = aim.y - 40.0f - draw(30.0f);
            const struct { float x; float y; int delay; } kSpots[] = {
                {x1, y1, 25}, {x2, y2, 50}, {x3, y3, 75}, {x4, y4, 100}};
            for (const auto& spot : kSpots) {
                Shot shot = start;
                shot.position = {spot.x, spot.y};
                shot.delay = spot.delay;
                fire(shot);
            }
            return true;
        }
        case 10378: {
            if (!base) return true;
            flag(base);
            base->setRotation(180.0f);
            if (withC()) base->damage.set(dc());
            // One random angle serves both shots, so they stand at opposite ends of a circle of
            // 100 round the aim. At 0 degrees they are at -100 and +100 in x.
            const double q = draw(360.0f) * std::numbers::pi / 180.0;
            const engine::Vec2 aim = request_.aim;
            for (const float sign : {1.0f, -1.0f}) {
                Shot shot = start;
                shot.angle = 180;
                shot.position = {aim.x - sign * static_cast<float>(std::cos(q)) * 100.0f,
                                 aim.y + sign * static_cast<float>(std::sin(q)) * 100.0f};
                flag(fire(shot));
            }
            return true;
        }
        // Tells the caller that the id has no rule of its own here.
        default: return false;
    }
}

// Fires one shot per entry, offset sideways by dx and with its own random height, and returns the
// last height. With no entries it fires nothing and returns the start height.
float FireVolley::fallingShots(const Shot& start, float spread, std::initializer_list<Fall> falls) {
    // The heights first, each a step from the one before; then each shot's delay and life.
    std::vector<float> heights;
    float y = start.position.y;
    // Keeping y between rounds makes the heights a random walk. From 200 with a spread of 30,
    // draws of 10 and 50 give 220 and then 200.
    for (std::size_t k = 0; k < falls.size(); ++k) heights.push_back(y = y + spread - draw(2.0f * spread));
    std::size_t k = 0;
    for (const Fall& fall : falls) {
        Shot shot = start;
        shot.position = {start.position.x + fall.dx, heights[k++]};
        shot.delay = static_cast<int>(fall.delay + draw(fall.delayWidth));
        shot.life = static_cast<int>(static_cast<float>(request_.life) - draw(fall.lifeCut));
        flag(fire(shot));
    }
    return y;
}

// Adds three curving shots to the base. A null base means nothing is fired, yet the id still
// counts as handled.
bool FireVolley::twinSpiral(FireObject* base, const Shot& start, int a) {
    if (!base) return true;
    // Despite the name, the shots of this id get homing 0, and those marked altImage change
    // picture. The other ids keep what start holds.
    const bool keepsHoming = request_.shotId == 10579;
    base->patternValue.set(static_cast<int>(220.0f + draw(30.0f)));
    flag(base);
    base->setRotation(static_cast<float>(a) - 30.0f - draw(10.0f));
    const struct { float delay; float turn; float turnWidth; bool left; bool altImage; } kShots[] = {
        {20, -50, -20, true, true}, {15, 30, 10, false, false}, {30, 60, 30, false, true}};
    for (const auto& each : kShots) {
        Shot shot = start;
        if (keepsHoming) {
            shot.homing = 0;
            if (each.altImage) shot.image = 110579;
        }
        shot.delay = static_cast<int>(each.delay + draw(5.0f));
        shot.angle = static_cast<int>(static_cast<float>(a) + each.turn + draw(each.turnWidth));
        FireObject* made = fire(shot);
        // A failed shot is passed over and the rest of the table is still tried.
        if (!made) continue;
        const int rate = static_cast<int>(220.0f + draw(30.0f));
        // The sign of the rate carries the side: positive for left, negative otherwise, with a new
        // random size for each shot.
        made->patternValue.set(each.left ? rate : -rate);
        flag(made, each.left);
    }
    return true;
}

// Spreads shots on both sides of a, leaving a gap of spread degrees around it. At level 9 with
// extra 2 the count is 5: the base, if there is one, and four more.
bool FireVolley::fan(FireObject* base, const Shot& start, int a, int spread, int extra, int cap, bool homing) {
    if (base) {
        flag(base);
        // The base is turned from its current rotation, not from a, to the lower side.
        turnTo(base, base->getRotation() - static_cast<float>(spread) - draw(30.0f), request_.speed);
    }
    const int count = std::min(request_.level / 3 + extra, cap);
    for (int l = 1; l < count; ++l) {
        Shot shot = plain(start, g());
        shot.delay = static_cast<int>(4.0f * static_cast<float>(l) + draw(10.0f));
        shot.speed = request_.speed + draw(1.5f);
        shot.life = request_.life + 4 * l;
        if (homing) shot.homing = request_.targetId;
        const bool odd = l % 2 == 1;
        // With a = 90, spread 25 and a draw of 10, an odd shot leaves at 55 and an even one at
        // 125.
        shot.angle = static_cast<int>(odd ? static_cast<float>(a - spread) - draw(30.0f)
                                          : static_cast<float>(a + spread) + draw(30.0f));
        flag(fire(shot), odd);
    }
    return true;
}

// Bursts at the start, sends one late copy, then adds a shot for each level step reached. A level
// of 12 reaches three of the four steps.
bool FireVolley::splitElements(const Shot& start, int a) {
    const engine::Vec2 o = start.position;
    effect(request_.shotId, o);
    burst(o, request_.damage, 100, false);
    Shot first = start;
    first.delay = static_cast<int>(25.0f + draw(40.0f));
    first.position = from(o, a, 5.0f + draw(10.0f));
    fire(first);
    const struct { int level; int image; bool bonus; int element; float delay; float delayWidth; float side;
                   float sideBase; float sideWidth; } kSplits[] = {
        {4, 110518, false, 1, 10, 30, 1, 25, 50}, {7, 210518, false, 2, 20, 40, -1, 25, 50},
        {11, 310518, true, 5, 10, 20, 1, 15, 30}, {15, 410518, true, 3, 10, 25, -1, 15, 30}};
    int status = start.status;
    for (const auto& split : kSplits) {
        // Stopping at the first step not reached relies on the table being sorted by level.
        if (request_.level < split.level) break;
        // Halved once, at the first step, and kept outside the loop so that later splits carry the
        // halved value too: 30 becomes 15 for them all.
        if (split.level == 4) status /= 2;
        Shot shot = start;
        shot.image = split.image;
        shot.status = status;
        shot.element = split.element;
        if (split.bonus) shot.damage = request_.bonus;
        shot.delay = static_cast<int>(split.delay + draw(split.delayWidth));
        shot.position = from(o, a, split.side * (split.sideBase + draw(split.sideWidth)));
        fire(shot);
    }
    return true;
}

}  // namespace game::fire
