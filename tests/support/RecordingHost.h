#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/GameplayDelegate.h"
#include "core/HeroObject.h"
#include "core/PlayerClass.h"
#include "core/SkillObjectOpen.h"
#include "screens/common/HostScreen.h"

namespace testsupport {

/// A host screen for one popup under test: every core service goes to the real root as
/// in the city, and what the popup asks of its host itself (reports, dialogs, toasts,
/// NPC dialogs, the hero popup) is written down in order.
class RecordingHost : public game::HostScreen {
public:
    static RecordingHost* create(game::GameplayDelegate* root, game::PlayerClass* player) {
        RecordingHost* host = engine::createAutoreleased<RecordingHost>();
        host->setGameplayDelegate(root);
        host->setPlayerRecord(player);
        return host;
    }

    std::vector<std::string> calls;
    /// The text of the last dialog asked for, and the item it showed.
    std::string dialogText;
    int dialogItem = 0;

    void actionDelegate(int code, int a, int b, int c) override {
        note("report " + std::to_string(code) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
             std::to_string(c));
    }
    void viewDialog(int code, int a, int b, const std::string& text, bool okShown, int neededItemId, int cost) override {
        note("dialog " + std::to_string(code) + " " + std::to_string(a) + " " + std::to_string(b) +
             (okShown ? "" : " no OK") + " " + text);
        dialogText = text;
        dialogItem = neededItemId;
    }
    void viewSkillOpen(int code, game::SkillObjectOpen* definition, engine::Vec2 position, int mode) override {
        char at[48];
        std::snprintf(at, sizeof at, " at %.1f %.1f ", position.x, position.y);
        note("skill " + std::to_string(code) + " " + (definition ? std::to_string(definition->i.get()) : "none") + at +
             std::to_string(mode));
    }
    void openMessage(const std::string& text) override {
        note("toast " + text);
        HostScreen::openMessage(text);
    }
    void openNpc(int code, int a, int b) override {
        note("npc " + std::to_string(code) + " " + std::to_string(a) + " " + std::to_string(b));
    }
    void viewHero(int code, game::HeroObject* hero, bool check, engine::RefVector<game::HeroObject>* list) override {
        note("hero " + std::to_string(code) + (hero ? " " + std::to_string(hero->b.get()) : "") +
             (list ? " list " + std::to_string(list->size()) : ""));
    }

    /// The calls since the last look, and a fresh start.
    std::vector<std::string> take() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    std::string getDescription() const override { return "RecordingHost"; }

private:
    void note(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace testsupport
