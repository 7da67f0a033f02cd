// Every frame a screen names is in the frame lists the loading screen loads, so nothing
// a screen shows is drawn as nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "core/ItemObjectOpen.h"
#include "screens/start/LoadingAssets.h"
#include "core/NpcObjectOpen.h"
#include "core/SaveTestSupport.h"
#include "core/TextFormat.h"
#include "engine/SpriteFrameCache.h"

namespace {

namespace fs = std::filesystem;

// Loads the loading screen's frame lists into the sprite frame cache and checks that frame names
// resolve there. One test collects its names by scanning the game's source text for quoted ones,
// the other builds numbered names from the loaded definitions and a fixed range of buildings. The
// cache is a shared singleton, so it is emptied before the lists go in and again after the test;
// otherwise a frame left by another test could hide a missing list.
class FrameLists : public testsupport::SaveFolders {
protected:
    void SetUp() override {
        SaveFolders::SetUp();
        cache()->removeSpriteFrames();
        addAll(game::loadingassets::kFirstFrameLists);
        addAll(game::loadingassets::kFrameListsA);
        addAll(game::loadingassets::kFrameListsB);
        addAll(game::loadingassets::kMapFrameLists);
    }
    void TearDown() override {
        cache()->removeSpriteFrames();
        SaveFolders::TearDown();
    }

    static engine::SpriteFrameCache* cache() { return engine::SpriteFrameCache::getInstance(); }
    template <std::size_t N>
    static void addAll(const std::array<const char*, N>& lists) {
        // A list that fails to load is reported by name and the rest are still added, so one bad
        // list does not stop the others from being checked.
        for (const char* list : lists) EXPECT_TRUE(cache()->addSpriteFramesWithFile(list)) << list;
    }
    static bool isFrame(const std::string& name) { return cache()->getSpriteFrameByName(name) != nullptr; }
};

/// Every whole frame name written in the game's sources ("btplaygo.png"; not textures in
/// folders, not names put together at run time).
std::set<std::string> literalFrameNames() {
    // A name is letters, digits and underscores before ".png", quoted on both sides.
    const auto nameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::set<std::string> names;
    for (const char* folder : {"core", "items", "online", "battle", "views", "screens", "app"}) {
        const fs::path root = fs::path(GAME_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            // The closing quote is part of the pattern, so a ".png" in the middle of a longer
            // string is passed over.
            constexpr std::string_view kEnd = ".png\"";
            for (std::size_t at = source.find(kEnd); at != std::string::npos; at = source.find(kEnd, at + 1)) {
                // Walks back from the dot to the start of the name. For "btplaygo.png" it stops at
                // the opening quote and the name is kept. For "npcimg%d.png" it stops at the
                // percent sign, and for a path at the slash, so the next check drops both.
                std::size_t start = at;
                while (start > 0 && nameChar(source[start - 1])) --start;
                if (start == at || start == 0 || source[start - 1] != '"') continue;
                // The 4 covers ".png" without the quote: "btplaygo" has 8 characters, so 12 are
                // copied. The set merges names written in several places.
                names.insert(source.substr(start, at + 4 - start));
            }
        }
    }
    return names;
}

TEST_F(FrameLists, HoldEveryFrameNameTheSourcesWrite) {
    const std::set<std::string> names = literalFrameNames();
    // Guards against a scan that finds next to nothing, for example because the source folder is
    // wrong; the loop below would then pass without checking much.
    EXPECT_GT(names.size(), 20u);
    for (const std::string& name : names) {
        if (name == "1.png") continue;  // the tail of a name built at run time
        EXPECT_TRUE(isFrame(name)) << name;
    }
}

TEST_F(FrameLists, HoldTheNumberedFramesOfEveryDefinition) {
    game::PlayerClass player;
    loadStaticData(player);
    std::vector<std::string> names;
    for (const auto& [id, npc] : player.npcDefs) {
        // A definition needs two frames, the normal one and the "_dis" one, both numbered from the
        // same field.
        names.push_back(game::formatText("npcimg%d.png", npc->i.get()));
        names.push_back(game::formatText("npcimg%d_dis.png", npc->i.get()));
    }
    for (const auto& [id, item] : player.itemDefs) names.push_back(game::formatText("itemicon%d.png", item->a.get()));
    for (int building = 1; building <= 5; ++building) {
        names.push_back(game::formatText("buildingtext%d.png", building));
        names.push_back(game::formatText("mvbuilding%d_1.png", building));
    }
    // With no definitions loaded, the list would hold just the ten building names and the test
    // would say nothing about characters.
    EXPECT_FALSE(player.npcDefs.empty());
    for (const std::string& name : names) EXPECT_TRUE(isFrame(name)) << name;
}

}  // namespace
