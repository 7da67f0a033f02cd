/*
 * Turns what the player picks at a city NPC into a popup, a question, a journey or a change of
 * player data. openNpc is the way in: it tests the character's check words, closes the dialog,
 * then branches on its code to a quest step, a travel request or a row of the NPC function table,
 * which runFunction carries out. Questions that must hold the city still go through ask, which
 * locks it before the dialog appears. Journeys to a map usually pass through openMapLosst, which
 * decides between travelling at once and asking first. Nothing is stored here between calls:
 * results land in the player record or in the host.
 */
#include "screens/city/CityNpcServices.h"

#include <array>
#include <vector>

#include "battle/HeroClass.h"
#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObject.h"
#include "core/OpenDialog.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "items/FactoryChecks.h"
#include "online/OpenGiftcodeOnline.h"
#include "screens/city/CityNpcHost.h"
#include "screens/city/CityPopupFactory.h"
#include "screens/city/NpcFunctionTable.h"
#include "screens/common/NpcServiceRules.h"
#include "screens/common/OpenViewList.h"
#include "items/QuestProgress.h"
#include "views/PlaceholderView.h"
#include "views/ViewTags.h"
#include "views/world/NpcView.h"
#include "views/world/ThelucView.h"

namespace game {
namespace {

// Report code that openDialog and openTheluc send to the delegate before they put up their own
// view.
constexpr int kClosePopups = 10000;
constexpr int kSaveAll = 28;
constexpr int kBuildingViewTag = tags::kBuildingView;
constexpr int kFactionViewTag = tags::kThelucView;
constexpr int kPopupZ = 500;
/// removeHeroForm mode that keeps only the building view.
constexpr int kKeepBuildingView = 4;
constexpr int kTrainingMapType = 3;
// Half an hour, given to faction attacks, the escort and ticket journeys; openMapLosst takes its
// time from journeySeconds instead.
constexpr int kDefaultBattleSeconds = 1800;

// Texts of the text table.
constexpr int kCostText = 87;
constexpr int kLevel50Text = 92;

// Items named by the services.
constexpr int kMasterKey = 652;
constexpr int kMapChestKey = 927;
constexpr int kMapTicket = 925;
constexpr int kTrainingTicket = 620;
constexpr int kRebirthCard = 654;
constexpr int kWorn = 1;

// This id and kChestMap are caught by openMapLosst before it looks at progress, so they lead to a
// question and not to a journey.
constexpr int kPassMap = 28;
constexpr int kChestMap = 0;
// Taken from a FactionJoin function id to get the faction map: id 1083 would open the view for map
// 3.
constexpr int kFactionJoinOffset = 1080;
// The refusal message in runFunction spells out this number, so the two have to change together.
constexpr int kCheckInsForBook = 50;

/// Upper bounds (exclusive) of the draw for each event 811 prize; the rest get 241.
struct PrizeBand {
    int below;
    int itemId;
};
// Keep the bounds ascending, because the first band above the draw wins. Each band covers 12
// draws, which leaves 84 to 99, 16 draws, to kLastPrize.
constexpr std::array<PrizeBand, 7> kPrizeBands{{
    {12, 231}, {24, 233}, {36, 234}, {48, 235}, {60, 238}, {72, 239}, {84, 240},
}};
constexpr int kLastPrize = 241;

// --- the escort
constexpr int kEscortNpc = 27;
constexpr int kEscortHeroType = 133;
constexpr int kEscortFormation = -40;
constexpr int kSystemLine = 4;

/// A fraction in [0, 1) from the game's random seam.

}  // namespace

int CityNpcServices::journeySeconds(int mapId) { return NpcServiceRules::journeySeconds(mapId); }

// A draw of 11 still gives 231, 12 gives 233, and 84 passes every band and gives 241.
int CityNpcServices::event811Prize(int draw) {
    for (const PrizeBand& band : kPrizeBands)
        if (draw < band.below) return band.itemId;
    return kLastPrize;
}

bool CityNpcServices::characterChecks() const {
    return GuardedReads(delegate_, player_.character.get()).characterChecks();
}

bool CityNpcServices::isVietnamese() const { return player_.l.get() == 1; }

const std::string& CityNpcServices::text(int id) const { return delegate_.getText(id); }

// An unknown id gives an empty name, so a question built from it still appears, only without the
// item's name.
std::string CityNpcServices::itemName(int definitionId) const {
    const ItemObjectOpen* definition = player_.itemDefs.objectForKey(definitionId);
    return definition ? definition->name.str() : std::string();
}

std::string CityNpcServices::worldName(int worldId) const {
    const WorldObject* world = player_.worldDefs.objectForKey(worldId);
    return world ? world->name.str() : std::string();
}

void CityNpcServices::levelToast(int levelNeeded) { NpcServiceRules::levelMessage(delegate_, levelNeeded); }

// Takes the lock before the dialog goes up, so the city is already held while the question waits.
// Calls that go straight to viewDialog, such as ItemQuestion and Rebirth, do not take this lock
// here.
void CityNpcServices::ask(int code, int value, int extra, const std::string& question, int neededItem, int cost) {
    host_.lockCity();
    delegate_.viewDialog(code, value, extra, question, true, neededItem, cost);
}

// --- openNpc

void CityNpcServices::openNpc(int code, int a, int b) {
    // Runs ahead of every code, even a plain close: a character whose check words do not hold is
    // sent out of the city before any view or service is touched.
    if (!characterChecks()) {
        engine::log("....Check data (npc)....");
        host_.leaveCity();
        return;
    }
    // Only this code reads a, as the NPC id; for the others b carries the quest, map or function
    // id.
    if (code == kOpenDialog) {
        openDialog(a);
        return;
    }
    closeDialog();
    // Returns before the building view is looked at, so closing the dialog alone leaves that view
    // up.
    if (b == kCloseOnly) return;
    // openDialog keeps the building view under the dialog, so a chosen service has to take it down
    // here. The unlock is needed as well, because closeDialog does not unlock while a view is
    // still listed.
    if (host_.openViews().front() == kBuildingViewTag) {
        host_.closeView(kBuildingViewTag);
        host_.unlockCity();
    }
    if (code == kQuestCode) {
        updateQuest(b);
        return;
    }
    if (code == kTravelCode) {
        const WorldObject* world = player_.worldDefs.objectForKey(b);
        // Training maps cost a ticket, so they go through updateMapTrain. A map id with no world
        // record takes the other branch and is left to the host.
        if (world && world->t.get() == kTrainingMapType)
            updateMapTrain(b);
        else
            host_.travel(b);
        return;
    }
    const GuardedReads reads(delegate_, player_.character.get());
    const int level = reads.stat(CharacterRead::Level);
    // The level just read is verified against its guard before a service may rely on it. A
    // mismatch stops here without a message, after the dialog has already closed.
    if (!reads.statIs(CharacterRead::Level, level)) return;
    // Any code other than the ones handled above ends here, and an id the table does not know does
    // nothing.
    if (const NpcFunction* function = findNpcFunction(b)) runFunction(*function, level);
}

void CityNpcServices::openDialog(int npcId) {
    // Clears first and locks after: popups, an open question and the hero form go, while mode 4
    // leaves the building view standing behind the dialog.
    delegate_.actionDelegate(kClosePopups, 0, 0, 0);
    host_.removeChild(OpenDialog::kTag);
    host_.removeHeroForm(kKeepBuildingView);
    host_.lockCity();
    host_.playClick();
    // The cast is unchecked, so the factory row for this tag must go on building an NpcView.
    auto* view = static_cast<NpcView*>(CityPopupFactory::create(NpcView::kTag, &delegate_, &player_));
    if (!view) return;
    const WorldObject* world = host_.cityWorld();
    view->setMapid(world ? world->i.get() : 0);
    view->openNpc(npcId);
    host_.addView(view, NpcView::kZ, NpcView::kTag);
}

void CityNpcServices::closeDialog() {
    host_.closeView(NpcView::kTag);
    // Another listed view, such as the building view, still needs the lock, so it is released only
    // when the list is empty.
    if (host_.openViews().empty()) host_.unlockCity();
}

// The meaning of function.a and function.b depends on the service: a can be a shop number, a
// level, an item, a text or a map. The level argument is the reading openNpc has already verified.
void CityNpcServices::runFunction(const NpcFunction& function, int level) {
    CharObject& c = *player_.character;
    const int id = function.id;
    switch (function.service) {
        case NpcService::Shop: host_.openShop(function.a); return;
        case NpcService::GoldSets: host_.openHoangkim(); return;
        case NpcService::Storage: host_.openCube(0, 0); return;
        case NpcService::StorageKey: {
            // An a of 1 stands for the first storage flag and dialog code 22; any other value uses
            // the second flag and code 222.
            const bool unlocked = function.a == 1 ? c.isr1.get() : c.isr2.get();
            if (unlocked) {
                host_.openCube(0, 0);
                return;
            }
            // function.b appears only in the wording of the question; needed item and cost stay at
            // the zero defaults of ask.
            ask(function.a == 1 ? 22 : 222, 1, 0,
                formatText("%s %d %s", text(kCostText).c_str(), function.b, itemName(kMasterKey).c_str()));
            return;
        }
        case NpcService::StorageAtLevel:
            if (level >= function.a)
                host_.openCube(0, 0);
            else
                delegate_.viewDialog(0, 0, 0, text(kLevel50Text), false, 0, 0);
            return;
        case NpcService::ItemQuestion: {
            const ItemObjectOpen* item = player_.itemDefs.objectForKey(function.a);
            // The item is both the value of the question and the item it needs. Without a
            // definition, name and description are left blank, but the question is still asked.
            delegate_.viewDialog(8, function.a, 0,
                                 formatText("%s %s?", item ? item->name.c_str() : "", item ? item->description.c_str() : ""),
                                 true, function.a, 0);
            return;
        }
        case NpcService::SectSkills: host_.openMonphai(function.a); return;
        case NpcService::Journey: journey(function.a); return;
        case NpcService::Assassin:
        case NpcService::Delivery:
            // Both services keep their minimum level in a, so one gate serves them; a level equal
            // to a passes.
            if (level < function.a) {
                levelToast(function.a);
            } else if (function.service == NpcService::Assassin) {
                host_.openSatthu();
            } else {
                host_.openDatau();
            }
            return;
        case NpcService::Event: host_.openEvent(function.a, function.b); return;
        case NpcService::Event811:
            // Truncation turns the fraction into a whole draw from 0 to 99: 0.845 becomes 84,
            // which gives prize 241. The prize is stored before the event view opens, so it is
            // already set when that view comes up.
            player_.event811Prize.set(event811Prize(static_cast<int>(RandomDraws::uniform() * 100.0)));
            host_.openEvent(811, 0);
            return;
        case NpcService::CheckInEvent:
            if (c.cas.get() >= kCheckInsForBook)
                host_.openEvent(function.a, function.b);
            else
                delegate_.openMessage("Bạn cần tối thiểu 50 lần điểm danh trước khi đổi sách 150");
            return;
        case NpcService::Smithy: host_.openSmithy0(function.a, function.b); return;
        case NpcService::TombRefresh:
            // At idx50 of 0 there is nothing to refresh and only a message appears; from 1 on the
            // question names one master key.
            if (c.idx50.get() >= 1)
                ask(75, 1, 0, formatText("Làm mới Lâu lan cổ mộ cần %d %s", 1, itemName(kMasterKey).c_str()));
            else
                delegate_.openMessage("Lâu lan cổ mộ tầng 1 không cần làm mới");
            return;
        case NpcService::Batbao: host_.openBatbao(function.a); return;
        case NpcService::FortuneSticks: host_.openXinXam(function.a, function.b); return;
        case NpcService::Quests: host_.openQuests(); return;
        case NpcService::Achievements: host_.openArchi(); return;
        // The function id itself serves as the faction map, so table ids for this service must
        // match the numbers held in tlid.
        case NpcService::FactionMap: attackFaction(id); return;
        case NpcService::FactionJoin:
            if (level >= function.a)
                openTheluc(id - kFactionJoinOffset);
            else
                levelToast(function.a);
            return;
        // A required level of 0 and a progress of 0 are enough here, since the map id alone
        // selects the question.
        case NpcService::MapPass: openMapLosst(kPassMap, 0, 0); return;
        case NpcService::Toast: delegate_.openMessage(text(function.a)); return;
        case NpcService::Travel: host_.travel(function.a); return;
        case NpcService::GiftCode: openGiftcode(); return;
        case NpcService::Escort: setUpEscort(); return;
        case NpcService::MapChest: openMapLosst(kChestMap, 0, 0); return;
        case NpcService::CityCountdown: refreshCityCountdown(function.a); return;
        case NpcService::CheckIn: host_.viewAdsGifttime(); return;
        case NpcService::ScoreExchange: openScoreLosst(function.a); return;
        case NpcService::Rebirth:
            // Shares dialog code 8 with ItemQuestion; the value 4 takes the place of the item id,
            // and the needed item is the rebirth card.
            if (level >= function.a)
                delegate_.viewDialog(8, 4, 0,
                                     formatText("%s?", "Thực hiện trùng sinh (Các chú ý ghi trong Thẻ trùng sinh)"),
                                     true, kRebirthCard, 0);
            else
                levelToast(function.a);
            return;
    }
}

void CityNpcServices::journey(int worldId) {
    const WorldObject* world = player_.worldDefs.objectForKey(worldId);
    if (!world) {
        engine::logTagged("city", "journey to world %d, which has no record", worldId);
        return;
    }
    // The world's countdown is passed as progress, so a countdown of 5 asks for 5 map tickets,
    // while 0 travels at once.
    openMapLosst(worldId, world->l.get(), world->countdown.get());
}

void CityNpcServices::attackFaction(int factionMap) {
    const int faction = player_.character->tlid.get();
    // A tlid below 1 means no faction. This is tested before the own-faction comparison, so a
    // character without one gets the message about joining.
    if (faction < 1) {
        delegate_.openMessage(isVietnamese() ? "Cần gia nhập thế lực" : "Need to join force");
        return;
    }
    if (faction == factionMap) {
        delegate_.openMessage(isVietnamese() ? "Đây là thế lực của bạn không thể tiến đánh"
                                             : "This is your force that can't attack");
        return;
    }
    player_.battleTimer.set(kDefaultBattleSeconds);
    host_.travel(factionMap);
}

void CityNpcServices::refreshCityCountdown(int minutes) {
    WorldObject* world = host_.cityWorld();
    if (!world) return;
    // The record must match its check word before it is changed. On a mismatch the countdown stays
    // as it was and the player is sent to map 1.
    if (world->progressCheck.get() != delegate_.getWorldCk(world)) {
        host_.travel(1);
        return;
    }
    world->countdown.set(minutes);
    // Recomputed last, from the record with its new countdown, so that the next comparison here
    // starts from a matching word.
    world->progressCheck.set(delegate_.getWorldCk(world));
}

void CityNpcServices::setUpEscort() {
    host_.removeNpcFromMap(kEscortNpc);
    player_.mapRound.set(0);
    NpcServiceRules::writeEscortRoute(player_);
    // Gives a level from 30 to 79: a fraction of 0.5 makes 55.
    const int level = static_cast<int>(RandomDraws::uniform() * 50.0 + 30.0);
    if (HeroClass* builder = host_.unitBuilder()) {
        const engine::RefVector<MonterObject>* standing = host_.mapFigures();
        // buildHero takes a list it may change, so it gets a copy and the host's own list stays
        // untouched; with no figures it gets an empty one.
        engine::RefVector<MonterObject> figures = standing ? *standing : engine::RefVector<MonterObject>();
        // Without a builder or a hero nothing is added, yet the timer and the feed lines below
        // still follow.
        if (HeroObject* hero = builder->buildHero(kEscortHeroType, level, kEscortFormation, &figures, nullptr, 0))
            player_.escortHeroes.pushBack(hero);
    }
    player_.battleTimer.set(kDefaultBattleSeconds);
    host_.feedLine(kSystemLine, "Hộ tống Ngọc Nhi về kinh");
    host_.feedLine(kSystemLine, "Dùng thẻ anh hùng giúp đỡ");
}

// --- journeys and questions

void CityNpcServices::openMapLosst(int mapId, int requiredLevel, int progress) {
    // Reads the level itself instead of taking it as an argument, since this method is public and
    // can be entered without openNpc.
    const int level = GuardedReads(delegate_, player_.character.get()).stat(CharacterRead::Level);
    if (level < requiredLevel) {
        levelToast(requiredLevel);
        return;
    }
    // Both special ids must be tested before progress: runFunction passes 0 for them, which would
    // otherwise count as a journey free to start.
    if (mapId == kPassMap) {
        ask(1003, 1, 0, NpcServiceRules::mapPassQuestion(delegate_, player_));
        return;
    }
    if (mapId == kChestMap) {
        const WorldObject* world = host_.cityWorld();
        ask(1004, world ? world->i.get() : 0, 0, NpcServiceRules::mapChestQuestion(delegate_, world), kMapChestKey);
        return;
    }
    // Nothing to pay: the round and the battle time are set first, because travel is the last step
    // and starts the journey.
    if (progress < 1) {
        player_.mapRound.set(0);
        player_.battleTimer.set(journeySeconds(mapId));
        host_.travel(mapId);
        return;
    }
    // Same dialog code as the map pass, but the value is the real map id, and progress is the
    // number of map tickets asked for.
    ask(1003, mapId, 0, worldName(mapId), kMapTicket, progress);
}

void CityNpcServices::openScoreLosst(int kind) {
    const std::string question = NpcServiceRules::scoreQuestion(delegate_, player_, kind);
    // An empty question means there is nothing to ask, so the city is not locked for it.
    if (!question.empty()) ask(3001, kind, 0, question);
}

void CityNpcServices::openTheluc(int factionMap) {
    // A second request while the faction view is listed is dropped silently. The check words are
    // tested again because this method can be called directly.
    if (!characterChecks() || host_.openViews().contains(kFactionViewTag)) return;
    delegate_.actionDelegate(kClosePopups, 0, 0, 0);
    host_.closeViews();
    host_.lockCity();
    host_.playClick();
    engine::logTagged("city", "faction view for map %d", factionMap);
    if (ThelucView* view = ThelucView::make(&delegate_, &player_, factionMap))
        host_.addView(view, kPopupZ, kFactionViewTag);
}

void CityNpcServices::openGiftcode() {
    host_.playClick();
    host_.closeViews();
    host_.lockCity();
    if (engine::Sprite* view = CityPopupFactory::create(OpenGiftcodeOnline::kTag, &delegate_, &player_))
        host_.addView(view, kPopupZ, OpenGiftcodeOnline::kTag);
}

// --- quests and tickets

void CityNpcServices::updateQuest(int questId) {
    // Only an integrity failure matters here; any other outcome leaves the player in the city.
    if (QuestProgress(delegate_, player_).updateQuest(questId) == QuestProgress::Outcome::IntegrityFailure)
        host_.leaveCity();
}

void CityNpcServices::updateMapTrain(int mapId) {
    CharObject* c = player_.character.get();
    const GuardedReads reads(delegate_, c);
    ItemObject* ticket = nullptr;
    int count = 0;
    // Takes the first unworn ticket stack whose check words and count all hold. One that fails is
    // passed over, so a later good stack can still pay. The bag is changed only after this loop
    // has ended.
    for (ItemObject* item : player_.bag) {
        if (item->a.get() != kTrainingTicket || item->e.get() == kWorn) continue;
        if (item->ck.get() != static_cast<std::uint32_t>(delegate_.getItemCk2(item)) ||
            item->ck4.get() != static_cast<std::uint32_t>(delegate_.getItemCk4(item)))
            continue;
        // For tickets the Level code holds the size of the stack; a count below 1 is no ticket at
        // all.
        const int n = reads.item(ItemCode::Level, item);
        if (n < 1 || !delegate_.gxxxxxxxxxxxxtck(ItemCode::Level, n, item,
                                                 itemVerifyCheck(ItemCode::Level, n, item->a.get())))
            continue;
        ticket = item;
        count = n;
        break;
    }
    if (!ticket) return;

    // A stack is replaced, not reduced in place: with 3 tickets a new item of 2 is made and takes
    // the old one's position in the bag.
    if (count > 1) {
        // The rest of the stack is made and read back before the old one goes, so a
        // refused journey keeps the ticket.
        ItemObjectOpen* definition = player_.itemDefs.objectForKey(kTrainingTicket);
        const int rest = count - 1;
        const engine::RefPtr<ItemObject> stack(
            definition ? delegate_.newItem(definition, rest, 0, 0, true, 0, 0,
                                           newItemFirstCheck(0, rest, 0, kTrainingTicket), 0, newItemSecondCheck(0))
                       : nullptr);
        if (!stack || reads.item(ItemCode::Level, stack.get()) != rest ||
            !delegate_.gxxxxxxxxxxxxtck(ItemCode::Level, rest, stack.get(),
                                        itemVerifyCheck(ItemCode::Level, rest, kTrainingTicket))) {
            engine::logTagged("city", "training ticket stack did not read back; journey refused");
            delegate_.actionDelegate(kSaveAll, 0, 0, 0);
            return;
        }
        stack->e.set(0);
        stack->f.set(ticket->f.get());
        // Keeps the old ticket alive after the erase, because its m is still read for addFridx
        // below.
        const engine::RefPtr<ItemObject> old(ticket);
        // The position has to be found before the erase, while the ticket is still in the bag.
        const auto place = static_cast<std::size_t>(player_.bag.indexOf(ticket));
        player_.bag.erase(place);
        player_.bag.insert(place, stack.get());
        delegate_.addFridx(stack.get(), old->m.get(), addFridxCheck(kTrainingTicket, old->m.get()));
    } else {
        // The last ticket is handed to updateBox before the bag drops its reference, while the
        // pointer is still good.
        delegate_.updateBox(ticket, false);
        player_.bag.eraseObject(ticket);
    }
    // Reached only once a ticket has been paid; each refusal above returns before the timer and
    // the journey.
    player_.battleTimer.set(kDefaultBattleSeconds);
    host_.travel(mapId);
}

}  // namespace game
