/*
 * Sets up a battle map's scenery: one root node carries the tile map, decor and buildings, and the
 * root's content size drives both the physics edges and the panning limits. iniMap makes the root
 * and must come first; updateMap later empties the map and reloads tiles under that same root.
 * physicWorld then measures the root, and createFixturesObject reads the tile layers and calls
 * addDecor and addBuildToMap for the filled cells. physicWorld has to precede
 * createFixturesObject, because decor gets a body only when a world already exists.
 */
#include "battle/MapClass.h"

#include <array>
#include <box2d/box2d.h>

#include "battle/MapObject.h"
#include "battle/PlayProcess.h"
#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TMXLayer.h"

namespace game {
namespace {

constexpr std::size_t kDecorList = 5;
constexpr int kBuildingCount = 5;
/// Decor drawn under everything else on the map.
constexpr int kGroundDecor = 20;
constexpr float kDecorRadius = 30.0f;

struct BuildingRow {
    const char* name;
    float x;
};
// Indexed by building id, with entry 0 standing in for ids outside 1 to 5. The x matters only
// until a caller moves the building, as createFixturesObject does.
constexpr std::array<BuildingRow, kBuildingCount + 1> kBuildings{{
    {"...", 100.0f},
    {"Tổng đàn", 100.0f},
    {"Hiệp khách đường", 300.0f},
    {"Tửu lầu", 500.0f},
    {"Phó bản mật thất", 700.0f},
    {"Thao trường", 900.0f},
}};


// Entities lower on the screen get a higher draw order and so cover those behind: y 100 gives
// 2900, y 400 gives 2600.
int depthAt(float y) { return static_cast<int>(3000.0f - y); }

}  // namespace

MapClass::~MapClass() = default;

// --- loading

void MapClass::iniMap(engine::Node* parent, const std::string& tmxPath, bool) {
    root_ = engine::Sprite::create();
    root_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    parent->addChild(root_.get());
    attachTileMap(tmxPath);
}

void MapClass::attachTileMap(const std::string& tmxPath) {
    tileMap_ = engine::TMXTiledMap::create(tmxPath);
    if (!tileMap_) {
        // The engine named the file; the map is entered bare.
        engine::logTagged("battle", "map %s entered without its tiles", tmxPath.c_str());
        // A fallback size keeps physicWorld working without tiles: 800 by 480 makes both x pan
        // limits 400 and both y limits 240, so there is no room to pan.
        root_->setContentSize(engine::Size(800.0f, 480.0f));
    } else {
        root_->setContentSize(tileMap_->getContentSize());
    }
    root_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    root_->setPosition(400.0f, 240.0f);
    if (tileMap_) {
        tileMap_->setPosition(0.0f, 0.0f);
        root_->addChild(tileMap_.get(), -5);
    }
}

void MapClass::updateMap(const std::string& tmxPath) {
    if (turnBar) turnBar->removeAllChildrenWithCleanup(true);
    if (root_) root_->removeAllChildrenWithCleanup(true);
    // Must run before decor and allUnits are cleared, since it resets body pointers through those
    // lists. It also empties the world of its edges, so physicWorld has to be called again for the
    // new map.
    destroyBodies();
    touchedObject = nullptr;
    touchedUnit = nullptr;
    reviveCountdown.set(0);
    reviveQueue.clear();
    unitsById.clear();
    allUnits.clear();
    buildings.clear();
    decor.clear();
    places.clear();
    npcs.clear();
    groundItems.clear();
    enemyUnits.clear();
    playerUnits.clear();
    enemyShots.clear();
    playerShots.clear();
    effectShotsA.clear();
    effectShotsB.clear();
    enemyHeroes.clear();
    playerHeroes.clear();
    tileMap_.reset();
    if (root_) attachTileMap(tmxPath);
}

void MapClass::destroyBodies() {
    if (!world_) return;
    b2World& world = world_->getWorld();
    // DestroyBody unlinks the head of the list, so asking for the head again reaches every body
    // without touching freed memory. Box2D forbids this during a step.
    while (b2Body* body = world.GetBodyList()) {
        if (b2Fixture* fixture = body->GetFixtureList()) body->DestroyFixture(fixture);
        world.DestroyBody(body);
    }
    // The bodies are gone but their owners remain, so the pointers are nulled; syncBodies skips
    // units whose body is null.
    for (MapObject* entity : decor) entity->body = nullptr;
    for (MonterObject* unit : allUnits) unit->body = nullptr;
}

void MapClass::destroyWorld() {
    destroyBodies();
    world_.reset();
}

void MapClass::physicWorld(bool create) {
    if (!root_) return;
    const engine::Size size = root_->getContentSize();
    const int right = static_cast<int>(size.width / engine::PhysicsWorld::kPixelsPerMetre);
    const int top = static_cast<int>(size.height / engine::PhysicsWorld::kPixelsPerMetre);
    if (create || !world_) world_ = std::make_unique<engine::PhysicsWorld>();
    world_->addEdgeBounds(static_cast<float>(right), static_cast<float>(top));
    // Limits for the root's centre that keep the 800 by 480 view covered. A map 1600 wide gives x
    // from 0 to 800: at 800 its left edge meets the view's left, at 0 its right edge meets the
    // view's right.
    panMaxX.set(static_cast<int>(size.width / 2.0f));
    panMaxY.set(static_cast<int>(size.height / 2.0f));
    panMinX.set(static_cast<int>(800.0f - size.width / 2.0f));
    panMinY.set(static_cast<int>(480.0f - size.height / 2.0f));
}

void MapClass::createFixturesObject(bool, int) {
    if (!tileMap_) return;
    engine::TMXLayer* objects = tileMap_->getLayer("Object");
    if (!objects) {
        engine::logTagged("battle", "map %s has no Object layer", tileMap_->getFileName().c_str());
        return;
    }
    engine::TMXLayer* buildingsLayer = tileMap_->getLayer("Bui");
    const engine::Size cells = objects->getLayerSize();
    const int columns = static_cast<int>(cells.width);
    const int rows = static_cast<int>(cells.height);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Tile rows count down from the top while y grows upward, so the row is flipped. With
            // 8 rows, row 0 and column 2 give the centre (160, 480).
            const engine::Vec2 centre(static_cast<float>(32 + kTilePixels * column),
                                      static_cast<float>((rows - 1 - row) * kTilePixels + 32));
            const auto id = static_cast<int>(objects->getTileGIDAt(column, row));
            // An id above kLastDecorId skips the building layer too, while id 0 only means no
            // decor and the cell may still hold a building.
            if (id > kLastDecorId) continue;
            if (id > 0) addDecor(id, centre);
            const int building = buildingsLayer ? static_cast<int>(buildingsLayer->getTileGIDAt(column, row)) : 0;
            if (building <= 0) continue;
            // The building arrives at its table position and is then moved to the cell; null means
            // its level check failed or it could not be made.
            if (MapObject* placed = addBuildToMap(building, 0)) placed->setPosition(centre);
        }
    }
}

const engine::SkeletonData* MapClass::decorSkeleton(int id) const {
    if (!player_) return nullptr;
    const PlayerClass::SkeletonList& list = player_->skeletons[kDecorList];
    // The cast turns a negative id into a huge index, so this single comparison rejects both ends.
    return static_cast<std::size_t>(id) < list.size() ? list[static_cast<std::size_t>(id)] : nullptr;
}

void MapClass::addDecor(int id, engine::Vec2 centre) {
    MapObject* entity = MapObject::create();
    if (!entity) return;
    entity->kind.set(id);
    float scale = 0.6f;
    if (id == 12 || id == 13) scale = 0.75f + 0.25f * static_cast<float>(RandomDraws::uniform());
    if (id == 22) scale = 1.0f;
    if (const engine::SkeletonData* data = decorSkeleton(id)) {
        engine::SkeletonAnimation* figure = engine::SkeletonAnimation::createWithData(data);
        figure->setScale(scale);
        figure->setPosition(-0.5f * scale * data->getWidth(), -(scale * data->getHeight()) / 10.0f);
        figure->setAnimation(0, "animation", true);
        entity->addChild(figure);
    } else {
        // A missing skeleton costs only the picture: the entity still gets its position and its
        // place in decor, and a body if there is a world.
        engine::logTagged("battle", "no decor skeleton %d", id);
    }
    entity->setPosition(centre);
    if (world_) entity->setPhysic(&world_->getWorld(), centre, kDecorRadius, engine::PhysicsWorld::kPixelsPerMetre, true);
    root_->addChild(entity, id == kGroundDecor ? 0 : depthAt(centre.y));
    decor.pushBack(entity);
}

// --- entities

MapObject* MapClass::addBuildToMap(int building, int) {
    int level = 0;
    const bool known = building >= 1 && building <= kBuildingCount;
    if (known) {
        CharObject* character = player_ ? player_->character.get() : nullptr;
        if (!character || !actions_) return nullptr;
        const int code = CharacterRead::Building1 + building - 1;
        const GuardedReads reads(*actions_, character);
        level = reads.stat(code);
        // The value just read is checked against the same field; a mismatch yields no building at
        // all.
        if (!reads.statIs(code, level)) {
            engine::logTagged("battle", "building %d failed its level check", building);
            return nullptr;
        }
    }
    MapObject* entity = MapObject::create();
    if (!entity) return nullptr;
    const BuildingRow& row = kBuildings[known ? static_cast<std::size_t>(building) : 0];
    entity->kind.set(building);
    entity->setSpriteFrame(formatText("mvbuilding%d_1.png", building));
    entity->setAnchorPoint(engine::Vec2(0.5f, 0.33f));
    entity->setPosition(row.x, 240.0f);

    std::string title = row.name;
    // Level 0 and unknown buildings show the bare name; building 3 at level 4 reads "Tửu lầu
    // (Lv.4)".
    if (level > 0) title += " (Lv." + std::to_string(level) + ")";
    const engine::Size size = entity->getContentSize();
    engine::Sprite* titleSprite = getSprite(0, "mvtitle.png", size.width / 2.0f, size.height);
    entity->addChild(titleSprite, 10);
    entity->setTitleSprite(titleSprite);
    engine::Label* label = engine::Label::createWithBMFont("fnt_char.fnt", title);
    label->setPosition(size.width / 2.0f, size.height);
    label->setScale(0.6f);
    entity->addChild(label, 15);
    entity->setTitleLabel(label);

    root_->addChild(entity, 0);
    buildings.pushBack(entity);
    return entity;
}

// --- sprites

engine::Sprite* MapClass::getSprite(int tag, const std::string& frameName, float x, float y) const {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    sprite->setTag(tag);
    sprite->setPosition(x, y);
    return sprite;
}

void MapClass::playerRun(const std::string& prefix, int count, engine::Sprite* target, bool loop,
                         std::function<void(engine::Node*)> callback, float delay) const {
    engine::Animation* animation = engine::Animation::createWithNumberedFrames(prefix, count, delay);
    target->stopAllActions();
    engine::Animate* animate = engine::Animate::create(animation);
    // A loop never ends, so a callback passed with it is ignored; otherwise the callback receives
    // the target once the animation has finished.
    if (loop)
        target->runAction(engine::RepeatForever::create(animate));
    else if (callback)
        target->runAction(engine::Sequence::create(animate, engine::CallFuncN::create(std::move(callback))));
    else
        target->runAction(animate);
}

}  // namespace game
