// The root's screen switching, toasts, door animation and small services.
#include <climits>
#include <string>
#include <vector>

#include "RootFixture.h"
#include "app/GameControl.h"
#include "core/PlayerClass.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"

namespace {

using engine::Size;
using engine::Vec2;

// Tests that need a screen or loaded animations use startAndLoad, which ends on the title menu;
// the others use start and stay on the loading screen.
class RootServices : public roottest::RootFixture {
protected:
    // Gathers all toasts instead of asking for one by tag, so a toast that failed to replace its
    // predecessor shows up as a second entry.
    std::vector<engine::Node*> toasts() const {
        std::vector<engine::Node*> found;
        for (engine::Node* child : root()->getChildren())
            if (child->getTag() == game::GameControl::kToastTag) found.push_back(child);
        return found;
    }
    // The label inside the toast carries the same tag as the toast itself. The fallback text makes
    // a missing label a readable failure.
    static std::string toastText(engine::Node* toast) {
        auto* label = dynamic_cast<engine::Label*>(toast->getChildByTag(game::GameControl::kToastTag));
        return label ? label->getString() : "<no label>";
    }
};

TEST_F(RootServices, ToastShowsNearTheTopInTheToastColours) {
    // A stretched window, so that design and root coordinates differ and a missing conversion
    // would show.
    game::GameControl* gameRoot = start({1280, 720});
    gameRoot->openMessage("Xin chào");
    ASSERT_EQ(toasts().size(), 1u);
    auto* toast = dynamic_cast<engine::Sprite*>(toasts().front());
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->getFrameName(), "bgmessage.png");
    EXPECT_EQ(toast->getLocalZOrder(), 1000);
    // Root coordinates: the design point moves by (240, 120), giving (640, 554), and 240 * 1.5 +
    // 194 is the same 554.
    EXPECT_EQ(toast->getPosition(), Vec2(400 * 1.6f, 240 * 1.5f + 194));  // design point (400, 434)
    auto* label = dynamic_cast<engine::Label*>(toast->getChildByTag(game::GameControl::kToastTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Xin chào");
    EXPECT_EQ(label->getBMFontFilePath(), "fnt_char.fnt");
    EXPECT_EQ(label->getColor(), (engine::Color3B{255, 186, 0}));
    EXPECT_FLOAT_EQ(label->getScale(), 0.6f);
    EXPECT_EQ(label->getPosition(), Vec2(300, 15));
    EXPECT_EQ(label->getLocalZOrder(), 100);
}

TEST_F(RootServices, ASecondToastReplacesTheFirstAndLastsItsFullFiveSeconds) {
    game::GameControl* gameRoot = start();
    gameRoot->openMessage("first");
    // Two seconds in, so the first toast has three seconds left when it is replaced.
    runFrames(120);
    gameRoot->openMessage("second");
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toastText(toasts().front()), "second");

    // By now 419 frames have passed since the first toast and 299 since the second, whose 300 are
    // not yet up. A timer left over from the first would already have removed the second.
    runFrames(299);  // the first toast's five seconds are long over
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toastText(toasts().front()), "second");
    runFrames(1);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(RootServices, AddModelBuildsEachScreenUnderItsModelTagPlacedInTheDesignSpace) {
    struct ScreenCase {
        int model;
        const char* screen;
    };
    // The model number is also the tag under which the screen is added to the root.
    constexpr ScreenCase kScreens[] = {{1, "menu"}, {2, "city"}, {3, "play"}, {10, "mychar"}, {11, "createchar"}};
    game::GameControl* gameRoot = startAndLoad({1280, 720});
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.screen);
        // The title menu is already up after loading, so it must go before model 1 is added again;
        // a model that is not shown is left alone by this call.
        gameRoot->removeModel(c.model, false, false);
        // Map 1 leads home to the city; the battle screen is built on a training ground.
        if (c.model == 3 && gameRoot->getPlayer()->character) gameRoot->getPlayer()->character->map.set(20);
        // Map 20 has to be set before this call, because the battle screen is built here from the
        // character's map.
        gameRoot->addModel(c.model, 5);  // the argument changes nothing
        EXPECT_EQ(gameRoot->getModel(), c.model);
        engine::Node* screen = gameRoot->getChildByTag(c.model);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getDescription(), c.screen);
        EXPECT_EQ(screen->getLocalZOrder(), 0);
        // Half the difference between window and design: (1280 - 800) / 2 and (720 - 480) / 2.
        EXPECT_EQ(screen->getPosition(), Vec2(240, 120));
        auto* layer = dynamic_cast<game::GameLayer*>(screen);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getPlayer(), gameRoot->getPlayer());
        // The cast gives the root as its delegate base, so both pointers compare as one type.
        EXPECT_EQ(layer->getDelegate(), static_cast<game::GameplayDelegate*>(gameRoot));
        // No frame runs before the next check, so with both flags false the screen leaves at once.
        gameRoot->removeModel(c.model, false, false);
        EXPECT_EQ(gameRoot->getChildByTag(c.model), nullptr);
    }
}

TEST_F(RootServices, AModelWithoutAScreenIsRememberedButAddsNothing) {
    game::GameControl* gameRoot = startAndLoad();
    const std::size_t children = gameRoot->getChildrenCount();
    gameRoot->addModel(4, 0);
    // The model number changes even without a screen, so getModel() alone does not prove that one
    // is shown.
    EXPECT_EQ(gameRoot->getModel(), 4);
    EXPECT_EQ(gameRoot->getChildrenCount(), children);
    EXPECT_EQ(gameRoot->getChildByTag(4), nullptr);
}

TEST_F(RootServices, RemovingAModelThatIsNotShownChangesNothing) {
    game::GameControl* gameRoot = startAndLoad();
    const std::vector<engine::Node*> before = gameRoot->getChildren();
    gameRoot->removeModel(4, true, true);
    // Compares the child pointers in order, which also catches a screen that was removed and built
    // again.
    EXPECT_EQ(gameRoot->getChildren(), before);
    EXPECT_NE(gameRoot->getChildByTag(1), nullptr);
}

TEST_F(RootServices, SetEnableLocksTheShownScreenOnly) {
    game::GameControl* gameRoot = startAndLoad();
    // Tag 6 is the button menu on the screens asked here. The model must be on show, since its
    // node is used without a null check.
    const auto buttonsOf = [&](int model) {
        return dynamic_cast<engine::Menu*>(gameRoot->getChildByTag(model)->getChildByTag(6));
    };
    // Title menu: its back key and button menu.
    auto* titleMenu = dynamic_cast<engine::Layer*>(gameRoot->getChildByTag(1));
    // One call locks both the back key and the buttons, and the call with true releases both.
    gameRoot->setEnable(false);
    EXPECT_FALSE(titleMenu->isKeyboardEnabled());
    EXPECT_FALSE(buttonsOf(1)->isEnabled());
    gameRoot->setEnable(true);
    EXPECT_TRUE(titleMenu->isKeyboardEnabled());
    EXPECT_TRUE(buttonsOf(1)->isEnabled());

    // Character select, once it is the model shown.
    gameRoot->addModel(10, 0);
    // Removing the old screen after adding the new one must leave 10 as the current model, because
    // setEnable picks its target by that model.
    gameRoot->removeModel(1, false, false);
    gameRoot->setEnable(false);
    EXPECT_FALSE(buttonsOf(10)->isEnabled());
    EXPECT_FALSE(dynamic_cast<engine::Layer*>(gameRoot->getChildByTag(10))->isKeyboardEnabled());

    // The battle screen has no wait lock: nothing changes.
    gameRoot->addModel(3, 0);
    auto* battle = dynamic_cast<engine::Layer*>(gameRoot->getChildByTag(3));
    gameRoot->setEnable(false);
    EXPECT_TRUE(battle->isKeyboardEnabled());
    // Character select is still a child of the root and keeps its earlier lock, although the
    // battle screen is now the current model.
    EXPECT_FALSE(buttonsOf(10)->isEnabled());
}

TEST_F(RootServices, OpenSoundPlaysOnlyWithEffectsSwitchedOn) {
    game::GameControl* gameRoot = start();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    for (const bool effectsOn : {false, true}) {
        SCOPED_TRACE(effectsOn);
        player().se.set(effectsOn);
        // Cleared after the switch is set and before the sound, so the count covers this pass
        // alone.
        audio->clearEvents();
        gameRoot->openSound("sound/click.ogg");
        std::vector<engine::AudioEvent> plays;
        // The audio log holds other kinds of calls as well, so effect plays are picked out.
        for (const engine::AudioEvent& event : audio->getEvents())
            if (event.call == engine::AudioCall::PlayEffect) plays.push_back(event);
        ASSERT_EQ(plays.size(), effectsOn ? 1u : 0u);
        if (effectsOn) {
            EXPECT_EQ(plays.front().file, "sound/click.ogg");
            EXPECT_FALSE(plays.front().loop);
            EXPECT_FLOAT_EQ(plays.front().value, 1.0f);
        }
    }
}

TEST_F(RootServices, GetTextGivesTheTableEntryAndAnEmptyTextOutsideIt) {
    game::GameControl* gameRoot = start();
    const std::vector<std::string>& texts = player().texts;
    // Makes sure that entry 56 exists before it is read directly from the table.
    ASSERT_GT(texts.size(), 322u);
    EXPECT_EQ(gameRoot->getText(56), texts[56]);
    EXPECT_FALSE(gameRoot->getText(56).empty());
    // One id below the table, the first one past its end, and the largest int.
    for (const int id : {-1, static_cast<int>(texts.size()), INT_MAX}) {
        SCOPED_TRACE(id);
        engine::LogCapture log;
        EXPECT_EQ(gameRoot->getText(id), "");
        // A refused id leaves exactly one log line; the capture is made inside the loop so that
        // lines do not add up across ids.
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST_F(RootServices, GetPointScaleTurnsWindowPointsIntoDesignPoints) {
    // Twice the design size on both axes, so window points are halved.
    game::GameControl* gameRoot = start({1600, 960});
    EXPECT_EQ(gameRoot->getPointScale({800, 480}), Vec2(400, 240));
    // y stays 0, so the conversion neither flips the axis nor adds the centring offset that
    // designToRoot uses.
    EXPECT_EQ(gameRoot->getPointScale({1600, 0}), Vec2(800, 0));
}

TEST_F(RootServices, FacebookResultOnlyWritesItsLogLine) {
    game::GameControl* gameRoot = start();
    const std::size_t children = gameRoot->getChildrenCount();
    engine::LogCapture log;
    gameRoot->updateFacebook(3);
    gameRoot->updateFacebookLogin(1, "a", "b");
    // The whole log is compared, which also shows that the login call writes no line.
    EXPECT_EQ(log.texts(), std::vector<std::string>{"vl facebook = 3"});
    EXPECT_EQ(gameRoot->getChildrenCount(), children);
}

TEST_F(RootServices, NumbersBecomeSignedDecimalText) {
    struct NumberCase {
        int value;
        const char* text;
    };
    // INT_MIN is the hard case: its magnitude does not fit in an int, so negating it first would
    // overflow.
    constexpr NumberCase kNumbers[] = {{0, "0"}, {-5, "-5"}, {12345, "12345"}, {INT_MIN, "-2147483648"},
                                       {INT_MAX, "2147483647"}};
    for (const NumberCase& c : kNumbers) EXPECT_EQ(game::to_stringgct2(c.value), c.text);
}

TEST_F(RootServices, DoorPlaysOnceAtTheCentreAndRemovesItself) {
    game::GameControl* gameRoot = startAndLoad({1280, 720});
    // The door is built from slot 4, which is filled during loading, so this test needs
    // startAndLoad.
    ASSERT_FALSE(player().skeletons[4].empty());
    gameRoot->openDoor();
    engine::SkeletonAnimation* door = nullptr;
    // Found by its type among the root's children, as the test has no tag for it.
    for (engine::Node* child : gameRoot->getChildren())
        if (auto* figure = dynamic_cast<engine::SkeletonAnimation*>(child)) door = figure;
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->getLocalZOrder(), 1000);
    // The window centre (640, 360) is design point (400, 240), the fixed point of the root's
    // scaling.
    EXPECT_EQ(door->getPosition(), Vec2(400 * 1.6f, 240 * 1.5f));
    // The animation runs on track 2, so the current name must be asked for on that track.
    EXPECT_EQ(door->getCurrentAnimationName(2), "animation");

    runFrames(120);  // longer than the stand-in's animation
    for (engine::Node* child : gameRoot->getChildren())
        EXPECT_EQ(dynamic_cast<engine::SkeletonAnimation*>(child), nullptr);
}

TEST_F(RootServices, DoorWithNoDoorAnimationLoadedShowsNothing) {
    game::GameControl* gameRoot = start();
    ASSERT_TRUE(player().skeletons[4].empty());  // the loading screen has not come to it yet
    const std::size_t children = gameRoot->getChildrenCount();
    gameRoot->openDoor();
    // With an empty slot openDoor adds no node at all, not even an empty figure.
    EXPECT_EQ(gameRoot->getChildrenCount(), children);
}

}  // namespace
