// The menus that take the place of an NPC's service rows: its quests, the training-map
// picker and the training maps of one level band.
#include <array>
#include <limits>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/QuestObjectOpen.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "views/RowCheck.h"
#include "views/world/NpcRowLabels.h"
#include "views/world/NpcView.h"

namespace game {
namespace {

constexpr int kBackSlot = 5;
constexpr std::size_t kMostQuests = 5;
constexpr int kPickerPortrait = 6;
constexpr int kTicketItem = 620;
constexpr int kTrainingMap = 3;
constexpr int kLevelWord = NpcRowLabels::kLevelWord;
constexpr int kDoneTag = NpcRowLabels::kDoneTag;
constexpr int kNewTag = NpcRowLabels::kNewTag;
constexpr int kToQuest = 2;
constexpr int kToWorld = 1;

/// A level band of training maps: the picker row that opens it and the levels it lists.
struct Band {
    int row;
    int band;
    int lowest;
    int highest;
};
// Bounds are inclusive and adjoin, so each level up to 90 falls in one band: 34 is listed under
// 35, 35 and 74 under 75, 75 and 90 under 90, and 91 under none.
constexpr std::array<Band, 3> kBandRows{{{10031, 35, std::numeric_limits<int>::min(), 34}, {10032, 75, 35, 74}, {10033, 90, 75, 90}}};

// Null for an unknown band, which openXaphu turns into a menu with the back row alone.
const Band* bandOf(int band) {
    for (const Band& row : kBandRows) {
        if (row.band == band) return &row;
    }
    return nullptr;
}

}  // namespace

void NpcView::openQuest() {
    clearMenu();
    int level = 0;
    std::size_t index = 0;
    // The level is verified once for the whole list, since addControlQuest does not check it per
    // row. If that fails, the key list is empty and the menu holds the back row alone.
    bool listed = verifiedLevel(level);
    for (const int key : listed ? player_->questDefs.allKeys() : std::vector<int>{}) {
        QuestObjectOpen* quest = player_->questDefs.objectForKey(key);
        engine::logDebug("NpcView", "so sanh %d = %d", quest->l.get(), level);
        const bool done = quest->accepted.get() && quest->completed.get();
        // What is left is a new quest within the level, or one completed but not yet claimed. At
        // level 20 an untouched quest of level 20 is listed; one of level 21, or one accepted and
        // unfinished, is not.
        if (quest->l.get() > level || quest->claimed.get() || (quest->accepted.get() && !done)) continue;
        // Checked after the filter, so a quest that would not be shown cannot end the list.
        if (quest->staticCheck.get() !=
            delegate_->getStaticCk(kStaticQuest, nullptr, nullptr, quest, nullptr, nullptr, nullptr)) {
            // A tampered quest ends the list; the back row still leads out.
            listed = false;
            break;
        }
        const int k = static_cast<int>(index);
        addControlQuest(k, quest->i.get(), quest->name.str(), quest->l.get(), done, k);
        // The cap counts rows, not definitions, and keeps the quest slots at 0 to 4, below
        // kBackSlot.
        if (++index == kMostQuests) break;
    }
    if (listed) engine::logDebug("NpcView", "quesst ok");
    addControlItem(static_cast<int>(rows_.size()), kBackToNpcId, kBackSlot);
    layoutMenu();
}

void NpcView::addControlQuest(int index, int questId, const std::string& name, int level, bool done, int slot) {
    const std::string caption = formatText("%s %s (%s %d)", delegate_->getText(done ? kDoneTag : kNewTag).c_str(),
                                           name.c_str(), delegate_->getText(kLevelWord).c_str(), level);
    addRow(index, questId, slot, caption, done ? kNpcRowGreen : kNpcRowOrange, &NpcView::menuItemQuestCallback);
}

// A handler of its own, because the row carries a quest id: menuItemCallback would take a quest
// numbered 30 for the service that opens this list.
void NpcView::menuItemQuestCallback(ControlObject* row) {
    if (!row || !delegate_ || !RowCheck::holds(*row)) return;
    engine::logDebug("NpcView", "chọn npc  = %d", RowCheck::idOf(*row));
    delegate_->openNpc(kToQuest, 0, RowCheck::idOf(*row));
}

void NpcView::showPicker() {
    clearMenu();
    showPortrait(kPickerPortrait);
    const ItemObjectOpen* ticket = player_->itemDefs.objectForKey(kTicketItem);
    showTitle(formatText("Chọn bản đồ luyện công (Tiêu hao 1 %s)", ticket ? ticket->name.c_str() : ""));
    int index = 0;
    for (const Band& band : kBandRows) {
        const int slot = index + 1;
        // If the level does not verify, the band rows are refused, index stays at 0 and the close
        // row stands alone.
        if (addControlItem(index, band.row, slot)) ++index;
    }
    addControlItem(index, kCloseId, kCloseSlot);
    layoutMenu();
}

void NpcView::openXaphu(int band) {
    clearMenu();
    const Band* range = bandOf(band);
    const int here = player_->character ? player_->character->map.get() : 0;
    int index = 0;
    for (const int key : range ? player_->worldDefs.allKeys() : std::vector<int>{}) {
        const WorldObject* world = player_->worldDefs.objectForKey(key);
        const int level = world->l.get();
        // level is the map's own, not the character's, so the band's maps are offered whatever
        // level the character has.
        if (world->t.get() != kTrainingMap || level < range->lowest || level > range->highest) continue;
        // Leaves out the map the character is already on.
        if (world->i.get() == here) continue;
        addControlXaphu(index, world->i.get(), world->name.str(), level, index);
        ++index;
    }
    addControlItem(index, kBackToPickerId, kBackSlot);
    layoutMenu();
}

// The lowest band also takes levels below 1; such a map shows its name without a level.
void NpcView::addControlXaphu(int index, int worldId, const std::string& name, int level, int slot) {
    const std::string caption =
        level < 1 ? name : formatText("%s (%s %d)", name.c_str(), delegate_->getText(kLevelWord).c_str(), level);
    addRow(index, worldId, slot, caption, kNpcRowOrange, &NpcView::menuItemNpcCallback);
}

void NpcView::menuItemNpcCallback(ControlObject* row) {
    if (!row || !delegate_ || !RowCheck::holds(*row)) return;
    engine::logDebug("NpcView", "chọn npc  = %d", RowCheck::idOf(*row));
    delegate_->openNpc(kToWorld, 0, RowCheck::idOf(*row));
}

}  // namespace game
