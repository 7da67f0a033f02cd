/*
 * Checks the hero screen's skill tab by opening the screen on a hero built from a HeroSpec and
 * reading the slots, plus buttons and points label it produces. The points expected are the hero's
 * level less the levels of skills that have levels, shown as 0 when negative. A plus button
 * depends on both those points and the level cap, so the tests let one of the two run out while
 * the other leaves room. Presses are then checked on the hero as well as on the labels.
 */
#include "views/heroes/HeroViewTab6.h"

#include <gtest/gtest.h>

#include "core/ControlObject.h"
#include "core/SkillObject.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "views/heroes/HeroScreenFixture.h"
#include "views/heroes/SkillSlots.h"
#include "views/items/SkillView.h"

namespace hero_view_tab6_test {
namespace {

using game::HeroViewTab6;
using game::SkillSlots;

constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kBlue{43, 88, 135};
constexpr engine::Color3B kGreen{0, 255, 0};

// level(), add() and points() use tab() without a null check, so the screen must be open first.
// tab() looks the tab up by tag on each call, so they also see the one put in by rebuilt().
class HeroViewTab6Test : public herotest::HeroScreenFixture {
protected:
    /// A type-2 hero outside the squad, whose screen opens on this tab.
    static testsupport::HeroSpec bladesman(int level, std::vector<std::pair<int, int>> skills, int rebirths = 0) {
        testsupport::HeroSpec spec;
        spec.type = 2;
        spec.serial = 700;
        spec.level = level;
        spec.rebirth = rebirths;
        spec.skills = std::move(skills);
        return spec;
    }
    HeroViewTab6* tab() { return view() ? dynamic_cast<HeroViewTab6*>(view()->getChildByTag(HeroViewTab6::kTag)) : nullptr; }
    /// The tab built again on the hero as it is now (the screen's own recalculation left out).
    HeroViewTab6* rebuilt() {
        view()->removeChildByTag(HeroViewTab6::kTag, true);
        HeroViewTab6* fresh = HeroViewTab6::create();
        fresh->setDelegate(&city());
        fresh->setNaptheDelegate(view());
        // Comes after both delegates and is the last call on the new tab before it is shown; no
        // separate refresh follows.
        fresh->setPlayer(&player(), hero);
        view()->addChild(fresh, 4, HeroViewTab6::kTag);
        return fresh;
    }
    engine::Label* level(int slot) { return SkillSlots::level(*tab()->slot(slot)); }
    engine::MenuItemSprite* add(int slot) { return tab()->addButton(slot); }
    std::string points() { return tab()->pointsLabel()->getString(); }
};

// The cap is 20 up to four rebirths and 16 plus the rebirths beyond: six give 22, so level 21 can
// still rise. At the cap the plus disappears, and the level turns red and moves from x 12 to 20. A
// hero of level 60 has at least 38 points left in these cases, so the disabled plus comes from the
// cap.
TEST_F(HeroViewTab6Test, CapGrowsWithRebirthsBeyondFour) {
    struct Case {
        int rebirths;
        int level;
        bool atCap;
    };
    constexpr Case kCases[] = {{0, 19, false}, {0, 20, true}, {4, 20, true}, {6, 21, false}, {6, 22, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.rebirths << " rebirths, level " << c.level);
        ASSERT_NE(open(bladesman(60, {{11020, c.level}}, c.rebirths)), nullptr);
        ASSERT_NE(tab(), nullptr);
        EXPECT_EQ(level(0)->getString(), std::to_string(c.level));
        EXPECT_EQ(add(0)->isVisible(), !c.atCap);
        EXPECT_EQ(add(0)->isEnabled(), !c.atCap);
        EXPECT_EQ(level(0)->getColor() == kRed, c.atCap);
        EXPECT_EQ(level(0)->getPositionX(), c.atCap ? 20.0f : 12.0f);
        EXPECT_EQ(HeroViewTab6::capOf(*player().skillDefs.objectForKey(11020), c.rebirths), c.rebirths > 4 ? 16 + c.rebirths : 20);
        city().closeView(game::tags::kHeroView);
    }
}

// One point less three spent levels is -2, shown as 0. Lack of points disables a plus but leaves
// it visible, while the cap or an empty slot hides it.
TEST_F(HeroViewTab6Test, NoPointsLeftShowsZeroInRedAndDisablesTheShownPlus) {
    open(bladesman(1, {{11020, 3}, {11021, 0}}));
    EXPECT_EQ(points(), "Điểm kỹ năng: 0");
    EXPECT_EQ(tab()->pointsLabel()->getColor(), kRed);
    for (const int slot : {0, 1}) {
        EXPECT_TRUE(add(slot)->isVisible()) << slot;
        EXPECT_FALSE(add(slot)->isEnabled()) << slot;
    }
    EXPECT_FALSE(add(2)->isVisible()) << "an empty slot has no plus";
}

// 11024 goes to slot 5 although it is first in the hero's list, so a slot number is not an index
// into hero->skills. The others keep their list order. Points: 30 - (2 + 1 + 4) = 23.
TEST_F(HeroViewTab6Test, TierOneTwentyTakesSlotFiveAndTheOthersFillFromZero) {
    open(bladesman(30, {{11024, 2}, {11020, 1}, {11021, 4}}));
    const auto shows = [this](int slot) { return SkillSlots::skill(*tab()->slot(slot)); };
    EXPECT_EQ(shows(5), 11024);
    EXPECT_EQ(shows(0), 11020);
    EXPECT_EQ(shows(1), 11021);
    EXPECT_EQ(shows(2), 0);
    EXPECT_EQ(SkillSlots::reference(*tab()->slot(0)), 1);
    EXPECT_EQ(points(), "Điểm kỹ năng: 23");
    EXPECT_EQ(tab()->pointsLabel()->getColor(), kGreen);
}

TEST_F(HeroViewTab6Test, LevelsWithBonusAndTheSkillsWithoutLevels) {
    open(bladesman(5, {{11020, 2}, {12012, 5}}));
    EXPECT_FALSE(level(1)->isVisible()) << "a skill without levels shows none";
    EXPECT_EQ(points(), "Điểm kỹ năng: 3") << "nor are its levels spent points";
    // Bonus levels are written straight to the objects, so the tab has to be rebuilt to show them.
    // Granted skills start at slot 6: 42001 keeps its parts apart as 2+3, while 42002 shows the
    // sum in blue like the hero's own skill.
    hero->skills[0]->bonusLevels.set(3);
    game::SkillObject* apart = game::SkillObject::create();
    apart->a.set(42001);
    apart->b.set(2);
    apart->bonusLevels.set(3);
    game::SkillObject* joined = game::SkillObject::create();
    joined->a.set(42002);
    joined->b.set(2);
    joined->bonusLevels.set(3);
    hero->grantedSkills.pushBack(apart);
    hero->grantedSkills.pushBack(joined);
    rebuilt();
    EXPECT_EQ(level(0)->getString(), "5");
    EXPECT_EQ(level(0)->getColor(), kBlue);
    EXPECT_EQ(level(6)->getString(), "2+3");
    EXPECT_EQ(level(7)->getString(), "5");
    EXPECT_EQ(level(7)->getColor(), kBlue);
    EXPECT_EQ(SkillSlots::skill(*tab()->slot(8)), 0);
}

// Both pluses go dead because the single point is gone, though neither skill is near its cap. The
// press must also renew the check words, since the hero they are computed from has changed.
TEST_F(HeroViewTab6Test, TheLastPointIsSpentInOnePress) {
    open(bladesman(1, {{11020, 0}, {11021, 0}}));
    EXPECT_EQ(points(), "Điểm kỹ năng: 1");
    tab()->pressAdd(0);
    EXPECT_EQ(hero->skills[0]->b.get(), 1);
    EXPECT_EQ(level(0)->getString(), "1");
    EXPECT_EQ(points(), "Điểm kỹ năng: 0");
    EXPECT_EQ(tab()->pointsLabel()->getColor(), kRed);
    EXPECT_EQ(tab()->pointsLabel()->getPositionX(), 12.0f) << "its left edge, whatever its width";
    EXPECT_EQ(tab()->pointsLabel()->getAnchorPoint().x, 0.0f);
    for (const int slot : {0, 1}) EXPECT_FALSE(add(slot)->isEnabled()) << slot;
    EXPECT_EQ(hero->ck.get(), static_cast<std::uint32_t>(game::getHeroCk2(hero))) << "fresh check words";
    EXPECT_EQ(hero->ck4.get(), static_cast<std::uint32_t>(game::getHeroCk4(hero)));
}

// Skills are placed in list order: 11020 fills slot 0, 11010 ends the refresh for this type-2
// hero, and 11021 behind it gets no slot.
TEST_F(HeroViewTab6Test, SkillOfAnotherTypeStopsTheRefreshWithTheMessage) {
    open(bladesman(10, {{11020, 1}, {11010, 1}, {11021, 1}}));
    EXPECT_EQ(toast(), "[SKILL NOT SUPPORT] " + text(322));
    EXPECT_EQ(SkillSlots::skill(*tab()->slot(0)), 11020);
    EXPECT_EQ(SkillSlots::skill(*tab()->slot(1)), 0);
    EXPECT_EQ(points(), "") << "the points are not refreshed";
}

// Both heights fit 240 + 95 * scale: 335 at 1.0 and 240 + 76 = 316 at 0.8. The x position does not
// change with the scale.
TEST_F(HeroViewTab6Test, ASlotOpensTheSkillPopupAtItsPlaceAtAnyPopupScale) {
    struct Case {
        float scale;
        float y;
    };
    for (const Case c : {Case{1.0f, 335.0f}, Case{0.8f, 316.0f}}) {
        SCOPED_TRACE(c.scale);
        open(bladesman(10, {{11020, 0}}), c.scale);
        tab()->tapSlot(0);
        const auto* popup = dynamic_cast<game::SkillView*>(city().getChildByTag(game::tags::kSkillView));
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(popup->getPositionX(), 452.0f);
        EXPECT_FLOAT_EQ(popup->getPositionY(), c.y);
        EXPECT_EQ(popup->getScaleY(), c.scale);
        city().closeView(game::tags::kHeroView);
    }
}

TEST_F(HeroViewTab6Test, GuideOpensTheSectOfTheHerosType) {
    open(bladesman(10, {{11020, 0}}));
    tab()->pressGuide();
    EXPECT_NE(city().getChildByTag(game::tags::kMonphaiView), nullptr);
}

}  // namespace
}  // namespace hero_view_tab6_test
