/*
 * Fills a popup in which an element tab picks hero types, a hero type picks the gold sets in the
 * list, and a set group fills the equipment figure. Control runs down that chain:
 * menuNguhanhCallback rebuilds the hero type buttons and opens the common sets, openViewUI refills
 * the list, and setGroupView lays out the first group found. Choices travel as numbers stored in
 * the controls: value2 of a type button holds its hero type, value1 of a figure slot holds its
 * piece's definition id. The labels, list, slots and tabs must exist before the first
 * menuNguhanhCallback, because it reaches them all.
 */
#include "views/smithy/HoangkimView.h"

#include <vector>

#include "core/ActionDelegate.h"
#include "core/AppObject.h"
#include "core/BagItemObject.h"
#include "core/FieldCodes.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObjectOpen.h"
#include "core/ListApp.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "views/PopupLook.h"
#include "views/RowCheck.h"
#include "views/ViewReads.h"
#include "views/heroes/HeroCardLook.h"
#include "views/smithy/GoldSets.h"

namespace game {
namespace {

constexpr int kTitleText = 209;
constexpr int kLeaderText = 353;
constexpr int kMartialText = 354;
constexpr int kRefreshTopBar = 1;
constexpr int kMenuZ = 100;
constexpr int kListZ = 10;
constexpr int kPieceZ = 10;
// Negative, so the piece type hint lies behind the slot button's own images, while kPieceZ puts
// the piece's picture in front of them.
constexpr int kHintZ = -5;
constexpr float kLabelScale = 0.6f;
constexpr float kRowScale = 0.5f;
constexpr float kLabelLeft = 305.0f;
constexpr float kNameY = 370.0f;
constexpr float kLeaderY = 395.0f;
constexpr float kMartialY = 420.0f;
constexpr engine::Size kRowSize{220.0f, 30.0f};
constexpr engine::Size kElementSize{70.0f, 72.0f};
constexpr engine::Size kHeroTypeSize{50.0f, 50.0f};
constexpr engine::Size kCommonSize{34.0f, 34.0f};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kGrey{119, 119, 119};

// Children are placed from their parent's lower-left corner, so half the size is the centre: a 50
// by 50 button gives (25, 25).
engine::Vec2 middleOf(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return {size.width / 2.0f, size.height / 2.0f};
}

}  // namespace

HoangkimView* HoangkimView::create() { return engine::createAutoreleased<HoangkimView>(); }

HoangkimView::~HoangkimView() {
    slots_.clear();
    elements_.clear();
    heroTypes_.clear();
    removeAllChildrenWithCleanup(true);
}

// --- building

void HoangkimView::buildContent() {
    // The later methods use delegate_ and player_ without testing them, so nothing is built, and
    // no button can call them, while either is null.
    if (!delegate_ || !player_ || !player_->character) return;
    PopupLook::frame(*this);
    for (const float x : {665.0f, 135.0f}) {
        engine::Sprite* panel = HeroCardLook::sprite("formview3.png", x, 225.0f);
        panel->setContentSize({240.0f, 420.0f});
        addChild(panel);
    }
    addChild(PopupWidgets::leftLabel(delegate_->getText(kTitleText), kLabelScale, PopupLook::kTitleLeft,
                                     PopupLook::kTitleY),
             kMenuZ);
    // iniView goes first: updateVinhdu finds its labels and icons by tag and would skip them if
    // they were not there yet.
    iniView();
    updateVinhdu();
    PopupLook::backMenu(*this, [this](engine::Ref*) { menuCloseCallback(); });
}

void HoangkimView::iniView() {
    addLabels();
    ListApp* sets = ListApp::create();
    sets->setDelegate(delegate_);
    // The 220 by 30 at the end repeats kRowSize, which addShopItem gives its rows; change the two
    // together.
    sets->setTable(220, 385, 25, 30, 220, 30, true, kTag, true, true);
    addChild(sets, kListZ, kListTag);
    addSlots();
    addElementTabs();
    // Opens the first tab last, since this one call marks a tab, fills the list, writes the name
    // label and fills the slots.
    menuNguhanhCallback(1);
}

void HoangkimView::addLabels() {
    engine::Label* name = PopupWidgets::label("", kLabelScale, {310.0f, kNameY});
    name->setColor(kGreen);
    addChild(name, kMenuZ, kNameLabel);
    addChild(PopupWidgets::leftLabel("", kLabelScale, kLabelLeft, kLeaderY), kMenuZ, kLeaderLabel);
    addChild(PopupWidgets::leftLabel("", kLabelScale, kLabelLeft, kMartialY), kMenuZ, kMartialLabel);
    for (const auto& [tag, frame, y] : {std::tuple{kLeaderIcon, "mvvinhdu2.png", kLeaderY},
                                        std::tuple{kMartialIcon, "mvvinhdu.png", kMartialY}}) {
        // The x given here is provisional: placeHonour moves the icon behind its text once the
        // text's width is known.
        engine::Sprite* icon = HeroCardLook::sprite(frame, kLabelLeft, y, 0.7f);
        addChild(icon, kMenuZ, tag);
    }
}

void HoangkimView::addSlots() {
    std::vector<engine::MenuItem*> buttons;
    int index = 0;
    for (const GoldSets::Slot& slot : GoldSets::slots()) {
        // The position in GoldSets::slots() is also the index in slots_, the number slotFor
        // answers with and the one the button passes to menuItemCallback. Reordering one of them
        // alone would put pieces in the wrong places.
        const int at = index++;
        ControlObject* button = HeroCardLook::button(at, slot.frame, slot.frame, "", slot.centre, slot.size,
                                                     [this, at](engine::Ref*) { menuItemCallback(at); });
        // A slot takes no taps until setGroupView gives it a piece.
        button->setEnabled(false);
        button->addChild(HeroCardLook::sprite(formatText("itemtype%d.png", slot.type), middleOf(*button).x,
                                              middleOf(*button).y),
                         kHintZ);
        slots_.pushBack(button);
        buttons.push_back(button);
    }
    PopupLook::addMenu(*this, buttons, kMenuZ, kSlotMenu);
}

void HoangkimView::addElementTabs() {
    std::vector<engine::MenuItem*> buttons;
    for (int element = 1; element <= kElements; ++element) {
        const std::string shown = formatText("herotype%d_dis.png", element);
        // Tabs stand 42 apart, from x 580 for element 1 to 580 + 42 * 4 = 748 for element 5.
        ControlObject* tab = HeroCardLook::button(
            element, shown, shown, formatText("herotype%d.png", element),
            {580.0f + 42.0f * static_cast<float>(element - 1), 410.0f}, kElementSize,
            [this, element](engine::Ref*) { menuNguhanhCallback(element); });
        tab->setScale(0.85f);
        tab->value2.set(static_cast<std::uint32_t>(element));
        elements_.pushBack(tab);
        buttons.push_back(tab);
    }
    PopupLook::addMenu(*this, buttons, kMenuZ, kElementMenu);
}

// --- choosing

void HoangkimView::menuNguhanhCallback(int element) {
    // Elements count from 1 and elements_ from 0; this test keeps the index below within the five
    // tabs.
    if (element < 1 || element > kElements) return;
    HeroCardLook::choose(elements_, elements_[static_cast<std::size_t>(element - 1)]);
    // The type buttons are made anew for each tab. That is possible inside a tab's own callback
    // because the tabs live in another menu, kElementMenu, which stays.
    removeChildByTag(kTypeMenu, true);
    heroTypes_.clear();
    // Added first so that it is heroTypes_[0], the button marked as chosen below when the common
    // sets open.
    addHeroTypeButton(GoldSets::kCommonSets, {725.0f, 60.0f}, kCommonSize, "...");
    int shown = 0;
    for (int heroType = 1; heroType <= kHeroTypes; ++heroType) {
        const HeroObjectOpen* definition = player_->heroDefs.objectForKey(heroType);
        // A type without definition has no element to sort it by: every tab shows it.
        if (definition && definition->b.get() != element) continue;
        // Two columns, filled row by row, counting the types shown and not the type numbers. The
        // fourth one (shown = 3) gets column 1 and row 1, which is (725, 290).
        const engine::Vec2 at{600.0f + 125.0f * static_cast<float>(shown % 2), 360.0f - 70.0f * static_cast<float>(shown / 2)};
        addHeroTypeButton(heroType, at, kHeroTypeSize, definition ? definition->name.str() : std::string());
        ++shown;
    }
    PopupLook::addMenu(*this, heroTypes_, kMenuZ, kTypeMenu);
    HeroCardLook::choose(heroTypes_, heroTypes_[0]);
    openViewUI(GoldSets::kCommonSets);
}

void HoangkimView::addHeroTypeButton(int heroType, engine::Vec2 at, engine::Size size, const std::string& name) {
    const std::string picture = formatText("heroimg%d.png", heroType);
    ControlObject* button = HeroCardLook::button(heroType, picture, picture, picture, at, size,
                                                 [this](engine::Ref* sender) {
                                                     // A sender that is no ControlObject becomes null
                                                     // here, and menuTabCallback ignores null.
                                                     menuTabCallback(dynamic_cast<ControlObject*>(sender));
                                                 });
    button->value2.set(static_cast<std::uint32_t>(heroType));
    // Grey while not chosen: the chosen one, disabled, shows its picture in full colour.
    if (engine::Node* normal = button->getNormalImage()) normal->setColor(kGrey);
    if (!name.empty()) {
        // Centres the name under the picture: 17 is half of the 34 wide common button, and a 50
        // wide hero type gets 25.
        const float below = heroType == GoldSets::kCommonSets ? 17.0f : size.width / 2.0f;
        button->addChild(PopupWidgets::label(name, kLabelScale, {below, -5.0f}));
    }
    heroTypes_.pushBack(button);
}

void HoangkimView::menuTabCallback(ControlObject* button) {
    if (!button) return;
    HeroCardLook::choose(heroTypes_, button);
    openViewUI(static_cast<int>(button->value2.get()));
}

// --- the list

void HoangkimView::openViewUI(int heroType) {
    ListApp* sets = list();
    if (!sets) return;
    sets->getRows().clear();
    // A header row is written whenever the group number changes, so definitions of groups 7, 7, 8
    // give header 7, two pieces, header 8, one piece. This counts on itemDefs yielding a group's
    // pieces one after another; a group met again later would get a second header.
    int lastGroup = 0;
    for (const auto& [id, definition] : player_->itemDefs) {
        const int group = definition->g.get();
        if (group <= 0) continue;
        // Tested before the owner, so a failing definition ends the walk even when its set belongs
        // to another hero type. Rows gathered so far stay in the list.
        if (!holds(definition)) break;
        if (GoldSets::ownerOf(group) != heroType) continue;
        if (group != lastGroup) addShopItem(kHeaderRow, GoldSets::nameOf(group), group);
        addShopItem(kPieceRow, definition->name.str(), id);
        lastGroup = group;
    }
    sets->setPro(false, false);
    // The first row is sure to be a header, because lastGroup starts at 0 and groups here are
    // above 0. Its rowId is therefore a group number and not a definition id. With no rows the
    // figure keeps what it showed.
    if (!sets->getRows().empty()) setGroupView(sets->getRows()[0]->rowId.get());
}

void HoangkimView::addShopItem(int kind, const std::string& text, int value) {
    ListApp* sets = list();
    if (!sets) return;
    AppObject* row = AppObject::create();
    row->setContentSize(kRowSize);
    // The row's label and button are placed from its lower-left corner, where the list
    // puts the cell's origin; a centred row would draw and take taps half a row off.
    row->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    // The meaning of rowId depends on the kind in secondValue: a group number for a header, a
    // definition id for a piece. thirdValue is a check word over both, so it must be computed
    // again if either changes.
    row->rowId.set(value);
    row->secondValue.set(kind);
    row->thirdValue.set(static_cast<int>(RowCheck::word(value, kind)));
    engine::Label* label = PopupWidgets::leftLabel(text, kRowScale, 0.0f, 15.0f);
    row->addChild(label, kMenuZ);
    // Headers alone get the green text, the delegate and the button; piece rows are plain text.
    if (kind == kHeaderRow) {
        label->setColor(kGreen);
        row->setDelegate(delegate_, kTag);
        row->addButton("btadd.png", "btadd_dis.png", 0, 207.0f, 15.0f, true);
    }
    sets->getRows().pushBack(row);
}

// --- the figure

void HoangkimView::setGroupView(int group) {
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    if (engine::Label* name = dynamic_cast<engine::Label*>(getChildByTag(kNameLabel))) {
        name->setString(GoldSets::nameOf(group));
        // Done after setString, since the label's width, and with it the place of its left edge,
        // depends on the text.
        PopupWidgets::placeLeftEdge(name, kLabelLeft);
    }
    // Empties the whole figure first. A set may fill fewer slots than the one before, and the
    // leftovers would still show and open the old pieces.
    for (ControlObject* slot : slots_) {
        slot->setEnabled(false);
        slot->value1.set(0);
        slot->removeChildByTag(kPieceTag, true);
    }
    int rings = 0;
    for (const auto& [id, definition] : player_->itemDefs) {
        if (definition->g.get() != group) continue;
        if (!holds(definition)) return;
        const int type = definition->t.get();
        const int at = GoldSets::slotFor(type, rings);
        // Counted after slotFor, which wants the number of rings before this one: the first ring
        // passes 0, the second passes 1 and goes to slot 3. A third finds no slot and is logged
        // below.
        rings += type == 3;
        if (at == GoldSets::kNoSlot) {
            engine::logTagged("goldsets", "piece %d of set %d (type %d) has no place on the figure", id, group, type);
            continue;
        }
        ControlObject* slot = slots_[static_cast<std::size_t>(at)];
        // The slot is enabled and given its id before the picture is made, so a piece without a
        // picture can still be tapped.
        slot->setEnabled(true);
        slot->value1.set(static_cast<std::uint32_t>(id));
        BagItemObject* picture =
            delegate_->getBagItemObject(nullptr, nullptr, nullptr, definition, true, type == 1, false, nullptr);
        if (!picture) continue;
        picture->setPosition(middleOf(*slot));
        slot->addChild(picture, kPieceZ, kPieceTag);
    }
}

void HoangkimView::menuItemCallback(int slot) {
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return;
    const ControlObject* button = slots_[static_cast<std::size_t>(slot)];
    ItemObjectOpen* definition = player_->itemDefs.objectForKey(static_cast<int>(button->value1.get()));
    // The definition is checked again at the tap, as time has passed since setGroupView checked
    // it.
    if (!definition || !holds(definition)) return;
    const engine::Vec2 at = button->getPosition();
    delegate_->viewItemOpen(kPurchaseForm, definition, {at.x + 110.0f, at.y - 12.0f}, 0);
}

// --- honour and closing

void HoangkimView::updateVinhdu() {
    // The order is crosswise: the leader line shows the second honour value and the martial line
    // the first.
    placeHonour(kLeaderLabel, kLeaderIcon, kLeaderText, CharacterRead::HonourSecond);
    placeHonour(kMartialLabel, kMartialIcon, kMartialText, CharacterRead::HonourFirst);
    delegate_->actionDelegate(kRefreshTopBar, 1, 0, 0);
}

void HoangkimView::placeHonour(int labelTag, int iconTag, int textId, int statCode) {
    auto* label = dynamic_cast<engine::Label*>(getChildByTag(labelTag));
    if (!label) return;
    label->setString(formatText("%s: %d", delegate_->getText(textId).c_str(), ViewReads(delegate_, player_).stat(statCode)));
    PopupWidgets::placeLeftEdge(label, kLabelLeft);
    // Content size does not include the label's scale, so it is multiplied in: a text 100 wide
    // puts the icon at 325 + 0.6 * 100 = 385. The icon's height stays as addLabels set it.
    if (engine::Node* icon = getChildByTag(iconTag))
        icon->setPosition(325.0f + kLabelScale * label->getContentSize().width, icon->getPosition().y);
}

void HoangkimView::menuCloseCallback() {
    PopupLook::close(*this, delegate_, kTag, {kCloseMenu, kSlotMenu, kElementMenu, kTypeMenu}, true);
}

void HoangkimView::setEnable(bool enabled) {
    // The same four menus are named in menuCloseCallback; a menu added to this view belongs in
    // both lists.
    PopupLook::setMenusEnabled(*this, {kCloseMenu, kSlotMenu, kElementMenu, kTypeMenu}, enabled);
}

// Null until iniView has added the list, which is why openViewUI and addShopItem test the result.
ListApp* HoangkimView::list() const { return dynamic_cast<ListApp*>(getChildByTag(kListTag)); }

bool HoangkimView::holds(ItemObjectOpen* definition) const {
    if (ViewReads(delegate_, player_).definitionHolds(definition)) return true;
    engine::logTagged("goldsets", "item definition %d fails its check", definition ? definition->i.get() : 0);
    return false;
}

}  // namespace game
