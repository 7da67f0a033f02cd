// The ranked team view opened from a row of the rankings: the header, the stands of the
// formation, the selected hero, and the attack and close answers.
#include "views/rankings/RankHeroView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ControlObject.h"
#include "core/RankCache.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "online/ReceiveObject.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/NpcServicesCity.h"
#include "views/heroes/SkillSlots.h"
#include "views/rankings/RankTeamText.h"
#include "views/rankings/RankView.h"

namespace {

using ranktest::TeamHero;
using ranktest::TeamItem;
using Calls = std::vector<std::string>;

constexpr int kSwordSkill = 11010;  // cap 20
constexpr int kSwordQi = 11011;
constexpr int kWoodenSword = 1;
constexpr int kCloth = 2;

// The city records reports and opened details, the rankings hang below it, and the team view hangs
// below the rankings, so the tests follow a press through all three.
class RankHeroViewTest : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(50, 0);
        city_ = citytest::NpcServicesCity::create(root(), &player());
        root()->addChild(city_, 1, 77);
        rankings_ = game::PopupView::make<game::RankView>(city_, &player());
        city_->addChild(rankings_, 500, game::RankView::kTag);
    }

    /// The rankings' page holds one entry with this team; its row is pressed.
    game::RankHeroView* open(const std::string& team, int rank = 2, int formation = 1) {
        // The path is that of type 0, page 1, the same page the reply below answers. A page left
        // there by an earlier open must not stand in for the new entry.
        engine::FileUtils::getInstance()->removeFile(game::RankCache::pagePath(0, 1));
        rankings_->beginRank();
        // The team is pasted into the JSON without escaping, so it must not contain quotes or
        // backslashes.
        const std::string entry = R"([{"id":7,"na":"Lan","rs":9100,"lv":61,"mp":)" + std::to_string(formation) +
                                  R"(,"sk":")" + team + R"(","ra":)" + std::to_string(rank) + "}]";
        auto reply = game::ReceiveObject::parse(R"({"t":40,"e":0,"m":"","ct":{"a":)" + entry + "}}");
        // The reply carries what was asked for, which ties its entry to type 0 and page 1 before
        // it is handed to the rankings.
        reply->setSent({{"type", "0"}, {"page", "1"}});
        rankings_->getRankByType(*reply);
        rankings_->openHeroView(7);
        // Forgets the calls made while opening, so tests compare only what the view itself causes.
        city_->calls.clear();
        // Gives null if no view was opened, so tests check the pointer before they rely on it.
        return dynamic_cast<game::RankHeroView*>(rankings_->getChildByTag(game::RankView::kHeroViewTag));
    }
    // Sealed with the player's own save key, because a text sealed with another key does not open
    // and gives an empty team.
    std::string team(const std::vector<TeamHero>& heroes, const std::vector<TeamItem>& arrayItems = {}) const {
        return ranktest::teamText(heroes, arrayItems, player().saveKey);
    }
    static std::string labelOf(const game::RankHeroView& view, int tag) {
        return dynamic_cast<engine::Label*>(view.getChildByTag(tag))->getString();
    }
    static std::string frameOf(const engine::Node* sprite) {
        return dynamic_cast<const engine::Sprite*>(sprite)->getFrameName();
    }
    // Relies on the attack entry being the first child of the view's menu.
    static bool attackEnabled(const game::RankHeroView& view) {
        return dynamic_cast<engine::MenuItem*>(view.getChildByTag(game::RankHeroView::kMenuTag)->getChildren()[0])
            ->isEnabled();
    }

    citytest::NpcServicesCity* city_ = nullptr;
    game::RankView* rankings_ = nullptr;
};

TEST_F(RankHeroViewTest, ShowsTheEntryTheFormationsStandsAndTheLastPlacedHero) {
    // The second hero stands at position 12, beyond the stands. It stays in the team but gets no
    // figure, so the last placed hero is the one with serial 4.
    game::RankHeroView* view = open(team({{.serial = 4, .position = 2, .level = 33,
                                           .skills = {{kSwordSkill, 5}},
                                           .items = {{.id = kWoodenSword, .serial = 40, .cell = 0},
                                                     {.id = kCloth, .serial = 41, .cell = 21}}},
                                          {.type = 2, .serial = 5, .position = 12}}));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frameOf(view->getChildByTag(game::RankHeroView::kRankSpriteTag)), "mvrank2.png");
    // Rank 2 has a picture of its own, so the number label stays empty. Rank 0 in the attack test
    // shows its number as well.
    EXPECT_EQ(labelOf(*view, game::RankHeroView::kRankLabelTag), "");
    EXPECT_EQ(labelOf(*view, game::RankHeroView::kNameLabelTag), "Lan (" + text(16) + " 61)");
    EXPECT_EQ(labelOf(*view, game::RankHeroView::kPowerLabelTag), "L.chiến 9100");
    EXPECT_EQ(frameOf(view->getChildByTag(game::RankHeroView::kFormationTag)), "mvtranphap1.png");
    for (int n = 1; n <= game::RankHeroView::kStands; ++n) {
        // Formation 1 lights stands 1, 2, 3, 7 and 9 whether or not a hero is there, while a stand
        // can be pressed only where a hero stands, here at 2.
        const bool lit = n == 1 || n == 2 || n == 3 || n == 7 || n == 9;
        EXPECT_EQ(frameOf(view->stand(n)->getNormalImage()), lit ? "mvherocardstand1.png" : "mvherocardstand.png") << n;
        EXPECT_EQ(view->stand(n)->isEnabled(), n == 2) << n;
    }
    EXPECT_NE(view->stand(2)->getChildByTag(game::RankHeroView::kFigureTag), nullptr);
    ASSERT_NE(view->getSelectedHero(), nullptr);
    EXPECT_EQ(view->getSelectedHero()->b.get(), 4);
    EXPECT_EQ(labelOf(*view, game::RankHeroView::kHeroLineTag), "Kiếm Khách - " + text(16) + " 33");
    EXPECT_TRUE(view->itemSlot(0)->isEnabled());
    // The slot carries the item's serial, 40, and the press below passes that serial on to the
    // details.
    EXPECT_EQ(view->itemSlot(0)->value2.get(), 40u);
    // The cloth lies in cell 21, which none of these slots shows, so it lights nothing.
    for (int slot = 1; slot < game::RankHeroView::kItemSlots; ++slot) EXPECT_FALSE(view->itemSlot(slot)->isEnabled()) << slot;
    EXPECT_EQ(game::SkillSlots::skill(*view->skillSlot(0)), kSwordSkill);
    EXPECT_FALSE(view->skillSlot(1)->isEnabled());

    view->menuItemCallback(0);
    EXPECT_EQ(city_->details, (std::vector<std::string>{"item 9999 40"}));
    EXPECT_EQ(city_->calls, (Calls{"report 10000 0 0"}));
}

TEST_F(RankHeroViewTest, SkillLevelsShowTheirBonusAndTheCap) {
    game::RankHeroView* view = open(team({{.position = 1, .rebirths = 5,
                                           .skills = {{kSwordSkill, 21}, {kSwordQi, 0}, {10006, 4}},
                                           .items = {{.id = kWoodenSword, .serial = 40, .lines = {{1000 + 10006, 3}}}}}}));
    ASSERT_NE(view->getSelectedHero(), nullptr);
    EXPECT_EQ(labelOf(*view, game::RankHeroView::kHeroLineTag), "Kiếm Khách - " + text(16) + " 10 (Trùng sinh 5)");
    struct Shown {
        const char* level;
        engine::Color3B colour;
    };
    // Red marks a level at its cap, white one without a bonus, and blue one raised by an item.
    const Shown shown[] = {{"21", {255, 0, 0}}, {"0", {255, 255, 255}}, {"7", {43, 88, 135}}};
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        engine::Label* level = game::SkillSlots::level(*view->skillSlot(j));
        EXPECT_EQ(level->getString(), shown[j].level);
        EXPECT_EQ(level->getColor(), shown[j].colour);
    }
}

TEST_F(RankHeroViewTest, AttackHandsTheWholeTeamOverAndTheRankingsAskForTheFight) {
    // Formation 9 has no picture or lit stands, so the view falls back to frame 0 and leaves every
    // stand plain.
    game::RankHeroView* view = open(team({{.serial = 4, .position = 2}, {.type = 2, .serial = 5, .position = 12}},
                                         {{.id = kWoodenSword, .serial = 30, .cell = 1, .state = 11}}),
                                    0, 9);
    EXPECT_EQ(frameOf(view->getChildByTag(game::RankHeroView::kRankSpriteTag)), "mvrank0.png");
    EXPECT_EQ(labelOf(*view, game::RankHeroView::kRankLabelTag), "0");
    EXPECT_EQ(frameOf(view->getChildByTag(game::RankHeroView::kFormationTag)), "mvtranphap0.png");
    for (int n = 1; n <= game::RankHeroView::kStands; ++n)
        EXPECT_EQ(frameOf(view->stand(n)->getNormalImage()), "mvherocardstand.png") << n;

    view->menuAtkCallback();
    // The fallback is for display only, and the fight gets the 9 from the entry.
    EXPECT_EQ(player().opponentArray.get(), 9u) << "the formation as stored";
    // The hero at position 12 goes along although no stand shows it.
    ASSERT_EQ(player().opponentHeroes.size(), 2u);
    EXPECT_EQ(player().opponentHeroes[0]->b.get(), 4);
    EXPECT_EQ(player().opponentHeroes[1]->i.get(), 12);
    ASSERT_EQ(player().opponentItems.size(), 1u);
    EXPECT_EQ(player().opponentItems[0]->b.get(), 30);
    // The order matters here: the press is reported first, then the rankings ask for the fight.
    EXPECT_EQ(city_->calls, (Calls{"report 10000 0 0", "report 2029 57 0"}));
    EXPECT_EQ(rankings_->getChildByTag(game::RankView::kHeroViewTag), nullptr);
}

TEST_F(RankHeroViewTest, AnUnreadableTeamLeavesTheStandsEmptyAndTheAttackOff) {
    game::RankHeroView* view = open("garbage");
    EXPECT_FALSE(attackEnabled(*view));
    EXPECT_EQ(view->getSelectedHero(), nullptr);
    for (int n = 1; n <= game::RankHeroView::kStands; ++n) EXPECT_FALSE(view->stand(n)->isEnabled()) << n;
    // A hero is put in beforehand so that the size shows whether the callback touched the list.
    // Clearing it would leave 0, and an appended team would leave more than 1.
    player().opponentHeroes.pushBack(game::HeroObject::create());
    // Called directly, past the disabled menu entry, so the callback has to refuse an empty team
    // by itself.
    view->menuAtkCallback();
    EXPECT_EQ(player().opponentHeroes.size(), 1u) << "no attack against nobody";

    view->menuCloseCallback();
    EXPECT_EQ(rankings_->getChildByTag(game::RankView::kHeroViewTag), nullptr);
    // The page menu must take presses again once the view is gone, or the rankings below could not
    // be used.
    EXPECT_TRUE(dynamic_cast<engine::Menu*>(rankings_->getChildByTag(game::RankView::kPageMenuTag))->isEnabled());
}

TEST_F(RankHeroViewTest, MoreThanFiveHeroesOrAStoppedRebuildSelectNoOne) {
    std::vector<TeamHero> six;
    // Each hero gets a stand of its own, so the missing selection comes from their number and not
    // from their places.
    for (int n = 1; n <= 6; ++n) six.push_back({.serial = n, .position = n});
    game::RankHeroView* view = open(team(six));
    EXPECT_EQ(view->getHeroes().size(), 6u);
    EXPECT_EQ(view->getSelectedHero(), nullptr);
    // Pressing a stand still selects its hero when opening selected none.
    view->menuTranCallback(3);
    ASSERT_NE(view->getSelectedHero(), nullptr);
    EXPECT_EQ(view->getSelectedHero()->b.get(), 3);

    // open() finds the view by its tag, so the first one must be gone before the second is looked
    // up.
    rankings_->CancelNap();
    // The second hero's level 21 exceeds the cap of 20, which ends the rebuild after the first
    // hero.
    view = open(team({{.serial = 1, .position = 1}, {.serial = 2, .position = 2, .skills = {{kSwordSkill, 21}}}}));
    EXPECT_EQ(view->getHeroes().size(), 1u);
    EXPECT_TRUE(view->stand(1)->isEnabled());
    EXPECT_EQ(view->getSelectedHero(), nullptr);
    // A stopped rebuild prevents only the selection. One hero is there, so the attack stays open.
    EXPECT_TRUE(attackEnabled(*view));
}

}  // namespace
