/*
 * Places the enemies that belong to a map once its mechanism opens. Constructing the object copies
 * the wave and the map's level and makes the random draw for the shared spawn level; opening then
 * finds the map's row and runs its handler. Handlers place groups through one helper, which uses
 * that shared level, or a single boss through another, which takes a level of its own.
 */
#include "screens/battle/MechanismOpening.h"

#include <algorithm>
#include <array>
#include <vector>

#include "battle/HeroClass.h"
#include "battle/MapClass.h"
#include "core/ControlChatPlay.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "screens/battle/play.h"

namespace game {
namespace {

constexpr int kBossKind = 10;
constexpr int kSquadKind = 4;
constexpr int kFinalWave = 4;
constexpr int kWarningLine = 2;
constexpr int kMostAtOnce = 5;
/// The slot a lone boss takes when no ranked team waits; 0 lets it pick.
constexpr int kBossSlot = 5;

// The handlers are public because this table, outside the class, takes their addresses.
struct MechanismRow {
    int map;
    MechanismOpening::Handler open;
};
constexpr std::array<MechanismRow, 10> kRows{{
    {29, &MechanismOpening::map29}, {33, &MechanismOpening::map33}, {35, &MechanismOpening::map35},
    {38, &MechanismOpening::map38}, {43, &MechanismOpening::map43}, {44, &MechanismOpening::map44},
    {50, &MechanismOpening::map50}, {52, &MechanismOpening::map52}, {53, &MechanismOpening::map53},
    {55, &MechanismOpening::map55},
}};

std::string mapName(const play& screen) {
    const WorldObject* world = screen.getWorld();
    return world ? world->name.str() : std::string();
}

}  // namespace

int MechanismOpening::spawnLevel(std::span<const int> squadLevels, int mapLevel) {
    int highest = 0;
    long sum = 0;
    for (const int level : squadLevels) {
        highest = std::max(highest, level);
        sum += level;
    }
    const int average = squadLevels.empty() ? 0 : static_cast<int>(sum / static_cast<long>(squadLevels.size()));
    // Halfway between the average and the highest, so one strong hero raises it only in part.
    // Levels 40, 50 and 60 give 60 - 10 / 2 = 55. On a map of level 45, 50 is below 55 and r = 0.5
    // gives 52.5, cut to 52; on a map of level 50 the test fails and the value is 45 + 10 r.
    const int base = highest - (highest - average) / 2;
    const double r = RandomDraws::uniform();
    const double value = mapLevel + 5 < base ? base - 5.0 * r : mapLevel - 5.0 + 10.0 * r;
    return std::min(static_cast<int>(value), kMostSpawnLevel);
}

MechanismOpening::MechanismOpening(play& screen) : screen_(screen) {
    PlayerClass& player = *screen.getPlayer();
    wave_ = static_cast<int>(player.mapRound.get());
    const WorldObject* world = screen.getWorld();
    mapLevel_ = world ? world->l.get() : 0;
    const GuardedReads reads(screen, player.character.get());
    std::vector<int> levels;
    for (HeroObject* hero : player.squad) levels.push_back(reads.hero(HeroRead::Level, hero));
    spawnLevel_ = spawnLevel(levels, mapLevel_);
}

bool MechanismOpening::open(int mapId) {
    for (const MechanismRow& row : kRows)
        if (row.map == mapId) {
            (this->*row.open)();
            return true;
        }
    return false;
}

// --- helpers

void MechanismOpening::ai(int count, int heroType, int kind) { screen_.addAIToPhoban(count, heroType, kind, spawnLevel_); }

void MechanismOpening::toast(const std::string& text) { screen_.openMessage(text); }

// The signed type matters to the sum in finalWave: wave 0 with an empty squad gives -1, which the
// clamp lifts to 1.
int MechanismOpening::squadSize() const { return static_cast<int>(screen_.getPlayer()->squad.size()); }

void MechanismOpening::placeBoss(int heroType, int level) {
    MapClass* map = screen_.getMap();
    HeroClass* builder = screen_.getHeroClass();
    if (!map || !builder) return;
    const int slot = screen_.getPlayer()->opponentHeroes.empty() ? kBossSlot : 0;
    if (HeroObject* hero = builder->buildHero(heroType, level, kBossKind, &map->playerUnits, &map->enemyUnits, slot))
        map->addMonter(nullptr, hero, true);
}

void MechanismOpening::finalWave(const char* line, int bossType, bool drawSquadType) {
    if (wave_ == kFinalWave) {
        if (ControlChatPlay* feed = screen_.getFeed()) feed->addChat(kWarningLine, line);
        toast(line);
        ai(1, bossType, kBossKind);
    }
    // Drawn after the last stand's boss is placed; type 0 lets the placing draw its own.
    const HeroObjectOpen* type = drawSquadType ? screen_.getPlayer()->heroDefs.randomObject() : nullptr;
    // This group comes on top of the boss. Wave 2 with three heroes gives 4; wave 4 with three
    // gives 6, cut to 5.
    ai(std::clamp(wave_ + squadSize() - 1, 1, kMostAtOnce), type ? type->i.get() : 0, kSquadKind);
}

// --- the maps

void MechanismOpening::map29() {
    toast(formatText("Cơ quan thứ %d/5 [%s] đã mở", wave_, mapName(screen_).c_str()));
    // Rises by 5 a wave and, unlike the shared spawn level, has no cap: map level 40, wave 3 and r
    // = 0.5 give 55.
    placeBoss(109, static_cast<int>(mapLevel_ - 5.0 + 10.0 * RandomDraws::uniform() + 5.0 * wave_));
}

void MechanismOpening::map33() { finalWave("-Cần vượt qua ải cuối cùng này", 129, true); }

// Places nobody: it sets the battle timer, then moves the screen to map 36.
void MechanismOpening::map35() {
    screen_.getPlayer()->battleTimer.set(3600);
    screen_.updateMap(36, false, false, false);
}

void MechanismOpening::map38() {
    if (wave_ == 3)
        ai(1, 128, kBossKind);
    else
        ai(3, 127, kBossKind);
}

void MechanismOpening::map43() {
    toast(formatText("Cơ quan [%s] đã mở", mapName(screen_).c_str()));
    ai(2, 105, kBossKind);
    ai(1, 129, kBossKind);
}

void MechanismOpening::map44() { finalWave("-Võ lâm minh chủ xuất hiện", 130, false); }

void MechanismOpening::map50() { ai(1, 130, kBossKind); }

void MechanismOpening::map52() {
    ai(3, 106, 1);
    // True for waves 3, 7, 11 and so on, which get a boss beside the three.
    if (wave_ % 4 == 3) ai(1, 127, kBossKind);
}

void MechanismOpening::map53() {
    toast(formatText("Cơ quan thứ %d đã mở", wave_));
    // Waves 1 to 9 bring 2, 2, 4, 3, 3, 5, 4, 4 and 6, so each third wave stands above its
    // neighbours.
    ai(wave_ / 3 + (wave_ % 3 == 0 ? 3 : 2), 125, kBossKind);
    if (wave_ == 9) ai(1, 130, kBossKind);
}

void MechanismOpening::map55() {
    PlayerClass& player = *screen_.getPlayer();
    // The wave is kept twice, in the player and in this object's copy, so both are set.
    player.mapRound.set(3);
    wave_ = 3;
    toast(formatText("Cơ quan [%s] đã mở. Đại tướng xuất hiện", mapName(screen_).c_str()));
    const GuardedReads reads(screen_, player.character.get());
    const int progress = reads.stat(CharacterRead::SiegeSecond);
    const WorldObject* campaign = player.worldDefs.objectForKey(player.stageParam.get());
    const int order = campaign ? campaign->z.get() : 0;
    double level = (15 * order + 495 * progress + player.viewToReopen.get() + 1) / 3 + 1;
    // Up to 9 the level is fixed and no number is drawn. Order 2, progress 0 and viewToReopen 5
    // give 36 / 3 + 1 = 13, and r = 0.5 lowers it to 10.5, cut to 10.
    if (level > 9) level -= 5.0 * RandomDraws::uniform();
    placeBoss(126, static_cast<int>(level));
}

}  // namespace game
