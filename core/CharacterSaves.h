#pragma once

#include <functional>

#include "core/CharObject.h"
#include "core/PlayerClass.h"

namespace game {

class GameplayDelegate;

/// The save operations the root offers its screens, over the current character.
/// Each rewrites whole files as one unit of its own, or as part of the save already open
/// (core/SaveBatch); none fails visibly (false only for the log).
class CharacterSaves {
public:
    static constexpr int kSaveCounterStep = 19;
    static constexpr int kSaveCounterSpread = 9;  ///< adds 0-8 to the step
    static constexpr int kSaveCounterMax = 9999;

    static bool saveData(PlayerClass& player);
    /// The bag item file, then the three hero container files.
    static bool saveItemOpen(PlayerClass& player);
    static bool saveHeroOpen(PlayerClass& player, int kind, int start);
    static bool saveArchiOpen(PlayerClass& player);
    static bool saveQuestOpen(PlayerClass& player);
    /// Skills travel inside the hero files; nothing of their own to write.
    static void saveSkillOpen(PlayerClass&) {}

    /// Before a save-all: when both check words hold, steps `cet` on (restarting at 1-9
    /// past 9999) and stores fresh check words, so older per-character files no longer match.
    static void advanceSaveCounter(CharObject& character);
    /// The counter step, then every file in the save-all order, as one unit.
    static bool saveAll(PlayerClass& player);
    /// A screen's save-all as one unit: `stepCounter` moves `character`'s counter by the
    /// screen's own rule, then the root's writers (character, items and heroes,
    /// achievements, skills, quests) fill one batch. When the unit keeps the old files the
    /// counter and its check words go back, so later saves still pair with the files on disk.
    static bool saveAllThrough(GameplayDelegate& root, CharObject* character, const std::function<void()>& stepCounter);
};

}  // namespace game
