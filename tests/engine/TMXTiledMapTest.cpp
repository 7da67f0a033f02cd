/*
 * Tests reading Tiled maps, from fixture files and from XML text built in place. Good maps are
 * checked down to single tile ids, where the flip bits in the high end of an id must be gone. Bad
 * maps must give a null map and a log line that names both the file and the reason. The helpers at
 * the top hold the expected tile grids and wrap a data element in a minimal map, so that a case
 * states only what is special about it.
 */
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneDump.h"
#include "engine/TMXLayer.h"
#include "engine/TMXTiledMap.h"
#include "support/EngineTest.h"

namespace tmxtiled_map_test {
namespace {

using engine::TMXLayer;
using engine::TMXTiledMap;

// Ends in a slash because file names are appended to it directly.
const std::string kFixtures = std::string(GAME_SOURCE_DIR) + "/tests/fixtures/media/";

// True when the fragment occurs anywhere in a captured line, so the cases need not repeat whole
// messages.
bool logHas(const engine::LogCapture& log, const std::string& fragment) {
    for (const auto& text : log.texts())
        if (text.find(fragment) != std::string::npos) return true;
    return false;
}

// The fixture maps: 4 x 3 tiles of 64 px; some "Object" ids carry flip bits in the files.
constexpr std::array<std::array<std::uint32_t, 4>, 3> kObject{{{1, 0, 3, 5}, {0, 26, 0, 7}, {12, 0, 0, 25}}};
// Stored as [row][column] with row 0 first: tile 1 sits at column 1, row 1 and tile 5 at column 2,
// row 2.
constexpr std::array<std::array<std::uint32_t, 4>, 3> kBui{{{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 5, 0}}};

// Compares a whole layer with a grid. The layer is asked by (column, row) while the grid is
// indexed [row][column], so kObject[0][3], which is 5, is compared with getTileGIDAt(3, 0).
// ASSERT_NE leaves only this helper on a null layer; the calling test goes on.
void expectTiles(const TMXLayer* layer, const std::array<std::array<std::uint32_t, 4>, 3>& rows) {
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLayerSize(), engine::Size(4, 3));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(layer->getTileGIDAt(column, row), rows[row][column]) << "column " << column << " row " << row;
}

/// A map text around one "Object" layer data element; `size` is the map's width and height.
std::string mapWith(const std::string& data, const std::string& size = "width=\"2\" height=\"2\"") {
    // The layer element carries no size of its own, so the map's size decides how many tiles the
    // data must hold: four with the default of 2 x 2.
    return "<map orientation=\"orthogonal\" " + size + " tilewidth=\"64\" tileheight=\"64\">"
           "<layer name=\"Object\">" + data + "</layer></map>";
}

class TMXTiledMapTest : public testsupport::EngineTest {};

// The four files describe one map in different encodings, so one set of expectations serves them
// all. A difference in any file points at its decoder.
TEST_F(TMXTiledMapTest, EveryEncodingGivesTheSameTilesWithFlipBitsMasked) {
    for (const char* file : {"map_csv.tmx", "map_base64.tmx", "map_zlib.tmx", "map_gzip.tmx"}) {
        SCOPED_TRACE(file);
        const TMXTiledMap* map = TMXTiledMap::create(kFixtures + file);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getMapSize(), engine::Size(4, 3));
        EXPECT_EQ(map->getTileSize(), engine::Size(64, 64));
        // Map size times tile size: 4 * 64 = 256 and 3 * 64 = 192.
        EXPECT_EQ(map->getContentSize(), engine::Size(256, 192));
        expectTiles(map->getLayer("Object"), kObject);
        expectTiles(map->getLayer("Bui"), kBui);
        EXPECT_EQ(map->getLayer("Missing"), nullptr);

        EXPECT_EQ(map->getProperty("music"), "sound/bg.mp3");
        // An absent property reads as an empty string, while an absent layer is null.
        EXPECT_EQ(map->getProperty("none"), "");
        EXPECT_EQ(map->getLayer("Object")->getProperty("kind"), "decor");
        ASSERT_EQ(map->getTilesets().size(), 1u);
        EXPECT_EQ(map->getTilesets()[0].name, "decor");
        EXPECT_EQ(map->getTilesets()[0].firstGid, 1u);
        EXPECT_EQ(map->getTilesets()[0].properties.at("theme"), "forest");
    }
}

TEST_F(TMXTiledMapTest, LayersAreChildrenInFileOrderAndShowInTheDump) {
    const TMXTiledMap* map = TMXTiledMap::create(kFixtures + "map_csv.tmx");
    ASSERT_NE(map, nullptr);
    // Must be fatal, as the next lines index both children.
    ASSERT_EQ(map->getChildrenCount(), 2u);
    EXPECT_EQ(map->getChildren()[0], map->getLayer("Object"));
    EXPECT_EQ(map->getChildren()[1], map->getLayer("Bui"));
    EXPECT_EQ(map->getLayer("Bui")->getPosition(), engine::Vec2(0, 0));
    const std::string dump = engine::dumpTree(map);
    EXPECT_NE(dump.find("TMXTiledMap"), std::string::npos) << dump;
    EXPECT_NE(dump.find("layer=\"Object\""), std::string::npos) << dump;
}

TEST_F(TMXTiledMapTest, CellsOutsideTheLayerReadAsEmptyAndWritesMaskFlips) {
    TMXTiledMap* map = TMXTiledMap::create(kFixtures + "map_csv.tmx");
    ASSERT_NE(map, nullptr);
    TMXLayer* layer = map->getLayer("Object");
    // One step past each edge of the 4 x 3 layer, whose valid columns are 0 to 3 and rows 0 to 2.
    for (const auto& [column, row] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 3}}) {
        SCOPED_TRACE(testing::Message() << column << "," << row);
        EXPECT_EQ(layer->getTileGIDAt(column, row), 0u);
    }
    // The top bit is a flip flag; masking it leaves 9, the same treatment that ids read from a
    // file get.
    layer->setTileGID(0x80000009u, 1, 1);
    EXPECT_EQ(layer->getTileGIDAt(1, 1), 9u);
    engine::LogCapture log;
    // Column 4 is the first one past the right edge. The write is reported in the log, unlike the
    // reads above, which just give 0.
    layer->setTileGID(3, 4, 0);
    EXPECT_TRUE(logHas(log, "cell (4, 0) is outside the layer"));
}

// Each case breaks one thing in an otherwise small map. Some sit right at a limit: 4294967296 is
// one more than a 32-bit id can hold, and three or five CSV values miss the four tiles of a 2 x 2
// layer by one. The short Base64 text has 12 characters with one pad, so 8 bytes, which at four
// bytes an id makes 2 tiles.
TEST_F(TMXTiledMapTest, MalformedMapsAreRefusedWithALogLine) {
    // The field logged is a fragment that must occur in the log, chosen to tell one refusal from
    // another.
    struct Case { const char* name; std::string text; const char* logged; };
    const std::vector<Case> cases = {
        {"not XML", "<map><layer>", "malformed XML"},
        {"no map element", "<tilemap/>", "no <map> element"},
        {"isometric", "<map orientation=\"isometric\" width=\"2\" height=\"2\" tilewidth=\"64\" tileheight=\"64\"/>",
         "only orthogonal maps"},
        {"infinite", "<map infinite=\"1\" width=\"2\" height=\"2\" tilewidth=\"64\" tileheight=\"64\"/>",
         "infinite maps"},
        {"zero width", mapWith("", "width=\"0\" height=\"2\""), "must be positive"},
        {"huge", mapWith("", "width=\"100000\" height=\"100000\""), "more than a map may have"},
        {"no data", mapWith(""), "layer \"Object\": layer has no <data>"},
        {"CSV short", mapWith("<data encoding=\"csv\">1,2,3</data>"), "holds 3 tiles, the layer needs 4"},
        {"CSV long", mapWith("<data encoding=\"csv\">1,2,3,4,5</data>"), "more than the layer's 4 tiles"},
        {"CSV bad id", mapWith("<data encoding=\"csv\">1,x,3,4</data>"), "bad tile id \"x\""},
        {"CSV id too big", mapWith("<data encoding=\"csv\">1,2,3,4294967296</data>"), "bad tile id"},
        {"Base64 invalid", mapWith("<data encoding=\"base64\">AQ*A</data>"), "not valid Base64"},
        {"Base64 short", mapWith("<data encoding=\"base64\">AQAAAAIAAAA=</data>"), "holds 2 tiles"},
        {"zlib corrupt", mapWith("<data encoding=\"base64\" compression=\"zlib\">AQIDBAUG</data>"),
         "zlib layer data is corrupt"},
        {"zstd", mapWith("<data encoding=\"base64\" compression=\"zstd\">AAAA</data>"),
         "unsupported layer compression \"zstd\""},
        {"unknown encoding", mapWith("<data encoding=\"hex\">00</data>"), "unsupported layer encoding \"hex\""},
        {"bad tile element", mapWith("<data><tile gid=\"1\"/><tile gid=\"-3\"/><tile/><tile/></data>"),
         "bad tile id \"-3\""},
        {"bad tileset", R"(<map width="1" height="1" tilewidth="8" tileheight="8"><tileset firstgid="0"/></map>)",
         "needs a positive firstgid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened inside the loop, so a line from an earlier case cannot satisfy this one.
        engine::LogCapture log;
        // The text is parsed from memory; the second argument is the name that the log line must
        // show.
        EXPECT_EQ(TMXTiledMap::createWithXML(c.text, "bad.tmx"), nullptr);
        EXPECT_TRUE(logHas(log, "bad.tmx")) << "the line names the file";
        EXPECT_TRUE(logHas(log, c.logged));
    }
}

TEST_F(TMXTiledMapTest, TileElementsAndAMapWithoutLayerSizesStillRead) {
    // 2147483650 is 2^31 + 2, a flip bit on tile 2, so it must read as 2. A tile element without a
    // gid is an empty cell and reads as 0.
    const std::string tiles = R"(<data><tile gid="2147483650"/><tile/><tile gid="3"/><tile gid="4"/></data>)";
    const TMXTiledMap* map = TMXTiledMap::createWithXML(mapWith(tiles), "tiles.tmx");
    ASSERT_NE(map, nullptr);
    const TMXLayer* layer = map->getLayer("Object");
    EXPECT_EQ(layer->getLayerSize(), engine::Size(2, 2)) << "a layer without sizes takes the map's";
    EXPECT_EQ(layer->getTileGIDAt(0, 0), 2u);
    EXPECT_EQ(layer->getTileGIDAt(1, 0), 0u);
    // Tiles fill row by row, so the third element is column 0 of row 1.
    EXPECT_EQ(layer->getTileGIDAt(0, 1), 3u);
    EXPECT_EQ(layer->getTileGIDAt(1, 1), 4u);
}

TEST_F(TMXTiledMapTest, MissingMapFileIsLoggedAndGivesNoMap) {
    engine::LogCapture log;
    EXPECT_EQ(TMXTiledMap::create(kFixtures + "mapgame999.tmx"), nullptr);
    // The message has to contain the full path that was asked for.
    EXPECT_TRUE(log.contains("map file not found: " + kFixtures + "mapgame999.tmx"));
}

}  // namespace
}  // namespace tmxtiled_map_test
