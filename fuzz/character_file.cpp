// The character save file, read as the loading screen reads it, then the character's
// other files loaded against it as Play loads them.
#include <cstddef>
#include <cstdint>

#include "app/GameControl.h"
#include "core/CharacterFile.h"
#include "core/SaveFileNames.h"
#include "fuzz/FuzzGame.h"
#include "screens/start/CharacterLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzGame& game = fuzz::FuzzGame::get();
    game.restoreFolder();
    game.writeSave(game::SaveFileNames::characterFile(), fuzz::FuzzGame::bytes(data, size));
    game::CharacterFile::load(game.player());
    game.settle();
    game::CharacterLoader(game.player(), game.root()).load();
    game.settle();
    return 0;
}
