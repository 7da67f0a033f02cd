#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/CharObject.h"
#include "core/CharacterSaves.h"
#include "core/Checksums.h"
#include "core/GuardedAccess.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/LoadClass.h"
#include "core/PlayerClass.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"

namespace {

namespace fs = std::filesystem;

/// The build's assets (next to the bench folder) and a scratch writable folder.
void useBuildFolders() {
    static const bool ready = [] {
        const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
        engine::FileUtils::getInstance()->setAssetsPath((build / "assets").string());
        const fs::path writable = fs::temp_directory_path() / "savedata-bench";
        fs::create_directories(writable);
        engine::FileUtils::getInstance()->setWritablePath(writable.string());
        return true;
    }();
    (void)ready;
}

void write(game::CharObject& c, int code, int value) { game::gsxxxxxxxxxxxxt(code, &c, value, game::accessorCheck(code, value)); }
void writeHero(game::HeroObject& h, game::CharObject& c, int code, int value) {
    game::hsxxxxxxxxxxxxt(code, &h, &c, value, game::accessorCheck(code, value), nullptr);
}
void writeItem(game::ItemObject& item, game::CharObject& c, int code, int value) {
    const int scaled = code * game::kItemScale;
    game::sxxxxxxxxxxxxt(code, scaled, &item, &c, value * game::kItemScale, game::itemWriteCheck(code, scaled, value, item.a.get()));
}

game::ItemObject* makeItem(game::CharObject& c, int definition, int serial, int cell) {
    game::ItemObject* item = game::ItemObject::create();
    item->a.set(definition);
    item->b.set(serial);
    item->s.set(3);
    item->g.set(150);
    item->d.set(1 + serial % 5);
    item->f.set(cell);
    item->m.set(-1);
    writeItem(*item, c, 50, 2);
    for (int line = 0; line < 4; ++line) {
        writeItem(*item, c, 31 + line, 156 + line);
        writeItem(*item, c, 11 + line, 5 + line);
    }
    writeItem(*item, c, 51, 3);
    item->m.set(1);
    item->u.set(game::itemThirdCheck(*item));
    item->ck.set(static_cast<std::uint32_t>(game::getItemCk2(item)));
    item->ck4.set(static_cast<std::uint32_t>(game::getItemCk4(item)));
    return item;
}

/// A full character: 80 heroes (5 in the squad, each with two worn items) and 99 bag items.
std::unique_ptr<game::PlayerClass> makeFullCharacter() {
    auto player = std::make_unique<game::PlayerClass>();
    game::LoadClass().setPlayer(nullptr, player.get());
    player->character = std::make_unique<game::CharObject>();
    game::CharObject& c = *player->character;
    c.id.set(1);
    c.sch.set(5);
    c.sit.set(6);
    c.ver.set(22012);
    c.idr.set(452806123);
    write(c, 11, 90);
    write(c, 12, 5000);
    c.ck.set(static_cast<std::uint32_t>(game::getData2Ck(&c)));
    c.ck4.set(static_cast<std::uint32_t>(game::getData4Ck(&c)));
    for (int n = 0; n < 99; ++n) player->bag.pushBack(makeItem(c, n % 2 == 0 ? 2 : 601, 1000 + n, n));
    for (int n = 0; n < 80; ++n) {
        game::HeroObject* hero = game::HeroObject::create();
        hero->a.set(1 + n % 35);
        writeHero(*hero, c, 11, 50 + n);
        writeHero(*hero, c, 29, 3);
        for (int code = 51; code <= 58; ++code) writeHero(*hero, c, code, 5);
        hero->b.set(5000 + n);
        hero->i.set(n < 5 ? n + 1 : 0);
        hero->it.pushBack(makeItem(c, 1, 9000 + 2 * n, 0));
        hero->it.pushBack(makeItem(c, 3, 9001 + 2 * n, 2));
        game::SkillObject* skill = game::SkillObject::create();
        skill->a.set(10006);
        skill->b.set(3);
        hero->skills.pushBack(skill);
        hero->ck.set(static_cast<std::uint32_t>(game::getHeroCk2(hero)));
        hero->ck4.set(static_cast<std::uint32_t>(game::getHeroCk4(hero)));
        player->heroes.pushBack(hero);
    }
    engine::AutoreleasePool::instance().drain();
    return player;
}

void BM_LoadAllStaticData(benchmark::State& state) {
    useBuildFolders();
    game::PlayerClass player;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::LoadClass().setPlayer(nullptr, &player));
        engine::AutoreleasePool::instance().drain();
    }
}
BENCHMARK(BM_LoadAllStaticData)->Unit(benchmark::kMillisecond);

void BM_SaveAllFilesOfAFullCharacter(benchmark::State& state) {
    useBuildFolders();
    const auto player = makeFullCharacter();
    for (auto _ : state) benchmark::DoNotOptimize(game::CharacterSaves::saveAll(*player));
}
BENCHMARK(BM_SaveAllFilesOfAFullCharacter)->Unit(benchmark::kMillisecond);

}  // namespace
