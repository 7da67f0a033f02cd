// The title menu, its settings popup, character select and character creation as the
// player drives them: taps and keys on the running game.
#include <gtest/gtest.h>

#include <string>

#include "core/ConfigStore.h"
#include "core/OpenDialog.h"
#include "engine/AudioEngine.h"
#include "engine/EditBox.h"
#include "engine/JavaBridge.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "host/ActivityStandIn.h"
#include "screens/start/OpenLanguge.h"
#include "screens/start/StartFixture.h"
#include "screens/start/createchar.h"
#include "screens/start/menu.h"
#include "screens/start/mychar.h"
#include "support/TouchInput.h"

namespace start_screens_test {
namespace {

using engine::AudioCall;
using testsupport::tap;

// Tags under which the root node holds each screen; `shown` looks a screen up by them.
constexpr int kTitleMenu = 1;
constexpr int kCharacterSelect = 10;
constexpr int kCreation = 11;

class StartScreensTest : public starttest::StartFixture {
protected:
    void SetUp() override {
        StartFixture::SetUp();
        engine::JavaBridge::setHost(&activity_);
    }
    void TearDown() override {
        // The hook set by `countWritesOf` captures this fixture, so it is taken back before the
        // fixture goes. The bridge's pointer to `activity_` is cleared for the same reason.
        engine::FileUtils::setRenameHookForTests({});
        engine::JavaBridge::setHost(nullptr);
        StartFixture::TearDown();
    }

    template <typename Screen>
    Screen* shown(int model) {
        // Null means either that no child has the tag or that the child is of another type, so one
        // check covers both a missing screen and a wrong one.
        return dynamic_cast<Screen*>(root()->getChildByTag(model));
    }
    static void tapNode(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        // The centre is worked out in the node's own coordinates and then converted, so the tap
        // lands on the node wherever its parents have placed or scaled it.
        tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // The default of 30 frames gives screen changes and popups time to finish. Tests that look at
    // a message just after it appears pass 2.
    void tapAndSettle(engine::Vec2 point, int frames = 30) {
        tap(point);
        runFrames(frames);
    }
    /// Title menu Play, then character select's Play: the dialog character select shows then.
    game::OpenDialog* playFromSelect() {
        tapAndSettle({600, 180});
        tapAndSettle({628, 85});
        // If Play went straight through, character select is gone and the result is null, so
        // callers assert on the dialog before using it.
        game::mychar* select = shown<game::mychar>(kCharacterSelect);
        return select ? dynamic_cast<game::OpenDialog*>(select->getChildByTag(game::OpenDialog::kTag)) : nullptr;
    }
    /// Counts the writes that end in `fileName` (each write's final rename).
    void countWritesOf(const std::string& fileName) {
        // The hook stands in for the rename itself, so it has to move the file too, or the new
        // config would never reach its place. `fileName` is captured by copy because the hook
        // outlives this call.
        engine::FileUtils::setRenameHookForTests([this, fileName](const std::string& from, const std::string& to) {
            if (to.ends_with(fileName)) ++writes_;
            return std::rename(from.c_str(), to.c_str()) == 0;
        });
    }
    pugi::xml_node savedConfig() {
        // A pugixml node is only a handle into its document, so the read is kept in `config_`. The
        // next call replaces it, and nodes from earlier calls must not be used after that.
        config_ = game::SaveEnvelope::readFile(writable(game::ConfigStore::kConfigFileName), player().saveKey);
        return config_ ? config_.document->child("at").child("a") : pugi::xml_node();
    }
    static std::string labelText(engine::Node* screen, int tag) {
        auto* label = dynamic_cast<engine::Label*>(screen->getChildByTag(tag));
        // The text for a missing label differs from "", so a test for a blank label can't pass
        // because the label isn't there.
        return label ? label->getString() : "<no label>";
    }

    host::ActivityStandIn activity_;
    // Runs on through the whole test; `countWritesOf` does not reset it.
    int writes_ = 0;
    game::EnvelopeRead config_;
};

TEST_F(StartScreensTest, SettingsTogglesSwitchAtOnceAndEachAsksForOneConfigWrite) {
    ASSERT_NE(shown<game::menu>(kTitleMenu), nullptr);
    // Both switches start on, so the first tap on each turns it off.
    player().s.set(true);
    player().se.set(true);
    tapAndSettle({700, 40});
    auto* settings = dynamic_cast<game::OpenLanguge*>(shown<game::menu>(kTitleMenu)->getChildByTag(2000));
    ASSERT_NE(settings, nullptr);
    // From the title menu: music, effects and close, no hand-over button.
    EXPECT_EQ(settings->getMenu()->getChildrenCount(), 3u);
    // Full scale and the final height show that the opening animation has ended, so the taps below
    // hit the buttons where they rest.
    EXPECT_FLOAT_EQ(settings->getForm()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(settings->getForm()->getPositionY(), 240.0f);

    countWritesOf(game::ConfigStore::kConfigFileName);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->clearEvents();
    // The toggles are tapped without running further frames: sound, player flag and file must all
    // have changed by the time the tap returns.
    tapNode(settings->getMusicToggle());
    EXPECT_FALSE(player().s.get());
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(writes_, 1);
    EXPECT_FALSE(savedConfig().attribute("s").as_bool());
    // Besides showing that effects were left alone, this proves the file was read: an empty node
    // gives false for every attribute, which would satisfy the check on "s" by itself.
    EXPECT_TRUE(savedConfig().attribute("se").as_bool());

    tapNode(settings->getEffectsToggle());
    EXPECT_FALSE(player().se.get());
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.0f);
    EXPECT_EQ(writes_, 2);
    EXPECT_FALSE(savedConfig().attribute("se").as_bool());

    // Music on again starts the background music from its beginning at half volume.
    audio->clearEvents();
    tapNode(settings->getMusicToggle());
    EXPECT_TRUE(player().s.get());
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.5f);
    bool restarted = false;
    // The events were cleared before the tap, so a start found here can only come from switching
    // the music on. Any position in the list will do, as other calls may be recorded around it.
    for (const engine::AudioEvent& event : audio->getEvents()) {
        restarted = restarted || (event.call == AudioCall::PlayBackgroundMusic && event.file == "sound/bg.mp3" && event.loop);
    }
    EXPECT_TRUE(restarted);
    EXPECT_EQ(writes_, 3);
    tapNode(settings->getEffectsToggle());
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.7f);
    EXPECT_EQ(writes_, 4);
}

TEST_F(StartScreensTest, TheBackKeyClosesTheGameOnlyWhileNothingCoversTheTitleMenu) {
    engine::LogCapture log;
    tapAndSettle({700, 40});
    auto* settings = dynamic_cast<game::OpenLanguge*>(shown<game::menu>(kTitleMenu)->getChildByTag(2000));
    ASSERT_NE(settings, nullptr);
    testsupport::pressBack();
    EXPECT_FALSE(log.contains("activity: addExit()"));

    // Closing runs its animation, then the menu takes the popup away and uncovers itself.
    const engine::Node* close = settings->getMenu()->getChildren().back();
    tapNode(close);
    runFrames(30);
    EXPECT_EQ(shown<game::menu>(kTitleMenu)->getChildByTag(2000), nullptr);
    testsupport::pressBack();
    EXPECT_TRUE(log.contains("activity: addExit()"));
}

TEST_F(StartScreensTest, ClosingTheFanPageQuestionSendsNothing) {
    engine::LogCapture log;
    tapAndSettle({70, 450});
    auto* dialog = dynamic_cast<game::OpenDialog*>(shown<game::menu>(kTitleMenu)->getChildByTag(game::OpenDialog::kTag));
    ASSERT_NE(dialog, nullptr);
    tapNode(dialog->getCloseButton());
    runFrames(40);
    EXPECT_EQ(shown<game::menu>(kTitleMenu)->getChildByTag(game::OpenDialog::kTag), nullptr);
    // Every captured line is searched, so the request's name must not appear anywhere in the log
    // from the opening of the dialog to its removal.
    for (const std::string& line : log.texts()) EXPECT_EQ(line.find("GetFb"), std::string::npos) << line;
    // The back key closes the game only from an uncovered title menu, so this shows that the
    // dialog left no cover behind.
    testsupport::pressBack();
    EXPECT_TRUE(log.contains("activity: addExit()"));
}

TEST_F(StartScreensTest, WithNoCharacterTheCardIsBlankAndPlayLeadsToCreation) {
    tapAndSettle({600, 180});
    game::mychar* select = shown<game::mychar>(kCharacterSelect);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(shown<game::menu>(kTitleMenu), nullptr);
    for (const int tag : {11, 12, 13, 21, 22, 23, 24, 25}) EXPECT_EQ(labelText(select, tag), "") << tag;

    tapAndSettle({628, 85});
    ASSERT_NE(shown<game::createchar>(kCreation), nullptr);
    EXPECT_EQ(shown<game::mychar>(kCharacterSelect), nullptr);

    // Back and the back key create nothing.
    testsupport::pressBack();
    runFrames(2);
    ASSERT_NE(shown<game::mychar>(kCharacterSelect), nullptr);
    // `ver` still being 0 is the sign that no character was made.
    EXPECT_EQ(player().character->ver.get(), 0);
    tapAndSettle({30, 450});
    EXPECT_NE(shown<game::menu>(kTitleMenu), nullptr);
}

TEST_F(StartScreensTest, ANameOfTheWrongLengthIsRefusedAndTheScreenStaysUsable) {
    tapAndSettle({600, 180});
    tapAndSettle({628, 85});
    game::createchar* creation = shown<game::createchar>(kCreation);
    ASSERT_NE(creation, nullptr);
    auto* box = dynamic_cast<engine::EditBox*>(creation->getChildByTag(game::createchar::kNameBoxTag));
    ASSERT_NE(box, nullptr);
    // 21 bytes is one over the name rule's limit. The box itself must take them, so that the
    // refusal comes from the create button.
    ASSERT_TRUE(testsupport::typeInto(*box, std::string(21, 'x')));
    tapAndSettle({550, 30}, 2);
    // Compares pointers, so a creation screen that was closed and built afresh would fail too.
    ASSERT_EQ(shown<game::createchar>(kCreation), creation);
    auto* toast = root()->getChildByTag(game::GameControl::kToastTag);
    ASSERT_NE(toast, nullptr);
    // The label inside the toast carries the same tag as the toast node, hence the constant is
    // used twice.
    EXPECT_EQ(labelText(toast, game::GameControl::kToastTag), game::createchar::kBadNameToast);
    auto* buttons = dynamic_cast<engine::Menu*>(creation->getChildByTag(game::createchar::kButtonsTag));
    EXPECT_TRUE(buttons->isEnabled());
    EXPECT_EQ(player().character->ver.get(), 0);

    // Starting to edit again clears what was typed.
    tapNode(box);
    EXPECT_EQ(box->getText(), "");

    // The message belongs to the creation screen and leaves with it.
    tapAndSettle({30, 450}, 2);
    ASSERT_NE(shown<game::mychar>(kCharacterSelect), nullptr);
    // The toast hangs on the root, not on the creation screen, so removing that screen does not
    // take it away by itself.
    EXPECT_EQ(root()->getChildByTag(game::GameControl::kToastTag), nullptr);
}

TEST_F(StartScreensTest, ClosingARefusalOfPlayReturnsToTheTitleMenu) {
    setLocalDate(2026, 12, 15);
    setWindow({2026, 12, 20}, {2026, 12, 13});
    makePlayableCharacter(10);
    // Moving `ck` by one makes it disagree with the rest of the character, which is what gets Play
    // refused.
    player().character->ck.set(player().character->ck.get() + 1);
    game::OpenDialog* dialog = playFromSelect();
    ASSERT_NE(dialog, nullptr);
    // With no OK button, closing is the only way out of a refusal; the save reminder in the next
    // test does have one.
    EXPECT_EQ(dialog->getOkButton(), nullptr);
    game::mychar* select = shown<game::mychar>(kCharacterSelect);
    auto* buttons = dynamic_cast<engine::Menu*>(select->getChildByTag(game::mychar::kButtonsTag));
    EXPECT_FALSE(buttons->isEnabled());

    tapNode(dialog->getCloseButton());
    runFrames(40);
    EXPECT_NE(shown<game::menu>(kTitleMenu), nullptr);
    EXPECT_EQ(shown<game::mychar>(kCharacterSelect), nullptr);
}

TEST_F(StartScreensTest, ClosingTheSaveReminderWithinItsRangeLetsThePlayerThrough) {
    setLocalDate(2026, 12, 15);
    setWindow({2026, 12, 20}, {2026, 12, 13});
    makePlayableCharacter(60);
    game::CharacterChecks::storePlayCount(*player().character, 21);
    // The count was changed in memory, so the words are refreshed and the files saved after it, in
    // that order; otherwise the saved character would not match the one in memory.
    refreshWords();
    saveCharacterFiles();
    game::OpenDialog* dialog = playFromSelect();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->getOkButton(), nullptr);

    tapNode(dialog->getCloseButton());
    runFrames(40);
    EXPECT_NE(root()->getChildByTag(2), nullptr) << "the city";
    // 21 was stored and 23 is read back, so getting through to the city raises the count by 2.
    EXPECT_EQ(game::CharacterChecks::playCount(*player().character), 23);
}

}  // namespace
}  // namespace start_screens_test
