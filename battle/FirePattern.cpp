#include "battle/FirePattern.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "battle/FireObject.h"
#include "battle/FireRotation.h"
#include "battle/MapClass.h"
#include "battle/Targeting.h"
#include "core/MonterObject.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "engine/Sprite.h"

namespace game {
namespace {

enum class Damage { D, DC, DCWithC, Bonus, BonusKeep, DZero, DCZero, G, GZero };
enum class Gate { Always, WithC, Level };

/// One shot after the base, made from the base's defaults; random parts are added in
/// the order delay, speed, life, angle, each a fresh draw scaled to its width (a
/// negative width subtracts).
struct Extra {
    int angle = 0;
    float angleRandom = 0.0f;
    int lateral = 0;  ///< pixels to the right (+) or left (-) of the line of fire
    int delay = 0;
    float delayRandom = 0.0f;
    float speedRandom = 0.0f;
    int lifeAdd = 0;
    float lifeRandom = 0.0f;
    Damage damage = Damage::D;
    Gate gate = Gate::Always;
    int level = 0;  ///< Gate::Level: from this skill level
    bool flag = false;
};

struct Row {
    int id;
    int kind;
    bool needsBase = false;      ///< the extras only when the base shot was made
    bool baseFlag = false;
    int baseLateral = 0;
    bool baseDCWithC = false;    ///< with C the base carries DC
    std::vector<Extra> extras;
};

std::vector<Extra> ring(int count, int step) {
    std::vector<Extra> shots;
    for (int k = 1; k <= count; ++k) shots.push_back({.angle = step * k});
    return shots;
}

std::vector<Extra> flagged(std::vector<Extra> shots) {
    for (Extra& shot : shots) shot.flag = true;
    return shots;
}

const std::vector<Row>& rows() {
    static const std::vector<Row> table = [] {
        std::vector<Row> r;
        r.push_back({10008, 1, false, true, 0, false,
                     {{.delay = 15, .flag = true}, {.delay = 30, .damage = Damage::DCZero, .gate = Gate::WithC, .flag = true}}});
        r.push_back({10021, 1, false, false, 0, false,
                     {{.angle = -20, .angleRandom = -5}, {.angle = -10, .angleRandom = -5},
                      {.angle = 10, .angleRandom = 5}, {.angle = 20, .angleRandom = 5}}});
        r.push_back({10041, 1, false, false, 0, false,
                     {{.angle = 45}, {.angle = 90}, {.angle = 135}, {.angle = 180}, {.angle = 225}, {.angle = 270},
                      {.angle = 310}}});
        std::vector<Extra> star = ring(7, 45);
        for (Extra& shot : star) shot.lifeRandom = 5;
        r.push_back({10051, 1, false, false, 0, false, star});
        r.push_back({10053, 1, false, false, 0, false,
                     {{.angle = 15, .angleRandom = 15, .delay = 11, .lifeRandom = 5},
                      {.angle = -15, .angleRandom = -15, .delay = 5, .lifeRandom = 5, .damage = Damage::BonusKeep,
                       .gate = Gate::WithC},
                      {.angle = -10, .angleRandom = 20, .delay = 8, .lifeRandom = 5, .damage = Damage::BonusKeep,
                       .gate = Gate::WithC}}});
        r.push_back({10057, 1, false, false, 0, false, {{.delay = 15}}});
        r.push_back({10072, 1, false, true, 0, false,
                     {{.delay = 30, .damage = Damage::DC, .gate = Gate::WithC, .flag = true},
                      {.delay = 15, .damage = Damage::DCWithC, .flag = true}}});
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
                      {.angle = -5, .angleRandom = -5, .delay = 7, .lifeRandom = 5, .damage = Damage::BonusKeep,
                       .gate = Gate::WithC},
                      {.angle = -10, .angleRandom = 20, .delay = 11, .lifeRandom = 5, .damage = Damage::BonusKeep,
                       .gate = Gate::WithC}}});
        r.push_back({10230, 1, false, false, 0, false, ring(11, 30)});
        r.push_back({10232, 1, false, false, 0, false,
                     {{.angle = 10, .angleRandom = -20, .delay = 5}, {.angle = 10, .angleRandom = -20, .delay = 10}}});
        r.push_back({10234, 1, false, false, 0, false,
                     {{.delay = 10}, {.delay = 20}, {.delay = 30}, {.delay = 40}, {.delay = 50}}});
        std::vector<Extra> spiral;
        for (int k = 1; k <= 17; ++k) spiral.push_back({.angle = 20 * k, .delay = 2 * k});
        r.push_back({10237, 1, false, false, 0, false, spiral});
        for (const int id : {10352, 10382, 10442}) r.push_back({id, 1, false, false, 0, false, ring(9, 36)});
        r.push_back({10358, 1, false, false, 0, false, {{.angle = 25}, {.angle = -25}}});
        r.push_back({10373, 1, true, false, 0, false, {{.delay = 12}, {.delay = 24}}});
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
        r.push_back({10568, 1, true, true, 0, false,
                     {{.angle = -6, .delay = 5}, {.angle = 6, .delay = 10},
                      {.delay = 20, .damage = Damage::DC, .gate = Gate::WithC, .flag = true}}});
        for (const int id : {10572, 10595})
            r.push_back({id, 1, false, false, 0, false, {{.angle = -15}, {.angle = -30}, {.angle = 15}, {.angle = 30}}});
        r.push_back({10622, 1, false, false, 0, false, ring(8, 40)});
        r.push_back({32600, 1, true, true, 0, false,
                     {{.delay = 15, .damage = Damage::DZero, .flag = true},
                      {.delay = 30, .damage = Damage::DZero, .flag = true}}});
        r.push_back({10044, 2, false, false, 0, false,
                     {{.lateral = 25, .damage = Damage::Bonus}, {.lateral = -25, .damage = Damage::Bonus, .gate = Gate::WithC}}});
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
        for (int id = 10212; id <= 10217; ++id) r.push_back({id, 4, false, true, 0, true, {}});
        std::vector<Extra> wall;
        for (const int k : {50, -50, 100, -100, 150, -150}) wall.push_back({.lateral = k, .lifeRandom = 50});
        r.push_back({10093, 4, false, false, 0, false, wall});
        return r;
    }();
    return table;
}

enum class BurstDamage { D, TwoD, DC, C, G, DPlusDraw, TwiceDPlusDraw, DCPlusDrawElseD };
struct BurstStep {
    BurstDamage damage;
    int radius;
    Gate gate = Gate::Always;
    bool zeroStatus = false;
};
struct BurstRow {
    std::vector<int> ids;
    std::vector<BurstStep> steps;
};
const std::vector<BurstRow>& burstRows() {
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

/// Kind-1 skills that fall from above: their origin moves before A is taken.
struct OriginMove {
    int id;
    float dx;  ///< for the skills that come from the aim's side, the move away from it
    float dy;
    bool fromSide;
};
constexpr OriginMove kOriginMoves[] = {
    {10084, -30.0f, 200.0f, false}, {10087, -30.0f, 200.0f, false}, {10375, 0.0f, 200.0f, false},
    {10532, 0.0f, 300.0f, false},   {10562, 70.0f, 300.0f, true},   {32300, 70.0f, 300.0f, true},
};

/// Kind-3 skills whose burst goes off where the attacker stands.
constexpr int kBurstAtOrigin[] = {10162, 10201, 10205, 10208, 10617};

constexpr int kRingSkill = 10014;
constexpr int kRingShot = 110014;
constexpr int kZigZagSkill = 12357;
constexpr int kSplitPicture = 10620;

/// A fresh draw in [0, width) (negative widths give (width, 0]).
float draw(float width) { return width == 0.0f ? 0.0f : RandomDraws::fraction() * width; }

engine::Vec2 sideways(engine::Vec2 from, int angle, float pixels) {
    const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
    return {from.x + static_cast<float>(std::cos(radians)) * pixels, from.y - static_cast<float>(std::sin(radians)) * pixels};
}

bool gateOpen(Gate gate, int level, const ShotRequest& request) {
    switch (gate) {
        case Gate::Always: return true;
        case Gate::WithC: return request.bonus >= 1;
        case Gate::Level: return request.level >= level;
    }
    return false;
}

/// One shot as MapClass::addFire takes it.
struct Shot {
    int image = 0;
    int skill = 0;
    int damage = 0;
    int element = 0;
    int status = 0;
    int drain = 0;
    int delay = 0;
    float speed = 0.0f;
    engine::Vec2 position;
    int life = 0;
    int angle = 0;
    int homing = 0;
    int hitCountdown = 0;
    int hitsLeft = 0;
};

class Volley {
public:
    Volley(MapClass& map, const FirePattern::Burst& burst, const ShotRequest& request)
        : map_(map), burst_(burst), request_(request) {}

    void run() {
        switch (request_.kind) {
            case 1:
            case 2: volley(); break;
            case 3: burstAtPoint(); break;
            case 4: stationary(); break;
            default: break;
        }
    }

private:
    int dc() const { return request_.damage + request_.bonus; }
    int g() const { return request_.bonus < 0 ? request_.damage : dc(); }

    Shot defaults(engine::Vec2 at, int angle, float speed) const {
        return {.image = request_.shotId, .skill = request_.shotId, .damage = request_.damage,
                .element = request_.element, .status = request_.statusChance, .drain = request_.effectValue,
                .speed = speed, .position = at, .life = request_.life, .angle = angle,
                .homing = request_.kind == 2 ? request_.targetId : 0, .hitsLeft = request_.hitBudget};
    }

    FireObject* fire(const Shot& s) {
        return map_.addFire(s.image, s.skill, s.damage, s.element, s.status, s.drain, s.speed, s.delay, s.life,
                            s.position, s.angle, s.homing, s.hitCountdown, s.hitsLeft, request_.hitMode,
                            request_.ownerTag, request_.ownerId);
    }

    void applyDamage(Shot& s, Damage damage) const {
        switch (damage) {
            case Damage::D: break;
            case Damage::DC: s.damage = dc(); break;
            case Damage::DCWithC: if (request_.bonus >= 1) s.damage = dc(); break;
            case Damage::Bonus: s.damage = request_.bonus; s.status = 0; s.drain = 0; break;
            case Damage::BonusKeep: s.damage = request_.bonus; break;
            case Damage::DZero: s.status = 0; s.drain = 0; break;
            case Damage::DCZero: s.damage = dc(); s.status = 0; s.drain = 0; break;
            case Damage::G: s.damage = g(); break;
            case Damage::GZero: s.damage = g(); s.status = 0; s.drain = 0; break;
        }
    }

    engine::Vec2 movedOrigin() const {
        for (const OriginMove& move : kOriginMoves) {
            if (move.id != request_.shotId) continue;
            float dx = move.dx;
            if (move.fromSide && request_.origin.x <= request_.aim.x) dx = -dx;
            return {request_.aim.x + dx, request_.aim.y + move.dy};
        }
        return request_.origin;
    }

    const Row* row() const {
        for (const Row& each : rows())
            if (each.id == request_.shotId && each.kind == request_.kind) return &each;
        return nullptr;
    }

    void volley() {
        const engine::Vec2 origin = request_.kind == 1 ? movedOrigin() : request_.origin;
        const int a = Targeting::angleTo(origin, request_.aim);
        if (request_.kind == 2 && request_.shotId == kZigZagSkill) {
            zigZag(origin, a);
            return;
        }
        fromRow(defaults(origin, a, request_.speed), a);
    }

    void stationary() {
        const int a = Targeting::angleTo(request_.origin, request_.aim);
        if (request_.shotId == kRingSkill) {
            fire(defaults(request_.aim, 0, 0.0f));
            rings();
            return;
        }
        fromRow(defaults(request_.aim, 0, 0.0f), a);
    }

    void fromRow(const Shot& start, int a) {
        const Row* pattern = row();
        Shot base = start;
        if (pattern && pattern->baseLateral != 0) base.position = sideways(start.position, a, static_cast<float>(pattern->baseLateral));
        if (pattern && pattern->baseDCWithC && request_.bonus >= 1) base.damage = dc();
        FireObject* made = fire(base);
        if (customVolley(made, start, a)) return;
        if (!pattern) return;
        if (made && pattern->baseFlag) made->patternFlag.set(true);
        if (pattern->needsBase && !made) return;
        for (const Extra& extra : pattern->extras) {
            if (!gateOpen(extra.gate, extra.level, request_)) continue;
            Shot shot = start;
            applyDamage(shot, extra.damage);
            shot.position = sideways(start.position, a, static_cast<float>(extra.lateral));
            shot.delay = static_cast<int>(static_cast<float>(extra.delay) + draw(extra.delayRandom));
            shot.speed = start.speed + draw(extra.speedRandom);
            shot.life = static_cast<int>(static_cast<float>(start.life + extra.lifeAdd) + draw(extra.lifeRandom));
            shot.angle = static_cast<int>(static_cast<float>(start.angle + extra.angle) + draw(extra.angleRandom));
            FireObject* extraShot = fire(shot);
            if (extraShot && extra.flag) extraShot->patternFlag.set(true);
        }
    }

    /// Shots from origins stepping ever wider to alternate sides of the line of fire.
    void zigZag(engine::Vec2 origin, int a) {
        if (!fire(defaults(origin, a, request_.speed))) return;
        const int k = request_.level / 2 < 6 ? request_.level / 2 + 3 : 9;
        engine::Vec2 from = origin;
        for (int l = 2; l <= k; ++l) {
            const float step = 22.0f * static_cast<float>(l - 1) * (l % 2 == 1 ? 1.0f : -1.0f);
            from = sideways(from, a, step);
            Shot shot = defaults(from, Targeting::angleTo(from, request_.aim), request_.speed);
            applyDamage(shot, Damage::GZero);
            shot.delay = 3 * (l - 1);
            if (!fire(shot)) return;
        }
    }

    /// Two rings of eight small shots round the stationary base; the second only with C.
    void rings() {
        const int rounds = request_.bonus >= 1 ? 2 : 1;
        for (int round = 0; round < rounds; ++round) {
            for (int j = 0; j < 8; ++j) {
                Shot shot = defaults(request_.aim, 45 * j, 4.5f);
                shot.image = kRingShot;
                shot.skill = kRingShot;
                shot.damage = request_.bonus;
                shot.status = 0;
                shot.drain = 0;
                shot.delay = round == 0 ? 5 : 30;
                shot.life = static_cast<int>(0.65 * request_.life);
                shot.hitCountdown = static_cast<int>(5.0f + draw(20.0f));
                shot.hitsLeft = 1;
                fire(shot);
            }
        }
    }

    void burstAtPoint() {
        bool atOrigin = false;
        for (const int id : kBurstAtOrigin) atOrigin = atOrigin || id == request_.shotId;
        const engine::Vec2 point = atOrigin ? request_.origin : request_.aim;
        map_.addSkillNo2(request_.shotId, static_cast<int>(point.x), static_cast<int>(point.y),
                         FirePattern::kEffectOrder);
        burst(point, request_.damage, FirePattern::kFirstBurstRadius, false);
        if (customBurst(point)) return;
        for (const BurstRow& each : burstRows()) {
            bool match = false;
            for (const int id : each.ids) match = match || id == request_.shotId;
            if (!match) continue;
            for (const BurstStep& step : each.steps) {
                if (!gateOpen(step.gate, 0, request_)) continue;
                burst(point, burstDamage(step.damage), step.radius, step.zeroStatus);
            }
        }
    }

    int burstDamage(BurstDamage damage) const {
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

    void burst(engine::Vec2 point, int damage, int radius, bool zeroStatus, int hitLimit = -1, int skillId = 0) {
        if (!burst_) return;
        burst_({.skillId = skillId != 0 ? skillId : request_.shotId, .damage = damage, .element = request_.element,
                .statusChance = zeroStatus ? 0 : request_.statusChance, .effectValue = zeroStatus ? 0 : request_.effectValue,
                .point = point, .radius = radius, .hitLimit = hitLimit >= 0 ? hitLimit : request_.hitBudget,
                .ownerId = request_.ownerId, .hitMode = request_.hitMode});
    }
    void effect(int id, engine::Vec2 at) {
        map_.addSkillNo2(id, static_cast<int>(at.x), static_cast<int>(at.y), FirePattern::kEffectOrder);
    }
    bool withC() const { return request_.bonus >= 1; }
    static void flag(FireObject* shot, bool on = true) {
        if (shot) shot->patternFlag.set(on);
    }
    static void turnTo(FireObject* shot, float angle, float speed) {
        if (!shot) return;
        shot->setRotation(angle);
        const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
        shot->velocityX.set(static_cast<float>(std::sin(radians)) * speed);
        shot->velocityY.set(static_cast<float>(std::cos(radians)) * speed);
    }
    static void stop(FireObject* shot) {
        if (!shot) return;
        shot->velocityX.set(0.0f);
        shot->velocityY.set(0.0f);
    }
    Shot bonusShot(Shot shot) const {
        shot.damage = request_.bonus;
        shot.status = 0;
        shot.drain = 0;
        return shot;
    }
    Shot plain(Shot shot, int damage) const {
        shot.damage = damage;
        shot.status = 0;
        shot.drain = 0;
        return shot;
    }
    static int orbitCentre(engine::Vec2 aim) {
        return static_cast<int>(std::floor(aim.x)) * 10000 + static_cast<int>(std::floor(aim.y));
    }

    // --- rows whose shots follow their own rules

    engine::Vec2 from(engine::Vec2 at, int a, float pixels) const { return sideways(at, a, pixels); }

    /// True when the skill's row was handled here.
    bool customVolley(FireObject* base, const Shot& start, int a) {
        const engine::Vec2 o = start.position;
        const float life = static_cast<float>(request_.life);
        switch (request_.shotId) {
            case 10034: {
                if (withC()) {
                    effect(request_.shotId, o);
                    burst(o, request_.bonus, 50, true);
                }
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
                const float y1 = o.y + 30.0f - draw(60.0f);
                const float y2 = y1 + 30.0f - draw(60.0f);
                const float y3 = y2 + 30.0f - draw(60.0f);
                const struct { float dx; float y; float delay; float lifeCut; } kFalls[] = {
                    {-30.0f, y1, 30.0f, 30.0f}, {30.0f, y2, 60.0f, 50.0f}, {-60.0f, y3, 40.0f, 70.0f}};
                for (const auto& fall : kFalls) {
                    Shot shot = start;
                    shot.position = {o.x + fall.dx, fall.y};
                    shot.delay = static_cast<int>(fall.delay + draw(30.0f));
                    shot.life = static_cast<int>(life - draw(fall.lifeCut));
                    flag(fire(shot));
                }
                if (draw(1.0f) < 0.5f) {
                    Shot shot = start;
                    shot.position = {o.x - 55.0f, y3 + 30.0f - draw(60.0f)};
                    shot.delay = static_cast<int>(20.0f + draw(30.0f));
                    shot.life = static_cast<int>(life - draw(90.0f));
                    flag(fire(shot));
                }
                return true;
            }
            case 10168: {
                flag(base);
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
            case 10238: {
                constexpr int kBlast = 10163;
                if (withC()) {
                    effect(kBlast, request_.aim);
                    burst(request_.aim, dc(), 125, true, -1, kBlast);
                }
                const double radians = a * std::numbers::pi / 180.0;
                const engine::Vec2 ahead(o.x + 125.0f * static_cast<float>(std::sin(radians)),
                                         o.y + 125.0f * static_cast<float>(std::cos(radians)));
                effect(kBlast, ahead);
                burst(ahead, withC() ? dc() : request_.damage, 125, true, -1, kBlast);
                return true;
            }
            case 10362: {
                if (!base) return true;
                flag(base);
                const float turned = base->getRotation() + draw(180.0f);
                turnTo(base, turned, request_.speed);
                Shot back = start;
                back.angle = static_cast<int>(turned + 180.0f);
                flag(fire(back));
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
            case 10375: {
                flag(base);
                const float y1 = o.y + 25.0f - draw(50.0f);
                const float y2 = y1 + 25.0f - draw(50.0f);
                const float y3 = y2 + 25.0f - draw(50.0f);
                const struct { float dx; float y; float delay; float delayWidth; float lifeCut; } kFalls[] = {
                    {-30.0f, y1, 15.0f, 15.0f, 15.0f}, {30.0f, y2, 30.0f, 30.0f, 30.0f}, {-60.0f, y3, 20.0f, 20.0f, 45.0f}};
                for (const auto& fall : kFalls) {
                    Shot shot = start;
                    shot.position = {o.x + fall.dx, fall.y};
                    shot.delay = static_cast<int>(fall.delay + draw(fall.delayWidth));
                    shot.life = static_cast<int>(life - draw(fall.lifeCut));
                    flag(fire(shot));
                }
                return true;
            }
            case 10448:
            case 10557:
            case 10579: return twinSpiral(base, start, a);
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
                const auto place = [&](FireObject* shot, int angle) {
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
                if (base) base->hitCountdown.set(request_.life - 10);
                for (int k = 1; k <= 5; ++k) {
                    const float dx = k % 2 == 1 ? -30.0f - draw(50.0f) : 30.0f + draw(50.0f);
                    Shot shot = start;
                    shot.position = {std::trunc(o.x + dx), o.y};
                    shot.angle = Targeting::angleTo(shot.position, request_.aim);
                    shot.delay = static_cast<int>(15.0f * static_cast<float>(k) + draw(20.0f));
                    shot.hitCountdown = request_.life - 10;
                    if (!fire(shot)) return true;
                }
                return true;
            }
            case 10597: {
                for (const float sign : {1.0f, -1.0f}) {
                    Shot shot = start;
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
                const int centre = orbitCentre(request_.aim);
                const engine::Vec2 aim = request_.aim;
                stop(base);
                base->patternValue.set(centre);
                base->setRotation(0.0f);
                base->setPosition(aim.x + 160.0f, aim.y);
                const struct { float dx; float dy; int angle; } kCorners[] = {
                    {0.0f, -105.83f, 90}, {-160.0f, 0.0f, 180}, {0.0f, 105.83f, 270}};
                for (const auto& corner : kCorners) {
                    Shot shot = start;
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
                for (const int turn : {-18, 18, -36, 36}) {
                    Shot shot = start;
                    shot.angle = a + turn;
                    FireObject* made = fire(shot);
                    flag(made);
                    FireRotation::apply(made, kImage, shot.angle);
                }
                if (!withC()) return true;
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
            case 12333: return fan(base, start, a, 25, 2, 7, true);
            case 32400: return fan(base, start, a, 20, 3, 7, false);
            case 12343: {
                if (base) base->damage.set(dc());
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
                const struct { int image; int other; float delay; float delayWidth; float turn; float turnWidth; } kShots[] = {
                    {10386, 103802, 5, 5, 5, 15}, {103801, 0, 5, 5, -5, -15},
                    {103802, 0, 10, 10, 10, 25}, {10386, 103801, 10, 10, -10, -25}};
                for (const auto& each : kShots) {
                    Shot shot = plain(start, request_.damage);
                    shot.image = each.other != 0 && draw(1.0f) >= 0.5f ? each.other : each.image;
                    shot.delay = static_cast<int>(each.delay + draw(each.delayWidth));
                    shot.angle = static_cast<int>(static_cast<float>(a) + each.turn + draw(each.turnWidth));
                    fire(shot);
                }
                return true;
            }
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
                    if (FireObject* made = fire(shot)) made->setScale(0.7f + draw(0.3f));
                }
                return true;
            }
            case 10608: {
                if (!base) return true;
                flag(base, false);
                base->setRotation(static_cast<float>(a) - 10.0f - draw(10.0f));
                for (int j = 1; j <= 5; ++j) {
                    Shot shot = start;
                    shot.delay = static_cast<int>(5.0f * static_cast<float>(j) + draw(5.0f));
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
                    shot.position = from(o, a, static_cast<float>(i % 2 == 1 ? -25 * i : 25 * i));
                    shot.life = request_.life + 15 * i;
                    FireObject* made = fire(shot);
                    if (!made) return true;
                    stop(made);
                    made->patternValue.set(request_.life);
                    made->hitCountdown.set(15 * i);
                }
                return true;
            }
            case 12353: {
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
                const int count = std::min(request_.level / 3 + 2, 6);
                for (int l = 1; l < count; ++l) {
                    Shot shot = plain(start, g());
                    shot.delay = 4 * l;
                    shot.life = request_.life + 4 * l;
                    shot.angle = static_cast<int>(static_cast<float>(a) + (l % 2 == 1 ? -draw(15.0f) : draw(15.0f)));
                    fire(shot);
                }
                if (engine::Sprite* blast = map_.addSkillNo2(request_.shotId, static_cast<int>(request_.aim.x),
                                                             static_cast<int>(request_.aim.y), FirePattern::kEffectOrder))
                    blast->setRotation(static_cast<float>(a - 90));
                burst(request_.aim, g(), 80, false);
                return true;
            }
            case 32200: {
                if (base) {
                    stop(base);
                    base->hitCountdown.set(base->life.get());
                    flag(base);
                }
                const int k = request_.level / 3 < 2 ? request_.level / 3 + 3 : 5;
                for (int l = 1; l < k; ++l) {
                    Shot shot = plain(start, g());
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
            default: return false;
        }
    }

    /// Two pairs of spinning shots: the turn rate in the pattern value, its sign the side.
    bool twinSpiral(FireObject* base, const Shot& start, int a) {
        if (!base) return true;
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
            if (!made) continue;
            const int rate = static_cast<int>(220.0f + draw(30.0f));
            made->patternValue.set(each.left ? rate : -rate);
            flag(made, each.left);
        }
        return true;
    }

    /// A spreading fan behind a turned base: shots alternate sides, flagged on the first.
    bool fan(FireObject* base, const Shot& start, int a, int spread, int extra, int cap, bool homing) {
        if (base) {
            flag(base);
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
            shot.angle = static_cast<int>(odd ? static_cast<float>(a - spread) - draw(30.0f)
                                              : static_cast<float>(a + spread) + draw(30.0f));
            flag(fire(shot), odd);
        }
        return true;
    }

    /// A burst at the origin, then shots of the other elements as the level rises.
    bool splitElements(const Shot& start, int a) {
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
            if (request_.level < split.level) break;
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

    /// Kind-3 rows beyond their bursts; true when handled here.
    bool customBurst(engine::Vec2 point) {
        const int a = Targeting::angleTo(request_.origin, request_.aim);
        const engine::Vec2 aim = request_.aim;
        const auto ring = [&](int count, int firstAngle, int step, bool randomTurn, float turnWidth, bool stopAtRefusal,
                              bool randomFlag) {
            for (int j = 0; j < count; ++j) {
                Shot shot = plain(defaults(aim, 0, request_.speed), request_.damage);
                shot.delay = static_cast<int>(5.0f + draw(15.0f));
                shot.angle = static_cast<int>(static_cast<float>(firstAngle + step * j) + (randomTurn ? draw(turnWidth) : 0.0f));
                shot.hitCountdown = 15;
                shot.hitsLeft = 1;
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
                const int repeat = request_.attacker && request_.attacker->hero
                                       ? request_.attacker->hero->stat(HeroStat::DoubleCastChance).get()
                                       : 0;
                const int chance = request_.shotId == 10059 ? repeat + 5 : repeat;
                if (draw(100.0f) < static_cast<float>(chance))
                    burst(point, request_.damage / 2, 80, true, request_.hitBudget / 2);
                return true;
            }
            case 10161:
                for (const int turn : {225, 45, 135, 315}) {
                    Shot shot = plain(defaults(aim, a + turn, request_.speed), request_.damage);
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
                    flag(fire(shot), turn < 0);
                }
                return true;
            case 10359: {
                const float d = request_.origin.distance(aim);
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
                const int q = static_cast<int>(draw(360.0f));
                for (int j = 1; j <= 5; ++j) {
                    const int angle = q + 72 * j;
                    const double radians = angle * std::numbers::pi / 180.0;
                    Shot shot = plain(defaults(aim, angle, request_.speed), g());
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
                const struct { float dx; float dy; } kDrops[] = {{0, 150}, {0, 250}, {112.58f, 200}, {112.58f, 100},
                                                                 {0, 50}, {-112.58f, 100}, {-112.58f, 200}};
                for (const auto& drop : kDrops) {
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
                const int centre = orbitCentre(aim);
                for (int j = 1; j <= m; ++j) {
                    const int t = 360 * j / m;
                    const double radians = t * std::numbers::pi / 180.0;
                    Shot shot = defaults({aim.x + static_cast<float>(std::cos(radians)) * 160.0f,
                                          aim.y - static_cast<float>(std::sin(radians)) * 105.83f},
                                         t, 0.0f);
                    FireObject* made = fire(shot);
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
            case 10495: ring(6, 0, 60, true, 30.0f, true, true); return true;
            case 10617: {
                burst(point, request_.damage, 140, false);
                const bool facingLeft = request_.attacker && request_.attacker->skeletonNode &&
                                        request_.attacker->skeletonNode->getScaleX() < 0.0f;
                for (int angle = 60; angle <= 360; angle += 60) {
                    const double radians = angle * std::numbers::pi / 180.0;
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
                    Shot shot = defaults(aim, 360 * j / m, request_.speed);
                    shot.image = 32100;
                    shot.damage = g();
                    fire(shot);
                }
                return true;
            }
            default: return false;
        }
    }


    MapClass& map_;
    const FirePattern::Burst& burst_;
    const ShotRequest& request_;
};

}  // namespace

void FirePattern::fire(const ShotRequest& request) { Volley(map_, burst_, request).run(); }

}  // namespace game
