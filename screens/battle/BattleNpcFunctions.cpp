/*
 * Ties each NPC function id to a service and up to two numbers whose meaning depends on that
 * service. The table is built at compile time, and the build itself checks its size and order.
 * findBattleNpcFunction searches it by id and hands out a row, which BattleNpcServices::run then
 * carries out, so giving an NPC another job is mostly a matter of editing a row here.
 */
#include "screens/battle/BattleNpcFunctions.h"

#include <array>

#include "core/RowsById.h"

namespace game {
namespace {

using S = BattleNpcService;

// Rows must stay in ascending id order, so a new one goes in at its place and not at the end.
// Numbers left out are 0. For example {12, StorageKey, 2, 5} asks 5 keys for the second chest
// flag, while {111, FactionMap} needs no number because the id itself is the map.
constexpr auto kFunctions = std::to_array<BattleNpcFunction>({
    {1, S::Shop, 1},
    {2, S::Shop, 2},
    {3, S::Shop, 3},
    {4, S::Shop, 4},
    {5, S::Shop, 5},
    {10, S::Storage},
    {11, S::StorageKey, 1, 3},
    {12, S::StorageKey, 2, 5},
    {13, S::StorageAtLevel, 50},
    {22, S::ItemQuestion, 657},
    {31, S::QuestMonster, 11},
    {40, S::SectSkills, 1},
    {50, S::LostMap, 29},
    {51, S::LostMap, 35},
    {52, S::LostMap, 33},
    {55, S::LevelOnly, 10},
    {57, S::Event, 100, 0},
    {58, S::Event, 552, 0},
    {59, S::Event, 553, 0},
    {60, S::LevelOnly, 10},
    {61, S::LostMap, 31},
    {65, S::LostMap, 30},
    {71, S::LostMap, 45},
    {72, S::Smithy, 14, 60},
    {73, S::LostMap, 50},
    {74, S::LostMap, 52},
    {75, S::TombRefresh},
    {76, S::LostMap, 53},
    {77, S::Smithy, 15, 60},
    {78, S::LostMap, 56},
    {81, S::Smithy, 11, 10},
    {82, S::Smithy, 13, 10},
    {85, S::LostMap, 33},
    {90, S::LostMap, 38},
    {100, S::Smithy, 1, 0},
    {110, S::Smithy, 3, 10},
    {111, S::FactionMap},
    {112, S::FactionMap},
    {113, S::FactionMap},
    {114, S::FactionMap},
    {115, S::Smithy, 5, 10},
    {116, S::Smithy, 8, 35},
    {117, S::Smithy, 9, 35},
    {119, S::Faction, 100},
    {120, S::LostMap, 54},
    {127, S::Event, 931, 120},
    {300, S::LostMap, 39},
    {302, S::LostMap, 43},
    {303, S::LostMap, 44},
    {333, S::LostMap, 40},
    {334, S::LostMap, 42},
    {335, S::LostMap, 46},
    {751, S::Smithy, 751, 0},
    {752, S::Smithy, 752, 0},
    {811, S::Event, 811, 0},
    {1003, S::MapPass},
    {1004, S::Toast, 277},
    {1006, S::LostMap, 48},
    {1007, S::LostMap, 49},
    {1008, S::Smithy, 2, 10},
    {1050, S::Travel, 1},
    {1101, S::Smithy, 4, 10},
    {1151, S::Smithy, 6, 10},
    {1152, S::Smithy, 7, 10},
    {1900, S::Event, 450, 0},
    {1910, S::GiftCode},
    {1950, S::Event, 350, 50},
    {1951, S::Event, 300, 40},
    {2000, S::Shop, 100},
    {2001, S::Escort},
    {2005, S::Guardian},
    {2006, S::Mechanism},
    {2100, S::MapChest},
    {2101, S::WorldProgress, 15, 80},
    {2105, S::LostMap, 47},
    {2109, S::CheckInEvent, 4522, 130},
    {2111, S::Event, 452, 120},
    {2112, S::TimedGift},
    {3002, S::ScoreExchange, 1},
    {3003, S::ScoreExchange, 2},
    {3004, S::Smithy, 10, 10},
    {3005, S::LostMap, 32},
    {4001, S::Event, 240, 70},
    {5791, S::Smithy, 18, 1},
    {10051, S::Rebirth, 100},
    {10052, S::ItemQuestion, 655},
    {10053, S::ItemQuestion, 656},
});
// std::to_array deduces the size, so adding or removing a row means changing this count with it.
static_assert(kFunctions.size() == 87);
// A misplaced row stops the build here, where the search would otherwise miss ids at run time.
static_assert(isSortedById(kFunctions), "findBattleNpcFunction searches by id");

}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const BattleNpcFunction> battleNpcFunctions() { return kFunctions; }

const BattleNpcFunction* findBattleNpcFunction(int id) { return findRowById(kFunctions, id); }

}  // namespace game
