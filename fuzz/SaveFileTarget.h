#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/GameControl.h"
#include "fuzz/FuzzGame.h"
#include "screens/start/CharacterLoader.h"

namespace fuzz {

/// With FUZZ_TRACE set, says what became of an input (and of Play's load, when given):
/// a seed that every reader refuses reaches little of them.
void trace(const std::string& fileName, bool passed, const std::optional<game::LoadRefusal>* refusal = nullptr);

/// One per-character file of the prepared character replaced by `xml`, then read by the
/// lenient reader `readLeniently` (true when the file passes) and by Play's strict loader,
/// from a fresh start each.
template <typename Read>
void readInPlaceOf(const std::string& fileName, std::string_view xml, Read readLeniently) {
    FuzzGame& game = FuzzGame::get();
    game.restoreFolder();
    game.writeSave(fileName, xml);
    game.settle();
    const bool passed = readLeniently(game.player());
    game.settle();
    const std::optional<game::LoadRefusal> refusal = game::CharacterLoader(game.player(), game.root()).load();
    game.settle();
    trace(fileName, passed, &refusal);
}

/// The prepared character's id, which every per-character file name carries.
int characterId();

}  // namespace fuzz
