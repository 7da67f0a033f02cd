/*
 * Shared base for the shop tests: it opens a ShopView on the recording host, fixes the random
 * picks that fill its listing, and reads the listing back as plain ids. Picks have to be scripted
 * before openShop(), since the listing is drawn while the shop opens. Item definitions are handed
 * out by reference from the player's own table, so a test's changes stay until it restores and
 * reseals them.
 */
#pragma once

#include <deque>
#include <vector>

#include "core/BagItemObject.h"
#include "core/ControlObject.h"
#include "core/ItemObjectOpen.h"
#include "engine/Random.h"
#include "views/world/ShopView.h"
#include "views/world/ShopViewGo.h"
#include "views/world/WorldViewFixture.h"

namespace shoptest {

/// A shop opened on the recording host as the city opens it, with readers for its listing.
class ShopFixture : public worldtest::WorldViewFixture {
protected:
    void TearDown() override {
        engine::Random::clearScript();
        WorldViewFixture::TearDown();
    }

    game::ShopView* openShop(int shop, float scale = 1.0f) {
        // A test may open several shops in turn; removing the old one keeps lookups by tag on the
        // newest.
        host_->removeChildByTag(game::ShopView::kTag, true);
        game::ShopView* view = game::ShopView::create();
        view->setDelegate(host_);
        view->setScaleY(scale);
        view->setPlayer(&player(), shop);
        view->openShop(shop);
        host_->addChild(view, game::ShopView::kZ, game::ShopView::kTag);
        return view;
    }
    /// Draws that all pick index `index` of `count` candidates.
    static void scriptPicks(int index, int count, int draws) {
        // Takes the middle of slice `index` when 0 to 2^31 is cut into `count` equal parts, away
        // from rounding at the edges. Index 0 of 4 gives 2^30 / 4 = 268,435,456, inside the first
        // slice, which ends at 536,870,912. With 0 <= index < count the result fits an int, but
        // the product needs long long.
        const long long value = (2'147'483'648LL * index + 2'147'483'648LL / 2) / count;
        engine::Random::script(std::deque<int>(static_cast<std::size_t>(draws), static_cast<int>(value)));
    }

    static std::vector<int> gridIds(const game::ShopView& shop) {
        std::vector<int> ids;
        for (const game::BagItemObject* good : shop.gridGoods()) ids.push_back(good->value.get());
        return ids;
    }
    static std::vector<int> buttonIds(const game::ShopView& shop) {
        std::vector<int> ids;
        for (const game::ControlObject* button : shop.premiumButtons()) ids.push_back(static_cast<int>(button->value1.get()));
        return ids;
    }
    static game::ShopViewGo* popupOf(const game::ShopView& shop) {
        // Gives null when no popup is open, which tests use to check that it has closed.
        return dynamic_cast<game::ShopViewGo*>(shop.getChildByTag(game::ShopView::kPopupTag));
    }

    // The lookup is dereferenced unchecked, so the id must exist in the table.
    game::ItemObjectOpen& definition(int id) { return *player().itemDefs.objectForKey(id); }
    void reseal(game::ItemObjectOpen& item) {
        // Recomputes the record's check from its present fields, so it belongs after the last
        // change to them.
        item.staticCheck.set(root()->getStaticCk(1, &item, nullptr, nullptr, nullptr, nullptr, nullptr));
    }
    /// A genuine definition of the test's own.
    game::ItemObjectOpen& addDefinition(int id, int type, int width, int height) {
        game::ItemObjectOpen* item = game::ItemObjectOpen::create();
        item->i.set(id);
        item->a.set(id);
        item->t.set(type);
        item->c.set(width);
        item->h.set(height);
        item->z.set(10);
        reseal(*item);
        player().itemDefs.setObject(id, item);
        return *item;
    }
    /// A host point for a point of the shop's own space, at popup scale `scale`.
    static engine::Vec2 hostPoint(engine::Vec2 local, float scale) { return {local.x, 240.0f + (local.y - 240.0f) * scale}; }
};

}  // namespace shoptest
