/*
 * Shows three card slots beside the bag panel, lets cards be dragged in and out, and turns a grown
 * card into a hero. buildContent sets up the frame and bag panel, then iniView adds the slots and
 * dresses the cards already in player_->cardSlots. boxes_, stands_ and hatchButtons_ share the
 * slot number as index, and a stand's value1 holds the serial of the card it shows, 0 when
 * cleared. The drag methods handle points left of the panel line themselves and pass the others to
 * the bag panel. hatch uses up the card only once newHero has returned a hero.
 */
#include "views/summon/SummonView.h"

#include <cmath>

#include "core/ActionDelegate.h"
#include "core/BagBoxObject.h"
#include "core/BagItemObject.h"
#include "core/ControlObject.h"
#include "core/ExperienceCurve.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroCap.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/RuneClass.h"
#include "core/TextFormat.h"
#include "core/CharObject.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/SkeletonAnimation.h"
#include "items/HeroFactory.h"
#include "views/CardBagView.h"
#include "views/ItemIcons.h"
#include "views/PopupLook.h"
#include "views/ViewReads.h"
#include "views/summon/BagPanelSide.h"
#include "views/summon/SmallButton.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr int kTitleText = 122;
constexpr int kWrongItemText = 287;
constexpr int kBagState = 0;
constexpr int kBarracksLevelRead = 62;
constexpr int kLevelCode = 31;
constexpr int kExperienceCode = 11;
constexpr int kHeroTypeCode = 32;
constexpr int kHeroPopup = 9999;
// These pairs index player.skeletons: the list first, then the entry inside it, as preloaded reads
// them.
constexpr std::size_t kInterfaceList = 5;
constexpr std::size_t kIncubationEntry = 30;
constexpr std::size_t kEffectList = 4;
constexpr std::size_t kHatchEffectEntry = 1;
constexpr int kEffectZ = 150;
constexpr float kFigureScale = 1.2f;

// card is compared with the definition number in the item's a field, not with its serial in b.
struct TierRow {
    int card;
    int tier;
};
/// The tier argument a card hatches with; any other card gives 1.
constexpr TierRow kTiers[] = {{673, 3}, {674, 10}, {999, 15}};

// Slots 0, 1 and 2 stand at x = 80, 210 and 340; the box, the stand and the button of a slot all
// use this x.
float slotX(int slot) { return 80.0f + 130.0f * static_cast<float>(slot); }

int tierOf(int card) {
    for (const TierRow& row : kTiers)
        if (row.card == card) return row.tier;
    return 1;
}

// Only the entry is checked against the list's size; the list index must be valid. A null result
// means the figure is not loaded, and callers then leave the animation out and carry on.
engine::SkeletonData* preloaded(const PlayerClass& player, std::size_t list, std::size_t entry) {
    const PlayerClass::SkeletonList& figures = player.skeletons[list];
    return entry < figures.size() ? figures[entry] : nullptr;
}

}  // namespace

SummonView* SummonView::create() { return engine::createAutoreleased<SummonView>(); }

bool SummonView::init() { return Sprite::init(); }

SummonView::~SummonView() {
    unscheduleAllCallbacks();
    icons_.clear();
    stands_.clear();
    hatchButtons_.clear();
    boxes_.clear();
    removeAllChildrenWithCleanup(true);
}

void SummonView::buildContent() {
    PopupLook::frame(*this);
    BagPanelSide::build(*this, delegate_, player_, kTag);
    addChild(PopupWidgets::leftLabel(delegate_->getText(kTitleText), kTextScale, 65.0f, 450.0f), 10);
    engine::MenuItemSprite* guide =
        PopupWidgets::button("btguide.png", {395.0f, 100.0f}, [this](engine::Ref*) { menuGuideCallback(); });
    guide->setScale(0.68f);
    engine::MenuItemSprite* close =
        PopupWidgets::button("btformback.png", {30.0f, 450.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupLook::addMenu(*this, {guide, close}, 20, kMenuTag);
    iniView();
}

// The order matters: addSlot fills the vectors that dress and showCard index, so the slots must
// exist before a saved card is shown.
void SummonView::iniView() {
    addChild(PopupWidgets::leftLabel("Thẻ luyện lên cấp 30 có thể triệu hồi tướng", kTextScale, 20.0f, 410.0f), 10);
    addChild(PopupWidgets::leftLabel("Tham gia luyện cấp thẻ sẽ lên cấp", kTextScale, 20.0f, 385.0f), 10);
    for (int slot = 0; slot < kSlots; ++slot) addSlot(slot);
    // Stands and hatch buttons get menus of their own, so menuCloseCallback can switch each off by
    // its tag.
    PopupLook::addMenu(*this, stands_, 20, kStandMenuTag);
    PopupLook::addMenu(*this, hatchButtons_, 20, kHatchMenuTag);
    const ViewReads reads(delegate_, player_);
    // The loop walks a local copy of the pointers, so it does not depend on cardSlots staying
    // unchanged meanwhile.
    const std::vector<ItemObject*> slotted = player_->cardSlots.raw();
    for (ItemObject* card : slotted) {
        const int slot = card->f.get();
        // A card with another state, a slot number outside 0 to 2 or words that fail their check
        // is passed over: it gets no icon and no stand, but stays in the list.
        if (card->e.get() != kSlottedState || slot < 0 || slot >= kSlots || !reads.itemWordsHold(card)) continue;
        BagItemObject* icon = dress(nullptr, card, slot);
        if (!icon) continue;
        icons_.pushBack(icon);
        showCard(*card);
    }
}

// Must be called for slot 0, 1, 2 in that order, because each pushBack relies on the vector index
// being equal to the slot number.
void SummonView::addSlot(int slot) {
    const float x = slotX(slot);
    BagBoxObject* box = BagBoxObject::create();
    box->setPro("mvitembag1.png", x, 100.0f);
    box->setContentSize(engine::Size(30.0f, 30.0f));
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    box->value.set(static_cast<std::uint32_t>(kCardType));
    engine::Sprite* type = engine::Sprite::createWithSpriteFrameName(formatText("itemtype%d.png", kCardType));
    type->setPosition(15.0f, 15.0f);
    box->addChild(type, -5, 10);
    addChild(box, 10);
    boxes_.pushBack(box);

    ControlObject* shown = ControlObject::create();
    // The stand is a menu item used purely for display: its callback is empty and it is disabled
    // below. Presses go to the separate hatch button.
    shown->setPro(slot, "mvherocardstand.png", "mvherocardstand.png", nullptr, [](engine::Ref*) {}, x, 200.0f);
    shown->setContentSize(engine::Size(42.0f, 53.0f));
    shown->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    shown->setEnabled(false);
    // The level label is created once and kept for the life of the stand; showCard and clearStand
    // only change its text and colour, while bar and figure are rebuilt.
    engine::Label* level = PopupWidgets::label("", kTextScale, {21.0f, -20.0f});
    shown->addChild(level, 10, kLabelTag);
    stands_.pushBack(shown);

    hatchButtons_.pushBack(smallButton(*delegate_, {x, 55.0f}, kTitleText, [this, slot] { hatch(slot); }));
}

// --- stands

void SummonView::showCard(ItemObject& card) {
    // Can be called again for the same slot: the old bar and figure are removed by tag before new
    // ones are added, so they don't pile up.
    const int slot = card.f.get();
    ControlObject* shown = stand(slot);
    if (!shown) return;
    shown->setEnabled(false);
    // The serial links the stand to its card. clearStands uses it to find stands to empty, and
    // hatch uses it to find the card to use up.
    shown->value1.set(static_cast<std::uint32_t>(card.b.get()));
    shown->removeChildByTag(kBarTag, true);
    shown->removeChildByTag(kFigureTag, true);
    const GuardedReads reads(*delegate_, player_->character.get());
    const int level = reads.item(kLevelCode, &card);
    const int heroType = reads.item(kHeroTypeCode, &card);
    const int experience = reads.item(kExperienceCode, &card);
    const int needed = delegate_->getExp(level, expCheck(level));
    // A nonzero answer ends the method after the serial was stored, so the stand still counts as
    // occupied for clearStands but shows neither bar nor figure.
    if (delegate_->x9e(player_->character.get(), level, needed, level + needed) != 0) return;
    const engine::Size size = shown->getContentSize();
    RuneClass* bar = RuneClass::create();
    bar->setPro(0, "mvnamechar.png", "mvnamecharhp2.png", "mvnamecharhp_dis.png", 50, 8,
                static_cast<int>(size.width / 2.0f), -40, 0);
    // The bar's full length is not the raw need but a 200th of it plus 50, in whole numbers:
    // needed = 10000 gives 100, needed = 150 gives 50.
    bar->setMax(needed / 200 + 50);
    bar->setValue(experience);
    shown->addChild(bar, 5, kBarTag);
    auto* label = dynamic_cast<engine::Label*>(shown->getChildByTag(kLabelTag));
    if (label) label->setString(formatText("Cấp %d", level));
    if (level >= kHatchLevel) {
        if (label) label->setColor(kGreen);
        const HeroObjectOpen* hero = player_->heroDefs.objectForKey(heroType);
        // Without a definition for the hero type the figure is drawn at the plain 1.2 scale.
        const float scale = hero ? hero->s.get() : 1.0f;
        if (engine::SkeletonAnimation* figure =
                delegate_->getAnimationDelegate(0, heroType, size.width / 2.0f, size.height / 2.0f)) {
            // The negative x scale mirrors the figure. The height also takes the player's uiScale,
            // and fabs keeps it upright whatever the sign of the product.
            figure->setScaleX(-(kFigureScale * scale));
            figure->setScaleY(std::fabs(kFigureScale * scale * player_->uiScale.get()));
            shown->addChild(figure, 8, kFigureTag);
        }
        // Enabled even when no figure could be made, since hatching needs only the level.
        if (engine::MenuItemSprite* button = hatchButton(slot)) button->setEnabled(true);
        return;
    }
    if (label) label->setColor(kRed);
    // A card below level 30 shows the looping incubation figure in place of its hero.
    if (engine::SkeletonData* data = preloaded(*player_, kInterfaceList, kIncubationEntry)) {
        engine::SkeletonAnimation* figure = engine::SkeletonAnimation::createWithData(data);
        figure->setPosition(size.width / 2.0f - 10.0f, size.height / 2.0f);
        figure->setScale(0.65f);
        figure->setAnimation(0, "idle", true);
        shown->addChild(figure, 8, kFigureTag);
    }
}

// Empties the stands whose serial is the leaving one or is no longer in cardSlots. The leaving
// serial is passed separately because that card can still be in the list, as when it moves from
// slot 0 to slot 2.
void SummonView::clearStands(int leavingSerial) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const int serial = static_cast<int>(stand(slot)->value1.get());
        if (serial == 0) continue;
        bool kept = false;
        if (serial != leavingSerial)
            for (const ItemObject* card : player_->cardSlots)
                if (card->b.get() == serial) kept = true;
        if (!kept) clearStand(slot);
    }
}

// The slot must be 0 to 2, since the stand and button are used without a null check.
void SummonView::clearStand(int slot) {
    ControlObject* shown = stand(slot);
    shown->setEnabled(false);
    shown->value1.set(0);
    shown->removeChildByTag(kBarTag, true);
    shown->removeChildByTag(kFigureTag, true);
    if (auto* label = dynamic_cast<engine::Label*>(shown->getChildByTag(kLabelTag))) label->setString("");
    hatchButton(slot)->setEnabled(false);
}

// --- the drag

BagItemObject* SummonView::setTouchBegin(engine::Vec2 point) {
    // Everything below works in the view's own coordinates, and the bag panel is handed the
    // converted point too.
    const engine::Vec2 at = BagPanelSide::local(*this, point);
    if (at.x >= BagPanelSide::kLine) return bagPanel() ? bagPanel()->setTouchBegin(at) : nullptr;
    return iconUnder(icons_, at);
}

bool SummonView::setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) {
    // Returns true only when the card was put in a slot or the bag panel accepted it. On the slot
    // side, each refusal comes before the first change to the item, so a refused card keeps its
    // old cell or slot.
    if (!item) return false;
    const engine::Vec2 at = BagPanelSide::local(*this, point);
    const bool fromBag = item->e.get() == kBagState;
    if (at.x >= BagPanelSide::kLine) {
        // On the line itself the city moves no card, so a slotted one may not take bag cells.
        if (!fromBag && at.x == BagPanelSide::kLine) return false;
        return bagPanel() && bagPanel()->setTouchEnd(icon, item, at);
    }
    const int slot = slotUnder(at);
    if (slot < 0) return false;
    ItemObjectOpen* definition = player_->itemDefs.objectForKey(item->a.get());
    // The definition must pass its check before its type is read from it.
    if (!ViewReads(delegate_, player_).definitionHolds(definition)) return false;
    if (definition->t.get() != kCardType) {
        delegate_->openMessage(delegate_->getText(kWrongItemText));
        return false;
    }
    // The dragged card counts as well, so dropping a slotted card back on its own slot is refused.
    if (slotTaken(slot)) return false;
    // Must run while the cell field still holds the bag cell; the next line overwrites that field
    // with the slot number.
    if (fromBag) delegate_->updateBox(item, false);
    item->f.set(slot);
    BagItemObject* placed = dress(icon, item, slot);
    // A move clears the old stand before showCard fills the new one. In the reverse order the new
    // stand, carrying the same serial, would be emptied again.
    if (!fromBag) clearStands(item->b.get());
    showCard(*item);
    // A card moved between slots already has its icon in the list, so the contains test avoids a
    // second entry.
    if (fromBag && placed && !icons_.contains(placed)) icons_.pushBack(placed);
    return true;
}

void SummonView::resetTouch(BagItemObject* icon, ItemObject* item) {
    if (!item) return;
    // The state decides who redraws: a slotted card goes back to the box named by its cell field,
    // a bag item is left to the panel.
    if (item->e.get() != kBagState) {
        dress(icon, item, item->f.get());
        return;
    }
    if (bagPanel()) bagPanel()->resetTouch(icon, item);
}

void SummonView::removeTouch(BagItemObject* icon, ItemObject* item) {
    if (!item) return;
    if (item->e.get() == kBagState) {
        if (bagPanel()) bagPanel()->removeTouch(icon, item);
        return;
    }
    // Clears the stand and forgets the icon; the item itself is not touched here.
    clearStands(item->b.get());
    if (icon) icons_.eraseObject(icon);
}

ItemObject* SummonView::getItemByIdrd(int serial) {
    // 0 is the value of a cleared stand, so it never names an item. Slotted cards are searched
    // before the bag.
    if (serial == 0) return nullptr;
    for (ItemObject* card : player_->cardSlots)
        if (card->b.get() == serial) return card;
    for (ItemObject* item : player_->bag)
        if (item->b.get() == serial) return item;
    return nullptr;
}

// --- hatching

void SummonView::hatch(int slot) {
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    const GuardedReads reads(*delegate_, player_->character.get());
    const int barracks = reads.stat(kBarracksLevelRead);
    // The level is confirmed by a second guarded call before the cap is derived from it; a
    // mismatch ends the hatch without a message.
    if (!reads.statIs(kBarracksLevelRead, barracks)) return;
    const int cap = HeroCap::forSummon(barracks);
    // With a cap of 20, a player holding 19 heroes may hatch and one holding 20 is refused.
    if (static_cast<int>(player_->heroes.size()) >= cap) {
        delegate_->openMessage(formatText(pick("Tối đa triệu hồi %d tướng. Cần nâng cấp nhà lính hoặc xa thải bớt tướng",
                                               "Maximum summon %d heroes. Need to upgrade the barracks or delete hero")
                                              .c_str(),
                                          cap));
        return;
    }
    // Switched off before the card is looked up, so a second press cannot start another hatch. It
    // stays off if one of the returns below is taken.
    hatchButton(slot)->setEnabled(false);
    const int serial = static_cast<int>(stand(slot)->value1.get());
    ItemObject* card = nullptr;
    // Slot and serial must both match, so a stand that no longer agrees with the list hatches
    // nothing.
    for (ItemObject* slotted : player_->cardSlots)
        if (slotted->f.get() == slot && slotted->b.get() == serial) card = slotted;
    // The level is read again here instead of relying on the button having been enabled.
    if (!card || reads.item(kLevelCode, card) < kHatchLevel) return;
    const int tier = tierOf(card->a.get());
    const int heroType = reads.item(kHeroTypeCode, card);
    // The check argument is built from the same tier, 0 and hero type that are passed beside it,
    // so they must change together. Card 674, for example, hatches with tier 10.
    HeroObject* hero = delegate_->newHero(card, heroType, 0, tier, newHeroCheck(tier, 0, heroType), true);
    // No hero means the card, its icon and its stand are left as they were.
    if (!hero) return;
    // Keeps the card alive until the method ends, although the list drops it below.
    const engine::RefPtr<ItemObject> used(card);
    dropIcon(serial);
    player_->cardSlots.eraseObject(card);
    clearStands(serial);
    playHatchEffect(stand(slot)->getPosition());
    delegate_->viewHero(kHeroPopup, hero, false, nullptr);
}

void SummonView::playHatchEffect(engine::Vec2 at) {
    engine::SkeletonData* data = preloaded(*player_, kEffectList, kHatchEffectEntry);
    if (!data) return;
    engine::SkeletonAnimation* effect = engine::SkeletonAnimation::createWithData(data);
    effect->setPosition(at);
    effect->setAnimation(0, "IDLE", false);
    // The effect plays once and takes itself off the view when it completes.
    effect->setCompleteListener([effect](int, int) { effect->removeFromParentAndCleanup(true); });
    addChild(effect, kEffectZ);
}

void SummonView::menuGuideCallback() {
    delegate_->openMessage(pick("Thẻ kiếm từ hoạt động điểm danh, bảo đồ, đánh boss",
                                "Cards earned from attendance, trench, boss hunting"));
}

void SummonView::menuCloseCallback() {
    // The menus go dead before the reports are sent, so no button can be pressed while the popup
    // is closing.
    PopupLook::setMenusEnabled(*this, {kMenuTag, kStandMenuTag, kHatchMenuTag}, false);
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    delegate_->actionDelegate(kTag, 0, 0, 0);
}

// --- helpers

BagItemObject* SummonView::dress(BagItemObject* icon, ItemObject* item, int slot) {
    // Guards the index into boxes_. A null icon argument asks for a new icon, which is how iniView
    // uses it.
    if (slot < 0 || slot >= kSlots) return nullptr;
    return BagPanelSide::dress(*this, *delegate_, *player_, icon, item, boxes_[static_cast<std::size_t>(slot)]);
}

void SummonView::dropIcon(int serial) {
    for (BagItemObject* icon : icons_) {
        if (static_cast<int>(icon->value.get()) != serial) continue;
        // Keeps the icon alive between leaving its parent and leaving the list. The return right
        // after matters too, because the loop must not go on over a changed list.
        const engine::RefPtr<BagItemObject> held(icon);
        icon->removeFromParentAndCleanup(true);
        icons_.eraseObject(icon);
        return;
    }
}

int SummonView::slotUnder(engine::Vec2 at) const {
    for (std::size_t slot = 0; slot < boxes_.size(); ++slot)
        if (boxes_[slot]->getBoundingBox().containsPoint(at)) return static_cast<int>(slot);
    return -1;
}

bool SummonView::slotTaken(int slot) const {
    for (const ItemObject* card : player_->cardSlots)
        if (card->e.get() == kSlottedState && card->f.get() == slot) return true;
    return false;
}

CardBagView* SummonView::bagPanel() const { return BagPanelSide::of(*this); }

// Null for a slot outside 0 to 2. The vectors must already be filled by addSlot, since their size
// is not tested.
ControlObject* SummonView::stand(int slot) const {
    return slot >= 0 && slot < kSlots ? stands_[static_cast<std::size_t>(slot)] : nullptr;
}

engine::MenuItemSprite* SummonView::hatchButton(int slot) const {
    return slot >= 0 && slot < kSlots ? hatchButtons_[static_cast<std::size_t>(slot)] : nullptr;
}

std::string SummonView::pick(const char* vietnamese, const char* english) const {
    return player_->l.get() == 1 ? vietnamese : english;
}

}  // namespace game
