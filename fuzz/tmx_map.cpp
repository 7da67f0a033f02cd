// A TMX map as the battle screen opens it.
#include <cstddef>
#include <cstdint>

#include "engine/AutoreleasePool.h"
#include "engine/TMXTiledMap.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzGame::get();
    engine::TMXTiledMap::createWithXML(fuzz::FuzzGame::bytes(data, size), "fuzz.tmx");
    engine::AutoreleasePool::instance().drain();
    return 0;
}
