// The battle map's ground items, its shake and the squad averages.
#include <algorithm>
#include <vector>

#include "battle/MapClass.h"
#include "core/ActionDelegate.h"
#include "core/Checksums.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Log.h"

namespace game {
namespace {

// Matched against the definition's i field, not against the item's a that looks the definition up.
constexpr int kSilverPouch = 668;
constexpr int kPotionType = 200;
constexpr int kStackType = 302;
constexpr int kGearTypeLast = 50;
constexpr int kStackCap = 50;
// The answer from getBox that checkGetItem treats as having no cell to give.
constexpr int kNoBagCell = 1000;
constexpr int kFeedItemLine = 10;
// Reports to the screen: the heads-up labels, the potion buttons, a bag item changed or added.
constexpr int kHudRefresh = 1;
constexpr int kPotionRefresh = 20000;
constexpr int kBagItemAdded = 20170;
constexpr int kBagItemRestacked = 20172;
constexpr float kLabelScale = 0.8f;
constexpr float kDropScale = 0.6f;
constexpr float kBounceScale = 0.65f;
constexpr float kBouncePause = 0.03f;
constexpr int kShakePoints = 8;
constexpr float kShakeStep = 0.15f;

/// Ticks before the oldest ground item goes: 20-29 (one draw).
int groundTimer() { return 20 + RandomDraws::pickIndex(10); }

/// Name colours of gear and pets by grade; goods above type 50 are yellow.
struct GradeColour {
    int fromGrade;
    int toGrade;
    engine::Color3B colour;
};
// Both ends of a row are inclusive, and grades between rows fall back to white: 20 takes the last
// colour, while 5 and 12 are plain.
constexpr GradeColour kGradeColours[] = {
    {2, 2, {0, 120, 255}}, {3, 3, {255, 0, 255}}, {10, 10, {255, 255, 0}}, {15, 25, {211, 249, 255}}};
constexpr engine::Color3B kPlainColour{255, 255, 255};
constexpr engine::Color3B kGoodsColour{255, 255, 0};

engine::Color3B gradeColour(int grade) {
    for (const GradeColour& row : kGradeColours)
        if (grade >= row.fromGrade && grade <= row.toGrade) return row.colour;
    return kPlainColour;
}

bool isStackable(const ItemObjectOpen& definition) {
    return definition.t.get() == kPotionType || definition.t.get() == kStackType;
}

// Both stored words must equal freshly computed ones. Items are tested with this before their
// values are used or merged.
bool itemChecksHold(ActionDelegate& actions, ItemObject& item) {
    return item.ck.get() == static_cast<unsigned>(actions.getItemCk2(&item)) &&
           item.ck4.get() == static_cast<unsigned>(actions.getItemCk4(&item));
}

// Call this after writing to an item. Otherwise its words describe the old contents and
// itemChecksHold turns the item down from then on.
void storeItemWords(ActionDelegate& actions, ItemObject& item) {
    item.ck.set(static_cast<unsigned>(actions.getItemCk2(&item)));
    item.ck4.set(static_cast<unsigned>(actions.getItemCk4(&item)));
}

}  // namespace

// --- ground items

void MapClass::addItemToMap(ItemObject* item, engine::Vec2 position) {
    // An item whose check words do not match is never laid down, and the caller is not told.
    if (!item || !root_ || !actions_ || !player_ || !itemChecksHold(*actions_, *item)) return;
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(item->a.get());
    if (!definition) {
        engine::logTagged("battle", "no item definition %d to lay on the ground", item->a.get());
        return;
    }
    // One countdown serves the whole list. It starts with the first item and later arrivals do not
    // restart it. At the cap the oldest item makes room, so the list does not grow past
    // kMostGroundItems.
    if (groundItems.empty()) {
        groundItemSeconds.set(groundTimer());
    } else if (groundItems.size() >= kMostGroundItems) {
        removeGroundItem(groundItems.front());
    }
    GroundItem* node = GroundItem::create(item, formatText("itemicon%d.png", definition->a.get()));
    node->setPosition(position);
    engine::Label* label = engine::Label::createWithBMFont("fnt_char.fnt", groundLabelText(*item, *definition));
    label->setScale(kLabelScale);
    const engine::Size size = node->getContentSize();
    label->setPosition(size.width / 2.0f, size.height + 10.0f);
    const GuardedReads reads(*actions_, player_->character.get());
    // The type decides before the grade: anything above type 50 is yellow whatever its tier, and
    // only the rest are looked up in the grade table.
    label->setColor(definition->t.get() > kGearTypeLast ? kGoodsColour : gradeColour(reads.item(ItemCode::Tier, item)));
    node->addChild(label);
    node->setLabel(label);
    // Items lower on the screen get a higher order and are drawn in front: y 200 gives 2800, y 300
    // gives 2700.
    root_->addChild(node, static_cast<int>(3000.0f - position.y));
    groundItems.pushBack(node);
    getItemEff(node);
}

// A pouch shows its amount and a stackable item its count, but only from 2 up, so a single potion
// shows just its name. The values go through GuardedReads, which needs actions_ and player_, so
// the caller must have checked both.
std::string MapClass::groundLabelText(ItemObject& item, const ItemObjectOpen& definition) const {
    const GuardedReads reads(*actions_, player_->character.get());
    const char* name = definition.name.c_str();
    if (definition.i.get() == kSilverPouch)
        return formatText("%s (%d)", name, reads.item(ItemCode::FirstOptionValue, &item));
    if (isStackable(definition)) {
        const int count = reads.item(ItemCode::Level, &item);
        if (count >= 2) return formatText("%s (x%d)", name, count);
    }
    return name;
}

void MapClass::getItemEff(engine::Node* node) {
    if (!node) return;
    // Clears a bounce that is still running, so two sets of moves do not pull at the node
    // together.
    node->stopAllActions();
    node->setScale(kDropScale);
    const engine::Vec2 at = node->getPosition();
    const auto to = [at](float duration, float rise) {
        return engine::MoveTo::create(duration, engine::Vec2(at.x, at.y + rise));
    };
    const auto pause = [] { return engine::DelayTime::create(kBouncePause); };
    // The moves and the scaling below share the same timings, so the item is largest at the top of
    // each hop. The hops rise 50 and then 20 above the position read at the call, and the whole
    // takes 0.59 seconds.
    node->runAction(engine::Sequence::create(to(0.2f, 50.0f), pause(), to(0.15f, 0.0f), pause(), to(0.1f, 20.0f),
                                             pause(), to(0.05f, 0.0f),
                                             engine::CallFuncN::create([this](engine::Node* n) { movefinish(n); })));
    node->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.2f, kBounceScale), pause(), engine::ScaleTo::create(0.15f, kDropScale), pause(),
        engine::ScaleTo::create(0.1f, kBounceScale), pause(), engine::ScaleTo::create(0.05f, kDropScale)));
}

// Ends both the item bounce and the map shake, each of which runs it as its last step.
void MapClass::movefinish(engine::Node* node) {
    if (node) node->stopAllActions();
}

void MapClass::removeGroundItem(GroundItem* node) {
    // The list's reference keeps the node alive until it is out of both.
    const engine::RefPtr<GroundItem> keep(node);
    node->removeFromParentAndCleanup(true);
    groundItems.eraseObject(node);
}

// Matches by pointer, so an equal item in another object is not found. It must return straight
// after the removal, because the erase invalidates the loop's iterators.
bool MapClass::removeGroundItemOf(const ItemObject* item) {
    for (GroundItem* node : groundItems) {
        if (node->getItem() != item) continue;
        removeGroundItem(node);
        return true;
    }
    return false;
}

// Each call counts as one tick. When the count reaches 0 the oldest item goes and a new 20 to 29
// ticks are drawn for the next one, so several old items leave one by one and not together.
void MapClass::updateSecondItem() {
    if (groundItems.empty()) return;
    groundItemSeconds.set(groundItemSeconds.get() - 1);
    if (groundItemSeconds.get() > 0) return;
    groundItemSeconds.set(groundTimer());
    removeGroundItem(groundItems.front());
}

// Returns true only when the tapped item was taken. A pouch becomes silver, a stackable item tries
// to join a held stack, and whatever is left needs a bag cell of its own. On each false return the
// node stays on the ground.
bool MapClass::checkGetItem(engine::Vec2 tap) {
    if (!actions_ || !player_) return false;
    // Where items overlap, the one that has lain longest wins, since the list runs from oldest to
    // newest.
    const auto found = std::find_if(groundItems.begin(), groundItems.end(), [tap](const GroundItem* node) {
        return node->getBoundingBox().containsPoint(tap);
    });
    if (found == groundItems.end()) return false;
    GroundItem* node = *found;
    ItemObject* item = node->getItem();
    ItemObjectOpen* definition = item ? player_->itemDefs.objectForKey(item->a.get()) : nullptr;
    // The definition and the item are both verified before anything changes, so a mismatch has no
    // side effects.
    if (!definition ||
        definition->staticCheck.get() !=
            actions_->getStaticCk(kStaticItem, definition, nullptr, nullptr, nullptr, nullptr, nullptr) ||
        !itemChecksHold(*actions_, *item))
        return false;
    // The node goes with the pick-up; the item lives on in the bag.
    const engine::RefPtr<ItemObject> picked(item);
    CharObject* character = player_->character.get();
    const GuardedReads reads(*actions_, character);

    if (definition->i.get() == kSilverPouch) {
        // The host's own checks must hold before silver is added, because the character's words
        // are recomputed afterwards and would otherwise cover a state that was never verified.
        if (!reads.hostChecksHold()) return false;
        const int silver = reads.item(ItemCode::FirstOptionValue, item);
        // The check value is built from the same currency, amount and reason that are passed
        // along, so all three must stay in step.
        if (!actions_->x7m21g42(kCurrencySilver, silver, currencyCheck(kCurrencySilver, silver, kReasonGain),
                                kReasonGain))
            return false;
        // New words are stored only after the gain has gone through. A refused gain returns before
        // this and leaves the pouch lying.
        character->ck.set(static_cast<unsigned>(actions_->getData2Ck(character)));
        character->ck4.set(static_cast<unsigned>(actions_->getData4Ck(character)));
        actions_->actionDelegate(kHudRefresh, 1, 0, 0);
        actions_->openChat(kFeedItemLine, item, nullptr);
        removeGroundItem(node);
        return true;
    }
    // When no held stack can take the whole amount, the code falls through and the item is treated
    // like any other that needs a cell.
    if (isStackable(*definition) && joinStack(*item, *definition)) {
        removeGroundItem(node);
        return true;
    }
    const int cell = actions_->getBox(definition);
    // The serial guards against the same item entering the bag twice.
    const int serial = item->b.get();
    const bool owned = std::any_of(player_->bag.begin(), player_->bag.end(),
                                   [serial](const ItemObject* held) { return held->b.get() == serial; });
    if (cell == kNoBagCell || owned) {
        // With no cell free, or the serial already held, the item hops again as the visible answer
        // to the tap.
        getItemEff(node);
        return false;
    }
    item->e.set(0);
    // The cell is written into the item before updateBox and the bag receive it, so both see where
    // it lies.
    item->f.set(cell);
    actions_->updateBox(item, true);
    player_->bag.pushBack(item);
    removeGroundItem(node);
    if (definition->t.get() == kPotionType) actions_->actionDelegate(kPotionRefresh, 1, definition->i.get(), 0);
    actions_->actionDelegate(kBagItemAdded, serial, 0, 0);
    actions_->openChat(kFeedItemLine, item, nullptr);
    return true;
}

// Merges all or nothing and never splits an amount over two stacks. A true return means the ground
// item is used up and its node can go.
bool MapClass::joinStack(ItemObject& item, const ItemObjectOpen& definition) {
    const GuardedReads reads(*actions_, player_->character.get());
    const int ground = reads.item(ItemCode::Level, &item);
    for (ItemObject* held : player_->bag) {
        // Held items that fail their own check are passed over, so a bad count is not merged and
        // given fresh words.
        if (held->a.get() != item.a.get() || !itemChecksHold(*actions_, *held)) continue;
        const int count = reads.item(ItemCode::Level, held);
        // With a cap of 50, 20 on the ground joins a stack of 30 exactly, while 21 does not and
        // the search moves on to the next stack.
        if (count > kStackCap - 1 || ground + count > kStackCap) continue;
        reads.writeItem(ItemCode::Level, held, ground + count);
        // Must follow the write above, since the new count changes what the words have to match.
        storeItemWords(*actions_, *held);
        if (definition.t.get() == kPotionType) actions_->actionDelegate(kPotionRefresh, 1, definition.i.get(), 0);
        actions_->actionDelegate(kBagItemRestacked, held->b.get(), ground + count, 0);
        actions_->openChat(kFeedItemLine, held, nullptr);
        return true;
    }
    return false;
}

// --- the shake

void MapClass::addRungchuyen(int) {
    if (!root_) return;
    root_->stopAllActions();
    const engine::Vec2 start = root_->getPosition();
    std::vector<engine::FiniteTimeAction*> steps;
    // Even steps go 5 to 10 above the start and odd ones 5 to 10 below, each up to 10 to either
    // side, so the map jolts up and down at random widths.
    for (int k = 0; k < kShakePoints; ++k) {
        const float u = RandomDraws::fraction();
        const float v = RandomDraws::fraction();
        const float x = start.x + 10.0f - 20.0f * u;
        const float y = k % 2 == 0 ? start.y + 5.0f + 5.0f * v : start.y - 5.0f - 5.0f * v;
        steps.push_back(engine::MoveTo::create(kShakeStep, engine::Vec2(x, y)));
    }
    // The ninth move brings the map back to where it started, so the shake leaves no offset. Nine
    // moves of 0.15 seconds make 1.35 seconds.
    steps.push_back(engine::MoveTo::create(kShakeStep, start));
    steps.push_back(engine::CallFuncN::create([this](engine::Node* n) { movefinish(n); }));
    root_->runAction(engine::Sequence::create(steps));
}

// --- squad averages

void MapClass::updateTrungbinh2() {
    // Does nothing until both the action delegate and the player are set.
    if (actions_ && player_) averages.update(*actions_, player_->character.get(), playerUnits);
}

void MapClass::canculatorTrungbinh(HeroObject* hero) {
    if (actions_ && hero) averages.weaken(*actions_, *hero);
}

}  // namespace game
