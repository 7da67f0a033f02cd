// A storage chest's file, read as the chest view reads it once the item file has given
// the chest values it must agree with.
#include <cstddef>
#include <cstdint>

#include "core/ChestFile.h"
#include "core/SaveFileNames.h"
#include "core/SaveFilesReader.h"
#include "fuzz/SaveFileTarget.h"
#include "screens/city/city.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kChest = 2;
    fuzz::FuzzGame& game = fuzz::FuzzGame::get();
    game.restoreFolder();
    game.writeSave(game::SaveFileNames::chestFile(fuzz::characterId(), kChest), fuzz::FuzzGame::bytes(data, size));
    game.settle();
    game::SaveFilesReader::readItemFile(game.player());
    const game::ChestRead read = game::ChestFile(game.player(), game.city()).read(kChest);
    fuzz::trace("chest 2", read.accepted());
    game.settle();
    return 0;
}
