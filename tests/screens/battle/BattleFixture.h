#pragma once

#include <gtest/gtest.h>

#include <string>

#include "battle/MapClass.h"
#include "core/ItemObject.h"
#include "engine/AudioEngine.h"
#include "engine/Menu.h"
#include "screens/battle/ControlSkillPlay.h"
#include "screens/battle/play.h"
#include "screens/city/CityServicesFixture.h"

namespace battletest {

/// A character of our own entering a battle map through the root as the city's travel
/// does, after the city has gone.
class BattleFixture : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(30);
    }

    game::play* enterBattle(int map) {
        character().map.set(map);
        resealCharacter();
        player().inPlay.set(true);
        root()->addModel(3, 0);
        root()->removeModel(1, true, true);
        runFrames(1);
        return shownBattle();
    }
    /// Takes the entered map's own line-up off again, and its toast, for tests of an empty map.
    void clearLineUp() {
        game::MapClass& map = *battle().getMap();
        const engine::RefVector<game::MonterObject> standing = map.enemyUnits;
        for (game::MonterObject* unit : standing) map.removeHeroEp(unit, true);
        root()->removeChildByTag(game::GameControl::kToastTag);
    }
    /// Map 50 entered, once, and emptied of its line-up.
    game::play& onMap50() {
        if (!shownBattle()) {
            enterBattle(50);
            clearLineUp();
        }
        return battle();
    }
    game::play* shownBattle() const { return dynamic_cast<game::play*>(root()->getChildByTag(3)); }
    game::play& battle() const { return *shownBattle(); }

    /// A stack of `count` pieces of a battle consumable in the bag.
    game::ItemObject* givePotions(int definition, int count) {
        game::ItemObject* item =
            testsupport::makeItem(character(), {.definition = definition, .serial = nextSerial_++, .level = count});
        player().bag.pushBack(item);
        return item;
    }

    std::string battleLabel(int tag) const {
        const auto* label = dynamic_cast<const engine::Label*>(battle().getChildByTag(tag));
        return label ? label->getString() : "<no label>";
    }
    engine::Menu* hudMenu() const { return dynamic_cast<engine::Menu*>(battle().getChildByTag(game::play::kMenuTag)); }
    /// The back key, the heads-up menu and the skill bar's menu, all on.
    bool controlsOn() const {
        engine::Node* skills = battle().getChildByTag(game::ControlSkillPlay::kMenuTag);
        return battle().isKeyboardEnabled() && hudMenu()->isEnabled() &&
               (!skills || static_cast<engine::Menu*>(skills)->isEnabled());
    }
    /// What the child under `tag` names itself in the scene dump; "<none>" for no child.
    std::string viewName(int tag) const {
        const engine::Node* view = battle().getChildByTag(tag);
        return view ? view->getDescription() : "<none>";
    }
    /// The counter of the HP (index 6) or MP (7) potion button.
    const engine::Label* counter(std::size_t button) const {
        engine::Menu* menu = hudMenu();
        if (!menu || menu->getChildren().size() <= button) return nullptr;
        return dynamic_cast<const engine::Label*>(menu->getChildren()[button]->getChildByTag(game::play::kCounterTag));
    }
    int screenCount() const {
        int screens = 0;
        for (const engine::Node* child : root()->getChildren())
            if (dynamic_cast<const game::GameLayer*>(child)) ++screens;
        return screens;
    }
    std::vector<std::string> sounds() const {
        std::vector<std::string> files;
        for (const engine::AudioEvent& event : engine::AudioEngine::getInstance()->getEvents()) files.push_back(event.file);
        return files;
    }

    /// The toast shown now; "" when none.
    std::string shownToast() const {
        const engine::Node* toast = root()->getChildByTag(game::GameControl::kToastTag);
        const auto* label = toast ? dynamic_cast<const engine::Label*>(toast->getChildByTag(game::GameControl::kToastTag))
                                  : nullptr;
        return label ? label->getString() : "";
    }

private:
    int nextSerial_ = 700;
};

}  // namespace battletest
