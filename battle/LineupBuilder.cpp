/*
 * Fills the player's opponent and escort lists with the heroes that wait on a map for one wave.
 * build() empties the lists, checks the world, works out a level from map and squad, then hands
 * over to the tournament, the siege, the tower or a per-map recipe. Recipes add heroes through
 * enemy() and ally(), or ask the host to add AI heroes, guards, ground items and messages. The
 * round number, the tournament bracket and the bonus counters live on the player object, so they
 * carry over from one build to the next.
 */
#include "battle/LineupBuilder.h"

#include <algorithm>
#include <numeric>

#include "battle/HeroClass.h"
#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "items/FactoryChecks.h"

namespace game {
namespace {

constexpr int kLevelCap = 120;
constexpr int kReopenMinutes = 15;
constexpr int kBossSeconds = 3000;
constexpr int kMostAI = 5;
constexpr int kSystemFeed = 3;
constexpr int kInfoFeed = 4;
constexpr int kRoundsText = 251;
constexpr int kTowerType = 111;

float r() { return RandomDraws::fraction(); }
int trunc(float value) { return RandomDraws::truncate(value); }
// A negative count is raised to 0 first, since converting it to size_t would ask for an enormous
// vector.
std::vector<int> repeat(int count, int type) { return std::vector<int>(static_cast<std::size_t>(std::max(count, 0)), type); }

/// Tower floors: how many guards stand from each first floor on.
struct FloorRow {
    int fromFloor;
    int guards;
};
// Searched from the top, first match wins, so the rows must stay in descending order: floor 20
// skips 31 and 25 and stops at 17, giving 7 guards.
constexpr FloorRow kTowerGuards[] = {{31, 10}, {25, 8}, {17, 7}, {11, 6}, {0, 5}};

/// Map 37's boss by a percentile draw: the last percentile each type covers.
struct BossRow {
    int upTo;
    int type;
};
// Rows must ascend, because the first one whose upTo is not below the draw is taken: 62 passes 19,
// 39 and 59 and lands on type 126. The widths give 20, 20, 20, 5 and 35 percent.
constexpr BossRow kTreasureBosses[] = {{19, 111}, {39, 124}, {59, 125}, {64, 126}, {99, 109}};

/// Map 39's levels: base and span by wave, the last row for every later wave.
struct WaveRow {
    int base;
    int span;
};
// Base and span add up to 130 in each row, above the level cap of 120, so later waves have a
// higher floor and more draws that end at the cap.
constexpr WaveRow kDesertWaves[] = {{65, 65}, {75, 55}, {85, 45}, {95, 35}};

/// Map 37's extra drop by a percentile draw; any other value drops nothing.
struct TreasureRow {
    int from;
    int to;
    int item;
};
// The ranges do not overlap, so one draw matches at most one row. They cover 14 of the 100 values;
// 12 drops item 610 and 20 drops nothing.
constexpr TreasureRow kTreasureDrops[] = {{0, 1, 632},   {11, 11, 231},  {12, 13, 610}, {14, 15, 609},
                                          {44, 45, 906}, {46, 47, 908}, {77, 78, 928}, {79, 79, 251}};
constexpr int kTreasureTries = 10;
constexpr int kTreasureSource = 71;
constexpr int kLastGearType = 9;

/// The siege: guards that may still join, and the city's levels by stage.
constexpr int kSiegeGuards = 5;
// Compared with the stage plus one. 357 / 3 + 1 is 120, so the tower's level is held there while
// the level asked for the AI heroes goes on rising.
constexpr int kSiegeTowerStage = 357;

}  // namespace

// Halfway between the strongest hero and the squad's mean, so one strong hero among weak ones
// still pulls the level up. Levels 50, 30 and 10 have mean 30 and give 50 - 20 / 2 = 40. An empty
// squad returns early, before the division by its size.
int LineupBuilder::teamLevel() const {
    if (player_.squad.empty()) return 0;
    const GuardedReads reads(actions_, player_.character.get());
    int highest = 0;
    long sum = 0;
    for (HeroObject* hero : player_.squad) {
        const int level = reads.hero(HeroRead::Level, hero);
        highest = std::max(highest, level);
        sum += level;
    }
    const int mean = static_cast<int>(sum / static_cast<long>(player_.squad.size()));
    return highest - (highest - mean) / 2;
}

// Wave plus squad size less one, held between 1 and 5, and at least 3 once the character reaches
// level 30. Two heroes on wave 1 give 2 below level 30 and 3 from there on; four heroes on wave 3
// give 6, cut to 5.
int LineupBuilder::aiCount(int wave, int characterLevel) const {
    const int heroes = static_cast<int>(player_.squad.size());
    const int o = std::min(wave + heroes - 1, kMostAI);
    const int x = std::max(o, 1);
    if (characterLevel < 30) return x;
    return x < 4 ? 3 : o;
}

// A squad more than 5 levels above the map sets the level itself, otherwise the map does. Map 40
// with team 60 draws between 55 and 60; with team 45 the test 45 < 45 fails and the draw is
// between 35 and 45.
int LineupBuilder::lineupLevel(int mapLevel, int team) {
    const float f = mapLevel + 5 < team ? static_cast<float>(team) - r() * 5.0f
                                        : static_cast<float>(mapLevel - 5) + r() * 10.0f;
    return std::min(trunc(f), kLevelCap);
}

// Draws from class numbers 1 to 35, in a pool rebuilt for this call. Without `distinct` a class
// may come up more than once; with it, the list ends early if the pool has nothing left to give.
std::vector<int> LineupBuilder::classes(int count, bool distinct) {
    std::vector<int> pool(HeroClass::kClassPoolSize);
    std::iota(pool.begin(), pool.end(), 1);
    std::vector<int> picked;
    for (int k = 0; k < count; ++k) {
        const std::optional<int> type = distinct ? RandomDraws::takeFrom(pool) : RandomDraws::pickFrom(pool);
        if (!type) break;
        picked.push_back(*type);
    }
    return picked;
}

// Gives 0 when no hero definitions are loaded.
int LineupBuilder::anyHeroType() const {
    std::vector<int> types;
    for (const auto& [type, definition] : player_.heroDefs) types.push_back(type);
    return RandomDraws::pickFrom(types).value_or(0);
}

int LineupBuilder::bracket(std::size_t index) const {
    // The scoreboard reward empties the bracket: missing entries read as 0.
    return index < player_.mapParams.size() ? player_.mapParams[index] : 0;
}

std::string LineupBuilder::name(const WorldObject& world) const { return world.name.str(); }
bool LineupBuilder::vietnamese() const { return player_.l.get() == 1; }

// Each hero joins the list before the next one is built, because a slot of 0 is resolved against
// the heroes already waiting there. When the factory makes no hero the line-up is simply one
// shorter.
void LineupBuilder::enemy(int heroType, int level, int kind, int slot) {
    if (HeroObject* hero =
            heroes_.buildHero(heroType, level, kind, host_.lineupPlayerUnits(), host_.lineupEnemyUnits(), slot))
        player_.opponentHeroes.pushBack(hero);
}

void LineupBuilder::ally(int heroType, int level, int kind, int slot) {
    if (HeroObject* hero =
            heroes_.buildHero(heroType, level, kind, host_.lineupPlayerUnits(), host_.lineupEnemyUnits(), slot))
        player_.escortHeroes.pushBack(hero);
}

// `level` is called again for each hero, so a callback that draws at random gives every hero its
// own level.
void LineupBuilder::enemies(const std::vector<int>& types, int kind, const std::function<int()>& level) {
    for (const int type : types) enemy(type, level(), kind);
}

// True means the battle can go on, even with empty lists; false means the world's check, the
// character's level or the siege's map could not be used. The lists are cleared before any of
// these tests, so no heroes of the previous wave survive a false return.
bool LineupBuilder::build(WorldObject& world, int wave) {
    player_.opponentHeroes.clear();
    player_.escortHeroes.clear();
    if (host_.forCity()) player_.opponentItems.clear();
    // Such a world gets no line-up from here, just the battle timer, and that on the first wave
    // alone so later waves don't restart it.
    if (world.m.get() >= 1) {
        if (wave == 1) player_.battleTimer.set(kBossSeconds);
        return true;
    }
    if (world.progressCheck.get() != actions_.getWorldCk(&world)) {
        // Never from map 1 itself: the travel would come straight back here.
        if (world.i.get() != kFallbackMap) host_.lineupTravel(kFallbackMap);
        return false;
    }
    // On plain maps "t" is the victory count the result screen keeps; a line-up must not touch it.
    if (!world.countsVictories()) {
        world.countdown.set(kReopenMinutes);
        // Must follow the countdown change: the next build compares this stored value with one
        // computed afresh from the world.
        world.progressCheck.set(actions_.getWorldCk(&world));
    }
    const int characterLevel = heroes_.verifiedCharacterLevel();
    if (characterLevel < 0) return false;
    const int level = lineupLevel(world.l.get(), teamLevel());
    if (world.i.get() == 30) {
        buildTournament(world, characterLevel, level);
        return true;
    }
    return buildMap(world, wave, characterLevel, level);
}

// The stage number decides all levels. A map with z 2, a second stat of 0 and viewToReopen 3 gives
// 15 * 2 + 3 = 33. Outside the city case the tower stands at 120 and the AI heroes are asked for
// at the stage itself; otherwise levels grow by one per three stages.
bool LineupBuilder::buildSiege(int wave, int characterLevel) {
    const WorldObject* stageMap = player_.worldDefs.objectForKey(player_.stageParam.get());
    if (!stageMap) return false;
    const GuardedReads reads(actions_, player_.character.get());
    const int stage = 15 * stageMap->z.get() + 495 * reads.stat(CharacterRead::SiegeSecond) + player_.viewToReopen.get();
    const int n = aiCount(wave, characterLevel);
    if (!host_.forCity()) {
        enemy(kTowerType, 120, 1, 11);
        host_.addAIToPhoban(n, 0, 4, stage);
    } else {
        const int next = stage + 1;
        const int thirds = next / 3;
        // Stage 33 makes next 34, thirds 11 and this level 12.
        const int aiLevel = thirds + 1;
        int towerLevel = aiLevel;
        if (next >= kSiegeTowerStage) {
            towerLevel = 120;
        } else if (thirds > 8) {
            // From AI level 10 on, the tower is lowered by up to 5, the same rule
            // HeroClass::aiLevel states for AI heroes. Level 12 gives a tower between 7 and 12; 9
            // and below are used as they are.
            towerLevel = trunc(static_cast<float>(aiLevel) - r() * 5.0f);
        }
        enemy(kTowerType, towerLevel, 1, 11);
        host_.addAIToPhoban(n, 0, 4, aiLevel);
    }
    host_.lineupGuards(kSiegeGuards);
    host_.lineupToast("Tấn công phá thành");
    return true;
}

// Ten tries at random gear, then one draw for an extra item. A try that hits something else is
// spent, not repeated, so the gear part yields anywhere from 0 to 10 items, and the same
// definition may drop twice.
void LineupBuilder::dropTreasure() {
    std::vector<ItemObjectOpen*> definitions;
    for (const auto& [id, definition] : player_.itemDefs) definitions.push_back(definition);
    for (int k = 0; k < kTreasureTries; ++k) {
        const std::optional<ItemObjectOpen*> drawn = RandomDraws::pickFrom(definitions);
        if (!drawn) break;
        const int type = (*drawn)->t.get();
        if (type >= 1 && type <= kLastGearType && (*drawn)->g.get() == 0) dropItem((*drawn)->i.get());
    }
    const int d = trunc(r() * 100.0f);
    for (const TreasureRow& row : kTreasureDrops)
        if (d >= row.from && d <= row.to) dropItem(row.item);
}

void LineupBuilder::dropItem(int definitionId) {
    ItemObjectOpen* definition = player_.itemDefs.objectForKey(definitionId);
    if (!definition) return;
    ItemObject* item = actions_.newItem(definition, 1, 0, 0, true, 0, 0, newItemFirstCheck(0, 1, 0, definitionId), 0,
                                        newItemSecondCheck(0));
    if (!item) return;
    // The check is computed from the same id and source that the call carries, so a change to one
    // has to be made in both.
    actions_.addFridx(item, kTreasureSource, addFridxCheck(definitionId, kTreasureSource));
    const float x = 50.0f + r() * 700.0f;
    const float y = 100.0f + r() * 300.0f;
    host_.lineupGroundItem(item, engine::Vec2(x, y));
}

// The floor comes from the character, not from the wave, and is copied into the map round, where a
// negative value becomes 0 because the round is unsigned.
void LineupBuilder::buildTower(WorldObject& world) {
    const int floor = player_.character->idx50.get();
    player_.mapRound.set(static_cast<unsigned>(std::max(floor, 0)));
    // Stays in force for a negative floor, which matches no row of the table.
    int guards = 5;
    for (const FloorRow& row : kTowerGuards) {
        if (floor < row.fromFloor) continue;
        guards = row.guards;
        break;
    }
    // Floor 20 gives 7 guards at level 65; floor 0 gives 5 guards at level 5.
    for (int k = 0; k < guards; ++k) enemy(112, 3 * floor + 5, 10);
    if (floor > 0) {
        host_.lineupToast(formatText("[HT]Đã vào %s tầng thứ %d", world.name.c_str(), floor));
        host_.lineupFeed(kInfoFeed, formatText("[HT]%s tầng %d", world.name.c_str(), floor));
        host_.lineupFeed(kInfoFeed, "đã mở");
    } else {
        host_.lineupToast(formatText("[HT]Đã vào %s", world.name.c_str()));
        host_.lineupFeed(kInfoFeed, formatText("[HT]%s đã mở", world.name.c_str()));
    }
}

// Round 0 means no bracket has been drawn yet. Entries 0-39 hold hero types and 40-79 their levels
// in the same order, the player's squad taking the first five of each; from 80 on they hold round
// numbers.
void LineupBuilder::buildTournament(WorldObject& world, int, int level) {
    int wave = static_cast<int>(player_.mapRound.get());
    if (wave == 0) {
        std::vector<std::int32_t>& entries = player_.mapParams;
        entries.assign(kBracketSize, 0);
        const GuardedReads reads(actions_, player_.character.get());
        for (std::size_t k = 0; k < 5 && k < player_.squad.size(); ++k) {
            entries[k] = player_.squad[k]->a.get();
            entries[40 + k] = reads.hero(HeroRead::Level, player_.squad[k]);
        }
        const std::vector<int> types = classes(35, false);
        // Exactly 35 types fill entries 5 to 39. One more would run into the levels that begin at
        // 40.
        std::copy(types.begin(), types.end(), entries.begin() + 5);
        for (std::size_t k = 45; k < 80; ++k) entries[k] = std::min(trunc(static_cast<float>(level) + r() * 5.0f), 100);
        // With all round marks at 1, the first round meets the team at index 85.
        std::fill(entries.begin() + 80, entries.end(), 1);
    }
    if (wave == 0 || host_.forCity()) {
        wave = 1;
        player_.mapRound.set(1);
    }
    for (std::size_t index = 85; index < kBracketSize; ++index) {
        // Missing entries read as 0 and the round is at least 1 here, so an emptied bracket
        // matches nothing and no opponents are added.
        if (bracket(index) != wave) continue;
        const std::size_t k = index - 85;
        // Index 85 gives k = 0, types 5-9 and levels 45-49; index 90 gives k = 5, types 10-14 and
        // levels 50-54. The round is added after the cap of 100 set at the draw, so a level of 100
        // fights at 103 in round 3.
        for (std::size_t j = 0; j < 5; ++j) enemy(bracket(5 + k + j), bracket(45 + k + j) + wave, 4);
        host_.lineupFeed(kInfoFeed, formatText("%s vòng %d", world.name.c_str(), wave));
        return;
    }
}

bool LineupBuilder::buildMap(WorldObject& world, int wave, int characterLevel, int level) {
    const bool city = host_.forCity();
    const int n = aiCount(wave, characterLevel);
    const char* mapName = world.name.c_str();
    // Returns a callback that draws anew at each call and captures its numbers by value, so it
    // stays valid after this helper returns. The cap applies after truncation.
    const auto drawn = [](int base, float span, int cap) {
        return [=] { return std::min(trunc(static_cast<float>(base) + r() * span), cap); };
    };
    const auto towers = [&](int enemyLevel) { enemy(kTowerType, enemyLevel, 1, 11); };
    // Five classes against the player's own tower, each side with a tower behind it.
    const auto towerDuel = [&](const std::function<int()>& classLevel) {
        enemies(classes(5, false), 4, classLevel);
        towers(120);
        ally(kTowerType, 120, -1, 11);
    };
    switch (world.i.get()) {
    case 29: enemy(109, level, 10, 5); break;
    case 31:
        if (wave == 5) enemy(kTowerType, level, 10, 11);
        host_.addAIToPhoban(n, 106, 3, level);
        if (wave == 5) host_.addAIToPhoban(1, 130, 10, level);
        host_.lineupFeed(kSystemFeed, formatText("[HT]%s tầng %d", mapName, wave));
        break;
    case 32:
        if (wave == 12) enemy(126, 100, 10, city ? 0 : 5);
        // The fixed slots 1 to 3 are filled before the class heroes, whose slot of 0 then finds
        // them taken. On wave 12 these three are level 80 and the classes 100.
        for (int slot = 1; slot <= 3; ++slot) enemy(131, 5 * wave + 20, 10, slot);
        enemies(classes(3, false), 4, [wave] { return 5 * wave + 40; });
        towers(120);
        host_.lineupFeed(kSystemFeed, formatText("[HT]%s cửa %d", mapName, wave));
        break;
    case 33: {
        const int type = anyHeroType();
        // A level 80 character meets five heroes of one type between 30 and 50.
        enemies(repeat(5, type), 4, [characterLevel] { return trunc(static_cast<float>(characterLevel - 30) - r() * 20.0f); });
        break;
    }
    case 35:
    case 44: host_.addAIToPhoban(n, 0, 4, level); break;
    case 37: {
        const int d = trunc(r() * 100.0f);
        int boss = 109;
        for (const BossRow& row : kTreasureBosses) {
            if (d > row.upTo) continue;
            boss = row.type;
            break;
        }
        // Characters up to level 19 count as 20. At level 50 the boss is drawn between 50 and 70,
        // and its ten helpers start from the boss's level and go up to 20 above it.
        const float base = characterLevel > 19 ? static_cast<float>(characterLevel) : 20.0f;
        const int q = trunc(base + r() * 20.0f);
        enemy(boss, q, 10, !city || boss == 109 ? 5 : 0);
        enemies(repeat(10, 104), 1, [q] { return trunc(static_cast<float>(q) + r() * 20.0f); });
        if (!city) dropTreasure();
        break;
    }
    case 38: enemies(repeat(3, 127), 10, [] { return 50; }); break;
    case 39: {
        if (player_.fix39.get() < 0) player_.fix39.set(0);
        // Waves 0 to 3 pick the row directly and later ones stay on the last: wave 1 uses base 75,
        // wave 6 base 95.
        const WaveRow& row = kDesertWaves[static_cast<std::size_t>(std::clamp(wave, 0, 3))];
        const int bonus = player_.fix39.get();
        // The bonus is added outside the cap, so levels can pass 120: a draw of 126 is cut to 120,
        // and a bonus of 10 makes it 130.
        enemies(classes(n, false), 4, [&] { return bonus + std::min(trunc(row.base + r() * row.span), kLevelCap); });
        host_.lineupToast(formatText("%s %s %d", mapName, actions_.getText(kRoundsText).c_str(), wave));
        host_.lineupFeed(kInfoFeed, formatText("%s %d", mapName, wave));
        break;
    }
    case 40: towerDuel(drawn(60, 60.0f, 120)); break;
    case 42:
        enemies(classes(5, false), 4, drawn(city ? 30 : 70, 60.0f, 130));
        towers(100);
        enemies(repeat(3, 126), 10, [] { return 30; });
        break;
    case 43: host_.addAIToPhoban(2, 105, 10, level); break;
    case 45: {
        const int p = trunc(static_cast<float>(characterLevel) + r() * 10.0f);
        for (int slot = 1; slot <= 3; ++slot) enemy(131, p + 5 * wave, 10, slot);
        // A type of 0 draws from the class pool, and a level of 0 asks for the band around the
        // character's level instead of the map's.
        host_.addAIToPhoban(n, 0, 4, 0);
        if (wave == 5) host_.addAIToPhoban(1, 129, 10, 0);
        host_.lineupFeed(kSystemFeed, formatText("[HT]%s khu %d", mapName, wave));
        break;
    }
    case 46: towerDuel(drawn(100, 30.0f, 130)); break;
    case 47: {
        const int v = level < kLevelCap ? level - 20 : 100;
        const int guards = wave < 3 ? 2 : wave < 5 ? 3 : 5;
        // At level 80 v is 60, so wave 4 brings three guards and four heroes of type 131, all at
        // 72.
        enemies(repeat(guards, 125), 10, [=] { return v + 3 * wave; });
        if (wave == 5) enemy(130, level, 10);
        enemies(repeat(4, 131), 10, [=] { return v + 3 * wave; });
        host_.lineupFeed(kSystemFeed, formatText("[HT]%s khu %d", mapName, wave));
        break;
    }
    case 50: buildTower(world); break;
    case 52:
        ally(133, trunc(50.0f + r() * 100.0f), -1, 11);
        host_.addAIToPhoban(3, 106, 1, 0);
        // Adds the extra unit on waves 3, 7, 11 and so on.
        if (wave % 4 == 3) host_.addAIToPhoban(1, 127, 10, 0);
        break;
    case 53: {
        enemies(repeat(5, 125), 3, [wave] { return 5 * wave + 20; });
        ally(kTowerType, 120, -1, 11);
        // The definition is needed just for its name; without it the message is left out and the
        // battle still starts.
        if (const MonterObjectOpen* tower = player_.monterDefs.objectForKey(kTowerType))
            host_.lineupToast(formatText(vietnamese() ? "Bảo vệ %s" : "Protect %s", tower->name.c_str()));
        break;
    }
    case 54: {
        if (player_.fix54.get() < 0) player_.fix54.set(0);
        // fix54 moves the whole range: at 15, outside the city case, opponents are between 85 and
        // 95. The cap of 1 << 30 is far beyond these levels, so it leaves them uncut. Maps 61 and
        // 111 to 114 build on the same counter.
        towerDuel(drawn(player_.fix54.get() + (city ? 30 : 70), 10.0f, 1 << 30));
        host_.lineupToast("Cần phá hủy trụ của đối phương");
        host_.lineupFeed(kInfoFeed, "Cần phá hủy trụ của đối phương");
        break;
    }
    case 55: return buildSiege(wave, characterLevel);
    case 56: {
        if (city) {
            // `wave` is a local copy, so the raised number is also written to the map round to
            // outlast this call.
            ++wave;
            player_.mapRound.set(static_cast<unsigned>(wave));
        }
        // Five different classes, all at one level: wave 2 gives 110.
        enemies(classes(5, true), 4, [wave] { return 5 * wave + 100; });
        host_.lineupToast(formatText("%s vòng %d bắt đầu", mapName, wave));
        break;
    }
    case 61: {
        const int type = anyHeroType();
        enemies(repeat(6, type), 4, drawn(player_.fix54.get() + 70, 10.0f, 1 << 30));
        break;
    }
    case 111:
    case 112:
    case 113:
    case 114:
        enemies(classes(9, true), 4, drawn(player_.fix54.get() + (city ? 50 : 70), 10.0f, 1 << 30));
        break;
    // A map without a recipe leaves both lists empty and still counts as built.
    default: break;
    }
    return true;
}

}  // namespace game
