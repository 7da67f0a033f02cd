/*
 * Drives the rankings popup by direct calls, with a city that records each report and no server at
 * all. A test calls beginRank or a page button, which either reports a request or starts reading
 * the page's file, and then passes in a made-up reply or runs frames until the wait is over.
 * Replies carry the type and page they were asked for, since the popup takes only the one it is
 * waiting for. Results are read from the rows, the menus' enabled state, the recorded calls and
 * the cache files.
 */
#include "views/rankings/RankView.h"

#include <string>
#include <vector>

#include "core/AppObject.h"
#include "core/ListApp.h"
#include "core/RankCache.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "online/ReceiveObject.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/NpcServicesCity.h"

namespace {

using Calls = std::vector<std::string>;

class RankViewTest : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(50, 0);
        city_ = citytest::NpcServicesCity::create(root(), &player());
        root()->addChild(city_, 1, 77);
        view_ = game::PopupView::make<game::RankView>(city_, &player());
        city_->addChild(view_, 500, game::RankView::kTag);
        // Drops whatever was reported while the popup was being set up, so each test compares only
        // its own calls.
        city_->calls.clear();
    }

    /// A server page as the request for (type, page) answers it.
    static std::unique_ptr<game::ReceiveObject> reply(const std::string& entries, int type, int page) {
        auto parsed = game::ReceiveObject::parse(R"({"t":40,"e":0,"m":"","ct":{"a":)" + entries + "}}");
        // The sent fields tell the popup which page the rows belong to; the reply body does not
        // say.
        parsed->setSent({{"accid", "5"}, {"type", std::to_string(type)}, {"page", std::to_string(page)}});
        return parsed;
    }
    bool menuEnabled(int tag) const { return dynamic_cast<engine::Menu*>(view_->getChildByTag(tag))->isEnabled(); }
    std::string pageLabel() const {
        return dynamic_cast<engine::Label*>(view_->getChildByTag(game::RankView::kPageLabelTag))->getString();
    }
    bool cached(int formation, int page) const {
        return engine::FileUtils::getInstance()->isFileExist(game::RankCache::pagePath(formation, page));
    }
    /// Every label text and frame name of a row, in child order.
    static std::string rowText(game::AppObject& row) {
        std::string shown;
        // Labels appear as [text] and sprites as <frame>, so one string compare checks content and
        // order together. Children of other kinds are skipped.
        for (engine::Node* child : row.getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) shown += "[" + label->getString() + "]";
            else if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) shown += "<" + sprite->getFrameName() + ">";
        }
        return shown;
    }
    game::ListApp& list() const { return *dynamic_cast<game::ListApp*>(view_->getChildByTag(game::RankView::kListTag)); }

    citytest::NpcServicesCity* city_ = nullptr;
    game::RankView* view_ = nullptr;
};

TEST_F(RankViewTest, PagesStopAtOneAndTenAndATabStartsAtPageOne) {
    view_->beginRank();
    EXPECT_EQ(city_->calls, (Calls{"report 2029 1 0"})) << "the folder is fresh, so the page is asked for";
    // Child 0 of the page menu steps forward and child 1 steps back.
    auto* next = dynamic_cast<engine::MenuItem*>(view_->getChildByTag(game::RankView::kPageMenuTag)->getChildren()[0]);
    auto* previous = dynamic_cast<engine::MenuItem*>(view_->getChildByTag(game::RankView::kPageMenuTag)->getChildren()[1]);
    EXPECT_TRUE(next->isEnabled());
    EXPECT_FALSE(previous->isEnabled());
    // On page 1 stepping back does nothing.
    view_->menuDownCallback();
    EXPECT_EQ(view_->getPage(), 1);
    // Twelve steps from page 1 would reach 13, but the page stops at 10. No reply is given in
    // between: paging through the callbacks does not depend on one.
    for (int n = 0; n < 12; ++n) view_->menuAddCallback();
    EXPECT_EQ(view_->getPage(), 10);
    EXPECT_EQ(pageLabel(), "10");
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
    // Changing the formation also drops page 10 and starts again at 1.
    view_->menuNguhanhCallback(5);
    EXPECT_EQ(view_->getFormation(), 5);
    EXPECT_EQ(view_->getPage(), 1);
}

TEST_F(RankViewTest, AReplyIsCachedShownAndReadBackWithinTheHour) {
    view_->beginRank();
    EXPECT_FALSE(menuEnabled(game::RankView::kTabMenuTag)) << "locked while waiting";
    // Ranks 0, 1 and 3 show a medal frame, 4 and 12 a number. The mp values 0 and -1 give no
    // formation name, 2 gives its name and 8 gives "...". Fields left out become 0 or empty text:
    // the last entry has no name, points or level and reads "[12][][0][0][]".
    const std::string entries =
        R"([{"id":1,"na":"A","rs":10,"lv":50,"mp":0,"ra":0},{"id":2,"na":"B","rs":20,"lv":51,"mp":8,"ra":1},)"
        R"({"id":3,"na":"C","mp":-1,"ra":3},{"id":4,"na":"D","mp":2,"ra":4},{"id":5,"ra":12,"sk":"team","it":"x"}])";
    view_->getRankByType(*reply(entries, 0, 1));
    EXPECT_TRUE(menuEnabled(game::RankView::kTabMenuTag));
    ASSERT_EQ(list().getRows().size(), 5u);
    const char* const shown[] = {
        "<mvrank0.png>[A][10][50][]", "<mvrank1.png>[B][20][51][...]", "<mvrank3.png>[C][0][0][]",
        "[4][D][0][0][Bắc đẩu trận]", "[12][][0][0][]"};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(rowText(*list().getRows().at(i)), shown[i]) << i;
    EXPECT_TRUE(cached(0, 1));

    // Back on the page: read from its file, rows after a second, with the spinner reports.
    view_->menuAddCallback();
    city_->calls.clear();
    view_->menuDownCallback();
    // Only report 2 is sent and not report 1, so the page is read from its file without asking.
    // Report 3 follows when the rows are shown.
    EXPECT_EQ(city_->calls, (Calls{"report 2029 2 0"}));
    ASSERT_EQ(view_->getEntries().size(), 5u);
    // The team and item texts never appear in a row, so the entries are checked to see that the
    // file kept them.
    EXPECT_EQ(view_->getEntries().at(4)->teamText, "team");
    EXPECT_EQ(view_->getEntries().at(4)->secondText, "x");
    EXPECT_EQ(view_->getEntries().at(1)->secondNumber.get(), 51);
    // Half a second in, the menus are still locked; after 70 frames in all the second has passed.
    runFrames(30);
    EXPECT_FALSE(menuEnabled(game::RankView::kTabMenuTag));
    runFrames(40);
    EXPECT_EQ(city_->calls, (Calls{"report 2029 2 0", "report 2029 3 0"}));
    EXPECT_TRUE(menuEnabled(game::RankView::kTabMenuTag));
}

TEST_F(RankViewTest, AnEmptyReplyIsCachedWithoutEntriesAndALateOneIsDropped) {
    view_->beginRank();
    view_->getRankByType(*reply("[]", 0, 1));
    // An empty page gets a file as well, so it is not asked for again within the hour.
    EXPECT_TRUE(cached(0, 1));
    EXPECT_TRUE(list().getRows().empty());

    view_->menuAddCallback();  // page 2 is asked for
    // 485 frames pass the 8 s wait, which frees the menus without any answer.
    runFrames(8 * 60 + 5);
    EXPECT_TRUE(menuEnabled(game::RankView::kPageMenuTag)) << "the wait ends after 8 s";
    view_->menuAddCallback();  // page 3 is asked for; page 2's answer comes late
    // The reply names page 2 while the popup waits for page 3. It is dropped whole: no rows, no
    // file under either number, and the wait for page 3 goes on.
    view_->getRankByType(*reply(R"([{"id":9,"na":"late"}])", 0, 2));
    EXPECT_FALSE(cached(0, 3)) << "page 2's rows are not page 3's";
    EXPECT_FALSE(cached(0, 2));
    EXPECT_TRUE(view_->isWaiting());
    EXPECT_TRUE(view_->getEntries().empty());

    view_->getRankByType(*reply(R"([{"id":9,"na":"now"}])", 0, 3));
    EXPECT_TRUE(cached(0, 3));
    // The same page answered twice: the first reply ended the wait, so the second changes nothing
    // and the name stays "now".
    view_->getRankByType(*reply(R"([{"id":9,"na":"twice"}])", 0, 3));
    EXPECT_EQ(view_->getEntries().at(0)->name.str(), "now") << "no longer waiting";
}

TEST_F(RankViewTest, ACorruptPageFileGivesAPageWithoutRows) {
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(game::RankCache::folderPath()));
    // With the folder in place and "tr" still 100 s ahead, the popup trusts the files and does not
    // wipe them, so it reaches the broken one.
    player().tr.set(static_cast<std::uint32_t>(kNow + 100));
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("not a page", game::RankCache::pagePath(0, 1)));
    view_->beginRank();
    // The file's presence alone decides that it is read; its bad content brings no request to the
    // server.
    EXPECT_EQ(city_->calls, (Calls{"report 2029 2 0"}));
    runFrames(61);
    EXPECT_TRUE(list().getRows().empty());
    EXPECT_TRUE(menuEnabled(game::RankView::kPageMenuTag));
}

TEST_F(RankViewTest, ANameIsCutAtFiftyNineBytesOnACharacterBoundary) {
    // "ă" takes two bytes in UTF-8, bytes 59 and 60. A cut at 59 would keep half of it, so the
    // whole letter goes and 58 bytes remain.
    const std::string name = std::string(58, 'a') + "ă";  // 60 bytes
    view_->beginRank();
    view_->getRankByType(*reply(R"([{"id":1,"na":")" + name + R"("}])", 0, 1));
    EXPECT_EQ(view_->getEntries().at(0)->name.str(), std::string(58, 'a'));
}

TEST_F(RankViewTest, CloseReportsThePopupsThenItsTag) {
    view_->beginRank();
    view_->getRankByType(*reply("[]", 0, 1));
    city_->calls.clear();
    view_->menuCloseCallback();
    EXPECT_EQ(city_->calls, (Calls{"report 10000 0 0", "report 2029 0 0"}));
    // The menus stay locked after closing, so no further tap gets through.
    EXPECT_FALSE(menuEnabled(game::RankView::kTabMenuTag));
}

}  // namespace
