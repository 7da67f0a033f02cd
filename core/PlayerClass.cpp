#include "core/PlayerClass.h"

#include "core/ArchiObjectOpen.h"
#include "core/CharObject.h"
#include "core/GameConstants.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObjectOpen.h"
#include "core/NpcObjectOpen.h"
#include "core/QuestObjectOpen.h"
#include "core/SkillObjectOpen.h"
#include "core/SummonObject.h"
#include "core/WorldObject.h"
#include "engine/Log.h"

namespace game {

PlayerClass::PlayerClass() : saveKey(constants::kSaveKey) {
    engine::log("Created player+++++++++++++++++++++++++++");
}

void PlayerClass::clearCharacterLists() {
    bagGrid.reset();
    heroes.clear();
    squad.clear();
    bag.clear();
    cardSlots.clear();
    summons.clear();
    vl4_2.set(0);
    vl4_22.set(0);
    vl4_2222.set(0);
    vl4_22222.set(0);
    vl4_ck.set(0);
}

// Releases in the order the game has always used, with its progress lines between the
// groups; record destructors may log, so the order of the lists is visible.
PlayerClass::~PlayerClass() {
    engine::log("ro1");
    engine::log("ro3");
    engine::log("ro4");
    texts.clear();
    engine::log("ro5");
    engine::log("rmpl2");
    heroDefs.clear();
    engine::log("rmpl2a");
    itemDefs.clear();
    engine::log("rmpl2b");
    skillDefs.clear();
    engine::log("rmpl2c");
    archiDefs.clear();
    questDefs.clear();
    monterDefs.clear();
    npcDefs.clear();
    heroes.clear();
    bag.clear();
    squad.clear();
    cardSlots.clear();
    summons.clear();
    bagGrid.reset();
    engine::log("rmpl3");
    worldDefs.clear();
    engine::log("rmpl4");
    for (SkeletonList& list : skeletons) SkeletonList().swap(list);
    engine::log("rmpl5");
    opponentHeroes.clear();
    opponentHeroes2.clear();
    opponentItems.clear();
    engine::log("===========================remove player=============================");
    mapParams.clear();
    deviceId.clear();
    // The current character is the record's too; it goes last so nothing above sees it gone.
    character.reset();
}

}  // namespace game
