#pragma once

#include <span>

namespace game {

/// What an NPC function id does in the city.
enum class NpcService {
    Shop,           ///< a = shop
    GoldSets,
    Storage,
    StorageKey,     ///< a = 1 or 2 (the chest flag isr1 / isr2), b = keys asked; dialog code 22 / 222
    StorageAtLevel, ///< a = level needed, else the dialog of text 92
    ItemQuestion,   ///< dialog 8 on item a (its name and description), needing item a
    SectSkills,     ///< a = hero type
    Journey,        ///< a = world map
    Assassin,       ///< a = level needed
    Delivery,       ///< a = level needed
    Event,          ///< a = event, b = level needed
    Event811,       ///< draws the prize, then event 811
    CheckInEvent,   ///< event a (level b) after 50 check-ins
    Smithy,         ///< a = forge mode, b = level needed
    TombRefresh,
    Batbao,         ///< a = view tag
    FortuneSticks,  ///< openXinXam(a, b)
    Quests,
    Achievements,
    FactionMap,     ///< attack the faction whose map is the function id
    FactionJoin,    ///< a = level needed; faction map = id - 1080
    MapPass,        ///< the question of map 28
    Toast,          ///< a = text id
    Travel,         ///< a = world map
    GiftCode,
    Escort,
    MapChest,
    CityCountdown,  ///< the city record's countdown := a
    CheckIn,
    ScoreExchange,  ///< a = kind 1 or 2
    Rebirth,        ///< a = level needed
};

/// One row of the NPC function table.
struct NpcFunction {
    int id;
    NpcService service;
    int a = 0;
    int b = 0;
};

/// The NPC function table, ordered by id.
std::span<const NpcFunction> npcFunctions();
/// The row of a function id; null for an id the city does not know.
const NpcFunction* findNpcFunction(int id);

}  // namespace game
