// A ranked player's team text (a hero container document under the save key), rebuilt
// as the ranking's hero view rebuilds it.
#include <cstddef>
#include <cstdint>

#include "core/PlayerClass.h"
#include "core/SaveEnvelope.h"
#include "engine/AutoreleasePool.h"
#include "fuzz/FuzzGame.h"
#include "views/rankings/RankTeamRebuild.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzGame& game = fuzz::FuzzGame::get();
    const std::string teamText = game::SaveEnvelope::seal(fuzz::FuzzGame::bytes(data, size), game.player().saveKey);
    game::RankTeamRebuild(game.player()).rebuild(teamText);
    engine::AutoreleasePool::instance().drain();
    return 0;
}
