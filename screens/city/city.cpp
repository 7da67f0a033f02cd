/*
 * Builds the city screen from a player record, keeps its labels and badges current, locks it while
 * something is pending and saves when the player leaves. setPlayer does nearly all the building,
 * and its order matters: record, labels and toolbar, then map and helpers, and last the timer and
 * touches. The locks, the drag and the closing of views share the open view list and a few flags,
 * so input goes either to the bare city or to the view on top of it. For the next battle,
 * getMonterHeroAtk hands the work to LineupBuilder, which calls back into the city as its host.
 */
#include "screens/city/city.h"

#include <cmath>

#include "battle/HeroClass.h"
#include "battle/MapObject.h"
#include "core/CaseDelegate.h"
#include "core/CharacterSaves.h"
#include "core/Checksums.h"
#include "core/CombatPowerCheck.h"
#include "core/ControlChatPlay.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedCalls.h"
#include "core/HeroObjectOpen.h"
#include "core/InterfaceJNI.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/SkillObjectOpen.h"
#include "core/WorldObject.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ParticleRain.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "online/CityOnlineReplies.h"
#include "screens/city/CitySummonReplies.h"
#include "screens/city/CityAnswerBridge.h"
#include "screens/city/CityDialogAnswers.h"
#include "screens/city/CityMapLayout.h"
#include "screens/city/CityReportBridge.h"
#include "screens/city/CityReportDispatch.h"
#include "screens/city/CityRewardBridge.h"
#include "screens/city/CityRewards.h"
#include "screens/city/CityTouchBridge.h"
#include "screens/city/CityTouchTracker.h"
#include "screens/city/CombatPower.h"
#include "screens/city/ControlHeroPlay.h"
#include "screens/city/MapClassCity.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace game {
namespace {

constexpr int kCharacterSelectModel = 10;
constexpr int kCityModel = 2;
/// Skills of this kind are passive auras, shown as a looping buff on their figure.
constexpr int kAuraSkillKind = 10;
constexpr int kLevelPill = 615;
constexpr int kStarPill = 614;
constexpr int kSaveCounterWrap = 10000;
/// The treasure map and the NPC its first stage may leave in the city.
constexpr int kTreasureMap = 37;
constexpr int kTreasureNpc = 15;

/// A fraction in [0, 1) from the game's random seam.

struct ToolbarButton {
    const char* image;
    float x;
    float y;
    void (city::*callback)(engine::Ref*);
};
// addToolbar keeps some buttons by their position in this table, so a row moved or inserted here
// must be matched there.
constexpr std::array<ToolbarButton, 12> kToolbar{{
    {"btoption1.png", 45.0f, 30.0f, &city::cityCardCallback},
    {"btoption2.png", 95.0f, 30.0f, &city::cityBagCallback},
    {"btoption5.png", 145.0f, 30.0f, &city::cityCharCallback},
    {"btoption3.png", 195.0f, 30.0f, &city::menuSummondCallback},
    {"btformback.png", 30.0f, 450.0f, &city::menuSkillAutoCallback},
    {"btoption13.png", 620.0f, 405.0f, &city::cityKTCCallback},
    {"btoption10.png", 670.0f, 405.0f, &city::menuRankCallback},
    {"btoption12.png", 720.0f, 405.0f, &city::menuRankEventCallback},
    {"btatkicon1.png", 750.0f, 50.0f, &city::menuAtk1Callback},
    {"btatkicon2.png", 660.0f, 50.0f, &city::menuAtk2Callback},
    {"btatkicon3.png", 570.0f, 50.0f, &city::menuAtk3Callback},
    // The extension menu's button, after the shop and the two rankings.
    {"btcitymenu.png", 770.0f, 405.0f, &city::cityMenuCallback},
}};

bool heroChecks(ActionDelegate& delegate, HeroObject* hero) {
    return checkWordsHold(*hero);
}

}  // namespace

city* city::create() { return engine::createAutoreleased<city>(); }

city::city() = default;

// Only the keyboard is switched on here. The content waits for setPlayer, because it needs the
// player record and the delegate.
bool city::init() {
    if (!HostScreen::init()) return false;
    setKeyboardEnabled(true);
    return true;
}

// Timers and touches stop first, so neither can reach helpers that are about to go. The map's
// background is emptied while map_ still exists to hand it out, and the helpers are released only
// after the city's children have been removed.
city::~city() {
    unscheduleAllCallbacks();
    setTouchEnabled(false);
    if (map_ && map_->getBackground()) map_->getBackground()->removeAllChildrenWithCleanup(true);
    removeAllChildrenWithCleanup(true);
    map_.reset();
    unitBuilder_.reset();
    topBar_.reset();
    feed_.reset();
    setKeyboardEnabled(false);
    engine::log("remove city 1");
    InterfaceJNI::openAuto(0);
}

// Null until a player record with a character is set; callers that can run before that have to
// test the result.
CharObject* city::character() const { return getPlayer() ? getPlayer()->character.get() : nullptr; }

bool city::characterChecks() { return GuardedReads(*this, character()).characterChecks(); }

void city::playClick() { getDelegate()->openSound("sound/click.ogg"); }

// --- set-up

void city::setPlayer(PlayerClass* player) {
    // The record is stored before the test because character() and the set-up steps below read it
    // back through getPlayer(). If the test fails, the city stays empty: no map, toolbar or timer
    // exists.
    setPlayerRecord(player);
    if (!player || !player->character || !getDelegate()) {
        engine::logTagged("city", "city built without a character");
        return;
    }
    // The labels come before updateLucchien, which looks up the combat power label by tag and
    // would find nothing to write to.
    addHudLabels();
    updateLucchien();
    addToolbar();

    unitBuilder_ = std::make_unique<HeroClass>();
    unitBuilder_->setDelegate(this);
    unitBuilder_->setPlayer(player);

    checkClockAtEntry();
    // The lookup uses the city's own world number, not the character's map field, which the clock
    // check may just have pointed at the prison.
    world_ = player->worldDefs.objectForKey(kCityWorld);

    placeCityMap();

    topBar_ = std::make_unique<ControlHeroPlay>();
    topBar_->setDelegate(this);
    topBar_->setPlayer(player);
    topBar_->addControl(this);
    feed_ = std::make_unique<ControlChatPlay>();
    feed_->setDelegate(this);
    feed_->setPlayer(player);
    feed_->addControl(this);
    // Fills the map level and name labels, which is possible only now that world_ is set.
    setModel(4);

    clock_.start(engine::Clock::deviceSeconds());

    addSquadFigures();

    startReports();
    startRewards();
    startOnline();
    startTouches();

    mapTapsEnabled_ = true;
    // Clears every timer on this node before adding the one-second tick. A timer the city needs
    // from the start must therefore be scheduled after this line.
    unscheduleAllCallbacks();
    schedule([this](float dt) { updateSecond(dt); }, 1.0f, "updateSecond");
    setTouchMode(engine::TouchMode::AllAtOnce);
    setTouchEnabled(true);

    player->battleTimer.set(0);
    // Needs the toolbar buttons and the squad's recomputed values, so it runs after both
    // addToolbar and addSquadFigures.
    updateViewUpAtt(0);

    // A request left in the player record reopens one view on arrival. It is set back to 0
    // afterwards, so the next visit starts with the bare city.
    const int reopen = player->viewToReopen.get();
    if (reopen == tags::kCardListHero) openCardList(1);
    if (reopen == tags::kTranphapView) cityCharCallback(nullptr);
    player->viewToReopen.set(0);
}

void city::addHudLabels() {
    engine::Label* mapLevel = engine::Label::createWithBMFont("fnt_number.fnt", "");
    mapLevel->setPosition(648.0f, 472.0f);
    mapLevel->setScale(0.55f);
    addChild(mapLevel, 10, kMapLevelTag);
    // The wrap width is given before scaling: 120 / 0.55 is about 218 units, which the 0.55 scale
    // brings back to 120 on screen.
    engine::Label* mapName =
        engine::Label::createWithBMFont("fnt_char.fnt", "", engine::TextHAlignment::Left, 120.0f / 0.55f);
    mapName->setPosition(740.0f, 473.0f);
    mapName->setScale(0.55f);
    addChild(mapName, 110, kMapNameTag);
    engine::Label* power = engine::Label::createWithBMFont("font_38.fnt", "");
    power->setPosition(740.0f, 433.0f);
    power->setScale(0.5f);
    addChild(power, 110, kCombatPowerTag);
}

void city::addToolbar() {
    std::vector<engine::MenuItem*> items;
    for (const ToolbarButton& button : kToolbar) {
        // The member pointer is copied so that the lambda holds its own value rather than a
        // reference to the loop variable.
        const auto callback = button.callback;
        engine::MenuItemImage* item = engine::MenuItemImage::createWithFrameNames(
            button.image, "", "", [this, callback](engine::Ref* sender) { (this->*callback)(sender); });
        item->setPosition(button.x, button.y);
        items.push_back(item);
    }
    engine::Menu* toolbar = engine::Menu::createWithArray(items);
    toolbar->setPosition(0.0f, 0.0f);
    addChild(toolbar, 419, kToolbarTag);
    // The indexes are rows of kToolbar. Rows 5 to 7 and the last one are not kept, as nothing
    // later needs to reach those buttons through a field.
    cardButton_ = items[0];
    bagButton_ = items[1];
    arraysButton_ = items[2];
    summonButton_ = items[3];
    autoButton_ = items[4];
    attack1Button_ = items[8];
    attack2Button_ = items[9];
    attack3Button_ = items[10];

    engine::MenuItemImage* silver = engine::MenuItemImage::createWithFrameNames(
        "btadd.png", "", "", [this](engine::Ref* sender) { menuSilverCallback(sender); });
    silver->setPosition(482.0f, 460.0f);
    // A menu of its own, so the toolbar's lock by tag does not reach this button, and its z order
    // of 2100 puts it well above the toolbar's 419.
    engine::Menu* currency = engine::Menu::create({silver});
    currency->setPosition(0.0f, 0.0f);
    addChild(currency, 2100, kCurrencyMenuTag);
}

void city::checkClockAtEntry() {
    CharObject* hero = character();
    // In 64 bits, so a device clock past 2106 does not wrap to a small value.
    const std::int64_t now = engine::Clock::deviceSeconds();
    const std::int64_t lastSeen = hero->hti.get();
    // The city is the default place. The prison replaces it only when the stored time is ahead of
    // the device clock by the tolerance or more; a smaller lead is accepted.
    hero->map.set(kCityWorld);
    if (lastSeen - now >= static_cast<std::int64_t>(constants::kDeviceClockTolerance)) hero->map.set(kPrisonWorld);
}

void city::placeCityMap() {
    map_ = std::make_unique<MapClassCity>();
    map_->setDelegate(this);
    map_->setPlayer(getPlayer());
    map_->iniMap(this, "mapcityview.png");
    // The layout tables measure down from the top edge while y grows upwards, hence the
    // subtraction: with a height of 600, a place 150 below the top stands at y 450.
    const float height = map_->getBackground()->getContentSize().height;
    for (const BuildingPlace& place : kCityBuildings) map_->addBuildToMap(place.type, place.x, height - place.belowTop);
    for (const DecorationPlace& place : kCityDecorations)
        map_->addObjToMap(place.index, place.x, height - place.belowTop, place.scale);
    // The map remembers whether rain was added, so a second call on the same map would not stack
    // another particle system.
    if (!map_->isRainAdded()) {
        addChild(engine::ParticleRain::create());
        map_->setRainAdded();
    }
}

void city::addSquadFigures() {
    PlayerClass& player = *getPlayer();
    // Counts figures actually placed, not squad positions. Placed figures stand at x 50, 150, 250
    // and so on, and a skipped hero leaves no gap.
    int standing = 0;
    // A copy: recomputing a hero may touch the squad list.
    const engine::RefVector<HeroObject> squad = player.squad;
    for (HeroObject* hero : squad) {
        // A hero whose check words do not hold, or whose i is below 1, gets no figure and is not
        // recomputed.
        if (!heroChecks(*this, hero) || hero->i.get() < 1) continue;
        const HeroObjectOpen* definition = player.heroDefs.objectForKey(hero->a.get());
        if (!definition) {
            engine::logTagged("city", "squad hero of type %d has no definition", hero->a.get());
            continue;
        }
        hero->battleRole.set(MapClassCity::kFigureCode);
        updateHeroUpc(hero, &player.squad, true, nullptr, nullptr, definition->b.get());
        MonterObject* figure = map_->addHeroEp(nullptr, hero, engine::Vec2(standing * 100.0f + 50.0f, 100.0f));
        if (!figure) continue;
        map_->addEffChar(0, figure->getPositionX(), figure->getPositionY());
        addFigureBuffs(figure, hero);
        engine::log("m5bx");
        ++standing;
    }
}

void city::addFigureBuffs(MonterObject* figure, HeroObject* hero) {
    for (const SkillObject* skill : hero->skills) {
        // The bonus levels count too: a skill with b at 0 still shows its aura when bonusLevels is
        // 1 or more.
        if (skill->b.get() + skill->bonusLevels.get() < 1) continue;
        const SkillObjectOpen* definition = getPlayer()->skillDefs.objectForKey(skill->a.get());
        if (definition && definition->t.get() == kAuraSkillKind)
            map_->addBuff2(figure, skill->a.get(), 0, hero->riding.get());
    }
}

void city::updateSecond(float) { clock_.tick(); }

// --- locks

void city::lockCity() {
    // With the keyboard off, the back key cannot leave the city during a wait. unlockCity reverses
    // exactly these four settings, so a change here belongs there as well.
    setKeyboardEnabled(false);
    mapTapsEnabled_ = false;
    setMenuChildEnabled(kToolbarTag, false);
    setMenuChildEnabled(kLockedChildTag, false);
}

void city::unlockCity() {
    setKeyboardEnabled(true);
    mapTapsEnabled_ = true;
    setMenuChildEnabled(kToolbarTag, true);
    setMenuChildEnabled(kLockedChildTag, true);
}

void city::setEnablePopup(bool on) {
    // On the way into battle the city stays locked, whatever a late reply says.
    if (travelPending_) return;
    // With no view open, the lock falls on the city itself. With one open, the city is already
    // locked beneath it and only the view may change, otherwise a finished request would unlock
    // the city under an open view.
    if (openViews_.empty()) {
        if (on)
            unlockCity();
        else
            lockCity();
        return;
    }
    const int first = openViews_.front();
    // Only these three views take the wait lock; for any other front view the call does nothing.
    if (first != tags::kRankView && first != tags::kRankViewEvent && first != tags::kSummonTime) return;
    if (auto* view = dynamic_cast<PopupView*>(getChildByTag(first))) view->setEnable(on);
}

// Takes no account of an icon already floating: the earlier one would stay on screen without an
// owner here, so a drag has to be dropped before the next begins.
void city::startDragIcon(engine::Sprite* icon, int serial) {
    addChild(icon, kFloatingIconZ);
    floatingIcon_ = icon;
    dragging_ = true;
    draggedSerial_ = serial;
}

void city::moveDragIcon(engine::Vec2 point) {
    if (floatingIcon_) floatingIcon_->setPosition(point);
}

// Can be called with no drag running. draggedSerial_ keeps its last value, so it means something
// only while dragging_ is true.
void city::dropDraggedIcon() {
    if (floatingIcon_) floatingIcon_->removeFromParentAndCleanup(true);
    floatingIcon_ = nullptr;
    dragging_ = false;
}

void city::closeViews() {
    actionDelegate(10000, 0, 0, 0);
    removeChildByTag(kHeroPopupTag, true);
    // The icon is a child of the city rather than of a view, so removing the views below would
    // leave it floating.
    dropDraggedIcon();
    while (!openViews_.empty()) removeChildByTag(openViews_.popFront(), true);
}

// --- HUD

std::string city::to_string2_city(int value) { return std::to_string(value); }

void city::updateLucchien() {
    CharObject* hero = character();
    // The stored power must match its check word before it is replaced. On a mismatch nothing is
    // computed or written, so a value that does not match never receives a fresh, valid check
    // word.
    if (!hero || hero->lcck.get() != combatPowerCheck(hero->lc.get())) return;
    const int power = CombatPower::compute(*getPlayer(), *this);
    hero->lc.set(power);
    hero->lcck.set(combatPowerCheck(power));
    if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(kCombatPowerTag))) {
        label->setString(std::to_string(power));
        // One 0.5 is the label's scale, the other takes half the width. A text 100 wide is put at
        // x 80, so the offset from 55 grows with the number of digits.
        label->setPositionX(label->getContentSize().width * 0.5f * 0.5f + 55.0f);
    }
}

void city::setModel(int kind) {
    PlayerClass* player = getPlayer();
    if (!player || !player->character) return;
    const auto labelAt = [this](int tag) { return dynamic_cast<engine::Label*>(getChildByTag(tag)); };
    // A label that does not exist is skipped, so a refresh may come before the top bar has been
    // built.
    const auto write = [&](int tag, const std::string& text) {
        engine::Label* label = labelAt(tag);
        if (!label) return;
        player->sharedText.set(text);
        label->setString(player->sharedText.str());
    };
    switch (kind) {
        case 1:
            for (const int tag : {ControlHeroPlay::kPremiumTag, ControlHeroPlay::kSilverTag, ControlHeroPlay::kHonourTag,
                                  ControlHeroPlay::kSecondHonourTag})
                if (topBar_) write(tag, topBar_->currencyText(tag));
            break;
        case 2: write(ControlHeroPlay::kLevelTag, std::to_string(GuardedReads(*this, character()).stat(CharacterRead::Level))); break;
        case 3:
            write(ControlHeroPlay::kNameTag, character()->name.str());
            // The position is worked out from the label itself, so the new text has to be in place
            // first.
            if (engine::Label* name = labelAt(ControlHeroPlay::kNameTag)) name->setPositionX(ControlHeroPlay::nameX(*name));
            break;
        case 4:
            if (!world_) break;
            write(kMapLevelTag, std::to_string(world_->l.get()));
            write(kMapNameTag, world_->name.str());
            break;
        default: break;
    }
}

// Decides three badges from scratch on each call: something in the squad can be improved, a squad
// place can be filled, a summon time has come. It has to be called again after a change to the
// bag, squad or summon time, as nothing here watches them.
void city::updateViewUpAtt(int) {
    PlayerClass& player = *getPlayer();
    const GuardedReads reads(*this, character());
    bool hasLevelPill = false;
    bool hasStarPill = false;
    for (const ItemObject* item : player.bag) {
        hasLevelPill = hasLevelPill || item->a.get() == kLevelPill;
        hasStarPill = hasStarPill || item->a.get() == kStarPill;
        // Both answers are known, so the rest of the bag cannot change anything.
        if (hasLevelPill && hasStarPill) break;
    }
    const int level = reads.stat(CharacterRead::Level);
    const auto canImprove = [&](HeroObject* hero) {
        const int heroLevel = reads.hero(HeroRead::Level, hero);
        const int rebirths = reads.hero(HeroRead::Rebirths, hero);
        int points = 0;
        for (const IntCell& line : hero->potentialPoints) points += line.get();
        // Five points are due per level, rebirth and bonus. A hero of level 10 with one rebirth
        // and no bonus has 55 to place, so 54 placed points already count as improvable.
        if (points < 5 * (heroLevel + rebirths + reads.hero(HeroRead::BonusValue2, hero))) return true;
        int skillLevels = 0;
        bool belowCap = false;
        for (const SkillObject* skill : hero->skills) {
            const SkillObjectOpen* definition = player.skillDefs.objectForKey(skill->a.get());
            // Skills without a definition, with m at 0 or with h below 1 add nothing to the spent
            // levels and cannot be the one that is still below its cap.
            if (!definition || definition->m.get() == 0 || definition->h.get() < 1) continue;
            skillLevels += skill->b.get();
            belowCap = belowCap || skill->b.get() < definition->m.get();
        }
        // Both parts are needed: levels left to spend are of no use when each counted skill has
        // reached its m.
        if (skillLevels < heroLevel + rebirths + reads.hero(HeroRead::BonusValue1, hero) && belowCap) return true;
        // The limit grows with the grade: 192 at grade 1, 384 at grade 2. Without the pill in the
        // bag a lower star value raises no badge.
        if (hasStarPill && reads.hero(HeroRead::Star, hero) < 192 * reads.hero(HeroRead::Grade, hero)) return true;
        // The pill helps only a hero below the character's own level, so equal levels give false.
        return hasLevelPill && heroLevel < level;
    };
    bool improvable = false;
    for (HeroObject* hero : player.squad) {
        if (canImprove(hero)) {
            improvable = true;
            break;
        }
    }
    const auto setBadge = [](engine::MenuItem* button, bool shown) {
        if (!button) return;
        // The old badge goes first even when a new one follows, so repeated updates never pile up
        // sprites on a button.
        button->removeChildByTag(kBadgeTag, true);
        if (!shown) return;
        engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("mvupatt.png");
        badge->setPosition(38.0f, 44.0f);
        badge->setScale(0.6f);
        button->addChild(badge, 5, kBadgeTag);
    };
    setBadge(cardButton_.get(), improvable);
    // Shown while the squad has fewer than five heroes and the player owns more than are in it: 3
    // of 4 shows it, 3 of 3 does not.
    setBadge(arraysButton_.get(), player.squad.size() <= 4 && player.squad.size() < player.heroes.size());
    setBadge(summonButton_.get(),
             static_cast<std::uint32_t>(engine::Clock::deviceSeconds()) >= character()->tism.get());
}

// --- leaving and saving

void city::saveall() {
    CharObject* hero = character();
    if (!hero) return;
    // The counter step is passed in as a function for the save routine to run. When the
    // character's check words do not hold, it leaves both the counter and the words as they are,
    // so a mismatch is not sealed as valid.
    CharacterSaves::saveAllThrough(*getDelegate(), hero, [&] {
        if (!characterChecks()) return;
        double counter = static_cast<double>(hero->cet.get()) + 19.0 + 9.0 * RandomDraws::uniform();
        // The counter restarts near 1 instead of reaching the wrap: from 9990, adding at least 19
        // passes 10000.
        if (counter >= kSaveCounterWrap) counter = 1.0 + 9.0 * RandomDraws::uniform();
        hero->cet.set(static_cast<std::int32_t>(counter));
        // The check words are stored after the counter has its new value, or the next check would
        // compare them with an outdated record.
        storeCheckWords(*hero);
    });
}

void city::cityCloseCallback(engine::Ref*) {
    engine::log("cl1");
    // The tick and the input stop before anything is closed or saved, so neither can act on a city
    // that is on its way out.
    unscheduleAllCallbacks();
    lockCity();
    closeViews();
    saveall();
    if (getPlayer()) getPlayer()->inPlay.set(false);
    playClick();
    GameplayDelegate* root = getDelegate();
    root->addModel(kCharacterSelectModel, 0);
    // Character select is added before the city is removed. The removal may release this object,
    // so no member is used after it.
    root->removeModel(kCityModel, true, true);
    engine::log("cl2");
}

void city::onKeyReleased(int keyCode) {
    if (keyCode != engine::kKeyCodeBack) return;
    playClick();
    cityCloseCallback(nullptr);
}

// --- the enemy line-up of the next map

void city::getMonterHeroAtk(int wave) {
    if (!unitBuilder_ || !world_ || !getPlayer()) return;
    WorldObject& world = *world_;
    // The builder may call lineupTravel, which leads to updateMap and another world record. The
    // pointer comparison below then ends the method, and the chest keeper is considered only for
    // the map that was asked for.
    LineupBuilder(*getPlayer(), *this, *unitBuilder_, *this).build(world, wave);
    // The treasure map's first stage sometimes leaves its chest keeper in the city.
    if (world_ != &world || world.i.get() != kTreasureMap || wave != 1 || !map_) return;
    if (RandomDraws::fraction() > 0.15f && RandomDraws::fraction() < 0.25f) map_->addNPCToMap(kTreasureNpc, 0);
}

void city::lineupToast(const std::string& text) { getDelegate()->openMessage(text); }

// The figures are copied into a member so that the returned pointer outlives the call. Each call
// overwrites the list, and without a map it is empty rather than null.
engine::RefVector<MonterObject>* city::lineupPlayerUnits() {
    const MapClassCity* map = getMap();
    lineupFigures_ = map ? map->getFigures() : engine::RefVector<MonterObject>();
    return &lineupFigures_;
}

// The new heroes are appended to the player's opponent list, so calling this twice adds both
// groups. The squad figures are passed along, and without a unit builder nothing happens.
void city::addAIToPhoban(int count, int heroType, int kind, int level) {
    if (!unitBuilder_) return;
    PlayerClass* player = getPlayer();
    unitBuilder_->buildAIHeroes(count, heroType, kind, level, lineupPlayerUnits(), nullptr,
                                [player](HeroObject* hero) { player->opponentHeroes.pushBack(hero); });
}

}  // namespace game
