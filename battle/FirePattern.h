#pragma once

#include <functional>

#include "engine/Geometry.h"

namespace game {

class FireObject;
class MapClass;
class MonterObject;

/// One fired attack as the caster hands it over: what the pattern of its skill id turns
/// into shots, effects and bursts.
struct ShotRequest {
    MonterObject* attacker = nullptr;
    int shotId = 0;       ///< skill id; 100000 + element for a basic attack
    int level = 1;
    int kind = 0;         ///< 1 aimed volley, 2 homing volley, 3 burst at a point, 4 stationary
    int damage = 0;       ///< D
    int bonus = 0;        ///< C
    int element = 1;
    int statusChance = 0;
    int effectValue = 0;  ///< each shot's drain percent
    float speed = 0.0f;   ///< S, pixels per frame
    int life = 0;         ///< L, frames
    engine::Vec2 origin;
    engine::Vec2 aim;
    int targetId = 0;
    int hitBudget = 0;
    int hitMode = 0;
    int ownerTag = 0;
    int ownerId = 0;
};

/// An area burst asked of the hit rules.
struct BurstRequest {
    int skillId = 0;
    int damage = 0;
    int element = 0;
    int statusChance = 0;
    int effectValue = 0;
    engine::Vec2 point;
    int radius = 0;
    int hitLimit = 0;
    int ownerId = 0;
    int hitMode = 0;
};

/// The choreography of every attack skill by id: how many shots, their angles, points,
/// delays and damage, and which bursts go off where. Kinds other than 1-4 do nothing.
class FirePattern {
public:
    using Burst = std::function<void(const BurstRequest&)>;
    static constexpr int kEffectOrder = 3500;
    static constexpr int kFirstBurstRadius = 80;

    FirePattern(MapClass& map, Burst burst) : map_(map), burst_(std::move(burst)) {}
    void fire(const ShotRequest& request);

private:
    MapClass& map_;
    Burst burst_;
};

}  // namespace game
