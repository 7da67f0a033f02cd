// The timed boss of the training grounds, bosses that take an NPC's place, and the guide.
#include <array>

#include "battle/HeroClass.h"
#include "battle/MapClass.h"
#include "battle/MapObject.h"
#include "core/CharObject.h"
#include "core/CharacterChecks.h"
#include "core/Checksums.h"
#include "core/ControlChatPlay.h"
#include "core/GameplayDelegate.h"
#include "core/HeroObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/RuneClass.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "screens/battle/ControlSkillPlay.h"
#include "screens/battle/play.h"
#include "screens/common/BossHours.h"
#include "views/ViewTags.h"
#include "views/activities/GuideView.h"

namespace game {
namespace {

// Handed to buildHero for each boss made here. checkSkillNo2 compares battleRole with its own
// constant of the same value before a boss may answer a burst with a ring, so the two must change
// together.
constexpr int kBossKind = 10;
// Child tag under which a unit's life bar hangs; addTrieuhoi looks the bar up by the same number.
constexpr int kHpBar = 11;
constexpr int kStrongQuestLevel = 90;
constexpr float kStrongQuestLife = 4.0f;
}  // namespace

// Tried on a random roll by runThirtySecondEvents and trainingBossTick, so most early returns are
// silent and simply wait for a later try. bossPresent keeps the map to one timed boss until it is
// cleared, which removeBoss50 does once the boss hour is over.
void play::addBoss50() {
    if (!mapClass_ || mapClass_->bossPresent.get() || !isTimedBossMap()) return;
    CharObject& hero = *character();
    // tbs is used below only while its stored check value matches a fresh one; on a mismatch no
    // boss comes and no waiting time is shown.
    if (hero.tbsck.get() != CharacterChecks::tbsck(hero)) return;
    localTimeNow_ = engine::Clock::localDate();
    if (!BossHours::isBossHour(localTimeNow_.hour)) return;
    const bool vietnamese = getPlayer()->l.get() == 1;
    const std::int64_t now = engine::Clock::deviceSeconds();
    if (now < static_cast<std::int64_t>(hero.tbs.get())) {
        // The 64-bit difference is narrowed only after the test above has shown it to be positive.
        // With 125 seconds left the chat line reads 02 minutes 05 seconds.
        const auto left = static_cast<int>(static_cast<std::int64_t>(hero.tbs.get()) - now);
        if (chatFeed_) {
            chatFeed_->addChat(1, formatText(vietnamese ? "Còn %.2d phút %.2d giây" : "%.2d minutes %.2d seconds left",
                                             left / 60, left % 60));
            chatFeed_->addChat(1, vietnamese ? "boss tiếp theo xuất hiện" : "for the next boss to appear");
        }
        return;
    }
    MapClass& map = *mapClass_;
    const int level = mapLevel();
    // Builds a hero at the map's level and puts it on the enemy side. Null means that either step
    // failed, which lets the caller try another type.
    const auto place = [&](int type) -> MonterObject* {
        HeroObject* boss = heroClass_ ? heroClass_->buildHero(type, level, kBossKind, &map.playerUnits, &map.enemyUnits, 0)
                                      : nullptr;
        return boss ? map.addMonter(nullptr, boss, true) : nullptr;
    };
    MonterObject* unit = nullptr;
    if (level == 90) {
        const HeroObjectOpen* drawn = getPlayer()->heroDefs.randomObject();
        const float r1 = RandomDraws::fraction();
        const float r2 = RandomDraws::fraction();
        bool use = false;
        // Decides whether the drawn type is used. One half of r1 gives 5 in 100; the other gives
        // 30 or 10 in 100 depending on r2, 20 on average. With even draws that makes 0.5 x 0.05 +
        // 0.5 x 0.20 = 0.125, or one boss in eight.
        if (r1 > 0.5f) {
            use = r2 < 0.05f;
        } else {
            const float r3 = RandomDraws::fraction();
            use = (r2 >= 0.5f && r3 < 0.3f) || (r2 < 0.5f && r3 < 0.1f);
        }
        if (use && drawn) unit = place(drawn->i.get());
    }
    // Also reached when the drawn type could not be placed, so a failed draw still leaves a chance
    // of a boss.
    if (!unit) unit = place(currentWorld_->m.get());
    if (!unit) return;
    // Set only once the unit stands on the map; a failed placement leaves the flag clear and a
    // later roll can try again.
    map.bossPresent.set(true);
    map.bossUnitId.set(unit->unitId.get());
    toast("Boss xuất hiện", "Boss appears");
    map.addRungchuyen(0);
}

// Called near the end of updateSecond. When the boss hour has passed it takes away every unit on
// the enemy side, not just the one named by bossUnitId, then clears both marks so that addBoss50
// can work again.
void play::removeBoss50() {
    if (!mapClass_ || !mapClass_->bossPresent.get() || !isTimedBossMap()) return;
    // Read afresh: with the boss on the map nothing else reads the hour, so a kept one
    // would never see the boss hour end.
    localTimeNow_ = engine::Clock::localDate();
    if (BossHours::isBossHour(localTimeNow_.hour)) return;
    // A copy: each removal changes the list.
    const engine::RefVector<MonterObject> enemies = mapClass_->enemyUnits;
    for (MonterObject* unit : enemies) {
        engine::log("died 10");
        mapClass_->removeHeroEp(unit, true);
    }
    mapClass_->bossPresent.set(false);
    mapClass_->bossUnitId.set(0);
}

// Swaps an NPC for a monster. If no NPC has the given kind the monster is still added, and without
// questMonster the method ends there, with no stored id and no message.
void play::openMonterNPC(int npcId, int heroType, int level, bool, bool questMonster) {
    if (!mapClass_ || !heroClass_) return;
    MapClass& map = *mapClass_;
    for (std::size_t k = 0; k < map.npcs.size(); ++k) {
        MapObject* npc = map.npcs.at(k);
        if (npc->kind.get() != npcId) continue;
        npc->removeAllChildrenWithCleanup(true);
        npc->removeFromParentAndCleanup(true);
        // The list may hold the last reference, so npc must not be touched after this. Leaving the
        // loop at once also means only the first match goes and the shifted indexes do not matter.
        map.npcs.erase(k);
        break;
    }
    HeroObject* boss = heroClass_->buildHero(heroType, level, kBossKind, &map.playerUnits, &map.enemyUnits, 0);
    MonterObject* unit = boss ? map.addMonter(nullptr, boss, true) : nullptr;
    if (!unit || !questMonster) return;
    // spawnQuestMonster searches the enemy units for this id and adds no second quest monster
    // while it is found.
    map.questMonsterUnitId.set(unit->unitId.get());
    if (level == kStrongQuestLevel) {
        IntCell& maxLife = boss->stat(HeroStat::MaxLife);
        // A maximum of 1000 becomes 4000. The unit's current life and its bar are then raised to
        // the same figure, otherwise it would start the fight at a quarter of its life.
        maxLife.set(static_cast<int>(kStrongQuestLife * static_cast<float>(maxLife.get())));
        unit->life.set(maxLife.get());
        // Taken again after the new maximum is stored; the value from before the change would
        // belong to the old stats.
        boss->upc.set(getUpcCk(boss));
        if (auto* bar = dynamic_cast<RuneClass*>(unit->getChildByTag(kHpBar))) {
            bar->setMax(maxLife.get());
            bar->setValue(maxLife.get());
        }
    }
    const bool vietnamese = getPlayer()->l.get() == 1;
    toast("Boss nhiệm vụ xuất hiện hãy mau tiêu diệt", "The quest monster appeared");
    if (chatFeed_) chatFeed_->addChat(3, vietnamese ? "Boss nhiệm vụ xuất hiện" : "The quest monster appeared");
}

// Other views are closed and the controls switched off before the popup is added. minuteSteps
// hands this method on as a callback, which is why it checks leaving_ itself.
void play::playGuide(int tab) {
    if (leaving_) return;
    playClick();
    closeViews();
    setControlsEnabled(false);
    if (auto* guide = dynamic_cast<GuideView*>(addPopup(tags::kGuideView, 0, true))) guide->openTab(tab);
}

}  // namespace game
