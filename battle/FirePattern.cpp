#include "battle/FirePattern.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "battle/FireObject.h"
#include "battle/MapClass.h"
#include "battle/Targeting.h"
#include "core/RandomDraws.h"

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

    void burst(engine::Vec2 point, int damage, int radius, bool zeroStatus) {
        if (!burst_) return;
        burst_({.skillId = request_.shotId, .damage = damage, .element = request_.element,
                .statusChance = zeroStatus ? 0 : request_.statusChance, .effectValue = zeroStatus ? 0 : request_.effectValue,
                .point = point, .radius = radius, .hitLimit = request_.hitBudget, .ownerId = request_.ownerId,
                .hitMode = request_.hitMode});
    }

    MapClass& map_;
    const FirePattern::Burst& burst_;
    const ShotRequest& request_;
};

}  // namespace

void FirePattern::fire(const ShotRequest& request) { Volley(map_, burst_, request).run(); }

}  // namespace game
