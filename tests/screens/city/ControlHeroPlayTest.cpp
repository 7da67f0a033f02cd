/*
 * Checks the strip at the top of the city screen, with its experience bar, name and currency
 * labels, and the badges on the toolbar. The tests prepare a character first and enter the city
 * afterwards, because the strip is built on entry from the stored values. Later changes to those
 * values show only after a refresh through setModel() or actionDelegate(). If a check word
 * disagrees on entry, the strip is not built, and the same refresh calls must then do nothing
 * harmful.
 */
#include "core/CrossSums.h"
#include "core/ExperienceCurve.h"
#include "core/RuneClass.h"
#include "engine/MenuItem.h"
#include "screens/city/CityFixture.h"
#include "screens/city/ControlHeroPlay.h"
#include "screens/city/TopBarFormat.h"

namespace {

using game::ControlHeroPlay;

// topBar() and hasBadge() read the shown city, so enterCity() has to come before them, while
// setExperience() belongs before it.
class CityTopBar : public citytest::CityFixture {
protected:
    // The level cross-sum is computed from the character, so the stat is written first, and the
    // reseal comes last to cover both changes.
    void setExperience(int value) {
        testsupport::writeStat(character(), 16, value);
        character().cll.set(game::computeCll(character()));
        resealCharacter();
    }
    int storedExperience() { return testsupport::readStat(character(), 36); }
    static int needed(int level) { return game::getExp(level, game::expCheck(level)); }
    ControlHeroPlay& topBar() { return *shownCity()->getTopBar(); }
    // The index is the button's place among the toolbar's children, not a tag, and must lie within
    // that list.
    bool hasBadge(int toolbarIndex) {
        const engine::Node* toolbar = shownCity()->getChildByTag(game::city::kToolbarTag);
        return toolbar->getChildren()[static_cast<std::size_t>(toolbarIndex)]->getChildByTag(game::city::kBadgeTag) != nullptr;
    }
};

TEST_F(CityTopBar, ShowsTheExperienceOfTheLevelAndKeepsItInsideTheBar) {
    struct Case {
        int level;
        int experience;
        int kept;       // what the character holds after set-up
    };
    // Entering the city clamps the stored experience to the level's range: -50 becomes 0, and 77
    // above the need of level 30 falls back to exactly that need. A value inside the range is
    // kept.
    const Case kCases[] = {
        {19, 1234, 1234},
        {20, 1234, 1234},
        {19, -50, 0},
        {30, needed(30) + 77, needed(30)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " with " << c.experience);
        giveCharacter(c.level);
        setExperience(c.experience);
        enterCity();
        EXPECT_EQ(storedExperience(), c.kept);
        EXPECT_EQ(character().cll.get(), game::computeCll(character())) << "the level cross-sum follows the write";
        EXPECT_EQ(character().ck.get(), static_cast<std::uint32_t>(game::getData2Ck(&character())));
        ASSERT_NE(topBar().getExpBar(), nullptr);
        EXPECT_EQ(topBar().getExpBar()->getMax(), needed(c.level));
        EXPECT_EQ(topBar().getExpBar()->getValue(), c.kept);
        EXPECT_EQ(topBar().getExpText()->getString(), game::formatExperience(c.level, c.kept, needed(c.level)));
        // Takes the city down and lets a frame pass, so that the next case builds its strip from a
        // new character.
        root()->removeModel(2, true, true);
        runFrames(1);
    }
}

TEST_F(CityTopBar, ExperienceUpdatesMoveTheBarAndItsText) {
    giveCharacter(19);
    setExperience(100);
    enterCity();
    // Moves only the display: 100 + 50 shows 150, but the stored experience stays 100, which is
    // why updateMaxExp() brings the text back to 100.
    topBar().updateExp(50);
    EXPECT_EQ(topBar().getExpBar()->getValue(), 150);
    EXPECT_EQ(topBar().getExpText()->getString(), "150/" + std::to_string(needed(19)));
    topBar().updateMaxExp(600);
    EXPECT_EQ(topBar().getExpText()->getString(), "100/600") << "the bar shows the stored experience again";
}

TEST_F(CityTopBar, CheckWordsThatDisagreeLeaveTheStripUnbuiltAndTheUpdatesHarmless) {
    giveCharacter();
    // One off is enough to make the check word disagree, so the labels and the bar are never
    // created.
    character().ck.set(character().ck.get() + 1);
    game::city* city = enterCity();
    for (const int tag : {ControlHeroPlay::kNameTag, ControlHeroPlay::kLevelTag, ControlHeroPlay::kPremiumTag,
                          ControlHeroPlay::kSilverTag, ControlHeroPlay::kHonourTag, ControlHeroPlay::kSecondHonourTag})
        EXPECT_EQ(city->getChildByTag(tag), nullptr) << tag;
    EXPECT_EQ(topBar().getExpBar(), nullptr);
    // Runs the label refresh for kinds 0 to 5 with no labels present; none of these calls may rely
    // on one.
    for (int kind = 0; kind <= 5; ++kind) city->setModel(kind);
    topBar().updateExp(10);
    topBar().updateMaxExp(100);
    city->actionDelegate(1, 1, 0, 0);
    EXPECT_EQ(topBar().getExpText(), nullptr);
    EXPECT_NE(city->getMap(), nullptr) << "the city still works";
}

TEST_F(CityTopBar, AShortNameShowsOnlyWhenTheLabelsAreRefreshed) {
    giveCharacter().name.set("Tú");  // three bytes
    resealCharacter();
    game::city* city = enterCity();
    EXPECT_EQ(labelText(ControlHeroPlay::kNameTag), "");
    city->setModel(3);
    EXPECT_EQ(labelText(ControlHeroPlay::kNameTag), "Tú");
    const auto* name = dynamic_cast<const engine::Label*>(city->getChildByTag(ControlHeroPlay::kNameTag));
    // Half of the width at scale 0.55, plus 55: a text 40 wide would stand at 11 + 55 = 66.
    EXPECT_FLOAT_EQ(name->getPositionX(), name->getContentSize().width * 0.55f * 0.5f + 55.0f);
}

TEST_F(CityTopBar, CurrencyLabelsFollowTheGuardedValuesOnRefresh) {
    giveCharacter();
    game::city* city = enterCity();
    // Stat 15 goes before the point and stat 25 after it, padded to four digits: 12 and 345 give
    // "12.0345". With stat 15 at 0, the second number stands alone, without point or padding.
    testsupport::writeStat(character(), 15, 12);
    testsupport::writeStat(character(), 25, 345);
    testsupport::writeStat(character(), 13, 44);
    city->actionDelegate(1, 1, 0, 0);
    EXPECT_EQ(labelText(ControlHeroPlay::kSilverTag), "12.0345");
    EXPECT_EQ(labelText(ControlHeroPlay::kHonourTag), "44");
    testsupport::writeStat(character(), 15, 0);
    testsupport::writeStat(character(), 25, 999);
    city->setModel(1);
    EXPECT_EQ(labelText(ControlHeroPlay::kSilverTag), "999");
}

TEST_F(CityTopBar, BadgesMarkWhatCanBeImproved) {
    constexpr int kCard = 0;
    constexpr int kArrays = 2;
    constexpr int kSummon = 3;
    giveCharacter(30);
    // A time one hour ahead keeps the summon badge away; setting it to the present second below
    // brings the badge up.
    character().tism.set(static_cast<std::uint32_t>(engine::Clock::deviceSeconds() + 3600));
    // Potential fully spent and no pills in the bag: nothing to improve.
    giveHero({.type = 1, .serial = 1, .slot = 1, .level = 2, .grade = 5, .points = {10, 0, 0, 0}});
    // Has no slot, so it is owned but outside the squad, which is what raises the arrays badge.
    giveHero({.type = 2, .serial = 2, .level = 2, .grade = 5});
    game::city* city = enterCity();
    EXPECT_FALSE(hasBadge(kCard));
    EXPECT_TRUE(hasBadge(kArrays)) << "one of two owned heroes in the squad";
    EXPECT_FALSE(hasBadge(kSummon));

    character().tism.set(static_cast<std::uint32_t>(engine::Clock::deviceSeconds()));
    // One of the ten spent points is taken back, so the hero has potential left to spend and the
    // card badge appears.
    player().squad[0]->potentialPoints[0].set(9);
    city->actionDelegate(47, 0, 0, 0);
    EXPECT_TRUE(hasBadge(kCard));
    EXPECT_TRUE(hasBadge(kSummon));

    // Slots 2 to 5 join slot 1 and fill the squad. The hero without a slot is still outside it,
    // yet the arrays badge goes.
    for (int n = 0; n < 4; ++n) giveHero({.type = 3 + n, .serial = 10 + n, .slot = 2 + n});
    city->updateViewUpAtt(0);
    EXPECT_FALSE(hasBadge(kArrays)) << "a squad of five";
}

}  // namespace
