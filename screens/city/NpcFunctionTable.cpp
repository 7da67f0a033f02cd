/*
 * Holds the fixed table that maps an NPC function id to a service and its two arguments, and looks
 * rows up by id. The table is built at compile time, where its size and order are also checked, so
 * lookups need no setup and share no changing state.
 */
#include "screens/city/NpcFunctionTable.h"
#include "core/RowsById.h"
#include "views/ViewTags.h"

#include <array>

namespace game {
namespace {

using S = NpcService;

// What a and b mean depends on the service, and arguments left out are 0. Row 72 is forge mode 14
// from level 60, while row 11 is chest flag 1 asking 3 keys. Some ids carry meaning themselves:
// 1191 less 1080 is faction map 111, so such rows cannot simply be renumbered.
constexpr auto kFunctions = std::to_array<NpcFunction>({
    {1, S::Shop, 1},
    {2, S::Shop, 2},
    {3, S::Shop, 3},
    {4, S::Shop, 4},
    {5, S::Shop, 5},
    {6, S::Shop, 100},
    {7, S::Shop, 200},
    {8, S::GoldSets},
    {10, S::Storage},
    {11, S::StorageKey, 1, 3},
    {12, S::StorageKey, 2, 5},
    {13, S::StorageAtLevel, 50},
    {22, S::ItemQuestion, 657},
    {40, S::SectSkills, 1},
    {50, S::Journey, 29},
    {51, S::Journey, 35},
    {52, S::Journey, 33},
    {55, S::Assassin, 10},
    {57, S::Event, 100, 0},
    {58, S::Event, 552, 0},
    {59, S::Event, 553, 0},
    {60, S::Delivery, 10},
    {61, S::Journey, 31},
    {65, S::Journey, 30},
    {71, S::Journey, 45},
    {72, S::Smithy, 14, 60},
    {73, S::Journey, 50},
    {74, S::Journey, 52},
    {75, S::TombRefresh},
    {76, S::Journey, 53},
    {77, S::Smithy, 15, 60},
    {78, S::Journey, 56},
    {81, S::Smithy, 11, 10},
    {82, S::Smithy, 13, 10},
    {85, S::Journey, 33},
    {90, S::Journey, 38},
    {91, S::Batbao, tags::kBatbaoView},
    {92, S::Batbao, tags::kChucphucView},
    {94, S::FortuneSticks, 1, 50},
    {95, S::Quests},
    {96, S::Achievements},
    {100, S::Smithy, 1, 0},
    {110, S::Smithy, 3, 10},
    {111, S::FactionMap},
    {112, S::FactionMap},
    {113, S::FactionMap},
    {114, S::FactionMap},
    {115, S::Smithy, 5, 10},
    {116, S::Smithy, 8, 35},
    {117, S::Smithy, 9, 35},
    {120, S::Journey, 54},
    {127, S::Event, 931, 120},
    {300, S::Journey, 39},
    {302, S::Journey, 43},
    {303, S::Journey, 44},
    {333, S::Journey, 40},
    {334, S::Journey, 42},
    {335, S::Journey, 46},
    {751, S::Smithy, 751, 0},
    {752, S::Smithy, 752, 0},
    {811, S::Event811},
    {1003, S::MapPass},
    {1004, S::Toast, 277},
    {1006, S::Journey, 48},
    {1007, S::Journey, 49},
    {1008, S::Smithy, 2, 10},
    {1050, S::Travel, 1},
    {1101, S::Smithy, 4, 10},
    {1151, S::Smithy, 6, 10},
    {1152, S::Smithy, 7, 10},
    {1191, S::FactionJoin, 100},
    {1192, S::FactionJoin, 100},
    {1193, S::FactionJoin, 100},
    {1194, S::FactionJoin, 100},
    {1900, S::Event, 450, 0},
    {1910, S::GiftCode},
    {1950, S::Event, 350, 50},
    {1951, S::Event, 300, 40},
    {2000, S::Shop, 100},
    {2001, S::Escort},
    {2100, S::MapChest},
    {2101, S::CityCountdown, 15},
    {2105, S::Journey, 47},
    {2109, S::CheckInEvent, 4522, 130},
    {2111, S::Event, 452, 120},
    {2112, S::CheckIn},
    {3002, S::ScoreExchange, 1},
    {3003, S::ScoreExchange, 2},
    {3004, S::Smithy, 10, 10},
    {3005, S::Journey, 32},
    {4001, S::Event, 240, 70},
    {5791, S::Event, 557, 0},
    {10051, S::Rebirth, 100},
    {10052, S::ItemQuestion, 655},
});
// Adding or removing a row must change this count too, which catches a row lost or doubled by
// accident.
static_assert(kFunctions.size() == 94);
// A new row goes in at its place by id, so an id 9 would stand between 8 and 10; appended at the
// end it would stop the build.
static_assert(isSortedById(kFunctions), "findNpcFunction searches by id");

}  // namespace

std::span<const NpcFunction> npcFunctions() { return kFunctions; }

// Id 72 gives the Smithy row, while 9 has no row and gives null, so callers must test the result.
// The row lives in the constant table: it stays valid throughout the run and is not the caller's
// to free.
const NpcFunction* findNpcFunction(int id) { return findRowById(kFunctions, id); }

}  // namespace game
