/*
 * Pays out a finished battle in three calls: the map's own reward, the random item draws and the
 * silver. mapReward has to run first, because it alone sets the stop flag on which the other two
 * grant nothing. Reward and drawn items go through one maker, which looks up the definition and
 * remembers a refusal by the host as a full bag. Honour and silver are currency changes sent to
 * the host with a check value, after which the character's check words are stored again. A guard
 * number and a failure flag carry the outcome of an honour grant back to mapReward.
 */
#include "views/rankings/EndRewards.h"

#include <algorithm>
#include <array>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/StageCapture.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "items/FactoryChecks.h"
#include "items/ScoreStacks.h"
#include "views/rankings/MapRewardTable.h"

namespace game {
namespace {

// A total of exactly 999,999 still takes a grant; only a higher one turns the grant into 0.
constexpr int kHonourCap = 999'999;
constexpr int kWorldCounterCap = 1'000'000'000;
/// Maps of this type and above count the honour grants won on them.
constexpr int kCountingMapType = 5;
/// Held in the grant guard while a grant runs: above any grant.
constexpr int kGrantRunning = 99;
// Must stay the id of the reward table's one ScoreStack row, because the row's own map id is not
// handed on.
constexpr int kScoreStackMap = 36;
constexpr int kRareMapLevel = 20;
constexpr int kRareLevelMargin = 8;
constexpr float kRareKept = 0.8f;
/// The pool's tests: definition type, set group and level.
constexpr int kPoolMostType = 9;
constexpr int kPoolMostGroup = 0;

struct RareChance {
    float below;
    int item;
};
// Tried in order with a fresh fraction for each row until one hits, so a later row is reached only
// when all before it missed. With even fractions some row hits in about 15 of 100 draws.
constexpr std::array<RareChance, 8> kRareChances{{
    {0.005f, 632}, {0.005f, 552}, {0.005f, 553}, {0.01f, 650}, {0.01f, 651}, {0.02f, 552}, {0.1f, 664}, {0.005f, 851},
}};
/// Every 35th and 55th battle may bring a chest of its own.
struct CounterChance {
    int every;
    float below;
    int item;
};
// Only the first matching row is rolled: a counter of 385 divides by both 35 and 55 but gets the
// 0.3 chance alone. A counter of 0 matches the first row too.
constexpr std::array<CounterChance, 2> kCounterChances{{{35, 0.3f, 672}, {55, 0.2f, 673}}};

struct SilverBand {
    int every;
    float base;
    float spread;
};
/// The first band whose multiple the battle counter is; the last takes every counter.
constexpr std::array<SilverBand, 3> kSilverBands{{{100, 10000.0f, 30000.0f}, {10, 500.0f, 5000.0f}, {1, 500.0f, 3000.0f}}};
constexpr int kDefeatSilverDivisor = 5;

// Ties an honour kind to the total to read, the currency to change and the check term to move; the
// three must name the same honour.
struct HonourKind {
    int kind;
    int read;
    int currency;
    LmrTerm term;
};
constexpr std::array<HonourKind, 2> kHonourKinds{{
    {MapRewardTable::kMartial, CharacterRead::HonourFirst, kCurrencyHonourFirst, LmrTerm::HonourFirst},
    {MapRewardTable::kLeader, CharacterRead::HonourSecond, kCurrencyHonourSecond, LmrTerm::HonourSecond},
}};

}  // namespace

// The player must already have a character: it is dereferenced here, and this object keeps working
// on that one.
EndRewards::EndRewards(ActionDelegate& host, PlayerClass& player, WorldObject& world, bool victory)
    : host_(host), player_(player), character_(*player.character), world_(world), victory_(victory) {}

bool EndRewards::checksHold() const { return GuardedReads(host_, &character_).hostChecksHold(); }

ItemObject* EndRewards::make(int definitionId, int rollArgument, int source) {
    ItemObjectOpen* definition = player_.itemDefs.objectForKey(definitionId);
    if (!definition) {
        engine::logDebug("rank", "no item %d to grant", definitionId);
        return nullptr;
    }
    // rollArgument goes into the call and into its check value, as the definition does, so a
    // change to an argument has to be made in both.
    ItemObject* item = host_.newItem(definition, 1, 1, 1, false, 0, rollArgument,
                                     newItemFirstCheck(0, 1, rollArgument, definitionId), 0, newItemSecondCheck(0));
    if (!item) {
        bagFilled_ = true;
        return nullptr;
    }
    host_.addFridx(item, source, addFridxCheck(definitionId, source));
    return item;
}

ItemObject* EndRewards::mapReward(const engine::RefVector<MonterObject>& ownUnits, int characterLevel) {
    if (!victory_) return nullptr;
    std::vector<int> ownTypes;
    for (const MonterObject* unit : ownUnits)
        if (unit->hero) ownTypes.push_back(unit->hero->a.get());
    const MapRewardTable::Row* row =
        MapRewardTable::rowFor(world_.i.get(), static_cast<int>(player_.mapRound.get()), ownTypes);
    if (!row) return nullptr;
    // Honour goes first, so a grant that fails its verification also withholds the row's extra and
    // its item.
    if (row->honour > 0) {
        addDanhvong(world_, row->honourKind, row->honour, true);
        // A grant that broke off leaves the guard above any grant, or the total unverified.
        if (grantGuard_ > kMostHonourPerGrant || grantFailed_) {
            stopped_ = true;
            engine::log("honour grant stopped");
            return nullptr;
        }
    }
    switch (row->extra) {
        case MapRewardTable::Extra::ScoreStack:
            addScoreTo666(kScoreStackMap, RandomDraws::truncate(RandomDraws::fraction() * 3.0f + 1.0f));
            break;
        case MapRewardTable::Extra::Capture: updateChiemthanh(); break;
        case MapRewardTable::Extra::Fix54: player_.fix54.set(player_.fix54.get() + 5); break;
        case MapRewardTable::Extra::None: break;
    }
    const MapRewardTable::Pick pick = MapRewardTable::pickItem(*row, characterLevel);
    return pick.item != 0 ? make(pick.item, pick.rollArgument, kSpecialSource) : nullptr;
}

void EndRewards::addDanhvong(WorldObject& world, int kind, int amount, bool randomFlag) {
    if (!checksHold()) return;
    // The battle is counted before the amount is looked at, so an amount above the limit still
    // counts here; the progress check is renewed because the counter has changed.
    if (world.t.get() >= kCountingMapType) {
        world.counter.set(std::min(world.counter.get() + 1, kWorldCounterCap));
        world.progressCheck.set(host_.getWorldCk(&world));
    }
    if (amount > kMostHonourPerGrant) return;
    grantGuard_ = amount;
    const GuardedReads reads(host_, &character_);
    const int martial = reads.stat(CharacterRead::HonourFirst);
    const int leader = reads.stat(CharacterRead::HonourSecond);
    // From here until the last line the guard is above the limit, so leaving early is enough to
    // make mapReward stop.
    grantGuard_ = kGrantRunning;
    if (randomFlag) {
        // A draw of 0 keeps the full amount. For 5 the fraction gives 0 to 4, which makes the
        // grant 5, 1, 2, 3 or 4.
        const int drawn = RandomDraws::truncate(RandomDraws::fraction() * static_cast<float>(amount));
        if (drawn != 0) amount = drawn;
    }
    const auto* honour = std::find_if(kHonourKinds.begin(), kHonourKinds.end(),
                                      [kind](const HonourKind& row) { return row.kind == kind; });
    // An unknown kind or a total above the cap grants 0, yet still runs through the verification
    // below, which then expects unchanged totals.
    if (honour == kHonourKinds.end() || reads.stat(honour->read) > kHonourCap) {
        amount = 0;
    } else if (amount > 0) {
        // The same term is taken out before the total changes and put back afterwards, so both
        // calls have to stay around the currency change.
        takeOutLmrTerm(character_, honour->term);
        host_.x7m21g42(honour->currency, amount, currencyCheck(honour->currency, amount, kReasonGain), kReasonGain);
        putBackLmrTerm(character_, honour->term);
    }
    honourGranted_ = amount;
    honourKind_ = kind;
    storeCheckWords(character_);
    // Both totals are summed, so a change in the other honour is noticed as well: 120 and 40
    // before a grant of 3 must read 163 after it. The wide type keeps the sum from overflowing.
    const long long after = static_cast<long long>(reads.stat(CharacterRead::HonourFirst)) +
                            reads.stat(CharacterRead::HonourSecond);
    if (after != static_cast<long long>(martial) + leader + amount) {
        grantFailed_ = true;
        return;
    }
    grantGuard_ = amount;
}

bool EndRewards::addScoreTo666(int mapId, int count) {
    return ScoreStacks(player_).add(host_, mapId, count).kind != ScoreStacks::Added::Kind::None;
}

void EndRewards::updateChiemthanh() { StageCapture::updateChiemthanh(host_, player_); }

std::vector<int> EndRewards::pool() const {
    std::vector<int> ids;
    for (const auto& [id, definition] : player_.itemDefs)
        if (definition->t.get() <= kPoolMostType && definition->g.get() <= kPoolMostGroup &&
            definition->l.get() <= world_.l.get())
            ids.push_back(id);
    return ids;
}

int EndRewards::rollRare() {
    int chosen = 0;
    for (const RareChance& chance : kRareChances) {
        if (RandomDraws::fraction() < chance.below) {
            chosen = chance.item;
            break;
        }
    }
    const int counter = character_.cpb.get();
    for (const CounterChance& chance : kCounterChances) {
        if (counter % chance.every != 0) continue;
        if (RandomDraws::fraction() < chance.below) chosen = chance.item;
        break;
    }
    // Closes the rare chances for the rest of the battle, even if the caller then drops this item.
    if (chosen != 0) rareOpen_ = false;
    return chosen;
}

bool EndRewards::randomItems(std::vector<Drawn>& drawn) {
    if (stopped_) return true;
    // A fraction of exactly 1 would add one draw beyond the rule's range.
    const int draws = victory_ ? std::min(3 + RandomDraws::truncate(RandomDraws::fraction() * 3.0f), 5)
                               : std::min(1 + RandomDraws::truncate(RandomDraws::fraction() * 2.0f), 2);
    const GuardedReads reads(host_, &character_);
    const int level = reads.stat(CharacterRead::Level);
    if (!reads.statIs(CharacterRead::Level, level)) return false;
    // A level 25 map, for example, offers rare items to characters up to level 33.
    rareOpen_ = victory_ && world_.l.get() >= kRareMapLevel && level <= world_.l.get() + kRareLevelMargin;
    const std::vector<int> ids = pool();
    for (int d = 1; d <= draws; ++d) {
        int chosen = rareOpen_ ? rollRare() : 0;
        // One rare hit in five is dropped, and the draw falls back to the ordinary pool.
        if (chosen != 0 && RandomDraws::fraction() >= kRareKept) chosen = 0;
        if (chosen == 0) {
            if (ids.empty()) {
                engine::logDebug("rank", "map %d has no item to draw", world_.i.get());
                continue;
            }
            chosen = ids[static_cast<std::size_t>(RandomDraws::pickIndex(static_cast<int>(ids.size())))];
        } else if (!player_.itemDefs.objectForKey(chosen)) {
            continue;
        }
        ItemObject* item = make(chosen, 0, kRandomSource);
        if (!item) {
            // A full bag would refuse the remaining draws too, while a missing definition costs
            // only this one. The draw number still moves on, so the list may go from 1 to 3.
            if (bagFilled_) break;
            continue;
        }
        drawn.push_back({item, d});
    }
    return true;
}

int EndRewards::silver() {
    if (stopped_) return 0;
    const int counter = character_.cpb.get();
    const float f = RandomDraws::fraction();
    // The search cannot fail, since the last band divides every counter. Counter 120 with a
    // fraction of 0.5 takes the second band: 500 + 2500 = 3000 silver, or 600 on a defeat.
    const auto* band = std::find_if(kSilverBands.begin(), kSilverBands.end(),
                                    [counter](const SilverBand& row) { return counter % row.every == 0; });
    int amount = RandomDraws::truncate(band->base + f * band->spread);
    if (!victory_) amount /= kDefeatSilverDivisor;
    if (amount >= 1) {
        host_.x7m21g42(kCurrencySilver, amount, currencyCheck(kCurrencySilver, amount, kReasonGain), kReasonGain);
        storeCheckWords(character_);
    }
    return amount;
}

}  // namespace game
