/*
 * Checks how an edit box takes focus, receives text and reports to its delegate. Touches and
 * typing go through the touch dispatcher, which remembers the focused box and passes typed text to
 * it; some tests call typeText on the box directly. The delegate writes its calls into a journal,
 * so a test can compare the whole order of events. Further tests cover touch claiming, text
 * limits, password display and what happens when a box is disabled or removed while it is being
 * edited.
 */
#include <string>
#include <vector>

#include "engine/EditBox.h"
#include "engine/EditBoxDelegate.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "support/EngineTest.h"
#include "support/ProbeLayer.h"
#include "support/TouchInput.h"

namespace {

using engine::EditBox;
using engine::Size;
using engine::Vec2;
using Journal = std::vector<std::string>;

/// Notes every call as "<box name> <event>"; clears the box when editing begins, as the game's popups do.
class RecordingDelegate : public engine::EditBoxDelegate {
public:
    // The journal is borrowed and must outlive the delegate.
    explicit RecordingDelegate(Journal* journal) : journal_(journal) {}
    void editBoxEditingDidBegin(EditBox* box) override {
        note(box, "began");
        // Text set by code is not reported as a change, so this adds no "changed" entry to the
        // journal.
        box->setText("");
    }
    void editBoxEditingDidEnd(EditBox* box) override { note(box, "ended"); }
    void editBoxTextChanged(EditBox* box, const std::string& text) override { note(box, "changed " + text); }
    void editBoxReturn(EditBox* box) override {
        note(box, "return");
        // Runs after the note, so a hook that removes the box still leaves "return" in the
        // journal. The hook is empty unless a test sets it.
        if (onReturn) onReturn(box);
    }
    std::function<void(EditBox*)> onReturn;

private:
    void note(const EditBox* box, const std::string& what) { journal_->push_back(box->getName() + " " + what); }
    Journal* journal_;
};

class EditBoxTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = engine::Scene::create();
        // The scene has to be running for its boxes to receive touches.
        director().runWithScene(scene_);
    }
    /// A 200 x 32 box centred at `at`, as the popups build theirs.
    EditBox* addBox(const std::string& name, Vec2 at) {
        EditBox* box = EditBox::create(Size(200, 32), engine::Scale9Sprite::create());
        // The name begins each journal entry, which tells the boxes apart.
        box->setName(name);
        box->setPosition(at);
        box->setDelegate(&delegate_);
        scene_->addChild(box, 300);
        return box;
    }

    engine::Scene* scene_ = nullptr;
    Journal journal_;
    // Declared after the journal it points to, so it is destroyed first.
    RecordingDelegate delegate_{&journal_};
};

TEST_F(EditBoxTest, TapAndTypeTellTheDelegateAsAPhoneKeyboardDoes) {
    EditBox* box = addBox("code", Vec2(400, 240));
    box->setText("old");

    // The box is 200 wide and centred on 400, so it spans x 300..500.
    testsupport::tap(Vec2(300 + 1, 240));  // just inside the left edge
    EXPECT_EQ(journal_, Journal{"code began"});
    EXPECT_TRUE(box->isEditing());
    // The old text is gone because the delegate cleared it when editing began.
    EXPECT_EQ(box->getText(), "");

    // One call plays a whole keyboard session: the text arrives in one change, then come return
    // and the end of editing.
    EXPECT_TRUE(testsupport::touchDispatcher().typeText("abc12345"));
    EXPECT_EQ(journal_, (Journal{"code began", "code changed abc12345", "code return", "code ended"}));
    EXPECT_EQ(box->getText(), "abc12345");
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(testsupport::touchDispatcher().typeText("more")) << "the keyboard closed with the return";
}

TEST_F(EditBoxTest, TypingIntoABoxWithoutATapBeginsEditingFirst) {
    EditBox* box = addBox("name", Vec2(400, 240));
    // Called on the box itself, with no focus set beforehand, yet the delegate sees the same four
    // events in the same order as after a tap.
    EXPECT_TRUE(box->typeText("Hoa"));
    EXPECT_EQ(journal_, (Journal{"name began", "name changed Hoa", "name return", "name ended"}));
}

TEST_F(EditBoxTest, TapOutsideEveryBoxFocusesNothing) {
    addBox("code", Vec2(400, 240));
    // The box reaches up to 240 + 16 = 256, so this tap lands 1 above it.
    testsupport::tap(Vec2(400, 240 + 17));
    EXPECT_TRUE(journal_.empty());
    EXPECT_FALSE(testsupport::touchDispatcher().typeText("abc"));
    EXPECT_EQ(testsupport::touchDispatcher().getFocusedEditBox(), nullptr);
}

TEST_F(EditBoxTest, FingerLiftedOffTheBoxDoesNotFocusItButIsStillSwallowed) {
    std::vector<std::string> screen;
    scene_->addChild(testsupport::ProbeLayer::create("screen", &screen));
    addBox("code", Vec2(400, 240));
    // The touch starts inside the box, which claims it, and ends 44 above the top edge. The layer
    // behind therefore sees neither the start nor the end.
    testsupport::drag(Vec2(400, 240), Vec2(400, 300));
    EXPECT_TRUE(journal_.empty());
    EXPECT_TRUE(screen.empty());
}

TEST_F(EditBoxTest, TappingAnotherBoxEndsTheFirstBeforeTheSecondBegins) {
    addBox("user", Vec2(400, 250));
    EditBox* pass = addBox("pass", Vec2(400, 210));
    testsupport::tap(Vec2(400, 250));
    testsupport::tap(Vec2(400, 210));
    // The first box ends without a "return", since nothing was typed into it, and its end comes
    // before the second box begins, so two boxes are never in editing at once.
    EXPECT_EQ(journal_, (Journal{"user began", "user ended", "pass began"}));
    EXPECT_EQ(testsupport::touchDispatcher().getFocusedEditBox(), pass);
}

TEST_F(EditBoxTest, PasswordBoxShowsOneStarPerCharacterAndKeepsTheRealText) {
    EditBox* box = addBox("pass", Vec2(400, 240));
    box->setPlaceholder("Mật khẩu");
    box->setInputFlag(EditBox::InputFlag::Password);
    // With no text yet, the placeholder is shown as written; the stars replace typed text alone.
    const std::string empty = engine::dumpTree(box);
    EXPECT_NE(empty.find(" placeholder=\"Mật khẩu\""), std::string::npos) << empty;

    ASSERT_TRUE(testsupport::typeInto(*box, "Mật804917"));
    EXPECT_EQ(box->getText(), "Mật804917");
    // Nine stars for 3 letters and 6 digits. Counting bytes would give 11, as the accented letter
    // takes 3 in UTF-8.
    EXPECT_EQ(box->getDisplayedText(), "*********");
    const std::string typed = engine::dumpTree(box);
    EXPECT_NE(typed.find(" text=\"*********\""), std::string::npos) << typed;
    EXPECT_EQ(typed.find("804917"), std::string::npos) << "the dump never shows a password";
}

TEST_F(EditBoxTest, TypedTextIsFittedToTheBox) {
    struct Case {
        const char* name;
        int maxLength;
        EditBox::InputMode mode;
        std::string typed;
        std::string kept;
    };
    // A limit of 0 means no limit. The single-line mode drops both \r and \n, and a limit of 3
    // keeps "Mật" whole although it is 5 bytes long.
    const Case cases[] = {
        {"no limit", 0, EditBox::InputMode::Any, "line one\nline two", "line one\nline two"},
        {"single line drops breaks", 0, EditBox::InputMode::SingleLine, "abc\r\ndef\n", "abcdef"},
        {"cut to the limit", 5, EditBox::InputMode::Any, "abcdefgh", "abcde"},
        {"limit counts characters, not bytes", 3, EditBox::InputMode::Any, "Mật khẩu", "Mật"},
        {"exactly the limit", 8, EditBox::InputMode::Any, "12345678", "12345678"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene_->removeAllChildren();
        // The check below reads entry 1, which is the change only if the journal starts with this
        // box's "began".
        journal_.clear();
        EditBox* box = addBox("box", Vec2(400, 240));
        box->setMaxLength(c.maxLength);
        box->setInputMode(c.mode);
        ASSERT_TRUE(testsupport::typeInto(*box, c.typed));
        EXPECT_EQ(box->getText(), c.kept);
        // The delegate is given the fitted text, not what was typed.
        EXPECT_EQ(journal_.at(1), "box changed " + c.kept);
    }
}

TEST_F(EditBoxTest, DisabledBoxClaimsNoTouchAndTakesNoTyping) {
    std::vector<std::string> screen;
    scene_->addChild(testsupport::ProbeLayer::create("screen", &screen));
    EditBox* box = addBox("code", Vec2(400, 240));

    testsupport::tap(Vec2(400, 240));
    box->setEnabled(false);  // while editing: the focus goes without a word
    EXPECT_FALSE(testsupport::touchDispatcher().typeText("abc"));
    testsupport::tap(Vec2(400, 240));
    // Captured from here on, so the single line counted below comes from the box refusing the
    // text, not from the dispatcher having no focused box.
    engine::LogCapture log;
    EXPECT_FALSE(box->typeText("abc"));
    EXPECT_EQ(journal_, Journal{"code began"});
    // One tap, not two: the box swallowed the first while enabled, and the second went through to
    // the layer behind.
    EXPECT_EQ(screen, (Journal{"screen touches began 0", "screen touches ended 0"}));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_NE(engine::dumpTree(box).find(" enabled=0"), std::string::npos);
}

TEST_F(EditBoxTest, BoxLeavingTheSceneGivesUpTheFocus) {
    EditBox* box = addBox("code", Vec2(400, 240));
    // Keeps the box alive once its parent lets go of it.
    const engine::RefPtr<EditBox> kept(box);
    testsupport::tap(Vec2(400, 240));
    box->removeFromParent();
    EXPECT_FALSE(testsupport::touchDispatcher().typeText("abc"));
    // Leaving the scene drops the focus silently, with no "ended".
    EXPECT_EQ(journal_, Journal{"code began"});
}

TEST_F(EditBoxTest, DelegateMayRemoveTheBoxOnReturn) {
    EditBox* box = addBox("code", Vec2(400, 240));
    runFrames(1);  // the box now lives by its parent alone
    delegate_.onReturn = [](EditBox* returned) { returned->removeFromParent(); };
    EXPECT_TRUE(testsupport::typeInto(*box, "abc"));
    // There is no "ended" here: the box was removed during the return, and typing must cope with
    // that in the middle of its own call.
    EXPECT_EQ(journal_, (Journal{"code began", "code changed abc", "code return"}));
    EXPECT_EQ(testsupport::touchDispatcher().getFocusedEditBox(), nullptr);
    runFrames(1);
}

TEST_F(EditBoxTest, ScaledBoxIsTappedOnItsDrawnArea) {
    EditBox* box = addBox("name", Vec2(400, 30));
    box->setContentSize(Size(273, 43));
    // Half the drawn size is 273 * 0.6 / 2 = 81.9 by 43 * 0.6 / 2 = 12.9. A tap 85 to the right
    // therefore misses, though it is inside the unscaled box, and one at 80 and 12 hits.
    box->setScale(0.6f);  // about 164 x 26 on screen
    testsupport::tap(Vec2(400 + 85, 30));
    EXPECT_TRUE(journal_.empty());
    testsupport::tap(Vec2(400 + 80, 30 + 12));
    EXPECT_EQ(journal_, Journal{"name began"});
}

TEST_F(EditBoxTest, BackgroundIsStretchedToTheBoxAndKeepsItsLook) {
    engine::Scale9Sprite* background = engine::Scale9Sprite::create();
    EditBox* box = EditBox::create(Size(200, 32), background);
    box->setFont("arial", 18);
    box->setFontColor(engine::Color3B::black());
    box->setPlaceholderFont("arial", 18);
    EXPECT_EQ(box->getBackground(), background);
    // The background was created without a size and takes that of the box, which also becomes its
    // parent.
    EXPECT_EQ(background->getContentSize(), Size(200, 32));
    EXPECT_EQ(background->getParent(), box);
    EXPECT_EQ(box->getFontName(), "arial");
    EXPECT_EQ(box->getFontSize(), 18);
    EXPECT_EQ(box->getPlaceholderFontSize(), 18);
    EXPECT_EQ(box->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

}  // namespace
