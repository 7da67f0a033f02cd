/*
 * Lets a test run the city's NPC services without the city's map or its other screens. The
 * services object calls back into this class, which mostly turns each request into a line of text
 * in one list, so a test can compare what was asked for and in what order. Views are the
 * exception: they really are attached as children and their tags tracked, so code that looks at
 * open views sees a consistent state. Dialog text and detail popups are kept apart from the call
 * list.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/HeroClass.h"
#include "core/GameplayDelegate.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "core/WorldObject.h"
#include "screens/city/CityNpcHost.h"
#include "screens/city/CityNpcServices.h"
#include "screens/common/HostScreen.h"
#include "screens/common/OpenViewList.h"

namespace citytest {

/// Stands in for the city around its NPC services: the root's services come through
/// the host screen as in the city, and every opener, lock and journey is written down.
class NpcServicesCity : public game::HostScreen, public game::CityNpcHost {
public:
    // The delegate and player are set before the services are built on them. The city is passed
    // twice, once for each role the services need, and player is dereferenced, so it must not be
    // null.
    static NpcServicesCity* create(game::GameplayDelegate* root, game::PlayerClass* player) {
        NpcServicesCity* city = engine::createAutoreleased<NpcServicesCity>();
        city->setGameplayDelegate(root);
        city->setPlayerRecord(player);
        city->builder_.setDelegate(city);
        city->builder_.setPlayer(player);
        city->services_ = std::make_unique<game::CityNpcServices>(*city, *city, *player);
        return city;
    }
    // Valid only on an object made by create, which fills the pointer.
    game::CityNpcServices& services() { return *services_; }

    std::vector<std::string> calls;
    game::OpenViewList views;
    engine::RefVector<game::MonterObject> figures;

    // --- the city's own ActionDelegate operations
    void openNpc(int code, int a, int b) override { services_->openNpc(code, a, b); }
    // The last argument is not written down, so a test cannot tell reports apart by c.
    void actionDelegate(int code, int a, int b, int c) override {
        note("report " + std::to_string(code) + " " + std::to_string(a) + " " + std::to_string(b));
    }
    // The text goes to dialogText, where a later dialog overwrites it. The line holds the numbers,
    // and " no OK" is added only when the button is hidden: code 5 with zeros gives "dialog 5 0 0
    // 0 0 no OK".
    void viewDialog(int code, int a, int b, const std::string& text, bool okShown, int neededItemId, int cost) override {
        note("dialog " + std::to_string(code) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
             std::to_string(neededItemId) + " " + std::to_string(cost) + (okShown ? "" : " no OK"));
        dialogText = text;
    }
    // Noted and then passed on, so the host screen's own handling of the message still runs.
    void openMessage(const std::string& text) override {
        note("toast " + text);
        HostScreen::openMessage(text);
    }
    std::string dialogText;
    /// The detail popups asked for, apart from the calls: "hero CODE SERIAL", "item CODE SERIAL".
    std::vector<std::string> details;
    // A null hero is written with serial 0 instead of being dereferenced.
    void viewHero(int code, game::HeroObject* hero, bool, engine::RefVector<game::HeroObject>*) override {
        details.push_back("hero " + std::to_string(code) + " " + std::to_string(hero ? hero->b.get() : 0));
    }
    void viewItem(int code, game::ItemObject* item, bool, engine::Vec2, engine::RefVector<game::ItemObject>*,
                  game::HeroObject*) override {
        details.push_back("item " + std::to_string(code) + " " + std::to_string(item ? item->b.get() : 0));
    }

    // --- CityNpcHost
    const game::OpenViewList& openViews() const override { return views; }
    // The child and its tag are added together; closeView and closeViews rely on the two staying
    // in step.
    void addView(engine::Node* view, int z, int tag) override {
        addChild(view, z, tag);
        views.append(tag);
        note("addView " + std::to_string(tag) + " " + std::to_string(z));
    }
    // The note is written only if the tag was listed, so closing a view that is not open leaves no
    // line.
    void closeView(int tag) override {
        removeChildByTag(tag, true);
        if (views.removeFirst(tag)) note("closeView " + std::to_string(tag));
    }
    // Views go in list order, first opened first. One line is written however many were open, even
    // none.
    void closeViews() override {
        while (!views.empty()) removeChildByTag(views.popFront(), true);
        note("closeViews");
    }
    void removeHeroForm(int mode) override { note("removeHeroForm " + std::to_string(mode)); }
    using engine::Node::removeChild;
    // Leaves the view list and the calls untouched. The using line above keeps the node's own
    // overloads visible, which this one would otherwise hide.
    void removeChild(int tag) override { removeChildByTag(tag, true); }
    void dropDraggedIcon() override {}
    void lockCity() override { note("lock"); }
    void unlockCity() override { note("unlock"); }
    void leaveCity() override { note("leave"); }
    void playClick() override { note("click"); }
    // The city's world is the definition under key 1, whatever map the player is on.
    game::WorldObject* cityWorld() const override { return getPlayer()->worldDefs.objectForKey(1); }
    void travel(int mapId) override { note("travel " + std::to_string(mapId)); }
    void openShop(int shop) override { note("shop " + std::to_string(shop)); }
    void openCube(int a, int b) override { note("cube " + std::to_string(a) + " " + std::to_string(b)); }
    void openHoangkim() override { note("gold sets"); }
    void openMonphai(int heroType) override { note("sect skills " + std::to_string(heroType)); }
    void openSatthu() override { note("assassin"); }
    void openDatau() override { note("delivery"); }
    void openEvent(int event, int level) override {
        note("event " + std::to_string(event) + " " + std::to_string(level));
    }
    void openSmithy0(int mode, int level) override {
        note("forge " + std::to_string(mode) + " " + std::to_string(level));
    }
    void openBatbao(int tag) override { note("batbao " + std::to_string(tag)); }
    void openXinXam(int mode, int level) override { note("sticks " + std::to_string(mode) + " " + std::to_string(level)); }
    void openQuests() override { note("quests"); }
    void openArchi() override { note("achievements"); }
    void viewAdsGifttime() override { note("check-in"); }
    void removeNpcFromMap(int npcId) override { note("remove npc " + std::to_string(npcId)); }
    // Points at the public list, so figures a test puts there are what the services see.
    const engine::RefVector<game::MonterObject>* mapFigures() const override { return &figures; }
    game::HeroClass* unitBuilder() override { return &builder_; }
    void feedLine(int kind, const std::string& text) override { note("feed " + std::to_string(kind) + " " + text); }

    std::string getDescription() const override { return "NpcServicesCity"; }

private:
    void note(std::string call) { calls.push_back(std::move(call)); }

    // Held by pointer because the services need the city and the player at construction, and the
    // player is known only inside create.
    std::unique_ptr<game::CityNpcServices> services_;
    game::HeroClass builder_;
};

}  // namespace citytest
