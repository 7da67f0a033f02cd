/*
 * Lets tests put items into the bag, drag them between the bag panel and a storage chest through
 * the city's touches, and then look at the chest file directly. A test opens the chests, places
 * items in bag cells, asks for the drop point over a cell and moves an item's icon there. The file
 * helpers go round the screen: they decode, replace or count what is stored under the player's id
 * and a chest code, chest 1 by default.
 */
#pragma once

#include <string>

#include <pugixml.hpp>

#include "core/BagItemObject.h"
#include "core/ChestFile.h"
#include "core/ChestStamps.h"
#include "core/ItemFile.h"
#include "core/Checksums.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "engine/FileUtils.h"
#include "items/BagGrid.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/city.h"
#include "support/InSaveBatch.h"
#include "support/TouchInput.h"
#include "views/CardBagView.h"
#include "views/ViewTags.h"
#include "views/items/CubeView.h"

namespace cubetest {

constexpr int kChest1 = 22222;
constexpr int kRing = 3;    // 1 x 1
constexpr int kPlate = 20;  // 2 x 4

/// The real city with the storage chests opened through its opener, and the chest files
/// read as they lie in the writable folder.
class CubeViewFixture : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(30);
        game::ChestStamps::storeCheck(player());
        player().bag.clear();
        // The grid is reset together with the bag, or cells of the removed items would still count
        // as taken.
        player().bagGrid.reset();
    }
    game::city& city() { return *shownCity(); }
    game::CubeView* open(float popupScale = 1.0f) {
        // The scale is set before opening, so the new view is built at it; a view already open is
        // closed first, so each call gives a fresh one.
        player().uiScale.set(popupScale);
        if (!shownCity()) enterCity();
        if (view()) city().closeView(game::tags::kCubeView);
        city().openCube(0, 0);
        return view();
    }
    game::CubeView* view() { return dynamic_cast<game::CubeView*>(city().getChildByTag(game::tags::kCubeView)); }

    /// One item of our own in the bag at `cell`, with sound words.
    game::ItemObject* bagItem(int definition, int cell) {
        game::ItemObject* item = giveItem(definition);
        if (!item) return nullptr;
        game::BagGrid grid(player());
        // The old cells are freed while f still names them; only then does f change and the new
        // cells get taken.
        grid.updateBox(item, false);
        item->f.set(cell);
        grid.updateBox(item, true);
        // Stamped with a source as the bag's own items are.
        root()->addFridx(item, 1, game::addFridxCheck(definition, 1));
        // Comes after f and the stamp are set, so that the words match the item's final state.
        game::storeCheckWords(*item);
        if (shownCity() && view()) view()->bagPanel()->addItemToBag(item->b.get());
        return item;
    }

    // --- points, in design space
    engine::Vec2 overChestCell(int cell) {
        // Ten cells of 30 units to a row, counted downwards from cell 0 at (85, 370): cell 23 is
        // column 3, row 2, at (175, 310).
        const engine::Vec2 inView(85.0f + 30.0f * static_cast<float>(cell % 10), 370.0f - 30.0f * static_cast<float>(cell / 10));
        return view()->getNodeToParentTransform().apply(inView);
    }
    engine::Vec2 overBagCell(int cell) {
        // Eleven cells to a row here, so cell 12 is at (60, 330) in the panel; the panel's
        // transform is applied first and the view's second.
        const engine::Vec2 inPanel(30.0f + 30.0f * static_cast<float>(cell % 11), 360.0f - 30.0f * static_cast<float>(cell / 11));
        return view()->getNodeToParentTransform().apply(view()->bagPanel()->getNodeToParentTransform().apply(inPanel));
    }
    game::BagItemObject* iconOf(const game::ItemObject* item) {
        for (game::BagItemObject* icon : view()->icons())
            if (icon->value.get() == item->b.get()) return icon;
        for (game::BagItemObject* icon : view()->bagPanel()->itemViews())
            if (icon->value.get() == item->b.get()) return icon;
        return nullptr;
    }
    /// The finger on the item's icon, dragged to `to` through the city's touches.
    void dragItem(const game::ItemObject* item, engine::Vec2 to) {
        game::BagItemObject* icon = iconOf(item);
        ASSERT_NE(icon, nullptr) << "no icon for item " << item->b.get();
        const engine::Vec2 from = icon->getParent()->convertToWorldSpace(icon->getPosition());
        testsupport::drag(from, to);
        runFrames(1);
    }

    // --- the files
    std::string chestPath(int code = kChest1) const {
        return writable(game::SaveFileNames::chestFile(player().character->id.get(), code));
    }
    std::string bytes(int code = kChest1) const {
        return engine::FileUtils::getInstance()->getStringFromFile(chestPath(code));
    }
    pugi::xml_document chestDocument(int code = kChest1) const {
        pugi::xml_document document;
        game::EnvelopeRead read = game::SaveEnvelope::readFile(chestPath(code), player().saveKey);
        // An unreadable file leaves the document empty, so recordCount reports 0 for it.
        if (read) document.reset(*read.document);
        return document;
    }
    void rewriteChest(const pugi::xml_document& document, int code = kChest1) {
        ASSERT_TRUE(game::SaveEnvelope::writeFile(document, chestPath(code), player().saveKey));
    }
    void writeBytes(const std::string& contents, int code = kChest1) {
        ASSERT_TRUE(game::SaveEnvelope::writeSealedFile(contents, chestPath(code)));
    }
    int recordCount(int code = kChest1) const {
        // Kept in a local because the nodes only point into it.
        const pugi::xml_document document = chestDocument(code);
        const auto records = document.child("at").children("a");
        return static_cast<int>(std::distance(records.begin(), records.end()));
    }
    game::ChestFile chestFile() { return game::ChestFile(player(), city()); }
    /// A chest written as the game writes one: in one save with the item file holding its counter.
    bool writeChest(int code, const engine::RefVector<game::ItemObject>& items) {
        // The item file is saved only if the chest was written, and the result is true only if
        // both succeed.
        return testsupport::inSaveBatch([&] { return chestFile().write(code, items) && game::ItemFile::save(player()); });
    }
};

}  // namespace cubetest
