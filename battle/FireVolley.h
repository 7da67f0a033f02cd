#pragma once

#include <initializer_list>

#include "battle/FirePattern.h"
#include "battle/FirePatternRows.h"
#include "engine/Geometry.h"

namespace game {
class FireObject;
class MapClass;
}  // namespace game

namespace game::fire {

/// A fresh draw in [0, width) (negative widths give (width, 0]).
float draw(float width);
/// The point `pixels` to the right (+) or left (-) of a line of fire of `angle` degrees.
engine::Vec2 sideways(engine::Vec2 from, int angle, float pixels);
bool gateOpen(Gate gate, int level, const ShotRequest& request);

/// One fired attack turned into its shots, effects and bursts by the row of its skill.
/// Made for one request and run once.
class FireVolley {
public:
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

    FireVolley(MapClass& map, const FirePattern::Burst& burst, const ShotRequest& request)
        : map_(map), burst_(burst), request_(request) {}
    void run();

private:
    // --- the request's numbers and the base shot
    int dc() const { return request_.damage + request_.bonus; }
    int g() const { return request_.bonus < 0 ? request_.damage : dc(); }
    Shot defaults(engine::Vec2 at, int angle, float speed) const;
    FireObject* fire(const Shot& s);
    void applyDamage(Shot& s, Damage damage) const;
    engine::Vec2 movedOrigin() const;
    const Row* row() const;
    // --- the four kinds and the rows made of data
    void volley();
    void stationary();
    void fromRow(const Shot& start, int a);
    /// Shots from origins stepping ever wider to alternate sides of the line of fire.
    void zigZag(engine::Vec2 origin, int a);
    /// Two rings of eight small shots round the stationary base; the second only with C.
    void rings();
    void burstAtPoint();
    int burstDamage(BurstDamage damage) const;
    // --- effects, bursts and changes to a made shot (nothing for one refused)
    void burst(engine::Vec2 point, int damage, int radius, bool zeroStatus, int hitLimit = -1, int skillId = 0);
    void effect(int id, engine::Vec2 at);
    bool withC() const { return request_.bonus >= 1; }
    static void flag(FireObject* shot, bool on = true);
    static void turnTo(FireObject* shot, float angle, float speed);
    static void stop(FireObject* shot);
    Shot bonusShot(Shot shot) const;
    Shot plain(Shot shot, int damage) const;
    static int orbitCentre(engine::Vec2 aim);
    // --- rows whose shots follow their own rules (FireVolley_rows.cpp, FireVolley_bursts.cpp)
    engine::Vec2 from(engine::Vec2 at, int a, float pixels) const { return sideways(at, a, pixels); }
    /// True when the skill's row was handled here.
    bool customVolley(FireObject* base, const Shot& start, int a);
    /// Where a falling shot starts beside the base and when; heights step by `spread`.
    struct Fall {
        float dx;
        float delay;
        float delayWidth;
        float lifeCut;
    };
    /// Shots falling beside the base, all flagged; answers the last height.
    float fallingShots(const Shot& start, float spread, std::initializer_list<Fall> falls);
    /// Two pairs of spinning shots: the turn rate in the pattern value, its sign the side.
    bool twinSpiral(FireObject* base, const Shot& start, int a);
    /// A spreading fan behind a turned base: shots alternate sides, flagged on the first.
    bool fan(FireObject* base, const Shot& start, int a, int spread, int extra, int cap, bool homing);
    /// A burst at the origin, then shots of the other elements as the level rises.
    bool splitElements(const Shot& start, int a);
    /// Kind-3 rows beyond their bursts; true when handled here.
    bool customBurst(engine::Vec2 point);

    MapClass& map_;
    const FirePattern::Burst& burst_;
    const ShotRequest& request_;
};

}  // namespace game::fire
