// The quest file with every world map's progress.
#include <cstddef>
#include <cstdint>

#include "core/SaveFileNames.h"
#include "core/SaveFilesReader.h"
#include "fuzz/SaveFileTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The lenient reader's verdict does not gate Play's loader: a quest file it refuses is still
    // tried there, and the target returns 0 either way.
    fuzz::readInPlaceOf(game::SaveFileNames::questFile(fuzz::characterId()), fuzz::FuzzGame::bytes(data, size),
                        [](game::PlayerClass& player) { return game::SaveFilesReader::readQuestFile(player); });
    return 0;
}
