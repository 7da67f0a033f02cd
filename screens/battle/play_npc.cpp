// The battle screen's NPC requests: the NPC dialog and what its rows ask for, the
// exchange events, the questions before a journey, the mechanism and guardian figures,
// the escort and the faction popup.
#include "battle/CombatStats.h"
#include "battle/HeroClass.h"
#include "battle/MapClass.h"
#include "battle/PlayProcess.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/ControlChatPlay.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObjectOpen.h"
#include "core/OpenDialog.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "screens/battle/BattleNpcFunctions.h"
#include "screens/battle/BattleNpcServices.h"
#include "screens/battle/BattleQuests.h"
#include "screens/battle/MechanismOpening.h"
#include "screens/battle/play.h"
#include "screens/common/MapTouchTracker.h"
#include "screens/common/NpcServiceRules.h"
#include "views/ViewTags.h"
#include "views/activities/EventView.h"
#include "views/world/NpcView.h"
#include "views/world/ThelucView.h"

namespace game {
namespace {

// These first six codes belong to openNpc. kOpenDialog and the values 0 to 3 are compared with its
// type, while kCloseOnly is compared with its value, so -1 ends a request of every type but
// kOpenDialog.
constexpr int kOpenDialog = 9999;
constexpr int kRunFunction = 0;
constexpr int kTravel = 1;
constexpr int kQuestStep = 2;
constexpr int kSectChange = 3;
constexpr int kCloseOnly = -1;
constexpr int kClosePopups = 10000;
constexpr int kSweepAll = 1;
constexpr int kSectAnswer = 8;
// Added to the hero type's own number to form the dialog's value: a type whose i is 2 asks with 7.
constexpr int kSectAnswerOffset = 5;
constexpr int kSectCard = 653;
constexpr int kPassMap = 28;
// Map 0 is not a destination in openMapLosst. It stands for the chest question about the map the
// battle is on.
constexpr int kChestMap = 0;
constexpr int kMapScroll = 927;
constexpr int kMapTicket = 925;
constexpr int kMechanismNpc = 31;
// The guardian and mechanism codes are matched against the kind of figures standing on the map.
// Hero types such as kGuardianType are a separate number range, handed to buildHero.
constexpr int kGuardianNpc = 30;
constexpr int kGuardianType = 131;
constexpr int kGuardianLevel = 75;
constexpr int kGuardianKind = -1;
// --- the escort
constexpr int kEscortNpc = 27;
constexpr int kEscortHeroType = 133;
constexpr int kEscortKind = -40;
constexpr int kEscortSpeed = 80;
// Goes into the escorted unit's own battleTimer. The battle's timer is the player's and gets
// kEscortSeconds, which is 30 minutes.
constexpr int kEscortScript = 500;
constexpr int kEscortSeconds = 1800;
constexpr int kSystemLine = 4;

}  // namespace

// --- the NPC dialog and its rows

void play::openNpc(int type, int npcId, int value) {
    if (leaving_) return;
    // A failed check ends the battle screen before anything is opened or closed, so neither a
    // dialog nor a row's request runs on values that do not match.
    if (!GuardedReads(*this, character()).hostChecksHold()) {
        engine::log("....Check data (npc)....");
        playCloseCallback(nullptr);
        return;
    }
    // One method serves both directions: this type opens the dialog and returns, and every other
    // type means a row was chosen, so the dialog is closed first and the row's request follows.
    if (type == kOpenDialog) {
        actionDelegate(kClosePopups, 0, 0, 0);
        removeChildByTag(OpenDialog::kTag, true);
        removeHeroForm(kSweepAll);
        controlsOff();
        playClick();
        auto* dialog = dynamic_cast<NpcView*>(addPopup(tags::kNpcView, 0, true));
        // Mapid is set before openNpc on the view, so the dialog already knows its map when it is
        // asked to show the figure.
        if (!dialog) return;
        dialog->setMapid(mapId());
        dialog->openNpc(npcId);
        return;
    }
    removeChildByTag(tags::kNpcView, true);
    // The floating node is detached from its parent, the reference dropped and the flag cleared
    // together; closePopup tests the same flag to decide whether an icon is still being dragged.
    if (floatNodeShown_) {
        if (floatNode_) floatNode_->removeFromParentAndCleanup(true);
        floatNode_.reset();
        floatNodeShown_ = false;
    }
    // Removes the tag that addPopup listed. The tap is cleared only when the dialog really was
    // listed, so a request that arrives without an open dialog leaves the current map tap alone.
    if (openViewTags_.contains(tags::kNpcView)) {
        openViewTags_.removeFirst(tags::kNpcView);
        if (touchTracker_) touchTracker_->clearMapTap();
    }
    // Passing false gives the controls back but leaves the chat feed as it was. A row that opens
    // something more switches the controls off again itself.
    controlsBack(false);
    if (value == kCloseOnly) return;
    switch (type) {
        case kSectChange: {
            // An unknown hero type asks nothing and leaves the controls on.
            const HeroObjectOpen* heroType = getPlayer()->heroDefs.objectForKey(value);
            if (!heroType) return;
            controlsOff();
            viewDialog(kSectAnswer, heroType->i.get() + kSectAnswerOffset, 0,
                       formatText("%s: %s?", "Bạn có đồng ý chuyển môn phái", heroType->name.c_str()), true, kSectCard, 0);
            return;
        }
        case kQuestStep: updateQuest(value); return;
        case kTravel: updateMap(value, false, false, false); return;
        case kRunFunction: {
            const GuardedReads reads(*this, character());
            // The level is read once and then compared with the stored stat again; if the two
            // disagree, nothing runs. The same confirmed number is what the function gets, so its
            // level rule cannot work on a different reading.
            const int level = reads.stat(CharacterRead::Level);
            if (!reads.statIs(CharacterRead::Level, level)) return;
            // A value with no entry in the function table is ignored without a message. The dialog
            // has been closed by then.
            if (const BattleNpcFunction* function = findBattleNpcFunction(value))
                BattleNpcServices(*this).run(*function, level);
            return;
        }
        default: return;
    }
}

// Hands the step to BattleQuests. Its false result is treated like a failed check and takes the
// player out of the battle through playCloseCallback.
void play::updateQuest(int questId) {
    if (leaving_) return;
    if (!BattleQuests(*this).update(questId)) playCloseCallback(nullptr);
}

// --- what the rows open

void play::openEvent(int eventId, int minimumLevel) {
    // The level test comes before the test for an open view, so a hero below minimumLevel is
    // turned away whether or not the exchange is showing.
    if (leaving_ || !NpcServiceRules::levelReached(*this, *getPlayer(), minimumLevel)) return;
    if (openViewTags_.contains(tags::kEventView)) return;
    removeHeroForm(kSweepAll);
    controlsOff();
    if (auto* exchange = dynamic_cast<EventView*>(addPopup(tags::kEventView, 0, true))) exchange->openEvent(eventId);
}

// The question is built before the controls are touched. An empty text means there is nothing to
// ask for this kind, and the player keeps the controls.
void play::openScoreLosst(int kind) {
    if (leaving_) return;
    const std::string question = NpcServiceRules::scoreQuestion(*this, *getPlayer(), kind);
    if (question.empty()) return;
    controlsOff();
    viewDialog(3001, kind, 0, question, true, 0, 0);
}

// Chooses between asking and leaving at once. Two map numbers have questions of their own, a
// progress of 1 or more asks with the map's name and passes progress on as the cost, and only
// progress below 1 travels directly. The parameter hides the member function mapId(), which is why
// the chest case needs this->mapId() for the current map.
void play::openMapLosst(int mapId, int minimumLevel, int progress) {
    if (leaving_ || !NpcServiceRules::levelReached(*this, *getPlayer(), minimumLevel)) return;
    PlayerClass& player = *getPlayer();
    if (mapId == kPassMap) {
        controlsOff();
        viewDialog(1003, 1, 0, NpcServiceRules::mapPassQuestion(*this, player), true, 0, 0);
        return;
    }
    if (mapId == kChestMap) {
        controlsOff();
        viewDialog(1004, this->mapId(), 0, NpcServiceRules::mapChestQuestion(*this, currentWorld_), true, kMapScroll, 0);
        return;
    }
    if (progress >= 1) {
        // A map with no definition still gets its dialog, with an empty name as the text.
        const WorldObject* world = player.worldDefs.objectForKey(mapId);
        controlsOff();
        viewDialog(1003, mapId, 0, world ? world->name.str() : std::string(), true, kMapTicket, progress);
        return;
    }
    // The round and the timer are written before updateMap, so the change of map starts from round
    // 0 and the destination's own time and not from what the current fight left behind.
    player.mapRound.set(0);
    player.battleTimer.set(NpcServiceRules::journeySeconds(mapId));
    updateMap(mapId, false, false, false);
}

// --- the figures the battle places

void play::openNpc31() {
    // This is the second half of the wave cycle that checkEndWin starts: it raises the wave and
    // places figure 31, and opening that figure here restores the squad, opens what the mechanism
    // holds and lets the turns run again.
    if (leaving_ || !mapClass_) return;
    mapClass_->removeNPCFromMap(kMechanismNpc);
    // The map's definition must still match its static check word before it decides what opens. A
    // missing world counts as a failure too.
    if (!currentWorld_ || currentWorld_->staticCheck.get() != getStaticCk(kStaticWorld, nullptr, nullptr, nullptr,
                                                                           nullptr, currentWorld_, nullptr)) {
        playCloseCallback(nullptr);
        return;
    }
    // Each player unit returns to its computed maximum of life and mana, and both bars are
    // redrawn, since changing the values does not by itself call showBar.
    for (MonterObject* unit : mapClass_->playerUnits) {
        unit->life.set(combatStat(unit->hero, CombatStat::maxHp));
        unit->mana.set(combatStat(unit->hero, CombatStat::maxMp));
        showBar(*unit, true);
        showBar(*unit, false);
    }
    MechanismOpening(*this).open(mapId());
    kickTurnOrder();
}

// Turns each guardian figure on the map into one fighting unit. Three figures of kind 30 give
// three guardians of level 75, and a map without such figures gets none.
void play::openNpc30() {
    if (leaving_ || !mapClass_ || !heroClass_) return;
    if (!currentWorld_ || currentWorld_->staticCheck.get() != getStaticCk(kStaticWorld, nullptr, nullptr, nullptr,
                                                                           nullptr, currentWorld_, nullptr)) {
        playCloseCallback(nullptr);
        return;
    }
    MapClass& map = *mapClass_;
    // The count is taken first because the figures are removed at the end and units are added in
    // between. The second loop therefore depends only on a number and not on a list that may
    // change under it.
    int guardians = 0;
    for (const MapObject* figure : map.npcs)
        if (figure->kind.get() == kGuardianNpc) ++guardians;
    for (int k = 0; k < guardians; ++k)
        if (HeroObject* hero = heroClass_->buildHero(kGuardianType, kGuardianLevel, kGuardianKind, &map.playerUnits,
                                                     &map.enemyUnits, 0))
            map.addMonter(nullptr, hero, false);
    map.removeNPCFromMap(kGuardianNpc);
    kickTurnOrder();
}

// Starts the turns again after units have been added. It acts only when there is an enemy to fight
// and the turn bar's seconds have run out, so a turn already counting down is not interrupted.
void play::kickTurnOrder() {
    if (mapClass_ && !mapClass_->enemyUnits.empty() && turnBar_ && turnBar_->turnSeconds.get() <= 0)
        actionDelegate(2, 0, 0, 0);
}

// Replaces the escort figure with a walking unit. The route is written to the player first, then
// the unit is built, sent towards the first stop, and only then is the battle timer started and
// the task announced.
void play::startEscort() {
    if (!mapClass_ || !heroClass_) return;
    MapClass& map = *mapClass_;
    map.removeNPCFromMap(kEscortNpc);
    PlayerClass& player = *getPlayer();
    player.mapRound.set(0);
    NpcServiceRules::writeEscortRoute(player);
    // Gives a level from 30 upwards, with the fraction dropped: a draw of 0.5 gives 55 and one of
    // 0.99 gives 79.
    const int level = static_cast<int>(30.0 + 50.0 * RandomDraws::uniform());
    HeroObject* hero = heroClass_->buildHero(kEscortHeroType, level, kEscortKind, &map.playerUnits, &map.enemyUnits, 0);
    MonterObject* unit = hero ? map.addMonter(nullptr, hero, false) : nullptr;
    if (!unit) return;
    // Changing the speed makes the hero's upc word out of date, so it is recomputed straight
    // after. Any further stat change belongs between these two lines.
    hero->stat(HeroStat::MoveSpeed).set(kEscortSpeed);
    hero->upc.set(getUpcCk(hero));
    unit->timeToAct.set(-1);
    unit->battleTimer.set(kEscortScript);
    // Route coordinates lie in pairs from index 1 on. Round 0 reads entries 1 and 2, and round 1
    // would read 3 and 4, so the route must reach at least index 2 here.
    const std::size_t first = player.mapRound.get();
    const engine::Vec2 target(static_cast<float>(player.escortRoute[1 + 2 * first]),
                              static_cast<float>(player.escortRoute[2 + 2 * first]));
    // The movement and the looping run animation are set separately, so the figure needs both
    // calls to be seen walking.
    map.heroMoveTo(unit, target, false, false);
    map.changeArmatureEp(unit->skeletonNode, "run", true, 0);
    player.battleTimer.set(kEscortSeconds);
    if (chatFeed_) {
        chatFeed_->addChat(kSystemLine, "Hộ tống Ngọc Nhi về kinh");
        chatFeed_->addChat(kSystemLine, "Dùng thẻ anh hùng giúp đỡ");
    }
}

// A failed check only ignores the request here, unlike openNpc, which leaves the battle for the
// same reason. A faction view that is already listed is left standing and not built again.
void play::openTheluc() {
    if (leaving_ || !GuardedReads(*this, character()).hostChecksHold() || openViewTags_.contains(tags::kThelucView))
        return;
    actionDelegate(kClosePopups, 0, 0, 0);
    closeViews();
    controlsOff();
    playClick();
    if (auto* faction = dynamic_cast<ThelucView*>(addPopup(tags::kThelucView, 0, true))) faction->setTheluc(mapId());
}

}  // namespace game
