/*
 * Builds the popup for an item definition: setItem checks it, starts a row list, picks one of
 * three row sets by type and has ItemRows size and place the result. The row builders turn text
 * ids, colour kinds and option codes into label rows kept by rows_, whose running width and height
 * are read by the BUY bar and by finish, so rows have to be added before either. Types up to 19
 * outside the companion set get that bar, and its button later reports the kept definition id. The
 * delegate and player must be set before setItem.
 */
#include "views/items/ItemOpenView.h"

#include <array>

#include "core/ActionDelegate.h"
#include "core/AppObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObjectOpen.h"
#include "core/ListApp.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "items/SetOptionDisplay.h"
#include "items/UpcRowText.h"
#include "views/PopupLook.h"
#include "views/RowCheck.h"
#include "views/ViewReads.h"
#include "views/items/DefinitionNames.h"
#include "views/items/ItemViewLook.h"
#include "views/items/TicketNotes.h"

namespace game {
namespace {

using engine::Color3B;

constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kMagenta{255, 0, 255};
constexpr Color3B kSetGreen{49, 131, 49};

// The mode in which openItemName adds the bracketed level; any other mode shows the bare name.
constexpr int kNamedMode = 100;
constexpr int kLevelWord = 16;
// These two are keys for tipColour, not colour values. 210 is also used below as a text id, which
// is a separate lookup.
constexpr int kWhiteTip = 210;
constexpr int kBlueTip = 251;
constexpr int kRedKind = 100;
constexpr int kWhiteKind = 1;
constexpr int kPetKind = 10;
// This and kHeroSetGroup mark one boundary: groups up to 6 keep the plain description and are
// priced against the second honour value, groups from 7 name a hero type and use the first. Move
// both together.
constexpr int kLastCommonGroup = 6;
constexpr int kHeroSetGroup = 7;

/// A companion pet's five rows: option code, range and format.
struct PetRow {
    int code;
    // Becomes the row's shown value, so it is a lower bound only when max is set: {1311, 3, 0, 0}
    // shows a plain 3.
    int min;
    int max;  ///< 0 shows the value alone
    int format;
};
struct PetRows {
    int definitionId;
    // The size is fixed: an entry with fewer than five rows would be filled with zeros, and the
    // loop in addUpcPetItem would still draw those as rows.
    std::array<PetRow, 5> rows;
};
// Keep the ids unique. The lookup runs through the whole table and would print the rows of each
// entry that matches.
constexpr std::array<PetRows, 10> kPets{{
    {211, {{{185, 5, 30, 2}, {158, 5, 30, 4}, {177, 5, 30, 3}, {158, 5, 30, 4}, {1311, 3, 0, 0}}}},
    {212, {{{181, 5, 30, 3}, {179, 2, 7, 3}, {331, 3, 13, 3}, {158, 5, 30, 4}, {1312, 3, 0, 0}}}},
    {213, {{{185, 3, 18, 2}, {155, 2, 7, 4}, {159, 3, 13, 4}, {158, 5, 30, 4}, {1313, 3, 0, 0}}}},
    {214, {{{185, 3, 18, 2}, {182, 3, 13, 4}, {164, 3, 13, 3}, {158, 5, 30, 4}, {1314, 3, 0, 0}}}},
    {215, {{{161, 1, 3, 3}, {154, 3, 5, 4}, {155, 3, 5, 4}, {158, 5, 30, 4}, {1315, 1, 3, 0}}}},
    {216, {{{161, 1, 6, 3}, {158, 3, 13, 4}, {159, 3, 13, 4}, {158, 5, 30, 4}, {1316, 1, 3, 0}}}},
    {217, {{{165, 2, 10, 7}, {159, 3, 13, 4}, {178, 3, 13, 3}, {158, 5, 30, 4}, {1317, 1, 3, 0}}}},
    {218, {{{161, 1, 6, 3}, {158, 3, 13, 4}, {168, 3, 18, 5}, {158, 5, 30, 4}, {1318, 1, 3, 0}}}},
    {219, {{{153, 5, 30, 4}, {158, 3, 13, 4}, {166, 3, 18, 5}, {158, 5, 30, 4}, {176, 3, 10, 3}}}},
    {220, {{{152, 5, 30, 4}, {176, 2, 8, 3}, {173, 3, 18, 5}, {158, 5, 30, 4}, {177, 3, 10, 3}}}},
}};

/// The rows of the trained war horse (type 10).
constexpr std::array<PetRow, 5> kWarHorse{{
    {162, 100, 0, 3}, {158, 500, 0, 4}, {152, 500, 0, 4}, {161, 10, 0, 3}, {182, 300, 0, 4},
}};

// Tested before the "up to 19" rule in setItem, which takes 10, 11, 12 and 14 away from equipment.
// Type 13 still gets equipment rows, and type 20 falls through to the other kinds.
bool isCompanionType(int type) { return type == 10 || type == 11 || type == 12 || type == 14 || (type >= 21 && type <= 31); }

// Companions and equipment pass definition.z here, the other kinds definition.l. A 2 gives the
// blue name, while a 4, having no case, gives white.
Color3B nameColour(int colourKind) {
    switch (colourKind) {
        case 2: return {0, 120, 255};
        case 3: return {255, 0, 255};
        case 10: return {255, 255, 0};
        default: return kWhite;
    }
}

// A key without a case turns green, which also covers ticket notes that bring their own colour
// number.
Color3B tipColour(int colour) {
    switch (colour) {
        case 210: return kWhite;
        case 251: return {49, 150, 245};
        case 461: return {255, 255, 0};
        default: return {0, 255, 0};
    }
}

}  // namespace

ItemOpenView* ItemOpenView::create() { return engine::createAutoreleased<ItemOpenView>(); }

ItemOpenView::~ItemOpenView() { ItemRows::logRemoval(); }

// Needs delegate_: setItem tests it first, but a direct call to one of the public row builders
// that use texts relies on the caller having set it.
const std::string& ItemOpenView::text(int id) const { return delegate_->getText(id); }

// Without a delegate or player it returns false and asks the host for nothing. The null test on
// the definition comes before definitionHolds, so the check is not run on a missing one.
bool ItemOpenView::setItem(ItemObjectOpen* definition, engine::Vec2 position, int kind) {
    if (!delegate_ || !player_) return false;
    if (!definition || !ViewReads(delegate_, player_).definitionHolds(definition)) {
        delegate_->viewItemOpen(0, nullptr, engine::Vec2(0.0f, 0.0f), 0);
        return false;
    }
    // The id is kept instead of the pointer, so the button does not depend on the definition
    // object later. The word is computed from the same id and must be set with it, as
    // menuSellCallback compares the two.
    definitionId_.set(definition->i.get());
    checkWord_.set(RowCheck::word(definition->i.get(), 0));
    kind_.set(kind);
    // bind comes first: createList hands the bound host to the list, and the first label already
    // needs the player's text buffer.
    rows_.bind(player_, delegate_);
    rows_.createList(*this);

    const int type = definition->t.get();
    if (isCompanionType(type)) {
        addCompanionRows(*definition);
    } else if (type <= 19) {
        addEquipmentRows(*definition);
        // When the balance check fails, finish is skipped, so the popup gets no background, size
        // or position from it. The answer is still true, because false stands for a definition
        // that was not shown.
        if (!addBuyBar(*definition)) return true;
        rows_.finish(*this, position, ItemRows::kButtonBar);
        return true;
    } else {
        addOtherRows(*definition);
    }
    rows_.finish(*this, position, 0);
    return true;
}

// --- rows by kind

void ItemOpenView::addCompanionRows(const ItemObjectOpen& definition) {
    // definition.z picks only the colour of the name; the number in the brackets is the constant
    // 10.
    openItemName(kNamedMode, definition.name.str(), definition.z.get(), 10);
    openItemTip(kWhiteTip, formatText("%s: %s", text(210).c_str(), "Ngẫu nhiên"));
    openItemDes(definition.description.str());
    openLine();
    addUpcPetItem(definition);
}

// The group steers the layout: below 1 the rows end after the requirements, from 1 the set's lines
// and pieces follow, and from 7 the description also names the hero type.
void ItemOpenView::addEquipmentRows(const ItemObjectOpen& definition) {
    const int group = definition.g.get();
    const int level = definition.z.get();
    openItemName(kNamedMode, definition.name.str(), level, 10);
    openItemTip(kWhiteTip, formatText("%s: %s", text(210).c_str(), "Ngẫu nhiên"));
    if (group < kHeroSetGroup) {
        openItemDes(definition.description.str());
    } else if (player_->heroDefs.objectForKey(definition.p.get())) {
        openItemDes(formatText("%s %s %s", definition.description.c_str(), text(291).c_str(),
                               DefinitionNames(*player_).hero(definition.p.get()).c_str()));
    } else {
        // A blank row takes the place of the description when the hero type is unknown, so the
        // height stays the same.
        openLine();
    }
    openLine();
    // Each base value grows with the definition's level: 20 per level at level 3 shows 60.
    for (const ItemViewLook::BaseValue& base : ItemViewLook::baseValues(definition.t.get()))
        optionRow(base.code, level * base.perLevel, kWhiteKind, 4);
    if (const int required = definition.l.get(); required >= 1) {
        const int characterLevel = GuardedReads(*delegate_, player_->character.get()).stat(CharacterRead::Level);
        // Meeting the requirement exactly is enough: for a required 30, level 29 gives a red row
        // and level 30 a white one.
        optionRow(204, required, characterLevel < required ? kRedKind : kWhiteKind, 0);
    }
    if (definition.s.get() >= 1) optionRow(205, definition.s.get(), kRedKind, 2);
    if (definition.v.get() >= 1) optionRow(206, definition.v.get(), kRedKind, 2);
    if (definition.p.get() >= 1) openItemMonphai(kRedKind, definition.p.get());
    if (definition.k.get()) openItemGender(definition.m.get());
    openLine();
    if (group < 1) return;
    // The rows count themselves; addUpc10's own running sizes are not needed here.
    int width = 0;
    int height = 0;
    SetOptionDisplay::addUpc10(&definition, width, height, [this](const UpcRow& row) { return openItemUpc(row); });
    openLine();
    // Goes through all definitions of the player record, so the item's own name is listed too if
    // the record holds it.
    for (const auto& [id, piece] : player_->itemDefs)
        if (piece->g.get() == group) openItemGroup(piece->name.str());
}

void ItemOpenView::addOtherRows(const ItemObjectOpen& definition) {
    constexpr int kHeroTicket = 304;
    constexpr int kBeastReset = 657;
    // Mode 0 shows the bare name, so the 10 has no effect here.
    openItemName(0, definition.name.str(), definition.l.get(), 10);
    openLine();
    openItemDes(definition.description.str());
    if (definition.t.get() != kHeroTicket) return;
    openLine();
    const int npc = definition.i.get() == kBeastReset ? 8 : 9;
    openItemTip(kBlueTip, formatText("%s NPC %s", text(129).c_str(), DefinitionNames(*player_).npc(npc).c_str()));
    const auto notes = TicketNotes::notesOf(definition.i.get());
    // Leaves before the blank row, so a ticket without notes does not end in an empty line.
    if (notes.empty()) return;
    openLine();
    for (const TicketNotes::Note& note : notes) openItemTip(note.colour, note.text);
}

// The tests do not exclude each other: rows matched by type and rows matched by id add up, in this
// order.
void ItemOpenView::addUpcPetItem(const ItemObjectOpen& definition) {
    const int type = definition.t.get();
    const int id = definition.i.get();
    if (type == 31) openItemTip(kBlueTip, "(Đồng hành 5 kỹ năng ngẫu nhiên)");
    if (id == 210) optionRow(163, 1, kPetKind, 4);
    if (type == 11) openItemTip(kBlueTip, "(Ấn 6 dòng chưa khảm)");
    if (type == 10)
        for (const PetRow& row : kWarHorse) optionRow(row.code, row.min, kPetKind, row.format, row.max);
    for (const PetRows& pet : kPets) {
        if (pet.definitionId != id) continue;
        for (const PetRow& row : pet.rows) optionRow(row.code, row.min, kPetKind, row.format, row.max);
    }
}

bool ItemOpenView::addBuyBar(const ItemObjectOpen& definition) {
    // Reads the widest row, so it must run after the rows. The added 10 equals the side margin in
    // ItemRows::frameFor, which makes the bar as wide as the frame: a widest row of 290 gives
    // width 300, middle 150 and a horizontal scale of 0.5.
    const int width = rows_.largest() + 10;
    const float middle = static_cast<float>(width / 2);
    engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName("bgmessage.png");
    bar->setPosition(middle, 27.0f);
    bar->setScale(static_cast<float>(width) / 600.0f, 1.7f);
    addChild(bar, 0, 0);

    engine::MenuItemSprite* button =
        PopupWidgets::button("btsmall.png", "btsmall_dis.png", engine::Vec2(middle, 17.0f),
                             [this](engine::Ref*) { menuSellCallback(); });
    button->setScale(0.8f);
    PopupWidgets::addCaption(button, text(191), 0.65f);
    PopupLook::addMenu(*this, std::vector<engine::MenuItem*>{button}, 5, kBuyMenuTag);

    const bool commonSet = definition.g.get() <= kLastCommonGroup;
    const int price = definition.r.get();
    const GuardedReads reads(*delegate_, player_->character.get());
    const int code = commonSet ? CharacterRead::HonourSecond : CharacterRead::HonourFirst;
    const int balance = reads.stat(code);
    // The balance is compared with a second reading before it is used. On a mismatch the button,
    // already on the bar, stays there disabled and no price is drawn.
    if (!reads.statIs(code, balance)) {
        button->setEnabled(false);
        return false;
    }
    // Made with makeLabel, not addText, because the price stands on the bar and must not count
    // towards the list's height or width.
    engine::Label* label = rows_.makeLabel(
        formatText("%s: %d %s", text(87).c_str(), price, text(commonSet ? 353 : 354).c_str()),
        balance < price ? kRed : kMagenta);
    label->setPosition(middle, 42.0f);
    addChild(label, 5, 1);
    // Uses the same limit as the label colour: at price 500, a balance of 500 enables the button
    // under a magenta price, and 499 disables it under a red one.
    button->setEnabled(balance >= price);
    return true;
}

void ItemOpenView::menuSellCallback() {
    if (!delegate_ || checkWord_.get() != RowCheck::word(definitionId_.get(), 0)) return;
    // The purchase may close the city itself (broken check words): both stay alive to the end.
    const engine::RefPtr<engine::Node> self(this);
    // Fetched before the report, because a popup detached during the report would no longer know
    // its parent.
    engine::Node* host = getParent();
    const engine::RefPtr<engine::Node> keptHost(host);
    delegate_->actionDelegate(kBuyReport, definitionId_.get(), 0, 0);
    // A host that has lost its own parent during the report is already closed, so it gets no
    // further request.
    if (!host || !host->getParent()) return;
    delegate_->viewItem(0, nullptr, false, engine::Vec2(0.0f, 0.0f), nullptr, nullptr);
}

// --- row builders

int ItemOpenView::openItemName(int mode, const std::string& name, int colourKind, int number) {
    const std::string shown =
        mode == kNamedMode ? formatText("%s [%s %d]", name.c_str(), text(kLevelWord).c_str(), number) : name;
    return rows_.addText(shown, nameColour(colourKind), 5, 1);
}

int ItemOpenView::openItemTip(int colour, const std::string& tip) { return rows_.addText(tip, tipColour(colour)); }

int ItemOpenView::openItemDes(const std::string& description) { return rows_.addText(description, kWhite); }

int ItemOpenView::openLine() { return rows_.addBlank(); }

int ItemOpenView::openItemUpc(const UpcRow& row) {
    const DefinitionNames names(*player_);
    const std::string shown =
        UpcRowText::text(row, [this](int id) { return text(id); }, [&names](int id) { return names.skill(id); });
    return rows_.addText(shown, UpcRowText::colour(row));
}

// Fields not set here, such as worn and needed, keep the defaults of UpcRow.
int ItemOpenView::optionRow(int code, int value, int colourKind, int format, int maxValue) {
    UpcRow row;
    row.labelCode = code;
    row.shown = value;
    row.colour = colourKind;
    row.format = format;
    row.maximum = maxValue;
    return openItemUpc(row);
}

int ItemOpenView::openItemMonphai(int colour, int heroType) {
    return rows_.addPair(formatText("%s:", text(207).c_str()), kWhite, DefinitionNames(*player_).hero(heroType),
                         colour == kRedKind ? kRed : kWhite);
}

// The value is red for either flag, since a definition popup has no hero to compare it with.
int ItemOpenView::openItemGender(bool flag) {
    return rows_.addPair(formatText("%s:", text(253).c_str()), kWhite, text(flag ? 254 : 255), kRed);
}

int ItemOpenView::openItemGroup(const std::string& name) { return rows_.addText(name, kSetGreen, 5, 1, 15.0f); }

}  // namespace game
