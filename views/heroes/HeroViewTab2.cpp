/*
 * Shows a hero's figure, name, grade, stars and equipment slots, and handles items dragged onto or
 * off those slots. setPlayer builds the slots first and then an icon for each worn item that
 * passes its checks. A drag starts in setTouchBegin, which finds the icon, and ends in
 * setTouchEnd, which tests the drop and places the item; resetTouch puts an icon back in its slot.
 * An item's f is its slot number, and that number indexes kSlotRows and slots_ alike, so the two
 * must keep the same order.
 */
#include "views/heroes/HeroViewTab2.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
#include "core/FieldCodes.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "core/WearerCheck.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"
#include "views/ItemIcons.h"
#include "views/ViewReads.h"

namespace game {
namespace {

// itemType is the definition type the slot accepts. Width and height size the box, and their
// halves centre the type picture: a 60 by 120 box puts it at 30, 60.
struct SlotRow {
    int itemType;
    const char* frame;
    float width;
    float height;
    float x;
    float y;
};

// The row index is the slot number kept in worn items, so reordering rows would move equipment to
// other slots. Type 3 has two rows, slots 2 and 3, so two such items can be worn.
constexpr std::array<SlotRow, HeroViewTab2::kSlots> kSlotRows{{
    {1, "mvitemct8.png", 60, 120, 386, 247},
    {2, "mvitemct2_n.png", 60, 30, 386, 330},
    {3, "mvitembag1.png", 30, 30, 229, 247},
    {3, "mvitembag1.png", 30, 30, 229, 209},
    {4, "mvitemct2_d.png", 30, 60, 229, 156},
    {5, "mvitemct4.png", 60, 60, 300, 343},
    {6, "mvitemct6.png", 60, 90, 300, 260},
    {7, "mvitemct2_d.png", 30, 60, 229, 300},
    {8, "mvitemct4.png", 60, 60, 386, 149},
    {9, "mvitemct2_n.png", 60, 30, 300, 192},
    {10, "mvitemct6.png", 60, 90, 300, 124},
    {11, "mvitembag1.png", 30, 30, 369, 90},
    {12, "mvitembag1.png", 30, 30, 403, 90},
    {13, "mvitembag1.png", 30, 30, 229, 90},
    {14, "mvitembag1.png", 30, 30, 229, 360},
}};

constexpr int kWornState = 1;
constexpr int kBagState = 0;
constexpr int kWeaponType = 1;
// checkValid turns down types from this number up.
constexpr int kFirstNonEquipmentType = 20;
constexpr int kStarSteps = 7;
constexpr float kFigureScale = 1.2f;
constexpr const char* kOutsideSquad = "Tướng ngoài trận không thể mặc thêm trang bị";

}  // namespace

HeroViewTab2* HeroViewTab2::create() { return engine::createAutoreleased<HeroViewTab2>(); }

bool HeroViewTab2::init() { return Sprite::init(); }

HeroViewTab2::~HeroViewTab2() {
    wornIcons_.clear();
    slots_.clear();
    removeAllChildrenWithCleanup(true);
}

// The first star needs 3 times the grade, and each further star doubles that. Grade 2 gives 6, 12,
// 24, 48, 96, 192 and 384, so an experience of 50 makes 4 stars and one of 5 makes none.
int HeroViewTab2::starCount(int grade, int starExperience) {
    // Computed in 64 bits so that a large grade cannot overflow in the product or the shifts.
    const std::int64_t step = 3LL * grade;
    int stars = 0;
    for (int k = 0; k < kStarSteps; ++k)
        if (starExperience >= step << k) stars = k + 1;
    return stars;
}

// --- building

void HeroViewTab2::setPlayer(PlayerClass* player, HeroObject* hero) {
    player_ = player;
    hero_ = hero;
    const ViewReads reads(delegate_, player_);
    // The delegate must be set before this call. Without a hero or valid reads nothing is built.
    if (!hero_ || !reads.isValid()) return;
    const HeroObjectOpen* definition = player_->heroDefs.objectForKey(hero_->a.get());
    if (definition) {
        addFigure(definition->i.get(), definition->s.get());
        engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("herotextbg.png");
        plate->setPosition(185.0f, 355.0f);
        plate->setScale(0.7f);
        engine::Sprite* name = engine::Sprite::createWithSpriteFrameName(formatText("herotext%d.png", definition->i.get()));
        name->setPosition(30.0f, 110.0f);
        plate->addChild(name);
        addChild(plate, 5);
        engine::Sprite* kind = engine::Sprite::createWithSpriteFrameName(formatText("herotype%d.png", definition->b.get()));
        kind->setPosition(185.0f, 300.0f);
        kind->setScale(0.85f);
        addChild(kind, 5);
    }

    int grade = 0;
    int star = 0;
    // A grade or star value that fails verification stops the set-up here: the figure may already
    // be showing, but there are no slots to drop on.
    if (!reads.verified(HeroRead::Grade, hero_, grade) || !reads.verified(HeroRead::Star, hero_, star)) return;
    engine::Sprite* gradePicture = engine::Sprite::createWithSpriteFrameName(formatText("donghanh%d.png", grade));
    gradePicture->setPosition(95.0f, 370.0f);
    addChild(gradePicture);
    // Remembered so that updateHeroStarView can tell whether the picture has to change.
    starExperience_.set(star);
    engine::Sprite* stars = engine::Sprite::createWithSpriteFrameName(formatText("mvstar%d.png", starCount(grade, star)));
    stars->setPosition(122.0f, 340.0f);
    addChild(stars, 50, kStarTag);
    engine::Sprite* squad =
        engine::Sprite::createWithSpriteFrameName(hero_->i.get() >= 1 ? "mvatkicon.png" : "mvatkicon_dis.png");
    squad->setPosition(80.0f, 310.0f);
    addChild(squad, 50, kSquadTag);

    // The slots come first, because dress looks up the box an icon belongs in.
    addSlots();
    if (definition) addWornItems();
}

void HeroViewTab2::addFigure(int definitionId, float figureScale) {
    engine::SkeletonAnimation* figure = delegate_->getAnimationDelegate(0, definitionId, 130.0f, 160.0f);
    if (!figure) return;
    // The negative x scale mirrors the figure. Only the height also takes uiScale, and fabs keeps
    // the figure upright.
    figure->setScaleX(-(figureScale * kFigureScale));
    figure->setScaleY(std::fabs(figureScale * kFigureScale * player_->uiScale.get()));
    addChild(figure, 0, kFigureTag);
    delegate_->changeWepornDelegate(hero_, hero_->a.get(), figure, hero_->weaponLookId.get(),
                                    hero_->weaponLookVariant.get(), true);
}

void HeroViewTab2::addSlots() {
    for (const SlotRow& row : kSlotRows) {
        BagBoxObject* slot = BagBoxObject::create();
        slot->setPro(row.frame, row.x, row.y);
        slot->setContentSize(engine::Size(row.width, row.height));
        slot->value.set(static_cast<std::uint32_t>(row.itemType));
        engine::Sprite* type = engine::Sprite::createWithSpriteFrameName(formatText("itemtype%d.png", row.itemType));
        type->setPosition(row.width / 2.0f, row.height / 2.0f);
        slot->addChild(type, -5, 10);
        addChild(slot);
        // Pushed in row order, so the index in slots_ equals the slot number.
        slots_.pushBack(slot);
    }
}

void HeroViewTab2::addWornItems() {
    // Loops over a copy of the pointers, so a change to the hero's list during dress cannot
    // disturb the loop.
    const std::vector<ItemObject*> worn = hero_->it.raw();
    for (ItemObject* item : worn) {
        const int slot = item->f.get();
        // Skips items that are not worn, have a slot number outside the table or fail their check.
        if (item->e.get() != kWornState || slot < 0 || slot >= kSlots || !ViewReads(delegate_, player_).itemWordsHold(item)) continue;
        if (BagItemObject* icon = dress(nullptr, item, slot)) wornIcons_.pushBack(icon);
    }
}

// --- the drag

BagItemObject* HeroViewTab2::setTouchBegin(engine::Vec2 point) {
    // The point arrives in the parent's coordinates while the icons lie in the tab's own. With an
    // unscaled tab at 10, 20, a touch at 110, 220 becomes 100, 200.
    const engine::Vec2 local = getNodeToParentTransform().inverse().apply(point);
    engine::log("toa do click = %f:%f", local.x, local.y);
    return iconUnder(wornIcons_, local);
}

// The refusals all come before the first change, so after false the item still has its old slot
// number and resetTouch can put the icon back.
bool HeroViewTab2::setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) {
    if (!item || !hero_ || !delegate_ || !player_) return false;
    const int slot = slotUnder(getNodeToParentTransform().inverse().apply(point));
    if (slot < 0) return false;
    ItemObjectOpen* definition = definitionOf(*item);
    if (!ViewReads(delegate_, player_).definitionHolds(definition) ||
        !checkValid(definition) || definition->t.get() != kSlotRows[static_cast<std::size_t>(slot)].itemType)
        return false;
    // A worn item counts as occupying its own slot, so dropping it where it already sits also
    // returns false.
    if (slotTaken(slot)) return false;
    // The same i decides which squad icon setPlayer shows. The test also stops moving an item the
    // hero already wears.
    if (hero_->i.get() == 0) {
        delegate_->openMessage(kOutsideSquad);
        return false;
    }
    const bool fromBag = item->e.get() == kBagState;
    // Comes before f is overwritten with the slot number. This method itself changes neither the
    // item's state e nor the hero's item list.
    if (fromBag) delegate_->updateBox(item, false);
    item->f.set(slot);
    BagItemObject* placed = dress(icon, item, slot);
    // An item moved between slots has its icon listed already; the contains test keeps a bag icon
    // from being listed twice.
    if (fromBag && placed && !wornIcons_.contains(placed)) wornIcons_.pushBack(placed);
    return true;
}

void HeroViewTab2::resetTouch(BagItemObject* icon, ItemObject* item) {
    // f changes only when a drop succeeds, so it still names the slot the drag began in.
    if (item && item->f.get() >= 0 && item->f.get() < kSlots) dress(icon, item, item->f.get());
}

void HeroViewTab2::removeTouch(BagItemObject* icon, ItemObject*) {
    // Only takes the icon off the list; unlike removeBagItem, it does not detach the icon from its
    // parent.
    if (icon) wornIcons_.eraseObject(icon);
}

void HeroViewTab2::removeBagItem(ItemObject* item) {
    if (!item) return;
    for (BagItemObject* icon : wornIcons_) {
        if (icon->value.get() != item->b.get()) continue;
        // Keeps the icon alive while its parent and the list let go of it.
        const engine::RefPtr<BagItemObject> held(icon);
        icon->removeAllChildrenWithCleanup(true);
        icon->removeFromParentAndCleanup(true);
        wornIcons_.eraseObject(icon);
        // Must leave at once, since erasing from wornIcons_ invalidates the loop.
        return;
    }
}

// --- refreshes

void HeroViewTab2::updateHeroStarView() {
    const ViewReads reads(delegate_, player_);
    if (!hero_ || !reads.isValid()) return;
    const int star = reads.hero(HeroRead::Star, hero_);
    if (star == starExperience_.get()) return;
    starExperience_.set(star);
    const int grade = reads.hero(HeroRead::Grade, hero_);
    // If setPlayer stopped before adding the stars, the cast gives null and nothing is redrawn.
    if (auto* stars = dynamic_cast<engine::Sprite*>(getChildByTag(kStarTag)))
        stars->setSpriteFrame(formatText("mvstar%d.png", starCount(grade, star)));
}

void HeroViewTab2::updateHeroWepornView() {
    if (!hero_ || !delegate_) return;
    // The delegate receives null here when addFigure added no figure.
    delegate_->changeWepornDelegate(hero_, hero_->a.get(), dynamic_cast<engine::SkeletonAnimation*>(getChildByTag(kFigureTag)),
                                    hero_->weaponLookId.get(), hero_->weaponLookVariant.get(), false);
}

// --- rules

bool HeroViewTab2::checkValid(const ItemObjectOpen* definition) const {
    if (!definition || !hero_) return false;
    if (definition->t.get() >= kFirstNonEquipmentType) return false;
    // A positive p ties the item to one hero type; 0 or less leaves it open to others.
    if (definition->p.get() > 0 && definition->p.get() != hero_->a.get()) return false;
    const ViewReads reads(delegate_, player_);
    if (reads.hero(HeroRead::Level, hero_) < definition->l.get()) return false;
    // Bonuses count towards the requirement: 30 points and a bonus of 12 meet a demand of 40.
    const int first = hero_->potentialPoints[0].get() + hero_->potentialBonuses[0].get();
    const int second = hero_->potentialPoints[1].get() + hero_->potentialBonuses[1].get();
    if (first < definition->s.get() || second < definition->v.get()) return false;
    return sectAllows(*definition, player_->heroDefs.objectForKey(hero_->a.get()));
}

// --- helpers

BagItemObject* HeroViewTab2::dress(BagItemObject* icon, ItemObject* item, int slot) {
    // Passing no icon asks the delegate for a new one. Null means that no definition, box or icon
    // was found, so callers must test the result before listing it.
    ItemObjectOpen* definition = definitionOf(*item);
    BagBoxObject* box = slotAt(slot);
    if (!definition || !box) return nullptr;
    BagItemObject* dressed =
        delegate_->getBagItemObject(icon, box, item, definition, false, definition->t.get() == kWeaponType, true, nullptr);
    if (!dressed) return nullptr;
    // The box is a child of this tab, so its position is in the tab's coordinates, the same ones
    // the touch look-ups use.
    dressed->setPosition(box->getPosition());
    adoptIcon(*this, *dressed, kIconZ);
    return dressed;
}

BagBoxObject* HeroViewTab2::slotAt(int index) const {
    return index >= 0 && index < static_cast<int>(slots_.size()) ? slots_[static_cast<std::size_t>(index)] : nullptr;
}

int HeroViewTab2::slotUnder(engine::Vec2 local) const { return boxUnder(slots_, local); }

bool HeroViewTab2::slotTaken(int slot) const {
    // Both tests are needed: a slot number counts only while the item is in the worn state.
    for (const ItemObject* worn : hero_->it)
        if (worn->e.get() == kWornState && worn->f.get() == slot) return true;
    return false;
}

ItemObjectOpen* HeroViewTab2::definitionOf(const ItemObject& item) const {
    return player_ ? player_->itemDefs.objectForKey(item.a.get()) : nullptr;
}


}  // namespace game
