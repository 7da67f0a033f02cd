#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace game {
class GameControl;
class PlayerClass;
class city;
}  // namespace game

namespace fuzz {

/// The game as the tests start it, once per fuzzing process: a fresh temporary writable
/// folder, the build's assets (with the static data datatool built), the root controller
/// through its loading screen, then a prepared character written by the game's own
/// writers, so every reader finds what it needs besides the one file a target feeds it.
class FuzzGame {
public:
    static FuzzGame& get();
    /// The temporary folder goes with the process.
    ~FuzzGame();
    FuzzGame(const FuzzGame&) = delete;
    FuzzGame& operator=(const FuzzGame&) = delete;

    game::GameControl& root() { return *root_; }
    game::PlayerClass& player();
    /// A city screen on the root, for the readers that ask a host screen's services.
    game::city& city();

    // --- the writable folder
    /// Seals `xml` under the save key and writes it as the save file `name`.
    void writeSave(const std::string& name, std::string_view xml);
    /// Every file the prepared character wrote back as it was, anything else removed.
    void restoreFolder();
    /// Empties the run-time lists the readers fill and drains the autoreleased records,
    /// so each input starts where the last began.
    void settle();

    static std::string_view bytes(const std::uint8_t* data, std::size_t size) {
        return {reinterpret_cast<const char*>(data), size};
    }

private:
    FuzzGame();
    /// The prepared files, a ranking page and a race page, all sealed, into `folder`.
    void writeSeeds(const std::string& folder);

    std::string folder_;
    game::GameControl* root_ = nullptr;
    game::city* city_ = nullptr;
    std::map<std::string, std::string> written_;
};

}  // namespace fuzz
