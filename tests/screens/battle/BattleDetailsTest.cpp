// The battle screen's detail popups, the five-second bar on the battle clock and the
// ancient chest it opens, and portals tapped during the map-change cooldown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GroundItem.h"
#include "battle/MapObject.h"
#include "battle/PlayProcess.h"
#include "core/AppObject.h"
#include "core/CharObject.h"
#include "core/ControlChatPlay.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/ListApp.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/SkillObject.h"
#include "core/WorldObject.h"
#include "engine/Clock.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Random.h"
#include "engine/SceneDump.h"
#include "engine/Touch.h"
#include "screens/battle/BattleChest.h"
#include "screens/battle/BattleFixture.h"
#include "views/heroes/HeroView.h"
#include "views/heroes/HeroViewTab9.h"
#include "views/items/HeroPopView.h"
#include "views/items/ItemOpenView.h"
#include "views/items/ItemView.h"
#include "views/items/ProgressView.h"
#include "views/items/SkillView.h"

namespace {

using battletest::BattleFixture;
using game::play;

// Owned items, item definitions and the progress bar share this tag, so tests tell them apart by
// dynamic_cast.
constexpr int kDetailTag = 10000;
constexpr int kHeroPopupTag = 20001;
constexpr int kChestNpc = 15;
constexpr int kScroll = 927;
constexpr int kSword = 1;
constexpr int kPouch = 668;

/// The raw draw that gives the fraction `r`.
int rawDraw(double r) { return static_cast<int>(r * 2147483648.0); }

class BattleDetails : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        giveCharacter(60);
        // This hero supplies the squad unit that many tests take as playerUnits.at(0).
        giveHero({.type = 1, .serial = 41, .slot = 1, .level = 20});
    }
    /// The map with its own line-up: an empty map would end the stage on the clock.
    play& enter(int map) {
        // EXPECT is used because ASSERT needs a function that returns void, and this one returns
        // the screen.
        EXPECT_NE(enterBattle(map), nullptr);
        // Drops any toast left from the entry, so a later shownToast reads what the test itself
        // caused.
        root()->removeChildByTag(game::GameControl::kToastTag);
        return battle();
    }
    game::MapClass& map() { return *battle().getMap(); }
    /// One tick of the battle clock, the device clock moving on with it as on a device.
    void clockTick() {
        engine::Clock::advance(1.0);
        battle().updateSecond(1.0f);
    }
    // getChildByTag finds one match only, so a popup opened twice under one tag shows up just by
    // counting.
    int childrenTagged(int tag) const {
        int count = 0;
        for (const engine::Node* child : battle().getChildren())
            if (child->getTag() == tag) ++count;
        return count;
    }
    // The item's single line carries the map number the scroll is meant for; a chest on another
    // map refuses it.
    game::ItemObject* giveScroll(int forMap) {
        game::ItemObject* scroll = testsupport::makeItem(
            character(), {.definition = kScroll, .serial = nextSerial_++, .lines = {{0, forMap}}});
        player().bag.pushBack(scroll);
        return scroll;
    }
    /// A chest figure in `slot`, tapped as the player taps it before the bar starts.
    game::MapObject* tappedChest(int slot) {
        game::MapObject* chest = map().addNPCToMap(kChestNpc, slot);
        EXPECT_NE(chest, nullptr);
        // checkOpen at the figure's own position makes it the touched object, which the end of the
        // bar later reads to find the chest to remove.
        if (chest) { EXPECT_TRUE(map().checkOpen(chest->getPosition())); }
        return chest;
    }
    int chestsStanding() {
        int count = 0;
        for (const game::MapObject* figure : map().npcs) count += figure->kind.get() == kChestNpc ? 1 : 0;
        return count;
    }
    /// Nobody takes a turn: an attack would close the bar, as a player's own attack does.
    void holdTurns() { battle().getTurnBar()->turnSeconds.set(0); }
    /// The bar of (kind, value) run out on the battle clock.
    void runBar(int kind, int value) {
        // The turns are stopped before the bar opens, and the loop then runs exactly as many ticks
        // as the bar lasts.
        holdTurns();
        battle().viewProgressOpen(kind, value, 0);
        for (int tick = 0; tick < game::ProgressView::kTicks; ++tick) clockTick();
    }
    /// The screen point of a map point (the root is anchored at its centre).
    engine::Vec2 screenPoint(engine::Vec2 mapPoint) {
        // Takes the root's lower left corner as the map's origin. With the root at x 500 and 800
        // wide, map x 100 becomes 100 + 500 - 400 = 200 on the screen.
        const engine::Node* root = map().getRoot();
        return {mapPoint.x + root->getPositionX() - root->getContentSize().width * 0.5f,
                mapPoint.y + root->getPositionY() - root->getContentSize().height * 0.5f};
    }
    // Sends both halves of a touch at one point; the test that closes popups sends only the first
    // half.
    void tap(engine::Vec2 at) {
        engine::RefPtr<engine::Touch> touch(engine::Touch::create(0, at));
        const std::vector<engine::Touch*> event{touch.get()};
        battle().onTouchesBegan(event);
        battle().onTouchesEnded(event);
    }
    /// Every ground item lies within the scatter of the default base (-50, -50).
    void expectDropsAtDefaultBase() {
        // A failed ASSERT returns from this helper only, so the calling test goes on after it.
        ASSERT_GE(map().groundItems.size(), 1u);
        runFrames(40);
        for (const game::GroundItem* ground : map().groundItems) {
            EXPECT_GE(ground->getPositionX(), -50.0f);
            EXPECT_LE(ground->getPositionX(), 50.0f) << "the default base, not a figure's";
        }
    }
    // Compares addresses and never reads through the pointer, so it can be asked about a scroll
    // that has already been used up and freed.
    bool scrollInBag(const game::ItemObject* scroll) const {
        for (const game::ItemObject* item : player().bag)
            if (item == scroll) return true;
        return false;
    }

    // Counts up so that each item made here has a serial of its own.
    int nextSerial_ = 9000;
};

TEST_F(BattleDetails, TheItemDefinitionPopupReplacesTheOwnedItemPopupUnderOneTag) {
    play& screen = enter(50);
    game::ItemObject* sword = giveItem(kSword);
    ASSERT_NE(sword, nullptr);
    // Code 9999 opens the popup and code 0, used further down, closes it.
    screen.viewItem(9999, sword, true, {400, 240}, &player().bag, nullptr);
    ASSERT_NE(dynamic_cast<game::ItemView*>(screen.getChildByTag(kDetailTag)), nullptr);
    EXPECT_EQ(screen.getChildByTag(kDetailTag)->getLocalZOrder(), 2000);
    EXPECT_TRUE(screen.isDetailOpen(play::Detail::Item));

    // Opened while the owned item's popup is still up: the view is replaced, yet both Detail marks
    // stay set until the close with code 0.
    screen.viewItemOpen(9999, player().itemDefs.objectForKey(kSword), {400, 240}, 0);
    EXPECT_EQ(childrenTagged(kDetailTag), 1);
    EXPECT_NE(dynamic_cast<game::ItemOpenView*>(screen.getChildByTag(kDetailTag)), nullptr);
    EXPECT_TRUE(screen.isDetailOpen(play::Detail::Item)) << "kept until a close with code 0";
    EXPECT_TRUE(screen.isDetailOpen(play::Detail::ItemDefinition));

    screen.viewItem(0, nullptr, false, {}, nullptr, nullptr);
    EXPECT_FALSE(screen.isDetailOpen(play::Detail::Item));
    EXPECT_EQ(screen.getChildByTag(kDetailTag), nullptr);

    // With the check flag set, an item whose check words fail is not shown.
    sword->ck.set(sword->ck.get() + 1);
    // The popup was closed above, so a null child here means this call showed nothing.
    screen.viewItem(9999, sword, true, {400, 240}, &player().bag, nullptr);
    EXPECT_EQ(screen.getChildByTag(kDetailTag), nullptr);
}

TEST_F(BattleDetails, TheHeroPopupAnswersOnlyForItsOwnHero) {
    play& screen = enter(50);
    ASSERT_GE(map().playerUnits.size(), 1u);
    game::HeroObject* shown = map().playerUnits.at(0)->hero;
    // A dump of the whole tree catches any side effect of the close call, not just a missing
    // popup.
    const std::string before = engine::dumpTree(&screen);
    screen.viewHero(-9999, shown, false, nullptr);
    EXPECT_EQ(engine::dumpTree(&screen), before) << "no popup: nothing changes";

    screen.viewHero(9999, shown, true, &player().squad);
    ASSERT_NE(dynamic_cast<game::HeroPopView*>(screen.getChildByTag(kHeroPopupTag)), nullptr);
    EXPECT_EQ(screen.getChildByTag(kHeroPopupTag)->getLocalZOrder(), 2000);
    // A different hero object, so closing for it must leave the popup of the shown hero standing.
    const engine::RefPtr<game::HeroObject> other(game::HeroObject::create());
    screen.viewHero(-9999, other.get(), false, nullptr);
    // A frame runs before each look, so a removal that waits for the next frame would show here
    // too.
    runFrames(1);
    EXPECT_NE(screen.getChildByTag(kHeroPopupTag), nullptr);
    screen.viewHero(-9999, shown, false, nullptr);
    runFrames(1);
    EXPECT_EQ(screen.getChildByTag(kHeroPopupTag), nullptr);
}

TEST_F(BattleDetails, TheHeroScreenOpensOnceWithTheControlsAndTheFeedOff) {
    play& screen = enter(50);
    game::HeroObject* hero = map().playerUnits.at(0)->hero;
    screen.openHeroInfo(hero, false, 0, 0);
    auto* view = dynamic_cast<game::HeroView*>(screen.getChildByTag(2008));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLocalZOrder(), 500);
    EXPECT_TRUE(screen.isViewOpen(2008));
    EXPECT_FALSE(hudMenu()->isEnabled());
    EXPECT_FALSE(screen.getFeed()->getList()->isEnabled());
    // The second call must neither add a view nor rebuild the first: the count stays 1 and the
    // pointer stays the same.
    screen.openHeroInfo(hero, false, 0, 0);
    EXPECT_EQ(childrenTagged(2008), 1);
    EXPECT_EQ(screen.getChildByTag(2008), view) << "an open hero screen stays";
}

TEST_F(BattleDetails, AnItemUseRowOfTheHeroScreenIsAnsweredThroughTheBattle) {
    play& screen = enter(50);
    game::ItemObject* item = testsupport::makeItem(character(), {.definition = 650, .serial = nextSerial_++});
    // The item goes into the bag before the hero screen opens, so the tab finds it and lists a row
    // for it.
    player().bag.pushBack(item);
    screen.openHeroInfo(map().playerUnits.at(0)->hero, false, 0, 0);
    auto* view = dynamic_cast<game::HeroView*>(screen.getChildByTag(2008));
    ASSERT_NE(view, nullptr);
    // The item-use tab is reached through the cultivation button, so the two presses must come in
    // this order.
    view->pressButton(game::HeroView::kCultivation);
    view->pressButton(game::HeroView::kItemUse);
    ASSERT_NE(view->itemUseTab(), nullptr);
    game::AppObject* row = view->itemUseTab()->rowOf(650);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->getButton()->isEnabled());
    // Cleared so that the toast read below can only come from the activated row.
    root()->removeChildByTag(game::GameControl::kToastTag);
    row->getButton()->activate();  // its report 20089 comes back through the battle screen
    EXPECT_EQ(shownToast(), "Các kỹ năng đã tẩy rồi không thể tẩy tiếp") << "the tab's answer: nothing to reset";
}

TEST_F(BattleDetails, TheSkillPopupShowsAKnownSkillAndFeedLinesOnlyForKinds10And20) {
    play& screen = enter(50);
    const engine::RefPtr<game::SkillObject> skill(game::SkillObject::create());
    skill->a.set(11011);
    skill->b.set(1);
    screen.viewSkill(9999, skill.get(), false, {400, 240}, nullptr, nullptr);
    ASSERT_NE(dynamic_cast<game::SkillView*>(screen.getChildByTag(20000)), nullptr);
    EXPECT_TRUE(screen.isDetailOpen(play::Detail::Skill));
    screen.viewSkill(0, nullptr, false, {}, nullptr, nullptr);
    EXPECT_EQ(screen.getChildByTag(20000), nullptr);
    EXPECT_FALSE(screen.isDetailOpen(play::Detail::Skill));

    game::ListApp& feed = *screen.getFeed()->getList();
    // The feed may already hold rows, so the new ones are counted and read from this index on.
    const std::size_t before = feed.getRows().size();
    game::ItemObject* sword = giveItem(kSword);
    screen.openChat(10, sword, nullptr);
    screen.openChat(20, nullptr, skill.get());
    // Kind 5 comes with both an item and a skill, so the missing row is due to the kind and not to
    // a missing object.
    screen.openChat(5, sword, skill.get());
    ASSERT_EQ(feed.getRows().size(), before + 2);
    EXPECT_EQ(feed.getRows().at(before)->rowId.get(), 10);
    EXPECT_EQ(feed.getRows().at(before + 1)->rowId.get(), 20);
}

TEST_F(BattleDetails, APressOnTheScreenClosesTheDetailPopupsAndTheBar) {
    play& screen = enter(50);
    game::ItemObject* sword = giveItem(kSword);
    const auto press = [&] {
        // Only the start of a touch is sent: the popups close on the press, without waiting for
        // the release.
        engine::RefPtr<engine::Touch> touch(engine::Touch::create(0, {100, 400}));
        screen.onTouchesBegan({touch.get()});
    };
    screen.viewItem(9999, sword, true, {400, 240}, &player().bag, nullptr);
    press();
    EXPECT_EQ(screen.getChildByTag(kDetailTag), nullptr);
    EXPECT_FALSE(screen.isDetailOpen(play::Detail::Item));

    screen.viewProgressOpen(1004, 50, 0);
    ASSERT_NE(dynamic_cast<game::ProgressView*>(screen.getChildByTag(kDetailTag)), nullptr);
    press();
    EXPECT_EQ(screen.getChildByTag(kDetailTag), nullptr);
    EXPECT_FALSE(screen.isDetailOpen(play::Detail::Progress));
    // Six ticks are one more than the bar needs, so a bar that was merely hidden would have run
    // out and placed its portal by now.
    for (int tick = 0; tick < 6; ++tick) clockTick();
    EXPECT_EQ(map().places.size(), 0u) << "a closed bar opens nothing";
}

TEST_F(BattleDetails, TheBarRunsFiveClockTicksThenOpensTheTappedChest) {
    play& screen = enter(50);
    game::ItemObject* scroll = giveScroll(50);
    game::MapObject* chest = tappedChest(1);
    ASSERT_NE(chest, nullptr);
    // Read now because the figure is gone from the map once the bar ends, and the drop is measured
    // from this spot.
    const engine::Vec2 at = chest->getPosition();
    holdTurns();
    screen.viewProgressOpen(1004, 50, 0);
    // Ticks 1 to 4 must leave the bar standing; the fifth, after the loop, closes it and opens the
    // chest.
    for (int tick = 1; tick < game::ProgressView::kTicks; ++tick) {
        clockTick();
        ASSERT_NE(screen.getChildByTag(kDetailTag), nullptr) << "tick " << tick;
    }
    clockTick();
    EXPECT_EQ(screen.getChildByTag(kDetailTag), nullptr);
    EXPECT_FALSE(screen.isDetailOpen(play::Detail::Progress));
    EXPECT_FALSE(scrollInBag(scroll)) << "the scroll is used up";
    EXPECT_EQ(chestsStanding(), 0);
    EXPECT_EQ(map().touchedObject, nullptr);
    EXPECT_EQ(map().places.size(), 1u) << "the portal towards the city";
    const std::vector<std::string> played = sounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "sound/powerup.ogg"), played.end());
    ASSERT_GE(map().groundItems.size(), 1u) << "every ordinary map's chest gives an item";
    for (const game::GroundItem* ground : map().groundItems) {
        EXPECT_EQ(ground->getItem()->m.get(), game::BattleChest::kRewardSource);
        // The frames let the dropped item finish moving before its place is compared with the
        // chest's.
        runFrames(40);
        EXPECT_GE(ground->getPositionX(), at.x - 50.0f);
        EXPECT_LE(ground->getPositionX(), at.x + 50.0f);
    }
}

TEST_F(BattleDetails, AChestWhoseLastTouchTestEndedOnAPortalStaysAndDropsAtTheDefaultBase) {
    enter(50);
    giveScroll(50);
    ASSERT_NE(tappedChest(1), nullptr);
    // A touch test on the portals after the chest ends on the last portal tried.
    ASSERT_NE(map().addPlaceToMap(20, 5), nullptr);
    // The point hits no portal, yet the test still moves the touched object from the chest to the
    // portal, so the bar's end no longer finds a chest to remove.
    EXPECT_FALSE(map().checkPlace({-500, -500}));
    runBar(1004, 50);
    EXPECT_EQ(chestsStanding(), 1);
    // One portal was added above and the other comes from the bar's end.
    EXPECT_EQ(map().places.size(), 2u) << "the portal towards the city still comes";
    expectDropsAtDefaultBase();
}

TEST_F(BattleDetails, AChestFigureGoneSinceItsTapIsNotTouchedAgain) {
    enter(50);
    giveScroll(50);
    // This reference keeps the figure alive after the map lets go of it, so its children can still
    // be counted at the end.
    const engine::RefPtr<game::MapObject> chest(tappedChest(1));
    ASSERT_NE(chest.get(), nullptr);
    chest->removeFromParentAndCleanup(true);
    // The figure must leave both the scene and the map's npcs list; the map's touched object is
    // not reset here, which is the state under test.
    map().npcs.eraseObject(chest.get());
    const std::size_t children = chest->getChildren().size();
    runBar(1004, 50);
    EXPECT_EQ(chest->getChildren().size(), children) << "the stale figure is left alone";
    EXPECT_EQ(map().places.size(), 1u);
    expectDropsAtDefaultBase();
}

TEST_F(BattleDetails, AScrollForAnotherMapShowsText70AndStillPlacesThePortal) {
    enter(50);
    // A scroll for map 37 used on map 50: the chest, the scroll and the ground stay as they were,
    // but the portal does not depend on the scroll.
    game::ItemObject* scroll = giveScroll(37);
    tappedChest(1);
    runBar(1004, 50);
    EXPECT_EQ(shownToast(), text(70));
    EXPECT_TRUE(scrollInBag(scroll));
    EXPECT_EQ(chestsStanding(), 1);
    EXPECT_EQ(map().groundItems.size(), 0u);
    EXPECT_EQ(map().places.size(), 1u);
}

TEST_F(BattleDetails, CheckWordsThatDisagreeAtTheBarsEndOpenNothing) {
    enter(50);
    game::ItemObject* scroll = giveScroll(50);
    tappedChest(1);
    battle().viewProgressOpen(1004, 50, 0);
    // Broken only after the bar has opened, so the refusal comes from the check at its end and not
    // from the opening.
    character().ck.set(character().ck.get() + 1);
    // Called directly instead of through the clock, so the outcome belongs to this step alone.
    battle().finishProgressOpen(1004, 50, 0);
    EXPECT_EQ(battle().getChildByTag(kDetailTag), nullptr);
    EXPECT_TRUE(scrollInBag(scroll));
    EXPECT_EQ(chestsStanding(), 1);
    EXPECT_EQ(map().groundItems.size(), 0u);
    EXPECT_EQ(map().places.size(), 0u) << "no portal either";
}

TEST_F(BattleDetails, OnMap56OneChestTakesTheOthersWithIt) {
    enter(56);
    giveScroll(56);
    map().addNPCToMap(kChestNpc, 3);
    map().addNPCToMap(kChestNpc, 6);
    // Only the chest in slot 1 is tapped; those in slots 3 and 6 must vanish without a touch of
    // their own.
    tappedChest(1);
    ASSERT_EQ(chestsStanding(), 3);
    runBar(1004, 56);
    EXPECT_EQ(chestsStanding(), 0);
    EXPECT_NE(engine::dumpTree(&battle()).find("Các rương khác cũng biến mất"), std::string::npos);
    EXPECT_GE(map().groundItems.size(), 1u);
}

TEST_F(BattleDetails, OnMap34AGuardComesInsteadOfAnItemAndTheExtraDrawsStillHappen) {
    enter(34);
    giveScroll(34);
    tappedChest(1);
    // The map brings enemies of its own, so the guard is recognised as one more than this count,
    // at the back of the list.
    const std::size_t enemies = map().enemyUnits.size();
    // The first draw decides between guard and item: 0.3 lies under the 0.4 share of guards on
    // this map. The script is set just before the call so that nothing else uses its draws.
    engine::Random::script({rawDraw(0.3), rawDraw(0.5), rawDraw(0.5)});
    battle().finishProgressOpen(1004, 34, 0);
    engine::Random::clearScript();
    ASSERT_EQ(map().enemyUnits.size(), enemies + 1);
    const game::HeroObject* guard = map().enemyUnits.back()->hero;
    EXPECT_EQ(guard->a.get(), 125);
    EXPECT_EQ(guard->battleRole.get(), 10);
    for (const game::GroundItem* ground : map().groundItems) {
        const game::ItemObjectOpen* definition = player().itemDefs.objectForKey(ground->getItem()->a.get());
        // A guard replaces the chest's prize, so whatever lies on the ground must have a t from 1
        // to 9 and a g of 0 or less.
        EXPECT_TRUE(definition->t.get() >= 1 && definition->t.get() <= 9 && definition->g.get() <= 0)
            << "only the extra draws' gear: " << definition->i.get();
    }
}

TEST_F(BattleDetails, Map34sItem181GetsOption328OnItsThirdLine) {
    enter(34);
    giveScroll(34);
    // The first draw, 0.5, is above the guards' 0.4 and so leads to an item; the second, 0.01,
    // falls in the narrow range at the bottom that gives item 181.
    engine::Random::script({rawDraw(0.5), rawDraw(0.01), rawDraw(0.5)});
    battle().finishProgressOpen(1004, 34, 0);
    engine::Random::clearScript();
    ASSERT_GE(map().groundItems.size(), 1u);
    game::ItemObject& item = *map().groundItems.front()->getItem();
    ASSERT_EQ(item.a.get(), 181);
    // Option lines count from 0 in these codes, so adding 2 reads the third line.
    EXPECT_EQ(game::readItemField(item, character(), game::ItemCode::FirstOptionCode + 2), 328);
    const int value = game::readItemField(item, character(), game::ItemCode::FirstOptionValue + 2);
    EXPECT_TRUE(value >= 1 && value <= 9) << value;
    // The option was written after the item was made, so its check words hold only if they were
    // computed again.
    EXPECT_TRUE(game::checkWordsHold(item)) << "stored afresh";
    EXPECT_EQ(item.m.get(), game::BattleChest::kRewardSource);
}

TEST_F(BattleDetails, AboutFourChestsInTenOnMap34HoldAGuard) {
    // A fixed seed makes the count the same on every run. Only the first draw varies, the other
    // two being held at 0.5. Of 1000 chests about 400 should hold a guard, with a standard
    // deviation near 15, so the limits lie about three deviations away.
    engine::Random::seed(33);
    int guards = 0;
    for (int chest = 0; chest < 1000; ++chest)
        guards += game::BattleChest::prizeFor(34, game::RandomDraws::fraction(), 0.5f, 0.5f, 0, 60).monster ? 1 : 0;
    EXPECT_GT(guards, 350);
    EXPECT_LT(guards, 450);
}

TEST_F(BattleDetails, WithSilverToThePurseOffAKillLeavesAPouchThatATapTakes) {
    // With this switch off, silver from a kill falls as a pouch on the ground instead of going
    // straight to the purse.
    player().t9.set(false);
    enter(50);
    game::MonterObject* killer = map().playerUnits.at(0);
    // A plain kill pays silver 45 times in a hundred: the guards fall until one does.
    const game::GroundItem* pouch = nullptr;
    // Ends at the first pouch or when no enemy is left, in which case the ASSERT below fails. It
    // relies on monterIsDied taking the fallen enemy off the list; otherwise the same unit would
    // come up again.
    while (!pouch && !map().enemyUnits.empty()) {
        game::MonterObject* enemy = map().enemyUnits.front();
        enemy->life.set(0);
        battle().monterIsDied(killer->unitId.get(), killer, enemy, true);
        for (const game::GroundItem* ground : map().groundItems)
            if (ground->getItem()->a.get() == kPouch) pouch = ground;
    }
    ASSERT_NE(pouch, nullptr);
    runFrames(40);
    const std::string dump = engine::dumpTree(&battle());
    EXPECT_NE(dump.find("frame=\"itemicon668.png\" item=668"), std::string::npos);
    // The amount is stored as the value of the pouch's first option, and must be read before the
    // tap takes the pouch away.
    const int amount = game::readItemField(*pouch->getItem(), character(), game::ItemCode::FirstOptionValue);
    const std::string name = player().itemDefs.objectForKey(kPouch)->name.str();
    EXPECT_NE(dump.find("text=\"" + name + " (" + std::to_string(amount) + ")\""), std::string::npos);

    const long long before = silver();
    tap(screenPoint(pouch->getPosition()));
    // The pouch pointer may no longer be valid after the tap, so the check walks the remaining
    // items instead of using it.
    for (const game::GroundItem* ground : map().groundItems) EXPECT_NE(ground->getItem()->a.get(), kPouch);
    EXPECT_EQ(silver(), before + amount);
    EXPECT_NE(engine::dumpTree(&battle()).find("text=\"" + std::to_string(amount) + " " + name + "\""), std::string::npos)
        << "the feed's silver line";
}

TEST_F(BattleDetails, EachMapsChestGivesItsOwnPrize) {
    struct Case {
        int map;
        float r;
        float r2;
        float r3;
        int faction;
        int level;
        game::ChestPrize prize;
    };
    // Values sit just beside a limit where they can: on map 34, r 0.395 is a guard and 0.405 an
    // item chosen by r2. On map 54 the same r gives 234 at level 119 and 931 at level 120. Map 112
    // uses r3 for the roll mode: 0.0045 gives 7, 0.0145 gives 6 and 0.5 gives 0. Fields a prize
    // leaves out keep their defaults and are compared as well.
    const Case kCases[] = {
        {34, 0.395f, 0.0f, 0.0f, 0, 60, {.monster = true}},
        {34, 0.405f, 0.015f, 0.0f, 0, 60, {181}},
        {34, 0.5f, 0.335f, 0.0f, 0, 60, {232, 31400}},
        {34, 0.5f, 0.995f, 0.0f, 0, 60, {610}},
        {37, 0.365f, 0.0f, 0.0f, 0, 60, {674}},
        {37, 0.345f, 0.0f, 0.0f, 0, 60, {232, 31100}},
        {37, 1.0f, 0.0f, 0.0f, 0, 60, {908}},
        {56, 0.445f, 0.0f, 0.0f, 0, 60, {232, 31200}},
        {56, 0.205f, 0.0f, 0.0f, 0, 60, {246}},
        {56, 0.945f, 0.0f, 0.0f, 0, 60, {674}},
        {54, 0.055f, 0.0f, 0.0f, 0, 60, {958}},
        {54, 0.055f, 0.0f, 0.0f, 112, 60, {232, 31500}},
        {54, 0.155f, 0.0f, 0.0f, 0, 119, {234}},
        {54, 0.155f, 0.0f, 0.0f, 0, 120, {931}},
        {54, 0.255f, 0.0f, 0.0f, 0, 120, {234}},
        {112, 0.055f, 0.0f, 0.0f, 112, 60, {231}},
        {112, 0.125f, 0.0f, 0.0045f, 0, 120, {931, 0, 7}},
        {112, 0.125f, 0.0f, 0.0145f, 0, 120, {931, 0, 6}},
        {112, 0.125f, 0.0f, 0.5f, 0, 120, {931, 0, 0}},
        {112, 0.125f, 0.0f, 0.0045f, 0, 100, {234}},
        {112, 0.155f, 0.0f, 0.0f, 0, 120, {234}},
        {50, 0.0f, 0.0f, 0.0f, 0, 60, {851}},
        {50, 0.655f, 0.0f, 0.0f, 0, 60, {610}},
    };
    for (const Case& c : kCases) {
        // Several rows share a map and an r, so this trace alone may not tell which of them
        // failed.
        SCOPED_TRACE(std::to_string(c.map) + " " + std::to_string(c.r));
        const game::ChestPrize prize = game::BattleChest::prizeFor(c.map, c.r, c.r2, c.r3, c.faction, c.level);
        EXPECT_EQ(prize.monster, c.prize.monster);
        EXPECT_EQ(prize.item, c.prize.item);
        EXPECT_EQ(prize.contentChoice, c.prize.contentChoice);
        EXPECT_EQ(prize.rollMode, c.prize.rollMode);
    }
}

TEST_F(BattleDetails, APortalWaitsOutTheCooldownOfTheMapEntry) {
    play& screen = enter(50);
    // In a cell no enemy stands on, so the tap finds the portal.
    game::MapObject* portal = map().addPlaceToMap(20, 0);
    ASSERT_NE(portal, nullptr);
    ASSERT_EQ(player().worldDefs.objectForKey(20)->t.get(), 3);
    const engine::Vec2 at = screenPoint(portal->getPosition());
    // Three of the five cooldown ticks pass, which is why the refusal below shows 2 seconds left.
    for (int tick = 0; tick < 3; ++tick) clockTick();
    tap(at);
    EXPECT_EQ(shownToast(), text(198) + " (2s)");
    // The refused tap must leave the battle on map 50.
    EXPECT_EQ(screen.getWorld()->i.get(), 50);
    clockTick();
    clockTick();
    tap(at);
    // Travelling can put up a new battle screen, so the result is read through battle() again and
    // not through the reference taken at the start.
    ASSERT_NE(shownBattle(), nullptr);
    EXPECT_EQ(battle().getWorld()->i.get(), 20) << "five ticks after the entry it travels";
}

}  // namespace
