#include "screens/city/CityDialogAnswers.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "core/BlessingPoints.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/CrossSums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/InterfaceJNI.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "items/BagGrid.h"
#include "items/FactoryChecks.h"
#include "items/ItemFactory.h"
#include "screens/city/LevelMarks.h"
#include "views/ViewTags.h"

namespace game {
namespace {

// Item definitions the answers use.
constexpr int kBeast = 231;
constexpr int kPassFirst = 650;
constexpr int kPassSecond = 651;
constexpr int kKey = 652;
constexpr int kRebirthCard = 654;
constexpr int kLevelPill = 655;
constexpr int kBeastReset = 657;
constexpr int kFactionToken = 666;
constexpr int kFactionLeaveToken = 930;
constexpr int kMapTicket = 925;
constexpr int kChestKey = 927;
constexpr int kChestBar = 1004;
constexpr int kScoreWorld = 42;
constexpr int kScoreCardCode = 42;
constexpr int kPassMap = 28;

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

/// The blessing exchange's random material, by a percentile draw.
struct BlessingRow {
    int below;
    int reward;
};
constexpr std::array<BlessingRow, 7> kBlessingRewards{{
    {14, 701}, {28, 702}, {42, 703}, {56, 704}, {70, 705}, {84, 706}, {101, 707}}};
constexpr int kBlessingSource = 72;
constexpr int kBlessingQuestion = tags::kChucphucView;
constexpr const char* kBlessingRoom = "Cần tối thiểu 1 ô trống hòm đồ để có thể đổi";

/// Popups that ask their own questions through -6666.
constexpr std::array<int, 11> kAskingViews{1001, tags::kHeroView, tags::kCubeView, tags::kDatauView, tags::kEventView, tags::kSatthuView, tags::kSmithyView0, tags::kBuildingView, tags::kRankViewEvent, tags::kSummonTime, tags::kTranphapBonusView};
constexpr int kExitQuestion = tags::kAutoView;


template <typename... Args>
std::string format(const char* pattern, Args... args) {
    std::array<char, 512> buffer{};
    std::snprintf(buffer.data(), buffer.size(), pattern, args...);
    return buffer.data();
}

}  // namespace

int CityDialogAnswers::resetHeroCheck(int kind, int itemId) { return accessorCheck(kind, itemId); }

int CityDialogAnswers::battleSeconds(int mapId) {
    for (const ClockRow& row : kBattleClock)
        if (row.mapId == mapId) return row.seconds;
    return kDefaultBattleSeconds;
}

int CityDialogAnswers::rebirthLevel(int rebirths) { return rebirths < 5 ? rebirths * 10 + 100 : kMaxLevel; }

// --- answers

void CityDialogAnswers::buttonDelegate(int code, int value, int extra, int neededItem) {
    if (!characterChecksHold()) {
        engine::log("....Check data (bt)....");
        host_.leaveCity();
        return;
    }
    engine::log("typebt=%d", code);
    if (code == 0) return;
    if (!host_.hasOpenViews()) host_.unlock(true);
    switch (code) {
        case 8: answerReset(value); break;
        case 22: answerKeys(3, false); break;
        case 222: answerKeys(5, true); break;
        case 75: answerTomb(); break;
        case 1003: answerPass(value); break;
        case 1004: answerChest(value, neededItem); break;
        case tags::kThelucView: answerFaction(value); break;
        case 3001: answerScore(value); break;
        case tags::kChucphucView: answerBlessing(value); break;
        case tags::kAdsGifttime:
            host_.unlock(false);
            host_.sendCheckin();
            break;
        case 7777:
            host_.closeViews();
            host_.unlock(false);
            host_.askFanPage();
            break;
        case 88886: answerShare(); break;
        case 88887:
            host_.unlock(false);
            InterfaceJNI::openDialogInvite();
            break;
        case -6666: routeToView(value, extra); break;
        case -5555:
            host_.lockAndCloseViews();
            player_.viewToReopen.set(extra);
            host_.leaveCity();
            break;
        case -1000: host_.leaveCity(); break;
        default: break;
    }
}

void CityDialogAnswers::closeDelegate(int code, int value) {
    engine::log("type=%d", code);
    if (code == 0) return;
    if (!host_.hasOpenViews()) host_.unlock(true);
    if (code == -5555 && (value == tags::kAdsGifttime || value == tags::kSummonTime) && host_.isViewOpen(value)) host_.enableView(value);
    if (code == -6666 && std::find(kAskingViews.begin(), kAskingViews.end(), value) != kAskingViews.end() &&
        host_.isViewOpen(value)) {
        host_.enableView(value);
    }
}

void CityDialogAnswers::routeToView(int tag, int answer) {
    if (tag == kExitQuestion) {
        host_.leaveCity();
        return;
    }
    if (std::find(kAskingViews.begin(), kAskingViews.end(), tag) == kAskingViews.end()) return;
    if (host_.isViewOpen(tag)) host_.forwardAnswer(tag, answer);
}

void CityDialogAnswers::answerReset(int value) {
    host_.unlock(false);
    CharObject& character = *player_.character;
    if (value == 4) {
        if (findBagItem(kRebirthCard) == nullptr) {
            host_.toast(text(70));
            return;
        }
        const int rebirths = readStat(character, CharacterRead::Rebirths);
        if (rebirths >= kMaxRebirths) {
            host_.toast(format("%s %s", text(15).c_str(), text(250).c_str()));
            return;
        }
        const int needed = rebirthLevel(rebirths);
        if (readStat(character, CharacterRead::Level) < needed) {
            host_.toast(format("%s %d %s %s %d", text(15).c_str(), rebirths + 1, text(96).c_str(), text(16).c_str(), needed));
            return;
        }
        resetHero(4, kRebirthCard, resetHeroCheck(4, kRebirthCard));
    } else if (value == kLevelPill) {
        if (readStat(character, CharacterRead::Level) >= kMaxLevel) {
            host_.toast(format("%s %s", text(16).c_str(), text(250).c_str()));
            return;
        }
        resetHero(kLevelPill, kLevelPill, resetHeroCheck(kLevelPill, kLevelPill));
    } else if (value == kBeastReset) {
        const bool hasBeast = std::any_of(player_.cardSlots.begin(), player_.cardSlots.end(), [](const ItemObject* item) {
            return item->a.get() == kBeast && checkWordsHold(*item);
        });
        if (!hasBeast) {
            host_.toast(format("%s %s %s", text(96).c_str(), text(10).c_str(), itemName(kBeast).c_str()));
            return;
        }
        resetHero(kBeastReset, kBeastReset, resetHeroCheck(kBeastReset, kBeastReset));
    }
}

void CityDialogAnswers::answerKeys(int count, bool second) {
    host_.unlock(false);
    if (countBagItems(kKey) < count) {
        host_.toast(format("%s %s", text(83).c_str(), itemName(kKey).c_str()));
        return;
    }
    for (int k = 0; k < count; ++k) consume(findBagItem(kKey));
    (second ? player_.character->isr2 : player_.character->isr1).set(true);
    storeCheckWords();
    host_.saveAll();
    host_.toast(format("%s %s", text(257).c_str(), text(88).c_str()));
}

void CityDialogAnswers::answerTomb() {
    host_.unlock(false);
    ItemObject* key = findBagItem(kKey);
    if (key == nullptr) {
        host_.toast(format("%s %s", text(83).c_str(), itemName(kKey).c_str()));
        return;
    }
    consume(key);
    player_.character->idx50.set(0);
    storeCheckWords();
    host_.saveAll();
    host_.toast("Làm mới Lâu lan cổ mộ thành công");
}

void CityDialogAnswers::answerPass(int value) {
    host_.unlock(false);
    // The map is looked up first: a pass is spent only when the journey will happen.
    const int mapId = value == 1 ? kPassMap : value;
    if (!host_.isKnownMap(mapId)) {
        engine::logTagged("city", "map pass for unknown map %d kept", mapId);
        return;
    }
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
    player_.battleTimer.set(battleSeconds(value));
    host_.travel(value);
}

void CityDialogAnswers::answerChest(int chest, int neededItem) {
    host_.unlock(false);
    const CharObject& character = *player_.character;
    for (ItemObject* item : player_.bag) {
        if (item->a.get() == kChestKey && readItemField(*item, character, ItemCode::FirstOptionValue) == chest) {
            host_.openProgress(kChestBar, chest, neededItem);
            return;
        }
    }
    host_.toast(text(70));
}

void CityDialogAnswers::answerFaction(int faction) {
    host_.unlock(false);
    if (faction < 111 || faction > 114) return;
    CharObject& character = *player_.character;
    const int current = character.tlid.get();
    if (current >= 1 && faction != current) return;
    const bool joining = current <= 0;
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
        host_.toast(format("[HT]Bạn đã rời thế lực %s", worldName(faction).c_str()));
        return;
    }
    host_.toast(format("[HT]Bạn đã gia nhập thế lực %s", worldName(faction).c_str()));
    host_.feedLine(4, "[HT]Bạn đã gia nhập thế lực");
    host_.feedLine(4, worldName(faction));
}

void CityDialogAnswers::answerScore(int value) {
    host_.unlock(false);
    const auto row = std::find_if(kScoreRows.begin(), kScoreRows.end(), [value](const ScoreRow& r) { return r.value == value; });
    if (row == kScoreRows.end()) return;
    const CharObject& character = *player_.character;
    ItemObject* card = nullptr;
    for (ItemObject* item : player_.bag) {
        if (item->a.get() == kFactionToken && checkWordsHold(*item) &&
            readItemField(*item, character, ItemCode::FirstOptionCode) == kScoreCardCode) {
            card = item;
            break;
        }
    }
    if (card == nullptr) {
        host_.toast(format("%s %s [%s %s]", text(83).c_str(), itemName(kFactionToken).c_str(),
                           worldName(kScoreWorld).c_str(), text(326).c_str()));
        return;
    }
    const int points = readItemField(*card, character, ItemCode::FirstOptionValue);
    if (points < row->cost) {
        host_.toast(format("%s %d %s %s", text(83).c_str(), row->cost, text(326).c_str(), worldName(kScoreWorld).c_str()));
        return;
    }
    // Room and the card's points are checked first, then the points are taken, then the
    // reward is made; a reward that cannot be made gives the points back.
    ItemObjectOpen* rewardDefinition = player_.itemDefs.objectForKey(row->reward);
    if (rewardDefinition == nullptr || BagGrid(player_).getBox(rewardDefinition) == BagGrid::kNoRoom) return;
    if (!itemFieldIs(*card, character, ItemCode::FirstOptionValue, points)) return;
    const auto setPoints = [&](int value_) {
        takeOutItemLineTerm(*card, 0);
        writeItemField(*card, character, ItemCode::FirstOptionValue, value_);
        putBackItemLineTerm(*card, 0);
        game::storeCheckWords(*card);
    };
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

void CityDialogAnswers::answerShare() {
    host_.unlock(false);
    InterfaceJNI::openDialogShare(0, 0, readStat(*player_.character, CharacterRead::Level), player_.l.get());
}

void CityDialogAnswers::answerBlessing(int value) {
    host_.unlock(false);
    if (value == 1) {
        exchangeBlessing();
        return;
    }
    if (value != 2) return;
    // One video at a time, and none for a client caught speeding up its clock.
    if (player_.pendingVideoReward.get() > 0 || !player_.trustedClient.get()) return;
    player_.pendingVideoReward.set(kBlessingQuestion);
    InterfaceJNI::showVideoAd();
}

void CityDialogAnswers::exchangeBlessing() {
    if (BagGrid(player_).freeCells() == 0) {
        host_.toast(kBlessingRoom);
        return;
    }
    CharObject& character = *player_.character;
    const std::optional<int> points = BlessingPoints::read(character);
    if (!points) {
        engine::logTagged("city", "blessing points do not decode");
        host_.leaveCity();
        return;
    }
    if (*points < kBlessingPrice) return;
    const int draw = RandomDraws::percentile();
    const auto row = std::find_if(kBlessingRewards.begin(), kBlessingRewards.end(),
                                  [draw](const BlessingRow& r) { return draw < r.below; });
    // The reward's own size must fit before any point is taken.
    ItemObjectOpen* definition = player_.itemDefs.objectForKey(row->reward);
    if (definition == nullptr || BagGrid(player_).getBox(definition) == BagGrid::kNoRoom) {
        host_.toast(kBlessingRoom);
        return;
    }
    BlessingPoints::write(character, *points - kBlessingPrice);
    storeCheckWords();
    if (BlessingPoints::read(character) != *points - kBlessingPrice) {
        host_.leaveCity();
        return;
    }
    ItemFactory factory(player_);
    ItemObject* reward = factory.newItem(definition, 1, 1, 1, false, 0, 0, newItemFirstCheck(0, 1, 0, row->reward), 0,
                                         newItemSecondCheck(0));
    if (reward != nullptr) {
        factory.addFridx(reward, kBlessingSource, addFridxCheck(row->reward, kBlessingSource));
        host_.toast(format("%s 1 %s", text(60).c_str(), itemName(row->reward).c_str()));
    }
    host_.saveAll();
}

// --- resets

void CityDialogAnswers::resetHero(int kind, int itemId, int check) {
    if (!characterChecksHold() || check != resetHeroCheck(kind, itemId)) return;
    if (itemId > 0) {
        ItemObject* item = findBagItem(itemId);
        if (item == nullptr) {
            host_.toast(text(70));
            return;
        }
        if (!consume(item)) return;
    }
    if (kind == 4) {
        if (!rebirth()) host_.leaveCity();
    } else if (kind == kLevelPill) {
        if (!levelPill()) host_.leaveCity();
    } else if (kind == kBeastReset) {
        beastReset();
    }
}

bool CityDialogAnswers::rebirth() {
    CharObject& character = *player_.character;
    const int rebirths = readStat(character, CharacterRead::Rebirths);
    if (!statIs(character, CharacterRead::Rebirths, rebirths)) return false;
    takeOutLmrTerm(character, LmrTerm::ResetCount);
    writeStat(character, CharacterWrite::Rebirths, rebirths + 1);
    putBackLmrTerm(character, LmrTerm::ResetCount);
    takeOutCllTerm(character, CllTerm::Level);
    takeOutCllTerm(character, CllTerm::Experience);
    writeStat(character, CharacterWrite::Level, 1);
    writeStat(character, CharacterWrite::Experience, 0);
    putBackCllTerm(character, CllTerm::Level);
    putBackCllTerm(character, CllTerm::Experience);
    storeCheckWords();
    if (!statIs(character, CharacterRead::Level, 1) || !statIs(character, CharacterRead::Experience, 0) ||
        !statIs(character, CharacterRead::Rebirths, rebirths + 1)) {
        return false;
    }
    host_.showLevelChange(1);
    host_.saveAll();
    host_.report(tags::kHeroView, 99, 0);
    return true;
}

bool CityDialogAnswers::levelPill() {
    CharObject& character = *player_.character;
    const int level = readStat(character, CharacterRead::Level);
    if (!statIs(character, CharacterRead::Level, level)) return false;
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
    for (const LevelMark& mark : kLevelMarks)
        if (level + 10 >= mark.fromLevel) host_.checkArchi(mark.achievement);
    host_.saveAll();
    host_.report(tags::kHeroView, 99, kLevelPill);
    host_.report(47, 0, 0);
    return true;
}

void CityDialogAnswers::beastReset() {
    host_.lockAndCloseViews();
    host_.unlock(false);
    const CharObject& character = *player_.character;
    ItemObject* beast = nullptr;
    for (ItemObject* item : player_.cardSlots) {
        if (item->a.get() == kBeast && checkWordsHold(*item)) {
            beast = item;
            break;
        }
    }
    if (beast == nullptr) return;
    // Lines 2 and 3 lose code and value, lines 4 to 7 their value only; line 1 stays.
    for (int line = 1; line < ItemObject::kOptionLines; ++line) {
        takeOutItemLineTerm(*beast, line);
        if (line <= 2) writeItemField(*beast, character, ItemCode::FirstOptionCode + line, 0);
        writeItemField(*beast, character, ItemCode::FirstOptionValue + line, 0);
        putBackItemLineTerm(*beast, line);
    }
    game::storeCheckWords(*beast);
    host_.saveAll();
    const std::string done = format("%s %s %s", text(266).c_str(), text(348).c_str(), text(88).c_str());
    host_.toast(done);
    host_.feedLine(4, done);
}

// --- helpers

bool CityDialogAnswers::characterChecksHold() const {
    const CharObject* character = player_.character.get();
    return character != nullptr && checkWordsHold(*character);
}

void CityDialogAnswers::storeCheckWords() {
    CharObject& character = *player_.character;
    game::storeCheckWords(character);
}

std::string CityDialogAnswers::text(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < player_.texts.size() ? player_.texts[static_cast<std::size_t>(id)] : "";
}

std::string CityDialogAnswers::itemName(int definitionId) const {
    const ItemObjectOpen* definition = player_.itemDefs.objectForKey(definitionId);
    return definition != nullptr ? definition->name.str() : "";
}

std::string CityDialogAnswers::worldName(int worldId) const {
    const WorldObject* world = player_.worldDefs.objectForKey(worldId);
    return world != nullptr ? world->name.str() : "";
}

ItemObject* CityDialogAnswers::findBagItem(int definitionId) const {
    for (ItemObject* item : player_.bag)
        if (item->a.get() == definitionId && checkWordsHold(*item)) return item;
    return nullptr;
}

int CityDialogAnswers::countBagItems(int definitionId) const {
    return static_cast<int>(std::count_if(player_.bag.begin(), player_.bag.end(), [definitionId](const ItemObject* item) {
        return item->a.get() == definitionId && checkWordsHold(*item);
    }));
}

bool CityDialogAnswers::consume(ItemObject* item) {
    if (item == nullptr) return false;
    const std::size_t before = player_.bag.size();
    BagGrid(player_).updateBox(item, false);
    player_.bag.eraseObject(item);
    return player_.bag.size() < before;
}

}  // namespace game
