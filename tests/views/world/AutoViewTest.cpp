/*
 * Checks a settings popup through the calls it leaves on a recording host, the player record it
 * changes, and the labels and buttons it shows. open() puts the popup on host_ and empties the
 * recorder, so a test sees what happened after opening. Tests press buttons by calling the view's
 * callbacks or by finding a menu item at its position. Reading the recorder through take() or
 * saves() empties it, so the order of presses and reads matters. Sound presses save at once, while
 * threshold and switch changes wait until the popup is removed.
 */
#include "views/world/AutoView.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "views/world/WorldViewFixture.h"

namespace {

using game::AutoView;

class AutoViewTest : public worldtest::WorldViewFixture {
protected:
    // The delegate and player are set before the view joins the host. take() comes last to drop
    // whatever opening recorded, since several tests compare the recorded calls exactly.
    AutoView* open(int mode = AutoView::kCityMode) {
        AutoView* view = AutoView::create();
        view->setDelegate(host_);
        view->setPlayer(&player(), mode);
        host_->addChild(view, AutoView::kZ, AutoView::kTag);
        host_->take();
        return view;
    }
    static const engine::Label* label(const AutoView& view, int tag) {
        return dynamic_cast<const engine::Label*>(view.getChildByTag(tag));
    }
    // rfind(start, 0) can match at index 0 alone, which makes it a prefix test. The first matching
    // label in child order wins, so the prefix must be long enough to single out one label.
    static const engine::Label* labelWith(const engine::Node& node, const std::string& start) {
        for (const engine::Node* child : node.getChildren())
            if (const auto* found = dynamic_cast<const engine::Label*>(child);
                found && found->getString().rfind(start, 0) == 0)
                return found;
        return nullptr;
    }
    /// The buttons of the menu in their order: the raise and lower buttons of a threshold
    /// follow its caption's row.
    static std::vector<engine::MenuItem*> buttons(const AutoView& view) {
        // A missing menu gives an empty list, and children that are not menu items are passed
        // over.
        std::vector<engine::MenuItem*> found;
        if (const auto* menu = dynamic_cast<const engine::Menu*>(view.getChildByTag(AutoView::kMenuTag)))
            for (engine::Node* child : menu->getChildren())
                if (auto* item = dynamic_cast<engine::MenuItem*>(child)) found.push_back(item);
        return found;
    }
    // Finds a button by exact float equality. This works for whole-number coordinates such as 180
    // or 90, which a float holds exactly.
    static engine::MenuItem* at(const AutoView& view, float x, float y) {
        for (engine::MenuItem* item : buttons(view))
            if (item->getPositionX() == x && item->getPositionY() == y) return item;
        return nullptr;
    }
    // Counts the save reports since the last read. take() empties the recorder, so other calls
    // recorded in that time are dropped too and cannot be checked afterwards.
    std::vector<std::string> saves() {
        std::vector<std::string> found;
        for (const std::string& call : host_->take())
            if (call == "report 23 0 0 0") found.push_back(call);
        return found;
    }
};

TEST_F(AutoViewTest, ThresholdsMoveInStepsOfFiveBetweenTwentyAndEighty) {
    struct Case {
        int start;
        bool lowerOn;
        bool raiseOn;
    };
    // The ends of the range switch off one button: 80 cannot rise and 20 cannot fall. A stored 0
    // lies below the range and is treated like 20, so it can only rise.
    const Case kCases[] = {{80, true, false}, {20, false, true}, {25, true, true}, {75, true, true}, {0, false, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.start);
        player().t12.set(c.start);
        player().t13.set(c.start);
        AutoView* view = open();
        // Both rows are checked with the same start value. The lower button stands at x 180 and
        // the raise button at x 270, on the row's own y.
        for (const auto& [tag, y] : {std::pair{AutoView::kHpValueTag, 90.0f}, std::pair{AutoView::kMpValueTag, 60.0f}}) {
            EXPECT_EQ(label(*view, tag)->getString(), "<" + std::to_string(c.start) + "%");
            EXPECT_EQ(at(*view, 180.0f, y)->isEnabled(), c.lowerOn);
            EXPECT_EQ(at(*view, 270.0f, y)->isEnabled(), c.raiseOn);
        }
        view->removeFromParent();
    }

    // A stored 0 climbs to 20 by the raise button; the lower button wakes only above 20.
    player().t12.set(0);
    AutoView* view = open();
    // Five presses take the value 0, 5, 10, 15, 20, 25. The lower button stays off through 20 and
    // is on at 25.
    for (const int shown : {5, 10, 15, 20, 25}) {
        view->menuAddBom1Callback();
        EXPECT_EQ(player().t12.get(), shown);
        EXPECT_EQ(label(*view, AutoView::kHpValueTag)->getString(), "<" + std::to_string(shown) + "%");
        EXPECT_EQ(at(*view, 180.0f, 90.0f)->isEnabled(), shown > 20);
    }
    EXPECT_TRUE(view->isDirty());
    EXPECT_TRUE(saves().empty()) << "thresholds are saved when the popup goes";
}

TEST_F(AutoViewTest, MusicRestartsFromTheTopAndEachSoundPressSavesAtOnce) {
    engine::AudioEngine::reset();
    player().s.set(true);
    player().se.set(true);
    AutoView* view = open();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // Cleared after opening, so the four events counted below come from the two presses alone.
    audio->clearEvents();

    view->menuSoundCallback();
    EXPECT_FALSE(player().s.get());
    EXPECT_EQ(saves().size(), 1u);
    view->menuSoundCallback();
    EXPECT_TRUE(player().s.get());
    EXPECT_EQ(saves().size(), 1u);
    const std::vector<engine::AudioEvent>& events = audio->getEvents();
    // Switching off gives two events, volume 0 and then stop. Switching on gives two more, volume
    // 0.7 and then play. The indices below rely on that order.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].call, engine::AudioCall::SetBackgroundMusicVolume);
    EXPECT_EQ(events[0].value, 0.0f);
    EXPECT_EQ(events[1].call, engine::AudioCall::StopBackgroundMusic);
    EXPECT_EQ(events[2].call, engine::AudioCall::SetBackgroundMusicVolume);
    EXPECT_FLOAT_EQ(events[2].value, 0.7f);
    EXPECT_EQ(events[3].call, engine::AudioCall::PlayBackgroundMusic);
    EXPECT_EQ(events[3].file, "sound/bg.mp3");
    EXPECT_TRUE(events[3].loop);

    view->menuSoundEffCallback();
    EXPECT_FALSE(player().se.get());
    EXPECT_EQ(audio->getEffectsVolume(), 0.0f);
    EXPECT_EQ(saves().size(), 1u);
    // Because the view is not dirty, removing it below adds no second save.
    EXPECT_FALSE(view->isDirty()) << "sound switches are saved already";
    view->removeFromParent();
    EXPECT_TRUE(saves().empty());
}

TEST_F(AutoViewTest, TheSwitchesChangeTheRecordAtOnceAndTheConfigIsSavedOnceWhenThePopupGoes) {
    player().t00.set(false);
    player().t1.set(false);
    AutoView* view = open();
    EXPECT_EQ(label(*view, AutoView::kAutoLabelTag)->getString(), text(24) + " (Tắt)");
    EXPECT_EQ(label(*view, AutoView::kAutoLabelTag)->getColor(), (engine::Color3B{255, 0, 0}));

    view->menuAutoSwitchCallback();
    view->menuItem1Callback();
    EXPECT_TRUE(player().t00.get());
    EXPECT_TRUE(player().t1.get());
    const engine::Label* autoLabel = label(*view, AutoView::kAutoLabelTag);
    EXPECT_EQ(autoLabel->getString(), text(24) + " (Bật)");
    EXPECT_EQ(autoLabel->getColor(), (engine::Color3B{0, 255, 0}));
    // The label is drawn at scale 0.6 about its centre, so this computes its left edge, which
    // stays at 50 whatever the caption's length. A width of 200 is drawn 120 wide and puts the
    // centre at 110.
    EXPECT_FLOAT_EQ(autoLabel->getPositionX() - autoLabel->getContentSize().width * 0.6f / 2.0f, 50.0f);
    // Two presses leave one report and no save. This read also empties the recorder, so the count
    // after removal covers closing alone.
    EXPECT_EQ(host_->take(), std::vector<std::string>{"report 2022 1 0 0"});

    view->removeFromParent();
    EXPECT_EQ(saves().size(), 1u);
}

TEST_F(AutoViewTest, TheBattleScreensFormHasNoRenameAndLeavesTheBattle) {
    struct Case {
        int mode;
        const char* question;
        const char* exit;
    };
    for (const Case& c : {Case{AutoView::kCityMode, "Bạn có đồng ý thoát trò chơi?", "Thoát"},
                          Case{AutoView::kBattleMode, "Bạn có đồng ý thoát trận đấu?", "Thoát trận"}}) {
        SCOPED_TRACE(c.mode);
        AutoView* view = open(c.mode);
        const bool city = c.mode == AutoView::kCityMode;
        const engine::Label* name = labelWith(*view, character().name.str());
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->isVisible(), city);
        EXPECT_EQ(view->getRenameButton()->isVisible(), city);
        EXPECT_EQ(view->getRenameButton()->isEnabled(), city);
        const engine::Label* question = labelWith(*view, c.question);
        ASSERT_NE(question, nullptr);
        // Here the right edge is the fixed one: centre plus half the drawn width is 585 for both
        // questions, although their lengths differ.
        EXPECT_FLOAT_EQ(question->getPositionX() + question->getContentSize().width * 0.6f / 2.0f, 585.0f);
        const auto* exit = dynamic_cast<const engine::Label*>(at(*view, 547.0f, 20.0f)->getChildByTag(10));
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->getString(), c.exit);

        // The presses run in the order of the expected reports. City mode gives four reports
        // starting with -1000; in battle mode that first one is missing and the other three are
        // unchanged.
        at(*view, 447.0f, 340.0f)->activate();
        at(*view, 570.0f, 360.0f)->activate();
        at(*view, 547.0f, 20.0f)->activate();
        at(*view, 590.0f, 403.0f)->activate();
        std::vector<std::string> expected{"report 2022 -3000 0 0", "report 2022 -2000 0 0", "report 2022 0 0 0"};
        if (city) expected.insert(expected.begin(), "report 2022 -1000 0 0");
        EXPECT_EQ(host_->take(), expected);
        EXPECT_FALSE(dynamic_cast<engine::Menu*>(view->getChildByTag(AutoView::kMenuTag))->isEnabled());
        view->removeFromParent();
    }
}

TEST_F(AutoViewTest, TheDeviceClockBeforeTheLastStampShowsTheCurrentTimeInRed) {
    const std::int64_t stamp = engine::Clock::deviceSeconds();
    const engine::LocalDate last = engine::Clock::localDateOf(stamp);
    struct Case {
        std::int64_t now;
        bool red;
    };
    // Covers both sides of the strict comparison: a clock equal to the stamp or a day later stays
    // white, and one second earlier already turns the line red.
    for (const Case& c : {Case{stamp, false}, Case{stamp + 86400, false}, Case{stamp - 1, true}}) {
        SCOPED_TRACE(c.now - stamp);
        character().hti.set(static_cast<std::uint32_t>(stamp));
        // The clock is set before open(), so the popup is built with this case's time.
        engine::Clock::setDeviceSeconds(c.now);
        AutoView* view = open();
        const engine::LocalDate now = engine::Clock::localDateOf(c.now);
        char lastLine[64];
        // Hours and minutes are padded to two digits, but day and month are not, so the fifth of
        // March reads 5/3.
        std::snprintf(lastLine, sizeof lastLine, "Vào game: %02dh:%02dp Ngày %d/%d/%d", last.hour, last.minute, last.day,
                      last.month, last.year);
        char nowLine[64];
        std::snprintf(nowLine, sizeof nowLine, "Hiện tại: %02dh:%02dp Ngày %d/%d/%d", now.hour, now.minute, now.day,
                      now.month, now.year);
        ASSERT_NE(labelWith(*view, lastLine), nullptr) << lastLine;
        const engine::Label* current = labelWith(*view, nowLine);
        ASSERT_NE(current, nullptr) << nowLine;
        EXPECT_EQ(current->getColor(), c.red ? (engine::Color3B{255, 0, 0}) : (engine::Color3B{255, 255, 255}));
        // The line with the last stamp stays white in all three cases; red marks just the current
        // time.
        EXPECT_EQ(labelWith(*view, lastLine)->getColor(), (engine::Color3B{255, 255, 255}));
        view->removeFromParent();
    }
}

}  // namespace
