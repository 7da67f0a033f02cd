/*
 * Reads the static data into the player record and accepts it only when every file was read and
 * the integrity sum matches the expected total.
 */
#include "core/LoadClass.h"

#include "core/StaticDataReader.h"
#include "core/StaticDataTotal.h"
#include "engine/Log.h"

namespace game {

LoadClass::LoadClass() : expectedTotal_(builtStaticTotal()) {}

LoadClass::LoadClass(std::uint32_t expectedTotal, std::string folder)
    : expectedTotal_(expectedTotal), folder_(std::move(folder)) {}

bool LoadClass::setPlayer(GameplayDelegate* /*delegate*/, PlayerClass* player) const {
    if (player == nullptr) return false;
    const StaticDataLoad load = StaticDataReader(folder_).read(*player);
    // An incomplete read is refused before the sums are compared, so the mismatch line is logged
    // only for a complete set.
    if (!load.everyFileRead) return false;
    if (load.sum != expectedTotal_) {
        engine::logTagged("static", "static data does not match this build");
        return false;
    }
    return true;
}

}  // namespace game
