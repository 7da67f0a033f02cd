#pragma once

#include <string>
#include <vector>

#include "core/AppObject.h"
#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
#include "core/Checksums.h"
#include "core/HeroObject.h"
#include "engine/MenuItemSprite.h"
#include "items/BagGrid.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/city.h"
#include "support/TouchInput.h"
#include "views/CardBagView.h"
#include "views/ViewTags.h"
#include "views/heroes/HeroView.h"
#include "views/heroes/HeroViewTab1.h"
#include "views/heroes/HeroViewTab2.h"

namespace herotest {

/// The real city entered with a character of level 150, and the hero screen opened on a
/// hero of the test's own through the city's opener.
class HeroScreenFixture : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(150);
    }
    game::city& city() { return *shownCity(); }

    /// A squad hero of level 30 unless the spec says otherwise.
    static testsupport::HeroSpec squadHero(int level = 30) {
        testsupport::HeroSpec spec;
        spec.type = 1;
        spec.serial = 501;
        spec.slot = 1;
        spec.level = level;
        spec.grade = 2;
        return spec;
    }
    game::HeroView* open(const testsupport::HeroSpec& spec, float popupScale = 1.0f) {
        hero = giveHero(spec);
        player().uiScale.set(popupScale);
        if (!shownCity()) enterCity();
        city().openHeroInfo(hero, false, 0, 0);
        return view();
    }
    game::HeroView* view() { return dynamic_cast<game::HeroView*>(city().getChildByTag(game::tags::kHeroView)); }
    game::CardBagView* bag() { return view() ? view()->bagPanel() : nullptr; }
    game::HeroViewTab2* equipment() { return view() ? view()->equipmentTab() : nullptr; }
    game::HeroViewTab1* attributes() { return view() ? view()->attributesTab() : nullptr; }

    /// A bag item moved onto the hero as the city's drag leaves it: worn, in its slot.
    void wear(game::ItemObject* item, int slot) {
        const engine::RefPtr<game::ItemObject> held(item);
        game::BagGrid(player()).updateBox(item, false);
        player().bag.eraseObject(item);
        item->e.set(1);
        item->f.set(slot);
        game::storeCheckWords(*item);
        hero->it.pushBack(item);
    }
    /// Takes the bag down to `free` free cells with items of our own.
    void fillBagLeaving(int free) {
        while (game::BagGrid(player()).freeCells() > free) ASSERT_NE(giveItem(3), nullptr);
    }

    /// A host point (design space) over a node's position inside the hero screen.
    engine::Vec2 onScreen(const engine::Node& node) const {
        return node.getParent()->convertToWorldSpace(node.getPosition());
    }
    /// The design point over a view point of the hero screen, which sits scaled on y.
    engine::Vec2 hostPoint(engine::Vec2 viewPoint) { return view()->getNodeToParentTransform().apply(viewPoint); }
    /// The host point over the centre of bag cell `cell`.
    engine::Vec2 overCell(int cell) {
        const engine::Vec2 inPanel(30.0f + 30.0f * static_cast<float>(cell % 11), 360.0f - 30.0f * static_cast<float>(cell / 11));
        return hostPoint(bag()->getNodeToParentTransform().apply(inPanel));
    }
    /// The host point over slot `slot` of the equipment tab.
    engine::Vec2 overSlot(int slot) {
        return hostPoint(equipment()->getNodeToParentTransform().apply(equipment()->slotAt(slot)->getPosition()));
    }

    /// The city's drop path short of the finger: offered to the view, then applied.
    bool drop(game::ItemObject* item, engine::Vec2 point) {
        game::BagItemObject* icon = iconOf(item);
        return view()->setTouchEnd(icon, item, point);
    }
    game::BagItemObject* iconOf(const game::ItemObject* item) {
        for (game::BagItemObject* icon : bag()->itemViews())
            if (icon->value.get() == item->b.get()) return icon;
        if (equipment())
            for (game::BagItemObject* icon : equipment()->wornIcons())
                if (icon->value.get() == item->b.get()) return icon;
        return nullptr;
    }

    game::HeroObject* hero = nullptr;
};

}  // namespace herotest
