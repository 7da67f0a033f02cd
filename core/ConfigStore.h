#pragma once

#include <cstdint>

#include <pugixml.hpp>

namespace game {

class PlayerClass;

/// The process-wide settings: the seven user-settings keys and the config file
/// "\wyqe170423cf3.xml". The root's saveIni/saveConfig and the first part of the
/// loading screen's loader go through here.
class ConfigStore {
public:
    static constexpr const char* kConfigFileName = "\\wyqe170423cf3.xml";
    static constexpr const char* kConfigDefault = "datastatic/wyqe170423cf3.bin";

    /// Writes the seven user-settings keys in their fixed order; no flush.
    static void saveIni(const PlayerClass& player);
    /// Writes the config file from the record, replacing the old one. False only for the log.
    static bool saveConfig(const PlayerClass& player);
    /// Reads the user settings, then the config file (the first-run default when there is
    /// none); `startSeconds` is the clock time the loader noted, for the first-run window.
    static void readSettings(PlayerClass& player, std::int64_t startSeconds);

    // --- parts, for the loader and tests
    static void readIni(PlayerClass& player);
    static void readConfig(PlayerClass& player, std::int64_t startSeconds);
    static pugi::xml_document buildConfig(const PlayerClass& player);
};

}  // namespace game
