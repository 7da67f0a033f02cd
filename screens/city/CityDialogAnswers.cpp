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
#include "views/ViewTags.h"

namespace game {
namespace {

// Item definitions the answers use.
constexpr int kBeast = 231;
constexpr int kRebirthCard = ItemAnswers::kRebirthCard;
constexpr int kLevelPill = ItemAnswers::kLevelCard;
constexpr int kBeastReset = 657;
constexpr int kChestKey = 927;
constexpr int kChestBar = 1004;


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

int CityDialogAnswers::battleSeconds(int mapId) { return ItemAnswers::battleSeconds(mapId); }

int CityDialogAnswers::rebirthLevel(int rebirths) { return ItemAnswers::rebirthLevel(rebirths); }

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
        case 22:
        case 222:
        case 75:
        case 1003:
        case tags::kThelucView:
        case 3001:
            host_.unlock(false);
            spendItems(code, value);
            break;
        case 1004: answerChest(value, neededItem); break;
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
    if (value == 4) {
        if (items_.mayRebirth()) resetHero(4, kRebirthCard, resetHeroCheck(4, kRebirthCard));
    } else if (value == kLevelPill) {
        if (items_.mayUseLevelCard()) resetHero(kLevelPill, kLevelPill, resetHeroCheck(kLevelPill, kLevelPill));
    } else if (value == kBeastReset) {
        const bool hasBeast = std::any_of(player_.cardSlots.begin(), player_.cardSlots.end(), [](const ItemObject* item) {
            return item->a.get() == kBeast && checkWordsHold(*item);
        });
        if (!hasBeast) {
            host_.toast(format("%s %s %s", items_.text(96).c_str(), items_.text(10).c_str(), items_.itemName(kBeast).c_str()));
            return;
        }
        resetHero(kBeastReset, kBeastReset, resetHeroCheck(kBeastReset, kBeastReset));
    }
}

void CityDialogAnswers::spendItems(int code, int value) {
    switch (code) {
        case 22: items_.answerKeys(3, false); break;
        case 222: items_.answerKeys(5, true); break;
        case 75: items_.answerTomb(); break;
        case 1003: items_.answerPass(value); break;
        case tags::kThelucView: items_.answerFaction(value); break;
        case 3001: items_.answerScore(value); break;
        default: break;
    }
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
    host_.toast(items_.text(70));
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
        host_.toast(format("%s 1 %s", items_.text(60).c_str(), items_.itemName(row->reward).c_str()));
    }
    host_.saveAll();
}

// --- resets

void CityDialogAnswers::resetHero(int kind, int itemId, int check) {
    if (!characterChecksHold() || check != resetHeroCheck(kind, itemId)) return;
    if (itemId > 0 && !items_.takeCard(itemId)) return;
    if (kind == 4) {
        if (!items_.rebirth()) host_.leaveCity();
    } else if (kind == kLevelPill) {
        if (!items_.levelCard()) host_.leaveCity();
    } else if (kind == kBeastReset) {
        beastReset();
    }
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
    const std::string done = format("%s %s %s", items_.text(266).c_str(), items_.text(348).c_str(), items_.text(88).c_str());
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

}  // namespace game
