/*
 * Lets a test drive item drags against a view whose contents it chooses. The view is made by
 * create, or put in an open view's place by replace, and then filled through hold, which remembers
 * each icon with its resting place. Touches look icons up in that record, and resetTouch uses it
 * to put a detached icon back. Several of the interface calls do nothing but add their name to a
 * list, which the test reads afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BagItemObject.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "screens/common/HostScreen.h"
#include "views/ItemDragView.h"

namespace testsupport {

/// An item view of our own: a rectangle of the design space holding item icons made by the
/// real factory. It takes every drop that lands inside it and writes down what the screen
/// asks of it.
class ItemHolderView : public engine::Node, public game::ItemDragView {
public:
    static ItemHolderView* create(game::PlayerClass& player, engine::Rect bounds) {
        auto* view = engine::createAutoreleased<ItemHolderView>();
        view->player_ = &player;
        // Anchored at its origin corner, so the bounding box that setTouchEnd tests matches the
        // given bounds.
        view->setAnchorPoint(engine::Vec2());
        view->setPosition(bounds.origin);
        view->setContentSize(bounds.size);
        return view;
    }

    /// A holder in place of the screen's child `tag`, at its z and tag; none when the screen
    /// shows no such child.
    static ItemHolderView* replace(engine::Node& screen, int tag, game::PlayerClass& player, engine::Rect bounds) {
        engine::Node* shown = screen.getChildByTag(tag);
        // An ASSERT cannot be used in a function that returns a pointer, so a missing view is
        // recorded as a failure and the caller gets null to check.
        EXPECT_NE(shown, nullptr) << "view " << tag << " did not open";
        if (!shown) return nullptr;
        // Read before the removal, which may free the old view.
        const int z = shown->getLocalZOrder();
        screen.removeChild(shown, true);
        ItemHolderView* view = create(player, bounds);
        screen.addChild(view, z, tag);
        return view;
    }

    /// Shows the item's icon centred on a design-space point.
    void hold(game::HostScreen& screen, game::ItemObject* item, engine::Vec2 at) {
        game::ItemObjectOpen* definition = player_->itemDefs.objectForKey(item->a.get());
        game::BagItemObject* icon =
            screen.getBagItemObject(nullptr, nullptr, item, definition, false, false, false, nullptr);
        // A failure here leaves hold only, with nothing added or remembered; the calling test runs
        // on.
        ASSERT_NE(icon, nullptr);
        // The conversion depends on where the view stands, so the view must be in its place on the
        // screen before it is filled.
        icon->setPosition(convertToNodeSpace(at));
        addChild(icon);
        homes_.push_back({icon, icon->getPosition()});
    }
    void showHero(game::HeroObject* hero) { hero_ = hero; }

    bool wasAsked(const std::string& call) const {
        for (const std::string& c : calls_)
            if (c == call) return true;
        return false;
    }
    const std::vector<std::string>& calls() const { return calls_; }

    game::BagItemObject* setTouchBegin(engine::Vec2 point) override {
        const engine::Vec2 local = convertToNodeSpace(point);
        // Icons overlap in favour of the one held first, and an icon taken out of the view is
        // passed over until it is back.
        for (const Home& home : homes_)
            if (home.icon->getParent() == this && home.icon->getBoundingBox().containsPoint(local))
                return home.icon.get();
        return nullptr;
    }
    bool setTouchEnd(game::BagItemObject*, game::ItemObject*, engine::Vec2 point) override {
        calls_.push_back("setTouchEnd");
        // The point is compared unconverted with a box in the parent's space, so the parent must
        // share the space of the touch points.
        return getBoundingBox().containsPoint(point);
    }
    void removeTouch(game::BagItemObject*, game::ItemObject*) override { calls_.push_back("removeTouch"); }
    void resetTouch(game::BagItemObject* icon, game::ItemObject*) override {
        calls_.push_back("resetTouch");
        for (const Home& home : homes_) {
            // An icon that still has a parent is left where it is; only a detached one goes home.
            if (home.icon.get() != icon || icon->getParent()) continue;
            icon->setPosition(home.position);
            addChild(icon);
        }
    }
    void updateItemTouchBegin(game::ItemObject*) override { calls_.push_back("updateItemTouchBegin"); }
    game::ItemObject* getItemByIdrd(int serial) override {
        // The bag is searched first, then the card slots, then the shown hero's items; the first
        // match wins.
        for (const engine::RefVector<game::ItemObject>* list : {&player_->bag, &player_->cardSlots})
            for (game::ItemObject* item : *list)
                if (item->b.get() == serial) return item;
        if (hero_)
            for (game::ItemObject* item : hero_->it)
                if (item->b.get() == serial) return item;
        return nullptr;
    }
    void updateCheck() override { calls_.push_back("updateCheck"); }
    void addItemIn(game::ItemObject*) override { calls_.push_back("addItemIn"); }
    void removeItemIn(game::ItemObject*) override { calls_.push_back("removeItemIn"); }
    void saveItemIn() override { calls_.push_back("saveItemIn"); }
    void updateHeroUpcView() override { calls_.push_back("updateHeroUpcView"); }
    game::HeroObject* shownHero() const override { return hero_; }

    std::string getDescription() const override { return "ItemHolderView"; }

private:
    struct Home {
        // The reference keeps the icon alive while a drag has it out of the view.
        engine::RefPtr<game::BagItemObject> icon;
        engine::Vec2 position;
    };
    // Neither the player nor the hero is owned, so both must outlive their use here; the hero
    // stays null until showHero.
    game::PlayerClass* player_ = nullptr;
    game::HeroObject* hero_ = nullptr;
    std::vector<Home> homes_;
    std::vector<std::string> calls_;
};

/// The icon that follows the finger over a screen (its sprite at z 3000), or none.
inline engine::Sprite* floatingIconOf(const engine::Node& screen) {
    // A child at this z that is no sprite is skipped, and the search goes on.
    for (engine::Node* child : screen.getChildren())
        if (child->getLocalZOrder() == 3000)
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return sprite;
    return nullptr;
}

}  // namespace testsupport
