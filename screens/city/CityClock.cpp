#include "screens/city/CityClock.h"
#include "screens/city/CityClockHost.h"

#include <array>
#include <limits>
#include <string>

#include "core/CharObject.h"
#include "core/CharacterChecks.h"
#include "core/ControlChatPlay.h"
#include "core/DateWindow.h"
#include "core/FieldCodes.h"
#include "core/GameConstants.h"
#include "core/GuardedCalls.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Clock.h"
#include "screens/city/CityClockViews.h"
#include "screens/common/BossHours.h"
#include "screens/city/city.h"
#include "views/ViewTags.h"

namespace game {
namespace {

constexpr int kTicksBetweenWallChecks = 15;
constexpr int kSummonTag = tags::kSummonTime;
constexpr int kSmallPopupTag = 10000;
/// World types up to this one are the campaign, the training grounds and the city; the
/// timed maps and the special maps lie above it.
constexpr int kLastPlainWorldType = 4;
constexpr int kVideoLevel = 90;
constexpr std::int32_t kPlayedMinutesCap = 1'999'999'999;
constexpr int kMinuteCounterCap = 999'999'999;
constexpr double kAnnouncementChance = 0.3;
constexpr int kTextHint = 323;
constexpr int kTextTimedMapsOpen = 283;
constexpr int kChatKind = 3;

}  // namespace

std::int32_t CityClock::prisonSeconds(std::int64_t lastSeen, std::int64_t now) {
    constexpr std::int64_t kLongestStep = std::numeric_limits<std::int32_t>::max() / 2;
    const std::int64_t step = lastSeen - now;
    if (step <= 0) return 0;
    return static_cast<std::int32_t>(2 * (step < kLongestStep ? step : kLongestStep));
}

void CityClock::start(std::int64_t now) {
    tickCounter_ = 0;
    wallClockMark_ = now;
    minuteCountdown_ = kFirstMinuteCountdown;
    hintCountdown_ = kFirstHintCountdown;
}

void CityClock::leave() { host_.leaveCity(); }

void CityClock::tick() {
    PlayerClass* player = &host_.player();
    if (!player || !player->character) return;
    const std::int64_t now = engine::Clock::deviceSeconds();
    if (!checkWallClock(now)) return;
    if (minuteCountdown_ >= 1) {
        --minuteCountdown_;
    } else {
        minuteCountdown_ = kMinuteCountdown;
        if (runMinuteBlock(now) == Block::EndTick) return;
    }

    const OpenViewList& views = host_.openViews();
    if (views.size() == 1 && views.front() == kSummonTag) {
        if (auto* summon = dynamic_cast<SummonClockView*>(host_.findChild(kSummonTag))) summon->updateTime();
    }
    tickSmallPopups(countDownBuffs(*player->character));
    if (player->giftCodeCooldown.get() >= 1) player->giftCodeCooldown.set(player->giftCodeCooldown.get() - 1);
}

bool CityClock::checkWallClock(std::int64_t now) {
    if (tickCounter_ < kTicksBetweenWallChecks) {
        ++tickCounter_;
        return true;
    }
    // A clock that moved less than the ticks did runs fast, or was turned back.
    if (now - wallClockMark_ < static_cast<std::int64_t>(constants::kCityWallClockMinimum)) {
        leave();
        return false;
    }
    tickCounter_ = 0;
    wallClockMark_ = now;
    return true;
}

CityClock::Block CityClock::runMinuteBlock(std::int64_t now) {
    PlayerClass& player = host_.player();
    CharObject& character = *player.character;
    WorldObject* world = host_.cityWorld();
    if (!world ||
        world->staticCheck.get() != host_.services().getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, world, nullptr) ||
        !DateWindow::isStoredWindowSound(player) || !DateWindow::storedWindowHolds(player, engine::Clock::localDate())) {
        leave();
        return Block::EndTick;
    }
    if (checkDeviceClock(character, now) == Block::EndTick) return Block::EndTick;
    countMinute();

    const GuardedReads reads(host_.services(), &character);
    const int level = reads.stat(CharacterRead::Level);
    if (!reads.statIs(CharacterRead::Level, level)) return Block::EndTick;
    if (level >= kVideoLevel && character.timevideo.get() != 0) character.timevideo.set(character.timevideo.get() - 1);
    if (character.stc.get() >= 1) character.stc.set(character.stc.get() - 1);
    countDownTimedMaps(level);
    dropHint();
    return Block::Continue;
}

CityClock::Block CityClock::checkDeviceClock(CharObject& character, std::int64_t now) {
    // In 64 bits: a small or damaged `hti` must not wrap below zero.
    const std::int64_t lastSeen = character.hti.get();
    const auto tolerance = static_cast<std::int64_t>(constants::kDeviceClockTolerance);
    if (now > lastSeen - tolerance) {
        if (!GuardedReads(host_.services(), &character).characterChecks()) {
            leave();
            return Block::EndTick;
        }
        // Checked before anything changes, so the city is never left with stale check words.
        if (now < 0 || now > std::numeric_limits<std::uint32_t>::max()) {
            leave();
            return Block::EndTick;
        }
        if (character.hig.get() <= kPlayedMinutesCap) character.hig.set(character.hig.get() + 1);
        character.hti.set(static_cast<std::uint32_t>(now));
        character.ck.set(static_cast<std::uint32_t>(host_.services().getData2Ck(&character)));
        character.ck4.set(static_cast<std::uint32_t>(host_.services().getData4Ck(&character)));
        return Block::Continue;
    }
    const WorldObject* world = host_.cityWorld();
    if (world && world->i.get() == city::kPrisonWorld) return Block::Continue;
    host_.player().battleTimer.set(prisonSeconds(lastSeen, now));
    host_.travel(city::kPrisonWorld);
    return Block::EndTick;
}

void CityClock::countMinute() {
    if (minuteCounter_ > kMinuteCounterCap) return;
    ++minuteCounter_;
    if (minuteCounter_ == kGuideMinute) host_.openGuide(kGuideTab);
}

void CityClock::countDownTimedMaps(int level) {
    PlayerClass& player = host_.player();
    const WorldObject* cityWorld = host_.cityWorld();
    bool announced = false;
    for (const auto& [id, world] : player.worldDefs) {
        if (world->t.get() <= kLastPlainWorldType || world->l.get() > level || id == city::kPrisonWorld) continue;
        if (world->staticCheck.get() !=
                host_.services().getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, world, nullptr) ||
            world->progressCheck.get() != host_.services().getWorldCk(world))
            continue;
        if (world->countdown.get() >= 1) {
            world->countdown.set(world->countdown.get() - 1);
            world->progressCheck.set(host_.services().getWorldCk(world));
            continue;
        }
        if (announced || !cityWorld || cityWorld->t.get() > kLastPlainWorldType) continue;
        if (RandomDraws::uniform() >= kAnnouncementChance) continue;
        if (ControlChatPlay* feed = host_.feed()) {
            feed->addChat(kChatKind, formatText("[HT]%s", world->name.c_str()));
            feed->addChat(kChatKind, "đã mở");
        }
        announced = true;
    }
}

void CityClock::dropHint() {
    const WorldObject* world = host_.cityWorld();
    if (!world || world->t.get() > kLastPlainWorldType) return;
    if (hintCountdown_ > 0) {
        --hintCountdown_;
        return;
    }
    hintCountdown_ = static_cast<int>(2.0 + 3.0 * RandomDraws::uniform());
    const int hour = engine::Clock::localDate().hour;
    // The boss maps themselves get no hint.
    if (!BossHours::isBossHour(hour) || BossHours::isBossMapLevel(world->l.get())) return;
    if (ControlChatPlay* feed = host_.feed()) {
        feed->addChat(kChatKind, host_.services().getText(kTextHint));
        feed->addChat(kChatKind, host_.services().getText(kTextTimedMapsOpen));
    }
}

bool CityClock::countDownBuffs(CharObject& character) {
    if (character.tck.get() != CharacterChecks::tck(character)) return false;
    bool wentDown = false;
    for (IntCell* timer : {&character.t609, &character.t610, &character.t611, &character.t612, &character.t613}) {
        if (timer->get() < 1) continue;
        timer->set(timer->get() - 1);
        character.tck.set(CharacterChecks::tck(character));
        wentDown = true;
    }
    return wentDown;
}

void CityClock::tickSmallPopups(bool buffsWentDown) {
    engine::Node* popup = host_.findChild(kSmallPopupTag);
    if (buffsWentDown && host_.isQuickUseShown()) {
        if (auto* panel = dynamic_cast<QuickUseClockView*>(popup)) panel->updateSecond();
    }
    if (!host_.isProgressShown()) return;
    auto* bar = dynamic_cast<ProgressClockView*>(popup);
    if (!bar || bar->getTickCount() < 1) return;
    bar->setTickCount(bar->getTickCount() - 1);
    if (bar->getTickCount() == 0) bar->endProgress();
}

}  // namespace game
