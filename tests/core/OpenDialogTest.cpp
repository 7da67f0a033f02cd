// The confirmation dialog: its layouts, its animations and its two answers.
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "WidgetHost.h"
#include "core/DialogDelegate.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/OpenDialog.h"
#include "core/PlayerClass.h"
#include "engine/JavaBridge.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "host/ActivityStandIn.h"
#include "support/TouchInput.h"

namespace {

using Answer = std::array<int, 4>;
constexpr int kNeededItem = 551;
constexpr int kIconNumber = 77;

/// The opener's side: answers are written down, texts are "text <id>".
class RecordingOpener : public game::DialogDelegate {
public:
    void buttonDelegate(int code, int a, int b, int c) override { oks.push_back({code, a, b, c}); }
    void closeDelegate(int code, int a, int b, int c) override { closes.push_back({code, a, b, c}); }
    const std::string& getText(int id) override {
        texts_.push_back("text " + std::to_string(id));
        return texts_.back();
    }

    std::vector<Answer> oks;
    std::vector<Answer> closes;

private:
    std::deque<std::string> texts_;
};

class OpenDialogTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        game::ItemObjectOpen* definition = game::ItemObjectOpen::create();
        definition->i.set(kNeededItem);
        definition->a.set(kIconNumber);
        definition->name.set("Bí kíp");
        player_.itemDefs.setObject(kNeededItem, definition);
        player_.uiScale.set(0.8f);
    }

    void ownNeededItems(int count) {
        for (int i = 0; i < count; ++i) {
            game::ItemObject* item = game::ItemObject::create();
            item->a.set(kNeededItem);
            player_.bag.pushBack(item);
        }
    }
    game::OpenDialog* open(int code, int a, int b, bool okShown, int neededItem, int cost,
                           const std::string& message = "Bạn có chắc không?") {
        game::OpenDialog* dialog = game::OpenDialog::create();
        dialog->setDialogDelegate(&opener_);
        dialog->setPlayer(&player_);
        dialog->setItem(code, a, b, message, okShown, neededItem, cost);
        host_->addChild(dialog, 2000, game::OpenDialog::kTag);
        return dialog;
    }
    /// Labels of the panel other than the message and the captions, by their text.
    static std::vector<engine::Label*> panelLabels(const game::OpenDialog& dialog) {
        std::vector<engine::Label*> labels;
        for (engine::Node* child : dialog.getPanel()->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child); label && label->getTag() != game::OpenDialog::kMessageTag)
                labels.push_back(label);
        return labels;
    }
    static engine::Sprite* icon(const game::OpenDialog& dialog) {
        for (engine::Node* child : dialog.getPanel()->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->getFrameName().starts_with("itemicon"))
                return sprite;
        return nullptr;
    }
    static void press(engine::MenuItem* button) { testsupport::tap(centreOf(*button)); }

    game::PlayerClass player_;
    RecordingOpener opener_;
};

TEST_F(OpenDialogTest, LayoutsFollowTheArguments) {
    struct LayoutCase {
        const char* name;
        bool okShown;
        int neededItem;
        int owned;
        int cost;
        float closeX;
        const char* itemLine;  // null: no needed-item line
        const char* costLine;  // null: no cost line
    };
    const LayoutCase kLayouts[] = {
        {"question", true, 0, 0, 0, 191, nullptr, nullptr},
        {"information", false, 0, 0, 0, 133, nullptr, nullptr},
        {"needed item, none owned", true, kNeededItem, 0, 0, 191, "text 96: 1 Bí kíp (text 66 0)", nullptr},
        {"needed item, two owned", true, kNeededItem, 2, 0, 191, "text 96: 1 Bí kíp (text 66 2)", nullptr},
        {"cost", true, 0, 0, 350, 191, nullptr, "text 249: 350 text 114"},
        {"item and cost", true, kNeededItem, 1, 20, 191, "text 96: 1 Bí kíp (text 66 1)", "text 249: 20 text 114"},
        {"undefined item", true, 999, 0, 0, 191, nullptr, nullptr},
    };
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        player_.bag.clear();
        ownNeededItems(c.owned);
        game::OpenDialog* dialog = open(1, 2, 3, c.okShown, c.neededItem, c.cost);

        EXPECT_EQ(dialog->getOkButton() != nullptr, c.okShown);
        if (c.okShown) {
            EXPECT_EQ(dialog->getOkButton()->getPosition(), engine::Vec2(75, 30));
        }
        EXPECT_EQ(dialog->getCloseButton()->getPosition(), engine::Vec2(c.closeX, 30));
        EXPECT_EQ(dialog->getMenu()->getTag(), game::OpenDialog::kMenuTag);
        EXPECT_EQ(dialog->getMenu()->getLocalZOrder(), 150);

        const engine::Label* itemLine = nullptr;
        const engine::Label* costLine = nullptr;
        for (engine::Label* label : panelLabels(*dialog)) {
            if (label->getString().starts_with("text 96")) itemLine = label;
            if (label->getString().starts_with("text 249")) costLine = label;
        }
        EXPECT_EQ(itemLine != nullptr, c.itemLine != nullptr);
        EXPECT_EQ(icon(*dialog) != nullptr, c.itemLine != nullptr);
        if (itemLine) {
            EXPECT_EQ(itemLine->getString(), c.itemLine);
            EXPECT_EQ(itemLine->getPosition(), engine::Vec2(150, 80));
            EXPECT_EQ(itemLine->getColor(), (c.owned == 0 ? engine::Color3B{255, 0, 0} : engine::Color3B::white()));
            EXPECT_EQ(icon(*dialog)->getFrameName(), "itemicon77.png");
            EXPECT_EQ(icon(*dialog)->getPosition(), engine::Vec2(35, 80));
        }
        EXPECT_EQ(costLine != nullptr, c.costLine != nullptr);
        if (costLine) {
            EXPECT_EQ(costLine->getString(), c.costLine);
            EXPECT_EQ(costLine->getColor(), (engine::Color3B{255, 0, 0}));
            EXPECT_FLOAT_EQ(costLine->getPositionY(), 120);
            EXPECT_NEAR(costLine->getPositionX() - costLine->getContentSize().width * 0.3f, 11, 1e-3);
        }
        dialog->removeFromParent();
    }
}

TEST_F(OpenDialogTest, TheMessageIsWrappedAndHangsFromTheTopLeftOfThePanel) {
    const std::string longMessage(40, 'W');
    game::OpenDialog* dialog = open(1, 0, 0, true, 0, 0, longMessage + " " + longMessage);
    auto* message = dynamic_cast<engine::Label*>(dialog->getPanel()->getChildByTag(game::OpenDialog::kMessageTag));
    ASSERT_NE(message, nullptr);
    EXPECT_GT(message->getStringNumLines(), 1);
    EXPECT_LE(message->getContentSize().width * 0.6f, 255.0f + 1e-3f);
    EXPECT_NEAR(message->getPositionX() - message->getContentSize().width * 0.3f, 11, 1e-3);
    EXPECT_NEAR(message->getPositionY() + message->getContentSize().height * 0.3f, 150, 1e-3);
    EXPECT_EQ(message->getLocalZOrder(), 600);
}

TEST_F(OpenDialogTest, TheOpeningEndsExactlyAtTheMiddleAtFullSize) {
    game::OpenDialog* dialog = open(1, 0, 0, true, 0, 0);
    EXPECT_EQ(dialog->getOpacity(), 0);
    EXPECT_EQ(dialog->getPanel()->getPosition(), engine::Vec2(400, -240));
    EXPECT_FLOAT_EQ(dialog->getPanel()->getScaleX(), 0.0f);
    runFrames(30);
    EXPECT_EQ(dialog->getOpacity(), 255);
    EXPECT_EQ(dialog->getPanel()->getPosition(), engine::Vec2(400, 240));
    EXPECT_FLOAT_EQ(dialog->getPanel()->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(dialog->getPanel()->getScaleY(), 0.8f);
    EXPECT_EQ(dialog->getPanel()->getNumberOfRunningActions(), 0u);
}

TEST_F(OpenDialogTest, OkAnswersOnceWithAllFourValues) {
    ownNeededItems(0);
    game::OpenDialog* dialog = open(-6666, 2029, 5, true, kNeededItem, 0);
    runFrames(30);
    press(dialog->getOkButton());
    press(dialog->getOkButton());
    press(dialog->getCloseButton());
    EXPECT_EQ(opener_.oks, (std::vector<Answer>{{-6666, 2029, 5, kNeededItem}}));
    runFrames(60);
    EXPECT_TRUE(opener_.closes.empty());
    EXPECT_FALSE(dialog->getMenu()->isEnabled());
}

TEST_F(OpenDialogTest, CloseAnswersValueAOnlyForPopupQuestionsAndAtPointFourSeconds) {
    struct CloseCase {
        int code;
        int valueA;
        int answered;
    };
    constexpr CloseCase kCloses[] = {{-6666, 2029, 2029}, {-5555, 2030, 2030}, {0, 7, 0}, {12, 7, 0}};
    for (const CloseCase& c : kCloses) {
        SCOPED_TRACE(c.code);
        opener_.closes.clear();
        game::OpenDialog* dialog = open(c.code, c.valueA, 9, true, 0, 0);
        runFrames(30);
        press(dialog->getCloseButton());
        runFrames(23);
        EXPECT_TRUE(opener_.closes.empty());
        runFrames(1);
        EXPECT_EQ(opener_.closes, (std::vector<Answer>{{c.code, c.answered, 0, 0}}));
        EXPECT_EQ(dialog->getPanel()->getPosition(), engine::Vec2(400, -240));
        EXPECT_EQ(dialog->getOpacity(), 0);
        dialog->removeFromParent();
    }
    EXPECT_TRUE(opener_.oks.empty());
}

TEST_F(OpenDialogTest, ACloseDuringTheOpeningStillAnswersPointFourSecondsLater) {
    game::OpenDialog* dialog = open(-6666, 2029, 9, true, 0, 0);
    runFrames(12);  // the panel is still rising
    press(dialog->getCloseButton());
    runFrames(23);
    EXPECT_TRUE(opener_.closes.empty());
    runFrames(1);
    EXPECT_EQ(opener_.closes, (std::vector<Answer>{{-6666, 2029, 0, 0}}));
    runFrames(30);  // nothing of the opening comes back
    EXPECT_EQ(dialog->getPanel()->getPosition(), engine::Vec2(400, -240));
    EXPECT_FLOAT_EQ(dialog->getPanel()->getScaleX(), 0.0f);
    EXPECT_EQ(opener_.closes.size(), 1u);
}

TEST_F(OpenDialogTest, DestroyingTheDialogRemovesTheBannerAd) {
    host::ActivityStandIn activity;
    engine::JavaBridge::setHost(&activity);
    game::OpenDialog* dialog = open(1, 0, 0, false, 0, 0);
    engine::LogCapture log;
    dialog->removeFromParent();
    runFrames(1);
    EXPECT_TRUE(log.contains("activity: removeAds()"));
    EXPECT_EQ(log.count("remove putname game"), 1);
    engine::JavaBridge::setHost(nullptr);
}

}  // namespace
