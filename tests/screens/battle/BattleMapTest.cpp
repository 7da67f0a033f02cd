// The battle map: tile maps loaded and replaced, the physics world, decor and buildings.
#include <box2d/box2d.h>

#include <fstream>
#include <string>
#include <vector>

#include "battle/MapObject.h"
#include "engine/Log.h"
#include "engine/TMXTiledMap.h"
#include "screens/battle/BattleFixture.h"
#include "support/TempFolder.h"

namespace {

using battletest::BattleFixture;

/// A TMX map with the given tile size and layers, each a grid of ids row by row from the top.
std::string tmxText(int tile, int columns, int rows, const std::vector<std::pair<std::string, std::vector<int>>>& layers) {
    // The tileset's first id is 1, so in the layers 0 stands for an empty cell.
    std::string text = "<?xml version=\"1.0\"?>\n<map version=\"1.0\" orientation=\"orthogonal\" width=\"" +
                       std::to_string(columns) + "\" height=\"" + std::to_string(rows) + "\" tilewidth=\"" +
                       std::to_string(tile) + "\" tileheight=\"" + std::to_string(tile) +
                       "\">\n<tileset firstgid=\"1\" name=\"t\" tilewidth=\"" + std::to_string(tile) +
                       "\" tileheight=\"" + std::to_string(tile) + "\"><image source=\"t.png\"/></tileset>\n";
    // Each layer declares the whole grid, so its ids must number columns x rows. A 2 x 1 layer
    // with ids 2 and 25 is written as "2,25".
    for (const auto& [name, ids] : layers) {
        text += "<layer name=\"" + name + "\" width=\"" + std::to_string(columns) + "\" height=\"" +
                std::to_string(rows) + "\"><data encoding=\"csv\">";
        for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + std::to_string(ids[i]);
        text += "</data></layer>\n";
    }
    return text + "</map>\n";
}

// Feeds small hand-written maps, and the game's own, to the map of a battle already running, then
// looks at its decor, buildings and physics bodies.
class BattleMap : public BattleFixture {
protected:
    std::string writeMap(const std::string& name, const std::string& text) {
        const std::string path = maps_.path() + "/" + name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. Writing the same name again replaces the old file.
        std::ofstream(path) << text;
        return path;
    }
    /// A map entry as the battle screen makes it after the first one.
    void enter(const std::string& path) {
        game::MapClass& map = *battle().getMap();
        // The order counts: the world's edges follow the size of the loaded map, and the fixtures
        // need a world to be created in.
        map.updateMap(path);
        map.physicWorld(false);
        map.createFixturesObject(false, 0);
    }
    // All edges share one body and each decor has its own, so a map with two decors counts three.
    static int bodies(const game::MapClass& map) { return map.getWorld()->getWorld().GetBodyCount(); }

    testsupport::TempFolder maps_;
};

TEST_F(BattleMap, PanBoundsFollowTheMapsSize) {
    struct Case {
        int tile;
        int columns;
        int rows;
        int maxX, maxY, minX, minY;
        float right, top;  // world edges, metres
    };
    // 1000 x 600 pans strictly inside its bounds; 800 x 480 has none to move in.
    constexpr Case kCases[] = {{50, 20, 12, 500, 300, 300, 180, 31.0f, 18.0f}, {40, 20, 12, 400, 240, 400, 240, 25.0f, 15.0f}};
    ASSERT_NE(enterBattle(50), nullptr);
    game::MapClass& map = *battle().getMap();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.tile);
        enter(writeMap("pan.tmx", tmxText(c.tile, c.columns, c.rows, {{"Object", std::vector<int>(c.columns * c.rows, 0)}})));
        EXPECT_EQ(map.getRoot()->getContentSize(), engine::Size(static_cast<float>(c.tile * c.columns), static_cast<float>(c.tile * c.rows)));
        // The upper bounds are half the map's size, and the lower ones are the 800 x 480 view less
        // that half. For 1000 x 600 that is 500 and 300, then 800 - 500 = 300 and 480 - 300 = 180.
        EXPECT_EQ(map.panMaxX.get(), c.maxX);
        EXPECT_EQ(map.panMaxY.get(), c.maxY);
        EXPECT_EQ(map.panMinX.get(), c.minX);
        EXPECT_EQ(map.panMinY.get(), c.minY);
        // The loop below takes the first body of the list and casts its shapes to edges, which is
        // valid only while the edges' body is the sole one.
        ASSERT_EQ(bodies(map), 1) << "only the edges";
        std::vector<b2Vec2> corners;
        for (const b2Fixture* f = map.getWorld()->getWorld().GetBodyList()->GetFixtureList(); f; f = f->GetNext()) {
            const auto* edge = static_cast<const b2EdgeShape*>(f->GetShape());
            // One end of each edge is enough, since only the largest x and y are wanted.
            corners.push_back(edge->m_vertex2);
        }
        ASSERT_EQ(corners.size(), 4u);
        float right = 0.0f, top = 0.0f;
        for (const b2Vec2& v : corners) {
            right = std::max(right, v.x);
            top = std::max(top, v.y);
        }
        // At 32 px to the metre, 1000 px is 31.25 and 600 px is 18.75, and the fraction is
        // dropped: 31 and 18. The smaller map divides evenly into 25 and 15.
        EXPECT_FLOAT_EQ(right, c.right);
        EXPECT_FLOAT_EQ(top, c.top);
    }
}

TEST_F(BattleMap, DecorAndBuildingsStandOnTheirCellsAndAnIdAboveTwentyFiveEmptiesItsCell) {
    ASSERT_NE(enterBattle(50), nullptr);
    game::MapClass& map = *battle().getMap();
    // 3 x 2 cells: row 0 (top) has decor 5, a 26 over building 1, decor 20; row 1 building 2.
    enter(writeMap("cells.tmx", tmxText(64, 3, 2, {{"Object", {5, 26, 20, 0, 0, 0}}, {"Bui", {0, 1, 0, 2, 0, 0}}})));
    ASSERT_EQ(map.decor.size(), 2u);
    EXPECT_EQ(map.decor.at(0)->kind.get(), 5);
    // Row 0 is the top one while y grows upwards: of the 128 px height, the centre of the top cell
    // lies at 128 - 32 = 96.
    EXPECT_EQ(map.decor.at(0)->getPosition(), engine::Vec2(32.0f, 96.0f));
    // The higher a decor stands, the smaller its order, so decor nearer the bottom is drawn in
    // front.
    EXPECT_EQ(map.decor.at(0)->getLocalZOrder(), 3000 - 96);
    EXPECT_EQ(map.decor.at(1)->kind.get(), 20);
    EXPECT_EQ(map.decor.at(1)->getLocalZOrder(), 0) << "decor 20 lies under everything";
    ASSERT_EQ(map.buildings.size(), 1u) << "the 26 took building 1 with it";
    EXPECT_EQ(map.buildings.at(0)->kind.get(), 2);
    EXPECT_EQ(map.buildings.at(0)->getPosition(), engine::Vec2(32.0f, 32.0f));
    EXPECT_EQ(map.buildings.at(0)->getAnchorPoint(), engine::Vec2(0.5f, 0.33f));
    // The building adds no body of its own.
    EXPECT_EQ(bodies(map), 3) << "edges and one circle per decor";
}

TEST_F(BattleMap, EveryWorldHasItsTileMapWithDecorAndABuilding) {
    // A campaign stage is fought on its campaign map's tile map, so city-type worlds need one too.
    ASSERT_NE(enterBattle(50), nullptr);
    game::MapClass& map = *battle().getMap();
    // Guards the loop below, which would pass without checking anything if the table were empty.
    ASSERT_GE(player().worldDefs.size(), 50u);
    for (const auto& [id, world] : player().worldDefs) {
        SCOPED_TRACE(id);
        const std::string path = "map/tmx/mapgame" + std::to_string(id) + ".tmx";
        // Loading the file on its own first stops the test at a missing map, since updateMap would
        // go on without tiles.
        ASSERT_NE(engine::TMXTiledMap::create(path), nullptr);
        enter(path);
        EXPECT_EQ(map.getTileMap()->getFileName(), path);
        EXPECT_GE(map.decor.size(), 4u);
        EXPECT_EQ(map.buildings.size(), 1u);
    }
}

TEST_F(BattleMap, ASecondEntryLeavesTheEdgesAndTheNewDecorOnly) {
    ASSERT_NE(enterBattle(50), nullptr);
    clearLineUp();
    game::MapClass& map = *battle().getMap();
    const std::size_t firstDecor = map.decor.size();
    ASSERT_GT(firstDecor, 0u);
    EXPECT_EQ(bodies(map), 1 + static_cast<int>(firstDecor));
    // Points at a decor of the map about to be replaced; if the entry kept it, the pointer would
    // refer to an object no longer on the map.
    map.touchedObject = map.decor.at(0);
    battle().updateMap(20, false, false, false);
    EXPECT_EQ(map.touchedObject, nullptr) << "a replaced map forgets what was touched";
    EXPECT_EQ(map.touchedUnit, nullptr);
    EXPECT_EQ(map.getTileMap()->getFileName(), "map/tmx/mapgame20.tmx");
    // Bodies left over from the first map would make this count too high.
    EXPECT_EQ(bodies(map), 1 + static_cast<int>(map.decor.size()));
    int edges = 0;
    // Walks every body, not only the first, so that a second set of edges would be counted
    // wherever it hangs.
    for (const b2Body* body = map.getWorld()->getWorld().GetBodyList(); body; body = body->GetNext())
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) edges += f->GetType() == b2Shape::e_edge;
    EXPECT_EQ(edges, 4);
    for (const game::MapObject* entity : map.decor) EXPECT_EQ(entity->getParent(), map.getRoot());
}

TEST_F(BattleMap, AMapThatDoesNotLoadOrLacksItsObjectLayerIsEnteredBare) {
    ASSERT_NE(enterBattle(50), nullptr);
    game::MapClass& map = *battle().getMap();
    // The capture has to exist before the map is entered, as the messages are logged during entry.
    engine::LogCapture log;
    enter(writeMap("broken.tmx", "<map><layer"));
    EXPECT_EQ(map.getTileMap(), nullptr);
    EXPECT_TRUE(map.decor.empty());
    // Without tiles the root falls back to 800 x 480, and the world still gets its edges.
    EXPECT_EQ(map.getRoot()->getContentSize(), engine::Size(800.0f, 480.0f));
    EXPECT_EQ(bodies(map), 1);
    // writeMap is called again only for the path; it writes the same text once more.
    EXPECT_TRUE(log.contains("map " + writeMap("broken.tmx", "<map><layer") + " entered without its tiles"));

    // The map does have a building, yet without an Object layer that is left out too.
    const std::string bare = writeMap("bare.tmx", tmxText(64, 2, 2, {{"Bui", {1, 0, 0, 0}}}));
    enter(bare);
    ASSERT_NE(map.getTileMap(), nullptr);
    EXPECT_TRUE(map.decor.empty());
    EXPECT_TRUE(map.buildings.empty());
    EXPECT_TRUE(log.contains("map " + bare + " has no Object layer"));
}

TEST_F(BattleMap, DecorWithoutASkeletonStandsBareAndTheListIsNeverReadPastItsEnd) {
    ASSERT_NE(enterBattle(50), nullptr);
    game::MapClass& map = *battle().getMap();
    game::PlayerClass::SkeletonList kept;
    // The full list is moved aside and only its first three skeletons are put back, so decor 2
    // finds one and decor 25 lies past the end.
    kept.swap(player().skeletons[5]);
    player().skeletons[5].assign(kept.begin(), kept.begin() + 3);
    engine::LogCapture log;
    enter(writeMap("few.tmx", tmxText(64, 2, 1, {{"Object", {2, 25}}})));
    // The full list returns before the assertions, because a failing ASSERT leaves the test at
    // once.
    player().skeletons[5].swap(kept);
    ASSERT_EQ(map.decor.size(), 2u);
    // The skeleton is the decor's only child, so a count of zero means that it stands bare.
    EXPECT_EQ(map.decor.at(0)->getChildrenCount(), 1u);
    EXPECT_EQ(map.decor.at(1)->getChildrenCount(), 0u);
    EXPECT_EQ(log.count("no decor skeleton 25"), 1);
}

}  // namespace
