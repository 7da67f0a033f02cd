// The file envelope as every save and static data file meets it: Base64, XXTEA with the
// length test, then the XML parse, under the save key and a static file's key.
#include <cstddef>
#include <cstdint>

#include "core/FileKeys.h"
#include "core/PlayerClass.h"
#include "core/SaveEnvelope.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzGame& game = fuzz::FuzzGame::get();
    const std::string_view contents = fuzz::FuzzGame::bytes(data, size);
    game::EnvelopeFault fault = game::EnvelopeFault::None;
    if (const auto text = game::SaveEnvelope::open(contents, game.player().saveKey, &fault))
        game::SaveEnvelope::parse(*text);
    static const auto heroKey = game::keyForName("hero");
    if (heroKey) game::SaveEnvelope::read(contents, *heroKey);
    return 0;
}
