/*
 * Shows the player's heroes as cards, filtered by kind and split into pages. buildContent creates
 * the buttons and cards once; after that pressKind counts the heroes that pass the filter, lays
 * out the page buttons and hands over to pressPage, which refills the same cards. Each filled card
 * keeps its hero's b value in value2, with 0 for an empty card, and pressCard uses it to find the
 * hero again.
 */
#include "views/heroes/CardListHero.h"

#include <cstdint>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/ControlObject.h"
#include "core/FieldCodes.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "views/PopupLook.h"
#include "views/ViewReads.h"
#include "views/ViewTags.h"
#include "views/heroes/HeroCardLook.h"
#include "views/heroes/HeroViewTab2.h"

namespace game {
namespace {

constexpr int kTextTitle = 26;
constexpr int kTextLevel = 16;
constexpr int kStarItem = 614;
constexpr int kExperienceItem = 615;
// The star limit grows with the grade: a grade 3 hero is below it until star reaches 576.
constexpr int kStarCap = 192;
constexpr int kPointsPerLevel = 5;
constexpr int kHeroesPerPage = 10;
constexpr int kMenuZ = 100;
constexpr float kCentreX = 370.0f;
constexpr float kPageStep = 56.0f;
constexpr float kPageY = 50.0f;
constexpr float kLabelScale = 0.6f;
constexpr engine::Size kPageSize{55.0f, 54.0f};
constexpr engine::Size kCardSize{140.0f, 180.0f};

/// A card child: frame, place, scale, z, tag, and whether it starts hidden.
struct CardPart {
    const char* frame;
    float x;
    float y;
    float scale;
    int z;
    int tag;
    bool hidden;
};

// These frames are what a card starts with. fillCard replaces the portrait, grade, stars and kind
// frames for each hero, while the squad and upgrade marks keep theirs and are only shown or
// hidden.
constexpr CardPart kCardParts[] = {
    {"heroimg1.png", 65, 90, 1.0f, 5, CardListHero::kPortraitTag, false},
    {"donghanh0.png", 35, 145, 0.8f, 5, CardListHero::kGradeTag, false},
    {"mvatkicon.png", 108, 145, 1.0f, 5, CardListHero::kSquadTag, true},
    {"mvstar0.png", 57, 120, 0.8f, 600, CardListHero::kStarsTag, false},
    {"herotype0.png", 20, 97, 0.6f, 600, CardListHero::kKindTag, false},
    {"mvupatt.png", 121, 158, 1.0f, 5, CardListHero::kUpgradeTag, true},
};

// Null when the tag is absent or belongs to another node type. fillCard uses the results directly,
// so addCard must give each card every tag that fillCard asks for.
engine::Sprite* part(const engine::Node& card, int tag) { return dynamic_cast<engine::Sprite*>(card.getChildByTag(tag)); }
engine::Label* label(const engine::Node& card, int tag) { return dynamic_cast<engine::Label*>(card.getChildByTag(tag)); }

}  // namespace

CardListHero* CardListHero::create() { return engine::createAutoreleased<CardListHero>(); }

bool CardListHero::init() { return PopupView::init(); }

CardListHero::~CardListHero() {
    unscheduleAllCallbacks();
    removeAllChildrenWithCleanup(true);
    kindButtons_.clear();
    pageButtons_.clear();
    cards_.clear();
    engine::log("REMOVE ITEM VIEW INFO GAME 1");
}

// Rounds up: 20 heroes need 2 pages, 23 need 3, and none need 0.
int CardListHero::pagesFor(int heroes) { return heroes / kHeroesPerPage + (heroes % kHeroesPerPage != 0 ? 1 : 0); }

// Centres the row of page buttons on kCentreX. Three pages start at 314 and stand at 314, 370 and
// 426; four start at 286 and end at 454, with the centre falling between the second and third.
float CardListHero::firstPageX(int pages) {
    const int before = (pages > 0 ? pages - 1 : 0) / 2;
    return (pages % 2 == 1 ? kCentreX : kCentreX - kPageStep / 2.0f) - kPageStep * static_cast<float>(before);
}

void CardListHero::setPlayer(PlayerClass* player, int page) {
    // Stored first so that it is in place when buildContent reaches pressKind(0), which reads it.
    requestedPage_.set(page);
    PopupView::setPlayer(player);
}

// --- building

void CardListHero::buildContent() {
    if (!player_ || !delegate_ || !player_->character) return;
    PopupLook::frame(*this);
    addChild(PopupWidgets::leftLabel(delegate_->getText(kTextTitle), kLabelScale, PopupLook::kTitleLeft,
                                     PopupLook::kTitleY),
             100);
    // The bag flags and the player's level must be read before pressKind fills the cards, because
    // upgradeMarked decides from them.
    readBag();
    playerLevel_.set(ViewReads(delegate_, player_).stat(CharacterRead::Level));
    addButtons();
    pressKind(0);
}

void CardListHero::readBag() {
    for (const ItemObject* item : player_->bag) {
        if (item->a.get() == kExperienceItem) hasExperienceItem_.set(true);
        if (item->a.get() == kStarItem) hasStarItem_.set(true);
        // Both flags are known, so the rest of the bag cannot change the result.
        if (hasExperienceItem_.get() && hasStarItem_.get()) break;
    }
}

void CardListHero::addButtons() {
    PopupLook::backMenu(*this, [this](engine::Ref*) { close(); });
    std::vector<engine::MenuItem*> cardMenu;
    for (int kind = 0; kind < kKinds; ++kind) {
        ControlObject* button = HeroCardLook::kindButton(kind, engine::Vec2(760.0f, 395.0f - 56.0f * static_cast<float>(kind)),
                                                         [this, kind](engine::Ref*) { pressKind(kind); });
        kindButtons_.pushBack(button);
        cardMenu.push_back(button);
    }
    std::vector<engine::MenuItem*> pageMenu;
    for (int page = 1; page <= kPages; ++page) {
        // The x given here is only a starting place; pressKind moves the buttons each time the
        // number of pages changes.
        ControlObject* button =
            HeroCardLook::button(page, "mvheropage_dis.png", "mvheropage.png", "mvheropage.png",
                                 engine::Vec2(255.0f + kPageStep * static_cast<float>(page), kPageY), kPageSize,
                                 [this, page](engine::Ref*) { pressPage(page); });
        button->value2.set(static_cast<std::uint32_t>(page));
        button->addChild(PopupWidgets::label(formatText("%d", page), 1.0f, engine::Vec2(27.0f, 33.0f)), 600, kPageLabelTag);
        pageButtons_.pushBack(button);
        pageMenu.push_back(button);
    }
    for (int index = 0; index < kCards; ++index) {
        ControlObject* card = addCard(index);
        cards_.pushBack(card);
        cardMenu.push_back(card);
    }
    PopupLook::addMenu(*this, cardMenu, kMenuZ, kCardMenuTag);
    PopupLook::addMenu(*this, pageMenu, kMenuZ, kPageMenuTag);
}

ControlObject* CardListHero::addCard(int index) {
    // Five cards to a row: index 7 is column 2 of row 1 and stands at (370, 170).
    const engine::Vec2 at(100.0f + 135.0f * static_cast<float>(index % 5), 340.0f - 170.0f * static_cast<float>(index / 5));
    ControlObject* card = HeroCardLook::button(index, "mvherocard.png", "mvherocard.png", "", at, kCardSize,
                                               [this, index](engine::Ref*) { pressCard(index); });
    // Stays disabled until fillCard gives it a hero.
    card->setEnabled(false);
    for (const CardPart& row : kCardParts) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(row.frame);
        sprite->setPosition(row.x, row.y);
        sprite->setScale(row.scale);
        sprite->setVisible(!row.hidden);
        card->addChild(sprite, row.z, row.tag);
    }
    card->addChild(PopupWidgets::label("", kLabelScale, engine::Vec2(65.0f, 20.0f)), 600, kNameTag);
    card->addChild(PopupWidgets::label("", kLabelScale, engine::Vec2(65.0f, 40.0f)), 600, kLevelTag);
    return card;
}

// --- the buttons

bool CardListHero::passes(HeroObject* hero) const {
    // Heroes whose check words fail are left out of both the count and the pages. pressKind and
    // pressPage share this test, which keeps the page count in line with what is shown.
    if (!ViewReads(delegate_, player_).heroWordsHold(hero)) return false;
    // Kind 0 lets every verified hero through, even one without a definition; other kinds need a
    // definition to compare with.
    if (kindFilter_.get() == 0) return true;
    const HeroObjectOpen* definition = player_->heroDefs.objectForKey(hero->a.get());
    return definition && definition->b.get() == kindFilter_.get();
}

void CardListHero::pressKind(int kind) {
    if (kind < 0 || kind >= kKinds || !player_) return;
    kindFilter_.set(kind);
    HeroCardLook::choose(kindButtons_, kindButtons_[static_cast<std::size_t>(kind)]);
    int count = 0;
    for (HeroObject* hero : player_->heroes)
        if (passes(hero)) ++count;
    const int pages = pagesFor(count);
    pageCount_.set(pages);
    // The page asked for at opening waits for the first filter that has that many pages.
    const int requested = requestedPage_.get();
    // With page 3 requested, a filter with 2 pages shows page 2 and keeps the request. A later
    // filter with 4 pages shows page 3 and resets the request to 1, so filters after that open at
    // page 1.
    if (requested <= 1) {
        currentPage_.set(1);
    } else if (requested > pages) {
        currentPage_.set(pages);
    } else {
        currentPage_.set(requested);
        requestedPage_.set(1);
    }
    const float first = firstPageX(pages);
    for (int page = 1; page <= kPages; ++page) {
        ControlObject* button = pageButton(page);
        button->setPositionX(first + kPageStep * static_cast<float>(page - 1));
        const bool shown = page <= pages;
        button->setVisible(shown);
        // Hidden buttons are disabled too, and pressPage enables only visible ones, so they stay
        // that way.
        if (!shown) button->setEnabled(false);
    }
    const int current = currentPage_.get();
    // With no heroes the current page is 0; page 1 is opened instead, which empties the cards.
    pressPage(current < 1 || current > kPages ? 1 : current);
}

void CardListHero::pressPage(int page) {
    if (page < 1 || page > kPages || !player_) return;
    currentPage_.set(page);
    for (ControlObject* button : pageButtons_)
        if (button->isVisible()) button->setEnabled(true);
    // The open page's button is disabled so that it cannot be pressed again; this comes after the
    // loop that enables the others.
    pageButton(page)->setEnabled(false);

    // Page 2 starts at 10 and takes places 10 to 19.
    const int from = kHeroesPerPage * (page - 1);
    int index = 0;
    std::size_t filled = 0;
    for (HeroObject* hero : player_->heroes) {
        if (!passes(hero)) continue;
        // Counts only heroes that pass the filter, so a place on a page does not depend on the
        // heroes skipped in between.
        const int at = index++;
        if (at < from || at >= from + kHeroesPerPage) continue;
        if (filled >= cards_.size()) break;
        // A value that fails its check stops the page; the cards not reached keep their look.
        if (!fillCard(*cards_[filled], hero, static_cast<int>(filled) + 1)) return;
        ++filled;
    }
    for (std::size_t rest = filled; rest < cards_.size(); ++rest) {
        ControlObject* card = cards_[rest];
        // Zero makes pressCard ignore the card.
        card->value2.set(0);
        // An animation left from an earlier page must not keep running on a card that is being
        // emptied.
        card->stopAllActions();
        card->setEnabled(false);
        card->setVisible(false);
    }
}

bool CardListHero::fillCard(ControlObject& card, HeroObject* hero, int place) {
    const ViewReads reads(delegate_, player_);
    int grade = 0;
    int level = 0;
    int rebirths = 0;
    int star = 0;
    // All four values are verified before the card is touched, so a false result leaves it exactly
    // as it was.
    if (!reads.verified(HeroRead::Grade, hero, grade) || !reads.verified(HeroRead::Level, hero, level) ||
        !reads.verified(HeroRead::Rebirths, hero, rebirths) || !reads.verified(HeroRead::Star, hero, star))
        return false;
    const HeroObjectOpen* definition = player_->heroDefs.objectForKey(hero->a.get());
    // The card keeps a value and not the pointer, so pressCard looks the hero up in the current
    // list and does nothing if it is no longer there.
    card.value2.set(static_cast<std::uint32_t>(hero->b.get()));
    part(card, kPortraitTag)->setSpriteFrame(formatText("heroimg%d.png", hero->a.get()));
    part(card, kGradeTag)->setSpriteFrame(formatText("donghanh%d.png", grade));
    label(card, kNameTag)->setString(definition ? definition->name.str() : std::string());
    part(card, kSquadTag)->setVisible(hero->i.get() > 0);
    part(card, kKindTag)->setSpriteFrame(formatText("herotype%d.png", definition ? definition->b.get() : 0));
    part(card, kStarsTag)->setSpriteFrame(formatText("mvstar%d.png", HeroViewTab2::starCount(grade, star)));
    label(card, kLevelTag)->setString(formatText("%s %d", delegate_->getText(kTextLevel).c_str(), level));
    part(card, kUpgradeTag)->setVisible(upgradeMarked(hero, level, rebirths, grade, star));

    card.setVisible(true);
    card.setEnabled(true);
    // Ends a pop-in that is still running before the next one starts on the same card.
    card.stopAllActions();
    PopupLook::popIn(card, place, [this](engine::Node* done) { PopupLook::stopPopIn(*this, done); });
    return true;
}

// True at the first reason found: unspent potential points, skill levels still to give, stars
// below the limit with the star item in the bag, or a level below the player's with the experience
// item in the bag.
bool CardListHero::upgradeMarked(HeroObject* hero, int level, int rebirths, int grade, int star) const {
    const ViewReads reads(delegate_, player_);
    int spent = 0;
    for (const IntCell& points : hero->potentialPoints) spent += points.get();
    // At level 20 with 1 rebirth and no bonus the hero has 105 points, so 100 spent sets the mark
    // and 105 does not.
    if (spent < kPointsPerLevel * (level + rebirths + reads.hero(HeroRead::BonusValue2, hero))) return true;

    int levels = 0;
    bool belowCap = false;
    for (const SkillObject* skill : hero->skills) {
        const SkillObjectOpen* definition = player_->skillDefs.objectForKey(skill->a.get());
        // Skills without a definition, with m at 0 or with h not above 0 count neither towards the
        // levels spent nor as room to grow.
        if (!definition || definition->m.get() == 0 || definition->h.get() <= 0) continue;
        levels += skill->b.get();
        belowCap = belowCap || skill->b.get() < definition->m.get();
    }
    // Both conditions are needed: levels left over do not set the mark when each counted skill has
    // already reached its m.
    if (levels < level + rebirths + reads.hero(HeroRead::BonusValue1, hero) && belowCap) return true;
    if (hasStarItem_.get() && star < kStarCap * grade) return true;
    // The comparison is strict, so a hero at the player's own level is not marked.
    return hasExperienceItem_.get() && level < playerLevel_.get();
}

void CardListHero::pressCard(int index) {
    const ControlObject* shown = card(index);
    if (!shown || shown->value2.get() == 0 || !player_) return;
    for (HeroObject* hero : player_->heroes) {
        if (static_cast<std::uint32_t>(hero->b.get()) != shown->value2.get()) continue;
        // The current page goes along, counted from 1 as setPlayer takes it.
        delegate_->openHeroInfo(hero, true, tags::kCardListHero, currentPage_.get());
        return;
    }
}

void CardListHero::close() {
    PopupLook::close(*this, delegate_, tags::kCardListHero, {PopupLook::kCloseMenuTag, kCardMenuTag, kPageMenuTag}, false);
}

// --- look-ups

ControlObject* CardListHero::kindButton(int kind) const {
    return kind >= 0 && kind < static_cast<int>(kindButtons_.size()) ? kindButtons_[static_cast<std::size_t>(kind)] : nullptr;
}

// Pages count from 1 and the list from 0, so page 1 is entry 0. pressKind and pressPage use the
// result without a null test, which holds because they stay within 1 to kPages and addButtons
// creates that many.
ControlObject* CardListHero::pageButton(int page) const {
    return page >= 1 && page <= static_cast<int>(pageButtons_.size()) ? pageButtons_[static_cast<std::size_t>(page - 1)]
                                                                        : nullptr;
}

ControlObject* CardListHero::card(int index) const {
    return index >= 0 && index < static_cast<int>(cards_.size()) ? cards_[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace game
