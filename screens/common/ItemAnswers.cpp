/*
 * Carries out confirmed answers that cost bag items: it finds an intact item, refuses with a toast
 * or a quiet return, and otherwise spends the item and changes the character, the bag or the map.
 * Answers about the character end by renewing its check words before the host saves, because the
 * words must match the values being saved. Protected stats and item fields go through a fixed
 * sequence: take the old term out, write, put the new term back, then renew the words. The two
 * resets are split into a condition, the taking of the card and the change itself, which the
 * screen calls in that order.
 */
#include "screens/common/ItemAnswers.h"

#include <algorithm>
#include <array>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/CrossSums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "items/BagGrid.h"
#include "items/FactoryChecks.h"
#include "items/ItemFactory.h"
#include "screens/common/LevelMarks.h"

namespace game {
namespace {

constexpr int kPassFirst = 650;
constexpr int kPassSecond = 651;
constexpr int kKey = 652;
constexpr int kFactionToken = 666;
constexpr int kFactionLeaveToken = 930;
constexpr int kMapTicket = 925;
// The world whose name stands in the score toasts. It has the same number as kScoreCardCode but
// another role: that one is compared with the card's first option code.
constexpr int kScoreWorld = 42;
constexpr int kScoreCardCode = 42;
constexpr int kPassMap = 28;
constexpr int kFirstFaction = 111;
constexpr int kLastFaction = 114;
// An item counts as lying in the bag only while its `e` holds this value; being in the bag list
// alone is not enough for findBagItem and countBagItems.
constexpr int kBagState = 0;
constexpr int kNoticeLine = 4;
/// What a rebirth reports when done: the popups close and the notice shows.
constexpr int kResetReport = 2008;
constexpr int kResetDone = 99;

struct ClockRow {
    int mapId;
    int seconds;
};
constexpr std::array<ClockRow, 8> kBattleClock{{
    {30, 2400}, {31, 2400}, {44, 2400}, {45, 2400}, {32, 3600}, {35, 600}, {48, 7200}, {49, 7200}}};
constexpr int kDefaultBattleSeconds = 1800;

struct ScoreRow {
    int value;
    int cost;
    int reward;
};
constexpr std::array<ScoreRow, 2> kScoreRows{{{1, 1000, 182}, {2, 500, 663}}};
constexpr int kScoreSource = 73;

}  // namespace

// Looks the map up in the clock table and falls back to the default. Map 35 gives 600 seconds; map
// 33 has no row and gives 1800.
int ItemAnswers::battleSeconds(int mapId) {
    for (const ClockRow& row : kBattleClock)
        if (row.mapId == mapId) return row.seconds;
    return kDefaultBattleSeconds;
}

// Goes up by ten levels per rebirth and stops at the level cap: count 0 needs level 100, count 4
// needs 140, count 5 needs 150. Without the cap a later step could ask for a level that no
// character reaches.
int ItemAnswers::rebirthLevel(int rebirths) { return rebirths < 5 ? rebirths * 10 + 100 : kMaxLevel; }

// --- answers

void ItemAnswers::answerKeys(int count, bool third) {
    // The whole price is counted before a key is taken, so a player who is one short loses none.
    if (countBagItems(kKey) < count) {
        host_.toast(formatText("%s %s", text(83).c_str(), itemName(kKey).c_str()));
        return;
    }
    // The key is looked up again on each pass because consume has just erased the previous one
    // from the bag.
    for (int k = 0; k < count; ++k) consume(findBagItem(kKey));
    (third ? player_.character->isr2 : player_.character->isr1).set(true);
    storeCheckWords();
    host_.saveAll();
    host_.toast(formatText("%s %s", text(257).c_str(), text(88).c_str()));
}

void ItemAnswers::answerTomb() {
    ItemObject* key = findBagItem(kKey);
    if (key == nullptr) {
        host_.toast(formatText("%s %s", text(83).c_str(), itemName(kKey).c_str()));
        return;
    }
    consume(key);
    player_.character->idx50.set(0);
    storeCheckWords();
    host_.saveAll();
    host_.toast("Làm mới Lâu lan cổ mộ thành công");
}

void ItemAnswers::answerPass(int value) {
    // The map is looked up first: a pass is spent only when the journey will happen.
    const int mapId = value == 1 ? kPassMap : value;
    if (!host_.isKnownMap(mapId)) {
        engine::logTagged("answers", "map pass for unknown map %d kept", mapId);
        return;
    }
    // Both halves must be present before either is consumed. This path leaves the stage counter
    // and the battle timer alone; only the ticket path below sets them.
    if (value == 1) {
        ItemObject* first = findBagItem(kPassFirst);
        ItemObject* second = findBagItem(kPassSecond);
        if (first == nullptr || second == nullptr) {
            host_.toast(text(70));
            return;
        }
        consume(first);
        consume(second);
        host_.travel(kPassMap);
        return;
    }
    ItemObject* ticket = findBagItem(kMapTicket);
    if (ticket == nullptr) {
        host_.toast(text(70));
        return;
    }
    consume(ticket);
    host_.resetStageCounter();
    // The clock is set before the journey starts, so the map is entered with its own time. A
    // ticket to map 48 gives 7200 seconds.
    player_.battleTimer.set(battleSeconds(value));
    host_.travel(value);
}

void ItemAnswers::answerFaction(int faction) {
    if (faction < kFirstFaction || faction > kLastFaction) return;
    CharObject& character = *player_.character;
    const int current = character.tlid.get();
    // A member may only name the faction they are in, which means leaving it. With current 112, an
    // answer of 113 returns here without taking a token, and 112 goes on to leave.
    if (current >= 1 && faction != current) return;
    const bool joining = current <= 0;
    // Joining and leaving cost different items, so the direction has to be settled before the bag
    // is searched.
    ItemObject* token = findBagItem(joining ? kFactionToken : kFactionLeaveToken);
    if (token == nullptr) {
        host_.toast(text(70));
        return;
    }
    consume(token);
    character.tlid.set(joining ? faction : 0);
    storeCheckWords();
    host_.saveAll();
    if (!joining) {
        host_.toast(formatText("[HT]Bạn đã rời thế lực %s", worldName(faction).c_str()));
        return;
    }
    host_.toast(formatText("[HT]Bạn đã gia nhập thế lực %s", worldName(faction).c_str()));
    host_.feedLine(kNoticeLine, "[HT]Bạn đã gia nhập thế lực");
    host_.feedLine(kNoticeLine, worldName(host_.currentMap()));
}

void ItemAnswers::answerScore(int value) {
    // Finds the exchange row for the answer; an unknown value ends here before the bag is touched.
    const auto row = std::find_if(kScoreRows.begin(), kScoreRows.end(), [value](const ScoreRow& r) { return r.value == value; });
    if (row == kScoreRows.end()) return;
    const CharObject& character = *player_.character;
    ItemObject* card = nullptr;
    // The first intact card with the right option code decides. Points are not added up over
    // several cards.
    for (ItemObject* item : player_.bag) {
        if (item->a.get() == kFactionToken && checkWordsHold(*item) &&
            readItemField(*item, character, ItemCode::FirstOptionCode) == kScoreCardCode) {
            card = item;
            break;
        }
    }
    if (card == nullptr) {
        host_.toast(formatText("%s %s [%s %s]", text(83).c_str(), itemName(kFactionToken).c_str(),
                               worldName(kScoreWorld).c_str(), text(326).c_str()));
        return;
    }
    const int points = readItemField(*card, character, ItemCode::FirstOptionValue);
    if (points < row->cost) {
        host_.toast(formatText("%s %d %s %s", text(83).c_str(), row->cost, text(326).c_str(), worldName(kScoreWorld).c_str()));
        return;
    }
    // Room and the card's points are checked first, then the points are taken, then the
    // reward is made; a reward that cannot be made gives the points back.
    ItemObjectOpen* rewardDefinition = player_.itemDefs.objectForKey(row->reward);
    if (rewardDefinition == nullptr || BagGrid(player_).getBox(rewardDefinition) == BagGrid::kNoRoom) return;
    // Reads the points once more against the value the price was checked with, so the subtraction
    // starts from a number that still holds.
    if (!itemFieldIs(*card, character, ItemCode::FirstOptionValue, points)) return;
    // Writes a new point count in an order that keeps the card consistent: the line's term leaves
    // the sum while the old value is still in the field, returns with the new value, and the check
    // words are stored last. It serves both the payment and the refund.
    const auto setPoints = [&](int left) {
        takeOutItemLineTerm(*card, 0);
        writeItemField(*card, character, ItemCode::FirstOptionValue, left);
        putBackItemLineTerm(*card, 0);
        game::storeCheckWords(*card);
    };
    // With 1500 points and answer 1, the card is left with 500 and the reward is item 182; if the
    // reward cannot be made, 1500 is written back below.
    setPoints(points - row->cost);
    ItemFactory factory(player_);
    ItemObject* reward = factory.newItem(rewardDefinition, 1, 1, 1, false, 0, 0, newItemFirstCheck(0, 1, 0, row->reward), 0,
                                         newItemSecondCheck(0));
    if (reward == nullptr) {
        setPoints(points);
        return;
    }
    factory.addFridx(reward, kScoreSource, addFridxCheck(row->reward, kScoreSource));
}

// --- resets

bool ItemAnswers::mayRebirth() {
    if (findBagItem(kRebirthCard) == nullptr) {
        host_.toast(text(70));
        return false;
    }
    CharObject& character = *player_.character;
    const int rebirths = readStat(character, CharacterRead::Rebirths);
    if (rebirths >= kMaxRebirths) {
        host_.toast(formatText("%s %s", text(15).c_str(), text(250).c_str()));
        return false;
    }
    const int needed = rebirthLevel(rebirths);
    if (readStat(character, CharacterRead::Level) < needed) {
        // Names the rebirth being attempted, not the number done: with two behind them, the player
        // reads 3 and level 120.
        host_.toast(formatText("%s %d %s %s %d", text(15).c_str(), rebirths + 1, text(96).c_str(), text(16).c_str(), needed));
        return false;
    }
    return true;
}

bool ItemAnswers::mayUseLevelCard() {
    if (readStat(*player_.character, CharacterRead::Level) < kMaxLevel) return true;
    host_.toast(formatText("%s %s", text(16).c_str(), text(250).c_str()));
    return false;
}

bool ItemAnswers::takeCard(int itemId) {
    ItemObject* item = findBagItem(itemId);
    if (item == nullptr) {
        host_.toast(text(70));
        return false;
    }
    // The pointer must not be used after this, since the bag may have held the last reference to
    // the item.
    return consume(item);
}

// Does not repeat the conditions of mayRebirth or take the card, so both must be done before the
// call.
bool ItemAnswers::rebirth() {
    CharObject& character = *player_.character;
    const int rebirths = readStat(character, CharacterRead::Rebirths);
    if (!statIs(character, CharacterRead::Rebirths, rebirths)) return false;
    takeOutLmrTerm(character, LmrTerm::ResetCount);
    writeStat(character, CharacterWrite::Rebirths, rebirths + 1);
    putBackLmrTerm(character, LmrTerm::ResetCount);
    // Both terms are taken out before either value is written, and both go back only after the two
    // writes. Mixing the steps would put a term back while its partner is half changed.
    takeOutCllTerm(character, CllTerm::Level);
    takeOutCllTerm(character, CllTerm::Experience);
    writeStat(character, CharacterWrite::Level, 1);
    writeStat(character, CharacterWrite::Experience, 0);
    putBackCllTerm(character, CllTerm::Level);
    putBackCllTerm(character, CllTerm::Experience);
    storeCheckWords();
    // The values are read back before anything is shown or saved; a mismatch returns without the
    // save or the report.
    if (!statIs(character, CharacterRead::Level, 1) || !statIs(character, CharacterRead::Experience, 0) ||
        !statIs(character, CharacterRead::Rebirths, rebirths + 1)) {
        return false;
    }
    host_.showLevelChange(1);
    host_.saveAll();
    host_.report(kResetReport, kResetDone, 0);
    return true;
}

bool ItemAnswers::levelCard() {
    CharObject& character = *player_.character;
    const int level = readStat(character, CharacterRead::Level);
    if (!statIs(character, CharacterRead::Level, level)) return false;
    // The cap cuts the raise short: level 145 becomes 150, not 155. At 150 the card would bring
    // nothing, which is why mayUseLevelCard refuses it there.
    const int raised = std::min(level + 10, kMaxLevel);
    takeOutCllTerm(character, CllTerm::Level);
    takeOutCllTerm(character, CllTerm::Experience);
    writeStat(character, CharacterWrite::Level, raised);
    writeStat(character, CharacterWrite::Experience, 0);
    putBackCllTerm(character, CllTerm::Level);
    putBackCllTerm(character, CllTerm::Experience);
    storeCheckWords();
    if (!statIs(character, CharacterRead::Level, raised)) return false;
    host_.showLevelChange(raised);
    // Goes through every mark up to the new level, not just those crossed by this raise, so
    // checkArchi may be called again for a mark reached earlier.
    for (const LevelMark& mark : kLevelMarks)
        if (raised >= mark.fromLevel) host_.checkArchi(mark.achievement);
    host_.saveAll();
    host_.report(kResetReport, kResetDone, kLevelCard);
    // The hero screen's attributes follow the new level.
    host_.report(47, 0, 0);
    return true;
}

// --- look-ups

ItemObject* ItemAnswers::findBagItem(int definitionId) const {
    for (ItemObject* item : player_.bag)
        if (item->a.get() == definitionId && item->e.get() == kBagState && checkWordsHold(*item)) return item;
    return nullptr;
}

int ItemAnswers::countBagItems(int definitionId) const {
    return static_cast<int>(std::count_if(player_.bag.begin(), player_.bag.end(), [definitionId](const ItemObject* item) {
        return item->a.get() == definitionId && item->e.get() == kBagState && checkWordsHold(*item);
    }));
}

// Needs an item that is in the bag, because its cells are freed before the list is searched. They
// are freed first since erasing may destroy the item. A null item changes nothing and returns
// false.
bool ItemAnswers::consume(ItemObject* item) {
    if (item == nullptr) return false;
    const std::size_t before = player_.bag.size();
    BagGrid(player_).updateBox(item, false);
    player_.bag.eraseObject(item);
    return player_.bag.size() < before;
}

void ItemAnswers::storeCheckWords() { game::storeCheckWords(*player_.character); }

// A negative or too large id gives an empty string, so a missing text leaves a gap in a toast and
// does not read outside the list.
std::string ItemAnswers::text(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < player_.texts.size() ? player_.texts[static_cast<std::size_t>(id)] : "";
}

std::string ItemAnswers::itemName(int definitionId) const {
    const ItemObjectOpen* definition = player_.itemDefs.objectForKey(definitionId);
    return definition != nullptr ? definition->name.str() : "";
}

// An id without a world definition gives an empty name, which also covers a host that answers 0
// for its current map.
std::string ItemAnswers::worldName(int worldId) const {
    const WorldObject* world = player_.worldDefs.objectForKey(worldId);
    return world != nullptr ? world->name.str() : "";
}

}  // namespace game
