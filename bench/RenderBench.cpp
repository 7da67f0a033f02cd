#include <benchmark/benchmark.h>

#include <string>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "render/OffscreenCanvas.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
// A city-sized screen: 1,000 nodes below the scene.
constexpr int kBuildings = 40;
constexpr int kPiecesPerBuilding = 20;  // sprites, half of them rotated or scaled
constexpr int kLabels = 120;
constexpr int kButtons = 30;           // each a menu item with its image: 60 nodes
constexpr int kPanels = 18;            // nine-patches, plus one menu and the map layer

/// A frame whose image is missing, so the renderer draws its stand-in box and caption.
engine::Sprite* boxSprite(const std::string& name, float width, float height) {
    auto* cache = engine::SpriteFrameCache::getInstance();
    if (!cache->getSpriteFrameByName(name))
        cache->addSpriteFrame(engine::SpriteFrame::create("bench/none.png", engine::Rect(0, 0, width, height)), name);
    return engine::Sprite::createWithSpriteFrameName(name);
}

engine::Scene* buildCity(int& nodes) {
    engine::Director::reset();
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::Node* map = boxSprite("city_map.png", 1600, 480);
    map->setAnchorPoint(engine::Vec2());
    scene->addChild(map);
    nodes = 1;
    for (int b = 0; b < kBuildings; ++b) {
        engine::Sprite* building = boxSprite("building_" + std::to_string(b % 8) + ".png", 70, 90);
        building->setPosition(static_cast<float>(40 + (b % 10) * 150), static_cast<float>(80 + (b / 10) * 100));
        map->addChild(building, b % 3);
        ++nodes;
        for (int p = 0; p < kPiecesPerBuilding - 1; ++p) {
            engine::Sprite* piece = boxSprite("piece_" + std::to_string(p % 12) + ".png", 24, 18);
            piece->setPosition(static_cast<float>((p % 5) * 14), static_cast<float>((p / 5) * 20));
            if (p % 2 == 0) piece->setRotation(static_cast<float>(p * 9));
            else piece->setScale(0.8f);
            building->addChild(piece, p % 4 - 1);
            ++nodes;
        }
    }
    for (int l = 0; l < kLabels; ++l) {
        engine::Label* label = engine::Label::createWithSystemFont("Nhà " + std::to_string(l), "Arial", 14);
        label->setPosition(static_cast<float>(30 + (l % 12) * 64), static_cast<float>(20 + (l / 12) * 45));
        scene->addChild(label, 5);
        ++nodes;
    }
    engine::Menu* menu = engine::Menu::create();
    scene->addChild(menu, 10);
    ++nodes;
    for (int i = 0; i < kButtons; ++i) {
        auto* item = engine::MenuItemSprite::create(boxSprite("bt_" + std::to_string(i % 6) + ".png", 44, 44), nullptr,
                                                    nullptr);
        item->setPosition(static_cast<float>(30 + i * 25), 450);
        if (i % 5 == 0) item->setEnabled(false);
        menu->addChild(item);
        nodes += 2;
    }
    for (int i = 0; i < kPanels; ++i) {
        engine::Scale9Sprite* panel = engine::Scale9Sprite::createWithSpriteFrameName("bg_panel.png");
        panel->setContentSize({120, 60});
        panel->setPosition(static_cast<float>(70 + (i % 6) * 130), static_cast<float>(300 + (i / 6) * 50));
        scene->addChild(panel, 4);
        ++nodes;
    }
    engine::Director::getInstance()->tick(1.0f / 60.0f);  // settle the pool before timing
    return scene;
}

/// One frame of the city drawn off-screen, once its textures are made (the window's case).
void BM_RenderCityTree(benchmark::State& state) {
    int nodes = 0;
    engine::Scene* scene = buildCity(nodes);
    render::OffscreenCanvas canvas(kWidth, kHeight);
    canvas.render(scene);
    for (auto _ : state) {
        canvas.render(scene);
        benchmark::DoNotOptimize(canvas.pixelAt(400, 240));
    }
    state.counters["nodes"] = nodes;
    // Seconds per frame times 60: the share of the 1/60 s frame interval one frame takes.
    state.counters["share of frame"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Director::reset();
}
BENCHMARK(BM_RenderCityTree)->Unit(benchmark::kMillisecond);

/// A screenshot's case: a fresh canvas that still has to make every text texture.
void BM_RenderCityTreeOnANewCanvas(benchmark::State& state) {
    int nodes = 0;
    engine::Scene* scene = buildCity(nodes);
    for (auto _ : state) {
        render::OffscreenCanvas canvas(kWidth, kHeight);
        canvas.render(scene);
        benchmark::DoNotOptimize(canvas.pixelAt(400, 240));
    }
    state.counters["nodes"] = nodes;
    engine::Director::reset();
}
BENCHMARK(BM_RenderCityTreeOnANewCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
