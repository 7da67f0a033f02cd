// The three hero container files: each input stands in for each of them in turn.
#include <cstddef>
#include <cstdint>

#include "core/SaveFileNames.h"
#include "core/SaveFilesReader.h"
#include "fuzz/SaveFileTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (int kind = 0; kind < 3; ++kind) {
        fuzz::readInPlaceOf(game::SaveFileNames::heroFile(fuzz::characterId(), kind),
                            fuzz::FuzzGame::bytes(data, size),
                            [kind](game::PlayerClass& player) { return game::SaveFilesReader::readHeroFile(player, kind); });
    }
    return 0;
}
