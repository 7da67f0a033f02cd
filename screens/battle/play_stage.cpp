// The end of a stage: what a cleared enemy side opens on each map, the death rules of the
// scoring and tower maps, the tournament bracket, the siege campaign and the result screen.
#include <box2d/box2d.h>

#include <algorithm>
#include <array>

#include "battle/BattleOverMark.h"
#include "battle/MapClass.h"
#include "battle/MapObject.h"
#include "battle/PlayProcess.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/ControlChatPlay.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedCalls.h"
#include "core/InterfaceJNI.h"
#include "core/MonterObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/RuneClass.h"
#include "core/StageCapture.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "engine/PhysicsWorld.h"
#include "engine/SkeletonAnimation.h"
#include "screens/battle/play.h"
#include "views/ViewTags.h"
#include "views/rankings/TkRankEnd.h"

namespace game {
namespace {

constexpr int kChestNpc = 15;
// Must equal the constant of the same name in play_npc.cpp, because openNpc31 removes the figure
// that is placed here.
constexpr int kMechanismNpc = 31;
constexpr int kCityPortal = 1;
constexpr int kTypeTwoPortal = 2;
constexpr int kSaveAll = 28;
constexpr int kSaveConfig = 23;
// A unit type, compared with hero->a. It has nothing to do with map 111, which is the first of the
// faction maps in the table below.
constexpr int kTower = 111;
constexpr int kScoreBoss = 126;
constexpr int kTowerKiller = 131;
constexpr int kHpBar = 11;
constexpr int kFallenText = 346;
constexpr int kOwnTowerText = 335;
constexpr int kEnemyTowerText = 336;
constexpr int kCorruptText = 289;
constexpr int kArenaText = 251;
constexpr int kPortalText = 229;
constexpr int kScoreMap = 42;
constexpr int kReviveSeconds = 5;
// Eight groups of five from index 80 on end at 119, so 120 is the smallest bracket that setGroup
// can write to without running past the end.
constexpr std::size_t kBracketSize = 120;

/// What a cleared enemy side does on a map; the parameters' meaning is the rule's.
enum class StageRule {
    LastWave,     ///< wave `limit`: portal; else wave + 1 and a mechanism
    NextFloor,    ///< wave below `limit`: wave + 1 and a portal back to the map; else portal
    CountWaves,   ///< wave + 1; a new wave up to `limit`: mechanism; else portal
    Tower,        ///< as CountWaves, and the tower floor rises at the portal
    Tournament,
    Trial,        ///< wave := 100 and a mechanism
    Vault,        ///< a chest, else a city portal unless one stands
    Arena,
    Sanctuary,
    Faction,      ///< a chest, and the tower, fair and faction AI grow stronger
};
// One rule for the maps first to last, both included. How limit is compared differs by rule:
// LastWave wants equality, NextFloor at least the limit, Arena more than the limit, and CountWaves
// tests the wave after raising it.
struct StageRow {
    int first;
    int last;
    StageRule rule;
    int limit;
    const char* word;  ///< the feed's "%s <word> %d" of NextFloor
    int shownOffset;   ///< added to the new wave in that line
    int portal;        ///< portal type at the end
};
// Looked up from the top with the first match winning, so the order is free only as long as the
// ranges do not overlap. The array size has to follow when a row is added.
constexpr std::array<StageRow, 18> kStageRows{{
    {29, 29, StageRule::LastWave, 5, "", 0, kCityPortal},
    {30, 30, StageRule::Tournament, 3, "", 0, kCityPortal},
    {31, 31, StageRule::NextFloor, 5, "tầng", 0, kCityPortal},
    {32, 32, StageRule::NextFloor, 12, "cửa", 1, kCityPortal},
    {33, 33, StageRule::CountWaves, 4, "", 0, kCityPortal},
    {44, 44, StageRule::CountWaves, 4, "", 0, kCityPortal},
    {35, 35, StageRule::Trial, 0, "", 0, 0},
    {37, 37, StageRule::Vault, 0, "", 0, kCityPortal},
    {38, 38, StageRule::LastWave, 3, "", 0, kCityPortal},
    {39, 39, StageRule::Arena, 4, "", 0, kCityPortal},
    {43, 43, StageRule::CountWaves, 2, "", 0, kCityPortal},
    {45, 45, StageRule::NextFloor, 5, "khu", 1, kTypeTwoPortal},
    {47, 47, StageRule::NextFloor, 5, "khu", 1, kTypeTwoPortal},
    {50, 50, StageRule::Tower, 1, "", 0, kTypeTwoPortal},
    {52, 53, StageRule::CountWaves, 9, "", 0, kTypeTwoPortal},
    {55, 55, StageRule::LastWave, 3, "", 0, kCityPortal},
    {56, 56, StageRule::Sanctuary, 5, "", 0, 0},
    {111, 114, StageRule::Faction, 0, "", 0, 0},
}};
constexpr int kSiegeMap = 55;

// Map 113 finds the 111 to 114 row. Null means the map has no stage rule, and checkEndWin then
// decides by the world's own m.
const StageRow* stageRowOf(int mapId) {
    for (const StageRow& row : kStageRows)
        if (mapId >= row.first && mapId <= row.last) return &row;
    return nullptr;
}

/// The tournament's eight groups of five entries, A (the player's) first.
constexpr std::size_t kGroupSize = 5;
// Group 0 starts at 80, group 1 at 85 and group 7 at 115.
constexpr std::size_t groupStart(int group) { return 80 + kGroupSize * static_cast<std::size_t>(group); }

std::string monsterName(const PlayerClass& player, int id) {
    const MonterObjectOpen* definition = player.monterDefs.objectForKey(id);
    return definition ? definition->name.str() : std::string();
}

// Marks all five members of a group with the round they have reached. It does not test the size
// itself; updateMap30 does that before calling.
void setGroup(std::vector<std::int32_t>& bracket, int group, int round) {
    std::fill_n(bracket.begin() + static_cast<std::ptrdiff_t>(groupStart(group)), kGroupSize, round);
}

}  // namespace

// Decides what follows when the last enemy falls. True means the stage is over; false means either
// that enemies remain, that the guards refused, or that the fight goes on through a mechanism,
// place or chest. Nothing is changed until both tests at the top have passed.
bool play::checkEndWin() {
    if (!mapClass_ || !mapClass_->enemyUnits.empty()) return false;
    if (!checkStageGuards()) return false;
    stopTurns();
    PlayerClass& player = *getPlayer();
    const int map = mapId();
    // A copy taken before any rule changes the round. The cases below compare and print from this
    // old value, so wave + 1 stays right even after setWave or updateMap30 has moved the stored
    // one.
    const int wave = static_cast<int>(player.mapRound.get());
    const auto setWave = [&](int value) { player.mapRound.set(static_cast<unsigned>(value)); };
    // Placing the figure does not itself bring enemies. The player has to find and open it, which
    // leads to openNpc31.
    const auto mechanism = [&] {
        mapClass_->addNPCToMap(kMechanismNpc, 0);
        if (chatFeed_) chatFeed_->addChat(4, "Đi tìm cơ quan để mở");
        getDelegate()->openMessage("Mau chóng đi tìm cơ quan để mở");
    };
    const auto chest = [&] {
        mapClass_->addNPCToMap(kChestNpc, 0);
        if (chatFeed_) chatFeed_->addChat(4, "Phát hiện rương cổ giữa bản đồ");
    };
    const auto opened = [&](const std::string& first) {
        if (!chatFeed_) return;
        chatFeed_->addChat(4, first);
        chatFeed_->addChat(4, "đã mở");
    };
    const StageRow* row = stageRowOf(map);
    if (!row) return currentWorld_->m.get() <= 0;
    switch (row->rule) {
        case StageRule::LastWave:
            // On map 29, with a limit of 5, clearing wave 5 opens the portal and clearing wave 4
            // sets 5 and places a mechanism. Being an equality, a wave beyond the limit would go
            // on counting.
            if (wave == row->limit) {
                // The siege is recorded before the portal is opened, and only on the last wave.
                if (map == kSiegeMap) updateChiemthanh();
                openPortToCity(row->portal);
                return true;
            }
            setWave(wave + 1);
            mechanism();
            return false;
        case StageRule::NextFloor:
            if (wave >= row->limit) {
                openPortToCity(row->portal);
                return true;
            }
            setWave(wave + 1);
            mapClass_->addPlaceToMap(map, 0);
            // The shown number is the new wave plus the row's offset: clearing wave 1 announces 2
            // on map 31 and 3 on map 32.
            opened(formatText("[HT]%s %s %d", currentWorld_->name.c_str(), row->word, wave + 1 + row->shownOffset));
            return false;
        case StageRule::CountWaves:
        case StageRule::Tower:
            setWave(wave + 1);
            // The raised wave is what counts. With a limit of 4, clearing wave 3 sets 4 and places
            // a mechanism, while clearing wave 4 stores 5 and opens the portal.
            if (wave + 1 <= row->limit) {
                mechanism();
                return false;
            }
            // The tower floor rises only here, at the end of its waves. The check words are stored
            // between the change and saveData, so the saved hero carries words that match its new
            // floor.
            if (row->rule == StageRule::Tower) {
                CharObject& hero = *character();
                hero.idx50.set(hero.idx50.get() + 1);
                storeCheckWords(hero);
                getDelegate()->saveData(false);
            }
            openPortToCity(row->portal);
            return true;
        case StageRule::Tournament:
            // Moves the round forward itself, so this case does not call setWave. The old wave
            // still decides: after round 3 the portal opens, and after round 1 the feed names
            // round 2.
            updateMap30(true);
            if (wave >= row->limit) {
                openPortToCity(row->portal);
                return true;
            }
            mapClass_->addPlaceToMap(map, 0);
            opened(formatText("[HT]%s vòng %d", currentWorld_->name.c_str(), wave + 1));
            return false;
        case StageRule::Trial:
            setWave(100);
            mechanism();
            return false;
        case StageRule::Vault: {
            // Both draws must succeed for a chest. For even draws between 0 and 1 that is 0.85
            // times 0.95, or about 81 percent.
            const bool first = RandomDraws::fraction() > 0.15f;
            const bool second = RandomDraws::fraction() < 0.95f;
            if (first && second) {
                chest();
                return false;
            }
            // A place whose kind is below 3 counts as a portal already standing, so clearing the
            // map again does not add another.
            const bool portalStands = std::any_of(mapClass_->places.begin(), mapClass_->places.end(),
                                                  [](const MapObject* place) { return place->kind.get() < 3; });
            if (!portalStands) openPortToCity(row->portal);
            // The vault reports false even when it has opened a portal, so callers cannot take the
            // result as a sign that one is there.
            return false;
        }
        case StageRule::Arena:
            // Strictly greater, so with a limit of 4, clearing wave 4 still opens a fifth and only
            // clearing wave 5 finishes. The counter is raised before the configuration save so
            // that the save includes it.
            if (wave > row->limit) {
                openPortToCity(row->portal);
                getDelegate()->openMessage("Hoàn thành lôi đài tỷ võ");
                player.fix39.set(player.fix39.get() + 5);
                actionDelegate(kSaveConfig, 0, 0, 0);
                return true;
            }
            setWave(wave + 1);
            mapClass_->addPlaceToMap(map, 0);
            getDelegate()->openMessage(formatText("%s %s %d %s", currentWorld_->name.c_str(), getText(kArenaText).c_str(),
                                                  wave + 1, getText(kPortalText).c_str()));
            return false;
        case StageRule::Faction:
            chest();
            // checkMonterDied8 moves the same counter by 5 up or down when a tower falls.
            player.fix54.set(player.fix54.get() + 5);
            return false;
        case StageRule::Sanctuary: break;
    }
    // The sanctuary, map 56: five chests after the fifth floor, else the next floor.
    if (wave == 5) {
        setWave(6);
        for (int k = 0; k < 5; ++k) mapClass_->addNPCToMap(kChestNpc, 0);
        if (chatFeed_) {
            chatFeed_->addChat(4, "Xuất hiện 5 rương cổ");
            chatFeed_->addChat(4, "Chọn một rương may mắn");
        }
        getDelegate()->openMessage("Xuất hiện 5 rương. Chọn 1 rương để mở");
        return false;
    }
    setWave(wave + 1);
    mapClass_->addPlaceToMap(map, 0);
    if (chatFeed_) chatFeed_->addChat(4, "Vào tầng kế tiếp");
    getDelegate()->openMessage("Mau chóng vào tầng kế tiếp");
    return false;
}

// Advances the tournament by one round after a win. The player's group always goes through, the
// other pairings are decided by chance, and the argument is ignored.
void play::updateMap30(bool) {
    PlayerClass& player = *getPlayer();
    std::vector<std::int32_t>& bracket = player.mapParams;
    // The line-up fills the bracket; a short one is left alone.
    if (bracket.size() < kBracketSize) return;
    const int round = static_cast<int>(player.mapRound.get());
    if (round == 1) {
        setGroup(bracket, 0, 2);
        // Pairs 1, 2 and 3 are groups 2 and 3, 4 and 5, 6 and 7. One of each goes on to round 2,
        // while group 1, paired with the player's, is not advanced.
        for (const int pair : {1, 2, 3}) setGroup(bracket, 2 * pair + (RandomDraws::fraction() < 0.5f ? 0 : 1), 2);
        player.mapRound.set(2);
    } else if (round == 2) {
        setGroup(bracket, 0, 3);
        // Chooses which of the two remaining pairs supplies the finalist. Starting at 100, the ten
        // entries up to 109 cover groups 4 and 5, and only the group that already holds 2 is
        // raised to 3, so the one knocked out in round 1 stays out.
        const std::size_t from = RandomDraws::fraction() < 0.5f ? groupStart(4) : groupStart(6);
        for (std::size_t k = from; k < from + 2 * kGroupSize; ++k)
            if (bracket[k] == 2) bracket[k] = 3;
        player.mapRound.set(3);
    } else if (round == 3) {
        setGroup(bracket, 0, 4);
        player.mapRound.set(4);
        // A null sender makes the scoreboard open in its end mode.
        menuTkRankCallback(nullptr);
    }
}

void play::updateChiemthanh() { StageCapture::updateChiemthanh(*this, *getPlayer()); }

// Death rule of the scoring maps. It returns 1 when the death is settled here for good and 0 when
// the unit's hero has been queued to revive.
int play::checkMonterDied7(int killerId, MonterObject* unit, bool enemySide) {
    MapClass& map = *mapClass_;
    const int type = unit->hero ? unit->hero->a.get() : 0;
    // A killer id of 0 stands for no killer. Otherwise a tower is worth 500 flat and any other
    // unit a tenth of its own score plus 15: a victim with 230 gives 38. The killer's counter 1
    // rises as well, and all this happens before the unit is removed or changes sides.
    if (killerId != 0) {
        if (MonterObject* killer = map.unitsById.objectForKey(killerId)) {
            killer->score.set(killer->score.get() + (type == kTower ? 500 : unit->score.get() / 10 + 15));
            killer->resultCounters[1].set(killer->resultCounters[1].get() + 1);
        }
    }
    if (type == kScoreBoss) {
        map.removeHeroEp(unit, enemySide);
        if (chatFeed_) chatFeed_->addChat(4, formatText("[%s] %s", monsterName(*getPlayer(), 26).c_str(), "bị tiêu diệt"));
        // Adds between 5 and 49 points, with the fraction dropped: a draw of 0.5 gives 27.
        addScoreTo666(kScoreMap, static_cast<int>(5.0f + 45.0f * RandomDraws::fraction()));
        return 1;
    }
    if (type == kTower && (mapId() == 40 || mapId() == 46)) {
        map.removeHeroEp(unit, enemySide);
        const std::string line = formatText("[%s %s] %s", monsterName(*getPlayer(), 11).c_str(),
                                            getText(enemySide ? kEnemyTowerText : kOwnTowerText).c_str(),
                                            getText(kFallenText).c_str());
        getDelegate()->openMessage(line);
        if (chatFeed_) chatFeed_->addChat(4, line);
        return 1;
    }
    // On this map a tower is not removed when it falls. It goes over to the other side with full
    // life, so the fight for it continues.
    if (type == kTower && mapId() == kScoreMap) {
        switchSides(*unit, enemySide);
        return 1;
    }
    unit->resultCounters[0].set(unit->resultCounters[0].get() + 1);
    // The countdown starts with the first hero in the queue. Heroes that fall while it runs join
    // it and do not restart it, so frequent deaths cannot keep putting off the revival.
    if (map.reviveQueue.empty() || map.reviveCountdown.get() < 1) map.reviveCountdown.set(kReviveSeconds);
    // Taken from the unit before removeHeroEp, while the unit is still in place.
    if (unit->hero) map.reviveQueue.pushBack(unit->hero);
    map.removeHeroEp(unit, enemySide);
    return 0;
}

// Turns a fallen tower into a live unit of the opposite side: values and bars, then id and lists,
// then bar image, position, physics body and facing. All of these depend on the side, so a new
// property that does must be changed here too.
void play::switchSides(MonterObject& unit, bool wasEnemy) {
    MapClass& map = *mapClass_;
    HeroObject& hero = *unit.hero;
    // Keeps the unit alive while it is erased from the id table and its old list, before the new
    // ones take hold of it.
    const engine::RefPtr<MonterObject> held(&unit);
    unit.life.set(hero.stat(HeroStat::MaxLife).get());
    unit.mana.set(hero.stat(HeroStat::MaxMana).get());
    showBar(unit, true);
    showBar(unit, false);
    const float r1 = RandomDraws::fraction();
    const float r2 = RandomDraws::fraction();
    const float r3 = RandomDraws::fraction();
    // The 2 in the sum keeps the result above zero. That matters because the sign tells the side,
    // positive for enemies and negative for the player's, and because 0 means no killer in
    // checkMonterDied7.
    const int drawn = RandomDraws::truncate(9999999.0f * r1 + 2.0f + 9999999.0f * r2 +
                                            r3 * static_cast<float>(hero.a.get()) * 9999.0f);
    const bool toEnemy = !wasEnemy;
    const int oldId = unit.unitId.get();
    const int newId = toEnemy ? drawn : -drawn;
    // Re-keyed and moved with its hero, so no stale key or hero list outlives the change.
    map.unitsById.removeObjectForKey(oldId);
    unit.unitId.set(newId);
    map.unitsById.setObject(newId, &unit);
    (wasEnemy ? map.enemyUnits : map.playerUnits).eraseObject(&unit);
    (toEnemy ? map.enemyUnits : map.playerUnits).pushBack(&unit);
    (wasEnemy ? map.enemyHeroes : map.playerHeroes).eraseObject(&hero);
    (toEnemy ? map.enemyHeroes : map.playerHeroes).pushBack(&hero);
    if (auto* bar = dynamic_cast<RuneClass*>(unit.getChildByTag(kHpBar)))
        bar->updateRune(toEnemy ? "mvnamecharhp.png" : "mvnamecharhp2.png");
    // Places units in columns of three, counted from the middle of the map outwards. A hero whose
    // i is 5 gives s = 4, so column 1 and row 1: the offset is 40 + 100 + 20 = 160 and y is 310 -
    // 95 = 215. Enemies stand to the right of the middle, the player's units to the left.
    const int s = hero.i.get() - 1;
    const float width = mapClass_->getRoot() ? mapClass_->getRoot()->getContentSize().width : 0.0f;
    const float offset = 40.0f + static_cast<float>(s / 3) * 100.0f + static_cast<float>(s % 3) * 20.0f;
    const float x = toEnemy ? width / 2.0f + offset : width / 2.0f - offset;
    const float y = 310.0f - static_cast<float>(s % 3) * 95.0f;
    unit.setPosition(x, y);
    // The physics body keeps its own position in metres, so it has to be moved along with the
    // node. Its angle is kept.
    if (unit.body) unit.body->SetTransform(b2Vec2(x / engine::PhysicsWorld::kPixelsPerMetre, y / engine::PhysicsWorld::kPixelsPerMetre), unit.body->GetAngle());
    if (auto* figure = dynamic_cast<engine::SkeletonAnimation*>(unit.skeletonAnimation)) {
        const float scale = unit.displayScale.get();
        // A negative horizontal scale mirrors the figure, so it faces the other way on its new
        // side.
        figure->setScaleX(toEnemy ? scale : -scale);
    }
}

// Death rule for maps decided by a tower. The killer does not matter, every path returns 1, and no
// unit is queued to revive. Only the fall of a tower changes the hero and, if it was the enemy's,
// ends the fight.
int play::checkMonterDied8(int, MonterObject* unit, bool enemySide) {
    MapClass& map = *mapClass_;
    const int type = unit->hero ? unit->hero->a.get() : 0;
    if (type == kTowerKiller) {
        const std::string line = formatText("[%s] %s", monsterName(*getPlayer(), 31).c_str(), "bị tiêu diệt");
        getDelegate()->openMessage(line);
        if (chatFeed_) chatFeed_->addChat(4, line);
    }
    if (type != kTower) {
        engine::log("died 16");
        map.removeHeroEp(unit, enemySide);
        return 1;
    }
    CharObject& hero = *character();
    // Tested before the tower is removed or any score is changed, so a hero that fails the checks
    // neither gains nor loses.
    if (!characterChecks()) return 1;
    engine::log("died 15");
    map.removeHeroEp(unit, enemySide);
    if (chatFeed_) chatFeed_->addChat(4, formatText("[%s] %s", monsterName(*getPlayer(), 11).c_str(), getText(kFallenText).c_str()));
    PlayerClass& player = *getPlayer();
    const float r = RandomDraws::fraction();
    const bool ownTower = !enemySide;
    if (ownTower) {
        // The loss is 25 to 35 points and stops at 0: with a draw of 0.5, 100 becomes 70 and 20
        // becomes 0. An enemy tower adds the same range.
        hero.tlsc.set(std::max(0, static_cast<int>(static_cast<float>(hero.tlsc.get()) - 25.0f - 10.0f * r)));
        player.fix54.set(std::max(0, player.fix54.get() - 5));
    } else {
        hero.tlsc.set(static_cast<int>(static_cast<float>(hero.tlsc.get()) + 25.0f + 10.0f * r));
        player.fix54.set(player.fix54.get() + 5);
    }
    const std::string line =
        formatText("%s [%s]", ownTower ? "Thất bại" : "Chiến thắng", currentWorld_ ? currentWorld_->name.c_str() : "");
    getDelegate()->openMessage(line);
    if (chatFeed_) chatFeed_->addChat(2, line);
    // The score was just changed, so the check words must be stored before the two save actions
    // are sent.
    storeCheckWords(hero);
    actionDelegate(kSaveAll, 0, 0, 0);
    actionDelegate(kSaveConfig, 0, 0, 0);
    // Losing the own tower ends here, with the loss saved. Stopping the turns, the victory mark
    // and the chest follow only from an enemy tower.
    if (ownTower) return 1;
    stopTurns();
    battleOverMark_ = BattleOverMark::victory(hero);
    mapClass_->addNPCToMap(kChestNpc, 0);
    if (chatFeed_) chatFeed_->addChat(4, "Phát hiện rương cổ giữa bản đồ");
    return 1;
}

// Adds a portal to a random map of the type asked for. Type 12 is no type of its own but means 1
// or 2. Maps whose definition no longer matches its check word are left out, and if none remains,
// map 1 or 2 is taken at even odds.
void play::openPortToCity(int mapType) {
    std::vector<int> maps;
    for (const auto& [id, world] : getPlayer()->worldDefs) {
        if (world->staticCheck.get() != getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, world, nullptr)) continue;
        const int type = world->t.get();
        if (type == mapType || (mapType == 12 && (type == 1 || type == 2))) maps.push_back(id);
    }
    if (maps.empty()) {
        mapClass_->addPlaceToMap(RandomDraws::fraction() < 0.5f ? 1 : 2, 0);
        return;
    }
    mapClass_->addPlaceToMap(maps[static_cast<std::size_t>(RandomDraws::pickIndex(static_cast<int>(maps.size())))], 0);
}

void play::openEndgame() {
    if (leaving_) return;
    // With a failed check there is only a message and an advertisement; the result view and its
    // bonus are not reached.
    if (!characterChecks()) {
        getDelegate()->openMessage(getText(kCorruptText));
        InterfaceJNI::showInterstitialAd();
        return;
    }
    // A result already at the front of the list is not opened again, which also keeps the bonus
    // below from being given twice for it.
    if (openViewTags_.front() == tags::kTkRankEnd) return;
    // The sign of the mark tells the outcome: below 0 is a win, which alone earns addTrocyeu, and
    // 0 or more is a defeat. The result view receives the same mark.
    if (battleOverMark_ < 0) {
        getDelegate()->openSound("sound/endwin.ogg");
        addTrocyeu(2);
    } else {
        getDelegate()->openSound("sound/endlost.ogg");
    }
    closeViews();
    setControlsEnabled(false);
    auto* result = dynamic_cast<TkRankEnd*>(addPopup(tags::kTkRankEnd, 0, true));
    if (!result) return;
    // The squad's levels are copied into a vector for the view, so later changes to squadLevels_
    // do not reach that copy.
    result->openTkRank(mapId(), battleOverMark_, mapClass_->playerUnits,
                       std::vector<int>(squadLevels_.begin(), squadLevels_.end()));
}

}  // namespace game
