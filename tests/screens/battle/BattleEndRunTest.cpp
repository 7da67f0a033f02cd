// The built game driven by a script as a player would: a prepared character travels from
// the city to map 50, switches auto battle and double speed on and lets the battle play
// itself to victory or defeat; the result screen's close leads back to the city, its hero
// button to the city's hero roster. The floor is 1 or above: a cleared floor 0 only
// places the mechanism figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"

namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;
using hosttest::occurrences;

// Building 4, NPC 18, row 73 of its eight: the journey to map 50.
const std::string kJourney = citytest::journeyToMap50();
const char* const kLetItPlay = "tap 720 30\nwait 0.5\ntap 770 30\nwait 150\ndump\n";
const char* const kCloseCaption = "text=\"Nhận thưởng\"";
const char* const kHeroCaption = "text=\"Danh sách tướng\"";
const char* const kSquadCaption = "text=\"Đội hình\"";

// The line of the result screen's button captioned `text` in a dump; "" when there is none.
std::string buttonLine(const std::string& dump, const char* text) {
    const std::size_t caption = dump.find(text);
    if (caption == std::string::npos) return "";
    const std::size_t button = dump.rfind("MenuItemSprite", caption);
    if (button == std::string::npos) return "";
    return dump.substr(button, dump.find('\n', button) - button);
}

// The button's x: the places follow a draw.
int buttonX(const std::string& dump, const char* text) {
    const std::string line = buttonLine(dump, text);
    const std::size_t pos = line.find("pos=(");
    return pos == std::string::npos ? -1 : std::atoi(line.c_str() + pos + 5);
}

// The subtrees of the result screen's cards, in dump order.
std::vector<std::string> cardsOf(const std::string& screen) {
    std::vector<std::string> cards;
    for (std::size_t at = screen.find("ControlObject tag="); at != std::string::npos;
         at = screen.find("ControlObject tag=", at + 1))
        cards.push_back(hosttest::dumpSubtree(screen.substr(screen.rfind('\n', at) + 1), "ControlObject tag="));
    return cards;
}

// Whether the card's own line, its first, shows that tag and place.
bool isCardAt(const std::string& card, int tag, int x, int y) {
    const std::string line = "ControlObject tag=" + std::to_string(tag) + " z=0 pos=(" + std::to_string(x) + "," +
                             std::to_string(y) + ") scale=(1,1)";
    const std::size_t at = card.find(line);
    return at != std::string::npos && at == card.find_first_not_of(' ');
}

// A victory's result screen: the banner figures, one card per squad hero in a row without
// gaps, the item cards, the silver card in the next item slot with the amount of the
// battle counter's band, and the three buttons.
void expectVictoryScreen(const std::string& ending, int heroes) {
    const std::string screen = hosttest::dumpSubtree(ending, "TkRankEnd tag=2049 ");
    ASSERT_FALSE(screen.empty()) << ending;
    EXPECT_EQ(occurrences(screen, "SkeletonAnimation tag=-1 z=50 pos=(200,390) scale=(0.65,0.65)"), 1) << screen;
    EXPECT_EQ(occurrences(screen, "SkeletonAnimation tag=-1 z=55 pos=(200,80) scale=(0.5,0.5) anims=\"0:stand1\""), 1);

    const std::vector<std::string> cards = cardsOf(screen);
    int heroCards = 0;
    int itemCards = 0;
    std::string silver;
    for (const std::string& card : cards) {
        if (card.find("frame=\"heroimg") != std::string::npos) {
            EXPECT_TRUE(isCardAt(card, heroCards + 1, 430 + 65 * heroCards, 350)) << card;
            ++heroCards;
        }
        if (card.find("frame=\"itemicon") != std::string::npos) ++itemCards;
        if (card.find("frame=\"mvgold.png\"") != std::string::npos) silver = card;
    }
    EXPECT_EQ(heroCards, heroes) << screen;
    EXPECT_GE(itemCards, 3) << "a victory draws 3 to 5 items";
    EXPECT_LE(itemCards, 5);
    ASSERT_TRUE(isCardAt(silver, 1, 430 + 38 * itemCards, 200)) << silver;
    // The first battle of the character: neither a tenth nor a hundredth.
    const std::size_t amount = silver.find("text=\"");
    ASSERT_NE(amount, std::string::npos) << silver;
    const int shown = std::atoi(silver.c_str() + amount + 6);
    EXPECT_TRUE(shown >= 500 && shown <= 3499) << silver;

    std::vector<int> places;
    for (const char* caption : {kCloseCaption, kHeroCaption, kSquadCaption}) {
        places.push_back(buttonX(screen, caption));
        EXPECT_NE(buttonLine(screen, caption).find(",80) scale=(0.85,0.85)"), std::string::npos) << caption;
    }
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<int>{460, 560, 660})) << screen;
}

class BattleEndRun : public ::testing::Test {
protected:
    GameRun run(const std::string& script) { return character_.run(script, {.log = true}); }
    int savedCell(const char* key) const {
        const game::EnvelopeRead read = game::SaveEnvelope::readFile(
            character_.data() + "/" + game::SaveFileNames::characterFile(), game::constants::kSaveKey);
        return read ? read.document->child("at").child("a").attribute(key).as_int(-1) : -1;
    }
    // Replays the battle, presses the result screen's button at `x` and plays `after`;
    // the dumps from the one of the result screen on.
    std::vector<std::string> replayPressing(int x, const std::string& after) {
        character_.restore();  // the same seed and clock replay the same battle
        const GameRun result = run(std::string(citytest::kEnter) + kJourney + kLetItPlay + "tap " +
                                   std::to_string(x) + " 80\nwait 1\ndump\n" + after);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        std::vector<std::string> dumps = hosttest::dumpsOf(result.out);
        EXPECT_GE(dumps.size(), 2u) << result.out;
        if (!dumps.empty()) {
            EXPECT_EQ(dumps[0], ending_) << "the replay plays the same battle";
        }
        return dumps;
    }
    // A first run finds the close button; the replay presses it.
    void playToTheEnd(const char* outcome) {
        const GameRun first = run(std::string(citytest::kEnter) + kJourney + kLetItPlay);
        ASSERT_EQ(first.exitCode, 0) << first.err;
        const std::vector<std::string> ending = hosttest::dumpsOf(first.out);
        ASSERT_GE(ending.size(), 1u) << first.out;
        ending_ = ending[0];
        EXPECT_EQ(occurrences(ending_, "TkRankEnd tag=2049"), 1) << ending_;
        const int closeX = buttonX(ending_, kCloseCaption);
        ASSERT_TRUE(closeX == 460 || closeX == 560 || closeX == 660) << ending_;

        const std::vector<std::string> dumps = replayPressing(closeX, "");
        ASSERT_GE(dumps.size(), 2u);
        // The end's log line carries the mark: negative for a victory, positive for a defeat.
        const std::vector<int> marks = character_.battleEndMarks();
        ASSERT_EQ(marks.size(), 1u) << character_.logText();
        EXPECT_EQ(marks[0] < 0 ? "won" : "lost", std::string(outcome));
        EXPECT_NE(dumps[1].find(" city tag=2 "), std::string::npos) << dumps[1];
    }

    HostTempFolder temp_;
    hosttest::PreparedCharacter character_{temp_};
    std::string ending_;  ///< the dump of the first run's result screen
};

TEST_F(BattleEndRun, ASquadClearsATombFloorAndComesHome) {
    ASSERT_TRUE(character_.prepare("--level 150 --heroes 5 --hero-level 150 --idx50 1", {.log = true}));
    const int battles = savedCell("cpb");
    ASSERT_EQ(battles, 0) << "the silver band below is the one of a first battle";
    playToTheEnd("won");
    EXPECT_EQ(savedCell("idx50"), 2);
    expectVictoryScreen(ending_, 5);

    const std::vector<std::string> dumps = replayPressing(buttonX(ending_, kHeroCaption), "back\nwait 2\n");
    ASSERT_GE(dumps.size(), 2u);
    EXPECT_NE(dumps[1].find(" city tag=2 "), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("CardListHero tag=2078 "), std::string::npos) << dumps[1];
    EXPECT_EQ(savedCell("cpb"), battles + 1);
}

TEST_F(BattleEndRun, ALoneHeroFallsOnTheTwentyFourthFloorAndTheFloorStays) {
    ASSERT_TRUE(character_.prepare("--level 60 --heroes 1 --idx50 24", {.log = true}));
    playToTheEnd("lost");
    EXPECT_EQ(savedCell("idx50"), 24);
}

}  // namespace
