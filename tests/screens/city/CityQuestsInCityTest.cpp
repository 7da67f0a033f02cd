// The quest popup, the assassin board and the achievements as the shown city opens them
// and answers their reports and questions.
#include <algorithm>
#include <string>
#include <vector>

#include "core/ArchiObjectOpen.h"
#include "core/Checksums.h"
#include "core/OpenDialog.h"
#include "core/SaveFileNames.h"
#include "core/StaticRecordFactory.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "screens/city/CityServicesFixture.h"
#include "views/activities/AdsGifttime.h"
#include "views/activities/ArchiView.h"
#include "views/activities/QuestView.h"
#include "views/activities/SatthuView.h"

namespace {

// Runs the quest, assassin, achievement and check-in popups on a real city. Views report through
// actionDelegate, while a question's outcome comes back through buttonDelegate when answered or
// closeDelegate when dismissed; the tests call these directly in place of pressing the dialog's
// buttons.
class CityQuests : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(20);
        enterCity();
    }
    void TearDown() override {
        // The random script is static and would outlive the fixture, so it is cleared here to keep
        // later tests from drawing its values.
        engine::Random::clearScript();
        CityServicesFixture::TearDown();
    }
    game::city& city() const { return *shownCity(); }
    template <class View>
    View* shown(int tag) const {
        // Gives null both when no child has the tag and when the child is of another type, so
        // callers assert the result before using it.
        return dynamic_cast<View*>(city().getChildByTag(tag));
    }
    std::vector<int> openViews() const { return city().getOpenViews().tags(); }
    // Searches all descendants depth first and stops at the first match. The starting node's own
    // description is not compared.
    static bool holds(const engine::Node& node, const std::string& description) {
        for (const engine::Node* child : node.getChildren())
            if (child->getDescription() == description || holds(*child, description)) return true;
        return false;
    }
    static bool menuOn(const engine::Node& view, int tag) {
        const auto* menu = dynamic_cast<const engine::Menu*>(view.getChildByTag(tag));
        // A missing menu counts as off, just like a disabled one.
        return menu && menu->isEnabled();
    }
};

TEST_F(CityQuests, TheQuestOpenerShowsTheDeliveryRowAndAQuestInProgressTravels) {
    city().cityQuestCallback(nullptr);
    auto* quests = shown<game::QuestView>(game::QuestView::kTag);
    ASSERT_NE(quests, nullptr);
    EXPECT_EQ(quests->getShownId(), 1000);
    EXPECT_FLOAT_EQ(quests->getScaleY(), player().uiScale.get());

    // Accepting from the popup saves the quest file.
    quests->openQuest(1, quests->getRows()[2]);
    // Recording starts after the popup is open, so the list holds only what accepting writes. It
    // is a reference, and the later writes appear in it.
    std::vector<std::string>& written = recordWrites();
    quests->menuOpenCallback();
    EXPECT_TRUE(player().questDefs.objectForKey(1)->accepted.get());
    EXPECT_NE(std::find(written.begin(), written.end(), game::SaveFileNames::questFile(character().id.get())),
              written.end());
    EXPECT_EQ(toast(), "Nhận nhiệm vụ thành công");
}

TEST_F(CityQuests, AnItemRewardSlotOpensTheItemDefinitionPopupAndACurrencySlotClosesIt) {
    city().cityQuestCallback(nullptr);
    auto* quests = shown<game::QuestView>(game::QuestView::kTag);
    ASSERT_NE(quests, nullptr);
    quests->openQuest(4, quests->getRows()[5]);
    quests->menuSkillCallback(quests->getSlots()[4]);  // item 967
    const engine::Node* popup = city().getChildByTag(10000);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getDescription(), "ItemOpenView");
    // A currency has no item definition to show, so choosing its slot only removes the popup left
    // by the item slot.
    quests->menuSkillCallback(quests->getSlots()[0]);  // silver
    EXPECT_EQ(city().getChildByTag(10000), nullptr);
}

TEST_F(CityQuests, ARowsSelectReportShowsItsAchievementInTheOpenPopup) {
    city().cityArchiCallback(nullptr);
    auto* achievements = shown<game::ArchiView>(game::ArchiView::kTag);
    ASSERT_NE(achievements, nullptr);
    EXPECT_EQ(achievements->getShownId(), player().archiDefs.allKeys().front()) << "the first listed";
    // The first argument names the kind of report and the second the achievement, here 27. The
    // popup opened before must change its content, so the old pointer is read again and the open
    // list keeps its single tag.
    city().actionDelegate(game::ArchiView::kRowReport, 27, 0, 0);
    EXPECT_EQ(achievements->getShownId(), 27);
    EXPECT_EQ(openViews(), std::vector<int>{game::ArchiView::kTag});
}

TEST_F(CityQuests, TheAssassinBoardAsksThroughTheCityAndACancelClosesIt) {
    setSilver(25'000);
    // Two scripted draws of 0 fix the mission the board picks, which is why stt is known to be 106
    // below. They must be set before the board opens.
    engine::Random::script({0, 0});
    city().openSatthu();
    auto* board = shown<game::SatthuView>(game::SatthuView::kTag);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(character().stt.get(), 106);

    // A dismissed question gives the board its buttons back.
    board->menuCancelCallback();
    ASSERT_NE(city().getChildByTag(game::OpenDialog::kTag), nullptr);
    EXPECT_FALSE(menuOn(*board, game::SatthuView::kMenuTag));
    // The second argument carries the asking view's tag, which lets the city hand the dismissal
    // back to the board. Nothing is paid on this path.
    city().closeDelegate(-6666, game::SatthuView::kTag, 0, 0);
    EXPECT_TRUE(menuOn(*board, game::SatthuView::kMenuTag));

    board->menuCancelCallback();
    city().buttonDelegate(-6666, game::SatthuView::kTag, game::SatthuView::kCancelAnswer, 0);
    runFrames(1);
    // Cancelling costs 10,000: the 25,000 silver set at the start leaves 15,000, which also shows
    // that the dismissed question before it charged nothing.
    EXPECT_EQ(silver(), 15'000);
    EXPECT_EQ(character().stt.get(), 0);
    EXPECT_EQ(city().getChildByTag(game::SatthuView::kTag), nullptr);
    EXPECT_TRUE(openViews().empty());
    EXPECT_TRUE(city().isMapTapsEnabled());
}

TEST_F(CityQuests, AFinishedMissionIsPaidInsteadOfShowingTheBoard) {
    // An stt of -1 stands for a finished mission, and payment puts it back to 0. Both fields are
    // written directly, so the character has to be resealed before the city reads it.
    character().stt.set(-1);
    character().stv.set(20);
    resealCharacter();
    city().cityQuestCallback(nullptr);
    auto* quests = shown<game::QuestView>(game::QuestView::kTag);
    ASSERT_NE(quests, nullptr);
    quests->openQuest(2000, quests->getRows()[1]);
    quests->menuOpenCallback();
    runFrames(1);
    EXPECT_EQ(city().getChildByTag(game::SatthuView::kTag), nullptr);
    EXPECT_EQ(city().getChildByTag(game::QuestView::kTag), nullptr);
    EXPECT_EQ(character().stt.get(), 0);
}

TEST_F(CityQuests, AnAchievementToastStartedInTheCityStaysThroughTheSwitchToBattleForItsFiveSeconds) {
    city().actionDelegate(50000, 19, 0, 0);
    ASSERT_NE(root()->getChildByTag(game::GameControl::kAchievementToastTag), nullptr);
    city().updateMap(55, false, false);
    runFrames(20);  // the door, then the battle screen
    ASSERT_NE(root()->getChildByTag(3), nullptr);
    ASSERT_EQ(shownCity(), nullptr);
    // These 270 frames and the 20 before make 290, just short of the 300 frames in five seconds.
    // The next 30 reach 320, so the toast must be gone by then. It hangs on the root, not the
    // city, and so outlives the city.
    runFrames(60 * 5 - 30);
    EXPECT_NE(root()->getChildByTag(game::GameControl::kAchievementToastTag), nullptr);
    runFrames(30);
    EXPECT_EQ(root()->getChildByTag(game::GameControl::kAchievementToastTag), nullptr);
}

TEST_F(CityQuests, TheCheckinsAccountQuestionGivesThePopupBackOrLeavesToReopenIt) {
    city().viewAdsGifttime(0);
    auto* checkin = shown<game::AdsGifttime>(game::AdsGifttime::kTag);
    ASSERT_NE(checkin, nullptr);
    checkin->menuNap1Callback();
    ASSERT_NE(city().getChildByTag(game::OpenDialog::kTag), nullptr);
    EXPECT_FALSE(menuOn(*checkin, game::AdsGifttime::kMenuTag));
    // Dismissing must enable both menus of the popup again, its own and the one of its cells.
    city().closeDelegate(-5555, game::AdsGifttime::kTag, 0, 0);
    EXPECT_TRUE(menuOn(*checkin, game::AdsGifttime::kMenuTag));
    EXPECT_TRUE(menuOn(*checkin, game::AdsGifttime::kCellMenuTag));

    checkin->menuNap1Callback();
    city().buttonDelegate(-5555, game::AdsGifttime::kTag, 1, 0);
    runFrames(5);
    // The city is gone after answer 1, so the remaining checks search from the root; city() would
    // have nothing to refer to.
    EXPECT_EQ(shownCity(), nullptr);
    // Character select reopens the account login it was asked to.
    EXPECT_TRUE(holds(*root(), "mychar"));
    EXPECT_TRUE(holds(*root(), "OpenLogin"));
}

}  // namespace
