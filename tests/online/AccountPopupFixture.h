#pragma once

#include <string>
#include <vector>

#include "app/GameControl.h"
#include "core/NaptheDelegate.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "screens/start/StartFixture.h"
#include "support/TouchInput.h"

namespace accounttest {

/// The owner of a popup as far as the popup can tell: what it was told.
class RecordingOwner : public game::NaptheDelegate {
public:
    struct Report {
        int code;
        int value;
        int extra;
        bool operator==(const Report&) const = default;
    };

    void OkNap(int code, int value, int extra) override { reports.push_back({code, value, extra}); }
    void OpenMess(const std::string& text) override { messages.push_back(text); }
    void CancelNap() override { ++cancels; }

    std::vector<Report> reports;
    std::vector<std::string> messages;
    int cancels = 0;
};

/// The game started to its title menu, for the account popups: the root gives them
/// texts, sounds and toasts, and the test taps them where the player would.
class AccountPopupFixture : public starttest::StartFixture {
protected:
    /// Adds the popup to the running game and lets its opening finish.
    void showPopup(engine::Node* popup) {
        root()->addChild(popup, 5000, 2000);
        runFrames(30);
    }
    static void tapNode(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        testsupport::tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    static bool typeInto(engine::EditBox* box, const std::string& text) {
        return box != nullptr && testsupport::typeInto(*box, text);
    }
    /// The text of the toast shown now; "" when none.
    std::string toastText() const {
        engine::Node* toast = root()->getChildByTag(game::GameControl::kToastTag);
        auto* label = toast ? dynamic_cast<engine::Label*>(toast->getChildByTag(game::GameControl::kToastTag)) : nullptr;
        return label ? label->getString() : "";
    }
    void clearToast() { root()->removeChildByTag(game::GameControl::kToastTag, true); }

    RecordingOwner owner_;
};

}  // namespace accounttest
