/*
 * Builds the popup for an item a character owns. setItem finds the definition, checks both if
 * asked, gathers the values once into an ItemFacts and hands it to the equipment, companion or
 * goods row set chosen by type. Those sets get a reference to the view, whose readers and row
 * builders lead to the shared ItemRows. finish runs last, and only if the row set did not report a
 * failed check.
 */
#include "views/items/ItemView.h"

#include <algorithm>

#include "core/AppObject.h"
#include "core/CharObject.h"
#include "core/ExperienceCurve.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/ListApp.h"
#include "core/PlayerClass.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "items/UpcRowText.h"
#include "views/ViewReads.h"
#include "views/items/ItemCompanionRows.h"
#include "views/items/ItemEquipmentRows.h"
#include "views/items/ItemGoodsRows.h"
#include "views/items/ItemViewLook.h"

namespace game {
namespace {

using engine::Color3B;

constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kGreen{0, 255, 0};
constexpr Color3B kDullGreen{50, 100, 50};
constexpr Color3B kYellow{255, 255, 0};

constexpr int kNamedMode = 100;
constexpr int kLevelText = 16;
constexpr int kElementHeading = 210;
constexpr int kHeroTypeHeading = 207;
constexpr int kGenderHeading = 253;
constexpr int kMaleText = 254;
constexpr int kFemaleText = 255;
constexpr int kPriceText = 85;
// The four fixed parts of the sentence in openItemRequired; the element and the two slot names go
// between them.
constexpr std::array<int, 4> kRequiredTexts{200, 201, 202, 203};
constexpr int kRedTipColour = 100;
// Types up to 30 are equipment, 31 to 52 companions, and the rest goods. The definition popup
// divides its types differently, so these limits do not carry over.
constexpr int kLastEquipmentType = 30;
constexpr int kLastCompanionType = 52;
constexpr int kFirstGiftedTier = 15;
constexpr int kLastGiftedTier = 25;

// For the named mode, tier and slot decide the form. Tier 14 or 26 gives the name with its level.
// Within 15 to 25, slots 1 to 9 drop the level and show the steps above 15, so tier 18 reads +3
// and tier 15 has no number; a slot outside 1 to 9 keeps the level behind another prefix.
std::string nameText(const std::string& name, const std::string& level, int mode, int tier, int levelValue, int slot) {
    if (mode != kNamedMode) return name;
    if (tier < kFirstGiftedTier || tier > kLastGiftedTier)
        return formatText("%s [%s %d]", name.c_str(), level.c_str(), levelValue);
    if (slot < 1 || slot > 9) return formatText("[Bạch kim] %s [%s %d]", name.c_str(), level.c_str(), levelValue);
    if (tier == kFirstGiftedTier) return formatText("[Thiên tứ] %s", name.c_str());
    return formatText("[Thiên tứ] %s +%d", name.c_str(), tier - kFirstGiftedTier);
}

}  // namespace

ItemView* ItemView::create() { return engine::createAutoreleased<ItemView>(); }

ItemView::~ItemView() { ItemRows::logRemoval(); }

// The third argument is not used. A false answer comes before any row or list is made and, unlike
// in the definition popup, does not ask the host to close. True does not promise a finished frame,
// as addAppItem may stop early.
bool ItemView::setItem(ItemObject* item, bool checkFlag, int, engine::Vec2 position,
                       engine::RefVector<ItemObject>* list, HeroObject* hero) {
    if (!item || !delegate_ || !player_) return false;
    ItemObjectOpen* definition = player_->itemDefs.objectForKey(item->a.get());
    if (!definition) return false;
    if (checkFlag) {
        const ViewReads reads(delegate_, player_);
        // isValid comes first, so the definition and item checks run only on a usable reader.
        // Without checkFlag none of this happens, and readValues takes the plain fields.
        if (!reads.isValid() || !reads.definitionHolds(definition) || !reads.itemWordsHold(item)) return false;
    }
    rows_.bind(player_, delegate_);
    rows_.createList(*this);
    // Lives only for this call, while the row sets keep a reference to it, so none of them may be
    // stored beyond setItem.
    ItemFacts facts;
    facts.item = item;
    facts.definition = definition;
    facts.checked = checkFlag;
    facts.list = list;
    facts.hero = hero;
    // Must come before addAppItem, because the row sets work from the tier and option values
    // filled in here.
    readValues(facts);
    addAppItem(facts, position);
    return true;
}

// Fills the same values by two routes: straight from the item's fields, or through the delegate's
// numbered reads when the item is to be checked. Code and value of an option share an index, so
// the two arrays must stay equally long.
void ItemView::readValues(ItemFacts& facts) const {
    ItemObject& item = *facts.item;
    if (!facts.checked) {
        facts.tier = item.c.get();
        for (std::size_t k = 0; k < facts.codes.size(); ++k) {
            facts.codes[k] = item.h[k].get();
            facts.values[k] = item.i[k].get();
        }
        return;
    }
    const GuardedReads reads(*delegate_, player_->character.get());
    facts.tier = reads.item(ItemCode::Tier, &item);
    for (std::size_t k = 0; k < facts.codes.size(); ++k) {
        // The codes run on from the first one: for k = 2 the option is read at FirstOptionCode + 2
        // and its value at FirstOptionValue + 2.
        facts.codes[k] = reads.item(ItemCode::FirstOptionCode + static_cast<int>(k), &item);
        facts.values[k] = reads.item(ItemCode::FirstOptionValue + static_cast<int>(k), &item);
    }
}

void ItemView::addAppItem(ItemFacts& facts, engine::Vec2 position) {
    const int type = facts.definition->t.get();
    bool complete = true;
    if (type <= kLastEquipmentType) {
        // The equipment set reports no failure here, so complete stays true and finish runs.
        ItemEquipmentRows(*this, facts).build();
    } else {
        complete = type <= kLastCompanionType ? ItemCompanionRows(*this, facts).build()
                                              : ItemGoodsRows(*this, facts).build();
        // Reached by companions and goods only. The closing rows are added for state 0, and not
        // after a failed check, which must leave the popup as it stands.
        if (complete && facts.state() == 0) ItemEquipmentRows(*this, facts).addBagClosing();
    }
    // A failed character check stops the building where it was made: no frame, no placing.
    if (complete) rows_.finish(*this, position, 0);
}

// --- what the row sets read

const std::string& ItemView::text(int id) const { return delegate_->getText(id); }

bool ItemView::isVietnamese() const { return player_->l.get() == 1; }

int ItemView::characterLevel() const {
    return GuardedReads(*delegate_, player_->character.get()).stat(CharacterRead::Level);
}

// Takes any item, not just the one on show, and follows the same two routes as readValues.
int ItemView::tierOf(ItemObject* item, bool checked) const {
    if (!checked) return item->c.get();
    return GuardedReads(*delegate_, player_->character.get()).item(ItemCode::Tier, item);
}

// An answer of 30000 from getExp makes 30000 / 200 + 50 = 200 per level, so 50 experience gives
// 25. The result is cut to a whole number and not capped: 300 experience gives 150. The product is
// formed in 64 bits, since experience above about 21 million times 100 would overflow an int.
int ItemView::growthPercent(int level, int experience) const {
    const int perLevel = delegate_->getExp(level, expCheck(level)) / 200 + 50;
    return perLevel != 0 ? static_cast<int>(static_cast<long long>(experience) * 100 / perLevel) : 0;
}

void ItemView::openTrainingTip(const ItemFacts& facts, int buffItem) {
    constexpr int kSlotState = 11;
    const CharObject* character = player_->character.get();
    if (!facts.checked || facts.state() != kSlotState || !character) return;
    // Items 612 and 613 have their own counters; any other id reads t611, so callers should pass
    // only ids for which that is meant.
    const int left = buffItem == 612 ? character->t612.get() : (buffItem == 613 ? character->t613.get() : character->t611.get());
    if (left >= 1) openItemTip(TipColour::kYellow, "(Đang luyện...)");
}

// --- row builders

int ItemView::openItemName(int mode, const std::string& name, int tier, int level, int slotType) {
    return rows_.addText(nameText(name, text(kLevelText), mode, tier, level, slotType), ItemViewLook::nameColour(tier), 5,
                         1);
}

int ItemView::openItemNguhanh(int element) {
    return rows_.addPair(formatText("%s:", text(kElementHeading).c_str()), kWhite,
                         text(ItemViewLook::elementText(element)), ItemViewLook::elementColour(element));
}

int ItemView::openItemTip(int colour, const std::string& tip) {
    return rows_.addText(tip, ItemViewLook::tipColour(colour));
}

int ItemView::openItemDes(const std::string& description) { return rows_.addText(description, kWhite); }

int ItemView::openLine() { return rows_.addBlank(); }

// A row counts as active when the worn pieces reach the needed number: 3 of 4 is inactive, 4 of 4
// active, and a need of 0 is active from the start. The state affects the colour chosen here, in
// addition to the counts given to the text.
int ItemView::openItemUpc(int code, int value, int colourKind, int activeCount, int neededCount, int format) {
    UpcRow row;
    row.labelCode = code;
    row.shown = value;
    row.colour = colourKind;
    row.worn = activeCount;
    row.needed = neededCount;
    row.format = format;
    const DefinitionNames definitions = names();
    const std::string shown = UpcRowText::text(
        row, [this](int id) { return text(id); }, [&definitions](int id) { return definitions.skill(id); });
    return rows_.addText(shown, ItemViewLook::upcColour(colourKind, neededCount <= activeCount));
}

int ItemView::openItemMonphai(int colour, int heroType) {
    return rows_.addPair(formatText("%s:", text(kHeroTypeHeading).c_str()), kWhite, names().hero(heroType),
                         colour == kRedTipColour ? kRed : kWhite);
}

// The value is white only if the hero's definition is found and its flag equals the item's. No
// hero, or one without a definition, gives red.
int ItemView::openItemGender(bool flag, HeroObject* hero) {
    const HeroObjectOpen* type = hero ? player_->heroDefs.objectForKey(hero->a.get()) : nullptr;
    const bool fits = type && type->g.get() == flag;
    return rows_.addPair(formatText("%s:", text(kGenderHeading).c_str()), kWhite, text(flag ? kMaleText : kFemaleText),
                         fits ? kWhite : kRed);
}

int ItemView::openItemGroup(const std::string& name, bool worn) {
    return rows_.addText(name, worn ? kGreen : kDullGreen, 5, 1, 15.0f);
}

// Label and coin are placed by hand, so the row has to be widened here as well; addRow adds height
// only.
int ItemView::openItemPrice(int price) {
    AppObject* row = rows_.addRow();
    engine::Label* label = rows_.makeLabel(formatText("%s: %d", text(kPriceText).c_str(), price), kGreen);
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("mvgold.png");
    const float labelWidth = label->getContentSize().width * ItemRows::kLabelScale;
    const float coinWidth = coin->getContentSize().width;
    // The pair centred on the row, the coin after the label.
    const float left = -(labelWidth + coinWidth + 5.0f) / 2.0f;
    label->setPosition(left + labelWidth / 2.0f, ItemRows::kLabelY);
    coin->setPosition(left + labelWidth + 5.0f + coinWidth / 2.0f, ItemRows::kLabelY);
    row->addChild(label, 5, 2);
    row->addChild(coin, 5, 3);
    const int width = static_cast<int>(labelWidth + coinWidth + 30.0f);
    rows_.widen(width);
    return width;
}

int ItemView::openItemRequired(int state, int cell, int element) {
    const std::array<int, 2> slots = ItemViewLook::slotTexts(state, cell);
    // The sentence names the element that feeds the item's element, not the item's own.
    const int feeder = ItemViewLook::feedingElement(element);
    const std::string shown =
        formatText("%s %s %s %s %s %s %s", text(kRequiredTexts[0]).c_str(), text(ItemViewLook::elementText(feeder)).c_str(),
                   text(kRequiredTexts[1]).c_str(), text(slots[0]).c_str(), text(kRequiredTexts[2]).c_str(),
                   text(slots[1]).c_str(), text(kRequiredTexts[3]).c_str());
    return rows_.addText(shown, kYellow);
}

int ItemView::openItem234Icon(int mode, int id) {
    // Each pattern must keep exactly one %d, because the id is the only argument formatted into
    // it.
    const char* pattern = mode == 1 ? "baovat%d.png" : (mode == 632 ? "itemicon%d.png" : "mvitemdes%d.png");
    AppObject* row = rows_.addRow();
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(formatText(pattern, id));
    icon->setPosition(0.0f, 3.0f);
    row->addChild(icon);
    const int width = static_cast<int>(icon->getContentSize().width + 20.0f);
    rows_.widen(width);
    return width;
}

// The six stars stand from x -50 to 50, 20 apart. Four stars light the first four; 0 or less
// leaves all dim, and more than 6 lights all.
int ItemView::openItemStar(int stars) {
    constexpr int kStars = 6;
    constexpr int kWidth = 140;
    AppObject* row = rows_.addRow();
    for (int k = 1; k <= kStars; ++k) {
        engine::Sprite* star =
            engine::Sprite::createWithSpriteFrameName(stars >= k ? "mvstarsmall.png" : "mvstarsmall_dis.png");
        star->setPosition(static_cast<float>(-70 + 20 * k), 3.0f);
        row->addChild(star);
    }
    rows_.widen(kWidth);
    return kWidth;
}

// Draws the ingredients in one row with owned and needed counts. Owned means items in state 3 with
// ids 701 to 707, counted in one pass over the list; a null list leaves the counts at 0.
int ItemView::openItem400Required(engine::RefVector<ItemObject>* list,
                                  const std::array<std::array<int, 2>, 4>& ingredients) {
    constexpr int kFirstCounted = 701;
    constexpr int kLastCounted = 707;
    constexpr int kForgeState = 3;
    std::array<int, kLastCounted - kFirstCounted + 1> owned{};
    if (list)
        for (const ItemObject* item : *list)
            if (item->e.get() == kForgeState && item->a.get() >= kFirstCounted && item->a.get() <= kLastCounted)
                ++owned[static_cast<std::size_t>(item->a.get() - kFirstCounted)];
    AppObject* row = rows_.addRow();
    int shown = 0;
    for (const auto& [id, needed] : ingredients) {
        // An unused entry is skipped before shown goes up, so it leaves no gap between the icons.
        if (id <= 0) continue;
        // Four icons stand at -60, -20, 20 and 60. Fewer keep the leftmost places and are not
        // centred again.
        const float x = static_cast<float>(shown * 40 - 60);
        ++shown;
        // An id outside 701 to 707 has no counter and shows 0; the range test also keeps the index
        // inside the array.
        const int count = id >= kFirstCounted && id <= kLastCounted ? owned[static_cast<std::size_t>(id - kFirstCounted)] : 0;
        engine::Sprite* slot = engine::Sprite::createWithSpriteFrameName("mvitembag1.png");
        slot->setPosition(x, 3.0f);
        row->addChild(slot, 5, 44);
        const ItemObjectOpen* definition = player_->itemDefs.objectForKey(id);
        // The picture number comes from the definition, with the ingredient's id as the fallback
        // if there is none.
        engine::Sprite* icon =
            engine::Sprite::createWithSpriteFrameName(formatText("itemicon%d.png", definition ? definition->a.get() : id));
        icon->setPosition(x, 3.0f);
        row->addChild(icon, 15, 44);
        // Owning 3 of 5 reads 3/5 in red; 5 of 5 is green.
        engine::Label* label = rows_.makeLabel(formatText("%d/%d", count, needed), count < needed ? kRed : kGreen);
        // The count hangs 25 below the row's origin, further than one 20-high row, so a row added
        // straight after shares that space.
        label->setPosition(x, -25.0f);
        row->addChild(label, 15);
    }
    const int width = 80 + 40 * shown;
    rows_.widen(width);
    return width;
}

}  // namespace game
