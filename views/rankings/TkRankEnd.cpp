/*
 * Settles a finished battle: it verifies the stored data, decides victory or defeat, grants the
 * rewards while laying out their cards, and offers three ways out. openTkRank drives it all in a
 * fixed order: banner, hero cards, item cards, silver and honour, buttons, lap icons. Cards gather
 * in cards_ and join the view when addButtons makes a menu of that list, so cards have to be made
 * before the buttons. cardCount_ times the pop-ins and itemCards_ picks the slots. Presses on
 * cards are told apart by the values addCard stored in them, and presses on buttons by their text
 * number.
 */
#include "views/rankings/TkRankEnd.h"

#include <array>

#include "core/ActionDelegate.h"
#include "core/BattleResultCheck.h"
#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/ControlObject.h"
#include "core/ExperienceCurve.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/RandomDraws.h"
#include "core/RuneClass.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/ActionInterval.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/SkeletonAnimation.h"
#include "items/BagGrid.h"
#include "views/PopupLook.h"
#include "views/rankings/EndRewards.h"
#include "views/rankings/MapRank.h"
#include "views/rankings/MapRewardTable.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr engine::Color3B kRed{255, 0, 0};
constexpr int kTextZ = 60;
constexpr int kBackdropZ = 5;
constexpr int kIconZ = 5;
constexpr int kBarZ = 10;
constexpr int kLevelZ = 20;
constexpr int kMarkZ = 50;
constexpr int kLapZ = 20;
constexpr float kCardSide = 30.0f;
constexpr float kIconHeight = 28.0f;
constexpr int kMarkedHeroes = 5;
constexpr int kLastCounter = 999'999'998;
constexpr int kBagFullText = 197;
constexpr int kShowCode = 9999;
constexpr float kPopInPeak = 1.2f;
/// The buttons stand 100 apart: at full size their 116-wide frames would overlap.
constexpr float kButtonScale = 0.85f;

/// The banner figures of an outcome: list 5 of the preloaded skeletons.
constexpr std::size_t kBannerList = 5;
struct Banner {
    std::size_t first;   ///< played once at (200, 390)
    std::size_t second;  ///< looping at (200, 80)
};
constexpr Banner kVictoryBanner{31, 27};
constexpr Banner kDefeatBanner{32, 28};

constexpr int kCloseText = 279;
constexpr int kHeroText = 26;
constexpr int kSquadText = 284;
/// The buttons' texts from left to right by r100; r100 = 100 (a fraction of 1) takes the
/// last row, so every button keeps a place.
struct ButtonOrder {
    // The lowest r100 that selects this row. The rows must stay in ascending order, because
    // buttonTexts keeps the last one that matches.
    int from;
    std::array<int, 3> texts;
};
constexpr std::array<ButtonOrder, 3> kButtonOrders{{
    {0, {kCloseText, kHeroText, kSquadText}},
    {33, {kHeroText, kCloseText, kSquadText}},
    {66, {kHeroText, kSquadText, kCloseText}},
}};
constexpr std::array<float, 3> kButtonX{460.0f, 560.0f, 660.0f};
constexpr float kButtonY = 80.0f;

engine::Sprite* sprite(const std::string& frame, engine::Vec2 at) {
    engine::Sprite* made = engine::Sprite::createWithSpriteFrameName(frame);
    made->setPosition(at);
    return made;
}

engine::Vec2 centreOf(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return {size.width / 2.0f, size.height / 2.0f};
}

}  // namespace

TkRankEnd* TkRankEnd::create() { return engine::createAutoreleased<TkRankEnd>(); }

TkRankEnd::TkRankEnd() = default;

// The pop-in actions capture this view, so its callbacks, cards and children are taken down here,
// while the members still exist.
TkRankEnd::~TkRankEnd() {
    unscheduleAllCallbacks();
    cards_.clear();
    removeAllChildrenWithCleanup(true);
}

void TkRankEnd::buildContent() {
    PopupLook::frame(*this, "bgmask.png");
    addChild(sprite("formmirek0_back.png", {580.0f, 268.0f}), kBackdropZ);
}

void TkRankEnd::setEnable(bool enabled) { PopupLook::setMenusEnabled(*this, {kMenuTag}, enabled); }

// The null tests must stay in front, since everything after them dereferences the delegate, the
// character or the world. The stored world check words are then compared with freshly computed
// ones, and a single mismatch makes the result false.
bool TkRankEnd::checksHold(WorldObject* world) const {
    if (!delegate_ || !player_ || !player_->character || !world) return false;
    return GuardedReads(*delegate_, player_->character.get()).hostChecksHold() &&
           world->staticCheck.get() ==
               delegate_->getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, world, nullptr) &&
           world->progressCheck.get() == delegate_->getWorldCk(world);
}

void TkRankEnd::openTkRank(int worldMapId, int resultValue, const engine::RefVector<MonterObject>& ownUnits,
                           const std::vector<int>& startLevels) {
    // Without a player the world stays null, and checksHold turns that down along with an unknown
    // map id.
    WorldObject* world = player_ ? player_->worldDefs.objectForKey(worldMapId) : nullptr;
    if (!checksHold(world)) return;
    CharObject& character = *player_->character;
    const BattleResultCheck::Outcome outcome = BattleResultCheck::outcomeOf(character, resultValue);
    // An outcome that is neither victory nor defeat ends here, before the method writes to the
    // character or builds a reward.
    if (outcome == BattleResultCheck::Outcome::Unknown) return;
    victory_ = outcome == BattleResultCheck::Outcome::Victory;
    showBanner();

    // The counter runs up to 999,999,999 and then starts again at 1: 999,999,998 still steps up by
    // one, while 999,999,999 is above kLastCounter and wraps. The check words are stored again
    // straight after the write, before addHeroCards makes its guarded reads.
    character.cpb.set(character.cpb.get() > kLastCounter ? 1 : character.cpb.get() + 1);
    storeCheckWords(character);
    if (!addHeroCards(startLevels)) return;

    const GuardedReads reads(*delegate_, &character);
    const int level = reads.stat(CharacterRead::Level);
    addChild(PopupWidgets::leftLabel("Phần thưởng:", kTextScale, 400.0f, 240.0f), kTextZ);

    // Kept as a member because a later press on the honour card still asks it for the honour kind,
    // and the public reward methods forward to it.
    rewards_ = std::make_unique<EndRewards>(*delegate_, *player_, *world, victory_);
    // A bag that is full from the start skips both the map's item and the random draws; silver and
    // honour need no cell and are still handled below.
    if (BagGrid(*player_).freeCells() == 0) {
        showBagFull();
    } else {
        // The map's own item goes first and so takes the first slot. A null result adds no card
        // and leaves that slot to the next one.
        if (ItemObject* special = rewards_->mapReward(ownUnits, level)) addItemCard(special, 1, true);
        if (rewards_->hasFilledBag()) showBagFull();
        std::vector<EndRewards::Drawn> drawn;
        // A false result ends the building at this step, so no silver, honour, buttons or lap
        // icons follow. The map's item, if there was one, has already been granted.
        if (!rewards_->randomItems(drawn)) return;
        for (const EndRewards::Drawn& entry : drawn) addItemCard(entry.item, entry.draw, false);
        // The bag may have filled during the draws, so it is asked again. showBagFull ignores
        // repeated calls, so the message appears once at most.
        if (rewards_->hasFilledBag()) showBagFull();
    }
    // The host checks are repeated because items have been granted since the first test. If they
    // fail or the rewards have stopped, the amounts are left out but the buttons below are still
    // added.
    if (!rewards_->isStopped() && reads.hostChecksHold()) {
        addAmountCard(kSilverCard, rewards_->silver(), "mvgold.png");
        // An honour of zero or less gets no card; otherwise the icon depends on which kind was
        // granted.
        if (rewards_->getHonourGranted() >= 1)
            addAmountCard(kHonourCard, rewards_->getHonourGranted(),
                          rewards_->getHonourKind() == MapRewardTable::kMartial ? "mvvinhdu.png" : "mvvinhdu2.png");
    }
    addButtons();
    // The lap icons come after the buttons, in the order in which they pop in. The map's rank is
    // not updated at all once the rewards have stopped.
    if (!rewards_->isStopped()) addLapIcons(MapRank(*delegate_, *player_).update(*world, victory_));
}

void TkRankEnd::showBanner() {
    const PlayerClass::SkeletonList& figures = player_->skeletons[kBannerList];
    const Banner& banner = victory_ ? kVictoryBanner : kDefeatBanner;
    struct Shown {
        std::size_t entry;
        engine::Vec2 at;
        float scale;
        int z;
        const char* animation;
        bool loop;
    };
    const std::array<Shown, 2> shown{{{banner.first, {200.0f, 390.0f}, 0.65f, 50, "idle", false},
                                      {banner.second, {200.0f, 80.0f}, 0.5f, 55, "stand1", true}}};
    for (const Shown& figure : shown) {
        // A figure absent from the loaded list is skipped, which leaves that part of the banner
        // empty instead of reading past the end.
        if (figure.entry >= figures.size()) continue;
        engine::SkeletonAnimation* animation = engine::SkeletonAnimation::createWithData(figures[figure.entry]);
        animation->setPosition(figure.at);
        animation->setScale(figure.scale);
        animation->setAnimation(0, figure.animation, figure.loop);
        addChild(animation, figure.z);
    }
}

bool TkRankEnd::addHeroCards(const std::vector<int>& startLevels) {
    const GuardedReads reads(*delegate_, player_->character.get());
    int made = 0;
    for (std::size_t i = 0; i < player_->squad.size(); ++i) {
        HeroObject* hero = player_->squad[i];
        // A hero whose check words do not match gets no card, and the loop goes on with the next
        // hero.
        if (hero->ck.get() != static_cast<std::uint32_t>(delegate_->getHeroCk2(hero)) ||
            hero->ck4.get() != static_cast<std::uint32_t>(delegate_->getHeroCk4(hero)))
            continue;
        // The tag follows the squad position while x follows the number of cards made, so a
        // skipped hero leaves no gap. If the second of three heroes is skipped, the cards stand at
        // 430 and 495 with tags 1 and 3.
        ControlObject* card = addCard(kHeroCard, static_cast<int>(i) + 1, 430.0f + 65.0f * static_cast<float>(made),
                                      350.0f, static_cast<std::uint32_t>(hero->b.get()), 0);
        ++made;
        card->addChild(sprite(formatText("heroimg%d.png", hero->a.get()), centreOf(*card)), kIconZ);
        const int level = reads.hero(HeroRead::Level, hero);
        const int experience = reads.hero(HeroRead::Experience, hero);
        const int grade = reads.hero(HeroRead::Grade, hero);
        const int needed = delegate_->getExp(level, expCheck(level));
        // A nonzero answer stops the whole screen, not just this hero: the false return makes
        // openTkRank leave before any reward is granted.
        if (delegate_->x9e(player_->character.get(), level, needed, level + needed) != 0) return false;
        RuneClass* bar = RuneClass::create();
        bar->setPro(0, "mvnamechar.png", "mvnamecharhp2.png", "mvnamecharhp_dis.png", 50, 8,
                    static_cast<int>(kCardSide / 2.0f), -40, RuneClass::kRightward);
        bar->setMax(needed);
        bar->setValue(experience);
        card->addChild(bar, kBarZ, kBarTag);
        engine::Sprite* badge = sprite(formatText("donghanh%d.png", grade), {0.0f, kCardSide});
        badge->setScale(0.5f);
        card->addChild(badge, kMarkZ);
        card->addChild(PopupWidgets::label(formatText("Cấp %d", level), kTextScale, {kCardSide / 2.0f, -20.0f}), kLevelZ);
        // Start levels are matched by squad position, not by card position. The mark needs a hero
        // among the first five, a recorded start level and a level above it: with three recorded
        // levels the fourth hero gets no mark, and a hero who began at 12 and is still at 12 gets
        // none either.
        if (i < kMarkedHeroes && i < startLevels.size() && level > startLevels[i])
            card->addChild(sprite("mvlvup.png", {kCardSide, 0.0f}), kMarkZ);
    }
    return true;
}

void TkRankEnd::showBagFull() {
    // openTkRank can reach this twice, once after the map's item and once after the draws; the
    // flag prevents a second label on top of the first.
    if (bagFullShown_) return;
    bagFullShown_ = true;
    engine::Label* label = PopupWidgets::leftLabel(delegate_->getText(kBagFullText), kTextScale, 400.0f, 140.0f);
    label->setColor(kRed);
    addChild(label, kTextZ);
}

ControlObject* TkRankEnd::addCard(CardKind kind, int tag, float x, float y, unsigned first, unsigned second) {
    // The card is not added to the view here: it waits in cards_ until addButtons builds the menu.
    ControlObject* card = ControlObject::create();
    card->setPro(tag, "mvitembag1.png", "mvitembag1.png", nullptr,
                 [this](engine::Ref* sender) { menuItemCallback(static_cast<ControlObject*>(sender)); }, x, y);
    card->setContentSize({kCardSide, kCardSide});
    card->setAnchorPoint({0.5f, 0.5f});
    card->setEnabled(true);
    // menuItemCallback depends on this layout: the first value identifies a bag item, the second
    // holds an amount, the third selects the kind of press.
    card->value1.set(first);
    card->value2.set(second);
    card->value3.set(kind);
    cards_.pushBack(card);
    // The count is raised before use, so the first card has order 1 and starts growing after 0.15
    // seconds, the second after 0.3.
    popIn(*card, ++cardCount_);
    return card;
}

engine::Vec2 TkRankEnd::itemSlot() const {
    // The remainder gives the column and the quotient the row. With 12 cards placed, the next goes
    // to column 2 of row 1, at (506, 162).
    return {430.0f + 38.0f * static_cast<float>(itemCards_ % 10), 200.0f - 38.0f * static_cast<float>(itemCards_ / 10)};
}

void TkRankEnd::addItemCard(ItemObject* item, int tag, bool special) {
    // The slot is read before the count goes up; the other way round, the first position would
    // stay empty.
    const engine::Vec2 at = itemSlot();
    ++itemCards_;
    // The card keeps the item's b value, by which a press finds the item in the bag again, while
    // its a value looks up the definition for the icon. Without a definition the icon number falls
    // back to 0.
    ControlObject* card = addCard(kItemCard, tag, at.x, at.y, static_cast<std::uint32_t>(item->b.get()), 0);
    const ItemObjectOpen* definition = player_->itemDefs.objectForKey(item->a.get());
    engine::Sprite* icon = sprite(formatText("itemicon%d.png", definition ? definition->a.get() : 0), centreOf(*card));
    // The map's own item is always 28 px high; a drawn one only shrinks to fit, by its
    // height when taller than the card, else by its width when wider.
    const engine::Size size = icon->getContentSize();
    // A special icon 14 high is doubled to 28, and any icon 56 high is halved. A drawn icon 40
    // wide and 20 high takes the second branch and shrinks to 0.7. The test for a height above
    // zero guards the division.
    if ((special || size.height > kIconHeight) && size.height > 0.0f)
        icon->setScale(kIconHeight / size.height);
    else if (size.width > kIconHeight)
        icon->setScale(kIconHeight / size.width);
    card->addChild(icon, kIconZ);
}

void TkRankEnd::addAmountCard(CardKind kind, int amount, const char* icon) {
    const engine::Vec2 at = itemSlot();
    ++itemCards_;
    // Amount cards share the item slots, so they follow directly after the last item. The full
    // amount is stored in the card, because the silver caption may be shortened while the message
    // on a press shows the exact figure.
    ControlObject* card = addCard(kind, 1, at.x, at.y, 0, static_cast<std::uint32_t>(amount));
    const std::string shown = kind == kSilverCard ? silverLabel(amount) : formatText("%d", amount);
    card->addChild(PopupWidgets::label(shown, kTextScale, {kCardSide / 2.0f, -12.0f}), 0);
    card->addChild(sprite(icon, centreOf(*card)), kIconZ);
}

std::array<int, 3> TkRankEnd::buttonTexts(int r100) {
    const ButtonOrder* order = &kButtonOrders.front();
    // The last row whose start is not above r100 wins: 50 passes the rows from 0 and 33 but not
    // 66, so it takes the middle order. The first row is the default for anything lower.
    for (const ButtonOrder& row : kButtonOrders)
        if (r100 >= row.from) order = &row;
    return order->texts;
}

std::string TkRankEnd::silverLabel(int amount) {
    // The division drops the remainder, so 9999 shows in full, 10000 as "1v" and 25999 as "2v".
    return amount > 9999 ? formatText("%dv", amount / 10000) : formatText("%d", amount);
}

void TkRankEnd::addButtons() {
    const std::array<int, 3> texts = buttonTexts(RandomDraws::percentile());
    // The first button pops in together with the last card, the others one step apart after it.
    // With four cards the buttons have orders 4, 5 and 6. cardCount_ itself is left unchanged, and
    // addLapIcons relies on that.
    const int m = cardCount_;
    for (std::size_t place = 0; place < texts.size(); ++place) {
        const int text = texts[place];
        // The button remembers its text number rather than its place, so a press leads to the
        // right view whichever order was drawn.
        engine::MenuItemSprite* button =
            PopupWidgets::button("btsmall.png", {kButtonX[place], kButtonY}, [this, text](engine::Ref*) { press(text); });
        button->addChild(PopupWidgets::label(delegate_->getText(text), kTextScale, {60.0f, 30.0f}), 0,
                         PopupWidgets::kCaptionTag);
        cards_.pushBack(button);
        popIn(*button, m + static_cast<int>(place), kButtonScale);
    }
    // The menu takes the hero, item and amount cards as well as the buttons, so one setEnable call
    // switches them together.
    PopupLook::addMenu(*this, cards_, kMenuZ, kMenuTag);
}

void TkRankEnd::press(int buttonText) {
    // The three text numbers differ, so at most one branch runs. The comparisons use the
    // parameter, not a member, and stay valid after a callback has reported to the delegate.
    if (buttonText == kCloseText) menuCloseCallback();
    if (buttonText == kHeroText) menuHeroCallback();
    if (buttonText == kSquadText) menuTranCallback();
}

void TkRankEnd::addLapIcons(int laps) {
    for (int i = 0; i < laps; ++i) {
        engine::Sprite* icon = sprite("mvatkicon.png", {350.0f + 35.0f * static_cast<float>(i), 120.0f});
        addChild(icon, kLapZ, i);
        // Three places are left for the buttons, so the first lap icon follows the last button.
        // With four cards it has order 7 and starts after 1.05 seconds. Zero laps add nothing.
        popIn(*icon, cardCount_ + 3 + i);
    }
}

void TkRankEnd::popIn(engine::Node& node, int order, float restScale) {
    // The node is invisible at scale 0 until its delay has passed. The peak is relative to the
    // resting scale: a card swells to 1.2 and settles at 1, a button swells to 1.02 and settles at
    // 0.85.
    node.setScale(0.0f);
    node.runAction(engine::Sequence::create(engine::DelayTime::create(kPopInStep * static_cast<float>(order)),
                                            engine::ScaleTo::create(0.08f, kPopInPeak * restScale),
                                            engine::ScaleTo::create(0.02f, restScale),
                                            engine::CallFuncN::create([this](engine::Node* done) { movefinish(done); })));
}

void TkRankEnd::movefinish(engine::Node* card) { PopupLook::stopPopIn(*this, card); }

// --- presses

void TkRankEnd::menuItemCallback(ControlObject* card) {
    // Hero cards carry a kind without a case here, so pressing one does nothing.
    switch (card->value3.get()) {
        case kItemCard:
            // The item is searched for at each press rather than held by pointer, so a card whose
            // item has since left the bag simply does nothing. The stored value is unsigned, hence
            // the cast before comparing.
            for (ItemObject* item : player_->bag) {
                if (static_cast<std::uint32_t>(item->b.get()) != card->value1.get()) continue;
                delegate_->viewItem(kShowCode, item, true, card->getPosition(), &player_->bag, nullptr);
                return;
            }
            return;
        case kSilverCard:
            delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
            delegate_->openMessage(formatText("Nhận %d bạc", static_cast<int>(card->value2.get())));
            return;
        case kHonourCard:
            delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
            // The honour kind doubles as the number of the text that names it.
            delegate_->openMessage(formatText("Nhận %d %s", static_cast<int>(card->value2.get()),
                                              delegate_->getText(rewards_ ? rewards_->getHonourKind() : 0).c_str()));
            return;
        default: return;
    }
}

void TkRankEnd::leave(int view) {
    // Open popups are closed and the menu is switched off before the report that names the next
    // view. That report stays last, and nothing in the view is touched after it. A view of 0 is
    // the plain return.
    delegate_->actionDelegate(PopupLook::kClosePopupsReport, 0, 0, 0);
    setEnable(false);
    delegate_->actionDelegate(kTag, 0, view, 0);
}

void TkRankEnd::menuCloseCallback() { leave(0); }
void TkRankEnd::menuHeroCallback() { leave(kHeroRoster); }
void TkRankEnd::menuTranCallback() { leave(kSquad); }

// --- the reward rules

void TkRankEnd::addDanhvong(WorldObject& world, int kind, int amount, bool randomFlag) {
    // The rewards object exists once openTkRank has got past the hero cards. Until then this call
    // and the other two forwards do nothing, and addScoreTo666 answers false.
    if (rewards_) rewards_->addDanhvong(world, kind, amount, randomFlag);
}

bool TkRankEnd::addScoreTo666(int mapId, int count) { return rewards_ && rewards_->addScoreTo666(mapId, count); }

void TkRankEnd::updateChiemthanh() {
    if (rewards_) rewards_->updateChiemthanh();
}

}  // namespace game
