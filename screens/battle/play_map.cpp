// The battle screen's map entry and the map title.
#include <algorithm>
#include <cstdio>

#include "battle/HeroClass.h"
#include "battle/MapClass.h"
#include "core/Checksums.h"
#include "core/ControlChatPlay.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/ParticleRain.h"
#include "screens/battle/ControlSkillPlay.h"
#include "screens/battle/play.h"

namespace game {
namespace {

// Takes the battle screen to a map and fills it with units. updateMap either leaves for the city
// or loads the tile map, then places the squad, the divine beast and the enemies, in that order.
// getMonterHeroAtk has LineupBuilder prepare a wave when none is waiting; the small lineup methods
// give the builder the chat, the ground, the unit lists and a way back into updateMap.
// updateTranView adds or removes single squad heroes on the running map. All of them work on the
// units held by mapClass_, and heroes whose check words do not hold are kept off the field.
constexpr int kCityTypeLast = 2;
constexpr int kScoreboardType = 7;
constexpr int kScoreboardMap = 30;
constexpr int kCooldownFreeFirst = 5;
constexpr int kCooldownFreeLast = 29;
constexpr int kNoTimerTypeLast = 4;
constexpr int kFirstTurnType = 3;
constexpr int kSiegeMap = 55;
constexpr int kSiegeStagesPerRound = 14;
constexpr int kCooldownText = 198;
constexpr int kTimerText = 249;
constexpr int kSquadRole = -789;
constexpr int kRankedRole = 678;
/// Squad heroes a running battle takes from the formation popup.
constexpr std::size_t kFormationCap = 5;
/// Skills of this kind are passive auras, shown as a looping picture on the unit.
constexpr int kAuraSkillKind = 10;

/// The divine beast: card item 231 carries monster 162, its level in the first option
/// code and its skills in option lines 3-6 (0-based).
constexpr int kBeastItem = 231;
constexpr int kBeastMonster = 162;
constexpr int kBeastLevelCap = 90;
constexpr int kBeastKind = -50;
constexpr int kBeastSlot = 10;
constexpr int kBeastFirstSkillLine = 3;
constexpr int kBeastSkillLines = 4;

bool isRainyType(int type) { return type == 1 || type == 2; }

}  // namespace

// Does nothing once the screen is leaving or while there is no map object. A refused cooldown
// returns before anything of the current map is touched, apart from the scoreboard button.
void play::updateMap(int mapId, bool checkCooldown, bool, bool firstEntry) {
    if (leaving_ || !mapClass_) return;
    PlayerClass& player = *getPlayer();
    WorldObject* world = player.worldDefs.objectForKey(mapId);
    if (world && world->t.get() <= kCityTypeLast) {
        playClick();
        // Set before the delegate calls, so that a further updateMap or updateTranView returns at
        // once.
        leaving_ = true;
        getDelegate()->addModel(kCityModel, 0);
        getDelegate()->removeModel(kBattleModel, true, true);
        return;
    }
    bool cooldownApplies = checkCooldown;
    if (world) {
        const int type = world->t.get();
        const bool scoreboard = type == kScoreboardType || mapId == kPrisonMap || mapId == kScoreboardMap;
        if (scoreboardButton_) {
            scoreboardButton_->setVisible(scoreboard);
            scoreboardButton_->setEnabled(scoreboard);
        }
        // Types 5 to 29 are entered without waiting, even when the caller asks for the check. An
        // unknown map id keeps the caller's wish.
        cooldownApplies = checkCooldown && (type < kCooldownFreeFirst || type > kCooldownFreeLast);
    }
    if (cooldownApplies && mapClass_->mapChangeCooldown.get() >= 1) {
        getDelegate()->openMessage(
            formatText("%s (%ds)", getText(kCooldownText).c_str(), mapClass_->mapChangeCooldown.get()));
        return;
    }
    // Restarts on every entry that gets this far, also on those that skipped the check.
    mapClass_->mapChangeCooldown.set(MapClass::kMapChangeCooldown);
    if (skillBar_) skillBar_->disableAllControl();
    // The units go with the old map; an attack they had pending goes with them.
    pending_ = PendingAttack{};

    // Looked up again because id 0 stands for map 1 from here on.
    world = player.worldDefs.objectForKey(mapId == 0 ? 1 : mapId);
    if (!world) return;
    currentWorld_ = world;
    // The map data must match its check value before anything is loaded from it; otherwise the
    // screen is closed.
    if (world->staticCheck.get() != getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, world, nullptr)) {
        playCloseCallback(nullptr);
        return;
    }
    // Writes the title from currentWorld_, so it has to come after that is set.
    setModel(4);
    ticksOnMap_ = 0;
    infoBoss50();
    const int type = world->t.get();
    // With -1 the timer line further down, which needs at least 1 second, is not shown.
    if (type <= kNoTimerTypeLast) player.battleTimer.set(-1);

    int tileMap = world->i.get();
    if (tileMap == kSiegeMap) {
        const int stages = player.viewToReopen.get();
        // Stages 14, 28 and so on keep the siege map's own tile file; every other stage, 0
        // included, takes the file number from stageParam.
        const bool roundEnd = stages >= 1 && stages % kSiegeStagesPerRound == 0;
        if (!roundEnd) tileMap = player.stageParam.get();
    }
    const std::string path = formatText("map/tmx/mapgame%d.tmx", tileMap);
    // A map without a root has to be built even if this is not the first entry; after that only
    // the tile file is exchanged.
    if (firstEntry || !mapClass_->getRoot()) {
        mapClass_->iniMap(this, path, false);
        mapClass_->physicWorld(true);
    } else {
        mapClass_->updateMap(path);
        mapClass_->physicWorld(false);
    }
    mapClass_->createFixturesObject(false, 0);

    const int seconds = player.battleTimer.get();
    // 125 seconds are shown as 02:05.
    if (seconds >= 1 && chatFeed_)
        chatFeed_->addChat(1, formatText("%s %.2d:%.2d", getText(kTimerText).c_str(), seconds / 60, seconds % 60));

    if (mapClass_->raining.get() && !isRainyType(type)) {
        if (mapClass_->rainNode) mapClass_->rainNode->removeFromParentAndCleanup(true);
        mapClass_->rainNode = nullptr;
        mapClass_->raining.set(false);
    }
    // Rain that is already falling carries over between rainy maps; only a dry screen rolls, with
    // an even chance.
    if (!mapClass_->raining.get() && isRainyType(type) &&
        RandomDraws::uniform() < 0.5) {
        engine::ParticleRain* rain = engine::ParticleRain::create();
        addChild(rain);
        mapClass_->rainNode = rain;
        mapClass_->raining.set(true);
    }

    placeSquad();
    // Runs between the two placements, so it finds the squad on the map but not yet the beast.
    mapClass_->updateTrungbinh2();
    placeDivineBeast();

    character()->map.set(world->i.get());
    // Cleared before the new wave is built, so dropLoot cannot match a unit id left from the
    // previous map.
    mapClass_->bossPresent.set(false);
    mapClass_->bossUnitId.set(0);
    battleOverMark_ = 0;
    if (type >= kFirstTurnType) actionDelegate(2, 0, 0, 0);
    // Later entries keep the round number, and the wave below is built for it.
    if (firstEntry) player.mapRound.set(1);
    getMonterHeroAtk(static_cast<int>(player.mapRound.get()));
}

// A new wave waits until no enemy is left. Opponents already listed in the player are used as they
// are; the builder is asked only when that list is empty, and if it fails nothing is placed.
void play::getMonterHeroAtk(int wave) {
    if (!mapClass_ || !mapClass_->enemyUnits.empty()) return;
    PlayerClass& player = *getPlayer();
    if (player.opponentHeroes.empty()) {
        if (!currentWorld_ || !heroClass_) return;
        if (!LineupBuilder(player, *this, *heroClass_, *this).build(*currentWorld_, wave)) return;
    }
    // Copies: the lists are emptied once everything stands on the map.
    const engine::RefVector<HeroObject> enemies = player.opponentHeroes;
    const engine::RefVector<HeroObject> allies = player.escortHeroes;
    player.opponentHeroes.clear();
    player.escortHeroes.clear();
    // The last argument picks the side: true for enemies, false for escorts.
    for (HeroObject* hero : enemies) mapClass_->addMonter(nullptr, hero, true);
    for (HeroObject* hero : allies) mapClass_->addMonter(nullptr, hero, false);
}

// Each hero goes onto the map as an enemy through the callback, as the builder hands it over.
void play::addAIToPhoban(int count, int heroType, int kind, int level) {
    if (!mapClass_) return;
    heroClass_->buildAIHeroes(count, heroType, kind, level, &mapClass_->playerUnits, &mapClass_->enemyUnits,
                              [this](HeroObject* hero) { mapClass_->addMonter(nullptr, hero, true); });
}

void play::lineupFeed(int kind, const std::string& text) {
    if (chatFeed_) chatFeed_->addChat(kind, text);
}
void play::lineupToast(const std::string& text) { getDelegate()->openMessage(text); }
void play::lineupGroundItem(ItemObject* item, engine::Vec2 position) {
    if (mapClass_) mapClass_->addItemToMap(item, position);
}
// Travels without the cooldown check and not as a first entry, so the round number is kept.
void play::lineupTravel(int mapId) { updateMap(mapId, false, false, false); }
engine::RefVector<MonterObject>* play::lineupPlayerUnits() { return mapClass_ ? &mapClass_->playerUnits : nullptr; }
engine::RefVector<MonterObject>* play::lineupEnemyUnits() { return mapClass_ ? &mapClass_->enemyUnits : nullptr; }

void play::placeSquad() {
    PlayerClass& player = *getPlayer();
    squadLevels_.fill(0);
    const GuardedReads reads(*this, character());
    int luck = 0;
    // A copy: recomputing a hero may touch the squad list.
    const engine::RefVector<HeroObject> squad = player.squad;
    std::size_t index = 0;
    for (HeroObject* hero : squad) {
        const std::size_t at = index++;
        // Luck is added before the checks, so a hero who is not placed still counts. The average
        // at the end divides by the full squad in whole numbers: 10 and 5 give 7.
        luck += hero->stat(HeroStat::Luck).get();
        if (!checkWordsHold(*hero) || hero->i.get() < 1) continue;
        // The index is the place in the squad, so a skipped hero leaves a 0 at its own position
        // instead of shifting the others.
        if (at < squadLevels_.size()) squadLevels_[at] = reads.hero(HeroRead::Level, hero);
        // Has to come before updateHeroUpc: a role below 1 keeps the hero out of the life cut made
        // there.
        hero->battleRole.set(kSquadRole);
        const HeroObjectOpen* definition = player.heroDefs.objectForKey(hero->a.get());
        updateHeroUpc(hero, &player.squad, true, nullptr, nullptr, definition ? definition->b.get() : 0);
        if (MonterObject* unit = mapClass_->addHeroEp(nullptr, hero, engine::Vec2(0.0f, 0.0f))) addAuras(unit, *hero);
    }
    player.squadLuck.set(squad.empty() ? 0 : luck / static_cast<int>(squad.size()));
}

// Only the first matching card counts, and without one, or without the monster's definition, no
// beast appears.
void play::placeDivineBeast() {
    PlayerClass& player = *getPlayer();
    const auto isBeast = [](const ItemObject* item) { return item->a.get() == kBeastItem; };
    const auto card = std::find_if(player.cardSlots.begin(), player.cardSlots.end(), isBeast);
    if (!heroClass_ || card == player.cardSlots.end() || !player.monterDefs.objectForKey(kBeastMonster)) return;
    ItemObject* item = *card;
    const GuardedReads reads(*this, character());
    // A card with level 120 gives a beast of level 90.
    const int level = std::min(reads.item(ItemCode::FirstOptionCode, item), kBeastLevelCap);
    HeroObject* beast =
        heroClass_->buildHero(kBeastMonster, level, kBeastKind, &mapClass_->playerUnits, &mapClass_->enemyUnits, kBeastSlot);
    if (!beast) return;
    // The beast fights with the card's skills only, so those it was built with are dropped first.
    beast->skills.clear();
    for (int k = 0; k < kBeastSkillLines; ++k) {
        const int skillId = reads.item(ItemCode::FirstOptionCode + kBeastFirstSkillLine + k, item);
        const int skillLevel = reads.item(ItemCode::FirstOptionValue + kBeastFirstSkillLine + k, item);
        if (skillId == 0 || !player.skillDefs.objectForKey(skillId)) continue;
        SkillObject* skill = SkillObject::create();
        skill->a.set(skillId);
        skill->b.set(skillLevel);
        beast->skills.pushBack(skill);
    }
    // Stored after the skills are final and before the beast goes onto the map.
    storeCheckWords(*beast);
    mapClass_->addMonter(nullptr, beast, false);
}

// Runs the base calculation first and then adjusts heroes with a role of 1 or more, except the
// ranked role. The squad and the beast have negative roles and keep their full values.
int play::updateHeroUpc(HeroObject* hero, engine::RefVector<HeroObject>* squad, bool buildSkills,
                        engine::RefVector<HotroObject>* buffs, MonterObject* unit, int heroClass) {
    const int result = HostScreen::updateHeroUpc(hero, squad, buildSkills, buffs, unit, heroClass);
    if (!hero) return result;
    const int kind = hero->battleRole.get();
    if (kind < 1 || kind == kRankedRole) return result;
    if (mapClass_) mapClass_->canculatorTrungbinh(hero);
    IntCell& maxLife = hero->stat(HeroStat::MaxLife);
    // Cuts maximum life to 80 %, rounded down: 1001 becomes 800.
    maxLife.set(static_cast<int>(static_cast<float>(maxLife.get()) * 0.8f));
    // Computed last, so that it matches the reduced life.
    hero->upc.set(getUpcCk(hero));
    return result;
}

// A hero whose i is not 0 is put on the map, one with 0 is taken off it.
void play::updateTranView(HeroObject* hero) {
    if (leaving_ || !hero || !mapClass_ || !checkWordsHold(*hero)) return;
    const int serial = hero->b.get();
    // Compares the serial, not the pointer, so another object for the same hero is found as well.
    const auto sameHero = [serial](const MonterObject* unit) { return unit->hero && unit->hero->b.get() == serial; };
    if (hero->i.get() != 0) {
        const engine::RefVector<MonterObject>& units = mapClass_->playerUnits;
        if (units.size() >= kFormationCap || std::any_of(units.begin(), units.end(), sameHero)) return;
        hero->battleRole.set(kSquadRole);
        // New units line up to the right: the first stands at x 50, the fourth at 350.
        const engine::Vec2 at(100.0f * static_cast<float>(units.size()) + 50.0f, 100.0f);
        if (MonterObject* unit = mapClass_->addHeroEp(nullptr, hero, at)) addAuras(unit, *hero);
        return;
    }
    // A copy: removing changes the list.
    const engine::RefVector<MonterObject> units = mapClass_->playerUnits;
    for (MonterObject* unit : units)
        if (sameHero(unit)) mapClass_->removeHeroEp(unit, false);
}

void play::addAuras(MonterObject* unit, const HeroObject& hero) {
    for (const SkillObject* skill : hero.skills) {
        // Bonus levels count too, so a skill at level 0 with one bonus level still shows its aura.
        if (skill->b.get() + skill->bonusLevels.get() < 1) continue;
        const SkillObjectOpen* definition = getPlayer()->skillDefs.objectForKey(skill->a.get());
        if (definition && definition->t.get() == kAuraSkillKind) mapClass_->addBuff2(unit, skill->a.get(), 0, hero.riding.get());
    }
}

// Only model 4 has an effect, and it needs a current map.
void play::setModel(int model) {
    if (model != 4 || !currentWorld_) return;
    writeRightAligned(kMapTitleTag,
                      formatText("%d. %s", currentWorld_->l.get(), currentWorld_->name.c_str()));
}

void play::writeRightAligned(int tag, const std::string& text) {
    auto* label = dynamic_cast<engine::Label*>(getChildByTag(tag));
    if (!label) return;
    getPlayer()->sharedText.set(text);
    label->setString(getPlayer()->sharedText.str());
    // The width is read after the new text is set. A width of 200 gives x 735, and longer text
    // moves the label further left.
    label->setPositionX(790.0f - 0.55f * label->getContentSize().width / 2.0f);
}

}  // namespace game
