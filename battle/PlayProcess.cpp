/*
 * Runs the battle's turn order as a countdown: every unit carries a wait, and the list is kept
 * sorted with the smallest first. setTime ends the first unit's turn through passTurn, which takes
 * that unit's wait off the others and gives it a new one, then passes over the units that never
 * act. updateTime finally slides the turn icons to match the list. All of these reorder the
 * caller's list in place, so an index taken before a call may name another unit after it.
 */
#include "battle/PlayProcess.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/HeroObject.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "core/SkillObjectOpen.h"
#include "engine/Actions.h"

namespace game {
namespace {

constexpr int kFixedObjectType = 111;
constexpr int kEscortType = 133;
constexpr int kStatusFrozen = 1;
constexpr int kStatusStunned = 3;
constexpr int kStatusSlowed = 4;
constexpr int kFirstInnerDamageKind = 186;
constexpr int kLastInnerDamageKind = 190;
constexpr float kSlideSeconds = 0.15f;
constexpr std::array<float, 4> kPlaceScales{1.0f, 0.9f, 0.8f, 0.7f};

// A held unit's wait stands still during others' turns, and its own next wait is doubled.
bool isHeld(const MonterObject& unit) {
    const int status = unit.statusEffect.get();
    return status == kStatusFrozen || status == kStatusStunned;
}

// Sorts raw pointers, then refills a RefVector from them. The old list keeps its units until the
// new one is complete. std::sort is not stable, so units with equal waits may come out in either
// order.
void sortByWait(engine::RefVector<MonterObject>& units) {
    std::vector<MonterObject*> order(units.begin(), units.end());
    std::sort(order.begin(), order.end(), &PlayProcess::sortMonterByTimeAtk);
    engine::RefVector<MonterObject> sorted;
    for (MonterObject* unit : order) sorted.pushBack(unit);
    units = sorted;
}

}  // namespace

PlayProcess* PlayProcess::create() { return engine::createAutoreleased<PlayProcess>(); }

PlayProcess::~PlayProcess() {
    unscheduleAllCallbacks();
    removeAllChildrenWithCleanup(true);
}

void PlayProcess::setPlayer(PlayerClass* player) {
    player_ = player;
    setSpriteFrame("mvroadtip.png");
    setPosition(400.0f, 450.0f);
}

bool PlayProcess::sortMonterByTimeAtk(const MonterObject* a, const MonterObject* b) {
    return a->timeToAct.get() < b->timeToAct.get();
}

// A unit without a hero counts as type 0 and therefore does act.
bool PlayProcess::neverActs(const MonterObject& unit) {
    const int type = unit.hero ? unit.hero->a.get() : 0;
    return type == kFixedObjectType || type == kEscortType;
}

// With waits 10, 25 and a slowed 30, the first unit acts, the second drops to 15 and the slowed
// one to 25. The list must not be empty, which setTime checks beforehand, and it is left unsorted
// because the actor's new wait is written last.
bool PlayProcess::passTurn(engine::RefVector<MonterObject>& units, int skillId) {
    sortByWait(units);
    MonterObject& actor = *units.at(0);
    const int wait = actor.timeToAct.get();
    for (MonterObject* unit : units) {
        if (unit == &actor || isHeld(*unit)) continue;
        // Slowed units count down at half speed, rounded down: a wait of 7 takes 3 off them.
        const int taken = unit->statusEffect.get() == kStatusSlowed ? wait / 2 : wait;
        unit->timeToAct.set(unit->timeToAct.get() - taken);
    }
    // The speed stat is used directly as the next wait, so a larger number means acting later.
    int delay = actor.hero ? actor.hero->stat(HeroStat::OuterAttackSpeed).get() : 0;
    const SkillObjectOpen* skill =
        skillId > 0 && player_ ? player_->skillDefs.objectForKey(skillId) : nullptr;
    // Only a skill whose first u value lies in 186 to 190 switches to the inner speed; a basic
    // attack, an unknown skill or a missing player keeps the outer one.
    if (skill && skill->u[0].get() >= kFirstInnerDamageKind && skill->u[0].get() <= kLastInnerDamageKind && actor.hero)
        delay = actor.hero->stat(HeroStat::InnerAttackSpeed).get();
    // A unit has one status value, so this doubling and the slowdown below never combine. A delay
    // of 15 becomes 30 when held and 22 when slowed.
    if (isHeld(actor)) delay = static_cast<int>(2.0f * static_cast<float>(delay));
    if (actor.statusEffect.get() == kStatusSlowed) delay = static_cast<int>(1.5f * static_cast<float>(delay));
    // A unit that is passed over still moves back, so passing a turn always ends.
    if (neverActs(actor)) delay = std::max(delay, 1);
    actor.timeToAct.set(delay);
    return !std::all_of(units.begin(), units.end(), [](const MonterObject* unit) { return neverActs(*unit); });
}

// With every unit that acts frozen or stunned, their waits stand still and a tower
// in front would be passed over forever: send the towers behind them instead.
bool PlayProcess::sendNeverActingBehindIfAllOthersHeld(engine::RefVector<MonterObject>& units) {
    // Acts only when at least one unit can act and each such unit is held. If the longest held
    // wait is 40, the never-acting units all get 41, so after the sort a held unit stands first.
    int longestWait = 0;
    bool anyActs = false;
    for (const MonterObject* unit : units) {
        if (neverActs(*unit)) continue;
        if (!isHeld(*unit)) return false;
        anyActs = true;
        longestWait = std::max(longestWait, unit->timeToAct.get());
    }
    if (!anyActs) return false;
    for (MonterObject* unit : units)
        if (neverActs(*unit)) unit->timeToAct.set(longestWait + 1);
    sortByWait(units);
    return true;
}

// A null result comes back before updateTime, so the icons then stay where they were.
MonterObject* PlayProcess::setTime(engine::RefVector<MonterObject>& units, int skillId) {
    if (units.empty()) return nullptr;
    if (!passTurn(units, skillId)) return nullptr;
    sortByWait(units);
    // Each skipped unit gets a wait of at least 1 and the others' waits shrink, so this
    // ends; when nothing's wait can shrink the towers go to the back.
    while (neverActs(*units.at(0))) {
        if (sendNeverActingBehindIfAllOthersHeld(units)) break;
        // The skill belonged to the unit whose turn just ended; a unit passed over used none,
        // hence 0.
        if (!passTurn(units, 0)) return nullptr;
        sortByWait(units);
    }
    updateTime(units, false);
    return units.at(0);
}

// Gaps narrow along the bar: places 0 to 4 lie at 30, 85, 132, 171 and 202, and from place 8 on
// each step is a constant 19 pixels.
float PlayProcess::iconX(int place) {
    float x = 30.0f;
    for (int i = 1; i <= place; ++i) {
        if (i <= 3)
            x += 55.0f - 5.0f * static_cast<float>(i - 1) - 3.0f * static_cast<float>(i - 1);
        else
            x += 40.0f - static_cast<float>(std::min(3 * (i - 1), 21));
    }
    return x;
}

void PlayProcess::updateTime(engine::RefVector<MonterObject>& units, bool sortFirst) {
    if (units.empty()) return;
    if (sortFirst) sortByWait(units);
    int place = 0;
    for (MonterObject* unit : units) {
        engine::Node* icon = unit->turnIcon;
        if (icon) {
            // Ends a slide still running from the last update, which would otherwise pull the icon
            // toward its old place.
            icon->stopAllActions();
            // Earlier units are drawn over later ones where icons overlap.
            icon->setLocalZOrder(100 - place);
            const float scale = kPlaceScales[static_cast<std::size_t>(std::min(place, 3))];
            icon->runAction(engine::ScaleTo::create(kSlideSeconds, scale));
            // The closure holds this bar by raw pointer, so a running slide must not outlast it.
            icon->runAction(engine::Sequence::create(
                engine::MoveTo::create(kSlideSeconds, engine::Vec2(iconX(place), icon->getPositionY())),
                engine::CallFuncN::create([this](engine::Node* node) { movefinish(node); })));
        }
        // Units without an icon still use up a place, leaving a gap in the bar.
        ++place;
    }
}

void PlayProcess::movefinish(engine::Node* node) { node->stopAllActions(); }

}  // namespace game
