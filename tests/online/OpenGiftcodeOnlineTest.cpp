/*
 * Drives the gift code popup through its buttons and checks which codes it sends, how the cooldown
 * and the free bag cells hold a code back, and what the support and close buttons report. A
 * recording host sits between the root and the popup: it collects the popup's reports and toasts,
 * which the tests compare with the state of the player record. The fixture needs a started and
 * loaded root, and the host has to hang in the running scene before animations can advance with
 * runFrames().
 */
#include "online/OpenGiftcodeOnline.h"

#include <gtest/gtest.h>

#include "app/RootFixture.h"
#include "engine/EditBox.h"
#include "online/GiftCodeForm.h"
#include "screens/common/HostScreen.h"

namespace {

using game::OpenGiftcodeOnline;

/// A popup host that records the popup's reports and toasts; texts come from the root.
class RecordingHost : public game::HostScreen {
public:
    std::vector<std::array<int, 2>> reports;  ///< (code, a)
    std::vector<std::string> toasts;

    // Keeps only the first two numbers of a report; the other two are dropped, so no test here can
    // see them.
    void actionDelegate(int code, int a, int, int) override { reports.push_back({code, a}); }
    void openMessage(const std::string& text) override { toasts.push_back(text); }
    void attach(game::GameplayDelegate* root, game::PlayerClass* player) {
        setGameplayDelegate(root);
        setPlayerRecord(player);
    }
};

class OpenGiftcodeOnlineTest : public roottest::RootFixture {
protected:
    void SetUp() override {
        RootFixture::SetUp();
        ASSERT_NE(startAndLoad(), nullptr);
        player().l.set(2);
        host_ = engine::RefPtr<RecordingHost>(new RecordingHost);
        host_->autorelease();
        host_->attach(root(), &player());
        popup_ = OpenGiftcodeOnline::create();
        popup_->setDelegate(host_.get());
        popup_->setPlayer(&player());
        host_->addChild(popup_.get(), 500, OpenGiftcodeOnline::kTag);
        root()->addChild(host_.get(), 1000);  // running, so the popup's moves play
    }
    // host_ is still null when the ASSERT in SetUp() stopped it early, since the test framework
    // calls TearDown() even then. Both references are given up before the base fixture takes the
    // root down.
    void TearDown() override {
        if (host_) host_->removeFromParent();
        popup_.reset();
        host_.reset();
        RootFixture::TearDown();
    }
    // Sets the text and fires the button directly, without simulated typing or touches.
    void submit(const std::string& code) {
        popup_->getCodeBox()->setText(code);
        popup_->getReceiveButton()->activate();
    }
    // Leaves exactly freeCells of the 99 cells empty: fillBag(9) sets cells 0 to 89, fillBag(99)
    // sets none. Expects 0 to 99.
    void fillBag(int freeCells) {
        player().bagGrid.reset();
        for (int cell = 0; cell < 99 - freeCells; ++cell) player().bagGrid.set(static_cast<std::size_t>(cell));
    }
    // Looks for the send report among all reports, so others beside it do not matter.
    bool sent() const {
        for (const auto& r : host_->reports)
            if (r[0] == OpenGiftcodeOnline::kTag && r[1] == OpenGiftcodeOnline::kSend) return true;
        return false;
    }

    engine::RefPtr<RecordingHost> host_;
    engine::RefPtr<OpenGiftcodeOnline> popup_;
};

TEST_F(OpenGiftcodeOnlineTest, SendsOnlyCodesOfRightFormAndStartsTheCooldown) {
    struct Case {
        const char* code;
        int freeCells;
        bool sends;
    };
    // Codes of 8 or 9 characters pass, 7 or 10 do not. A leading lower-case "v" also demands 10
    // free cells, so "vABCDEFG" passes with 10 and fails with 9, while "VABCDEFG" passes with a
    // full bag.
    const Case cases[] = {
        {"ABCDEFG", 99, false}, {"ABCDEFGH", 0, true},   {"ABCDEFGHI", 0, true}, {"ABCDEFGHIJ", 99, false},
        {"vABCDEFG", 10, true}, {"vABCDEFG", 9, false},  {"VABCDEFG", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " free " + std::to_string(c.freeCells));
        host_->reports.clear();
        host_->toasts.clear();
        // One popup serves all rows, so the cooldown started by a sent code has to be cleared, or
        // it would hold back the next row.
        player().giftCodeCooldown.set(0);
        fillBag(c.freeCells);
        popup_->getMenu()->setEnabled(true);
        submit(c.code);
        EXPECT_EQ(sent(), c.sends);
        if (c.sends) {
            EXPECT_EQ(player().giftCodeCooldown.get(), game::GiftCodeForm::kCooldownSeconds);
            EXPECT_EQ(popup_->getCode(), c.code);
            EXPECT_TRUE(host_->toasts.empty());
        } else {
            EXPECT_EQ(player().giftCodeCooldown.get(), 0u);
            EXPECT_EQ(popup_->getCode(), "");  // the box is emptied
            EXPECT_TRUE(popup_->getMenu()->isEnabled());
            ASSERT_EQ(host_->toasts.size(), 1u);
            // The row with 9 free cells is the only one refused for lack of room; the other
            // refused rows have a wrong length.
            const std::string expected = c.freeCells == 9 ? game::GiftCodeForm::voteRoomText(player())
                                                          : root()->getText(game::GiftCodeForm::kTextWrongLength);
            EXPECT_EQ(host_->toasts[0], expected);
        }
    }
}

// The code itself has the right form, so the running cooldown is the only thing that can stop it.
// The refusal neither restarts nor shortens the 11 seconds.
TEST_F(OpenGiftcodeOnlineTest, CooldownShowsTheSecondsLeftAndSendsNothing) {
    player().giftCodeCooldown.set(11);
    submit("ABCDEFGH");
    EXPECT_FALSE(sent());
    ASSERT_EQ(host_->toasts.size(), 1u);
    EXPECT_EQ(host_->toasts[0], "Please wait...(11 seconds)");
    EXPECT_TRUE(popup_->getMenu()->isEnabled());
    EXPECT_EQ(player().giftCodeCooldown.get(), 11u);
}

TEST_F(OpenGiftcodeOnlineTest, SupportButtonSavesThenAsksAboutThePage) {
    popup_->getSupportButton()->activate();
    // The order counts here: the save report {28, 0} has to come before the question {7777, 1}.
    EXPECT_EQ(host_->reports, (std::vector<std::array<int, 2>>{{28, 0}, {7777, 1}}));
    EXPECT_FALSE(popup_->getMenu()->isEnabled());
}

TEST_F(OpenGiftcodeOnlineTest, CloseReportsWhenTheAnimationEnds) {
    // Lets the opening animation finish, so that the frames run after the tap belong to the
    // closing one.
    runFrames(30);  // opened
    popup_->getCloseButton()->activate();
    EXPECT_TRUE(host_->reports.empty());
    runFrames(40);
    EXPECT_EQ(host_->reports, (std::vector<std::array<int, 2>>{{2001, 0}}));
}

}  // namespace
