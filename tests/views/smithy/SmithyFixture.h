#pragma once

#include <string>

#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
#include "core/Checksums.h"
#include "core/ItemObject.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "items/BagGrid.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/city.h"
#include "support/TouchInput.h"
#include "views/CardBagView.h"
#include "views/ViewTags.h"
#include "views/smithy/SmithyView0.h"

namespace smithytest {

/// The real city entered with a character of level 60 and a million silver, and the forge
/// opened through the city's opener; items move by the finger, as the player moves them.
class SmithyFixture : public citytest::CityServicesFixture {
protected:
    static constexpr int kFrames2s = 130;
    static constexpr int kDialogFrames = 30;

    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(60);
        setSilver(1'000'000);
        enterCity();
    }
    game::city& city() { return *shownCity(); }

    game::SmithyView0* open(int mode, float popupScale = 1.0f) {
        player().uiScale.set(popupScale);
        city().openSmithy0(mode, 0);
        return forge();
    }
    void closeForge() { city().closeView(game::tags::kSmithyView0); }
    game::SmithyView0* forge() {
        return dynamic_cast<game::SmithyView0*>(city().getChildByTag(game::tags::kSmithyView0));
    }
    game::CardBagView* bag() { return forge() ? forge()->bagPanel() : nullptr; }

    /// The design point over a point of the forge, which sits scaled on y.
    engine::Vec2 hostPoint(engine::Vec2 local) { return forge()->getNodeToParentTransform().apply(local); }
    engine::Vec2 overSlot(int slot) { return hostPoint(forge()->slotAt(slot)->getPosition()); }
    engine::Vec2 overCell(int cell) {
        const engine::Vec2 inPanel(30.0f + 30.0f * static_cast<float>(cell % 11), 360.0f - 30.0f * static_cast<float>(cell / 11));
        return hostPoint(bag()->getNodeToParentTransform().apply(inPanel));
    }

    /// An item of the real factory, shown by the open forge's bag panel.
    game::ItemObject* bagItem(int definitionId) {
        game::ItemObject* item = giveItem(definitionId);
        if (item && bag()) bag()->addItemToBag(item->b.get());
        return item;
    }
    /// The finger takes the item from its bag cell onto a forge slot.
    void dragIn(const game::ItemObject* item, int slot = 0) {
        testsupport::drag(overCell(item->f.get()), overSlot(slot), 8);
        runFrames(1);
    }
    /// The finger lifts the item in a slot and puts it back on the same slot.
    void dragBack(int slot) {
        testsupport::touchDown(overSlot(slot));
        testsupport::touchMove(overSlot(slot) + engine::Vec2(40, 0));
        testsupport::touchMove(overSlot(slot));
        testsupport::touchUp(overSlot(slot));
        runFrames(1);
    }
    void dragOut(const game::ItemObject* item, int cell) {
        testsupport::drag(overSlot(item->f.get()), overCell(cell), 8);
        runFrames(1);
    }
    /// The forge button, then the dialog's OK once it has come in; the effect then runs.
    void askAndConfirm() {
        testsupport::tap(hostPoint({205.0f, 30.0f}));
        runFrames(kDialogFrames);
        testsupport::tap({335.0f, 180.0f});
        runFrames(1);
    }
    /// The same, and the effect's two seconds.
    void forgeAndConfirm() {
        askAndConfirm();
        runFrames(kFrames2s);
    }
    /// A parked item as a saved game holds it: in state 3, its cell the slot, no bag cells.
    void parkAsSaved(game::ItemObject* item, int slot, int mode) {
        game::BagGrid(player()).updateBox(item, false);
        item->e.set(game::SmithyView0::kParked);
        item->f.set(slot);
        character().lr.set(mode);
        resealCharacter();
    }
    void fillBag() {
        while (game::BagGrid(player()).freeCells() > 0) ASSERT_NE(giveItem(3), nullptr);
    }

    bool forgeButtonOn() { return forge()->button(game::SmithyView0::kForgeButton)->isEnabled(); }
    std::string line(int tag) {
        const engine::Label* label = forge()->line(tag);
        return label ? label->getString() : "<none>";
    }
    engine::Color3B colour(int tag) { return forge()->line(tag)->getColor(); }
    game::ItemObject* parkedIn(int slot) {
        for (game::ItemObject* item : player().bag)
            if (item->e.get() == game::SmithyView0::kParked && item->f.get() == slot) return item;
        return nullptr;
    }
    int parkedCount() {
        int count = 0;
        for (const game::ItemObject* item : player().bag) count += item->e.get() == game::SmithyView0::kParked;
        return count;
    }
};

}  // namespace smithytest
