// The weekly race popup: the cached list, the tabs, the own last-week status and the
// claim's refusals, driven as the city drives it.
#include "views/rankings/RankViewEvent.h"

#include <gtest/gtest.h>

#include <memory>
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
using game::RankViewEvent;

// An entry whose aid equals this belongs to the player; SetUp gives the character the same id.
constexpr int kOwnAccount = 5;

/// One entry of reply 41: last week's when id equals id0.
std::string entry(int id, int id0, int aid, int rank, int mark = 0, const char* name = "X") {
    // The score is derived from the rank, so rank 7 scores 700. The name goes in unescaped and
    // must hold no quote or backslash.
    return R"({"id":)" + std::to_string(id) + R"(,"id0":)" + std::to_string(id0) + R"(,"aid":)" + std::to_string(aid) +
           R"(,"ra":)" + std::to_string(rank) + R"(,"isg":)" + std::to_string(mark) + R"(,"sc":)" +
           std::to_string(100 * rank) + R"(,"na":")" + name + R"("})";
}

class RankViewEventTest : public citytest::CityServicesFixture {
protected:
    // The account id and the two stats are set before the popup is made, so it never sees the
    // character without them. The id is written straight into the character, hence the reseal
    // right after it.
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(20, 0);
        character().aid.set(kOwnAccount);
        resealCharacter();
        setStat(115, 1032);  // race week 2 of March
        setStat(114, 77);
        city_ = citytest::NpcServicesCity::create(root(), &player());
        root()->addChild(city_, 1, 77);
        view_ = game::PopupView::make<RankViewEvent>(city_, &player());
        city_->addChild(view_, 500, RankViewEvent::kTag);
    }
    // Answers the popup as the server would, but without a connection: the entries are joined into
    // a reply of type 41 and passed straight to getRankByType. Call beginRank first, so that the
    // popup is waiting for a list.
    void feed(const std::vector<std::string>& entries) {
        std::string array = "[";
        // The array starts as "[", so a length above 1 means an entry is already in and a comma is
        // due.
        for (const std::string& e : entries) array += (array.size() > 1 ? "," : "") + e;
        const auto parsed = game::ReceiveObject::parse(R"({"t":41,"e":0,"m":"","ct":{"a":)" + array + "]}}");
        view_->getRankByType(*parsed);
    }
    std::string label(int tag) const { return dynamic_cast<engine::Label*>(view_->getChildByTag(tag))->getString(); }
    game::ListApp& list() const { return *dynamic_cast<game::ListApp*>(view_->getChildByTag(RankViewEvent::kListTag)); }
    bool menuEnabled() const { return dynamic_cast<engine::Menu*>(view_->getChildByTag(RankViewEvent::kMenuTag))->isEnabled(); }
    // Both are needed: a button that is only visible or only enabled does not count as an offer.
    bool claimOffered() const { return view_->getClaimButton()->isEnabled() && view_->getClaimButton()->isVisible(); }
    std::vector<int> rowIds() const {
        std::vector<int> ids;
        for (const game::AppObject* row : list().getRows()) ids.push_back(row->rowId.get());
        return ids;
    }

    citytest::NpcServicesCity* city_ = nullptr;
    RankViewEvent* view_ = nullptr;
};

// Ranks 1 and 20 count as ranked while 0 and 21 do not, which pins both ends of the range. A mark
// of 1 turns an open claim into one already taken.
TEST_F(RankViewEventTest, TheOwnLastWeekRankDecidesTheClaimAndTheNotes) {
    struct Case {
        int week;
        int rank;
        int mark;
        const char* ownRank;
        const char* state;
        const char* deadline;
        const char* eventWeek;
    };
    const Case cases[] = {
        {1032, 0, 0, "Tuần trước bạn không được xếp hạng", "", "", "Sự kiện tuần 2 tháng 3"},
        {1032, 21, 0, "Tuần trước bạn không được xếp hạng", "", "", "Sự kiện tuần 2 tháng 3"},
        {1032, 1, 0, "Hạng tuần trước của bạn là: 1", "Bạn có thể nhận thưởng", "(Cần nhận trước ngày 14 tháng 3)", ""},
        {1032, 20, 1, "Hạng tuần trước của bạn là: 20", "Bạn đã nhận thưởng", "", "Sự kiện tuần 2 tháng 3"},
        {1037, 12, 0, "Hạng tuần trước của bạn là: 12", "Bạn có thể nhận thưởng", "(Cần nhận trước ngày 0 tháng 3)", ""},
        {1030, 0, 0, "Tuần trước bạn không được xếp hạng", "", "", "Tạm thời chưa mở sự kiện tuần"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.week) + " rank " + std::to_string(c.rank) + " mark " + std::to_string(c.mark));
        setStat(115, c.week);
        view_->beginRank();
        // The player's entry for the current week, with rank 3, must be passed over. The second
        // entry has id equal to id0, 1031, and its rank decides the texts.
        feed({entry(c.week, 1031, kOwnAccount, 3), entry(1031, 1031, kOwnAccount, c.rank, c.mark)});
        EXPECT_EQ(label(RankViewEvent::kOwnRankTag), c.ownRank);
        EXPECT_EQ(label(RankViewEvent::kClaimStateTag), c.state);
        EXPECT_EQ(label(RankViewEvent::kDeadlineTag), c.deadline);
        // The deadline and the claim button go together, and in those cases the week and points
        // labels stay blank.
        EXPECT_EQ(claimOffered(), std::string(c.deadline) != "");
        EXPECT_EQ(label(RankViewEvent::kEventWeekTag), c.eventWeek);
        EXPECT_EQ(label(RankViewEvent::kPointsTag), c.eventWeek[0] ? "Điểm tróc yêu: 77" : "");
        // Without this the next case would find the cached list of this one.
        engine::FileUtils::getInstance()->removeFile(game::RankCache::eventPath());
    }
}

TEST_F(RankViewEventTest, TheTabsSplitOneListAndTheOwnEntryIsTheLastMatch) {
    view_->beginRank();
    EXPECT_EQ(city_->calls, (Calls{"report 23 0 0", "report 2059 1 0"})) << "the first load renews the folder";
    EXPECT_FALSE(menuEnabled());
    // The two weeks are mixed on purpose. The player has two entries for last week, ranks 3 and 7,
    // and the later one wins, so the label says 7.
    feed({entry(1032, 1031, 9, 1), entry(1031, 1031, kOwnAccount, 3), entry(1032, 1031, kOwnAccount, 2),
          entry(1031, 1031, kOwnAccount, 7)});
    EXPECT_TRUE(menuEnabled());
    EXPECT_EQ(rowIds(), (std::vector<int>{1032, 1032}));
    EXPECT_EQ(label(RankViewEvent::kOwnRankTag), "Hạng tuần trước của bạn là: 7");
    // Tab 0 shows last week. No second reply is fed: both tabs filter the list already held.
    view_->menuTabCallback(0);
    EXPECT_EQ(rowIds(), (std::vector<int>{1031, 1031}));
    EXPECT_EQ(view_->getTab(), 0);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(game::RankCache::eventPath()));

    // Within the hour the list comes from the folder, a second later.
    city_->calls.clear();
    view_->beginRank();
    EXPECT_EQ(city_->calls, Calls{});
    EXPECT_FALSE(menuEnabled());
    // Frames run at 60 a second, so 61 just pass the one-second delay.
    runFrames(61);
    EXPECT_TRUE(menuEnabled());
    ASSERT_EQ(view_->getEntries().size(), 4u);
    // Entries come back from the file in the order they were fed, so index 3 is still the player's
    // rank 7.
    EXPECT_EQ(view_->getEntries().at(3)->rank.get(), 7);
    EXPECT_EQ(view_->getEntries().at(3)->firstNumber.get(), 1031);
}

// The checks are met one at a time: first hero room, then a free bag cell, then the confirm
// dialog. Each step below removes just the obstacle that the step before ran into.
TEST_F(RankViewEventTest, AClaimNeedsRoomForTheHeroAndTheItemThenAsksOnce) {
    view_->beginRank();
    feed({entry(1031, 1031, kOwnAccount, 1)});
    city_->calls.clear();
    setBuilding(2, 0);  // a cap of 25
    // Fills up from however many heroes the fixture gave to exactly 25; serials from 100 + n keep
    // the added ones distinct.
    for (int n = static_cast<int>(player().heroes.size()); n < 25; ++n) giveHero({.type = 1, .serial = 100 + n});
    view_->menuOpenCallback();
    ASSERT_EQ(city_->calls.size(), 1u);
    // rfind with position 0 tests for a prefix, so the rest of the toast is left open.
    EXPECT_EQ(city_->calls[0].rfind("toast Tối đa triệu hồi 25 tướng.", 0), 0u) << city_->calls[0];
    EXPECT_TRUE(menuEnabled());

    // 24 heroes leave room under the cap of 25, so the full bag is now what stops the claim.
    player().heroes.erase(player().heroes.size() - 1);
    for (std::size_t cell = 0; cell < game::PlayerClass::kBagCells; ++cell) player().bagGrid.set(cell);
    city_->calls.clear();
    view_->menuOpenCallback();
    EXPECT_EQ(city_->calls, (Calls{"toast Cần tối thiểu 1 ô trống hòm đồ"}));

    // A single free cell, here number 3, is enough.
    player().bagGrid.reset(3);
    city_->calls.clear();
    view_->menuOpenCallback();
    EXPECT_EQ(city_->calls, (Calls{"dialog -6666 2059 1 0 0"}));
    EXPECT_FALSE(menuEnabled());
    city_->calls.clear();
    // Answer 1 confirms the dialog and sends the claim. The button is disabled at once, so a
    // second tap cannot ask again.
    view_->buttonDelegate(1);
    EXPECT_EQ(city_->calls, (Calls{"report 2059 2 0"}));
    EXPECT_FALSE(view_->getClaimButton()->isEnabled());

    // Account and last week's id together pick the entry to mark. The change must reach the file
    // too, or a reload within the hour would offer the claim again.
    view_->updateRank(kOwnAccount, 1031);
    EXPECT_EQ(label(RankViewEvent::kClaimStateTag), "Bạn đã nhận thưởng");
    EXPECT_EQ(game::RankCache::read(game::RankCache::eventPath(), player().saveKey, game::RankForm::Race)
                  .at(0)->fifthNumber.get(),
              1)
        << "the cache keeps the mark";
}

TEST_F(RankViewEventTest, WithoutARaceTheNoticeShowsAndTheControlsComeBackAfterTheWait) {
    view_->beginRank();
    view_->getRankEmpty();
    EXPECT_EQ(label(RankViewEvent::kOwnRankTag), "Đua top hiện tại chưa mở");
    EXPECT_EQ(label(RankViewEvent::kPointsTag), "");
    auto& buttons = view_->getChildByTag(RankViewEvent::kMenuTag)->getChildren();
    // Children 1 and 2 of the menu are the two tabs.
    for (const std::size_t tab : {1u, 2u}) EXPECT_FALSE(buttons[tab]->isVisible()) << tab;
    EXPECT_TRUE(view_->isWaiting());
    // 470 frames end ten short of the 8 s wait, so the menu is still locked; 20 more make 490 and
    // pass it.
    runFrames(8 * 60 - 10);
    EXPECT_FALSE(menuEnabled());
    runFrames(20);
    EXPECT_TRUE(menuEnabled());
    EXPECT_FALSE(view_->isWaiting());
}

}  // namespace
