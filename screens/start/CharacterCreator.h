#pragma once

#include <array>
#include <string>

#include "core/Cell.h"
#include "core/PlayerClass.h"

namespace game {

class GameplayDelegate;
class HeroObject;

/// The creation screen's starting-value cells, in the screen's field order. The first
/// two give the starting premium and silver remainder and then count the creation's
/// passed checks; creation keeps the character only when both counts reach their
/// targets, whose check word must hold before anything starts.
struct CreationCells {
    static constexpr int kStartPremium = 200;
    static constexpr int kStartSilverRest = 5000;

    IntCell premiumTally;
    IntCell silverRestTally;
    IntCell firstTarget;
    IntCell secondTarget;
    UIntCell targetsCheck;

    /// The values the screen's set-up gives them.
    void fill();
    /// Stores the check word over the two targets.
    void sealTargets();
    bool targetsHold() const;
};

/// One starter item: how many of a definition, at which quantity or level.
struct StarterItem {
    int definitionId;
    int count;
    int level;
};
inline constexpr std::array<StarterItem, 10> kStarterItems{{
    {1, 1, 1}, {672, 1, 1}, {609, 2, 1}, {620, 2, 1}, {601, 1, 50},
    {602, 1, 50}, {615, 1, 20}, {650, 1, 1}, {651, 1, 1}, {908, 2, 1},
}};

/// `createchar::createHero` and `saveItemIn`: turns a name into the device's character,
/// with its starting values, two random starter heroes in the squad, the starter items,
/// fresh progress, its save files and three empty storage chests. Every value is read
/// back before the character is kept; one that fails abandons the creation, which
/// leaves a record of "no character" that a later creation accepts.
class CharacterCreator {
public:
    static constexpr int kCharacterId = 1;
    static constexpr int kVersion = 22012;
    static constexpr int kStarterSource = 1;
    static constexpr const char* kInvalidDataToast = "Dữ liệu trò chơi không hợp lệ. Cần tải game lại";
    /// Storage chests that get a file, in writing order (chest 2222 gets none).
    static constexpr std::array<int, 3> kChestFiles{2, 22, 22222};
    /// Numbers of the legacy container files removed at creation, in removal order.
    static constexpr std::array<int, 5> kLegacyContainers{2, 22, 222, 2222, 22222};

    CharacterCreator(PlayerClass& player, GameplayDelegate& services, CreationCells& cells)
        : player_(player), services_(services), cells_(cells) {}

    /// True when the character was created and kept.
    bool createHero(const std::string& name);
    /// Writes the same empty chest to each file of kChestFiles.
    void saveItemIn();

    static std::string chestFileName(int characterId, int chestCode);
    static std::string legacyContainerFileName(int characterId, int number);

private:
    bool existingRecordHolds() const;
    void startRecord();
    void writeStartingValues(const std::string& name);
    void createStarterHeroes();
    void placeStarterHero(HeroObject* hero, int firstSlot);
    void createStarterItems();
    void finishFirstItem(ItemObject& item);
    void writeCounters();

    bool checkCurrenciesAndKeys();
    bool checkAfterSaving();
    bool resetAchievements();
    bool checkTalliedValues();
    bool resetQuestsAndWorlds();
    void finishCreation();
    void abandon();

    int write(int code, int value);
    int read(int code);
    int readItem(ItemObject& item, int code);
    void writeItem(ItemObject& item, int code, int value);
    void storeRecordWords();

    PlayerClass& player_;
    GameplayDelegate& services_;
    CreationCells& cells_;
    int startPremium_ = 0;
    int startSilverRest_ = 0;
};

}  // namespace game
