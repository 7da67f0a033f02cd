// The scoreboard's reward, the honour award, the gold-set purchase and the potion
// counters' refresh on the battle map.
#include <algorithm>
#include <array>
#include <string>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/ControlChatPlay.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "items/FactoryChecks.h"
#include "items/ItemFactory.h"
#include "screens/battle/ScoreboardRewards.h"
#include "screens/battle/play.h"
#include "screens/common/GoldSetPurchase.h"
#include "screens/common/HonourAward.h"
#include "views/ViewTags.h"
#include "views/smithy/HoangkimView.h"

namespace game {
namespace {

constexpr int kScoreboardSource = 2031;
constexpr int kItemLine = 10;
constexpr int kSilverLine = 1;
constexpr int kRewardSource = 92;
constexpr int kPortalToken = 907;
/// Reported once a reward is through; the battle screen ignores it.
constexpr int kRewardDone = 8888;

/// The battle screen as the honour award and the gold-set purchase see it.
class BattleRewardHost : public GoldSetHost {
public:
    // Holds only a reference, so the screen must outlive it. The methods below create one on the
    // stack for a single award or purchase.
    explicit BattleRewardHost(play& screen) : screen_(screen) {}

    void leave() override { screen_.playCloseCallback(nullptr); }
    // The feed can be absent, in which case the line is dropped and the award goes on.
    void feedLine(int kind, std::string_view text) override {
        if (ControlChatPlay* feed = screen_.getFeed()) feed->addChat(kind, std::string(text));
    }
    void toast(std::string_view text) override { screen_.openMessage(std::string(text)); }
    void postItem(ItemObject* item) override {
        if (ControlChatPlay* feed = screen_.getFeed()) feed->addItem(kItemLine, item);
    }
    // The labels exist only while the gold-set view is a child of the screen; otherwise the cast
    // gives null and there is nothing to refresh.
    void refreshHonourLabels() override {
        if (auto* sets = dynamic_cast<HoangkimView*>(screen_.getChildByTag(tags::kHoangkimView))) sets->updateVinhdu();
    }
    void saveAll() override { screen_.actionDelegate(28, 0, 0, 0); }

private:
    play& screen_;
};

}  // namespace

// Leaves the size of the award in honourMark_ as well as returning it, and openReward judges that
// mark afterwards. When the screen is leaving or has no character it returns 0 and the mark keeps
// its earlier value.
int play::addDanhvong(int kind, int amount, bool randomise) {
    if (leaving_ || !character()) return 0;
    BattleRewardHost host(*this);
    CurrencyGuard guard;
    HonourAward award(*getPlayer(), guard, host, HonourAward::kBattleRule);
    award.addDanhvong(kind, amount, randomise, currentWorld_);
    honourMark_ = award.lastAward();
    return honourMark_;
}

// The host is how a purchase reaches the screen: feed lines, messages, label refresh, saving and,
// if need be, leaving all come back through it.
void play::buyHoangkim(int definitionId) {
    if (leaving_ || !character()) return;
    BattleRewardHost host(*this);
    CurrencyGuard guard;
    GoldSetPurchase(*getPlayer(), guard, host).buyHoangkim(definitionId);
}

// Pays out one scoreboard reward in a fixed order: item, silver, check words, honour, then the
// save. Each part is optional and is skipped when its amount or item id is 0.
void play::openReward(int source, int kind) {
    CharObject* hero = character();
    if (leaving_ || !hero) return;
    if (!characterChecks()) {
        engine::log("....Check data (2)....");
        playCloseCallback(nullptr);
        return;
    }
    // The bracket (the escort's route too) belongs to the fight just rewarded.
    getPlayer()->mapParams.clear();
    // Read once and confirmed against the stored stat, because the level feeds the draw. A
    // mismatch ends the call without a reward.
    const int level = readStat(*hero, CharacterRead::Level);
    if (!statIs(*hero, CharacterRead::Level, level)) return;
    // By this point the map parameters are already cleared, so a call with another source still
    // resets them but pays nothing.
    if (source != kScoreboardSource) return;
    const ScoreboardReward reward = ScoreboardRewards::draw(kind, level, *hero, getPlayer()->mapRound.get());
    PlayerClass& player = *getPlayer();
    if (reward.itemId > 0) {
        ItemFactory factory(player);
        // The arguments of newItem and those inside the two check calls describe the same item.
        // Changing the creation, the counts or the id in one place means changing it in the other,
        // or the checks no longer agree with the item.
        ItemObject* item = factory.newItem(player.itemDefs.objectForKey(reward.itemId), 1, 1, 1, false, reward.creation,
                                           0, newItemFirstCheck(reward.creation, 1, 0, reward.itemId), 0,
                                           newItemSecondCheck(0));
        if (item) {
            // The token gets its destination before addFridx hands it over, so it never goes in
            // without its option.
            if (reward.itemId == kPortalToken) bindPortalToken(*item);
            factory.addFridx(item, kRewardSource, addFridxCheck(reward.itemId, kRewardSource));
            if (chatFeed_) chatFeed_->addItem(kItemLine, item);
        }
    }
    if (reward.silver > 0) {
        CurrencyGuard guard;
        // The amount, currency and reason appear both in the call and in the check built from
        // them, and must stay identical. The feed line is written only if the guard accepted the
        // gain.
        if (guard.x7m21g42(hero, kCurrencySilver, reward.silver,
                           currencyCheck(kCurrencySilver, reward.silver, kReasonGain), kReasonGain) &&
            chatFeed_) {
            chatFeed_->addGold(kSilverLine, reward.silver);
        }
    }
    // Brings the hero's check words up to date after the item and silver, before the honour award
    // works on the same hero.
    storeCheckWords(*hero);
    // An honour of exactly 1 is paid as it stands; any larger amount is passed with randomise set.
    if (reward.honour > 0) addDanhvong(HonourAward::kHonourLeader, reward.honour, reward.honour != 1);
    // The award can end the screen through its host's leave(), so the flag is tested again before
    // anything more is done with the screen.
    if (leaving_) return;
    // A mark above the largest permitted award leaves the battle before the save action below is
    // sent.
    if (honourMark_ > HonourAward::kMostPerAward) {
        playCloseCallback(nullptr);
        return;
    }
    actionDelegate(28, 0, 0, 0);
    actionDelegate(kRewardDone, 0, 0, 0);
}

void play::bindPortalToken(ItemObject& token) {
    const CharObject& hero = *character();
    const WorldObject* world = getPlayer()->worldDefs.randomObject();
    takeOutItemLineTerm(token, 0);
    writeItemField(token, hero, ItemCode::FirstOptionCode, 1);
    writeItemField(token, hero, ItemCode::FirstOptionValue, world ? world->i.get() : 0);
    putBackItemLineTerm(token, 0);
    storeCheckWords(token);
}

// Lowers the uses left to what the bag still holds. A change of either potion recounts both, and
// any other item is ignored.
void play::reUpdateItemControl(int definitionId) {
    const bool hp = definitionId == PotionCaps::kItemIds[PotionCaps::kHp];
    const bool mp = definitionId == PotionCaps::kItemIds[PotionCaps::kMp];
    if (leaving_ || (!hp && !mp) || !usesCheckHolds()) return;
    std::array<int, 2> totals{};
    for (ItemObject* item : getPlayer()->bag) {
        const int id = item->a.get();
        if (id != PotionCaps::kItemIds[PotionCaps::kHp] && id != PotionCaps::kItemIds[PotionCaps::kMp]) continue;
        // One item whose count cannot be verified abandons the whole recount, and since totals are
        // applied only after the loop, neither counter has been changed by then.
        const std::optional<int> count = PotionCaps::verifiedCount(*item, *character(), *this);
        if (!count) return;
        // Stacks of 3 and 4 of the same potion add up to 7. Counts below 1 add nothing, so they
        // cannot pull a total down.
        if (*count >= 1) totals[id == PotionCaps::kItemIds[PotionCaps::kHp] ? 0 : 1] += *count;
    }
    // Potions that enter the bag never raise the uses left on this map.
    for (const PotionCaps::Kind kind : {PotionCaps::kHp, PotionCaps::kMp}) {
        // With 10 uses left, a bag of 7 lowers them to 7 and a bag of 15 leaves 10. The totals are
        // filled by position 0 and 1 but read by kind, so kHp must stay 0 and kMp must stay 1.
        if (totals[kind] < usesLeft_[kind]) setUsesLeft(kind, totals[kind]);
    }
}

}  // namespace game
