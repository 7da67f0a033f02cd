/*
 * Drives the summon popup directly, without the built game, and reads its effect from the calls a
 * recording city notes. The fixture pins the clock, creates a character and that city, and show()
 * puts a fresh popup on it. The tests then press callbacks and compare three things: the recorded
 * calls, the dialog text, and whether the menu with tag 222 is still enabled. They cover the hero
 * cap, prices, bag room, language, the free countdown, and how a confirmed answer goes through
 * beginRut before results are requested. State is shared through the player record, so a test that
 * loops over cases resets what it changed.
 */
#include "views/summon/SummonTime.h"

#include <string>
#include <vector>

#include "core/Checksums.h"
#include "core/HeroCap.h"
#include "core/SummonObject.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/NpcServicesCity.h"

namespace {

using Calls = std::vector<std::string>;

// Order matters in a test: prepare the player first, then call show(), then press. The label and
// menu helpers read the popup show() made and cannot be used before it.
class SummonTimeTest : public citytest::CityServicesFixture {
protected:
    // The clock is pinned so that countdown texts come out exact. Language 1 gives the Vietnamese
    // texts most expectations use.
    void SetUp() override {
        CityServicesFixture::SetUp();
        engine::Clock::setDeviceSeconds(kNow);
        giveCharacter(30, 0);
        player().l.set(1);
        city_ = citytest::NpcServicesCity::create(root(), &player());
        root()->addChild(city_, 1, 77);
    }
    // The pinned time is static state of the clock and would carry over into later tests if it
    // were not released here.
    void TearDown() override {
        engine::Clock::useWallTime();
        CityServicesFixture::TearDown();
    }
    // Linked means the player's accid equals the character's aid, here 4401; unlinked sets accid
    // to 0, which cannot match. The record is resealed because changing aid makes its check words
    // stale, and an altered record is refused for a different reason.
    void link(bool linked) {
        player().hasAccount.set(linked);
        player().accid.set(linked ? 4401 : 0);
        character().aid.set(4401);
        resealCharacter();
    }
    // Replaces an earlier popup, so there is one at a time. The calls are cleared last, which
    // leaves a test with just the calls its own presses cause.
    game::SummonTime* show() {
        if (view_) view_->removeFromParentAndCleanup(true);
        view_ = game::PopupView::make<game::SummonTime>(city_, &player());
        city_->addChild(view_, 500, 2098);
        city_->calls.clear();
        return view_;
    }
    // A missing label gives "(none)", so it can be told apart from a label that is present but
    // empty.
    std::string label(int tag) const {
        auto* shown = dynamic_cast<engine::Label*>(view_->getChildByTag(tag));
        return shown ? shown->getString() : "(none)";
    }
    bool menuEnabled() const { return dynamic_cast<engine::Menu*>(view_->getChildByTag(222))->isEnabled(); }

    static constexpr std::int64_t kNow = 1797328800;
    citytest::NpcServicesCity* city_ = nullptr;
    game::SummonTime* view_ = nullptr;
};

TEST(SummonHeroCap, TwoPerBarracksLevelFromTwentyFiveUpToSeventy) {
    // The cap is 25 + 2 x level, held between 25 and 70: level 10 gives 45, level 22 gives 69,
    // level 23 would give 71 and is cut to 70. A negative level counts as 0.
    const struct {
        int level;
        int cap;
    } cases[] = {{-3, 25}, {0, 25}, {10, 45}, {22, 69}, {23, 70}, {500, 70}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(game::HeroCap::forSummon(c.level), c.cap);
        // The check looks at the heroes owned now and not at the total afterwards, so a ten-fold
        // summon may carry the player past the cap.
        EXPECT_TRUE(game::HeroCap::allowsSummon(c.cap - 1, c.level)) << "one below the cap may still summon ten";
        EXPECT_FALSE(game::HeroCap::allowsSummon(c.cap, c.level));
    }
    EXPECT_EQ(game::HeroCap::forBuilding2Level(23), 80) << "the loader's cap is its own";
}

TEST_F(SummonTimeTest, EachSummonIsPricedCheckedAndConfirmedByTheRules) {
    const std::string token = "Lệnh triệu hồi";
    // The first six values are the situation and the button pressed; calls and text are what the
    // city must then have been told.
    struct Case {
        const char* what;
        int tokens;
        int coins;
        int barracks;
        int heroes;
        bool linked;
        bool tenFold;
        Calls calls;
        std::string text;  // dialog text, or the toast
    };
    // Each missing token costs 150 coins. With 3 tokens a ten-fold summon lacks 7, so 1050 coins
    // pass and 1049 do not. A refusal for money is a dialog with no OK, a full roster is a toast,
    // and a missing account is reported even when the tokens would suffice.
    const Case cases[] = {
        {"one token pays a single", 1, 0, 0, 0, true, false, {"dialog -6666 2098 1 0 0"}, "Triệu hồi 1 lần tiêu hao 1 " + token},
        {"one token, no coins for nine more", 1, 0, 0, 0, true, true, {"dialog 0 0 0 0 0 no OK"},
         "Triệu hồi 10 lần (Thiếu 9 " + token + ". Dùng 1350 xu bổ xung không đủ)"},
        {"no token, 149 coins", 0, 149, 0, 0, true, false, {"dialog 0 0 0 0 0 no OK"},
         "Triệu hồi 1 lần (Thiếu 1 " + token + ". Dùng 150 xu bổ xung không đủ)"},
        {"no token, coins pay a single", 0, 150, 0, 0, true, false, {"dialog -6666 2098 1 0 0"},
         "Triệu hồi 1 lần (Thiếu 1 " + token + ". Dùng 150 xu bổ xung để triệu hồi)"},
        {"three tokens, one coin short", 3, 1049, 0, 0, true, true, {"dialog 0 0 0 0 0 no OK"},
         "Triệu hồi 10 lần (Thiếu 7 " + token + ". Dùng 1050 xu bổ xung không đủ)"},
        {"three tokens and 1050 coins", 3, 1050, 0, 0, true, true, {"dialog -6666 2098 10 0 0"},
         "Triệu hồi 10 lần (Thiếu 7 " + token + ". Dùng 1050 xu bổ xung để triệu hồi)"},
        {"ten tokens", 10, 0, 0, 0, true, true, {"dialog -6666 2098 10 0 0"}, "Triệu hồi 10 lần tiêu hao 10 " + token},
        {"barracks 23 caps at 70: 69 heroes may summon ten", 10, 0, 23, 69, true, true, {"dialog -6666 2098 10 0 0"},
         "Triệu hồi 10 lần tiêu hao 10 " + token},
        {"70 heroes reach the cap", 10, 0, 23, 70, true, true, {"toast Tối đa triệu hồi 70 tướng. Cần nâng cấp nhà lính hoặc xa thải bớt tướng"}, ""},
        {"25 heroes at barracks 0", 1, 0, 0, 25, true, false, {"toast Tối đa triệu hồi 25 tướng. Cần nâng cấp nhà lính hoặc xa thải bớt tướng"}, ""},
        {"not linked: the account dialog, action 1", 10, 0, 0, 0, false, true, {"dialog -5555 2098 1 0 0"},
         "Bạn cần phải lưu nhân vật. Quay lại mục đăng nhập tài khoản?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a new character, so the account link has to be set again after
        // it. The bag list and the grid of taken cells are separate records and both must be
        // emptied, or cells of earlier tokens would stay taken.
        giveCharacter(30, 0);
        link(c.linked);
        setStat(12, c.coins);
        setBuilding(2, c.barracks);
        player().bag.clear();
        player().bagGrid.reset();
        player().heroes.clear();
        giveItems(game::SummonTime::kTokenId, c.tokens);
        for (int n = 0; n < c.heroes; ++n) giveHero({.type = 1, .serial = 100 + n});
        show();
        // show() clears the calls but not the text, and a text left from the previous case could
        // hide a dialog that was never filled.
        city_->dialogText.clear();
        if (c.tenFold)
            view_->menuNap2Callback();
        else
            view_->menuNap1Callback();
        EXPECT_EQ(city_->calls, c.calls);
        // A toast carries its wording in the call itself, so the text column is compared for
        // dialogs alone.
        if (c.calls.front().starts_with("dialog")) { EXPECT_EQ(city_->dialogText, c.text); }
        // The question dialogs have a negative first number (-6666 or -5555) and lock the menu
        // until answered. The dialogs without OK begin with 0 and leave it usable, as do the
        // toasts.
        EXPECT_EQ(menuEnabled(), !c.calls.front().starts_with("dialog -")) << "only a question locks the buttons";
        EXPECT_EQ(countInBag(game::SummonTime::kTokenId), c.tokens) << "asking takes nothing";
        EXPECT_EQ(stat(32), c.coins);
    }
}

// Room is judged by the cells of the grid, not by the number of items: the grid is filled by hand
// while the bag holds nothing but the tokens.
TEST_F(SummonTimeTest, ABagWithoutRoomRefusesWithItsToast) {
    link(true);
    giveItems(game::SummonTime::kTokenId, 10);
    const std::size_t taken = player().bagGrid.count();
    for (std::size_t cell = 0; cell < game::PlayerClass::kBagCells; ++cell) player().bagGrid.set(cell);
    player().bagGrid.reset(0);  // one free cell: enough for one, not for ten
    show();
    view_->menuNap2Callback();
    EXPECT_EQ(city_->calls, Calls{"toast Cần tối thiểu 10 ô trống hòm đồ"});
    city_->calls.clear();
    view_->menuNap1Callback();
    EXPECT_EQ(city_->calls, Calls{"dialog -6666 2098 1 0 0"});
    player().bagGrid.set(0);
    // The question raised just above has locked the menu, so it is released by hand before the
    // next button is tried.
    view_->setEnable(true);
    city_->calls.clear();
    view_->cityGuide2Callback();
    EXPECT_EQ(city_->calls, Calls{"toast Cần tối thiểu 1 ô trống hòm đồ"});
    EXPECT_GT(taken, 0u);
}

TEST_F(SummonTimeTest, TheTokenLineCountsBagItemsAndTheEnglishTextsFollowTheLanguage) {
    giveItems(game::SummonTime::kTokenId, 3);
    show();
    EXPECT_EQ(label(81), "đang có: 3 Lệnh triệu hồi");
    player().l.set(0);
    // Without a link the single summon leads straight to the account question, whose English
    // wording is the one wanted here.
    link(false);
    show();
    view_->menuNap1Callback();
    EXPECT_EQ(city_->dialogText, "You need to save the account. Back to account login?");
    city_->calls.clear();
    view_->cityGuideCallback();
    ASSERT_EQ(city_->calls.size(), 1u);
    EXPECT_TRUE(city_->calls[0].ends_with("purchased in Treasures")) << city_->calls[0];
}

// The character's tism is the second from which a free summon is offered. 3725 seconds ahead reads
// as 1 hour, 2 minutes and 5 seconds; the moment itself and any time past it count as ready.
TEST_F(SummonTimeTest, TheFreeLineCountsDownAndTheButtonFollowsTheTime) {
    struct Case {
        std::int64_t ahead;
        std::string line;
        std::string note;
        bool offered;
    };
    const Case cases[] = {
        {3725, "Lần miễn phí kế tiếp: 1 giờ 2 phút 5 giây", "(Có thể không chính xác phụ thuộc thời gian máy chủ)", false},
        {0, "Có thể triệu hồi miễn phí 1 lần", "(Còn phụ thuộc kiểm tra thời gian máy chủ)", true},
        {-50, "Có thể triệu hồi miễn phí 1 lần", "(Còn phụ thuộc kiểm tra thời gian máy chủ)", true},
        {1, "Lần miễn phí kế tiếp: 0 giờ 0 phút 1 giây", "(Có thể không chính xác phụ thuộc thời gian máy chủ)", false},
    };
    // One popup serves all cases, and the last one counts down again after two free ones, so the
    // extra button must also disappear and not just appear.
    show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        character().tism.set(static_cast<std::uint32_t>(kNow + c.ahead));
        view_->updateTime();
        EXPECT_EQ(label(78), c.line);
        EXPECT_EQ(label(79), c.note);
        engine::Node* menu = view_->getChildByTag(222);
        // Visible buttons are counted, which needs no knowledge of their order: six normally,
        // seven while the free summon is offered.
        int shown = 0;
        for (engine::Node* button : menu->getChildren())
            if (button->isVisible()) ++shown;
        EXPECT_EQ(shown, c.offered ? 7 : 6);
    }
}

TEST_F(SummonTimeTest, AConfirmedSummonAsksForResultsAndAnAlteredRecordLeavesTheMenuOff) {
    link(true);
    show();
    struct Case {
        int answer;
        bool results;
        Calls calls;
    };
    // With no results waiting, answers 1, 3 and 10 ask the city with action 1; a waiting result
    // turns answer 3 into action 11. An answer that is none of these, here 7, reports nothing.
    const Case cases[] = {
        {10, false, {"report 2098 1 10"}},
        {1, false, {"report 2098 1 1"}},
        {3, false, {"report 2098 1 3"}},
        {3, true, {"report 2098 11 3"}},
        {7, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        player().summons.clear();
        if (c.results) player().summons.pushBack(game::SummonObject::create());
        // Puts the menu into the locked state a question leaves, so finding it enabled afterwards
        // proves that the answer released it.
        view_->setEnable(false);
        city_->calls.clear();
        view_->buttonDelegate(c.answer);
        EXPECT_EQ(city_->calls, c.calls);
        EXPECT_TRUE(menuEnabled());
    }
    // Results whose check word holds are left to their consumption; an altered one, a
    // wrong check argument or an altered record is refused without asking for more.
    player().summons.clear();
    game::SummonObject* result = game::SummonObject::create();
    result->data[0].set(12);
    // The check word is computed from the data, so it has to follow the write to data[0].
    result->check.set(game::getSummonCk(result, game::kSummonCkGuard));
    player().summons.pushBack(result);
    // beginRut returns false just where more results have to be fetched. True means the caller
    // must not ask, either because the results are there or because something was refused.
    EXPECT_TRUE(view_->beginRut(1, 1, game::SummonTime::rutCheck(1, 1), true));
    EXPECT_FALSE(view_->beginRut(10, 10, game::SummonTime::rutCheck(10, 10), true)) << "one result is too few for ten";
    // The check belongs to 1 and 1 while the arguments are 10 and 10. The same arguments with
    // their own check gave false above, so the mismatch is what turns the answer to true.
    EXPECT_TRUE(view_->beginRut(10, 10, game::SummonTime::rutCheck(1, 1), true));
    // Changing the data without renewing the check word is what makes this result an altered one.
    result->data[1].set(5);
    EXPECT_TRUE(view_->beginRut(10, 1, game::SummonTime::rutCheck(10, 1), true));
    EXPECT_EQ(player().summons.size(), 1u);

    // Raising the stored check word by one breaks the record's seal. An empty result list would
    // normally lead to a request, but now nothing is sent and the menu stays locked.
    character().ck.set(character().ck.get() + 1);
    player().summons.clear();
    EXPECT_TRUE(view_->beginRut(10, 10, game::SummonTime::rutCheck(10, 10), true));
    view_->setEnable(false);
    city_->calls.clear();
    view_->buttonDelegate(10);
    EXPECT_TRUE(city_->calls.empty());
    EXPECT_FALSE(menuEnabled());
}

// The rows differ in what they leave behind: the third button and the close keep the menu locked,
// while the guide button leaves it usable. Each row therefore gets a new popup.
TEST_F(SummonTimeTest, SideButtonsReportToTheCity) {
    struct Case {
        void (*press)(game::SummonTime&);
        Calls calls;
        bool menuAfter;
    };
    const Case cases[] = {
        {[](game::SummonTime& v) { v.menuNap3Callback(); }, {"report 2098 3 0"}, false},
        {[](game::SummonTime& v) { v.cityGuide3Callback(); }, {"report 10000 0 0", "report 2098 5 0"}, true},
        {[](game::SummonTime& v) { v.menuCloseCallback(); }, {"report 10000 0 0", "report 2098 0 0"}, false},
    };
    for (const Case& c : cases) {
        c.press(*show());
        EXPECT_EQ(city_->calls, c.calls);
        EXPECT_EQ(menuEnabled(), c.menuAfter);
    }
}

}  // namespace
