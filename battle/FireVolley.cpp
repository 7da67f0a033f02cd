/*
 * Turns one attack request into shots on the map, effects and burst callbacks. run() picks the
 * path by kind: kinds 1, 2 and 4 build a start shot and pass it to fromRow, which fires the base
 * and then the custom or table extras; kind 3 sets off a first burst and then the custom or table
 * ones. Two skills fire their own sequences instead of going through fromRow. A shot is prepared
 * as a plain value and reaches the map only through fire(), which can answer null when it is
 * refused.
 */
#include "battle/FireVolley.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/FireObject.h"
#include "battle/FireRotation.h"
#include "battle/MapClass.h"
#include "battle/Targeting.h"
#include "core/MonterObject.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "engine/Sprite.h"

namespace game::fire {
namespace {

constexpr int kRingSkill = 10014;
constexpr int kRingShot = 110014;
constexpr int kZigZagSkill = 12357;

}  // namespace

// A zero width takes no number from the random source, so a field left at 0 does not shift the
// draws that follow it.
float draw(float width) { return width == 0.0f ? 0.0f : RandomDraws::fraction() * width; }

// Angle 0 heads along +y and angles turn clockwise, so the right-hand side is (cos, -sin). At
// angle 90, 10 pixels to the right means 10 lower in y with x unchanged.
engine::Vec2 sideways(engine::Vec2 from, int angle, float pixels) {
    const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
    return {from.x + static_cast<float>(std::cos(radians)) * pixels, from.y - static_cast<float>(std::sin(radians)) * pixels};
}

// C counts as present from 1 upward; zero and negative bonuses close the WithC gate.
bool gateOpen(Gate gate, int level, const ShotRequest& request) {
    switch (gate) {
        case Gate::Always: return true;
        case Gate::WithC: return request.bonus >= 1;
        case Gate::Level: return request.level >= level;
    }
    return false;
}

void FireVolley::run() {
    switch (request_.kind) {
        case 1:
        case 2: volley(); break;
        case 3: burstAtPoint(); break;
        case 4: stationary(); break;
        default: break;
    }
}

// The starting point for shots of all kinds: callers change fields on the returned copy. Only kind
// 2 gets a homing target, so another kind that wants one must set it itself. Delay and hit
// countdown stay 0.
FireVolley::Shot FireVolley::defaults(engine::Vec2 at, int angle, float speed) const {
    return {.image = request_.shotId, .skill = request_.shotId, .damage = request_.damage,
            .element = request_.element, .status = request_.statusChance, .drain = request_.effectValue,
            .speed = speed, .position = at, .life = request_.life, .angle = angle,
            .homing = request_.kind == 2 ? request_.targetId : 0, .hitsLeft = request_.hitBudget};
}

// Hit mode and owner come straight from the request, so they cannot differ between the shots of
// one volley.
FireObject* FireVolley::fire(const Shot& s) {
    return map_.addFire(s.image, s.skill, s.damage, s.element, s.status, s.drain, s.speed, s.delay, s.life,
                        s.position, s.angle, s.homing, s.hitCountdown, s.hitsLeft, request_.hitMode,
                        request_.ownerTag, request_.ownerId);
}

// Expects a shot fresh from defaults(), since a case that leaves status or drain alone relies on
// the request's values being there. With D 100 and C 30, DC gives 130 and Bonus gives 30 with both
// cleared. G and DC differ just for a negative bonus: at -1, G gives 100 and DC 99.
void FireVolley::applyDamage(Shot& s, Damage damage) const {
    switch (damage) {
        case Damage::D: break;
        case Damage::DC: s.damage = dc(); break;
        case Damage::DCWithC: if (request_.bonus >= 1) s.damage = dc(); break;
        case Damage::Bonus: s.damage = request_.bonus; s.status = 0; s.drain = 0; break;
        case Damage::BonusDrain: s.damage = request_.bonus; s.status = 0; break;
        case Damage::BonusKeep: s.damage = request_.bonus; break;
        case Damage::DZero: s.status = 0; s.drain = 0; break;
        case Damage::DCZero: s.damage = dc(); s.status = 0; s.drain = 0; break;
        case Damage::G: s.damage = g(); break;
        case Damage::GZero: s.damage = g(); s.status = 0; s.drain = 0; break;
    }
}

engine::Vec2 FireVolley::movedOrigin() const {
    for (const OriginMove& move : kOriginMoves) {
        if (move.id != request_.shotId) continue;
        float dx = move.dx;
        // For an aim at x 300 and an attacker at x 100, a dx of 70 becomes -70 and the shot starts
        // at 230, on the attacker's side. Equal x counts as the attacker being on the left.
        if (move.fromSide && request_.origin.x <= request_.aim.x) dx = -dx;
        return {request_.aim.x + dx, request_.aim.y + move.dy};
    }
    return request_.origin;
}

// Both id and kind must match, and the first match wins. The pointer leads into the static table,
// so it stays valid; null means the skill has no row.
const Row* FireVolley::row() const {
    for (const Row& each : patternRows())
        if (each.id == request_.shotId && each.kind == request_.kind) return &each;
    return nullptr;
}

void FireVolley::volley() {
    const engine::Vec2 origin = request_.kind == 1 ? movedOrigin() : request_.origin;
    // The angle must be taken from the moved origin, otherwise a falling shot would keep the
    // direction seen from the attacker and miss the aim point.
    const int a = Targeting::angleTo(origin, request_.aim);
    if (request_.kind == 2 && request_.shotId == kZigZagSkill) {
        zigZag(origin, a);
        return;
    }
    fromRow(defaults(origin, a, request_.speed), a);
}

void FireVolley::stationary() {
    const int a = Targeting::angleTo(request_.origin, request_.aim);
    if (request_.shotId == kRingSkill) {
        fire(defaults(request_.aim, 0, 0.0f));
        rings();
        return;
    }
    // The shots' own angles count from 0, while the real line of fire goes along separately so
    // that sideways offsets still lie across it.
    fromRow(defaults(request_.aim, 0, 0.0f), a);
}

void FireVolley::fromRow(const Shot& start, int a) {
    const Row* pattern = row();
    // The base is a separate copy, so its sideways move and DC damage do not leak into the extras,
    // which start again from the untouched start shot.
    Shot base = start;
    if (pattern && pattern->baseLateral != 0) base.position = sideways(start.position, a, static_cast<float>(pattern->baseLateral));
    if (pattern && pattern->baseDCWithC && request_.bonus >= 1) base.damage = dc();
    FireObject* made = fire(base);
    // Runs after the base is fired, even if that was refused. When it answers true, the row's base
    // flag and extras are skipped.
    if (customVolley(made, start, a)) return;
    if (!pattern) return;
    if (made && pattern->baseFlag) made->patternFlag.set(true);
    if (pattern->needsBase && !made) return;
    for (const Extra& extra : pattern->extras) {
        if (!gateOpen(extra.gate, extra.level, request_)) continue;
        Shot shot = start;
        applyDamage(shot, extra.damage);
        shot.position = sideways(start.position, a, static_cast<float>(extra.lateral));
        // The casts cut toward zero: delay 5 plus a draw of 3.7 gives 8. Reordering these four
        // assignments would hand each field a different random number.
        shot.delay = static_cast<int>(static_cast<float>(extra.delay) + draw(extra.delayRandom));
        shot.speed = start.speed + draw(extra.speedRandom);
        shot.life = static_cast<int>(static_cast<float>(start.life + extra.lifeAdd) + draw(extra.lifeRandom));
        // The sum is not wrapped to a circle: start angle 350 plus 45 is passed on as 395.
        shot.angle = static_cast<int>(static_cast<float>(start.angle + extra.angle) + draw(extra.angleRandom));
        FireObject* extraShot = fire(shot);
        if (extraShot && extra.flag) extraShot->patternFlag.set(true);
    }
}

void FireVolley::zigZag(engine::Vec2 origin, int a) {
    if (!fire(defaults(origin, a, request_.speed))) return;
    // The total number of shots, base included: level 1 gives 3, level 10 gives 8, and level 12 or
    // more gives 9.
    const int k = request_.level / 2 < 6 ? request_.level / 2 + 3 : 9;
    engine::Vec2 from = origin;
    for (int l = 2; l <= k; ++l) {
        const float step = 22.0f * static_cast<float>(l - 1) * (l % 2 == 1 ? 1.0f : -1.0f);
        // Steps add up from the previous point, not from the origin: -22, +44, -66, +88 put the
        // shots at -22, 22, -44 and 44 pixels. Each one then aims anew from where it stands.
        from = sideways(from, a, step);
        Shot shot = defaults(from, Targeting::angleTo(from, request_.aim), request_.speed);
        applyDamage(shot, Damage::GZero);
        shot.delay = 3 * (l - 1);
        if (!fire(shot)) return;
    }
}

void FireVolley::rings() {
    const int rounds = request_.bonus >= 1 ? 2 : 1;
    for (int round = 0; round < rounds; ++round) {
        for (int j = 0; j < 8; ++j) {
            Shot shot = defaults(request_.aim, 45 * j, 4.5f);
            shot.image = kRingShot;
            shot.skill = kRingShot;
            shot.damage = request_.bonus;
            shot.status = 0;
            shot.drain = 0;
            // The second ring starts 25 later than the first, so the two follow each other from
            // the same point.
            shot.delay = round == 0 ? 5 : 30;
            // The product is cut down: a request life of 50 gives 32.
            shot.life = static_cast<int>(0.65 * request_.life);
            shot.hitCountdown = static_cast<int>(5.0f + draw(20.0f));
            shot.hitsLeft = 1;
            fire(shot);
        }
    }
}

void FireVolley::burstAtPoint() {
    bool atOrigin = false;
    for (const int id : kBurstAtOrigin) atOrigin = atOrigin || id == request_.shotId;
    const engine::Vec2 point = atOrigin ? request_.origin : request_.aim;
    map_.addSkillNo2(request_.shotId, static_cast<int>(point.x), static_cast<int>(point.y),
                     FirePattern::kEffectOrder);
    burst(point, request_.damage, FirePattern::kFirstBurstRadius, false);
    // Must come after the first burst, which custom skills get too. A true answer skips the table
    // below.
    if (customBurst(point)) return;
    for (const BurstRow& each : burstRows()) {
        bool match = false;
        for (const int id : each.ids) match = match || id == request_.shotId;
        if (!match) continue;
        for (const BurstStep& step : each.steps) {
            // Burst steps have no level field, so 0 is passed; a Level gate would be open at any
            // level from 0 up.
            if (!gateOpen(step.gate, 0, request_)) continue;
            burst(point, burstDamage(step.damage), step.radius, step.zeroStatus);
        }
    }
}

// Each call with a drawn case takes a new random number, so two steps of one row can differ. For D
// 100, DPlusDraw gives 100 to 199 and TwiceDPlusDraw 200 to 399.
int FireVolley::burstDamage(BurstDamage damage) const {
    const double d = request_.damage;
    switch (damage) {
        case BurstDamage::D: return request_.damage;
        case BurstDamage::TwoD: return 2 * request_.damage;
        case BurstDamage::DC: return dc();
        case BurstDamage::C: return request_.bonus;
        case BurstDamage::G: return g();
        case BurstDamage::DPlusDraw: return static_cast<int>(d + draw(1.0f) * d);
        case BurstDamage::TwiceDPlusDraw: return static_cast<int>(2.0 * (draw(1.0f) * d + d));
        case BurstDamage::DCPlusDrawElseD:
            if (request_.bonus < 1) return request_.damage;
            return static_cast<int>(dc() + draw(1.0f) * dc());
    }
    return 0;
}

// An empty callback makes this a no-op. A negative hit limit stands for the request's budget,
// while an explicit 0 is passed on as 0; skill id 0 stands for the request's own skill.
void FireVolley::burst(engine::Vec2 point, int damage, int radius, bool zeroStatus, int hitLimit, int skillId) {
    if (!burst_) return;
    burst_({.skillId = skillId != 0 ? skillId : request_.shotId, .damage = damage, .element = request_.element,
            .statusChance = zeroStatus ? 0 : request_.statusChance, .effectValue = zeroStatus ? 0 : request_.effectValue,
            .point = point, .radius = radius, .hitLimit = hitLimit >= 0 ? hitLimit : request_.hitBudget,
            .ownerId = request_.ownerId, .hitMode = request_.hitMode});
}

void FireVolley::effect(int id, engine::Vec2 at) {
    map_.addSkillNo2(id, static_cast<int>(at.x), static_cast<int>(at.y), FirePattern::kEffectOrder);
}

void FireVolley::flag(FireObject* shot, bool on) {
    if (shot) shot->patternFlag.set(on);
}

// Sets picture and motion together so they agree: angle 90 gives velocity (speed, 0).
void FireVolley::turnTo(FireObject* shot, float angle, float speed) {
    if (!shot) return;
    shot->setRotation(angle);
    const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
    shot->velocityX.set(static_cast<float>(std::sin(radians)) * speed);
    shot->velocityY.set(static_cast<float>(std::cos(radians)) * speed);
}

void FireVolley::stop(FireObject* shot) {
    if (!shot) return;
    shot->velocityX.set(0.0f);
    shot->velocityY.set(0.0f);
}

FireVolley::Shot FireVolley::bonusShot(Shot shot) const {
    shot.damage = request_.bonus;
    shot.status = 0;
    shot.drain = 0;
    return shot;
}

FireVolley::Shot FireVolley::plain(Shot shot, int damage) const {
    shot.damage = damage;
    shot.status = 0;
    shot.drain = 0;
    return shot;
}

// Packs the point into one integer: (312.7, 85.2) becomes 3120085. The two parts stay separable
// only while the floored y lies in 0 to 9999.
int FireVolley::orbitCentre(engine::Vec2 aim) {
    return static_cast<int>(std::floor(aim.x)) * 10000 + static_cast<int>(std::floor(aim.y));
}

}  // namespace game::fire
