#pragma once

#include <span>

namespace game {

/// What an NPC function id does on a battle map. `a` and `b` of the row as each names them.
enum class BattleNpcService {
    Shop,            ///< a = shop
    Storage,
    StorageKey,      ///< a = 1 or 2 (chest flag isr1 / isr2), b = keys asked; dialog 22 / 222
    StorageAtLevel,  ///< a = level needed, else the dialog of text 92
    ItemQuestion,    ///< dialog 8 on item a, its name and description
    QuestMonster,    ///< a = the NPC that gives way to the monster
    SectSkills,      ///< a = popup mode
    LevelOnly,       ///< a = level: below it the level message, else nothing here
    Event,           ///< a = event, b = level needed
    CheckInEvent,    ///< event a (level b) after 50 check-ins
    TombRefresh,
    Smithy,          ///< a = forge mode, b = level needed
    FactionMap,      ///< travel to the faction map of the function id
    Faction,         ///< a = level needed
    LostMap,         ///< a = map
    MapPass,         ///< the question of map 28
    MapChest,        ///< the ancient chest of this map
    Toast,           ///< a = text id
    Travel,          ///< a = map
    GiftCode,
    TimedGift,
    Escort,
    Guardian,
    Mechanism,
    WorldProgress,   ///< a = progress, b = the level of the monster, openMonterNPC(16, 125, b)
    ScoreExchange,   ///< a = kind 1 or 2
    Rebirth,         ///< a = level needed
};

struct BattleNpcFunction {
    int id;
    BattleNpcService service;
    int a = 0;
    int b = 0;
};

/// The battle's NPC function table, ordered by id.
std::span<const BattleNpcFunction> battleNpcFunctions();
/// The row of a function id; null for an id the battle map does not know.
const BattleNpcFunction* findBattleNpcFunction(int id);

}  // namespace game
