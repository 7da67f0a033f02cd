#include "fuzz/FuzzGame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AppDelegate.h"
#include "app/GameControl.h"
#include "core/ChestFile.h"
#include "core/CharObject.h"
#include "core/CharacterSaves.h"
#include "core/PlayerClass.h"
#include "core/RankCache.h"
#include "core/SaveBatch.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "core/SaveFilesReader.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "items/PreparedCharacter.h"
#include "screens/city/city.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

/// Frames the loading screen takes to hand over to the title menu.
constexpr int kLoadingFrames = 300;
/// A fixed device clock, so the prepared character (and so its check words) is the same
/// in every run and the committed seeds keep matching it.
constexpr std::int64_t kClock = 1'700'000'000;
/// The chest the prepared character fills, so a chest file of its own is there to read.
constexpr int kPreparedChest = 2;

engine::FileUtils* files() { return engine::FileUtils::getInstance(); }

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void fail(const char* what) {
    std::fprintf(stderr, "fuzz setup: %s\n", what);
    std::abort();
}

}  // namespace

FuzzGame& FuzzGame::get() {
    static FuzzGame game;
    return game;
}

FuzzGame::FuzzGame() {
    std::string pattern = (fs::temp_directory_path() / "fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) fail("no temporary folder");
    folder_ = pattern;
    engine::Log::setLevel(engine::LogLevel::Error);
    engine::Clock::setDeviceSeconds(kClock);
    engine::Random::seed(1);
    files()->setWritablePath(folder_);
    files()->setAssetsPath(GAME_BINARY_DIR "/assets");

    game::AppDelegate app;
    if (!app.applicationDidFinishLaunching()) fail("the game did not start");
    for (int frame = 0; frame < kLoadingFrames; ++frame) engine::Director::getInstance()->tick(1.0f / 60.0f);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    root_ = scene ? dynamic_cast<game::GameControl*>(scene->getChildByTag(0)) : nullptr;
    if (!root_) fail("no root controller");

    game::PreparedCharacterSpec spec;
    spec.level = 40;
    spec.heroes = 3;
    spec.items = {1, 3, 601};
    if (!game::PreparedCharacter(player()).make(spec)) fail("the prepared character was not written");
    engine::AutoreleasePool::instance().drain();

    // Read back as a start reads it, so the chest values are the ones the files carry.
    settle();
    if (!game::SaveFilesReader::readAll(player())) fail("the prepared character does not read back");

    city_ = game::city::create();
    city_->retain();
    city_->setDelegate(root_);
    city_->setPlayer(&player());
    {
        // The chest and the item file that carries its counter are one save, as in the game.
        game::SaveBatch unit;
        if (!game::ChestFile(player(), *city_).write(kPreparedChest, player().bag)) fail("the chest was not written");
        if (!game::CharacterSaves::saveData(player()) || !game::CharacterSaves::saveItemOpen(player()) ||
            !game::CharacterSaves::saveArchiOpen(player()) || !game::CharacterSaves::saveQuestOpen(player()) ||
            !unit.commit())
            fail("the character was not saved again");
    }
    engine::AutoreleasePool::instance().drain();

    for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
        if (entry.is_regular_file()) written_[entry.path().filename().string()] = readWhole(entry.path());
    // FUZZ_SEED_FOLDER=DIR: the seeds are made from what the game's writers wrote here.
    if (const char* seeds = std::getenv("FUZZ_SEED_FOLDER")) writeSeeds(seeds);
    // A reader refusing its input says so on nearly every run; the fuzzer needs no word.
    engine::Log::setSink([](const engine::LogLine&) {});
}

void FuzzGame::writeSeeds(const std::string& folder) {
    for (const auto& [name, bytes] : written_) std::ofstream(fs::path(folder) / name, std::ios::binary) << bytes;
    // A ranking page and a race page as the popups cache them, the squad file as the team text.
    const std::string& squad = written_.at(game::SaveFileNames::heroFile(player().character->id.get(), 0));
    rapidjson::Document reply;
    reply.Parse(R"([{"id":7,"na":"ann","rs":3,"lv":40,"mp":9000,"tp":2,"vl1":1,"it":"","ra":1,"sc":120,"aid":1001,"isg":0,"id0":2},
                    {"id":8,"na":"bob","rs":1,"lv":12,"mp":800,"tp":1,"vl1":0,"it":"","ra":2,"sc":60,"aid":1002,"isg":1,"id0":0}])");
    reply[0].AddMember("sk", rapidjson::Value(squad.c_str(), reply.GetAllocator()), reply.GetAllocator());
    for (const auto& [form, name] : {std::pair{game::RankForm::Ranking, "rank_page"}, std::pair{game::RankForm::Race, "race_page"}})
        game::RankCache::write(game::RankCache::fromReply(reply, form), (fs::path(folder) / name).string(), player().saveKey, form);
    engine::AutoreleasePool::instance().drain();
}

FuzzGame::~FuzzGame() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

game::PlayerClass& FuzzGame::player() { return *root_->getPlayer(); }

game::city& FuzzGame::city() { return *city_; }

void FuzzGame::writeSave(const std::string& name, std::string_view xml) {
    const std::string sealed = game::SaveEnvelope::seal(xml, player().saveKey);
    std::ofstream(files()->writablePathFor(name), std::ios::binary | std::ios::trunc) << sealed;
}

void FuzzGame::restoreFolder() {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ignored)) {
        if (!written_.contains(entry.path().filename().string())) fs::remove_all(entry.path(), ignored);
    }
    for (const auto& [name, bytes] : written_)
        std::ofstream(fs::path(folder_) / name, std::ios::binary | std::ios::trunc) << bytes;
}

void FuzzGame::settle() {
    player().clearCharacterLists();
    engine::AutoreleasePool::instance().drain();
}

}  // namespace fuzz
