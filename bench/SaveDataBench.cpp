/*
 * Times loading the static data files and saving a full character, each next to a floor case that
 * does the file, Base64, cipher and XML work without game records. The gap between a case and its
 * floor therefore approximates what the records cost. Every case first points the shared file
 * utilities at the build's assets and a scratch folder. The save floor gets its documents from one
 * real save made during its set-up.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "core/CharObject.h"
#include "core/CharacterSaves.h"
#include "core/Checksums.h"
#include "core/FileKeys.h"
#include "core/GuardedAccess.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/LoadClass.h"
#include "core/PlayerClass.h"
#include "core/SaveBatch.h"
#include "core/SaveJournal.h"
#include "core/SaveEnvelope.h"
#include "core/StaticDataFiles.h"
#include "core/Xxtea.h"
#include "engine/AutoreleasePool.h"
#include "engine/Base64.h"
#include "engine/FileUtils.h"

namespace {

namespace fs = std::filesystem;

/// The build's assets (next to the bench folder) and a scratch writable folder.
void useBuildFolders() {
    // The static initialiser runs the set-up once per process, however many benchmarks call this
    // function.
    static const bool ready = [] {
        // The running binary is found through Linux's /proc, then two levels are removed:
        // /b/bench/app gives /b. Where that link cannot be read, read_symlink throws.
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
    // The writer takes code and value scaled, while the check takes the scaled code with the plain
    // value. It also reads item.a, so the definition must be set first.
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
    // m stays at -1 during the checked writes and becomes 1 before the checksums, which therefore
    // see the final value.
    item->m.set(-1);
    writeItem(*item, c, 50, 2);
    // Slots 31 to 34 get codes 156 to 159, and slots 11 to 14 get the values 5 to 8.
    for (int line = 0; line < 4; ++line) {
        writeItem(*item, c, 31 + line, 156 + line);
        writeItem(*item, c, 11 + line, 5 + line);
    }
    writeItem(*item, c, 51, 3);
    item->m.set(1);
    // Each of the three stamps is computed from the item as it stands at that moment: u first,
    // then ck, then ck4. Keep them after all other writes.
    item->u.set(game::itemThirdCheck(*item));
    item->ck.set(static_cast<std::uint32_t>(game::getItemCk2(item)));
    item->ck4.set(static_cast<std::uint32_t>(game::getItemCk4(item)));
    return item;
}

/// A full character: 80 heroes (5 in the squad, each with two worn items) and 99 bag items.
std::unique_ptr<game::PlayerClass> makeFullCharacter() {
    // useBuildFolders has to run before this, since the static data is loaded here through the
    // shared file utilities.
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
    // The character's own checksums follow its last field writes, before any item or hero is made
    // with it.
    c.ck.set(static_cast<std::uint32_t>(game::getData2Ck(&c)));
    c.ck4.set(static_cast<std::uint32_t>(game::getData4Ck(&c)));
    // Bag serials run from 1000 to 1098, clear of the worn items' serials, which start at 9000.
    for (int n = 0; n < 99; ++n) player->bag.pushBack(makeItem(c, n % 2 == 0 ? 2 : 601, 1000 + n, n));
    for (int n = 0; n < 80; ++n) {
        game::HeroObject* hero = game::HeroObject::create();
        hero->a.set(1 + n % 35);
        writeHero(*hero, c, 11, 50 + n);
        writeHero(*hero, c, 29, 3);
        for (int code = 51; code <= 58; ++code) writeHero(*hero, c, code, 5);
        hero->b.set(5000 + n);
        // The first five heroes take squad places 1 to 5; the others get 0.
        hero->i.set(n < 5 ? n + 1 : 0);
        // Each hero uses two consecutive serials, 9000 and 9001 for the first, 9158 and 9159 for
        // the last, so none repeats.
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
    // Drops the pool's references left by the create calls, so the player's lists are what keeps
    // the objects alive during timing.
    engine::AutoreleasePool::instance().drain();
    return player;
}

/// The static data files' paths and keys, in load order.
std::vector<std::pair<std::string, std::string>> staticFiles() {
    std::vector<std::pair<std::string, std::string>> files;
    for (const game::StaticDataFile& file : game::kStaticDataFiles) {
        files.emplace_back(engine::FileUtils::getInstance()->fullPathForFilename(std::string(game::kStaticDataFolder) + file.fileName),
                           game::keyForName(file.keyName).value_or(""));
    }
    return files;
}

/// Words grown as a document prints into them, with room for the cipher's length word.
class BareWords : public pugi::xml_writer {
public:
    // The printer may deliver a document in several chunks of any length, so bytes marks where the
    // next one goes, and it need not fall on a word boundary.
    void write(const void* data, std::size_t size) override {
        // Rounds the byte count up to whole words and adds one: 10 bytes need 3 words, so 4 are
        // kept. New words start as zero, which leaves the padding after the text zeroed.
        words.resize(std::max(words.size(), (bytes + size + 3) / 4 + 1));
        std::memcpy(reinterpret_cast<char*>(words.data()) + bytes, data, size);
        bytes += size;
    }
    std::vector<std::uint32_t> words;
    std::size_t bytes = 0;
};

void BM_LoadAllStaticData(benchmark::State& state) {
    useBuildFolders();
    game::PlayerClass player;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::LoadClass().setPlayer(nullptr, &player));
        // Drained inside the loop, so objects autoreleased by one load do not gather over many
        // passes.
        engine::AutoreleasePool::instance().drain();
    }
}
BENCHMARK(BM_LoadAllStaticData)->Unit(benchmark::kMicrosecond);

/// The same bytes read, decoded, decrypted in place and parsed in place, with no records.
void BM_LoadAllStaticData_Floor(benchmark::State& state) {
    useBuildFolders();
    // Paths and keys are looked up before timing, so the loop measures only the work on the files.
    const auto files = staticFiles();
    for (auto _ : state) {
        for (const auto& [path, key] : files) {
            const std::optional<std::string> contents = engine::FileUtils::getInstance()->getDataFromFile(path);
            // A missing file or an undecodable length becomes size 0, which the test below rejects
            // before contents is dereferenced.
            const std::size_t size = contents ? engine::base64DecodedSize(*contents).value_or(0) : 0;
            // Allocated with pugixml's own function because load_buffer_inplace_own takes the
            // buffer over and frees it with the matching one. Until that call the buffer belongs
            // to this loop, so the error branch has to free it.
            void* buffer = pugi::get_memory_allocation_function()(size + 4);
            // Eight bytes are two words, the smallest block XXTEA can work on.
            if (size < 8 || !engine::base64DecodeInto(*contents, static_cast<char*>(buffer))) {
                state.SkipWithError("a static data file did not decode");
                pugi::get_memory_deallocation_function()(buffer);
                return;
            }
            auto* words = static_cast<std::uint32_t*>(buffer);
            game::Xxtea::decryptWords({words, size / 4}, game::Xxtea::makeKey(key));
            pugi::xml_document document;
            // After decryption the last word holds the text's length in bytes: 10 bytes of text
            // fill 3 words and the fourth says 10, so 10 of the 16 bytes are parsed. The minimum
            // keeps a larger number from reaching past the decoded data.
            benchmark::DoNotOptimize(document.load_buffer_inplace_own(buffer, std::min<std::size_t>(words[size / 4 - 1], size)));
        }
    }
}
BENCHMARK(BM_LoadAllStaticData_Floor)->Unit(benchmark::kMicrosecond);

void BM_SaveAllFilesOfAFullCharacter(benchmark::State& state) {
    useBuildFolders();
    const auto player = makeFullCharacter();
    for (auto _ : state) benchmark::DoNotOptimize(game::CharacterSaves::saveAll(*player));
}
BENCHMARK(BM_SaveAllFilesOfAFullCharacter)->Unit(benchmark::kMillisecond);

/// The same documents (read back from one save-all) printed, encrypted in place, encoded
/// and written through the same atomic write (one batch of temps, journal and renames),
/// with no records turned into elements.
void BM_SaveAllFilesOfAFullCharacter_Floor(benchmark::State& state) {
    useBuildFolders();
    const auto player = makeFullCharacter();
    // This save produces the files that are read back below, outside the timed loop.
    if (!game::CharacterSaves::saveAll(*player)) state.SkipWithError("the save-all failed");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<std::pair<std::string, pugi::xml_document>> documents;
    for (const auto& entry : fs::directory_iterator(files->getWritablePath())) {
        const std::string name = entry.path().filename().string();
        // Temporary files and the journal share the folder but are not saved documents, so they
        // are not read as envelopes.
        if (name.find(".tmp.") != std::string::npos || name == game::SaveJournal::kFileName) continue;
        game::EnvelopeRead read = game::SaveEnvelope::readFile(entry.path().string(), player->saveKey);
        // An error reported before the loop makes the timed loop run zero times, so a partial set
        // of documents is never measured.
        if (!read) state.SkipWithError("a saved file did not read back");
        else documents.emplace_back(entry.path().string(), std::move(*read.document));
    }
    const game::Xxtea::Key key = game::Xxtea::makeKey(player->saveKey);
    for (auto _ : state) {
        game::SaveBatch batch;
        for (const auto& [path, document] : documents) {
            BareWords text;
            document.save(text, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
            // Sets the exact length the cipher needs, text words plus one, even for a document
            // that printed nothing. For 10 bytes that is 4 words, and the last one receives 10.
            text.words.resize((text.bytes + 3) / 4 + 1);
            text.words.back() = static_cast<std::uint32_t>(text.bytes);
            // The length word must be in place by now, because it is encrypted together with the
            // text.
            game::Xxtea::encryptWords(text.words, key);
            std::string contents(engine::base64EncodedSize(text.words.size() * 4), '\0');
            engine::base64EncodeInto({reinterpret_cast<const char*>(text.words.data()), text.words.size() * 4}, contents.data());
            // Only the file name is passed, without its folder. Nothing is committed until every
            // document has been staged.
            if (!batch.stage(fs::path(path).filename().string(), contents)) state.SkipWithError("write failed");
        }
        if (!batch.commit()) state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_SaveAllFilesOfAFullCharacter_Floor)->Unit(benchmark::kMillisecond);

}  // namespace
