#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/AppDelegate.h"
#include "app/GameControl.h"
#include "battle/MapClass.h"
#include "core/HeroObject.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "host/HeadlessDriver.h"
#include "screens/battle/play.h"

// One frame step of the battle screen on map 50 with ten units a side, the map's decor
// and all four projectile lists full (86 shots, every one scanned each frame), against
// its bare form: the physics step over the same bodies and the same shots moved and
// tested against the same boxes in plain arrays. The units stand still, so their bodies
// sleep and the bare physics step alone does almost nothing; its ratio is reported too,
// with the frame's share of 1/60 s.
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::int64_t kScriptClock = 1797328800;
constexpr int kSideUnits = 10;
constexpr int kNoHitLife = 1 << 30;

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
        if (battle_) fill();
    }
    ~BattleWorld() {
        engine::Director::getInstance()->end();
        std::filesystem::remove_all(folder_);
    }
    game::play* battle() const { return battle_; }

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
    /// Ten units a side on a grid, then every list filled with shots that stand where no
    /// unit is, so each scans its side every frame and none is ever spent.
    void fill() {
        game::MapClass& map = *battle_->getMap();
        for (bool enemySide : {false, true}) {
            engine::RefVector<game::MonterObject>& side = enemySide ? map.enemyUnits : map.playerUnits;
            for (int k = static_cast<int>(side.size()); k < kSideUnits; ++k) {
                game::HeroObject* hero = game::HeroObject::create();
                hero->a.set(1);
                hero->i.set(k % 9 + 1);
                hero->battleRole.set(enemySide ? 1 : 0);
                heroes_.pushBack(hero);
                map.addMonter(nullptr, hero, enemySide);
            }
            for (std::size_t k = 0; k < side.size(); ++k)
                side.at(k)->setPosition((enemySide ? 450.0f : 60.0f) + 60.0f * static_cast<float>(k % 5),
                                        120.0f + 80.0f * static_cast<float>(k / 5));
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

    std::filesystem::path folder_;
    std::unique_ptr<game::AppDelegate> app_;
    host::HeadlessDriver driver_;
    game::play* battle_ = nullptr;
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
    game::play* battle = world().battle();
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
    game::play* battle = world().battle();
    if (!battle) {
        state.SkipWithError("the battle on map 50 did not start");
        return;
    }
    BareFrame bare(*battle->getMap());
    for (auto _ : state) bare.step();
}
BENCHMARK(BM_BattleFrame_Floor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
