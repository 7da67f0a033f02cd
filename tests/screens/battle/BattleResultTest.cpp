// The end of a battle on the battle screen: the result screen it opens with the squad's
// cards and what its buttons lead to, and the scoreboard's end mode when a side battle's
// clock runs out.
#include <gtest/gtest.h>

#include <string>

#include "core/ControlObject.h"
#include "core/PreparedRecords.h"
#include "engine/MenuItemSprite.h"
#include "screens/battle/BattleFixture.h"
#include "views/ViewTags.h"
#include "views/rankings/TkRankEnd.h"
#include "views/rankings/TkRankView.h"

namespace {

using battletest::BattleFixture;

// Sets up heroes 41, 42 and 43 in slots 1 to 3 and one opponent hero with serial 90, but enters no
// battle: each test calls enterBattle itself, after any player state the battle should start with.
class BattleResult : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        for (int slot = 1; slot <= 3; ++slot) giveHero({.type = 1, .serial = 40 + slot, .slot = slot, .level = 20});
        game::HeroObject* enemy = game::makeHero(character(), {.type = 1, .serial = 90, .slot = 1, .level = 5});
        enemy->battleRole.set(1);
        player().opponentHeroes.pushBack(enemy);
    }
    // Looks the screen up afresh on each call and gives null when no child has the tag or the
    // child is of another type, so a test asserts it is there before using it.
    game::TkRankEnd* result() const { return dynamic_cast<game::TkRankEnd*>(battle().getChildByTag(game::tags::kTkRankEnd)); }
};

TEST_F(BattleResult, ClearingTheMapOpensTheResultScreenWhoseButtonLeadsHome) {
    player().battleTimer.set(600);
    ASSERT_NE(enterBattle(28), nullptr);
    game::MonterObject* enemy = battle().getMap()->enemyUnits.front();
    game::MonterObject* killer = battle().getMap()->playerUnits.front();
    // No blow is struck: life is put at zero by hand and the death is then reported through
    // monterIsDied, which must open the result screen within that same call.
    enemy->life.set(0);
    // Read after the battle is entered, so the expected step of one belongs to the handling of the
    // death and not to the entry.
    const int counter = character().cpb.get();
    ASSERT_TRUE(battle().monterIsDied(killer->unitId.get(), killer, enemy, true));
    ASSERT_NE(result(), nullptr);
    EXPECT_TRUE(result()->isVictory());
    EXPECT_EQ(character().cpb.get(), counter + 1);
    int heroCards = 0;
    engine::MenuItemSprite* heroButton = nullptr;
    // The list mixes cards and buttons, so the cast tells them apart. The button wanted is known
    // by its label text, not by its place in the list.
    for (engine::MenuItem* item : result()->getCards()) {
        if (auto* card = dynamic_cast<game::ControlObject*>(item)) {
            heroCards += card->value3.get() == game::TkRankEnd::kHeroCard ? 1 : 0;
            continue;
        }
        auto* button = dynamic_cast<engine::MenuItemSprite*>(item);
        if (button && dynamic_cast<engine::Label*>(button->getChildByTag(10))->getString() == battle().getText(26))
            heroButton = button;
    }
    EXPECT_EQ(heroCards, 3);
    ASSERT_NE(heroButton, nullptr);
    heroButton->activate();
    runFrames(2);
    const engine::Node* city = root()->getChildByTag(2);
    ASSERT_NE(city, nullptr);
    EXPECT_NE(city->getChildByTag(game::tags::kCardListHero), nullptr);
}

TEST_F(BattleResult, AtTheEndOfASideBattleTheScoreboardsRewardButtonReportsItsCode) {
    // Map 44 has no reward code: its button closes as the close button does; map 40's
    // lost code grants the scoreboard reward.
    for (const int map : {44, 40}) {
        SCOPED_TRACE(map);
        ASSERT_NE(enterBattle(map), nullptr);
        // A reward may come as silver or as an item, so the two are added up: an item with no
        // silver still raises the sum by one.
        const long long before = silver() + static_cast<long long>(player().bag.size());
        battle().menuTkRankCallback(nullptr);
        auto* board = dynamic_cast<game::TkRankView*>(battle().getChildByTag(game::ScoreboardView::kTag));
        ASSERT_NE(board, nullptr);
        board->menuRewardCallback();
        EXPECT_EQ(battle().getChildByTag(game::ScoreboardView::kTag), nullptr);
        EXPECT_TRUE(battle().getOpenViews().empty());
        // Compares two truths: map 40 must bring a gain, and map 44 must bring none.
        EXPECT_EQ(silver() + static_cast<long long>(player().bag.size()) > before, map == 40);
        // Takes the battle screen (tag 3) off the root so that the next map in the loop is entered
        // afresh.
        root()->removeModel(3, true, true);
        runFrames(1);
    }
}

}  // namespace
