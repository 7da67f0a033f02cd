/*
 * Opens the hero popup through the city and reads back its buttons, labels, colours and frames.
 * Heroes are built from specs, handed to the player and shown with a flag that decides whether
 * their check words are verified first. The popup is looked up by tag after each step, so a closed
 * one is seen as null and no stale pointer is used.
 */
#include "views/items/HeroPopView.h"

#include <gtest/gtest.h>

#include "core/AppObject.h"
#include "core/HeroObject.h"
#include "core/ListApp.h"
#include "core/SkillObject.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "views/heroes/HeroPanels.h"
#include "views/heroes/HeroScreenFixture.h"

namespace {

using game::HeroPopView;

// Keeps the hero building and the popup lookup in one place. The helpers that read the popup
// dereference it directly, so a test must have a hero on show before calling them.
class HeroPopViewTest : public herotest::HeroScreenFixture {
protected:
    void SetUp() override {
        HeroScreenFixture::SetUp();
        // The popup is a child of the city, so the city must exist before any test body runs; it
        // is entered after the base fixture has prepared the player.
        enterCity();
    }
    HeroPopView* popup() { return dynamic_cast<HeroPopView*>(city().getChildByTag(game::tags::kHeroPopView)); }
    HeroPopView* show(game::HeroObject* shown, bool check = true) {
        city().viewHero(9999, shown, check, &player().squad);
        return popup();
    }
    /// A squad hero of grade 2 with `skills` skills of its type and the bonds given.
    game::HeroObject* heroWith(int skills, int star = 0, std::vector<std::array<int, 3>> bonds = {}) {
        testsupport::HeroSpec spec = squadHero();
        // Each hero gets its own serial, from 601 upwards, so a test holding two of them can tell
        // them apart. The skills given below have levels 1, 2, 3 and so on.
        spec.serial = serial_++;
        spec.star = star;
        spec.potential = {10, 20, 30, 40};
        for (int n = 0; n < skills; ++n) spec.skills.push_back({11010, 1 + n});
        spec.bonds = std::move(bonds);
        return giveHero(spec);
    }
    const game::AppObject& row(std::size_t index) { return *popup()->list()->getRows()[index]; }
    // Returns the frame of the first child sprite whose name starts with mvstar; rfind with
    // position 0 matches at the start alone. An empty string means the popup shows no star sprite.
    std::string stars() {
        for (const engine::Node* child : popup()->getChildren())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
                sprite && sprite->getFrameName().rfind("mvstar", 0) == 0)
                return sprite->getFrameName();
        return "";
    }

    int serial_ = 601;
};

TEST_F(HeroPopViewTest, SkillRowHasFiveButtonsOrSixForMoreSkills) {
    struct Case {
        int skills;
        std::size_t buttons;
        std::size_t enabled;
    };
    // The row has at least five buttons and at most six, and a button is enabled when a skill
    // stands behind it. Three skills give 5 buttons with 3 enabled; seven give 6, and the seventh
    // skill has no button.
    for (const Case c : {Case{3, 5, 3}, Case{5, 5, 5}, Case{6, 6, 6}, Case{7, 6, 6}}) {
        SCOPED_TRACE(c.skills);
        ASSERT_NE(show(heroWith(c.skills)), nullptr);
        ASSERT_EQ(popup()->skillButtons().size(), c.buttons);
        std::size_t enabled = 0;
        for (const engine::MenuItemSprite* button : popup()->skillButtons()) enabled += button->isEnabled();
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(popup()->skillButtons()[1]->getPosition(), engine::Vec2(75.0f, 0.0f));
    }
}

TEST_F(HeroPopViewTest, SkillLevelShowsItsBonus) {
    game::HeroObject* shown = heroWith(2);
    // The bonus is set before the popup is shown. The second skill has level 2 of its own, so its
    // label reads 2+2, while the first, without a bonus, shows a bare 1.
    shown->skills[1]->bonusLevels.set(2);
    show(shown);
    const auto level = [this](std::size_t i) {
        return dynamic_cast<const engine::Label*>(popup()->skillButtons()[i]->getChildByTag(HeroPopView::kSkillLevelTag))
            ->getString();
    };
    EXPECT_EQ(level(0), "1");
    EXPECT_EQ(level(1), "2+2");
    popup()->pressSkill(1);
    ASSERT_NE(city().getChildByTag(game::tags::kSkillView), nullptr) << "the skill detail popup";
    // Two skills still give five buttons, so index 4 is a valid button with no skill behind it.
    // Pressing it must be harmless.
    popup()->pressSkill(4);  // no fifth skill
}

TEST_F(HeroPopViewTest, StarsAndStarValues) {
    struct Case {
        int star;
        const char* frame;
        int count;
    };
    // Grade 2: one star at 6, seven at 384.
    for (const Case c : {Case{5, "mvstar0.png", 0}, Case{6, "mvstar1.png", 1}, Case{383, "mvstar6.png", 6},
                         Case{384, "mvstar7.png", 7}}) {
        SCOPED_TRACE(c.star);
        show(heroWith(1, c.star));
        EXPECT_EQ(stars(), c.frame);
        // The last four rows: star values 10, 20, 30, 40 and their products.
        const auto& rows = popup()->list()->getRows();
        // The last row belongs to the fourth star value, 40. Its second label multiplies that by
        // the star count: 383 gives 6 stars and 240, 384 gives 7 stars and 280. The empty star
        // frame appears just when the count is 0.
        const game::AppObject& last = *rows[rows.size() - 1];
        EXPECT_EQ(herotest::labelOf(last, 9)->getString(), text(42));
        EXPECT_EQ(herotest::labelOf(last, HeroPopView::kRowLabelTag)->getString(), "40");
        EXPECT_EQ(herotest::labelOf(last, HeroPopView::kRowSecondLabelTag)->getString(), std::to_string(40 * c.count));
        EXPECT_EQ(herotest::hasFrame(last, "mvstar0.png"), c.count == 0);
    }
}

TEST_F(HeroPopViewTest, BondsReadTheirCodeAsAStatAndTheirStateInTheList) {
    testsupport::HeroSpec linked;
    linked.type = 3;
    linked.serial = 700;
    linked.slot = 2;
    giveHero(linked);
    // Each bond is a hero type, a stat code and an amount. The hero of type 3 given above puts the
    // first bond in force, while no hero of type 4 was given for the second.
    game::HeroObject* shown = heroWith(1, 0, {{3, 3050, 12}, {4, 43, 5}});
    show(shown);
    // Rows: title, skills, blank, title, bond, blank, bond, blank, title, four star rows.
    ASSERT_EQ(popup()->list()->getRows().size(), 13u);
    EXPECT_EQ(herotest::labelOf(row(3), HeroPopView::kRowLabelTag)->getString(), text(50));
    const game::AppObject& inForce = row(4);
    // The code decides both the name and the unit: 3050 is shown under text 50 as a plain +12
    // followed by a unit word, whereas 43 is shown under text 43 as +5%.
    EXPECT_EQ(herotest::labelOf(inForce, HeroPopView::kRowSecondLabelTag)->getString(), text(50) + ": +12 " + text(192));
    EXPECT_EQ(herotest::labelOf(inForce, HeroPopView::kRowLabelTag)->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_TRUE(herotest::hasFrame(inForce, "mvatkicon.png"));
    const game::AppObject& notOwned = row(6);
    EXPECT_EQ(herotest::labelOf(notOwned, HeroPopView::kRowSecondLabelTag)->getString(), text(43) + ": +5%");
    EXPECT_EQ(herotest::labelOf(notOwned, HeroPopView::kRowLabelTag)->getColor(), (engine::Color3B{165, 165, 165}));
    // For a hero the player does not own, neither the lit nor the dimmed icon is drawn; the grey
    // label alone marks the bond as inactive.
    EXPECT_FALSE(herotest::hasFrame(notOwned, "mvatkicon.png"));
    EXPECT_FALSE(herotest::hasFrame(notOwned, "mvatkicon_dis.png"));
}

TEST_F(HeroPopViewTest, CheckHeroClosesOnlyForTheShownHero) {
    game::HeroObject* shown = heroWith(1);
    game::HeroObject* other = heroWith(1);
    show(shown);
    runFrames(1);  // the popup now lives by the city's reference alone
    ASSERT_NE(popup(), nullptr);
    EXPECT_FALSE(popup()->checkHero(other));
    EXPECT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->shownHero(), shown);
    // Once this returns true the popup has left the city and may already be freed, so the next
    // check goes through the city's tag lookup. The extra frame afterwards lets the city run on
    // without it.
    EXPECT_TRUE(popup()->checkHero(shown));
    EXPECT_EQ(city().getChildByTag(game::tags::kHeroPopView), nullptr);
    runFrames(1);
}

TEST_F(HeroPopViewTest, ARankedHeroShownWithoutTheCheckKeepsItsPlainValues) {
    // This hero is built by hand and belongs to no player list, so the RefPtr is what keeps it
    // alive across both calls. No check words are stored for it, which is why the second call,
    // with the check on, shows just the mask and has no list.
    engine::RefPtr<game::HeroObject> ranked(game::HeroObject::create());
    ranked->a.set(2);
    ranked->b.set(9001);
    ranked->battleRole.set(game::HeroObject::kBattleRoleRanked);
    ranked->p.set(3);
    ranked->s.set(9);
    ranked->l.set(77);
    show(ranked.get(), false);
    ASSERT_NE(popup(), nullptr);
    ASSERT_NE(popup()->list(), nullptr);
    EXPECT_EQ(dynamic_cast<const engine::Label*>(popup()->getChildByTag(HeroPopView::kLevelTag))->getString(), text(16) + " 77");
    EXPECT_EQ(stars(), "mvstar1.png");
    // Asked with the check, its words do not hold: only the mask.
    show(ranked.get(), true);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->list(), nullptr);
    EXPECT_EQ(popup()->getFrameName(), "bgmask.png");
}

TEST_F(HeroPopViewTest, NoHeroClosesItself) {
    // With no hero there is nothing to show, so by the time the call returns the city must hold no
    // popup under that tag.
    city().viewHero(9999, nullptr, true, nullptr);
    EXPECT_EQ(popup(), nullptr);
}

}  // namespace
