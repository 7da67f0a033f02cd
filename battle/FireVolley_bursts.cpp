// The kind-3 rows that follow their own rules after their bursts.
#include <algorithm>
#include <cmath>
#include <numbers>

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
// Called by burstAtPoint once the first burst has gone off at `point`. Skills handled here answer
// true even when they add nothing, which keeps the burst table from being read for them; false
// hands the skill on to that table.
bool FireVolley::customBurst(engine::Vec2 point) {
    const int a = Targeting::angleTo(request_.origin, request_.aim);
    const engine::Vec2 aim = request_.aim;
    // Fires single-hit shots from the aim with delays of 5 to 19. With count 4, step 90 and turn
    // width 45, the angles fall in 0 to 44, 90 to 134, 180 to 224 and 270 to 314, so the sectors
    // never overlap.
    const auto ring = [&](int count, int firstAngle, int step, bool randomTurn, float turnWidth, bool stopAtRefusal,
                          bool randomFlag) {
        for (int j = 0; j < count; ++j) {
            Shot shot = plain(defaults(aim, 0, request_.speed), request_.damage);
            shot.delay = static_cast<int>(5.0f + draw(15.0f));
            shot.angle = static_cast<int>(static_cast<float>(firstAngle + step * j) + (randomTurn ? draw(turnWidth) : 0.0f));
            shot.hitCountdown = 15;
            shot.hitsLeft = 1;
            // Drawn before the shot is fired, so a refused shot uses up its number too. Without
            // randomFlag no number is taken.
            const bool flagged = randomFlag && draw(1.0f) < 0.5f;
            FireObject* made = fire(shot);
            if (!made && stopAtRefusal) return;
            flag(made, flagged);
        }
    };
    switch (request_.shotId) {
        case 10059:
        case 10061: {
            if (request_.shotId == 10061 && withC()) burst(point, request_.bonus, 100, true);
            // An attacker that is missing or is no hero counts as a chance of 0.
            const int repeat = request_.attacker && request_.attacker->hero
                                   ? request_.attacker->hero->stat(HeroStat::DoubleCastChance).get()
                                   : 0;
            const int chance = request_.shotId == 10059 ? repeat + 5 : repeat;
            // The draw stays below 100, so a chance of 0 never repeats and 100 always does. The
            // repeat halves damage and hit budget in whole numbers: 101 becomes 50, a budget of 5
            // becomes 2.
            if (draw(100.0f) < static_cast<float>(chance))
                burst(point, request_.damage / 2, 80, true, request_.hitBudget / 2);
            return true;
        }
        case 10161:
            for (const int turn : {225, 45, 135, 315}) {
                Shot shot = plain(defaults(aim, a + turn, request_.speed), request_.damage);
                // Only the picture changes; the shot still carries the request's skill id.
                shot.image = 10084;
                shot.delay = 10;
                shot.hitCountdown = 20;
                fire(shot);
            }
            return true;
        case 10163:
            if (!withC()) return true;
            for (const int turn : {-130, 130}) {
                Shot shot = plain(defaults(request_.origin, a + turn, request_.speed), dc());
                shot.image = 10024;
                shot.hitsLeft = 2;
                // The left shot is flagged and the right one explicitly unflagged, which tells the
                // two sides apart.
                flag(fire(shot), turn < 0);
            }
            return true;
        case 10359: {
            const float d = request_.origin.distance(aim);
            // The aim itself is the corner at turn 0 and already had the first burst. These four
            // complete a regular pentagon round the attacker, with the attacker's distance to the
            // aim as its radius.
            for (const int turn : {72, 144, 216, 288}) {
                const double radians = (a + turn) * std::numbers::pi / 180.0;
                const engine::Vec2 corner(request_.origin.x + d * static_cast<float>(std::sin(radians)),
                                          request_.origin.y + d * static_cast<float>(std::cos(radians)));
                effect(request_.shotId, corner);
                burst(corner, request_.damage, 90, false);
            }
            return true;
        }
        case 10368: {
            burst(point, g(), 130, false);
            if (!withC()) return true;
            // One random turn is shared by the five shots, so they stay 72 degrees apart.
            const int q = static_cast<int>(draw(360.0f));
            for (int j = 1; j <= 5; ++j) {
                const int angle = q + 72 * j;
                const double radians = angle * std::numbers::pi / 180.0;
                Shot shot = plain(defaults(aim, angle, request_.speed), g());
                // Places the shot 80 pixels to the left of its own heading, so it sets off along
                // the circle round the aim rather than outward from it.
                shot.position = {aim.x - static_cast<float>(std::cos(radians)) * 80.0f,
                                 aim.y + static_cast<float>(std::sin(radians)) * 80.0f};
                fire(shot);
            }
            return true;
        }
        case 10417:
            burst(point, g(), 120, true);
            for (const int side : {20, -20, 60, -60}) {
                Shot shot = bonusShot(defaults(from(request_.origin, a, static_cast<float>(side)), a, request_.speed));
                shot.image = 10410;
                // defaults() gives a homing target only to kind 2, so it has to be set by hand
                // here.
                shot.homing = request_.targetId;
                fire(shot);
            }
            return true;
        case 10432:
            burst(point, request_.damage, 80, false);
            for (const int angle : {0, 75, 115, 180, 255, 285}) {
                Shot shot = plain(defaults(aim, angle, request_.speed), request_.damage);
                shot.delay = 5;
                shot.hitCountdown = 15;
                shot.hitsLeft = 1;
                fire(shot);
            }
            return true;
        case 10438: {
            burst(point, g(), 120, false);
            // One point 150 above the aim and six around it, the lowest still 50 above.
            const struct { float dx; float dy; } kDrops[] = {{0, 150}, {0, 250}, {112.58f, 200}, {112.58f, 100},
                                                             {0, 50}, {-112.58f, 100}, {-112.58f, 200}};
            for (const auto& drop : kDrops) {
                // Angle 180 points straight down, so the shots fall toward the aim's height.
                Shot shot = plain(defaults({aim.x + drop.dx, aim.y + drop.dy}, 180, 6.5f), g());
                shot.life = 22;
                shot.hitCountdown = 15;
                shot.hitsLeft = 5;
                fire(shot);
            }
            return true;
        }
        case 10446: {
            engine::Vec2 at = point;
            for (int k = 0; k < 4; ++k) {
                const float dx = draw(200.0f) - 100.0f;
                const float dy = draw(200.0f) - 100.0f;
                // Each burst moves on from the previous one, up to 100 pixels along either axis,
                // so the fourth can lie as far as 400 from the first point on one axis.
                at = {at.x + dx, at.y + dy};
                effect(request_.shotId, at);
                burst(at, request_.damage, 90, false);
            }
            return true;
        }
        case 10458: {
            int m = 3;
            if (withC()) {
                burst(point, dc(), 140, false);
                m = 5;
            }
            // The same packed aim point goes into the pattern value of each shot made below, so
            // the whole group shares one centre.
            const int centre = orbitCentre(aim);
            for (int j = 1; j <= m; ++j) {
                // With m 3 the shots stand at 120, 240 and 360 degrees on an ellipse 160 wide and
                // 105.83 high to each side of the aim.
                const int t = 360 * j / m;
                const double radians = t * std::numbers::pi / 180.0;
                Shot shot = defaults({aim.x + static_cast<float>(std::cos(radians)) * 160.0f,
                                      aim.y - static_cast<float>(std::sin(radians)) * 105.83f},
                                     t, 0.0f);
                FireObject* made = fire(shot);
                // The first refusal ends the group; shots already made stay.
                if (!made) return true;
                made->patternValue.set(centre);
            }
            return true;
        }
        case 10467:
            burst(point, request_.damage, 120, false);
            ring(4, 0, 90, true, 45.0f, true, false);
            return true;
        case 10498:
            burst(point, request_.damage, 130, false);
            ring(6, 0, 60, true, 30.0f, true, true);
            return true;
        // The same ring as 10498, but without its second burst.
        case 10495: ring(6, 0, 60, true, 30.0f, true, true); return true;
        case 10617: {
            burst(point, request_.damage, 140, false);
            // With no attacker or no skeleton the answer is false, so the shots use the picture
            // and flag for facing right.
            const bool facingLeft = request_.attacker && request_.attacker->skeletonNode &&
                                    request_.attacker->skeletonNode->getScaleX() < 0.0f;
            for (int angle = 60; angle <= 360; angle += 60) {
                const double radians = angle * std::numbers::pi / 180.0;
                // The six shots stand on an ellipse centred 15 above the attacker, where this
                // skill's bursts go off as well.
                Shot shot = defaults({request_.origin.x + static_cast<float>(std::cos(radians)) * 120.0f,
                                      request_.origin.y + 15.0f - static_cast<float>(std::sin(radians)) * 103.92f},
                                     angle, request_.speed);
                shot.image = facingLeft ? 10617 : 110617;
                flag(fire(shot), !facingLeft);
            }
            return true;
        }
        case 31900: {
            burst(point, g(), 140, false);
            const int m = request_.level < 5 ? 5 : 6;
            for (int j = 1; j <= m; ++j) {
                // Multiplying before dividing keeps the whole-number angles right: with m 5 they
                // are 72, 144, 216, 288 and 360, whereas j / m first would give 0 until the last
                // shot.
                Shot shot = defaults(aim, 360 * j / m, request_.speed);
                shot.image = 32100;
                // Only the damage is replaced, so these shots keep the request's status chance and
                // drain, unlike those made through plain().
                shot.damage = g();
                fire(shot);
            }
            return true;
        }
        default: return false;
    }
}

}  // namespace game::fire
