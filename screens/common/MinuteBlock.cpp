/*
 * Runs the once-a-minute bookkeeping as a chain of guards followed by countdowns. World, date
 * window and device clock are tested first, and a failure there ends the tick before the
 * countdowns run. The clock step also stores the new time that the next block compares against.
 * Values covered by a check word are verified before they change and sealed again afterwards, so
 * an altered value is not given a fresh valid word.
 */
#include "screens/common/MinuteBlock.h"

#include <algorithm>
#include <limits>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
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
#include "screens/common/BossHours.h"

namespace game {
namespace {

/// World types up to this one are the campaign, the training grounds and the city; the
/// timed maps and the special maps lie above it.
constexpr int kLastPlainType = 4;
constexpr int kVideoLevel = 90;
// Tested before the increment, so `hig` stops at 2,000,000,000, which still fits a signed 32-bit
// integer.
constexpr std::int32_t kPlayedMinutesCap = 1'999'999'999;
constexpr int kMinutesPlayedCap = 999'999'999;
constexpr double kOpeningHintChance = 0.3;
constexpr int kHintText = 323;
constexpr int kChatKind = 3;

bool staticCheckHolds(ActionDelegate& services, WorldObject* world) {
    return world->staticCheck.get() == services.getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, world, nullptr);
}

}  // namespace

// Capping the step before multiplying keeps the product within 32 bits. With factor 10, a step of
// 600 gives 6000, while 300,000,000 is cut to 214,748,364 and gives 2,147,483,640. A clock that
// did not go back, or a factor below 1, gives 0.
std::int32_t MinuteBlock::prisonSentence(std::int64_t lastSeen, std::int64_t now, int factor) {
    const std::int64_t step = lastSeen - now;
    if (step <= 0 || factor < 1) return 0;
    const std::int64_t longest = std::numeric_limits<std::int32_t>::max() / factor;
    return static_cast<std::int32_t>(factor * std::min(step, longest));
}

MinuteBlock::Result MinuteBlock::run(const Place& place, std::int64_t now) {
    PlayerClass& player = *place.player;
    // The null test must stay first, as the checks after it read the world.
    if (!place.world || !staticCheckHolds(*place.services, place.world) || !DateWindow::isStoredWindowSound(player) ||
        !DateWindow::storedWindowHolds(player, engine::Clock::localDate())) {
        steps_.leave();
        return Result::EndTick;
    }
    if (checkDeviceClock(place, now) == Result::EndTick) return Result::EndTick;
    countMinute();

    CharObject& character = *player.character;
    const GuardedReads reads(*place.services, &character);
    const int level = reads.stat(CharacterRead::Level);
    // Unlike the guards above, this ends the tick without leaving the screen; the played minute
    // and the new `hti` are already stored by then.
    if (!reads.statIs(CharacterRead::Level, level)) return Result::EndTick;
    if (level >= kVideoLevel && character.timevideo.get() != 0) character.timevideo.set(character.timevideo.get() - 1);
    if (character.stc.get() >= 1) character.stc.set(character.stc.get() - 1);
    countDownTimedMaps(place, level);
    giveBossHint(place);
    return Result::Continue;
}

MinuteBlock::Result MinuteBlock::checkDeviceClock(const Place& place, std::int64_t now) {
    CharObject& character = *place.player->character;
    // In 64 bits: a small or damaged `hti` must not wrap below zero.
    const std::int64_t lastSeen = character.hti.get();
    // A clock that is behind by less than the tolerance counts as normal, and `hti` then follows
    // it backwards. The character's check words are tested before the write because
    // storeCheckWords would otherwise seal whatever values are there.
    if (now > lastSeen - static_cast<std::int64_t>(constants::kDeviceClockTolerance)) {
        if (!GuardedReads(*place.services, &character).characterChecks()) {
            steps_.leave();
            return Result::EndTick;
        }
        // `hti` is unsigned 32 bits; checked before anything changes.
        if (now < 0 || now > static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max())) {
            steps_.leave();
            return Result::EndTick;
        }
        if (character.hig.get() <= kPlayedMinutesCap) character.hig.set(character.hig.get() + 1);
        character.hti.set(static_cast<std::uint32_t>(now));
        storeCheckWords(character);
        return Result::Continue;
    }
    // On the prison map a further step back is not punished again.
    if (place.world->i.get() == kPrisonMap) return Result::Continue;
    // The sentence covers the whole step back, with no tolerance taken off, and is set before
    // travelling. `hti` keeps its old value, so later blocks on the prison map take the early
    // return above until the clock has nearly caught up.
    place.player->battleTimer.set(prisonSentence(lastSeen, now, steps_.sentenceFactor));
    steps_.travel(kPrisonMap);
    return Result::EndTick;
}

void MinuteBlock::countMinute() {
    if (minutesPlayed_ > kMinutesPlayedCap) return;
    ++minutesPlayed_;
    // Equality makes the guide open once per object, since the counter only rises.
    if (minutesPlayed_ == kGuideMinute) steps_.openGuide(kGuideTab);
}

void MinuteBlock::countDownTimedMaps(const Place& place, int level) {
    ActionDelegate& services = *place.services;
    bool hinted = false;
    for (const auto& [id, world] : place.player->worldDefs) {
        if (world->t.get() <= kLastPlainType || world->l.get() > level || id == kPrisonMap) continue;
        if (!staticCheckHolds(services, world) || world->progressCheck.get() != services.getWorldCk(world)) continue;
        // A countdown going from 1 to 0 ends this map's turn, so it can be named as open in the
        // next block at the earliest.
        if (world->countdown.get() >= 1) {
            world->countdown.set(world->countdown.get() - 1);
            world->progressCheck.set(services.getWorldCk(world));
            continue;
        }
        // At most one open map is named per block; a failed draw leaves the next its own.
        if (hinted || place.world->t.get() > kLastPlainType) continue;
        if (RandomDraws::uniform() >= kOpeningHintChance) continue;
        if (place.feed) {
            place.feed->addChat(kChatKind, formatText("[HT]%s", world->name.c_str()));
            place.feed->addChat(kChatKind, "đã mở");
        }
        hinted = true;
    }
}

void MinuteBlock::giveBossHint(const Place& place) {
    if (place.world->t.get() > kLastPlainType) return;
    if (hintCountdown_ >= 1) {
        --hintCountdown_;
        return;
    }
    // Drawn before the conditions below, so a block outside boss hours also starts a new wait. A
    // draw of 0.5 gives 2 + 1 = 3: three blocks count down and the fourth checks again.
    hintCountdown_ = 2 + static_cast<int>(3.0 * RandomDraws::uniform());
    const int hour = engine::Clock::localDate().hour;
    // The boss maps themselves get no hint.
    if (!BossHours::isBossHour(hour) || BossHours::isBossMapLevel(place.world->l.get()) || !place.feed) return;
    place.feed->addChat(kChatKind, place.services->getText(kHintText));
    place.feed->addChat(kChatKind, steps_.hintLine());
}

}  // namespace game
