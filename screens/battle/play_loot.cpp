// Drops of a kill, the automatic pick-up, the map score tokens and the race points.
#include <algorithm>
#include <array>

#include "battle/DropTables.h"
#include "battle/MapClass.h"
#include "core/CharObject.h"
#include "core/CharacterChecks.h"
#include "core/Checksums.h"
#include "core/ControlChatPlay.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "items/FactoryChecks.h"
#include "items/ScoreStacks.h"
#include "screens/battle/play.h"
#include "screens/common/RacePoints.h"

namespace game {
namespace {

// Turns a kill into items in the bag or on the ground, and pays out map score and race points.
// dropLoot rolls in stages: ordinary items, an extra item for elites, the table item of an elite
// or boss, and last an exchange item. Each item is built by makeDrop and passed to offerOrDrop,
// which tries autoItem first and puts on the map what the bag did not take. A timed boss and a won
// battle both go through addTrocyeu, and both guard their times on the character with the check
// word tbsck.
constexpr int kEliteKind = 2;
constexpr int kBossKind = 10;
constexpr int kDropSource = 79;
constexpr int kScoreText = 326;
constexpr int kPointsText = 192;
constexpr int kMostStack = 49;
constexpr int kNoRoom = 1000;
constexpr int kPotionType = 200;
constexpr int kGoodsType = 302;
constexpr int kPotionRecount = 20000;
constexpr int kItemAdded = 20170;
constexpr int kStackGrew = 20172;
constexpr int kFeedItemLine = 10;
constexpr int kMostExchanges = 50;
constexpr int kScoreMap = 42;
constexpr int kBonusCounterWrap = 99'999'999;
constexpr std::uint32_t kBossReturnSeconds = 1800;
constexpr std::uint32_t kRacePointSeconds = 900;

/// Drop chance of an ordinary monster by map level, in bands of ten.
constexpr std::array<float, 8> kDropChance{0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f};

// Level 37 falls in band 3 and gives 0.5. The clamp keeps the index inside the table, so levels
// from 70 up stay at 0.1.
float dropChance(int mapLevel) {
    const int band = std::clamp(mapLevel / 10, 0, static_cast<int>(kDropChance.size()) - 1);
    return kDropChance[static_cast<std::size_t>(band)];
}

bool isOrdinaryDrop(const ItemObjectOpen& definition, int mapLevel) {
    const int type = definition.t.get();
    const bool dropType = (type >= 0 && type <= 9) || type == 20 || type == 50;
    return dropType && definition.g.get() <= 0 && definition.l.get() <= mapLevel;
}

// Every line draws a new number, so the odds chain: 212 comes at 0.7 %, then 664 at 5 % of what is
// left, and so on. Reordering the lines changes the odds. 0 means no item.
int eliteExtraItem() {
    if (RandomDraws::fraction() < 0.007f) return 212;
    if (RandomDraws::fraction() < 0.05f) return 664;
    if (RandomDraws::fraction() < 0.08f) return 661;
    if (RandomDraws::fraction() < 0.09f) return 664;
    if (RandomDraws::fraction() > 0.99f) return 231;
    return 0;
}

}  // namespace

// Returns null for an unknown definition or a failed build, so callers test the result. The check
// arguments are computed from the same values that are passed beside them; change both together.
ItemObject* play::makeDrop(int definitionId, int source, int contentChoice, int rollMode) {
    ItemObjectOpen* definition = getPlayer()->itemDefs.objectForKey(definitionId);
    if (!definition) return nullptr;
    ItemObject* item = newItem(definition, 1, 1, 1, true, contentChoice, rollMode,
                               newItemFirstCheck(contentChoice, 1, rollMode, definitionId), 0, newItemSecondCheck(0));
    if (item) addFridx(item, source, addFridxCheck(definitionId, source));
    return item;
}

void play::offerOrDrop(ItemObject* item, engine::Vec2 at) {
    // Holds a reference for the whole call, so the item stays alive until the bag or the map has
    // it.
    const engine::RefPtr<ItemObject> held(item);
    ItemObjectOpen* definition = getPlayer()->itemDefs.objectForKey(item->a.get());
    if (definition && autoItem(item, definition) == 1) return;
    mapClass_->addItemToMap(item, at);
}

void play::dropLoot(MonterObject& killer, MonterObject& unit, int victimLevel) {
    if (mapType() > 3 || !unit.hero) return;
    const int kind = unit.hero->battleRole.get();
    const int luck = killer.hero ? killer.hero->stat(HeroStat::Luck).get() : 0;
    const bool special = kind == kEliteKind || kind == kBossKind;
    int attempts = 1;
    float chance = dropChance(mapLevel());
    float extra = 0.0f;
    if (special) {
        // Cutting to int gives two attempts or more: a fraction of 0.5 makes 3.5, which becomes 3.
        attempts = static_cast<int>(2.0f + 3.0f * RandomDraws::fraction());
        chance = 1.0f;
        // An elite killed with luck 100 gets 0.025 + 0.025 = 0.05.
        extra = kind == kBossKind ? 1.0f : 0.025f + 0.00025f * static_cast<float>(luck);
    }
    // This roll gates the later stages too, not just the loop. On a level 25 map an ordinary
    // monster needs a draw below 0.6.
    if (RandomDraws::fraction() >= chance) return;
    const float x = unit.getPositionX();
    const float y = unit.getPositionY();

    for (int i = 0; i < attempts; ++i) {
        ItemObjectOpen* definition = getPlayer()->itemDefs.randomObject();
        // The draw is not limited to ordinary items; an unfit one uses up the attempt without a
        // replacement.
        if (!definition || !isOrdinaryDrop(*definition, mapLevel())) continue;
        ItemObject* item = makeDrop(definition->i.get(), kDropSource, 0, 0);
        if (!item) return;
        // The offset follows the attempt number, so the third attempt lands 100 further along both
        // axes even when the earlier ones gave nothing.
        offerOrDrop(item, {x + 50.0f * static_cast<float>(i), y + 50.0f * static_cast<float>(i)});
    }
    if (kind == kEliteKind && victimLevel >= 30) {
        if (const int id = eliteExtraItem(); id != 0 && RandomDraws::fraction() < 0.8f) {
            ItemObject* item = makeDrop(id, kDropSource, 0, 1);
            if (!item) return;
            offerOrDrop(item, {x, y - 50.0f});
        }
    }
    // An ordinary monster still has extra 0 here and does not get past this test.
    if (extra > RandomDraws::fraction()) {
        // Luck pulls the number towards the low end: luck 100 turns 0.12 into 0.096, which for
        // type 128 below means 929 instead of 928.
        const float w = RandomDraws::fraction() * (1.0f - 0.002f * static_cast<float>(luck));
        int id = 0;
        int content = 0;
        CharObject& hero = *character();
        const int type = unit.hero->a.get();
        const bool timedBoss = mapClass_->bossPresent.get() && mapClass_->bossUnitId.get() != 0 &&
                               mapClass_->bossUnitId.get() == unit.unitId.get();
        if (kind == kEliteKind) {
            id = DropTables::pick(DropTables::elite(), w);
        } else if (timedBoss) {
            // The check word is compared before the time changes and stored again afterwards, so
            // the next comparison works on current fields. A mismatch ends the whole drop,
            // exchange item included.
            if (hero.tbsck.get() != CharacterChecks::tbsck(hero)) return;
            hero.tbs.set(static_cast<std::uint32_t>(engine::Clock::deviceSeconds()) + kBossReturnSeconds);
            hero.tbsck.set(CharacterChecks::tbsck(hero));
            addTrocyeu(1);
            id = DropTables::pick(DropTables::timedBoss(mapLevel()), w);
        } else if (type == 126) {
            // Pays 5 points or more, 27 at a fraction of 0.5, in place of an item.
            addScoreTo666(kScoreMap, static_cast<int>(5.0f + 45.0f * RandomDraws::fraction()));
            return;
        } else if (type == 128) {
            // A counter at a multiple of 13, 0 included, guarantees 929 or 928. It then moves on,
            // 26 to 27 for example, so the next such kill rolls on w again.
            if (hero.cpb.get() % 13 == 0) {
                hero.cpb.set(hero.cpb.get() >= kBonusCounterWrap ? 1 : hero.cpb.get() + 1);
                storeCheckWords(hero);
                id = RandomDraws::fraction() < 0.5f ? 929 : 928;
            } else {
                id = w < 0.1f ? 929 : (w < 0.2f ? 928 : 610);
            }
        } else if (type >= 13 && type <= 22 && mapId() == 32) {
            const auto left = mapClass_->enemyUnits.size();
            // With at most one enemy listed, half the rolls leave id at 0, which ends the drop
            // below.
            if (left <= 1) id = RandomDraws::fraction() < 0.5f ? 851 : 0;
            else if (left <= 3) id = RandomDraws::fraction() < 0.15f ? 632 : 610;
            else id = DropTables::pick(DropTables::gateBoss(static_cast<int>(left)), w);
        } else {
            id = DropTables::pick(DropTables::boss(type, victimLevel, mapId(), mapType()), w);
            if (id == DropTables::kBossBookItem && type >= 13 && type <= 22) content = type;
            if (id == DropTables::kAnyOf701To707) {
                // The cut yields 700 to 706 and 700 is moved to 707, so the seven ids share the
                // range evenly.
                id = static_cast<int>(700.0f + 7.0f * RandomDraws::fraction());
                if (id == 700) id = 707;
            }
        }
        if (id == 0) return;
        ItemObject* item = makeDrop(id, kDropSource, content, 0);
        if (!item) return;
        offerOrDrop(item, {x - 55.0f, y});
    }
    engine::log("kill m 1111");
    if (!special || character()->cev.get() >= kMostExchanges || RandomDraws::fraction() >= 0.2f) return;
    int id = static_cast<int>(901.0f + 3.0f * RandomDraws::fraction());
    // Folds the upper edge back: a fraction of exactly 1 would give 904.
    if (id == 904) id = 901;
    if (ItemObject* item = makeDrop(id, kDropSource, 0, 0)) offerOrDrop(item, {x - 55.0f, y});
}

// Returns 1 when the bag took the item, merged or as a new entry, and 0 when it stays with the
// caller. The pick-up needs t00 and at least one of t1 and t5.
int play::autoItem(ItemObject* item, ItemObjectOpen* definition) {
    PlayerClass& player = *getPlayer();
    if (!item || !definition || !player.t00.get() || (!player.t1.get() && !player.t5.get())) return 0;
    CharObject& hero = *character();
    const GuardedReads reads(*this, &hero);
    const int grade = reads.item(ItemCode::Tier, item);
    if (!itemFieldIs(*item, hero, ItemCode::Tier, grade)) return 0;
    // Tier 2 depends on t1 and tier 1 on t5; other tiers pass with either switch.
    if ((grade == 2 && !player.t1.get()) || (grade == 1 && !player.t5.get())) return 0;
    const int id = definition->i.get();
    const int type = definition->t.get();
    const auto tellPotions = [&] {
        if (type == kPotionType) actionDelegate(kPotionRecount, 1, id, 0);
    };
    if (type == kPotionType || type == kGoodsType) {
        int total = 0;
        for (ItemObject* owned : player.bag) {
            if (owned->a.get() != id) continue;
            total += reads.item(ItemCode::Level, owned);
            // The total over all stacks of this id decides: stacks of 30 and 20 make 50, and the
            // pick-up is refused even with free room.
            if (total > kMostStack) return 0;
        }
        const int quantity = reads.item(ItemCode::Level, item);
        for (ItemObject* owned : player.bag) {
            if (owned->a.get() != id || !checkWordsHold(*owned)) continue;
            const int count = reads.item(ItemCode::Level, owned);
            // A merged stack may reach 50 but not 51: 45 + 5 fits, 45 + 6 does not.
            if (count > kMostStack || quantity + count >= kMostStack + 2) continue;
            writeItemField(*owned, hero, ItemCode::Level, quantity + count);
            // Must follow the count change, since a stack whose check words do not hold is passed
            // over by this loop.
            storeCheckWords(*owned);
            tellPotions();
            actionDelegate(kStackGrew, owned->b.get(), quantity + count, 0);
            openChat(kFeedItemLine, owned, nullptr);
            return 1;
        }
    }
    // Reached by items that do not stack and by stackable ones that found no stack to join.
    const int cell = getBox(definition);
    if (cell == kNoRoom) {
        bagFullMark_ = true;
        return 0;
    }
    if (player.bag.contains(item)) return 0;
    item->e.set(0);
    // The cell is stored before updateBox is handed the item.
    item->f.set(cell);
    updateBox(item, true);
    player.bag.pushBack(item);
    tellPotions();
    actionDelegate(kItemAdded, item->b.get(), 0, 0);
    openChat(kFeedItemLine, item, nullptr);
    return 1;
}

// False means no points were added; without a chat feed the points still count and the result is
// true.
bool play::addScoreTo666(int mapId, int points) {
    const ScoreStacks::Added added = ScoreStacks(*getPlayer()).add(*this, mapId, points);
    if (added.kind == ScoreStacks::Added::Kind::None) return false;
    if (!chatFeed_) return true;
    if (added.kind == ScoreStacks::Added::Kind::Grew)
        chatFeed_->addChat(3, formatText("%s: +%d %s", getText(kScoreText).c_str(), points, getText(kPointsText).c_str()));
    else
        chatFeed_->addItem(kFeedItemLine, added.stack);
    return true;
}

bool play::addTrocyeu(int kind) {
    CharObject& hero = *character();
    if (!characterChecks()) return false;
    if (kind == 2) {
        // A won battle pays its point at most once per 900 s.
        const auto now = static_cast<std::uint32_t>(engine::Clock::deviceSeconds());
        // Paid at second 1000, the next point is refused up to 1899 and possible again from 1900.
        // Kind 1, used for the timed boss, skips this wait.
        if (hero.tbsck.get() != CharacterChecks::tbsck(hero) || now < hero.tpb.get()) return false;
        hero.tpb.set(now + kRacePointSeconds);
        hero.tbsck.set(CharacterChecks::tbsck(hero));
    }
    return RacePoints::addTrocyeu(hero, kind);
}

}  // namespace game
