/*
 * Finishes the opening of a map chest: it spends the matching key, removes the chest, draws a
 * reward by chest and hands it out, followed by a few random extras. finishProgressOpen runs the
 * sequence, with pickReward choosing, grant creating the main item and bonusDraws the extras. The
 * check words and the key are tested before the bag or the map is changed. Items are made through
 * ItemFactory, whose calls take check values computed from the same arguments.
 */
#include "screens/city/MapChestRewards.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "engine/Log.h"
#include "items/BagGrid.h"
#include "items/FactoryChecks.h"
#include "items/ItemFactory.h"

namespace game {
namespace {

/// A band of n (0-99): values up to and including `last` give the reward.
struct Band {
    // Bands must stand in rising order, because the first one that reaches n wins.
    int last;
    ChestReward reward;
};

// For example, n = 34 passes the band ending at 33 and lands in the one ending at 35, which gives
// 232 with extra 31100.
constexpr std::array<Band, 9> kChest37{{{33, {908}}, {35, {232, 31100}}, {53, {610}}, {56, {211}}, {73, {908}},
                                        {77, {231}}, {86, {908}}, {89, {557}}, {99, {908}}}};
constexpr std::array<Band, 5> kOrdinaryChest{{{2, {851}}, {6, {632}}, {22, {661}}, {64, {609}}, {99, {610}}}};

/// Below each bound of a fresh draw (chest 34, once it gives anything).
struct FractionBand {
    // Exclusive, unlike the last value of a Band: a draw equal to the bound belongs to the next
    // row.
    float below;
    ChestReward reward;
};
// A draw of 0.33 is not below 0.32 but is below 0.34, so it gives 232 with extra 31400. The final
// bound of 2.0 takes in the draws from 0.65 up to 1.
constexpr std::array<FractionBand, 7> kChest34{{{0.02f, {181}}, {0.05f, {851}}, {0.12f, {632}}, {0.32f, {661}},
                                                {0.34f, {232, 31400}}, {0.65f, {609}}, {2.0f, {610}}}};
constexpr float kChest34Empty = 0.4f;
constexpr int kSisterChestNpc = 15;
// Indexed by chest id minus 111, so the order matters: 111 takes 31800, 112 takes 31500.
constexpr std::array<int, 4> kFactionBooks{31800, 31500, 31600, 31700};
constexpr int kHighLevel = 120;

ChestReward fromBands(std::span<const Band> bands, int n) {
    for (const Band& band : bands)
        if (n <= band.last) return band.reward;
    return {};
}


}  // namespace

ChestReward MapChestRewards::pickReward(int npcId, int faction, int level) {
    if (npcId == 34) {
        // This draw decides only whether there is a reward; a second, independent one picks it.
        // With uniform draws, item 181 comes up in 0.6 * 0.02 = 1.2 % of openings.
        if (RandomDraws::fraction() < kChest34Empty) return {};
        const float r = RandomDraws::fraction();
        for (const FractionBand& band : kChest34)
            if (r < band.below) return band.reward;
        return {};
    }
    if (npcId == 37) return fromBands(kChest37, RandomDraws::percentile());
    if (npcId == 56) {
        const int n = RandomDraws::percentile();
        if (n <= 15) return {907};
        if (n <= 19) return {237};
        if (n <= 23) return {246};
        return n == 44 ? ChestReward{232, 31200} : ChestReward{907};
    }
    if (npcId >= 111 && npcId <= 114) {
        const int n = RandomDraws::percentile();
        const bool own = npcId == faction;
        // Below level 120 the better book is the same 234 as the ordinary one, so in the player's
        // own faction chest the bands 10-19 and 20-34 then give the same item.
        const int highBook = level < kHighLevel ? 234 : 931;
        if (own) {
            if (n <= 9) return {232, kFactionBooks[static_cast<std::size_t>(npcId - 111)]};
            if (n <= 19) return {highBook};
            if (n <= 34) return {234};
        } else {
            if (n <= 9) return {231};
            if (n <= 14) {
                if (highBook == 234) return {234};
                // Sets the roll of item 931: m from 0 to 4 gives 7, 5 to 14 gives 6, the rest 0. A
                // fraction of 0.0085 makes m 8 and the roll 6.
                const int m = static_cast<int>(1000.0f * RandomDraws::fraction());
                return {931, 0, m <= 4 ? 7 : m <= 14 ? 6 : 0};
            }
            if (n <= 29) return {234};
        }
        // Shared by both cases, but entered at different points: item 235 covers 35-59 in the own
        // faction's chest and 30-59 in another's.
        if (n <= 59) return {235};
        if (n <= 79) return {958};
        return {211};
    }
    return fromBands(kOrdinaryChest, RandomDraws::percentile());
}

void MapChestRewards::finishProgressOpen(int kind, int npcId) {
    // Done before the checks, so the progress bar closes even when the opening is refused.
    host_.closeProgress();
    CharObject* character = player_.character.get();
    if (character == nullptr || character->ck.get() != static_cast<std::uint32_t>(getData2Ck(character)) ||
        character->ck4.get() != static_cast<std::uint32_t>(getData4Ck(character))) {
        return;
    }
    if (kind != kChestKind) return;
    ItemObject* key = nullptr;
    for (ItemObject* item : player_.bag) {
        // A key fits one chest id, held in its first option value. The first match in the bag is
        // the one spent.
        if (item->e.get() == 0 && item->a.get() == kChestKey &&
            readItemField(*item, *character, ItemCode::FirstOptionValue) == npcId) {
            key = item;
            break;
        }
    }
    if (key == nullptr) {
        host_.toast(70);
        return;
    }
    // The grid is updated while the key is still in the bag; the pointer is not used once it has
    // been erased.
    BagGrid(player_).updateBox(key, false);
    player_.bag.eraseObject(key);
    // Only the chest the bar was opened for goes: the map's last hit may be something else.
    host_.removeChestFigure(npcId);
    if (npcId == 56) host_.removeSisterChests(kSisterChestNpc);
    const ChestReward reward = pickReward(npcId, character->tlid.get(), readStat(*character, CharacterRead::Level));
    // The key and the chest are already gone here, so an empty draw still costs both, and it skips
    // the bonus draws as well.
    if (reward.item == 0) return;
    grant(reward, npcId);
    bonusDraws();
}

void MapChestRewards::grant(const ChestReward& reward, int npcId) {
    ItemObjectOpen* definition = player_.itemDefs.objectForKey(reward.item);
    ItemFactory factory(player_);
    // Passes the same extra and roll to the factory and to its first check, so that the two cannot
    // drift apart.
    const auto make = [&](int extra, int roll) {
        return factory.newItem(definition, 1, 1, 1, false, extra, roll, newItemFirstCheck(extra, 1, roll, reward.item), 0,
                               newItemSecondCheck(0));
    };
    ItemObject* item = make(reward.extra, reward.roll);
    // If the item cannot be made with its extra and roll, a plain one is tried; if that fails too,
    // nothing is added.
    if (item == nullptr) item = make(0, 0);
    if (item == nullptr) return;
    factory.addFridx(item, kRewardSource, addFridxCheck(reward.item, kRewardSource));
    const CharObject& character = *player_.character;
    constexpr int kSpecialCode = 328;
    if (npcId == 34 && reward.item == 181 && readItemField(*item, character, ItemCode::FirstOptionCode + 1) != kSpecialCode) {
        // Gives 1 to 9: a fraction of 0.5 makes 4.5, cut to 4, so 5. The min keeps a draw of
        // exactly 1.0 at 9.
        const int value = 1 + std::min(static_cast<int>(9.0f * RandomDraws::fraction()), 8);
        // The line's term comes out before its code and value change and goes back afterwards; the
        // check words are stored last, over the finished item.
        takeOutItemLineTerm(*item, 2);
        writeItemField(*item, character, ItemCode::FirstOptionCode + 2, kSpecialCode);
        writeItemField(*item, character, ItemCode::FirstOptionValue + 2, value);
        putBackItemLineTerm(*item, 2);
        storeCheckWords(*item);
    }
}

void MapChestRewards::bonusDraws() {
    ItemFactory factory(player_);
    for (int draw = 0; draw < kBonusDraws; ++draw) {
        ItemObjectOpen* definition = player_.itemDefs.randomObject();
        // An empty answer ends all the remaining draws, whereas an unsuitable definition below
        // costs only its own draw.
        if (definition == nullptr) return;
        const int type = definition->t.get();
        if (type < 1 || type > 9 || definition->g.get() > 0) continue;
        // The first draw skips this even chance. Later ones face it even if the first was rejected
        // for its type.
        if (draw > 0 && RandomDraws::fraction() < 0.5f) continue;
        const int id = definition->i.get();
        ItemObject* item =
            factory.newItem(definition, 1, 1, 1, false, 0, 0, newItemFirstCheck(0, 1, 0, id), 0, newItemSecondCheck(0));
        // There is no second attempt as in grant: an item that cannot be made is passed over.
        if (item != nullptr) factory.addFridx(item, kRewardSource, addFridxCheck(id, kRewardSource));
    }
}

}  // namespace game
