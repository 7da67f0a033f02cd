// The ranked fight started from the rankings in the real city: the city drops the
// rankings, times the battle and travels to the ranked arena, whose enemies are the team.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/MapClass.h"
#include "core/MonterObject.h"
#include "online/ReceiveObject.h"
#include "screens/battle/play.h"
#include "screens/city/CityFixture.h"
#include "views/rankings/RankHeroView.h"
#include "views/rankings/RankTeamText.h"
#include "views/rankings/RankView.h"

namespace {

constexpr int kRankedArena = 57;
// The arena is looked up only after this many frames, because the attack starts a journey and the
// arena does not take the city's place within the call.
constexpr int kDoorFrames = 20;

class CityRankedFight : public citytest::CityFixture {
protected:
    void SetUp() override {
        CityFixture::SetUp();
        giveCharacter(50);
        ASSERT_NE(enterCity(), nullptr);
    }
    game::city& city() const { return *shownCity(); }
    game::RankView* rankings() const {
        return dynamic_cast<game::RankView*>(city().getChildByTag(game::RankView::kTag));
    }
};

TEST_F(CityRankedFight, AttackTravelsToTheArenaWithTheRankedTeam) {
    // The text is built with the player's own saveKey, the key of the save that reads it. The
    // serials 41 and 42 mark the two heroes, so they can be recognised again among the arena's
    // units.
    const std::string team = ranktest::teamText(
        {{.type = 1, .serial = 41, .position = 2}, {.type = 2, .serial = 42, .position = 12}},
        {{.id = 1, .serial = 43, .cell = 1, .state = 11}}, player().saveKey);
    city().menuRankCallback(nullptr);
    ASSERT_NE(rankings(), nullptr);
    auto page = game::ReceiveObject::parse(R"({"t":40,"e":0,"m":"","ct":{"a":[{"id":7,"na":"Lan","lv":61,"mp":3,"sk":")" +
                                           team + R"("}]}})");
    // No request was sent for this page, so the sent fields are attached by hand before the city
    // receives it.
    page->setSent({{"type", "0"}, {"page", "1"}});
    city().getRankByType(*page);
    // The report names the row by the id 7 and level 61 of the page above; the hero view then
    // opens as a child of the rankings.
    city().actionDelegate(game::RankView::kRowReport, 7, 61, 0);
    auto* view = dynamic_cast<game::RankHeroView*>(rankings()->getChildByTag(game::RankView::kHeroViewTag));
    ASSERT_NE(view, nullptr);

    // The hero view belongs to the rankings, which are gone after this call, so view must not be
    // used below.
    view->menuAtkCallback();
    EXPECT_EQ(rankings(), nullptr) << "the city removes the rankings";
    EXPECT_EQ(player().battleTimer.get(), 1800);
    EXPECT_EQ(player().opponentArray.get(), 3u);
    ASSERT_EQ(player().opponentHeroes.size(), 2u) << "the arena builds no line-up of its own";
    EXPECT_EQ(player().opponentItems.size(), 1u);

    runFrames(kDoorFrames);
    auto* battle = dynamic_cast<game::play*>(root()->getChildByTag(3));
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(character().map.get(), kRankedArena);
    std::set<int> enemies;
    // A unit may carry no hero and is skipped. The set ignores order, so the arena is free to
    // place the team as it likes, but a missing or extra serial fails.
    for (const game::MonterObject* unit : battle->getMap()->enemyUnits)
        if (unit->hero) enemies.insert(unit->hero->b.get());
    EXPECT_EQ(enemies, (std::set<int>{41, 42}));
}

}  // namespace
