/*
 * Tests the tab from which items are used on a hero. show() opens the hero screen and presses to
 * cultivation and then to item use, where each row has a count, a condition and a button. A use
 * runs through the button, a question and its OK, after which the tests compare the hero, the bag,
 * the toast and the refreshed row. Items count only while their check words fit, so a test that
 * edits an item has to store the words again.
 */
#include "views/heroes/HeroViewTab9.h"

#include <gtest/gtest.h>

#include "core/AppObject.h"
#include "core/ListApp.h"
#include "core/OpenDialog.h"
#include "core/SkillObject.h"
#include "engine/MenuItemSprite.h"
#include "engine/SceneDump.h"
#include "support/LeftEdge.h"
#include "views/heroes/HeroScreenFixture.h"
#include "views/heroes/MeridianRules.h"

namespace {

using game::HeroViewTab9;

class HeroViewTab9Test : public herotest::HeroScreenFixture {
protected:
    // The wording is set after the base SetUp and before a screen opens, because expected texts
    // such as "Learned: 4/5 book" depend on it.
    void SetUp() override {
        HeroScreenFixture::SetUp();
        player().l.set(2);  // the English wording
    }
    HeroViewTab9* show(const testsupport::HeroSpec& spec) {
        open(spec);
        view()->pressButton(game::HeroView::kCultivation);
        view()->pressButton(game::HeroView::kItemUse);
        return view()->itemUseTab();
    }
    HeroViewTab9* tab() { return view()->itemUseTab(); }
    std::string labelOf(int id, int tag) {
        game::AppObject* row = tab()->rowOf(id);
        auto* label = row ? dynamic_cast<engine::Label*>(row->getChildByTag(tag)) : nullptr;
        return label ? label->getString() : "<none>";
    }
    bool usable(int id) { return tab()->rowOf(id)->getButton()->isEnabled(); }
    /// The row's button pressed, the question read and answered OK, as the player does.
    std::string useAndConfirm(int id) {
        tab()->rowOf(id)->getButton()->activate();
        auto* dialog = dynamic_cast<game::OpenDialog*>(city().getChildByTag(game::OpenDialog::kTag));
        if (!dialog) return "<no question>";
        // The text is taken before OK is pressed, while the dialog is still up.
        const std::string question = engine::dumpTree(dialog);
        dialog->getOkButton()->activate();
        runFrames(1);
        return question;
    }
    int heroValue(int code) { return testsupport::readHero(*hero, character(), code); }
    std::string name(int id) { return player().itemDefs.objectForKey(id)->name.str(); }
    std::string description(int id) { return player().itemDefs.objectForKey(id)->description.str(); }
};

// Three items 654 are given but the row counts one. The second has a wrong check word; the third
// has words that fit, so it is e = 5 alone that leaves it out. The rows keep a fixed order that is
// not sorted by id, and they appear even for items the bag lacks.
TEST_F(HeroViewTab9Test, RowsFollowTheirOrderAndCountOnlySoundItems) {
    giveItem(650);
    giveItem(654);
    game::ItemObject* broken = giveItem(654);
    broken->ck.set(broken->ck.get() + 1);
    game::ItemObject* chest = giveItem(654);
    chest->e.set(5);
    game::storeCheckWords(*chest);
    ASSERT_NE(show(squadHero(30)), nullptr);
    std::vector<int> ids;
    for (const game::AppObject* row : tab()->list()->getRows()) ids.push_back(row->rowId.get());
    EXPECT_EQ(ids, (std::vector<int>{650, 651, 552, 553, 654, 655, 656, 681, 682, 683, 684, 685, 686, 687, 688, 551}));
    EXPECT_EQ(labelOf(654, HeroViewTab9::kCountTag), text(66) + ": 1");
    EXPECT_EQ(labelOf(654, HeroViewTab9::kConditionTag), text(15) + ": 0/6");
    EXPECT_EQ(labelOf(655, HeroViewTab9::kConditionTag), text(16) + ": 30/150");
    EXPECT_FALSE(usable(651)) << "none in the bag";
    EXPECT_TRUE(usable(650));
}

// The sixth rebirth takes the hero from level 95 to 1 and clears potential points and skill
// levels. Two items are given so that the button is disabled afterwards by 6/6 and not by an empty
// bag.
TEST_F(HeroViewTab9Test, RebirthAtLevel95ResetsTheHeroAndThenReachesItsEnd) {
    testsupport::HeroSpec spec = squadHero(95);
    spec.rebirth = 5;
    spec.points = {10, 10, 5, 5};
    spec.skills = {{11010, 4}, {19990, 2}};
    giveItem(654);
    giveItem(654);
    ASSERT_NE(show(spec), nullptr);
    EXPECT_NE(useAndConfirm(654).find(name(654) + " (" + description(654) + ")"), std::string::npos);
    EXPECT_EQ(heroValue(30), 6);
    EXPECT_EQ(heroValue(31), 1);
    EXPECT_EQ(heroValue(36), 0);
    for (const game::IntCell& points : hero->potentialPoints) EXPECT_EQ(points.get(), 0);
    for (const game::SkillObject* skill : hero->skills) EXPECT_EQ(skill->b.get(), 0) << skill->a.get();
    EXPECT_EQ(toast(), text(228) + " [" + name(654) + "] " + text(88));
    EXPECT_EQ(labelOf(654, HeroViewTab9::kConditionTag), text(15) + ": 6/6");
    EXPECT_FALSE(usable(654));
    EXPECT_EQ(labelOf(654, HeroViewTab9::kCountTag), text(66) + ": 1");
    // Called directly because the button is disabled by now: usingItem() checks the limit itself
    // and keeps the item.
    tab()->usingItem(654);
    EXPECT_EQ(toast(), "Reborn has reached the highest level");
    EXPECT_EQ(countInBag(654), 1);
}

// One use gives ten levels, held to the character's level and to 150: min(55, 50) = 50, min(55,
// 80) = 55 and min(155, 160, 150) = 150. The question names the level reached when a limit
// shortens the step; a full step shows the item's description instead.
TEST_F(HeroViewTab9Test, LevelUpStopsAtTheCharacterTheStepAndTheTop) {
    struct Case {
        int characterLevel;
        int heroLevel;
        int reached;
        bool named;
    };
    constexpr Case kCases[] = {{50, 45, 50, true}, {80, 45, 55, false}, {160, 145, 150, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.characterLevel);
        if (shownCity()) city().closeView(game::tags::kHeroView);
        giveCharacter(c.characterLevel);
        player().heroes.clear();
        player().squad.clear();
        giveItem(655);
        testsupport::HeroSpec spec = squadHero(c.heroLevel);
        ASSERT_NE(show(spec), nullptr);
        const std::string question = useAndConfirm(655);
        EXPECT_EQ(question.find("Level up to " + std::to_string(c.reached)) != std::string::npos, c.named) << question;
        EXPECT_EQ(question.find(description(655)) != std::string::npos, !c.named);
        EXPECT_EQ(heroValue(31), c.reached);
        EXPECT_EQ(heroValue(36), 0);
    }
}

// One book is left over, so the row is disabled by the count of five rather than by an empty bag.
// Hero code 205 reads back the first number of spec.bonus.
TEST_F(HeroViewTab9Test, TheFifthBookFillsTheCount) {
    testsupport::HeroSpec spec = squadHero();
    spec.bonus = {4, 0};
    giveItem(552);
    giveItem(552);
    ASSERT_NE(show(spec), nullptr);
    EXPECT_EQ(labelOf(552, HeroViewTab9::kConditionTag), "Learned: 4/5 book");
    useAndConfirm(552);
    EXPECT_EQ(heroValue(205), 5);
    EXPECT_EQ(labelOf(552, HeroViewTab9::kConditionTag), "Learned: 5/5 book");
    EXPECT_FALSE(usable(552));
    EXPECT_EQ(countInBag(552), 1);
}

// Every channel is full except channel 5, at index 4. Item 681 depends on channel 1 and is refused
// although one is in the bag, while 656 fills whatever is short, so a single unfilled channel
// keeps it usable.
TEST_F(HeroViewTab9Test, MeridianItemsFillTheirChannels) {
    testsupport::HeroSpec spec = squadHero();
    for (int c = 1; c <= 8; ++c) spec.meridians[static_cast<std::size_t>(c - 1)] = game::fullMeridian(c);
    spec.meridians[4] = 100;
    giveItem(656);
    giveItem(681);
    ASSERT_NE(show(spec), nullptr);
    EXPECT_FALSE(usable(681)) << "channel 1 is full";
    EXPECT_EQ(labelOf(681, HeroViewTab9::kConditionTag), text(250));
    EXPECT_TRUE(usable(656));
    useAndConfirm(656);
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(heroValue(60 + c), game::fullMeridian(c)) << c;
    EXPECT_EQ(labelOf(656, HeroViewTab9::kConditionTag), text(250));
    EXPECT_FALSE(usable(656));
}

TEST_F(HeroViewTab9Test, ASlotBookOnAHeroWithSixSkillsIsUsedUpAndTeachesNothing) {
    testsupport::HeroSpec spec = squadHero();
    spec.skills = {{11010, 1}, {11011, 1}, {11012, 1}, {11013, 1}, {12000, 1}, {12001, 1}};
    game::ItemObject* book = giveItem(551);
    // Value 11 of the book names the skill. Writing it makes the stored check words stale, and
    // without new ones the book would not be counted.
    testsupport::writeItem(*book, &character(), 11, 11014);
    game::storeCheckWords(*book);
    ASSERT_NE(show(spec), nullptr);
    EXPECT_EQ(labelOf(551, HeroViewTab9::kCountTag), text(66) + ": 1");
    useAndConfirm(551);
    EXPECT_EQ(countInBag(551), 0);
    EXPECT_EQ(hero->skills.size(), 6u);
}

// The skill named by the book is added at the end of the hero's list at level 0, so it still has
// to be raised. The row then changes its condition text and takes no further book.
TEST_F(HeroViewTab9Test, ASlotBookTeachesTheTypesSlotSkillOnce) {
    game::ItemObject* book = giveItem(551);
    testsupport::writeItem(*book, &character(), 11, 11014);
    game::storeCheckWords(*book);
    ASSERT_NE(show(squadHero()), nullptr);
    useAndConfirm(551);
    ASSERT_FALSE(hero->skills.empty());
    EXPECT_EQ(hero->skills.back()->a.get(), 11014);
    EXPECT_EQ(hero->skills.back()->b.get(), 0);
    EXPECT_EQ(labelOf(551, HeroViewTab9::kConditionTag), text(63) + " " + text(23) + " 120");
    EXPECT_FALSE(usable(551));
}

// The bag has to be looked at again when OK is pressed, since the row's button was enabled while
// the item was still there.
TEST_F(HeroViewTab9Test, AConfirmedUseWithAnEmptyBagSaysSoAndChangesNothing) {
    testsupport::HeroSpec spec = squadHero();
    spec.skills = {{11010, 3}};
    game::ItemObject* item = giveItem(650);
    ASSERT_NE(show(spec), nullptr);
    tab()->rowOf(650)->getButton()->activate();
    // The stack goes before the answer comes.
    game::BagGrid(player()).updateBox(item, false);
    // Cleared only after updateBox(), which is handed the item while the bag still holds it.
    player().bag.clear();
    auto* dialog = dynamic_cast<game::OpenDialog*>(city().getChildByTag(game::OpenDialog::kTag));
    ASSERT_NE(dialog, nullptr);
    dialog->getOkButton()->activate();
    EXPECT_EQ(toast(), text(70));
    EXPECT_EQ(hero->skills.front()->b.get(), 3);
}

// The labels hold texts of different widths, so their left edges are measured rather than their
// positions.
TEST_F(HeroViewTab9Test, EveryRowsNameCountAndConditionStartAtTheSameLeftEdge) {
    giveItem(650);
    giveItem(654);
    ASSERT_NE(show(squadHero(30)), nullptr);
    // Name, count and condition each start 40 in from the row's left side.
    for (game::AppObject* row : tab()->list()->getRows()) {
        SCOPED_TRACE(row->rowId.get());
        for (const int tag : {HeroViewTab9::kNameTag, HeroViewTab9::kCountTag, HeroViewTab9::kConditionTag}) {
            const engine::Node* label = row->getChildByTag(tag);
            ASSERT_NE(label, nullptr) << tag;
            EXPECT_FLOAT_EQ(testsupport::leftEdgeOf(*label), 40.0f) << tag;
        }
    }
}

}  // namespace
