// The battle screen's one-second clock: the guards against a fast engine and a clock set
// back, the minute block, the timers, the battle timer of timed maps and the tail.
#include <array>
#include <string>

#include "battle/HeroClass.h"
#include "battle/MapClass.h"
#include "battle/PlayProcess.h"
#include "core/CharObject.h"
#include "core/CharacterChecks.h"
#include "core/CheckPolynomial.h"
#include "core/Checksums.h"
#include "core/ControlChatPlay.h"
#include "core/FieldCodes.h"
#include "core/GameConstants.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedCalls.h"
#include "core/HeroObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/QuestObjectOpen.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "screens/battle/ControlSkillPlay.h"
#include "screens/battle/play.h"
#include "screens/common/BossHours.h"
#include "views/ViewTags.h"
#include "views/items/UsingItem.h"

namespace game {
namespace {

// Counted in seconds; checkDrift multiplies it by speedFactor_ to get the number of ticks.
constexpr int kDriftWindow = 15;
constexpr int kMostDrift = 6;
constexpr int kMinuteCountdown = 60;
constexpr int kTimerText = 249;
constexpr int kReviveSeconds = 5;
constexpr int kEventEvery = 30;
constexpr int kMostGuards = 5;
constexpr int kGuardKind = 4;
constexpr int kAssassinKind = 3;
constexpr int kQuestNpc = 11;
constexpr int kQuestTargetFar = 7;
// The one quest target that stands for several maps; see questMatchesMap.
constexpr int kTowerMap35 = 35;
constexpr int kTowerMap36 = 36;
constexpr int kTowerMap36Seconds = 3600;
constexpr int kScoreboardType = 7;

/// Where a battle timer run out sends the player, by r = int(100 x fraction).
struct TimeUpRow {
    int lastRoll;
    int mapId;
};
// Rows must stay in rising order, as the first with lastRoll at or above r wins. A roll of 45
// passes 19 and 39 and stops at 59, which leads to map 5. The last row has to cover 99 so that
// each roll finds a map.
constexpr std::array<TimeUpRow, 5> kTimeUp{{{19, 3}, {39, 4}, {59, 5}, {79, 6}, {99, 1}}};

}  // namespace

// Target 7 is met on map 7 and on maps 142 to 144; other targets match only the map of the same
// number.
bool play::questMatchesMap(int target, int mapId) {
    if (target == kQuestTargetFar) return mapId == 7 || (mapId >= 142 && mapId <= 144);
    return target == mapId;
}

// Shared by the methods that place, remove and announce the timed boss, so all three agree on
// where it belongs. False while there is no current world.
bool play::isTimedBossMap() const {
    return currentWorld_ && currentWorld_->t.get() == 3 && BossHours::isBossMapLevel(currentWorld_->l.get());
}
// These three give 0 without a current world, so callers can compare the result without a null
// test.
int play::mapType() const { return currentWorld_ ? currentWorld_->t.get() : 0; }
int play::mapLevel() const { return currentWorld_ ? currentWorld_->l.get() : 0; }
int play::mapId() const { return currentWorld_ ? currentWorld_->i.get() : 0; }

// Runs the steps of one second in a fixed order. Several of them can change the map or leave the
// screen, so each of those is followed by a test of its Tick result or of leaving_, and the rest
// of the second is dropped. A new step that may leave needs the same test.
void play::updateSecond(float) {
    if (leaving_ || !mapClass_ || !character()) return;
    // Held: a leave in the middle of the tick may release the screen.
    const engine::RefPtr<play> self(this);
    const std::int64_t now = engine::Clock::deviceSeconds();
    if (checkDrift(now) == Tick::End) return;
    if (minuteCountdown_ >= 1) {
        --minuteCountdown_;
    } else {
        // Reset before the block runs, so a block that ends the tick does not run again on the
        // next one.
        minuteCountdown_ = kMinuteCountdown;
        const MinuteBlock::Place place{this, getPlayer(), currentWorld_, chatFeed_.get()};
        if (minuteBlock_.run(place, now) == MinuteBlock::Result::EndTick) return;
    }
    tickProgress();
    if (leaving_) return;
    if (skillBar_) skillBar_->updateSecond();
    PlayerClass& player = *getPlayer();
    // Written before the timer is lowered, so the label shows the value this second started with:
    // 125 gives 02:05.
    writeRightAligned(kTimerLabelTag, formatText("%.2d:%.2d", player.battleTimer.get() / 60, player.battleTimer.get() % 60));
    countDownRegen();
    countDownTimedItems();
    if (player.battleTimer.get() >= 1) {
        if (runBattleTimer() == Tick::End) return;
    } else {
        // Maps without a battle timer still take their turns on the clock: by the letter
        // the turns run only under the timer, and the training maps would never fight.
        updateTurn();
        if (leaving_) return;
        trainingBossTick();
        if (leaving_) return;
    }

    if (mapClass_->mapChangeCooldown.get() >= 1) mapClass_->mapChangeCooldown.set(mapClass_->mapChangeCooldown.get() - 1);
    mapClass_->updateSecondItem();
    // Cycles 3, 2, 1, 0 and back to 3, one step each second that gets this far.
    regenPhase_ = regenPhase_ == 0 ? 3 : regenPhase_ - 1;
    if (runUpkeep() == Tick::End) return;
    if (player.giftCodeCooldown.get() >= 1) player.giftCodeCooldown.set(player.giftCodeCooldown.get() - 1);
    removeBoss50();
    reinforce();
}

// Compares ticks counted with seconds passed on the device clock. If 15 ticks were counted but
// only 9 seconds went by, the drift is 6 and the screen closes. A clock set back makes the elapsed
// time small or negative and raises the drift too. Running slow gives a negative drift, which
// passes.
play::Tick play::checkDrift(std::int64_t now) {
    // A speed factor of 2 collects 30 ticks, and the division below turns them back into 15
    // seconds.
    if (driftTicks_ < kDriftWindow * speedFactor_) {
        ++driftTicks_;
        return Tick::Go;
    }
    // In 64 bits: a mark far behind must not wrap into a small drift.
    const std::int64_t drift = driftTicks_ / speedFactor_ - (now - driftMark_);
    if (drift >= kMostDrift) {
        playCloseCallback(nullptr);
        return Tick::End;
    }
    // Each window starts from a new mark, so small differences do not add up over a long battle.
    driftMark_ = now;
    driftTicks_ = 0;
    return Tick::Go;
}

// The callbacks hold the bare screen pointer and must not be kept longer than the screen lives.
MinuteBlock::Steps play::minuteSteps() {
    return {[this] { playCloseCallback(nullptr); }, [this](int mapId) { updateMap(mapId, false, false, false); },
            [this](int tab) { playGuide(tab); }, 1, [] { return std::string("Boss"); }};
}

// Covers the hero's id and both regen counters. Code that changes either counter must store a new
// check value, or countDownRegen will zero them both.
std::uint32_t play::regenCheckValue() const {
    const CharObject* hero = character();
    return CheckPolynomial(CheckCoefficients::from(constants::kRegenCheck), hero ? hero->id.get() : 0)
        .add(static_cast<std::uint32_t>(hpRegenSeconds_))
        .add(static_cast<std::uint32_t>(mpRegenSeconds_))
        .value();
}

// Both counters are written before the check value, which is computed from the fields themselves.
void play::setRegenSeconds(int hpSeconds, int mpSeconds) {
    hpRegenSeconds_ = hpSeconds;
    mpRegenSeconds_ = mpSeconds;
    regenCheck_ = regenCheckValue();
}

void play::countDownRegen() {
    if (regenCheck_ != regenCheckValue()) {
        setRegenSeconds(0, 0);
        regenCheck_ = 0;
        return;
    }
    // The check value is renewed after each counter that changes, so it matches when the loop
    // ends. A counter at 0 stays there.
    for (int* seconds : {&hpRegenSeconds_, &mpRegenSeconds_}) {
        if (*seconds < 1) continue;
        --*seconds;
        regenCheck_ = regenCheckValue();
    }
}

// The five timers share one check value. On a mismatch all are set to 0 and the value is stored
// afresh, so counting works normally from the next second on.
void play::countDownTimedItems() {
    CharObject& hero = *character();
    IntCell* const timers[] = {&hero.t609, &hero.t610, &hero.t611, &hero.t612, &hero.t613};
    bool changed = false;
    if (hero.tck.get() != CharacterChecks::tck(hero)) {
        for (IntCell* timer : timers) timer->set(0);
        hero.tck.set(CharacterChecks::tck(hero));
        changed = true;
    } else {
        for (IntCell* timer : timers) {
            if (timer->get() < 1) continue;
            timer->set(timer->get() - 1);
            hero.tck.set(CharacterChecks::tck(hero));
            changed = true;
        }
    }
    // An open quick-use panel shows these seconds; it would freeze otherwise.
    if (!changed || !quickUseOpen_) return;
    // The tag may belong to another detail view; the cast then gives null and nothing is
    // refreshed.
    if (auto* panel = dynamic_cast<UsingItem*>(getChildByTag(tags::kDetailView))) panel->updateSecond();
}

// Handles the second on maps with a battle timer. End makes updateSecond drop its remaining steps,
// which is what happens when the battle is over, the time is up or the screen is being left.
play::Tick play::runBattleTimer() {
    PlayerClass& player = *getPlayer();
    if (battleOverMark_ != 0) return Tick::End;
    player.battleTimer.set(player.battleTimer.get() - 1);
    updateTurn();
    // Tested again because the turn just taken may have decided the battle or left the screen.
    if (leaving_ || battleOverMark_ != 0) return Tick::End;
    const int seconds = player.battleTimer.get();
    if (seconds == 0) {
        if (mapId() == kTowerMap35 && mapType() != kScoreboardType) {
            // Running out of time on map 35 leads on to map 36 with a new hour. The timer is set
            // before the map change, and the random destinations below are not used.
            player.battleTimer.set(kTowerMap36Seconds);
            updateMap(kTowerMap36, false, false, false);
            return Tick::End;
        }
        // Maps of this type call the ranking first and then go on to the random map, unless that
        // call left the screen.
        if (mapType() == kScoreboardType) menuTkRankCallback(nullptr);
        if (leaving_) return Tick::End;
        const int r = static_cast<int>(100.0 * RandomDraws::uniform());
        for (const TimeUpRow& row : kTimeUp) {
            if (r > row.lastRoll) continue;
            updateMap(row.mapId, false, false, false);
            break;
        }
        return Tick::End;
    }
    reviveNext();
    // Zero was dealt with above, so the events come at 30, 60, 90 and so on seconds left.
    if (seconds % kEventEvery == 0) runThirtySecondEvents();
    return leaving_ ? Tick::End : Tick::Go;
}

// Brings back one hero at a time. When the countdown reaches 0 the front of the queue is tried; a
// success restarts it at 5 only if others wait, a failure restarts it and keeps the hero in the
// queue for another try.
void play::reviveNext() {
    MapClass& map = *mapClass_;
    if (map.reviveCountdown.get() < 1) return;
    map.reviveCountdown.set(map.reviveCountdown.get() - 1);
    if (map.reviveCountdown.get() != 0 || map.reviveQueue.empty()) return;
    // The queue holds the hero while its unit is gone.
    const engine::RefPtr<HeroObject> hero = map.reviveQueue.front();
    const bool enemySide = hero->battleRole.get() >= 0;
    const bool vietnamese = getPlayer()->l.get() == 1;
    if (map.addMonter(nullptr, hero.get(), enemySide)) {
        // Removed only after the unit has been added, so a failed attempt loses nobody. The
        // reference taken above keeps the hero alive through the erase.
        map.reviveQueue.eraseObject(hero.get());
        if (!map.reviveQueue.empty()) map.reviveCountdown.set(kReviveSeconds);
        if (chatFeed_) chatFeed_->addChat(3, vietnamese ? "Hồi sinh quái" : "Monster revival");
        return;
    }
    map.reviveCountdown.set(kReviveSeconds);
    if (chatFeed_) chatFeed_->addChat(3, vietnamese ? "Hồi sinh không thành công" : "Monster revival fail");
}

// After the chat line and a possible guard, one roll picks at most one event: 34 to 49 the
// assassin, 64 to 79 the quest monster, 6 to 29 the timed boss. The other 44 of the 100 values do
// nothing.
void play::runThirtySecondEvents() {
    MapClass& map = *mapClass_;
    const int seconds = getPlayer()->battleTimer.get();
    if (chatFeed_)
        chatFeed_->addChat(1, formatText("%s %.2d:%.2d", getText(kTimerText).c_str(), seconds / 60, seconds % 60));
    if (guardSpawnsLeft_ >= 1 && !map.enemyUnits.empty()) {
        int guards = 0;
        for (const MonterObject* unit : map.enemyUnits)
            if (unit->hero && unit->hero->battleRole.get() == kGuardKind) ++guards;
        // With five guards standing none is added and guardSpawnsLeft_ is kept, so the spawn can
        // still happen once a guard falls.
        if (guards < kMostGuards) {
            --guardSpawnsLeft_;
            addAIToPhoban(1, 0, kGuardKind, 0);
            if (chatFeed_) chatFeed_->addChat(2, "Xuất hiện thêm 1 lính bảo vệ");
        }
    }
    const int r = static_cast<int>(100.0 * RandomDraws::uniform());
    if (r >= 34 && r <= 49) spawnAssassin();
    else if (r >= 64 && r <= 79) spawnQuestMonster();
    else if (r >= 6 && r <= 29) addBoss50();
}

// Allows one assassin at a time and only on the map stored in stv, with a hero type of at least 1
// in stt.
void play::spawnAssassin() {
    MapClass& map = *mapClass_;
    for (const MonterObject* unit : map.enemyUnits)
        if (unit->hero && unit->hero->battleRole.get() == kAssassinKind) return;
    const CharObject& hero = *character();
    if (hero.stt.get() < 1 || hero.stv.get() != mapId() || !heroClass_) return;
    HeroObject* assassin =
        heroClass_->buildHero(hero.stt.get(), mapLevel(), kAssassinKind, &map.playerUnits, &map.enemyUnits, 0);
    if (!assassin || !map.addMonter(nullptr, assassin, true)) return;
    toast("Boss sát thủ xuất hiện hãy mau tiêu diệt", "The assassin monster appeared");
    if (chatFeed_)
        chatFeed_->addChat(3, getPlayer()->l.get() == 1 ? "Boss sát thủ xuất hiện" : "The assassin monster appeared");
    map.addRungchuyen(1);
}

// Does nothing while the unit stored by the last quest spawn is still among the enemies. An id of
// 0 means none was stored, so the search is skipped.
void play::spawnQuestMonster() {
    MapClass& map = *mapClass_;
    const int questUnit = map.questMonsterUnitId.get();
    if (questUnit != 0) {
        for (const MonterObject* unit : map.enemyUnits)
            if (unit->unitId.get() == questUnit) return;
    }
    PlayerClass& player = *getPlayer();
    for (const auto& [id, quest] : player.questDefs) {
        // The first quest that fits this map and is accepted but neither completed nor claimed is
        // served, and the method returns, so one call adds at most one monster.
        if (!questMatchesMap(quest->m.get(), mapId()) || !quest->accepted.get() || quest->completed.get() ||
            quest->claimed.get())
            continue;
        const HeroObjectOpen* type = player.heroDefs.randomObject();
        if (!type) return;
        // The last argument marks it as the quest's monster, which makes openMonterNPC store its
        // unit id for the search above.
        openMonterNPC(kQuestNpc, type->i.get(), mapLevel(), false, true);
        map.addRungchuyen(2);
        return;
    }
}

// Takes the place of runThirtySecondEvents on maps of type 3 while the battle timer is below 1.
// The ranges for assassin and boss are the same, but there are no guards and no quest monsters.
void play::trainingBossTick() {
    if (mapType() != 3) return;
    if (++ticksOnMap_ % kEventEvery != 0) return;
    const int r = static_cast<int>(100.0 * RandomDraws::uniform());
    // An assassin's target lives on a training map, which has no battle timer: its spawn
    // takes the timed maps' chance here, or the mission could never end.
    if (r >= 34 && r <= 49) spawnAssassin();
    else if (r >= 6 && r <= 29) addBoss50();
}

// Only announces that a boss may come and places nothing. It applies the same map, check value and
// hour tests as addBoss50 but does not look at the waiting time in tbs.
void play::infoBoss50() {
    if (!mapClass_ || mapClass_->bossPresent.get() || !isTimedBossMap()) return;
    const CharObject& hero = *character();
    if (hero.tbsck.get() != CharacterChecks::tbsck(hero)) return;
    localTimeNow_ = engine::Clock::localDate();
    if (!BossHours::isBossHour(localTimeNow_.hour) || !chatFeed_) return;
    chatFeed_->addChat(1, getPlayer()->l.get() == 1 ? "Map có thể xuất hiện boss" : "Map can appear boss");
}

}  // namespace game
