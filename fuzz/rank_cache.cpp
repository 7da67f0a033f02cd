// A ranking page's cache file and the weekly race's, as the ranking popups read them.
#include <cstddef>
#include <cstdint>

#include "core/PlayerClass.h"
#include "core/RankCache.h"
#include "core/SaveEnvelope.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzGame& game = fuzz::FuzzGame::get();
    engine::FileUtils::getInstance()->createDirectory(game::RankCache::folderPath());
    // The path is the same for every input, and the folder is not restored between runs.
    const std::string path = game::RankCache::pagePath(1, 0);
    game::SaveEnvelope::writeSealedFile(game::SaveEnvelope::seal(fuzz::FuzzGame::bytes(data, size), game.player().saveKey),
                                        path);
    // The same bytes are read under both forms, so a page shaped for one also meets the other's
    // reader.
    game::RankCache::read(path, game.player().saveKey, game::RankForm::Ranking);
    game::RankCache::read(path, game.player().saveKey, game::RankForm::Race);
    // Many inputs run in one process, so autoreleased objects would pile up without this.
    engine::AutoreleasePool::instance().drain();
    return 0;
}
