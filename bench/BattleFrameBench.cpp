#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>
#include <unistd.h>

#include "app/AppDelegate.h"
#include "app/GameControl.h"
#include "battle/MapClass.h"
#include "core/HeroObject.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "host/HeadlessDriver.h"
#include "screens/battle/play.h"

// One frame step of the battle screen on map 50 with ten units a side and the map's
// decor, each against its bare form: the physics step over the same bodies and the same
// shots moved and tested against the same boxes in plain arrays.
// - Still: all four projectile lists full (86 shots, every one scanned each frame) and
//   the units standing, so their bodies sleep and the bare physics step alone does almost
//   nothing; its ratio is reported too, with the frame's share of 1/60 s.
// - Live: the units walk to and fro, both sides' shot lists stay full of shots flying
//   from their casters to their targets, re-fired as they land or run out, with the
//   floating numbers, impact effects and shot animations they start running. The units
//   never run out of life, so every frame of a long run is alike. What is timed is the
//   battle's frame step, as for the still battle; the rest of the frame (the walks and
//   shots the battle clock would order, the actions, the pool) runs between the steps.
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::int64_t kScriptClock = 1797328800;
constexpr int kSideUnits = 10;
constexpr int kNoHitLife = 1 << 30;
constexpr int kEndlessLife = 1 << 30;
/// A hero's move speed that walks a unit about one pixel a frame.
constexpr int kWalkSpeed = 150;

/// How the units and shots of the one battle stand: each pair of benchmarks asks for its own.
enum class Arrangement { None, Still, Live };

/// The prepared character, booted as the host does and walked into map 50 by taps.
class BattleWorld {
public:
    BattleWorld() {
        engine::Log::setSink([](const engine::LogLine&) {});
        folder_ = std::filesystem::temp_directory_path() / ("battle-frame-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        const std::string data = (folder_ / "data").string();
        const std::string make = std::string("'" GAME_BINARY_DIR "/datatool' make-character '") + data +
                                 "' --level 60 --heroes 3 --hero-level 1 --clock " + std::to_string(kScriptClock) +
                                 " > /dev/null 2>&1";
        if (std::system(make.c_str()) != 0) return;
        // The first start writes the settings; the journey's taps assume a second start.
        const std::string first = std::string("'" GAME_BINARY_DIR "/game' --data '") + data + "' --clock " +
                                  std::to_string(kScriptClock) + " --seconds 7 > /dev/null 2>&1";
        if (std::system(first.c_str()) != 0) return;
        engine::GLView::setDefaultFrameSize({800, 480});
        engine::Clock::setDeviceSeconds(kScriptClock);
        engine::FileUtils::getInstance()->setWritablePath(data + "/");
        engine::FileUtils::getInstance()->setAssetsPath(GAME_BINARY_DIR "/assets");
        app_ = std::make_unique<game::AppDelegate>();
        if (!app_->applicationDidFinishLaunching()) return;
        driver_.runSeconds(7);
        for (const auto& [x, y, wait] : kJourney) {
            tap(x, y);
            driver_.runSeconds(wait);
        }
        battle_ = findBattle();
        if (battle_) addUnits();
    }
    ~BattleWorld() {
        engine::Director::getInstance()->end();
        std::filesystem::remove_all(folder_);
    }
    /// The battle arranged as asked; null when it did not start.
    game::play* battle(Arrangement arrangement) {
        if (battle_ && arrangement != arranged_) {
            clearShots();
            if (arrangement == Arrangement::Still) fill();
            else spread();
            arranged_ = arrangement;
        }
        return battle_;
    }

private:
    struct Tap {
        float x;
        float y;
        double wait;
    };
    // Character select, Play, then building 4, NPC 18 and row 73 (the top of eight): the journey to map 50.
    static constexpr Tap kJourney[] = {{600, 180, 1}, {628, 85, 2}, {450, 60, 1}, {280, 390, 1}, {450, 332, 1}};

    void tap(float x, float y) {
        engine::TouchDispatcher& input = engine::Director::getInstance()->getTouchDispatcher();
        input.dispatchTouch(engine::TouchPhase::Began, 0, {x, y});
        driver_.runFrames(1);
        input.dispatchTouch(engine::TouchPhase::Ended, 0, {x, y});
    }
    static game::play* findBattle() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        engine::Node* root = scene ? scene->getChildByTag(0) : nullptr;
        return root ? dynamic_cast<game::play*>(root->getChildByTag(3)) : nullptr;
    }
    /// Ten units a side.
    void addUnits() {
        game::MapClass& map = *battle_->getMap();
        for (bool enemySide : {false, true}) {
            const engine::RefVector<game::MonterObject>& side = enemySide ? map.enemyUnits : map.playerUnits;
            for (int k = static_cast<int>(side.size()); k < kSideUnits; ++k) {
                game::HeroObject* hero = game::HeroObject::create();
                hero->a.set(1);
                hero->i.set(k % 9 + 1);
                hero->battleRole.set(enemySide ? 1 : 0);
                heroes_.pushBack(hero);
                map.addMonter(nullptr, hero, enemySide);
            }
        }
    }
    void clearShots() {
        game::MapClass& map = *battle_->getMap();
        const auto clear = [](auto& shots) {
            for (auto* shot : shots) shot->removeFromParentAndCleanup(true);
            shots.clear();
        };
        clear(map.enemyShots);
        clear(map.playerShots);
        clear(map.effectShotsA);
        clear(map.effectShotsB);
    }
    /// Every unit standing on a grid, then every list filled with shots that stand where
    /// no unit is, so each scans its side every frame and none is ever spent.
    void fill() {
        game::MapClass& map = *battle_->getMap();
        for (bool enemySide : {false, true}) {
            const engine::RefVector<game::MonterObject>& side = enemySide ? map.enemyUnits : map.playerUnits;
            for (std::size_t k = 0; k < side.size(); ++k) {
                if (arranged_ == Arrangement::Live) map.heroMoveTo(side.at(k), {}, true, false);
                side.at(k)->setPosition((enemySide ? 450.0f : 60.0f) + 60.0f * static_cast<float>(k % 5),
                                        120.0f + 80.0f * static_cast<float>(k / 5));
            }
        }
        const int owner = map.playerUnits.at(0)->unitId.get();
        const int enemy = map.enemyUnits.at(0)->unitId.get();
        for (int k = 0; k < static_cast<int>(game::MapClass::kShotCap); ++k) {
            const engine::Vec2 at(20.0f * static_cast<float>(k), 470.0f);
            map.addFire(19999, 19999, 100, 1, 0, 0, 0.0f, 0, kNoHitLife, at, 90, 0, 0, 1, 0, 0, owner);
            map.addFire(19999, 19999, 100, 1, 0, 0, 0.0f, 0, kNoHitLife, at, 90, 0, 0, 1, 0, 0, enemy);
        }
        for (int k = 0; k < static_cast<int>(game::MapClass::kEffectShotCap); ++k) {
            const engine::Vec2 at(20.0f * static_cast<float>(k), 10.0f);
            map.addFireHieuung(1, 1, 1, 0, 0.0f, kNoHitLife, at, 0, 100, true);
            map.addFireHieuung(1, 1, 1, 0, 0.0f, kNoHitLife, at, 0, 100, false);
        }
    }
    /// The two sides face each other in two rows of five, close enough for a shot to land
    /// within a few frames, and never run out of life.
    void spread() {
        game::MapClass& map = *battle_->getMap();
        for (bool enemySide : {false, true}) {
            const engine::RefVector<game::MonterObject>& side = enemySide ? map.enemyUnits : map.playerUnits;
            for (std::size_t k = 0; k < side.size(); ++k) {
                game::MonterObject* unit = side.at(k);
                map.heroMoveTo(unit, {}, true, false);
                unit->setPosition((enemySide ? 480.0f : 240.0f) + 40.0f * static_cast<float>(k % 5),
                                  140.0f + 100.0f * static_cast<float>(k / 5 % 2));
                unit->life.set(kEndlessLife);
                unit->hero->stat(game::HeroStat::MoveSpeed).set(kWalkSpeed);
            }
        }
    }

    std::filesystem::path folder_;
    std::unique_ptr<game::AppDelegate> app_;
    host::HeadlessDriver driver_;
    game::play* battle_ = nullptr;
    Arrangement arranged_ = Arrangement::None;
    engine::RefVector<game::HeroObject> heroes_;
};

BattleWorld& world() {
    static BattleWorld made;
    return made;
}

/// The bare form of the frame's own work: the physics step over the same bodies, then
/// each of the same shots moved by its velocity, its life counted down and its point
/// tested against the boxes of the side it hits, all from plain arrays made once.
class BareFrame {
public:
    explicit BareFrame(game::MapClass& map) : physics_(*map.getWorld()) {
        sides_[0] = boxesOf(map.playerUnits);
        sides_[1] = boxesOf(map.enemyUnits);
        for (const game::FireHieuungObject* shot : map.effectShotsB) add(*shot, 1);
        for (const game::FireHieuungObject* shot : map.effectShotsA) add(*shot, 0);
        for (const game::FireObject* shot : map.enemyShots) add(*shot, 0);
        for (const game::FireObject* shot : map.playerShots) add(*shot, 1);
    }
    // Out of line, so a profiler can count it by itself.
    [[gnu::noinline]] void step() {
        physics_.step(kFrame);
        int reached = 0;
        for (Shot& shot : shots_) {
            --shot.life;
            shot.x += shot.vx;
            shot.y += shot.vy;
            for (const Box& box : sides_[shot.side])
                if (shot.x >= box.minX && shot.x <= box.maxX && shot.y >= box.minY && shot.y <= box.maxY) ++reached;
        }
        benchmark::DoNotOptimize(reached);
    }

private:
    struct Box {
        float minX, minY, maxX, maxY;
    };
    struct Shot {
        float x, y, vx, vy;
        int life;
        std::size_t side;
    };
    static std::vector<Box> boxesOf(const engine::RefVector<game::MonterObject>& units) {
        std::vector<Box> boxes;
        for (const game::MonterObject* unit : units) {
            const engine::Rect r = unit->getBoundingBox();
            boxes.push_back({r.getMinX(), r.getMinY(), r.getMaxX(), r.getMaxY()});
        }
        return boxes;
    }
    template <typename S>
    void add(const S& shot, std::size_t side) {
        shots_.push_back({shot.getPositionX(), shot.getPositionY(), shot.velocityX.get(), shot.velocityY.get(),
                          shot.life.get(), side});
    }

    engine::PhysicsWorld& physics_;
    std::array<std::vector<Box>, 2> sides_;
    std::vector<Shot> shots_;
};

/// Mean seconds of one call over a fixed run, for the ratio beside the timed loop.
template <typename Step>
double secondsOf(Step step) {
    constexpr int kCalls = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < kCalls; ++k) step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kCalls;
}

std::size_t shotsOf(const game::MapClass& map) {
    return map.enemyShots.size() + map.playerShots.size() + map.effectShotsA.size() + map.effectShotsB.size();
}

void BM_BattleFrame(benchmark::State& state) {
    game::play* battle = world().battle(Arrangement::Still);
    if (!battle) {
        state.SkipWithError("the battle on map 50 did not start");
        return;
    }
    for (auto _ : state) battle->update(kFrame);
    game::MapClass& map = *battle->getMap();
    state.counters["shots"] = static_cast<double>(shotsOf(map));
    state.counters["units"] = static_cast<double>(map.allUnits.size());
    // Seconds per frame step as a percentage of 1/60 s.
    state.counters["frame_share_pct"] = benchmark::Counter(
        static_cast<double>(kFrame) / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    BareFrame bare(map);
    const double frame = secondsOf([&] { battle->update(kFrame); });
    state.counters["ratio_to_floor"] = frame / secondsOf([&] { bare.step(); });
    state.counters["ratio_to_bare_step"] = frame / secondsOf([&] { map.getWorld()->step(kFrame); });
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BattleFrame_Floor(benchmark::State& state) {
    game::play* battle = world().battle(Arrangement::Still);
    if (!battle) {
        state.SkipWithError("the battle on map 50 did not start");
        return;
    }
    BareFrame bare(*battle->getMap());
    for (auto _ : state) bare.step();
}
BENCHMARK(BM_BattleFrame_Floor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// --- the live battle

/// Wall seconds of one call.
template <typename Call>
double timed(Call call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Mean seconds of one frame step over a fixed run of frames.
template <typename Frame>
double stepSecondsOf(Frame frame) {
    constexpr int kFrames = 2000;
    double total = 0.0;
    for (int k = 0; k < kFrames; ++k) total += frame();
    return total / kFrames;
}

constexpr float kShotSpeed = 12.0f;  // pixels per frame
constexpr int kShotLife = 45;        // frames: enough to cross the map's middle
constexpr int kLegFrames = 60;       // frames a unit walks before it turns back
constexpr float kLegPixels = 60.0f;
constexpr int kShotImage = 10007;
constexpr int kShotDamage = 100;
constexpr int kShotElement = 1;

/// Degrees clockwise from straight up, as shots are aimed.
int headingOf(engine::Vec2 from, engine::Vec2 to) {
    return static_cast<int>(std::lround(std::atan2(to.x - from.x, to.y - from.y) * 180.0 / std::numbers::pi));
}

/// Where a unit walks on leg `leg`: up from its place, then back.
engine::Vec2 waypointOf(engine::Vec2 home, int leg) { return leg % 2 == 0 ? home + engine::Vec2(0.0f, kLegPixels) : home; }

/// Which unit casts the side's n-th shot and at whom.
struct Pairing {
    std::size_t caster;
    std::size_t target;
};
Pairing pairingOf(std::size_t n, std::size_t casters, std::size_t targets) { return {n % casters, (n * 7 + 3) % targets}; }

/// The battle kept in a steady fight: each frame the units walk their legs, the battle
/// screen steps, every shot that landed or ran out is fired again from the next caster
/// at its target, then the frame's actions step and its pool drains.
class LiveBattle {
public:
    explicit LiveBattle(game::play& battle) : battle_(battle), map_(*battle.getMap()) {
        for (game::MonterObject* unit : map_.allUnits) walkers_.push_back({unit, unit->getPosition()});
        for (Side& side : sides_) side.shots.reserve(game::MapClass::kShotCap);
    }
    /// One whole frame; returns the seconds its battle step took.
    double frame() {
        if (frame_ % kLegFrames == 0) {
            const int leg = frame_ / kLegFrames;
            for (const Walker& walker : walkers_) map_.heroMoveTo(walker.unit, waypointOf(walker.home, leg), false, false);
        }
        frame_ = (frame_ + 1) % (2 * kLegFrames);
        const double seconds = timed([&] { step(); });
        refire(sides_[0], map_.enemyShots, map_.enemyUnits, map_.playerUnits);
        refire(sides_[1], map_.playerShots, map_.playerUnits, map_.enemyUnits);
        engine::Director::getInstance()->getActionManager().update(kFrame);
        engine::AutoreleasePool::instance().drain();
        return seconds;
    }
    long hits() const { return sides_[0].hits + sides_[1].hits; }

private:
    // Out of line, so a profiler can count it by itself.
    [[gnu::noinline]] void step() { battle_.update(kFrame); }
    struct Walker {
        game::MonterObject* unit;
        engine::Vec2 home;
    };
    struct Side {
        std::vector<engine::RefPtr<game::FireObject>> shots;  ///< fired and maybe still flying
        std::size_t fired = 0;
        long hits = 0;
    };
    /// A shot the frame took off the map landed when it still had life left.
    void refire(Side& side, const engine::RefVector<game::FireObject>& list,
                const engine::RefVector<game::MonterObject>& casters,
                const engine::RefVector<game::MonterObject>& targets) {
        std::erase_if(side.shots, [&](const engine::RefPtr<game::FireObject>& shot) {
            if (shot->getParent()) return false;
            if (shot->life.get() >= 0) ++side.hits;
            return true;
        });
        while (list.size() < game::MapClass::kShotCap) {
            const Pairing pair = pairingOf(side.fired++, casters.size(), targets.size());
            const game::MonterObject* caster = casters.at(pair.caster);
            const engine::Vec2 from = caster->getPosition();
            game::FireObject* shot =
                map_.addFire(kShotImage, kShotImage, kShotDamage, kShotElement, 0, 0, kShotSpeed, 0, kShotLife, from,
                             headingOf(from, targets.at(pair.target)->getPosition()), 0, 0, 1, 0, 0,
                             caster->unitId.get());
            if (!shot) return;
            side.shots.emplace_back(shot);
        }
    }

    game::play& battle_;
    game::MapClass& map_;
    std::vector<Walker> walkers_;
    std::array<Side, 2> sides_;
    int frame_ = 0;
};

/// The bare form of the live frame: a copy of the battle's physics world stepped with
/// the same walks, and the same shots fired, moved, run out and tested against the
/// boxes of the side they aim at, all in plain arrays.
class BareLiveFrame {
public:
    explicit BareLiveFrame(game::MapClass& map) {
        std::unordered_map<const b2Body*, b2Body*> copies;
        for (const b2Body* body = map.getWorld()->getWorld().GetBodyList(); body; body = body->GetNext())
            copies[body] = copyBody(*body);
        const auto sideOf = [&](const engine::RefVector<game::MonterObject>& units, Units& side) {
            for (const game::MonterObject* unit : units) {
                const engine::Rect box = unit->getBoundingBox();
                const engine::Vec2 at = unit->getPosition();
                side.push_back({unit->body ? copies[unit->body] : nullptr, at, at, box.size.width / 2.0f,
                                box.size.height / 2.0f});
            }
        };
        sideOf(map.playerUnits, units_[0]);
        sideOf(map.enemyUnits, units_[1]);
        for (const Units& side : units_)
            for (const Unit& unit : side)
                if (unit.body) walkPace_ = std::max(walkPace_, unit.body->GetLinearVelocity().Length());
        // Side 0 shots come from the enemy units and land on the player's side.
        for (std::size_t side = 0; side < 2; ++side) {
            const engine::RefVector<game::FireObject>& list = side == 0 ? map.enemyShots : map.playerShots;
            for (const game::FireObject* shot : list)
                shots_[side].push_back({shot->getPositionX(), shot->getPositionY(), shot->velocityX.get(),
                                        shot->velocityY.get(), shot->life.get()});
        }
    }
    ~BareLiveFrame() {
        for (b2Body* body = world_.getWorld().GetBodyList(); body;) {
            b2Body* next = body->GetNext();
            world_.getWorld().DestroyBody(body);
            body = next;
        }
    }
    [[gnu::noinline]] void step() {
        if (frame_ % kLegFrames == 0) steer(frame_ / kLegFrames);
        frame_ = (frame_ + 1) % (2 * kLegFrames);
        world_.step(kFrame);
        for (Units& side : units_)
            for (Unit& unit : side)
                if (unit.body) unit.at = toPixels(unit.body->GetPosition());
        for (std::size_t side = 0; side < 2; ++side) {
            const Units& targets = units_[side];
            const Units& casters = units_[1 - side];
            for (Shot& shot : shots_[side]) {
                bool spent = --shot.life < 0;
                if (!spent) {
                    shot.x += shot.vx;
                    shot.y += shot.vy;
                    for (const Unit& unit : targets) {
                        if (std::fabs(shot.x - unit.at.x) <= unit.halfWidth && std::fabs(shot.y - unit.at.y) <= unit.halfHeight) {
                            ++hits_;
                            spent = true;
                            break;
                        }
                    }
                }
                if (spent) fire(shot, casters, targets, fired_[side]++);
            }
        }
    }
    long hits() const { return hits_; }

private:
    struct Unit {
        b2Body* body;
        engine::Vec2 home;
        engine::Vec2 at;
        float halfWidth;
        float halfHeight;
    };
    using Units = std::vector<Unit>;
    struct Shot {
        float x, y, vx, vy;
        int life;
    };
    static engine::Vec2 toPixels(const b2Vec2& metres) {
        return {metres.x * engine::PhysicsWorld::kPixelsPerMetre, metres.y * engine::PhysicsWorld::kPixelsPerMetre};
    }
    b2Body* copyBody(const b2Body& body) {
        b2BodyDef def;
        def.type = body.GetType();
        def.position = body.GetPosition();
        def.angle = body.GetAngle();
        def.linearVelocity = body.GetLinearVelocity();
        def.awake = body.IsAwake();
        b2Body* copy = world_.getWorld().CreateBody(&def);
        for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2FixtureDef shape;
            shape.shape = fixture->GetShape();
            shape.density = fixture->GetDensity();
            shape.friction = fixture->GetFriction();
            shape.restitution = fixture->GetRestitution();
            copy->CreateFixture(&shape);
        }
        return copy;
    }
    /// The same walk the battle's units take: straight to the leg's end at walking pace.
    void steer(int leg) {
        for (const Units& side : units_) {
            for (const Unit& unit : side) {
                if (!unit.body || unit.body->GetType() != b2_dynamicBody) continue;
                engine::Vec2 way = waypointOf(unit.home, leg) - unit.at;
                const float length = way.length();
                if (length > 0.0f) way = way * (walkPace_ / length);
                unit.body->SetLinearVelocity(b2Vec2(way.x, way.y));
            }
        }
    }
    static void fire(Shot& shot, const Units& casters, const Units& targets, std::size_t n) {
        const Pairing pair = pairingOf(n, casters.size(), targets.size());
        const engine::Vec2 from = casters[pair.caster].at;
        const double radians = headingOf(from, targets[pair.target].at) * std::numbers::pi / 180.0;
        shot = {from.x, from.y, static_cast<float>(std::sin(radians)) * kShotSpeed,
                static_cast<float>(std::cos(radians)) * kShotSpeed, kShotLife};
    }

    engine::PhysicsWorld world_;
    std::array<Units, 2> units_;
    std::array<std::vector<Shot>, 2> shots_;
    std::array<std::size_t, 2> fired_{};
    float walkPace_ = 0.0f;  ///< metres per second
    long hits_ = 0;
    int frame_ = 0;
};

/// Actions running on a node and everything under it.
std::size_t runningActionsOn(const engine::Node& node) {
    std::size_t count = node.getNumberOfRunningActions();
    for (const engine::Node* child : node.getChildren()) count += runningActionsOn(*child);
    return count;
}

/// The live battle after a second of fighting, so effects of every age are on the map.
LiveBattle* liveBattle() {
    game::play* battle = world().battle(Arrangement::Live);
    if (!battle) return nullptr;
    static LiveBattle live(*battle);
    static const bool warmed = [] {
        for (int k = 0; k < 2 * kLegFrames; ++k) live.frame();
        return true;
    }();
    (void)warmed;
    return &live;
}

void BM_BattleFrameLive(benchmark::State& state) {
    LiveBattle* live = liveBattle();
    if (!live) {
        state.SkipWithError("the battle on map 50 did not start");
        return;
    }
    const long hitsBefore = live->hits();
    double stepping = 0.0;
    for (auto _ : state) {
        const double seconds = live->frame();
        stepping += seconds;
        state.SetIterationTime(seconds);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["hits_per_frame"] = static_cast<double>(live->hits() - hitsBefore) / frames;
    // The timed step only: the rate counters would divide by the whole loop's time.
    state.counters["frame_share_pct"] = stepping / frames / static_cast<double>(kFrame) * 100.0;
    game::MapClass& map = *world().battle(Arrangement::Live)->getMap();
    state.counters["shots"] = static_cast<double>(shotsOf(map));
    state.counters["units"] = static_cast<double>(map.allUnits.size());
    state.counters["running_actions"] = static_cast<double>(runningActionsOn(*map.getRoot()));
    BareLiveFrame bare(map);
    const double frame = stepSecondsOf([&] { return live->frame(); });
    state.counters["ratio_to_floor"] = frame / stepSecondsOf([&] { return timed([&] { bare.step(); }); });
}
BENCHMARK(BM_BattleFrameLive)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BattleFrameLive_Floor(benchmark::State& state) {
    LiveBattle* live = liveBattle();
    if (!live) {
        state.SkipWithError("the battle on map 50 did not start");
        return;
    }
    BareLiveFrame bare(*world().battle(Arrangement::Live)->getMap());
    // Timed as the live step is, so both carry the same clock reads.
    for (auto _ : state) state.SetIterationTime(timed([&] { bare.step(); }));
    state.counters["hits_per_frame"] = static_cast<double>(bare.hits()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BattleFrameLive_Floor)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
