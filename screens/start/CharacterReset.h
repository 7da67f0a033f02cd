#pragma once

#include <string>
#include <vector>

#include "core/CharObject.h"

namespace game {

class GameplayDelegate;
class PlayerClass;

/// The character reset of an account leaving the device (`mychar::onDelete`): the record
/// becomes "no character" (`ver` 0, `lv` and `cev` 1, no name) keeping its id, its
/// timing cells and its currency cross-sums, is saved, and the character's other save
/// files go.
class CharacterReset {
public:
    /// Saved cells that survive the reset.
    static constexpr const char* kKeptCells[] = {"id",  "ckh", "timevideo", "timereceive", "tth",  "tnti",
                                                 "tnma", "tism", "tbs",      "tpb",         "tbsck"};

    /// Resets the record in memory and stores fresh check words.
    static void resetRecord(CharObject& character, GameplayDelegate& services);
    /// The reset, the save of the empty record, then every other save file of the
    /// character's number that exists is removed.
    static void onDelete(PlayerClass& player, GameplayDelegate& services, CharObject& character);
    /// The files the reset removes, in removal order, for character number `id`.
    static std::vector<std::string> otherFiles(int id);
};

}  // namespace game
