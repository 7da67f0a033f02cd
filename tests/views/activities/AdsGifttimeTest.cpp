/*
 * Checks the daily check-in popup: the placing of its buttons, its counters and waiting time, its
 * fifteen prize cells and what each tap tells the host. The tests set the device clock, a scripted
 * random draw or fields of the character, open the popup afresh and then read its nodes or the
 * host's recorded calls. The host's take() is called just before an action, so the comparison
 * after it covers that action alone. The clock and the draw are set before opening, because the
 * layout is chosen from them.
 */
#include "views/activities/AdsGifttime.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/ItemObjectOpen.h"
#include "engine/Clock.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "views/activities/QuestFixture.h"

namespace {

using game::AdsGifttime;

constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};

class AdsGifttimeTest : public questtest::QuestFixture {
protected:
    // The scripted draws are global to the random generator, so they are cleared here to keep them
    // from reaching a later test.
    void TearDown() override {
        engine::Random::clearScript();
        QuestFixture::TearDown();
    }
    AdsGifttime* open() {
        // A test may open the popup several times; the old one is removed first, so the tag never
        // finds a stale view. Pointers from an earlier open should not be used afterwards.
        host_->removeChildByTag(AdsGifttime::kTag, true);
        return show<AdsGifttime>(AdsGifttime::kTag, AdsGifttime::kZ);
    }
    /// A device second of the fixture's day at that local time.
    static std::int64_t secondsAt(int hour, int minute) {
        const std::int64_t base = kNow;
        const engine::LocalDate local = engine::Clock::localDateOf(base);
        // Going back by the seconds since local midnight and then forward to the wanted time keeps
        // the day. If the fixture's time were 15:20:30, secondsAt(10, 4) would be base - 55230 +
        // 36240.
        return base - (local.hour * 3600 + local.minute * 60 + local.second) + hour * 3600 + minute * 60;
    }
    /// The label with this text, anywhere in the popup.
    static const engine::Label* lineWith(const engine::Node& node, const std::string& text) {
        // Searches depth first and returns the first label whose whole text matches. The starting
        // node itself is not compared.
        for (const engine::Node* child : node.getChildren()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child); label && label->getString() == text)
                return label;
            if (const engine::Label* inner = lineWith(*child, text)) return inner;
        }
        return nullptr;
    }
    static bool menusOn(const AdsGifttime& view) {
        // Both menus have to exist and be enabled; a missing one counts as off.
        for (const int tag : {AdsGifttime::kMenuTag, AdsGifttime::kCellMenuTag}) {
            const auto* menu = dynamic_cast<const engine::Menu*>(view.getChildByTag(tag));
            if (!menu || !menu->isEnabled()) return false;
        }
        return true;
    }
};

TEST_F(AdsGifttimeTest, TheButtonsArePlacedByTheLocalTimeAndADraw) {
    struct Case {
        int hour, minute;
        int raw;  // u = floor(100 r)
        std::vector<float> places;
    };
    // r is the raw draw divided by 2^31: 225485783 / 2147483648 is about 0.105, so u is 10. Only
    // two layouts are expected, in which buttons 1 and 3 keep their places while 2 and 4 swap
    // between 200 and 400.
    const Case kCases[] = {
        {10, 0, 225'485'783, {100, 200, 300, 400}},   // H even, M a multiple of 3, u 10
        {11, 3, 1'728'724'337, {100, 400, 300, 200}},  // H odd, M odd, u 80
        {10, 4, 1'100'000'000, {100, 200, 300, 400}},  // H even, M not a multiple of 3, u 51
        {13, 2, 600'000'000, {100, 400, 300, 200}},    // H odd, M even, u 27
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        engine::Clock::setDeviceSeconds(secondsAt(c.hour, c.minute));
        engine::Random::script({c.raw});
        const AdsGifttime* view = open();
        // Buttons are numbered from 1 and the places from 0, hence n - 1.
        for (int n = 1; n <= 4; ++n) EXPECT_FLOAT_EQ(view->getButton(n)->getPositionX(), c.places[n - 1]) << n;
    }
}

TEST_F(AdsGifttimeTest, TheCountersAndTheNextTimeComeFromTheCharacterAndTheClock) {
    character().cas.set(7);
    character().cinvite.set(2);
    // 125 seconds ahead is 2 * 60 + 5, which the popup must show as 2 minutes and 5 seconds.
    character().tinv.set(static_cast<std::uint32_t>(engine::Clock::deviceSeconds() + 125));
    const AdsGifttime* view = open();
    for (const char* line : {"Đã điểm danh: 7", "Lượt điểm danh trong ngày: 2"}) {
        ASSERT_NE(lineWith(*view, line), nullptr) << line;
        EXPECT_EQ(lineWith(*view, line)->getColor(), kGreen);
    }
    const engine::Label* next = lineWith(*view, "Lần kế tiếp: 2 phút 5 giây");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getColor(), kRed);

    // A time equal to the current second already counts as reached, so the waiting line gives way
    // to the green one.
    character().tinv.set(static_cast<std::uint32_t>(engine::Clock::deviceSeconds()));
    view = open();
    ASSERT_NE(lineWith(*view, "Có thể điểm danh nhận quà"), nullptr);
    EXPECT_EQ(lineWith(*view, "Có thể điểm danh nhận quà")->getColor(), kGreen);
}

TEST_F(AdsGifttimeTest, TheFifteenCellsShowTheCheckinTableAndTellTheirItem) {
    AdsGifttime* view = open();
    ASSERT_EQ(view->getCells().size(), 15u);
    // Listed in cell order and expected both in the cell's value and in its label. They add up to
    // 207, so they are not shares of one hundred.
    const int chances[] = {20, 3, 30, 30, 5, 20, 20, 20, 10, 10, 30, 3, 3, 2, 1};
    for (std::size_t i = 0; i < 15; ++i) {
        const game::ControlObject* cell = view->getCells()[i];
        EXPECT_EQ(cell->value2.get(), static_cast<std::uint32_t>(chances[i])) << i;
        EXPECT_NE(lineWith(*cell, std::to_string(chances[i]) + "%"), nullptr) << i;
    }
    // The last cell must carry definition 674; the icon name and the toast are built from that
    // definition rather than written out here.
    const auto* token = player().itemDefs.objectForKey(674);
    EXPECT_EQ(view->getCells()[14]->getIconSprite()->getFrameName(), "itemicon" + std::to_string(token->a.get()) + ".png");
    host_->take();
    tapOn(*view->getCells()[14]);
    EXPECT_EQ(host_->take(), std::vector<std::string>{"toast [" + token->name.str() + "] " + token->description.str()});
}

TEST_F(AdsGifttimeTest, TheCheckinNeedsTheCharacterSavedToTheLoggedInAccount) {
    struct Case {
        const char* what;
        bool loggedIn;
        int account;
        int saved;
        bool asks;
    };
    // The check-in goes through only when an account is logged in, its id is not 0 and the
    // character was saved to that same id. Each of the other rows breaks one of these conditions.
    const Case kCases[] = {{"saved to the logged-in account", true, 5, 5, false},
                           {"no account logged in", false, 5, 5, true},
                           {"account id 0", true, 0, 0, true},
                           {"another account", true, 5, 6, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        player().hasAccount.set(c.loggedIn);
        player().accid.set(c.account);
        character().aid.set(c.saved);
        // The saved account id is part of the character and was changed directly, so the record is
        // sealed again before the popup reads it.
        resealCharacter();
        AdsGifttime* view = open();
        host_->take();
        tapOn(*view->getButton(1));
        // The tap switches both menus off whichever answer follows, which keeps a second tap from
        // getting through until setEnable(true) is called.
        EXPECT_FALSE(menusOn(*view));
        const std::string expected =
            c.asks ? "dialog -5555 2041 1 Bạn cần phải lưu nhân vật. Quay lại mục đăng nhập tài khoản?"
                   : "report 2041 1 0 0";
        EXPECT_EQ(host_->take(), std::vector<std::string>{expected});
        view->setEnable(true);
        EXPECT_TRUE(menusOn(*view));
    }
}

TEST_F(AdsGifttimeTest, TheShortcutsAndTheCloseReportToTheHost) {
    for (int n = 2; n <= 4; ++n) {
        AdsGifttime* view = open();
        host_->take();
        tapOn(*view->getButton(n));
        // The second number of the report is the button's own, so the host can tell the shortcuts
        // apart.
        EXPECT_EQ(host_->take(), std::vector<std::string>{"report 2041 " + std::to_string(n) + " 0 0"});
    }
    AdsGifttime* view = open();
    host_->take();
    view->menuCloseCallback();
    // Closing makes two reports, and their order is part of the check: 10000 comes first, then
    // 2041 with 0 in place of a button number.
    EXPECT_EQ(host_->take(), (std::vector<std::string>{"report 10000 0 0 0", "report 2041 0 0 0"}));
    EXPECT_FALSE(menusOn(*view));
}

}  // namespace
