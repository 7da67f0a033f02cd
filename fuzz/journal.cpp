// The save journal as a start finds it: parsed, then rolled forward or dropped in a
// folder holding a prepared character's files.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "core/SaveJournal.h"
#include "engine/FileUtils.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzGame& game = fuzz::FuzzGame::get();
    game.restoreFolder();
    const std::string text(fuzz::FuzzGame::bytes(data, size));
    std::vector<game::SaveJournal::Entry> entries;
    game::SaveJournal::parse(text, entries);
    const std::string path = engine::FileUtils::getInstance()->writablePathFor(game::SaveJournal::kFileName);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    game::SaveJournal::recover();
    return 0;
}
