#pragma once

#include <memory>

#include <pugixml.hpp>

#include "core/CharObject.h"
#include "core/PlayerClass.h"

namespace game {

/// The character save file "\dbb_lbbf553259data.xml": one `a` element under `at` with
/// the record's 92 saved cells, guarded ones in their scrambled form, in a fixed order.
class CharacterFile {
public:
    static constexpr const char* kFirstRunDefault = "datastatic/data17042023.bin";
    static constexpr int kAttributeCount = 92;
    /// The highest stored level a file without `ver` may carry.
    static constexpr int kLevelGateMax = 100;
    /// The newest save version this game writes and reads; Play refuses a newer one.
    static constexpr int kNewestVersion = 22012;

    // --- writing (the root's saveData)
    static pugi::xml_document build(const CharObject& character);
    /// Writes the player's current character; false only for the log (no character, no write).
    static bool save(PlayerClass& player);

    // --- reading (the loading screen's first step)
    /// Reads the save file, or the first-run default when there is none, into a new
    /// current character and returns the level gate. A save file that cannot be read, or
    /// has no `a` element, or a character one of whose other files does not open, is set
    /// aside with all its files (the player record notes it) and the default read instead;
    /// no record at all gives an empty one (`ver` 0, fresh check words) and passes.
    static bool load(PlayerClass& player);
    /// Fills a fresh record from one element and rebuilds the unsaved check fields;
    /// returns the level gate.
    static bool readRecord(const pugi::xml_node& element, CharObject& character);
    /// The record of "no character": every cell 0 except fresh `ck`, `ck4` and check fields.
    static std::unique_ptr<CharObject> emptyRecord();
};

}  // namespace game
