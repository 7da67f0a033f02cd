/*
 * Shows what one guide entry offers, mostly from two constant tables: NPC ids to icon frames, and
 * entry ids to item ids with an upgrade caption. openWorld draws the picture, title and level
 * line, then leaves the NPC lines, the slots and the upgrade line to helpers that rely on its null
 * checks. It only adds children, so one popup is meant to be filled once. An item id travels in
 * its slot's value1, and a tap looks the definition up again from there. Closing goes to owner_
 * through CancelNap; the popup does not remove itself.
 */
#include "views/activities/GuideViewGo.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObjectOpen.h"
#include "core/NaptheDelegate.h"
#include "core/NpcObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr float kCentreX = 115.0f;
constexpr int kIconZ = 100;
constexpr int kSlotIconZ = 5;
constexpr int kSlotMenuZ = 100;
constexpr float kSmallIcon = 88.0f;
constexpr float kSmallIconScale = 1.4f;
constexpr float kSlotIconSide = 28.0f;
constexpr float kUpgradeWidth = 350.0f;

constexpr int kCloseText = 57;
constexpr int kLevelWord = 16;
constexpr int kRequiresWord = 96;
constexpr int kPlaceTextBase = 364;
constexpr int kFirstPlace = 1;
constexpr int kLastPlace = 5;
constexpr int kPointsWord = 192;
constexpr int kSilverHonour = 353;
constexpr int kGoldHonour = 354;
constexpr int kAlwaysSecondIconEntry = 55;

constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kMagenta{255, 0, 255};
constexpr engine::Color3B kPaleGreen{145, 203, 145};

// Only the first `count` ids are valid; the rest of `npcs` is zero padding. Without `count`, NPC
// id 0 would match the padding of the first row and get questicon1.png instead of its own
// questicon3.png.
struct IconRow {
    std::array<int, 6> npcs;
    std::size_t count;
    const char* icon;
};
// Each NPC id stands in one row only, so the order of the rows does not matter. When an id is
// added, its row's count must grow with it, or the search stops before reaching it.
constexpr std::array<IconRow, 8> kIcons{{
    {{1, 2, 3, 5, 37}, 5, "questicon1.png"},
    {{4}, 1, "questicon7.png"},
    {{9, 14, 16, 22, 24, 38}, 6, "questicon5.png"},
    {{17, 21, 33, 34, 35, 36}, 6, "questicon2.png"},
    {{18}, 1, "questicon8.png"},
    {{20}, 1, "questicon4.png"},
    {{32}, 1, "questicon9.png"},
    {{0}, 1, "questicon3.png"},
}};

struct DropRow {
    int entry;
    // A shorter list in kDrops leaves the remaining slots at 0: entry 3 names three items, so
    // slots 4 to 10 stay empty.
    std::array<int, GuideViewGo::kSlots> items;  ///< slots 1-10 in order; 0 empty
    int caption;                                  ///< upgrade line caption text, 0 none
};
// The rows are not sorted by entry (46 stands before 42), which is why dropsOf searches from the
// front instead of halving the range.
constexpr std::array<DropRow, 28> kDrops{{
    {3, {181, 661, 236}, 0},
    {4, {182, 663}, 0},
    {6, {233}, 0},
    {29, {664, 661}, kGoldHonour},
    {30, {907, 671}, 0},
    {31, {232, 610}, kGoldHonour},
    {32, {238, 671}, kGoldHonour},
    {33, {959, 231, 661, 613}, kSilverHonour},
    {36, {666}, 0},
    {37, {632, 231, 211, 610, 906, 908, 928, 251, 232, 557}, 0},
    {38, {928, 929, 930, 609}, kSilverHonour},
    {39, {906, 907, 958, 632}, kGoldHonour},
    {40, {908, 632, 907, 105, 106, 107, 108, 109}, kSilverHonour},
    {46, {908, 632, 907, 105, 106, 107, 108, 109}, kSilverHonour},
    {42, {907, 101, 102, 103, 104}, kSilverHonour},
    {43, {231, 211, 664}, kGoldHonour},
    {44, {931, 959, 958}, kGoldHonour},
    {45, {610, 671, 234}, kGoldHonour},
    {47, {234, 671, 959}, kGoldHonour},
    {50, {661}, 0},
    {52, {239}, kSilverHonour},
    {53, {252, 907}, 0},
    {55, {241, 610}, 0},
    {56, {237, 246, 907, 232}, 0},
    {111, {232, 931, 234, 235, 958, 671}, 0},
    {112, {232, 931, 234, 235, 958, 671}, 0},
    {113, {232, 931, 234, 235, 958, 671}, 0},
    {114, {232, 931, 234, 235, 958, 671}, 0},
}};

// The result points into the constant table and stays valid for the whole run. An entry without a
// row gives null, which addSlots turns into ten empty slots and addUpgradeLine into no line.
const DropRow* dropsOf(int entry) {
    const auto found = std::find_if(kDrops.begin(), kDrops.end(), [entry](const DropRow& row) { return row.entry == entry; });
    return found == kDrops.end() ? nullptr : &*found;
}

}  // namespace

std::string GuideViewGo::activityIcon(int entryId, int npcId) {
    // The entry id wins over the NPC here: entry 55 with NPC 4 gets questicon2.png, while any
    // other entry with NPC 4 gets questicon7.png.
    if (entryId == kAlwaysSecondIconEntry) return "questicon2.png";
    for (const IconRow& row : kIcons) {
        const auto end = row.npcs.begin() + static_cast<std::ptrdiff_t>(row.count);
        if (std::find(row.npcs.begin(), end, npcId) != end) return row.icon;
    }
    // Reached by NPC ids that no row lists, negative ones included.
    return "questicon1000.png";
}

GuideViewGo* GuideViewGo::create() { return engine::createAutoreleased<GuideViewGo>(); }

bool GuideViewGo::init() {
    if (!Sprite::init()) return false;
    setSpriteFrame("formmirek2.png");
    // The fixed positions in this class are measured inside this area: kCentreX, 115, is half of
    // the width of 230, and the upper close button at (215, 405) sits in a corner.
    setContentSize(engine::Size(230.0f, 420.0f));
    setPosition(400.0f, 240.0f);
    return true;
}

GuideViewGo::~GuideViewGo() {
    slots_.clear();
    removeAllChildrenWithCleanup(true);
}

// --- building

void GuideViewGo::buildContent() {
    // Without a player or a host the popup stays bare, with no close button either.
    if (!player_ || !delegate_) return;
    engine::MenuItemSprite* lower =
        PopupWidgets::button("btsmall.png", {115.0f, 25.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupWidgets::addCaption(lower, delegate_->getText(kCloseText), kTextScale)->setPosition(60.0f, 27.0f);
    engine::MenuItemSprite* upper =
        PopupWidgets::button("close.png", {215.0f, 405.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    engine::Menu* menu = engine::Menu::create({lower, upper});
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 0, kMenuTag);
}

void GuideViewGo::addCentred(const std::string& text, float y, int z) {
    addChild(PopupWidgets::label(text, kTextScale, {kCentreX, y}), z);
}

void GuideViewGo::openWorld(int entryId, int requiredLevel, int npcId, const std::string& name) {
    // The three helpers called at the end use player_ and delegate_ without checking them, so this
    // test has to come first.
    if (!player_ || !delegate_ || !player_->character) return;
    engine::Sprite* decoration = engine::Sprite::createWithSpriteFrameName("menutrangtri3.png");
    decoration->setPosition(kCentreX, 330.0f);
    addChild(decoration, 0);
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(activityIcon(entryId, npcId));
    icon->setPosition(kCentreX, 330.0f);
    // Low icons are enlarged to fill the decoration: one 60 high is drawn 84 high, while one of 88
    // or more keeps its size.
    if (icon->getContentSize().height < kSmallIcon) icon->setScale(kSmallIconScale);
    addChild(icon, kIconZ);

    engine::Label* title = PopupWidgets::label(name, kTextScale, {kCentreX, 255.0f});
    title->setColor(kGreen);
    addChild(title, 0);
    const int level = GuardedReads(*delegate_, player_->character.get()).stat(CharacterRead::Level);
    engine::Label* needed = PopupWidgets::label(formatText("%s %s: %d", delegate_->getText(kLevelWord).c_str(),
                                                           delegate_->getText(kRequiresWord).c_str(), requiredLevel),
                                                kTextScale, {kCentreX, 230.0f});
    // Reaching the level exactly is enough: with 30 required, level 30 is green and level 29 is
    // red.
    needed->setColor(level < requiredLevel ? kRed : kGreen);
    addChild(needed, 0);

    addNpcLines(npcId);
    addSlots(entryId);
    addUpgradeLine(entryId);
}

void GuideViewGo::addNpcLines(int npcId) {
    // An id of 0 or below means the entry has no guide NPC, and an id without a definition is
    // treated the same way: both lines are left out.
    const NpcObjectOpen* npc = npcId > 0 ? player_->npcDefs.objectForKey(npcId) : nullptr;
    if (!npc) return;
    addCentred(npc->name.str(), 205.0f);
    const int place = npc->b.get();
    // Places 1 to 5 map to texts 365 to 369. Any other place adds no line, and the NPC's name
    // stands alone.
    if (place >= kFirstPlace && place <= kLastPlace) addCentred(delegate_->getText(kPlaceTextBase + place), 180.0f);
}

void GuideViewGo::addSlots(int entryId) {
    const DropRow* drops = dropsOf(entryId);
    std::vector<engine::MenuItem*> buttons;
    // All ten slots are built for every entry, so the grid keeps its shape however few items there
    // are.
    for (int i = 0; i < kSlots; ++i) {
        const int itemId = drops ? drops->items[static_cast<std::size_t>(i)] : 0;
        // An item id that has no definition counts as an empty slot: it gets the blank picture, a
        // value1 of 0 and no tap.
        const ItemObjectOpen* item = itemId > 0 ? player_->itemDefs.objectForKey(itemId) : nullptr;
        ControlObject* slot = ControlObject::create();
        // Slots are numbered from 1 and laid out five to a row, 38 apart. For i = 7 the column is
        // 2 and the row is 1, so the slot lands at x = 39 + 76 = 115 and y = 145 - 38 = 107.
        slot->setPro(i + 1, "mvitembag1.png", "mvitembag1.png", nullptr,
                     [this, slot](engine::Ref*) { menuItemCallback(slot); }, 39.0f + 38.0f * static_cast<float>(i % 5),
                     145.0f - 38.0f * static_cast<float>(i / 5));
        slot->setContentSize(engine::Size(30.0f, 30.0f));
        slot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        slot->value1.set(static_cast<std::uint32_t>(item ? itemId : 0));
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(
            item ? formatText("itemicon%d.png", item->a.get()) : std::string("mvitemback1x1.png"));
        if (item) {
            const engine::Size size = icon->getContentSize();
            const float larger = std::max(size.width, size.height);
            // The longer side is brought to 28 in both directions, so a 56 by 40 icon gets scale
            // 0.5 and a 14 by 14 one gets 2. The test keeps an icon without a size from dividing
            // by zero.
            if (larger > 0.0f) icon->setScale(kSlotIconSide / larger);
        }
        icon->setPosition(15.0f, 15.0f);
        slot->addChild(icon, kSlotIconZ);
        slot->setIconSprite(icon);
        slot->setEnabled(item != nullptr);
        slots_.pushBack(slot);
        buttons.push_back(slot);
    }
    engine::Menu* menu = engine::Menu::createWithArray(buttons);
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, kSlotMenuZ, kSlotMenuTag);
}

void GuideViewGo::addUpgradeLine(int entryId) {
    const DropRow* drops = dropsOf(entryId);
    // Both a missing row and a caption of 0 mean that the entry has no upgrade line.
    if (!drops || drops->caption == 0) return;
    engine::Label* line = PopupWidgets::wrappedLabel(formatText("%s: +1->5 %s", delegate_->getText(drops->caption).c_str(),
                                                                delegate_->getText(kPointsWord).c_str()),
                                                     kTextScale, kUpgradeWidth);
    line->setPosition(kCentreX, 65.0f);
    // Only the silver caption is magenta, so entry 33 is magenta and entry 29 pale green. A new
    // caption id would fall to pale green.
    line->setColor(drops->caption == kSilverHonour ? kMagenta : kPaleGreen);
    addChild(line, 0);
}

// --- buttons

void GuideViewGo::menuItemCallback(ControlObject* slot) {
    // A null slot and an empty one both come out as id 0 and end at the return below, before
    // player_ or delegate_ is used.
    const int itemId = slot ? static_cast<int>(slot->value1.get()) : 0;
    const ItemObjectOpen* item = itemId > 0 ? player_->itemDefs.objectForKey(itemId) : nullptr;
    if (!item) return;
    delegate_->openMessage(formatText("[%s] %s", item->name.str().c_str(), item->description.str().c_str()));
}

void GuideViewGo::menuCloseCallback() {
    // The menu goes off before the owner is told, so that a second tap on either close button
    // cannot report the close twice.
    if (auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag))) menu->setEnabled(false);
    if (owner_) owner_->CancelNap();
}

}  // namespace game
