/*
 * Carries out one row of the NPC function table: run switches on the service and either calls the
 * battle screen directly or goes through a small helper that first looks up an item, a map or a
 * hero definition. The row's two numbers are passed on as that service reads them. Some services
 * check the level here, while others hand the required level to the screen. Services that cost
 * something only ask a question here; nothing is taken from the player in this class.
 */
#include "screens/battle/BattleNpcServices.h"

#include "core/CharObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "screens/battle/BattleNpcFunctions.h"
#include "screens/battle/play.h"
#include "screens/common/NpcServiceRules.h"

namespace game {
namespace {

constexpr int kLevel50Text = 92;
constexpr int kCostText = 87;
constexpr int kMasterKey = 652;
constexpr int kRebirthCard = 654;
constexpr int kRebirthAnswer = 4;
constexpr int kItemAnswer = 8;
constexpr int kPassMap = 28;
constexpr int kChestMap = 0;
constexpr int kCityMap = 1;
constexpr int kProgressMonster = 16;
constexpr int kProgressMonsterType = 125;

}  // namespace

// The player record is dereferenced at once and kept as a reference, so the screen must already
// have its player and must outlive this object.
BattleNpcServices::BattleNpcServices(play& screen) : screen_(screen), player_(*screen.getPlayer()) {}

// An id without a definition gives an empty name, so a question is still asked, with a gap in its
// text.
std::string BattleNpcServices::itemName(int definitionId) const {
    const ItemObjectOpen* definition = player_.itemDefs.objectForKey(definitionId);
    return definition ? definition->name.str() : std::string();
}

void BattleNpcServices::ask(int code, int value, const std::string& question, int neededItem, int cost) {
    screen_.controlsOff();
    screen_.viewDialog(code, value, 0, question, true, neededItem, cost);
}

// The level comes from the caller and is compared as given. Every case returns on its own, so a
// new service needs its own case and return.
void BattleNpcServices::run(const BattleNpcFunction& function, int level) {
    using S = BattleNpcService;
    // Dereferenced before the switch, so a character must exist even for services that never read
    // it.
    CharObject& c = *player_.character;
    switch (function.service) {
        case S::Shop: screen_.openShop(function.a); return;
        case S::Storage: screen_.cityBagCallback(nullptr); return;
        case S::StorageKey:
            // The first number picks both the flag and the dialog code: row 12 (2, 5) reads isr2
            // and asks with code 222 for 5 keys, row 11 (1, 3) reads isr1 and asks with code 22
            // for 3.
            storageKey(function.a == 1 ? c.isr1.get() : c.isr2.get(), function.a == 1 ? 22 : 222, function.b);
            return;
        case S::StorageAtLevel:
            // The bound is inclusive: with row 13, level 50 opens the storage and level 49 gets
            // the text.
            if (level >= function.a)
                screen_.cityBagCallback(nullptr);
            else
                screen_.viewDialog(0, 0, 0, screen_.getText(kLevel50Text), false, 0, 0);
            return;
        case S::ItemQuestion: askAboutItem(function.a); return;
        case S::QuestMonster: questMonster(function.a); return;
        case S::SectSkills: screen_.openMonphai(function.a); return;
        case S::LevelOnly:
            if (level < function.a) NpcServiceRules::levelMessage(screen_, function.a);
            return;
        // The required level is not compared here; it goes to openEvent with the event.
        case S::Event: screen_.openEvent(function.a, function.b); return;
        case S::CheckInEvent:
            // 49 check-ins are refused and 50 pass. The message spells out the 50 itself, so a
            // change of kCheckInsForBook has to change the text too.
            if (c.cas.get() >= kCheckInsForBook)
                screen_.openEvent(function.a, function.b);
            else
                screen_.openMessage("Bạn cần tối thiểu 50 lần điểm danh trước khi đổi sách 150");
            return;
        case S::TombRefresh:
            // Below 1 there is nothing to refresh and no key is asked for; from 1 on the question
            // costs one master key.
            if (c.idx50.get() < 1)
                screen_.openMessage("Lâu lan cổ mộ tầng 1 không cần làm mới");
            else
                ask(75, 1, formatText("Làm mới Lâu lan cổ mộ cần %d %s", 1, itemName(kMasterKey).c_str()));
            return;
        case S::Smithy: screen_.openSmithy0(function.a, function.b); return;
        // The function id doubles as the map id: rows 111 to 114 travel to maps 111 to 114.
        case S::FactionMap: screen_.updateMap(function.id, false, false, false); return;
        case S::Faction:
            if (level >= function.a)
                screen_.openTheluc();
            else
                NpcServiceRules::levelMessage(screen_, function.a);
            return;
        case S::LostMap: lostMap(function.a); return;
        case S::MapPass: screen_.openMapLosst(kPassMap, 0, 0); return;
        case S::MapChest: screen_.openMapLosst(kChestMap, 0, 0); return;
        case S::Toast: screen_.openMessage(screen_.getText(function.a)); return;
        case S::Travel: screen_.updateMap(function.a, false, false, false); return;
        case S::GiftCode: screen_.openGiftcode(0); return;
        case S::TimedGift: screen_.viewAdsGifttime(0); return;
        case S::Escort: screen_.startEscort(); return;
        case S::Guardian: screen_.openNpc30(); return;
        case S::Mechanism: screen_.openNpc31(); return;
        case S::WorldProgress: refreshWorld(function.a, function.b); return;
        case S::ScoreExchange: screen_.openScoreLosst(function.a); return;
        case S::Rebirth:
            // Shares dialog code 8 with the item questions, whose value is an item id; the value 4
            // marks this one as the rebirth. The rebirth card goes along as the needed item.
            if (level >= function.a)
                screen_.viewDialog(kItemAnswer, kRebirthAnswer, 0,
                                   formatText("%s?", "Thực hiện trùng sinh (Các chú ý ghi trong Thẻ trùng sinh)"), true,
                                   kRebirthCard, 0);
            else
                NpcServiceRules::levelMessage(screen_, function.a);
            return;
    }
}

// Once the flag is set the bag opens straight away. Before that the player only gets the question;
// neither the keys nor the flag change here.
void BattleNpcServices::storageKey(bool unlocked, int code, int keys) {
    if (unlocked) {
        screen_.cityBagCallback(nullptr);
        return;
    }
    ask(code, 1, formatText("%s %d %s", screen_.getText(kCostText).c_str(), keys, itemName(kMasterKey).c_str()));
}

// The item id is passed twice, as the value of the answer and as the item needed for it. A missing
// definition leaves name and description empty.
void BattleNpcServices::askAboutItem(int definitionId) {
    const ItemObjectOpen* item = player_.itemDefs.objectForKey(definitionId);
    screen_.viewDialog(kItemAnswer, definitionId, 0,
                       formatText("%s %s?", item ? item->name.c_str() : "", item ? item->description.c_str() : ""), true,
                       definitionId, 0);
}

// A map without a world definition is still opened, with 0 for both of the values read from it.
void BattleNpcServices::lostMap(int mapId) {
    const WorldObject* world = player_.worldDefs.objectForKey(mapId);
    screen_.openMapLosst(mapId, world ? world->l.get() : 0, world ? world->countdown.get() : 0);
}

void BattleNpcServices::questMonster(int npcId) {
    const HeroObjectOpen* type = player_.heroDefs.randomObject();
    const WorldObject* world = screen_.getWorld();
    // Both are needed, the type for the monster and the world for its level; without either one
    // the NPC stays as it is.
    if (!type || !world) return;
    screen_.openMonterNPC(npcId, type->i.get(), world->l.get(), false, true);
}

void BattleNpcServices::refreshWorld(int progress, int monsterLevel) {
    WorldObject* world = screen_.getWorld();
    // The stored check value must match a fresh one before the progress may be overwritten.
    // Without a world, or on a mismatch, the player is sent to the city map and nothing is
    // written.
    if (!world || world->progressCheck.get() != screen_.getWorldCk(world)) {
        screen_.updateMap(kCityMap, false, false, false);
        return;
    }
    world->countdown.set(progress);
    // Recomputed after countdown has its new value, because the comparison above tests this field
    // on the next call. With row 2101 countdown becomes 15 and the monster comes at level 80.
    world->progressCheck.set(screen_.getWorldCk(world));
    screen_.openMonterNPC(kProgressMonster, kProgressMonsterType, monsterLevel, false, false);
}

}  // namespace game
