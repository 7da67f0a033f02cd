/*
 * Carries out on the live city what the reward, consumable and map chest code asks for through
 * three host interfaces. The feed, the top bar, the map and the views are fetched anew on each
 * call, and where one is absent that part of the work is skipped without an error. Nothing on
 * screen is therefore remembered between calls; the bridge holds only the city and the currency
 * guard that the rewards pay through.
 */
#include "screens/city/CityRewardBridge.h"

#include <string>

#include "battle/MapObject.h"
#include "core/ControlChatPlay.h"
#include "core/ExperienceCurve.h"
#include "core/GameplayDelegate.h"
#include "core/ItemObject.h"
#include "core/RuneClass.h"
#include "screens/city/CityClockViews.h"
#include "screens/city/CityPopupFactory.h"
#include "screens/city/ControlHeroPlay.h"
#include "screens/city/MapClassCity.h"
#include "screens/city/city.h"
#include "views/CardBagView.h"
#include "views/smithy/HoangkimView.h"
#include "views/ViewTags.h"

namespace game {
namespace {

constexpr int kItemLine = 10;
// Shared by the EXP, level and silver lines, so a change here moves all three.
constexpr int kGainLine = 1;
constexpr int kNoticeLine = 4;
/// The map has no frame effect with this id; asking for it is what the chest does.
constexpr int kChestEffect = 10000;

/// The chest the bar was opened for: the tapped figure when it is that chest, else the
/// first figure of that NPC. Never a building, whatever was hit last.
MapObject* chestFigure(const MapClassCity& map, int npcId) {
    // Compared by address and never read through, so a last hit that is not in the NPC list does
    // no harm. The match matters when several chests share one npcId: the tapped one must go, not
    // the first one found.
    const MapObject* tapped = map.getLastHit();
    for (MapObject* npc : map.getNpcs())
        if (npc == tapped && npc->kind.get() == npcId) return npc;
    for (MapObject* npc : map.getNpcs())
        if (npc->kind.get() == npcId) return npc;
    return nullptr;
}

}  // namespace

// The old views are cleared before the new one is opened, so the clearing cannot touch it.
void CityRewardBridge::openActivity(int tag, bool closeEverything) {
    if (closeEverything)
        city_.closeViews();
    else
        city_.removeHeroForm(1);
    city_.lockCity();
    city_.openView(tag, false);
}

// --- CityRewardHost

void CityRewardBridge::leave() { city_.cityCloseCallback(nullptr); }

void CityRewardBridge::feedLine(int kind, std::string_view text) {
    if (ControlChatPlay* feed = city_.getFeed()) feed->addChat(kind, std::string(text));
}

void CityRewardBridge::toast(std::string_view text) { city_.openMessage(std::string(text)); }

void CityRewardBridge::postItem(ItemObject* item) {
    if (ControlChatPlay* feed = city_.getFeed()) feed->addItem(kItemLine, item);
}

// Does nothing while that view is closed, because the cast of a missing child gives null.
void CityRewardBridge::refreshHonourLabels() {
    if (auto* sets = dynamic_cast<HoangkimView*>(city_.getChildByTag(tags::kHoangkimView))) sets->updateVinhdu();
}

void CityRewardBridge::saveAll() { city_.saveall(); }

void CityRewardBridge::postExp(int gain) {
    if (ControlChatPlay* feed = city_.getFeed()) feed->addExp(kGainLine, gain, 0);
}

// The bar takes a difference, not a total. To show 1200 while it stands at 900, 300 is passed; a
// lower EXP gives a negative step.
void CityRewardBridge::showExp(int exp) {
    ControlHeroPlay* topBar = city_.getTopBar();
    if (!topBar || !topBar->getExpBar()) return;
    topBar->updateExp(exp - topBar->getExpBar()->getValue());
}

// The label is given the EXP need of the level just reached, not of the one left behind. Sound and
// label do not depend on the feed being there.
void CityRewardBridge::levelUp(int level, int gain) {
    playPowerUp();
    city_.showLevel(city_.getExp(level, expCheck(level)));
    if (ControlChatPlay* feed = city_.getFeed()) feed->addLv(kGainLine, level, gain);
}

void CityRewardBridge::checkArchi(int id) { city_.getDelegate()->checkArchi(id, true, true); }

void CityRewardBridge::postSilver(int silver) {
    if (ControlChatPlay* feed = city_.getFeed()) feed->addGold(kGainLine, silver);
}

// --- ItemUseHost

void CityRewardBridge::buffStarted() {
    // The child under kDetailTag need not be the clock panel, so the cast decides whether there is
    // anything to refresh.
    if (city_.isQuickUseShown()) {
        if (auto* panel = dynamic_cast<QuickUseClockView*>(city_.getChildByTag(CityPopupFactory::kDetailTag)))
            panel->updateSecond();
    }
    playPowerUp();
}

void CityRewardBridge::updateCardBag(ItemObject* item, int countLeft) {
    // A consumable used while the hatchery is open: its bag panel shows the count left.
    engine::Node* hatchery = city_.getChildByTag(tags::kSummonView);
    // The bag panel is a child of the hatchery, not of the city, so it takes two lookups.
    auto* panel = hatchery ? dynamic_cast<CardBagView*>(hatchery->getChildByTag(CardBagView::kTag)) : nullptr;
    if (!panel || !item) return;
    // A count of 3 updates the entry to 3; a count of 0 removes the entry altogether.
    if (countLeft > 0)
        panel->addItemToBagCount(item->b.get(), countLeft);
    else
        panel->removeItemFromBag(item->b.get());
}

// --- MapChestHost

void CityRewardBridge::closeProgress() { city_.viewProgressOpen(0, 0, 0); }

void CityRewardBridge::toast(int textId) { city_.openMessage(city_.getText(textId)); }

// With no map or no matching figure it returns early, and neither effect nor sound plays.
void CityRewardBridge::removeChestFigure(int npcId) {
    MapClassCity* map = city_.getMap();
    MapObject* chest = map ? chestFigure(*map, npcId) : nullptr;
    if (!chest) return;
    // Copied before the removal, since the figure must not be read once removeNpc has taken it.
    const engine::Vec2 at = chest->getPosition();
    map->removeNpc(chest);
    map->addSkillNo2(kChestEffect, at.x, at.y, true);
    playPowerUp();
}

// The notice is posted whether or not there is a map to remove figures from.
void CityRewardBridge::removeSisterChests(int npcId) {
    if (MapClassCity* map = city_.getMap()) map->removeNPCFromMap(npcId);
    feedLine(kNoticeLine, "Các rương khác cũng biến mất");
}

void CityRewardBridge::playPowerUp() { city_.getDelegate()->openSound("sound/powerup.ogg"); }

}  // namespace game
