/*
 * Feeds hand-made SDL events to host::WindowInput and checks what comes out at the engine's end:
 * touches, the back key, background state and text in an edit box. The fixture's listeners write
 * what they hear into one list, heard_, which expectHeard compares in order. The window is 400 x
 * 240 for a view of 800 x 480, and SDL counts y downwards, so window point (100, 40) becomes (100
 * * 2, (240 - 40) * 2) = (200, 400). For text, a box takes the focus first, then the input object
 * follows it and collects typed pieces until the entry ends.
 */
#include "host/WindowInput.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/EditBox.h"
#include "engine/EditBoxDelegate.h"
#include "engine/KeyboardListener.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchOneByOneListener.h"
#include "host/TextEntry.h"
#include "support/EngineTest.h"

namespace {

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}
SDL_Event mouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}
SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    return event;
}
SDL_Event typed(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the array holds, to keep room for the closing zero. Longer
    // text would be cut, perhaps inside a UTF-8 character, so pass short pieces.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
}
// For a size change the two numbers are the new width and height; the other window events used
// here leave them at 0.
SDL_Event windowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

/// A running scene whose screen records every touch and key it hears, and a window half
/// the size of the game's 800 x 480 view.
class WindowInputTest : public testsupport::EngineTest {
protected:
    struct Heard {
        char what;  // b(egan) m(oved) e(nded) c(ancelled) k(ey)
        int id;
        engine::Vec2 at;
    };

    void SetUp() override {
        EngineTest::SetUp();
        director().runWithScene(engine::Scene::create());
        screen_ = engine::Node::create();
        director().getRunningScene()->addChild(screen_);
        engine::TouchOneByOneListener* touches = engine::TouchOneByOneListener::create();
        touches->setOnTouchBegan([this](engine::Touch* t) {
            heard_.push_back({'b', t->getId(), t->getLocation()});
            return true;
        });
        touches->setOnTouchMoved([this](engine::Touch* t) { heard_.push_back({'m', t->getId(), t->getLocation()}); });
        touches->setOnTouchEnded([this](engine::Touch* t) { heard_.push_back({'e', t->getId(), t->getLocation()}); });
        touches->setOnTouchCancelled(
            [this](engine::Touch* t) { heard_.push_back({'c', t->getId(), t->getLocation()}); });
        director().getTouchDispatcher().addListener(touches, screen_);
        engine::KeyboardListener* keys = engine::KeyboardListener::create();
        // A key goes into the same list as the touches, with its code as the id and an empty
        // point, so a test can check the order of both kinds together.
        keys->setOnKeyReleased([this](int code) { heard_.push_back({'k', code, {}}); });
        director().getTouchDispatcher().addListener(keys, screen_);
    }

    void expectHeard(const std::vector<Heard>& expected) const {
        // A fatal check returns from this helper alone, which is enough to keep the loop from
        // indexing past the end of heard_; the calling test carries on.
        ASSERT_EQ(heard_.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(heard_[i].what, expected[i].what);
            EXPECT_EQ(heard_[i].id, expected[i].id);
            EXPECT_FLOAT_EQ(heard_[i].at.x, expected[i].at.x);
            EXPECT_FLOAT_EQ(heard_[i].at.y, expected[i].at.y);
        }
    }

    game::AppDelegate app_;
    // Members are built in the order they are declared, so app_ has to stay above this one, which
    // is constructed with it.
    host::WindowInput input_{app_, engine::Size(800, 480), SDL_Point{400, 240}};
    engine::Node* screen_ = nullptr;
    std::vector<Heard> heard_;
};

// The expected points follow from doubling and flipping: (150, 90) gives (300, (240 - 90) * 2) =
// (300, 300), and the bottom right corner (400, 240) gives (800, 0).
TEST_F(WindowInputTest, TheLeftButtonIsFingerZeroInWindowPointsWithYUp) {
    input_.handle(mouseMotion(10, 10));                                   // no finger yet
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5));  // not a finger
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 40));
    input_.handle(mouseMotion(150, 90));
    // Releasing the right button while the left is held must not lift the finger; otherwise the
    // end would be heard at the wrong point.
    input_.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 5));
    input_.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 400, 240));
    input_.handle(mouseMotion(200, 200));  // finger gone
    expectHeard({{'b', 0, {200, 400}}, {'m', 0, {300, 300}}, {'e', 0, {800, 0}}});
}

TEST_F(WindowInputTest, FollowsTheWindowWhenItsSizeChanges) {
    // The window is now twice as large as the view, so points are halved: (800, 480) gives (400,
    // 240), and the top right corner (1600, 0) gives (800, 480). The view itself keeps its size.
    input_.handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1600, 960));
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 800, 480));
    input_.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1600, 0));
    expectHeard({{'b', 0, {400, 240}}, {'e', 0, {800, 480}}});
}

// Pressing Escape is silent and so is another key's release, which leaves one key event from
// three.
TEST_F(WindowInputTest, EscapeIsTheBackKeyWhenItComesUp) {
    input_.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    input_.handle(key(SDL_KEYUP, SDLK_a));
    input_.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    expectHeard({{'k', engine::kKeyCodeBack, {}}});
}

// The cancel is expected at the last known point, (200, 400), since a focus event carries no
// position. Losing or gaining the focus a second time must change nothing, so exactly one cancel
// is heard.
TEST_F(WindowInputTest, LosingTheFocusSendsTheGameToTheBackgroundAndLetsGoOfTheFinger) {
    input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 40));
    input_.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(director().isAnimating());
    EXPECT_TRUE(input_.isInBackground());
    input_.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    input_.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 40));  // already let go
    input_.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(director().isAnimating());
    EXPECT_FALSE(input_.isInBackground());
    input_.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(director().isAnimating());
    expectHeard({{'b', 0, {200, 400}}, {'c', 0, {200, 400}}});
}

TEST_F(WindowInputTest, ClosingTheWindowAsksTheRunToEnd) {
    for (const SDL_Event& event : {windowEvent(SDL_WINDOWEVENT_CLOSE), [] {
             SDL_Event quit{};
             quit.type = SDL_QUIT;
             return quit;
         }()}) {
        // A fresh object for each event, so that a request made by the first can't pass for one
        // made by the second.
        host::WindowInput input(app_, engine::Size(800, 480), SDL_Point{800, 480});
        EXPECT_FALSE(input.isCloseRequested());
        input.handle(event);
        EXPECT_TRUE(input.isCloseRequested());
    }
}

/// Records what a text box tells its delegate.
struct BoxEvents : engine::EditBoxDelegate {
    // One list for the four callbacks, so that their order can be compared as well as their
    // content.
    std::vector<std::string> heard;
    void editBoxEditingDidBegin(engine::EditBox*) override { heard.push_back("begin"); }
    void editBoxEditingDidEnd(engine::EditBox*) override { heard.push_back("end"); }
    void editBoxTextChanged(engine::EditBox*, const std::string& text) override { heard.push_back("text " + text); }
    void editBoxReturn(engine::EditBox*) override { heard.push_back("return"); }
};

TEST_F(WindowInputTest, TypingFillsTheFocusedBoxWhichHearsTheWholeTextWhenTheEntryEnds) {
    struct Case {
        const char* name;
        SDL_Event finish;
    };
    // Enter finishes on the press but Escape on the release, the same moment at which it would
    // otherwise be the back key.
    const Case cases[] = {
        {"enter", key(SDL_KEYDOWN, SDLK_RETURN)},
        {"keypad enter", key(SDL_KEYDOWN, SDLK_KP_ENTER)},
        {"escape puts the keyboard away", key(SDL_KEYUP, SDLK_ESCAPE)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard_.clear();
        BoxEvents events;
        engine::EditBox* box = engine::EditBox::create({200, 40}, nullptr);
        box->setPosition(400, 240);
        box->setText("Lý");
        box->setDelegate(&events);
        screen_->addChild(box);
        input_.handle(typed("x"));  // nothing focused: dropped
        box->beginEditing();
        // Focusing the box does not by itself start the entry; this call picks up the focused box
        // and begins with the text already in it.
        input_.followTextFocus();
        ASSERT_TRUE(input_.textEntry().isActive());
        EXPECT_EQ(input_.textEntry().text(), "Lý");
        // Step by step: "Lý" grows to "Lý Tiêu", two backspaces take off "u" and then "ê" to leave
        // "Lý Ti", and the last two pieces make "Lý Tiêu Dao". One backspace removes a whole
        // character, not one byte.
        for (const SDL_Event& event : {typed(" Tiê"), typed("u"), key(SDL_KEYDOWN, SDLK_BACKSPACE),
                                       key(SDL_KEYDOWN, SDLK_BACKSPACE), typed("êu"), typed(" Dao")})
            input_.handle(event);
        EXPECT_EQ(input_.textEntry().text(), "Lý Tiêu Dao");
        EXPECT_EQ(box->getText(), "Lý");  // a phone's keyboard also hands the text over at the end
        input_.handle(c.finish);
        EXPECT_EQ(box->getText(), "Lý Tiêu Dao");
        EXPECT_FALSE(box->isEditing());
        EXPECT_FALSE(input_.textEntry().isActive());
        // The delegate hears one text change with the complete text, not one per piece, and the
        // return comes before the end. Putting the keyboard away with Escape gives the same
        // sequence as Enter.
        const std::vector<std::string> expected = {"begin", "text Lý Tiêu Dao", "return", "end"};
        EXPECT_EQ(events.heard, expected);
        EXPECT_TRUE(heard_.empty());  // no back key while typing
        // events dies at the end of this pass, so the box must let go of it first.
        box->setDelegate(nullptr);
        box->removeFromParent();
    }
}

TEST_F(WindowInputTest, DropsTheEntryWhenTheBoxLosesTheFocus) {
    engine::EditBox* box = engine::EditBox::create({200, 40}, nullptr);
    screen_->addChild(box);
    box->beginEditing();
    // No followTextFocus() comes before this, so handling the event has to find the newly focused
    // box itself.
    input_.handle(typed("abc"));
    EXPECT_EQ(input_.textEntry().text(), "abc");
    box->removeFromParent();
    input_.followTextFocus();
    EXPECT_FALSE(input_.textEntry().isActive());
    // With the entry dropped, Escape is the back key again.
    input_.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    expectHeard({{'k', engine::kKeyCodeBack, {}}});
}

TEST(TextEntry, KeepsWithinTheBoxsLengthErasesWholeCharactersAndMasksPasswords) {
    // This test runs without the fixture, so it resets the director itself, before and after.
    engine::Director::reset();
    engine::EditBox* box = engine::EditBox::create({200, 40}, nullptr);
    box->setMaxLength(4);
    host::TextEntry entry;
    entry.append("ignored");  // no box
    EXPECT_EQ(entry.text(), "");
    entry.begin(box);
    // The limit of 4 counts characters: "Việt" fits although it takes more than four bytes in
    // UTF-8. The box is then full, and "Nam" is dropped.
    entry.append("Việt");
    entry.append("Nam");
    EXPECT_EQ(entry.text(), "Việt");
    entry.eraseLast();
    entry.eraseLast();
    EXPECT_EQ(entry.text(), "Vi");
    EXPECT_EQ(entry.shownText(), "Vi");
    // The mask follows the box's current flag, even when that changes in the middle of an entry:
    // two characters show as two stars.
    box->setInputFlag(engine::EditBox::InputFlag::Password);
    EXPECT_EQ(entry.shownText(), "**");
    // Three erasures for two characters: the last one meets an empty text and must do no harm.
    entry.eraseLast();
    entry.eraseLast();
    entry.eraseLast();
    EXPECT_EQ(entry.text(), "");
    entry.end();
    EXPECT_FALSE(entry.isActive());
    engine::Director::reset();
}

}  // namespace
