/*
 * Helpers that embed the bag panel in a popup and dress its slot icons. build places the backing
 * picture and the panel, of finds that panel again by its tag and gives null when it is absent,
 * and dress has the host make an icon that the popup then shows. Nothing is stored here, so the
 * popup's children are the whole state.
 */
#include "views/summon/BagPanelSide.h"

#include "core/ActionDelegate.h"
#include "core/BagBoxObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "engine/Sprite.h"
#include "views/CardBagView.h"
#include "views/ItemIcons.h"

namespace game {
namespace {

constexpr int kIconZ = 100;
constexpr int kSideZ = 1;
constexpr int kPanelZ = 500;

}  // namespace

void BagPanelSide::build(engine::Sprite& popup, ActionDelegate* host, PlayerClass* player, int ownerTag, int ownerArg) {
    engine::Sprite* side = engine::Sprite::createWithSpriteFrameName("formview3.png");
    side->setContentSize(engine::Size(CardBagView::kWidth, CardBagView::kHeight));
    side->setPosition(CardBagView::kX, CardBagView::kY);
    popup.addChild(side, kSideZ);
    CardBagView* bag = CardBagView::create();
    bag->setDelegate(host);
    bag->setPlayer(player, false, false, ownerTag, ownerArg);
    popup.addChild(bag, kPanelZ, CardBagView::kTag);
}

CardBagView* BagPanelSide::of(const engine::Node& popup) {
    return dynamic_cast<CardBagView*>(popup.getChildByTag(CardBagView::kTag));
}

// Inverting the popup's own transform undoes its position and scale, so a host point compares
// directly with slot positions.
engine::Vec2 BagPanelSide::local(const engine::Node& popup, engine::Vec2 point) {
    return popup.getNodeToParentTransform().inverse().apply(point);
}

// Null means no icon was placed: the item, its definition or the box is missing, or the host made
// none.
BagItemObject* BagPanelSide::dress(engine::Node& popup, ActionDelegate& host, PlayerClass& player, BagItemObject* icon,
                                   ItemObject* item, BagBoxObject* box) {
    ItemObjectOpen* definition = item ? player.itemDefs.objectForKey(item->a.get()) : nullptr;
    if (!definition || !box) return nullptr;
    BagItemObject* dressed = host.getBagItemObject(icon, box, item, definition, false, false, true, nullptr);
    if (!dressed) return nullptr;
    dressed->setPosition(box->getPosition());
    adoptIcon(popup, *dressed, kIconZ);
    return dressed;
}

}  // namespace game
