// The city's rewards, consumables, map chests and activity openers, over CityRewardBridge.
#include "core/CharObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/ActionInterval.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "items/ItemPacking.h"
#include "screens/city/CityRewardBridge.h"
#include "screens/city/CityRewards.h"
#include "screens/city/MapChestRewards.h"
#include "screens/city/city.h"
#include "screens/common/ItemUse.h"
#include "screens/common/RacePoints.h"
#include "screens/common/TextBubble.h"
#include "views/ViewTags.h"
#include "views/activities/EventView.h"
#include "views/summon/XamView.h"

namespace game {
namespace {

constexpr int kTextRequires = 96;
constexpr int kTextLevel = 16;
constexpr int kHatchingTag = tags::kSummonView;
constexpr int kDatauTag = tags::kDatauView;
constexpr int kEventTag = tags::kEventView;
constexpr int kSatthuTag = tags::kSatthuView;
constexpr int kXamTag = tags::kXamView;
/// `stt` of a mission whose target is down.
constexpr int kMissionFinished = -1;

/// The level toast when the character is below `minimumLevel`; true when it may open.
bool levelReached(city& owner, int minimumLevel) {
    // The minimum itself is enough: with 30 required, level 30 opens and level 29 gets the
    // message.
    if (GuardedReads(owner, owner.getPlayer()->character.get()).stat(CharacterRead::Level) >= minimumLevel) return true;
    owner.openMessage(formatText("%s %s %d", owner.getText(kTextRequires).c_str(), owner.getText(kTextLevel).c_str(),
                                 minimumLevel));
    return false;
}

/// Good check words; else the log line and the leave path.
bool checksHoldOrLeave(city& owner) {
    if (GuardedReads(owner, owner.getPlayer()->character.get()).characterChecks()) return true;
    engine::log("....Check data (7)....");
    owner.cityCloseCallback(nullptr);
    return false;
}

}  // namespace

void city::startRewards() {
    // The bridge comes first because the rewards object is built from both its guard and the
    // bridge itself. Openers that test only rewardBridge_ therefore need this call as well.
    rewardBridge_ = std::make_unique<CityRewardBridge>(*this);
    rewards_ = std::make_unique<CityRewards>(*getPlayer(), rewardBridge_->guard(), *rewardBridge_);
}

// --- the activity openers

void city::openAptrung() {
    // The duplicate test comes before the click, so a repeated press on an open view makes no
    // sound.
    if (!rewardBridge_ || openViews_.contains(kHatchingTag)) return;
    playClick();
    rewardBridge_->openActivity(kHatchingTag, true);
}

void city::openEvent(int eventId, int minimumLevel) {
    // The conditions run left to right, so the level message appears only when the view is not
    // already open.
    if (!rewardBridge_ || openViews_.contains(kEventTag) || !levelReached(*this, minimumLevel)) return;
    rewardBridge_->openActivity(kEventTag, false);
    // The event can be chosen only once openActivity has put the view under its tag; if no
    // EventView is found there, the id is dropped.
    if (auto* exchange = dynamic_cast<EventView*>(getChildByTag(kEventTag))) exchange->openEvent(eventId);
}

void city::openXinXam(int, int minimumLevel) {
    if (!rewardBridge_ || openViews_.contains(kXamTag) || !levelReached(*this, minimumLevel)) return;
    rewardBridge_->openActivity(kXamTag, false);
    if (auto* sticks = dynamic_cast<XamView*>(getChildByTag(kXamTag))) sticks->openEvent(1);
}

void city::openDatau() {
    // checksHoldOrLeave comes last because failing it leaves the city; a press while the view is
    // already open never gets that far.
    if (!rewardBridge_ || openViews_.contains(kDatauTag) || !checksHoldOrLeave(*this)) return;
    rewardBridge_->openActivity(kDatauTag, false);
}

void city::openSatthu() {
    if (!rewards_ || openViews_.contains(kSatthuTag)) return;
    // A finished mission turns the same button into the claim: with stt at -1 the reward is asked
    // for with world_ and no view opens.
    if (character()->stt.get() == kMissionFinished) {
        rewards_->claimAssassinReward(world_);
        return;
    }
    if (!checksHoldOrLeave(*this)) return;
    // rewards_ was tested above, and startRewards makes the bridge before it, so the bridge can be
    // used here without a test of its own.
    engine::log("open satthu");
    rewardBridge_->openActivity(kSatthuTag, false);
    engine::log("open satthu 2");
}

// --- rewards

void city::buyHoangkim(int definitionId) {
    if (rewards_) rewards_->buyHoangkim(definitionId);
}

// The result is what lastAward reports after the call, not the amount passed in, so callers should
// show the returned number. It is 0 when startRewards has not run.
int city::addDanhvong(int kind, int amount, bool randomise) {
    if (!rewards_) return 0;
    rewards_->addDanhvong(kind, amount, randomise, getWorld());
    return rewards_->lastAward();
}

void city::updateDatauExp(int exp) {
    if (rewards_) rewards_->updateDatauExp(exp);
}

// --- items and chests

void city::beginItem(ItemObject* item) {
    // The ItemUse object lives for this call only; anything that has to last must sit in the
    // player or the bridge. The chest call below follows the same pattern.
    if (rewardBridge_) ItemUse(*getPlayer(), *rewardBridge_).beginItem(item);
}

void city::finishProgressOpen(int kind, int value, int) {
    if (rewardBridge_) MapChestRewards(*getPlayer(), *rewardBridge_).finishProgressOpen(kind, value);
}

ItemObject* city::addHop(ItemObject* item, int mark, int guard) {
    // Without a character nothing is packed and the caller gets null, so the result has to be
    // tested.
    return character() ? ItemPacking(*getPlayer()).addHop(item, mark, guard) : nullptr;
}

bool city::addTrocyeu(int kind) {
    CharObject* hero = character();
    // The && stops before the character is dereferenced, so a missing character simply gives
    // false.
    return hero && RacePoints::addTrocyeu(*hero, kind);
}

// --- the text bubble over a figure

void city::openTextPop(engine::Sprite* figure, const std::string& text, float x, float y) {
    if (!figure) return;
    // The bubble is found again by this name, so a new text replaces the figure's old one instead
    // of stacking on it. The setName below must use the same string.
    figure->removeChildByName("textpop", true);
    addTextBubble(figure, text, x, y, 100)->setName("textpop");
}

}  // namespace game
