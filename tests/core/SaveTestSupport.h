#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CharObject.h"
#include "core/CharacterFields.h"
#include "core/Checksums.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/LoadClass.h"
#include "core/PlayerClass.h"
#include "core/PreparedRecords.h"
#include "core/SaveEnvelope.h"
#include "core/SummonObject.h"
#include "core/WorldObject.h"
#include "engine/FileUtils.h"
#include "support/EngineTest.h"
#include "support/GuardedRecords.h"
#include "support/TempFolder.h"

namespace testsupport {

/// A fresh writable folder per test; the assets folder is the build's own, so the static
/// data is the one datatool built from data/.
class SaveFolders : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_FALSE(temp_.path().empty());
        std::filesystem::create_directories(root() / "writable");
        files()->setWritablePath((root() / "writable").string());
        files()->setAssetsPath(GAME_BINARY_DIR "/assets");
    }
    void TearDown() override {
        EngineTest::TearDown();
        files()->setWritablePath("");
        files()->setAssetsPath("");
    }

    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
    std::filesystem::path root() const { return temp_.path(); }
    std::string writable(const std::string& name) const { return files()->getWritablePath() + name; }

    static void loadStaticData(game::PlayerClass& player) { ASSERT_TRUE(game::LoadClass().setPlayer(nullptr, &player)); }

    /// The document of a save file in the writable folder.
    game::EnvelopeRead readSave(const game::PlayerClass& player, const std::string& name) const {
        return game::SaveEnvelope::readFile(writable(name), player.saveKey);
    }

private:
    const TempFolder temp_{"saves"};
};

// The prepared records datatool make-character writes, under the tests' names.
using game::HeroSpec;
using game::makeHero;
using game::makeSavedCharacter;

/// An owned item as the factory makes it: plain cells, guarded ones sealed while the
/// mark is -1, check words, then the stamp of its source.
struct ItemSpec {
    int definition = 1;
    int serial = 1;
    int level = 1;
    int tier = 10;
    int element = 0;
    int state = 0;
    int cell = 0;
    int quality = 20;
    std::vector<std::pair<int, int>> lines{};  ///< (code, value) of lines 1.. in order
    int mark = 1;
    int key = 4;
};

inline game::ItemObject* makeItem(game::CharObject& character, const ItemSpec& spec) {
    game::ItemObject* item = game::ItemObject::create();
    item->a.set(spec.definition);
    item->b.set(spec.serial);
    item->s.set(spec.key);
    item->g.set(spec.quality);
    item->d.set(spec.element);
    item->e.set(spec.state);
    item->f.set(spec.cell);
    item->m.set(-1);
    writeItem(*item, &character, 50, spec.tier);
    for (int line = 0; line < game::ItemObject::kOptionLines; ++line) {
        const auto pair = line < static_cast<int>(spec.lines.size()) ? spec.lines[static_cast<std::size_t>(line)] : std::pair{0, 0};
        writeItem(*item, &character, 31 + line, pair.first);
        writeItem(*item, &character, 11 + line, pair.second);
    }
    writeItem(*item, &character, 51, spec.level);
    item->m.set(spec.mark);
    item->u.set(game::itemThirdCheck(*item));
    item->ck.set(static_cast<std::uint32_t>(game::getItemCk2(item)));
    item->ck4.set(static_cast<std::uint32_t>(game::getItemCk4(item)));
    return item;
}

/// Some progress on every map stage, each with a progress check that holds.
inline void advanceWorlds(game::PlayerClass& player) {
    for (const auto& [id, world] : player.worldDefs) {
        world->countdown.set(id % 3 == 0 ? id * 10 : 0);
        world->counter.set(id % 4);
        world->progressCheck.set(game::getWorldCk(world));
    }
}

/// `count` summon results as the server prepares them, each with its check.
inline void addSummonResults(game::PlayerClass& player, int count) {
    for (int n = 0; n < count; ++n) {
        game::SummonObject* summon = game::SummonObject::create();
        for (std::size_t k = 0; k < summon->data.size(); ++k) summon->data[k].set(static_cast<int>(k) * 100 + n);
        summon->data[0].set(70 + n * 10 + 1);
        summon->check.set(game::getSummonCk(summon, game::kSummonCkGuard));
        player.summons.pushBack(summon);
    }
}

/// The names of an element's attributes, in order.
inline std::vector<std::string> attributeNames(const pugi::xml_node& node) {
    std::vector<std::string> names;
    for (const pugi::xml_attribute& attribute : node.attributes()) names.emplace_back(attribute.name());
    return names;
}

}  // namespace testsupport
