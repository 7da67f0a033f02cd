/*
 * Moves quests forward on the battle screen and keeps the quest giver's marker in step. update is
 * the entry: id 0 stands for the kill and completes a quest of the current map, while other ids go
 * to QuestProgress in its battle form. Quest state is verified before it is changed and sealed
 * again afterwards. A false from update means that an integrity check failed.
 */
#include "screens/battle/BattleQuests.h"

#include "battle/MapClass.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/PlayerClass.h"
#include "core/QuestObjectOpen.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "items/QuestProgress.h"
#include "screens/battle/play.h"

namespace game {
namespace {

constexpr int kSaveAll = 28;
constexpr int kKilled = 0;

}  // namespace

bool BattleQuests::update(int questId) {
    PlayerClass& player = *screen_.getPlayer();
    // Without quest definitions there is nothing to advance, which counts as success.
    if (player.questDefs.empty()) return true;
    if (questId == kKilled) {
        // The host checks come before any quest is touched, so a failed check leaves the quests
        // unchanged.
        if (!GuardedReads(screen_, player.character.get()).hostChecksHold()) {
            engine::log("....Check data (6)....");
            return false;
        }
        if (completeByKill()) updateMarker();
        return true;
    }
    using Outcome = QuestProgress::Outcome;
    // The marker is looked at again only after a step that changed a quest; Nothing and NoRoom
    // leave it alone and still return true.
    switch (QuestProgress(screen_, player, QuestProgress::Form::Battle).updateQuest(questId)) {
        case Outcome::IntegrityFailure: return false;
        case Outcome::Accepted:
        case Outcome::Done:
        case Outcome::Claimed: updateMarker(); return true;
        case Outcome::Nothing:
        case Outcome::NoRoom: return true;
    }
    return true;
}

QuestObjectOpen* BattleQuests::questOfTheKill() const {
    const WorldObject* world = screen_.getWorld();
    // Without a world the search runs with map 0.
    const int map = world ? world->i.get() : 0;
    for (const auto& [id, quest] : screen_.getPlayer()->questDefs)
        if (play::questMatchesMap(quest->m.get(), map) && quest->accepted.get() && !quest->completed.get() &&
            !quest->claimed.get())
            return quest;
    return nullptr;
}

bool BattleQuests::completeByKill() {
    QuestObjectOpen* quest = questOfTheKill();
    // A quest whose seal does not hold is not completed, and no later quest is tried in its place.
    if (!quest || !QuestProgress::holds(screen_, *quest)) return false;
    quest->completed.set(true);
    // The seal has to follow the new flag and come before the save, so that the saved quest
    // carries a matching seal.
    QuestProgress::seal(screen_, *quest);
    screen_.actionDelegate(kSaveAll, 0, 0, 0);
    screen_.openMessage("Nhiệm vụ hoàn thành");
    return true;
}

void BattleQuests::updateMarker() {
    MapClass* map = screen_.getMap();
    if (!map) return;
    MapObject* giver = nullptr;
    for (MapObject* figure : map->npcs)
        if (figure->kind.get() == kQuestGiver) {
            giver = figure;
            break;
        }
    if (!giver) return;
    PlayerClass& player = *screen_.getPlayer();
    const GuardedReads reads(screen_, player.character.get());
    const int level = reads.stat(CharacterRead::Level);
    // The level is read once and then confirmed; if the two disagree the marker stays as it is.
    if (!reads.statIs(CharacterRead::Level, level)) return;
    for (const auto& [id, quest] : player.questDefs) {
        // Stopping here relies on questDefs running in ascending order of this value: the first
        // quest above the level ends the search.
        if (quest->l.get() > level) break;
        // Open means not yet accepted, or completed but not claimed. A quest still in progress
        // does not hold the marker.
        const bool open = !quest->claimed.get() && (!quest->accepted.get() || quest->completed.get());
        if (open && QuestProgress::holds(screen_, *quest)) return;
    }
    // This method can only take the marker away; it never puts one up.
    giver->removeChildByTag(kMarkerTag, true);
}

}  // namespace game
