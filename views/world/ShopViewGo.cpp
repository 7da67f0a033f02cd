/*
 * Shows one good with its description, variant line, count and total price, and passes a purchase
 * on to the owner. buildContent makes the buttons and must run before openWorld, which fills in
 * the good and switches those buttons. Every later count change goes through changeCount to
 * setCount, which stamps a new check word and refreshes the labels and the Buy button. A press on
 * Buy compares the stored words with the current values before the owner's OkNap gets good, count
 * and variant.
 */
#include "views/world/ShopViewGo.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObjectOpen.h"
#include "core/NaptheDelegate.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "views/PopupLook.h"
#include "views/ViewReads.h"
#include "views/world/ShopGoods.h"
#include "views/world/ShopPrices.h"
#include "views/world/ShopWords.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr int kLabelZ = 5;
// About 220 points: the popup's width of 230 less the left margin kLeft.
constexpr float kLineWidth = 366.67f * kTextScale;
constexpr float kLeft = 10.0f;
constexpr float kLineGap = 5.0f;
constexpr int kBuyText = 86;
constexpr int kPlainDescriptionText = 10;
constexpr int kPriceText = 68;
constexpr int kSilverUnitText = 293;
constexpr int kWorldText = 257;
constexpr int kSkillText = 23;
constexpr int kLevelPillText = 27;
constexpr int kHonourLineTexts[] = {17, 115};
constexpr int kHonourNoteText = 354;
constexpr int kSilverUnit = 10'000;
constexpr int kSupportManual = 558;
constexpr int kMapKey = 927;
constexpr int kLevelPill = 655;
constexpr int kMartialManual = 551;
constexpr int kSecondManual = 556;
constexpr int kSkillLevel = 90;
/// The map key's buttons, in order, open these worlds.
constexpr std::array<int, 7> kKeyWorlds{111, 112, 113, 114, 37, 54, 56};
// Positions 29 to 35 pick the seven key worlds in order; skillLine counts its manuals from the
// same position.
constexpr int kKeyFirstPosition = 29;
// Variants are counted from 1, so position 37 is the first one and 36 itself has none.
constexpr int kManualFirstPosition = 36;
constexpr std::array<int, 9> kHonourLineGoods{181, 182, 231, 906, 907, 908, 661, 662, 663};

constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kMagenta{255, 0, 255};
constexpr engine::Color3B kWhite{255, 255, 255};

engine::Color3B nameColour(int power) {
    switch (power) {
        case 2: return {0, 120, 255};
        case 3: return kMagenta;
        case 10: return {255, 255, 0};
        default: return kWhite;
    }
}

const char* currencyIcon(ShopGoods::Currency currency) {
    switch (currency) {
        case ShopGoods::Currency::Premium: return "mvmoney.png";
        case ShopGoods::Currency::Honour: return "mvvinhdu.png";
        case ShopGoods::Currency::Silver: return "mvgold.png";
    }
    return "mvgold.png";
}

}  // namespace

ShopViewGo* ShopViewGo::create() { return engine::createAutoreleased<ShopViewGo>(); }

bool ShopViewGo::init() {
    if (!Sprite::init()) return false;
    setSpriteFrame("formmirek2.png");
    setContentSize(engine::Size(230.0f, 420.0f));
    setPosition(400.0f, 230.0f);
    return true;
}

ShopViewGo::~ShopViewGo() {
    removeAllChildrenWithCleanup(true);
    engine::log("remove putname game");
}

// --- set-up

void ShopViewGo::buildContent() {
    // Without player or delegate the button pointers stay null; openWorld has the same guard and
    // so returns before using them.
    if (!player_ || !delegate_) return;
    // These pointers do not own the buttons, the menu added below does. They are kept because
    // setCount and refreshBuy enable and disable each one separately.
    buy_ = PopupWidgets::button("btsmall.png", "btsmall_dis.png", {115.0f, 28.0f},
                                [this](engine::Ref*) { menuNap1Callback(); });
    PopupWidgets::addCaption(buy_, delegate_->getText(kBuyText), kTextScale);
    add_ = PopupWidgets::button("btadd.png", "btadd_dis.png", {160.0f, 105.0f}, [this](engine::Ref*) { menuAddCallback(); });
    remove_ =
        PopupWidgets::button("btdown.png", "btdown_dis.png", {70.0f, 105.0f}, [this](engine::Ref*) { menuDownCallback(); });
    addMax_ = PopupWidgets::button("btaddmax.png", "btaddmax_dis.png", {199.0f, 105.0f},
                                   [this](engine::Ref*) { menuAddMaxCallback(); });
    engine::MenuItemSprite* close =
        PopupWidgets::button("close.png", {215.0f, 405.0f}, [this](engine::Ref*) { menuCloseCallback(); });
    PopupLook::addMenu(*this, {buy_, add_, remove_, addMax_, close}, 0, kMenuTag);
}

// Fills the popup once; a second call would add another set of children over the first. When the
// definition fails its check, good_ stays null and the popup has buttons only, and wordHolds then
// refuses every count change and purchase.
void ShopViewGo::openWorld(int good, int shop, int position) {
    if (!player_ || !delegate_) return;
    ItemObjectOpen* definition = player_->itemDefs.objectForKey(good);
    if (!ViewReads(delegate_, player_).definitionHolds(definition)) return;
    good_ = definition;
    shop_ = shop;

    engine::Sprite* decoration = engine::Sprite::createWithSpriteFrameName("menutrangtri3.png");
    decoration->setPosition(115.0f, 330.0f);
    addChild(decoration, kLabelZ);
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(formatText("itemicon%d.png", good_->a.get()));
    icon->setPosition(115.0f, 330.0f);
    if (icon->getContentSize().height < 88.0f) icon->setScale(1.4f);
    addChild(icon, kLabelZ, kIconTag);

    engine::Label* name = PopupWidgets::leftLabel(good_->name.str(), kTextScale, kLeft, 255.0f);
    name->setColor(nameColour(good_->z.get()));
    addChild(name, kLabelZ, kNameTag);
    engine::Label* description = addLine(
        good_->t.get() > 10 ? good_->description.str() : delegate_->getText(kPlainDescriptionText), 240.0f);
    description->setTag(kNameTag);
    // The description hangs down from 240, so the next line starts under its scaled height plus
    // the gap. A label 50 high gives 240 - 30 - 5 = 205.
    const float below = 240.0f - description->getContentSize().height * kTextScale - kLineGap;
    addVariantLine(position, below);

    // The level pill is bought one at a time.
    single_ = good_->i.get() == kLevelPill;
    // Hiding the button is only the visible part; setCount also disables all three count buttons
    // while single_ is set, so the count stays 1.
    if (single_) addMax_->setVisible(false);

    engine::Label* countLabel = PopupWidgets::label("", kTextScale, {115.0f, 105.0f});
    addChild(countLabel, kLabelZ, kCountTag);
    // Has to be set before setCount below, which multiplies it into the total and puts it into the
    // check word.
    unitPrice_.set(ShopPrices::getPri(*good_, shop_));
    engine::Label* price = PopupWidgets::label("", kTextScale, {115.0f, 80.0f});
    price->setColor(kMagenta);
    addChild(price, kLabelZ, kPriceTag);

    if (shop_ == ShopGoods::kHonourShop) {
        // This line takes the same top as the variant line. They cannot overlap, because none of
        // these ids is one for which addVariantLine writes text.
        for (const int id : kHonourLineGoods) {
            if (id != good_->i.get()) continue;
            addLine(formatText("-%s %s", delegate_->getText(kHonourLineTexts[0]).c_str(),
                               delegate_->getText(kHonourLineTexts[1]).c_str()),
                    below)
                ->setColor(kMagenta);
        }
        engine::Label* note =
            PopupWidgets::leftLabel(formatText("(%s)", delegate_->getText(kHonourNoteText).c_str()), kTextScale, 40.0f, 60.0f);
        note->setColor(kMagenta);
        addChild(note, kLabelZ);
    }
    engine::Sprite* currency = engine::Sprite::createWithSpriteFrameName(currencyIcon(ShopGoods::currencyOf(shop_)));
    currency->setScale(0.7f);
    addChild(currency, kLabelZ, kCurrencyTag);

    count_.set(1);
    popupWord_.set(ShopWords::popup(shop_, good_->i.get(), unitPrice_.get(), count_.get()));
    // Comes last because it finds the count label, price label and currency icon by their tags, so
    // they must already be children.
    setCount(1);
}

// Anchored at its upper left corner, so wrapped text grows downwards from top. The label already
// belongs to the popup; the pointer is returned for colouring, tagging or measuring.
engine::Label* ShopViewGo::addLine(const std::string& text, float top) {
    engine::Label* line = PopupWidgets::wrappedLabel(text, kTextScale, kLineWidth);
    line->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    line->setPosition(kLeft, top);
    addChild(line, kLabelZ);
    return line;
}

void ShopViewGo::addVariantLine(int position, float top) {
    // Only the support manual and the map key set a variant. The level pill and the two skill
    // manuals get a line of text but keep variant 0, as does any other good.
    const int id = good_->i.get();
    std::string text;
    engine::Color3B colour = kGreen;
    // Position 38 gives variant 2 and the good's name followed by 2. Positions 36 and 42 fall
    // outside 1 to 5 and give no line.
    if (id == kSupportManual && position - kManualFirstPosition >= 1 && position - kManualFirstPosition <= 5) {
        variant_.set(position - kManualFirstPosition);
        text = formatText("%s %d", good_->name.str().c_str(), variant_.get());
    } else if (id == kMapKey && position >= kKeyFirstPosition &&
               position - kKeyFirstPosition < static_cast<int>(kKeyWorlds.size())) {
        // Position 31 gives index 2 and so world 113. The variant is the world's id, not the
        // index, and is set only when the world has a definition.
        const int world = kKeyWorlds[static_cast<std::size_t>(position - kKeyFirstPosition)];
        if (const WorldObject* map = player_->worldDefs.objectForKey(world)) {
            variant_.set(world);
            text = formatText("%s %s", delegate_->getText(kWorldText).c_str(), map->name.str().c_str());
        }
    } else if (id == kLevelPill) {
        // A missing character counts as none left, which matches the test that keeps Buy disabled
        // in refreshBuy.
        const int left = player_->character ? player_->character->cktc.get() : 0;
        text = formatText("%s: %d", delegate_->getText(kLevelPillText).c_str(), left);
        if (left < 1) colour = kRed;
    } else if (id == kMartialManual || id == kSecondManual) {
        text = skillLine(position);
    }
    // Stamped for every good, even with variant 0 and no text, because Buy compares this word each
    // time.
    variantWord_.set(ShopWords::variant(variant_.get()));
    if (text.empty()) return;
    variantLine_ = addLine(text, top);
    variantLine_->setColor(colour);
}

std::string ShopViewGo::skillLine(int position) const {
    const HeroObjectOpen* hero = player_->heroDefs.randomObject();
    if (!hero) return {};
    std::vector<const SkillObjectOpen*> skills;
    // Keeps the skills of this hero type at level 90 whose check holds. Their order is the
    // iteration order of skillDefs, and the index below depends on it.
    for (const auto& [key, skill] : player_->skillDefs)
        if (skill->h.get() == hero->i.get() && skill->l.get() == kSkillLevel &&
            ViewReads(delegate_, player_).skillHolds(skill))
            skills.push_back(skill);
    // The second manual's positions follow straight after the first's. With two skills, positions
    // 29 and 30 are the first manual's and 31 and 32 the second's, which subtracting the size
    // brings back to 0 and 1. A position outside the list gives an empty text.
    int index = position - kKeyFirstPosition;
    if (good_->i.get() == kSecondManual) index -= static_cast<int>(skills.size());
    if (index < 0 || index >= static_cast<int>(skills.size())) return {};
    return formatText("%s: %s", delegate_->getText(kSkillText).c_str(),
                      skills[static_cast<std::size_t>(index)]->name.str().c_str());
}

// --- the count and the price

long long ShopViewGo::balance() const { return ShopGoods::balance(*delegate_, player_->character.get(), shop_); }

std::string ShopViewGo::priceText(long long total) const {
    const std::string& caption = delegate_->getText(kPriceText);
    if (ShopGoods::currencyOf(shop_) != ShopGoods::Currency::Silver)
        return formatText("%s: %lld", caption.c_str(), total);
    const std::string& unit = delegate_->getText(kSilverUnitText);
    const long long rest = total % kSilverUnit;
    if (rest == 0) return formatText("%s: %lld %s", caption.c_str(), total / kSilverUnit, unit.c_str());
    // The remainder is padded to four digits so that its place value stays readable: 120050 gives
    // 12, the unit, then 0050.
    return formatText("%s: %lld %s %.4lld", caption.c_str(), total / kSilverUnit, unit.c_str(), rest);
}

bool ShopViewGo::wordHolds() const {
    // The test of good_ comes first because the word is computed from its id, and a popup whose
    // openWorld returned early has no good.
    return good_ && popupWord_.get() == ShopWords::popup(shop_, good_->i.get(), unitPrice_.get(), count_.get());
}

// Expects good_ to be set and count to lie within 1 to kMaxCount. It stamps a new word over
// whatever the fields hold now, so callers must check the old word first.
void ShopViewGo::setCount(int count) {
    count_.set(count);
    popupWord_.set(ShopWords::popup(shop_, good_->i.get(), unitPrice_.get(), count_.get()));
    remove_->setEnabled(!single_ && count > 1);
    add_->setEnabled(!single_ && count < kMaxCount);
    addMax_->setEnabled(!single_);
    if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kCountTag)))
        label->setString(formatText("%d/%d", count, kMaxCount));
    refreshPrice();
    refreshBuy();
}

void ShopViewGo::refreshPrice() {
    auto* price = dynamic_cast<engine::Label*>(getChildByTag(kPriceTag));
    if (!price) return;
    price->setString(priceText(total()));
    // Needs the new text in place, as it measures the label. A width of 100 puts the icon at 130 +
    // 30 = 160, which is 15 beyond the end of a text centred on 115.
    if (engine::Node* icon = getChildByTag(kCurrencyTag))
        icon->setPosition(130.0f + price->getContentSize().width * kTextScale / 2.0f, 80.0f);
}

void ShopViewGo::refreshBuy() {
    const bool wordsHold = GuardedReads(*delegate_, player_->character.get()).hostChecksHold();
    const bool pillsLeft = !single_ || (player_->character && player_->character->cktc.get() >= 1);
    // Buy needs a positive price, a count within the limit and a balance covering the total. This
    // runs only from setCount, so a balance that changes while the popup is open shows at the next
    // count change.
    buy_->setEnabled(wordsHold && pillsLeft && unitPrice_.get() > 0 && count_.get() <= kMaxCount &&
                     balance() >= total());
}

// --- buttons

void ShopViewGo::menuNap1Callback() {
    if (!owner_) return;
    // The popup word covers shop, good, price and count but not the variant, which therefore has
    // its own word to compare.
    if (!wordHolds() || variantWord_.get() != ShopWords::variant(variant_.get())) {
        owner_->OpenMess("ERROR ID BUY");
        return;
    }
    // The popup takes no payment and does not close itself here; what follows is up to the owner.
    owner_->OkNap(good_->i.get(), count_.get(), variant_.get());
}

void ShopViewGo::menuAddCallback() { changeCount(count_.get() + 1); }
void ShopViewGo::menuDownCallback() { changeCount(count_.get() - 1); }
void ShopViewGo::menuAddMaxCallback() { changeCount(kMaxCount); }

void ShopViewGo::changeCount(int next) {
    if (!owner_) return;
    // Must come before setCount, which would otherwise stamp a matching word over a count or price
    // changed elsewhere.
    if (!wordHolds()) {
        owner_->OpenMess("ERROR BUY");
        return;
    }
    // Clamping lets the callbacks pass plain sums: 10 + 1 stays 10 and 1 - 1 stays 1.
    setCount(std::clamp(next, 1, kMaxCount));
}

void ShopViewGo::menuCloseCallback() {
    // The menu is switched off first, so no further press reaches the popup while the owner
    // handles the closing.
    PopupLook::setMenusEnabled(*this, {kMenuTag}, false);
    if (owner_) owner_->CancelNap();
}

}  // namespace game
