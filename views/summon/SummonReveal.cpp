/*
 * Shows the results of a summon as face-down cards over the popup and turns them on a tap.
 * addSumView builds the cards from the heroes_ and items_ lists, which belong to the popup and are
 * held here by reference. Each card carries its record's id, serial and kind plus a turned flag,
 * and menuHeroCallback finds the record again from those. The open-all button runs the same
 * callback for the cards still closed, and closes the view once none are left. setHost must have
 * run before anything else here.
 */
#include "views/summon/SummonReveal.h"

#include <vector>

#include "core/ActionDelegate.h"
#include "core/ControlChatPlay.h"
#include "core/ControlObject.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/ActionInterval.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/SkeletonAnimation.h"
#include "views/ViewTags.h"
#include "views/summon/SummonTime.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr engine::Color3B kRed{255, 0, 0};
constexpr const char* kSmall = "btsmall.png";
constexpr const char* kSmallDisabled = "btsmall_dis.png";

constexpr const char* kFaceUp = "mvherocard.png";
constexpr const char* kOverlayName = "sumok1";
constexpr const char* kCardMenuName = "sumok2";
constexpr int kOverlayZ = 100;
constexpr int kCardMenuZ = 110;
constexpr int kEffectZ = 150;
constexpr int kEffectList = 4;
constexpr std::size_t kEffectEntry = 1;
// Wrap width as seen on screen; cardLabel divides it by the text scale because the label is shrunk
// afterwards.
constexpr float kWrapWidth = 223.33f;
constexpr float kCardStep = 0.03f;
constexpr int kShowCode = 9999;
constexpr int kStarsTag = 9;
constexpr int kLevelTag = 10;
constexpr int kMaxSource = 132;
constexpr int kLevelText = 16;
// Items whose definition has a higher type than this keep the plain look, whatever their tier.
constexpr int kLastCardType = 49;
constexpr engine::Color3B kYellow{255, 255, 0};

/// The face-down image of a card and the glow it carries (0 none), by rank.
struct CardLook {
    const char* frame;
    int glow;
};
constexpr CardLook kTopLook{"mvherocard_select_10.png", 10};
constexpr CardLook kHighLook{"mvherocard_select_3.png", 3};
constexpr CardLook kPlainLook{"mvherocard_select.png", 0};

/// Stars from the star value s and t = 3 x grade: 7 at 64 t, halving down to 1 at t.
int starCount(int s, int grade) {
    // For grade 7, t is 21, so 7 stars need 1344. A star value of 100 fails 8 x 21 = 168 but
    // passes 4 x 21 = 84 and gives 3 stars.
    const long long t = 3LL * grade;
    for (int stars = 7; stars >= 1; --stars)
        if (s >= (1LL << (stars - 1)) * t) return stars;
    // A value below t has no star, and the caller then asks for the frame numbered 0.
    return 0;
}

engine::Label* cardLabel(const std::string& text, engine::Vec2 at) {
    engine::Label* label = engine::Label::createWithBMFont(PopupWidgets::kFont, text, engine::TextHAlignment::Center,
                                                           kWrapWidth / kTextScale);
    label->setScale(kTextScale);
    label->setPosition(at);
    return label;
}

}  // namespace

void SummonReveal::addSumView() {
    // A reveal still on the popup is taken down first, so a second call does not stack overlays
    // and menus.
    popup_.removeChildByName(kOverlayName, true);
    popup_.removeChildByName(kCardMenuName, true);
    cards_.clear();
    engine::Sprite* overlay = engine::Sprite::createWithSpriteFrameName("formmirek0.png");
    overlay->setPosition(400.0f, 240.0f);
    overlay->setName(kOverlayName);
    popup_.addChild(overlay, kOverlayZ);
    const std::size_t count = heroes_.size() + items_.size();
    // Cards are 155 apart, so three of them start at 245 to centre on 400. Other counts start at
    // the top left: ten cards fill x 90 to 710 in rows at y 345 and 155.
    const engine::Vec2 origin = count == 1 ? engine::Vec2(400.0f, 250.0f)
                                : count == 3 ? engine::Vec2(245.0f, 250.0f)
                                             : engine::Vec2(90.0f, 345.0f);
    int index = 0;
    // The index runs on from heroes to items, so both kinds share one grid without gaps.
    for (HeroObject* hero : heroes_) openHeroOpen(index++, origin.x, origin.y, hero, nullptr);
    for (ItemObject* item : items_) openHeroOpen(index++, origin.x, origin.y, nullptr, item);
    openAll_ = PopupWidgets::button(kSmall, kSmallDisabled, {400.0f, 30.0f}, [this](engine::Ref*) { menuHeroCloseCallback(); });
    PopupWidgets::addCaption(openAll_, "Mở hết", kTextScale);
    // The button must go in last: allOpen and menuHeroCloseCallback skip the final entry and cast
    // all the others to ControlObject.
    cards_.pushBack(openAll_);
    std::vector<engine::MenuItem*> items;
    for (engine::MenuItem* card : cards_) items.push_back(card);
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(0.0f, 0.0f);
    menu->setName(kCardMenuName);
    popup_.addChild(menu, kCardMenuZ);
}

void SummonReveal::openHeroOpen(int index, float x0, float y0, HeroObject* hero, ItemObject* item) {
    // Exactly one of hero and item is non-null. It decides the look, the stored ids and the kind
    // written to the card.
    const GuardedReads reads(*delegate_, player_->character.get());
    CardLook look = kPlainLook;
    if (hero) {
        const int grade = reads.hero(HeroRead::Grade, hero);
        look = grade == 7 ? kTopLook : grade == 6 ? kHighLook : kPlainLook;
    } else if (const ItemObjectOpen* definition = player_->itemDefs.objectForKey(item->a.get());
               definition && definition->t.get() <= kLastCardType) {
        const int tier = reads.item(ItemCode::Tier, item);
        // Tiers 4 to 9 fall through to the plain look; only 3 and those above 9 stand out.
        look = tier > 9 ? kTopLook : tier == 3 ? kHighLook : kPlainLook;
    }
    ControlObject* card = ControlObject::create();
    // Index 7 lands in column 2 of row 1: from an origin of 90, 345 that is x 400, y 155.
    const float x = x0 + static_cast<float>(index % 5) * 155.0f;
    const float y = y0 - static_cast<float>(index / 5) * 190.0f;
    card->setPro(0, look.frame, kFaceUp, nullptr,
                 [this](engine::Ref* sender) { menuHeroCallback(static_cast<ControlObject*>(sender)); }, x, y);
    card->setContentSize(engine::Size(140.0f, 180.0f));
    card->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Only these numbers tie the card to its record. menuHeroCallback searches by the serial in
    // value2, in the list that value3 selects, so the three must describe the same record.
    card->value1.set(static_cast<std::uint32_t>(hero ? hero->a.get() : item->a.get()));
    card->value2.set(static_cast<std::uint32_t>(hero ? hero->b.get() : item->b.get()));
    card->value3.set(hero ? SummonTime::kHeroCard : SummonTime::kItemCard);
    card->flag1.set(false);
    card->setEnabled(true);
    if (look.glow > 0) {
        engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName(formatText("mvherocard_eff%d_1.png", look.glow));
        // The middle of the 140 x 180 card; the negative z order draws the glow behind it.
        glow->setPosition(70.0f, 90.0f);
        card->addChild(glow, -2);
        playerRun(formatText("mvherocard_eff%d_", look.glow), 4, glow);
    }
    cards_.pushBack(card);
}

void SummonReveal::playerRun(const std::string& prefix, int count, engine::Sprite* sprite) {
    // The loop runs on the sprite passed in, not on the card, so stopping the card's actions when
    // it turns does not stop its glow.
    engine::Animation* animation = engine::Animation::createWithNumberedFrames(prefix, count, 0.2f);
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void SummonReveal::movefinish(engine::Node* card) {
    // Runs as the last step of the grow sequence. It also stops whatever actions the popup itself
    // is running, so an action started on the popup while a card grows is cut short.
    card->stopAllActions();
    popup_.stopAllActions();
}

void SummonReveal::menuHeroCallback(ControlObject* card) {
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    delegate_->viewHero(0, nullptr, false, nullptr);
    const int serial = static_cast<int>(card->value2.get());
    const bool heroCard = card->value3.get() == SummonTime::kHeroCard;
    // Heroes are looked up in the player's whole roster, items only in the list of this summon. A
    // record that is no longer there leaves the pointer null, and the tap then shows nothing.
    HeroObject* hero = nullptr;
    if (heroCard)
        for (HeroObject* owned : player_->heroes)
            if (owned->b.get() == serial) hero = owned;
    ItemObject* item = nullptr;
    if (!heroCard)
        for (ItemObject* summoned : items_)
            if (summoned->b.get() == serial) item = summoned;
    // An already turned card opens the detail view and skips the turning below, so its face is
    // built only once.
    if (card->flag1.get()) {
        if (hero) delegate_->viewHero(kShowCode, hero, true, &player_->squad);
        if (item) delegate_->viewItem(kShowCode, item, true, card->getPosition(), &player_->bag, nullptr);
        return;
    }
    // Set before the face is built, so a card whose record is missing or fails its checks still
    // counts as turned and open-all does not try it again.
    card->flag1.set(true);
    card->setNormal(kFaceUp);
    if (heroCard) {
        if (!hero) return;
        if (!player_->heroDefs.objectForKey(hero->a.get()))
            showMissingDefinition(card);
        else if (!showHeroFace(card, hero))
            return;
    } else {
        if (!item) return;
        if (!player_->itemDefs.objectForKey(item->a.get()))
            showMissingDefinition(card);
        else
            showItemFace(card, item);
    }
    card->stopAllActions();
    card->setScale(0.1f);
    const long place = cards_.indexOf(card);
    // The time grows with the card's place: 0.03 s for the first, 0.30 s for the tenth. Cards
    // turned together by open-all therefore finish one after another.
    const float grow = place < 0 ? 0.0f : static_cast<float>(place) * kCardStep + kCardStep;
    card->runAction(engine::Sequence::create(engine::ScaleTo::create(grow, 1.0f),
                                             engine::CallFuncN::create([this](engine::Node* node) { movefinish(node); })));
    const PlayerClass::SkeletonList& effects = player_->skeletons[kEffectList];
    // The effect is optional: without a second entry in the list the card turns with no animation
    // over it.
    if (effects.size() > kEffectEntry) {
        engine::SkeletonAnimation* effect = engine::SkeletonAnimation::createWithData(effects[kEffectEntry]);
        effect->setPosition(card->getPosition());
        popup_.addChild(effect, kEffectZ);
        effect->setCompleteListener([effect](int, int) { effect->runAction(engine::RemoveSelf::create(true)); });
        effect->setAnimation(0, "IDLE", false);
    }
    // Turning the last card by hand changes the button's caption just as open-all does.
    if (allOpen()) relabelOpenAll();
}

bool SummonReveal::showHeroFace(ControlObject* card, HeroObject* hero) {
    const GuardedReads reads(*delegate_, player_->character.get());
    // All four values are read and checked before any child is added, so a failed check never
    // leaves a half-built face.
    const int grade = reads.hero(HeroRead::Grade, hero);
    const int level = reads.hero(HeroRead::Level, hero);
    const int rebirths = reads.hero(HeroRead::Rebirths, hero);
    const int star = reads.hero(HeroRead::Star, hero);
    if (!reads.heroIs(HeroRead::Grade, hero, grade) || !reads.heroIs(HeroRead::Level, hero, level) ||
        !reads.heroIs(HeroRead::Rebirths, hero, rebirths) || !reads.heroIs(HeroRead::Star, hero, star))
        return false;
    engine::Sprite* portrait = engine::Sprite::createWithSpriteFrameName(formatText("heroimg%d.png", hero->a.get()));
    portrait->setPosition(65.0f, 90.0f);
    card->addChild(portrait, 5);
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(formatText("donghanh%d.png", grade));
    badge->setPosition(35.0f, 145.0f);
    badge->setScale(0.8f);
    card->addChild(badge, 5);
    // The definition is used without a null test because menuHeroCallback has already looked it
    // up.
    card->addChild(PopupWidgets::label(player_->heroDefs.objectForKey(hero->a.get())->name.str(), kTextScale, {65.0f, 20.0f}), 10);
    engine::Sprite* stars = engine::Sprite::createWithSpriteFrameName(formatText("mvstar%d.png", starCount(star, grade)));
    stars->setPosition(57.0f, 115.0f);
    stars->setScale(0.8f);
    card->addChild(stars, 10, kStarsTag);
    card->addChild(PopupWidgets::label(formatText("%s %d", delegate_->getText(kLevelText).c_str(), level), kTextScale,
                                       {65.0f, 40.0f}),
                   10, kLevelTag);
    return true;
}

void SummonReveal::showItemFace(ControlObject* card, ItemObject* item) {
    // Relies on menuHeroCallback having found this definition; it is not tested again here.
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(item->a.get());
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(formatText("itemicon%d.png", definition->a.get()));
    icon->setPosition(65.0f, 100.0f);
    card->addChild(icon, 5);
    engine::Label* name = cardLabel(definition->name.str(), {65.0f, 30.0f});
    // Tier colours as the feed shows them; a type of 0 leaves the tier alone to decide.
    name->setColor(ControlChatPlay::itemNameColour(GuardedReads(*delegate_, player_->character.get()).item(ItemCode::Tier, item), 0));
    card->addChild(name, 10);
    if (item->m.get() == kMaxSource) {
        engine::Label* max = PopupWidgets::label("MAX", kTextScale, {25.0f, 150.0f});
        max->setColor(kYellow);
        card->addChild(max, 10, kLevelTag);
    }
}

void SummonReveal::showMissingDefinition(ControlObject* card) {
    engine::Label* label = cardLabel("Cập nhật phiên bản mới hiện", {65.0f, 30.0f});
    label->setColor(kRed);
    card->addChild(label, 10);
}

bool SummonReveal::allOpen() const {
    // Written as n + 1 < size because size is unsigned: size - 1 would wrap on an empty list. With
    // no cards the result is true.
    for (std::size_t n = 0; n + 1 < cards_.size(); ++n)
        if (!static_cast<ControlObject*>(cards_[n])->flag1.get()) return false;
    return true;
}

void SummonReveal::relabelOpenAll() {
    // Does nothing while there is no button or it has no caption.
    if (engine::Label* caption = openAll_ ? PopupWidgets::captionOf(openAll_) : nullptr) caption->setString(player_->l.get() == 1 ? "Đóng" : "Close");
}

void SummonReveal::menuHeroCloseCallback() {
    delegate_->actionDelegate(tags::kDetailView, 0, 0, 0);
    delegate_->viewHero(0, nullptr, false, nullptr);
    if (cards_.size() > 1) {
        // With ten cards and three turned, the first press turns the other seven and keeps the
        // view open; the next press finds none closed and falls through to closeReveal.
        std::vector<ControlObject*> closed;
        for (std::size_t n = 0; n + 1 < cards_.size(); ++n)
            if (auto* card = static_cast<ControlObject*>(cards_[n]); !card->flag1.get()) closed.push_back(card);
        for (ControlObject* card : closed) menuHeroCallback(card);
        if (!closed.empty()) {
            relabelOpenAll();
            return;
        }
    }
    closeReveal();
}

void SummonReveal::clear() {
    // These are the popup's own lists, so its record of the last summon is emptied as well.
    heroes_.clear();
    items_.clear();
    popup_.removeChildByName(kOverlayName, true);
    popup_.removeChildByName(kCardMenuName, true);
    cards_.clear();
    // A plain pointer that keeps nothing alive, so it is reset along with the menu and list that
    // held the button.
    openAll_ = nullptr;
}

void SummonReveal::closeReveal() {
    // The lists and cards are gone before the callback runs, so the popup gets control back with
    // nothing left of the reveal.
    clear();
    closed_();
}

}  // namespace game
