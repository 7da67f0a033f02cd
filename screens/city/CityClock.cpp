#include "screens/city/CityClock.h"
#include "screens/city/CityClockHost.h"

#include <string>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/CharacterChecks.h"
#include "core/GameConstants.h"
#include "core/PlayerClass.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "screens/common/OpenViewList.h"
#include "screens/city/CityClockViews.h"
#include "views/ViewTags.h"

namespace game {
namespace {

constexpr int kTicksBetweenWallChecks = 15;
constexpr int kSummonTag = tags::kSummonTime;
constexpr int kSmallPopupTag = 10000;
constexpr int kTextTimedMapsOpen = 283;
/// The city's prison sentence is twice the seconds the clock went back.
constexpr int kPrisonSentenceFactor = 2;

}  // namespace

CityClock::CityClock(CityClockHost& host)
    : host_(host),
      minuteBlock_({[this] { leave(); }, [this](int mapId) { host_.travel(mapId); },
                    [this](int tab) { host_.openGuide(tab); }, kPrisonSentenceFactor,
                    [this] { return host_.services().getText(kTextTimedMapsOpen); }}) {}

void CityClock::start(std::int64_t now) {
    tickCounter_ = 0;
    wallClockMark_ = now;
    minuteCountdown_ = kFirstMinuteCountdown;
    minuteBlock_.restartHints();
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
        const MinuteBlock::Place place{&host_.services(), player, host_.cityWorld(), host_.feed()};
        if (minuteBlock_.run(place, now) == MinuteBlock::Result::EndTick) return;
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
