/*
 * Builds the battle screen, answers its heads-up buttons and potions, saves the character and
 * leaves for character select. setPlayer is the entry: it checks the device clock, counts the
 * potions, makes the parts, enters the map and starts clocks and touches last. Presses arrive
 * through the button table or the two potion buttons; numbered requests arrive through
 * actionDelegate, which saves, ends a turn or passes the code on to BattleReports. The potion
 * counters and their check value have to change together. Once leaving_ is set the button and
 * action handlers here return at once, so work that needs them must come before it.
 */
#include "screens/battle/play.h"

#include <limits>

#include "battle/HeroClass.h"
#include "battle/MapClass.h"
#include "battle/PlayProcess.h"
#include "core/CaseDelegate.h"
#include "core/CharacterSaves.h"
#include "core/Checksums.h"
#include "core/ControlChatPlay.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedCalls.h"
#include "core/InterfaceJNI.h"
#include "core/ItemObject.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/WorldObject.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "screens/battle/BattleReports.h"
#include "screens/battle/BattleTouchBridge.h"
#include "screens/battle/ControlSkillPlay.h"
#include "screens/common/MapTouchTracker.h"
#include "views/ViewTags.h"

namespace game {
namespace {

/// Below this level the battle runs at normal speed only.
constexpr int kDoubleSpeedLevel = 20;
constexpr int kHeroPopupTag = 20001;
// closeViews sends this code through actionDelegate, where no case matches it, so it ends up in
// BattleReports.
constexpr int kClosePopupsCode = 10000;
// The save counter stays below this: the largest value kept is 9999, and a higher one restarts at
// a small number.
constexpr int kSaveCounterWrap = 10000;
// In seconds, so about 60 calls of update per second (1 / 0.0165 = 60.6).
constexpr float kFrameStep = 0.0165f;
constexpr int kFirstMinuteCountdown = 120;
/// Feed line kinds of openChat.
constexpr int kFeedItemLine = 10;
constexpr int kFeedSkillLine = 20;
const engine::Color3B kUsesLeftColour{0, 255, 0};
const engine::Color3B kUsedUpColour{255, 0, 0};


// The callback does two jobs: it is what a press runs, and addHudButtons compares it to recognise
// the two toggles.
struct HudButton {
    const char* image;
    float x;
    float y;
    void (play::*callback)(engine::Ref*);
};
/// In the order they are made; the two toggles take their image from the settings.
constexpr std::array<HudButton, 6> kHudButtons{{
    {"btoption2.png", 30.0f, 30.0f, &play::cityBagCallback},
    {"btmenunew2.png", 770.0f, 420.0f, &play::menuSkillAutoCallback},
    {"btautoquick.png", 720.0f, 30.0f, &play::menuSkillAutoQuickCallback},
    {"btx2quick.png", 770.0f, 30.0f, &play::menuSkillAutoX2Callback},
    {"btchatview.png", 180.0f, 30.0f, &play::menuItemEpandCallback},
    {"bttkrank.png", 65.0f, 320.0f, &play::menuTkRankCallback},
}};

// The Vietnamese refusals of one potion kind; the English ones are shared and stand in usePotion.
struct PotionTexts {
    const char* usedUp;
    const char* noneInBag;
};
// usePotion indexes this with the potion kind, so the pairs must stay in the order of
// PotionCaps::Kind.
constexpr std::array<PotionTexts, 2> kPotionTexts{{
    {"Bạn đã dùng hết số lần sử dụng bình hp", "Không còn bình hp trong túi đồ"},
    {"Bạn đã dùng hết số lần sử dụng bình mp", "Không còn bình mp trong túi đồ"},
}};

// The off state has its own picture: ("btx2quick", true) gives btx2quick.png, ("btx2quick", false)
// gives btx2quick_dis.png.
std::string toggleImage(const char* stem, bool on) { return std::string(stem) + (on ? "" : "_dis") + ".png"; }

}  // namespace

play* play::create() { return engine::createAutoreleased<play>(); }

bool play::init() {
    if (!HostScreen::init()) return false;
    // Keys are enabled from the start, while touches wait for the end of setPlayer, when there is
    // a map to touch.
    setKeyboardEnabled(true);
    return true;
}

play::~play() {
    // Clocks and touches stop first, so neither can call into the parts while they are being taken
    // down.
    unscheduleAllCallbacks();
    setTouchEnabled(false);
    // Only what the set-up got to make exists.
    if (mapClass_) {
        // The map's world and the nodes under its root go while mapClass_ still exists; it is
        // released further down.
        mapClass_->destroyWorld();
        if (mapClass_->getRoot()) mapClass_->getRoot()->removeAllChildrenWithCleanup(true);
    }
    removeAllChildrenWithCleanup(true);
    mapClass_.reset();
    heroClass_.reset();
    skillBar_.reset();
    chatFeed_.reset();
    turnBar_.reset();
    setKeyboardEnabled(false);
    InterfaceJNI::openAuto(0);
}

// Null without a player record or without a character in it, so callers that can run before set-up
// must test the result.
CharObject* play::character() const { return getPlayer() ? getPlayer()->character.get() : nullptr; }

// A missing character counts as a failed check, which spares the callers a separate null test.
bool play::characterChecks() const {
    const CharObject* hero = character();
    return hero && checkWordsHold(*hero);
}

void play::playClick() { getDelegate()->openSound("sound/click.ogg"); }

// Language setting 1 picks the Vietnamese text, any other value the English one. Needs both the
// player record and the delegate.
void play::toast(const char* vietnamese, const char* english) {
    getDelegate()->openMessage(getPlayer()->l.get() == 1 ? vietnamese : english);
}

std::string play::to_string2_play(int value) { return std::to_string(value); }

// --- set-up

void play::setPlayer(PlayerClass* player) {
    // The record is stored before the test below, so the screen keeps it even when the set-up
    // stops there.
    setPlayerRecord(player);
    if (!player || !player->character || !getDelegate()) {
        engine::logTagged("play", "battle built without a character");
        return;
    }
    // Clears a double-speed setting the character's level does not allow. This has to precede
    // addHudButtons, which picks the toggle's picture from t02, and scheduleClocks, which picks
    // the tick interval from it.
    if (GuardedReads(*this, character()).stat(CharacterRead::Level) < kDoubleSpeedLevel) player->t02.set(false);
    addHudLabels();
    addHudButtons();
    setRegenSeconds(0, 0);
    const std::int64_t now = engine::Clock::deviceSeconds();
    minuteCountdown_ = kFirstMinuteCountdown;
    // Comes before the world lookup because the check may change the character's map; looked up
    // earlier, currentWorld_ would describe the old one.
    if (!checkClockAtSetUp(now)) return;
    currentWorld_ = player->worldDefs.objectForKey(character()->map.get());
    // The caps depend on currentWorld_, and the potion buttons show the result. When the count
    // fails, the set-up ends with the labels in place but no menu, map parts or clocks.
    if (!computePotionCaps()) {
        engine::logTagged("play", "a battle item failed its check; set-up stopped");
        return;
    }
    addPotionButtons();
    addOwnedParts();
    driftTicks_ = 0;
    driftMark_ = now;
    // Entering the map needs the parts made by addOwnedParts, so the two calls cannot be swapped.
    updateMap(character()->map.get(), false, false, true);
    // Entering the map can itself end in leaving the screen; going on would start clocks and
    // touches on a screen that is closing.
    if (leaving_) return;
    scheduleClocks();
    startTouches();
    setTouchMode(engine::TouchMode::AllAtOnce);
    setTouchEnabled(true);
}

void play::addHudLabels() {
    // Both labels start empty and are reached later by their tags, so a tag must stay unique among
    // the screen's children.
    for (const auto& [font, y, tag] : {std::tuple{"fnt_char.fnt", 470.0f, kMapTitleTag},
                                      std::tuple{"fnt_number.fnt", 453.0f, kTimerLabelTag}}) {
        engine::Label* label = engine::Label::createWithBMFont(font, "");
        label->setScale(0.55f);
        label->setPosition(740.0f, y);
        addChild(label, 110, tag);
    }
}

void play::addHudButtons() {
    const PlayerClass& player = *getPlayer();
    for (const HudButton& button : kHudButtons) {
        std::string image = button.image;
        // The two toggles replace the table's image with one that matches the stored setting.
        if (button.callback == &play::menuSkillAutoQuickCallback) image = toggleImage("btautoquick", player.t00.get());
        if (button.callback == &play::menuSkillAutoX2Callback) image = toggleImage("btx2quick", player.t02.get());
        const auto callback = button.callback;
        engine::MenuItemImage* item = engine::MenuItemImage::createWithFrameNames(
            image, "", "", [this, callback](engine::Ref* sender) { (this->*callback)(sender); });
        item->setPosition(button.x, button.y);
        hudItems_.push_back(item);
    }
    // These indexes repeat the order of kHudButtons: 2 auto quick, 3 double speed, 4 the chat view
    // button, 5 the scoreboard. Inserting or moving a table row means changing them too.
    autoQuickButton_ = dynamic_cast<engine::MenuItemImage*>(hudItems_[2]);
    doubleSpeedButton_ = dynamic_cast<engine::MenuItemImage*>(hudItems_[3]);
    quickUseButton_ = dynamic_cast<engine::MenuItemImage*>(hudItems_[4]);
    scoreboardButton_ = dynamic_cast<engine::MenuItemImage*>(hudItems_[5]);
    // The scoreboard button starts both disabled and hidden.
    scoreboardButton_->setEnabled(false);
    scoreboardButton_->setVisible(false);
}

bool play::checkClockAtSetUp(std::int64_t now) {
    CharObject& hero = *character();
    // In 64 bits: a last clock below 120 s cannot wrap round into a step back.
    const std::int64_t lastClock = hero.hti.get();
    // A step back of up to 120 s is tolerated. With a last clock of 1000, a device clock of 880
    // passes and 879 sends the character to the prison map. The answer is still true, because the
    // set-up goes on and enters that map.
    if (now < lastClock - kClockStepBack) {
        hero.map.set(kPrisonMap);
        return true;
    }
    // The stored clock only moves forward, and not while the check words fail; in both cases the
    // set-up continues with the old value.
    if (now <= lastClock || !characterChecks()) return true;
    // hti holds 32 bits. A later time would be cut off when stored, so the screen is left instead,
    // and false tells setPlayer to stop.
    if (now > static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max())) {
        playCloseCallback(nullptr);
        return false;
    }
    hero.hti.set(static_cast<std::uint32_t>(now));
    storeCheckWords(hero);
    return true;
}

bool play::computePotionCaps() {
    // An empty result means a bag item did not verify; the counters and caps are then left as they
    // were.
    const std::optional<PotionCaps::Counts> totals = PotionCaps::bagTotals(*getPlayer(), *this);
    if (!totals) return false;
    // A map without a world definition counts as type 0, under the character's own map number.
    const int type = currentWorld_ ? currentWorld_->t.get() : 0;
    const int mapId = currentWorld_ ? currentWorld_->i.get() : character()->map.get();
    caps_ = PotionCaps::capsFor(type, mapId);
    // The smaller of bag and cap: 12 potions under a cap of 5 give 5 uses, 3 potions give 3.
    for (int kind = 0; kind < PotionCaps::kKinds; ++kind) usesLeft_[kind] = std::min((*totals)[kind], caps_[kind]);
    // usePotion compares against this value, so it is taken after both counters are final.
    potionCapsCheck_ = PotionCaps::check(usesLeft_, *character());
    return true;
}

void play::addPotionButtons() {
    for (const PotionCaps::Kind kind : {PotionCaps::kHp, PotionCaps::kMp}) {
        const bool hp = kind == PotionCaps::kHp;
        engine::MenuItemImage* button = engine::MenuItemImage::createWithFrameNames(
            "btcitymenu.png", "", "",
            [this, hp](engine::Ref* sender) { hp ? menuItem1Callback(sender) : menuItem2Callback(sender); });
        button->setPosition(hp ? 80.0f : 130.0f, 35.0f);
        const std::string icon = "itemicon" + std::to_string(PotionCaps::kItemIds[kind]) + ".png";
        engine::Sprite* iconSprite = engine::Sprite::createWithSpriteFrameName(icon);
        iconSprite->setPosition(20.0f, 20.0f);
        button->addChild(iconSprite, 5);
        engine::Label* counter = engine::Label::createWithBMFont("fnt_number.fnt", "");
        counter->setScale(0.6f);
        counter->setPosition(button->getContentSize().width / 2.0f, -5.0f);
        button->addChild(counter, 20, kCounterTag);
        (hp ? hpPotionButton_ : mpPotionButton_) = button;
        // The potion buttons join the list that addHudButtons began, so that one menu holds them
        // all.
        hudItems_.push_back(button);
        // showCounter finds the label through the button member and the counter tag, so both must
        // be in place by now.
        showCounter(kind);
    }
    // The buttons from addHudButtons get their menu here too, which is why that method has to run
    // first.
    engine::Menu* menu = engine::Menu::createWithArray(hudItems_);
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, kMenuZ, kMenuTag);
}

void play::showCounter(PotionCaps::Kind kind) {
    engine::MenuItemImage* button = (kind == PotionCaps::kHp ? hpPotionButton_ : mpPotionButton_).get();
    // Without a button or a label under the counter tag there is nothing to write, and the call
    // ends quietly.
    auto* counter = button ? dynamic_cast<engine::Label*>(button->getChildByTag(kCounterTag)) : nullptr;
    if (!counter) return;
    counter->setString(std::to_string(usesLeft_[kind]) + "/" + std::to_string(caps_[PotionCaps::kHp]));
    counter->setColor(usesLeft_[kind] > 0 ? kUsesLeftColour : kUsedUpColour);
}

// The order matters: the map is made before the turn bar and the skill bar because both are
// connected to it. Each part gets this screen as its delegate and the same player record.
void play::addOwnedParts() {
    PlayerClass* player = getPlayer();
    heroClass_ = std::make_unique<HeroClass>();
    heroClass_->setDelegate(this);
    heroClass_->setPlayer(player);
    mapClass_ = std::make_unique<MapClass>();
    mapClass_->setDelegate(this);
    mapClass_->setPlayer(player);
    turnBar_ = PlayProcess::create();
    // The map gets a plain pointer; turnBar_ keeps the bar alive.
    mapClass_->turnBar = turnBar_.get();
    turnBar_->setDelegate(this);
    turnBar_->setPlayer(player);
    addChild(turnBar_.get(), kTurnBarZ);
    minuteBlock_.restartHints();
    mapClass_->bossPresent.set(false);
    mapClass_->bossUnitId.set(0);

    skillBar_ = std::make_unique<ControlSkillPlay>();
    skillBar_->setDelegate(this);
    skillBar_->setPlayer(player);
    skillBar_->setMapClass(mapClass_.get());
    skillBar_->addControl(this);
    chatFeed_ = std::make_unique<ControlChatPlay>();
    chatFeed_->setDelegate(this);
    chatFeed_->setPlayer(player);
    chatFeed_->addControl(this);
}

void play::scheduleClocks() {
    // Clears earlier schedules so that neither clock can run twice.
    unscheduleAllCallbacks();
    scheduleBattleClock();
    schedule([this](float dt) { update(dt); }, kFrameStep, "update");
}

void play::scheduleBattleClock() {
    const bool fast = getPlayer()->t02.get();
    // The factor and the interval change together: 2 with a tick every 0.5 s, or 1 with a tick
    // every second. The caller must have removed an older updateSecond schedule.
    speedFactor_ = fast ? 2 : 1;
    schedule([this](float dt) { updateSecond(dt); }, fast ? 0.5f : 1.0f, "updateSecond");
}

// --- heads-up buttons

void play::setControlsEnabled(bool enabled) {
    // The back key, the heads-up menu and the skill bar's menu switch together; the message feed
    // is not touched here.
    setKeyboardEnabled(enabled);
    setMenuChildEnabled(kMenuTag, enabled);
    setMenuChildEnabled(ControlSkillPlay::kMenuTag, enabled);
}

void play::closeViews() {
    // Has to run before leaving_ is set, since actionDelegate ignores every code afterwards. In
    // the loop below popFront takes the tag off the list first, so it ends even when no child
    // carries that tag.
    actionDelegate(kClosePopupsCode, 0, 0, 0);
    removeChildByTag(kHeroPopupTag, true);
    if (floatNodeShown_) dropDraggedIcon();
    while (!openViewTags_.empty()) removeChildByTag(openViewTags_.popFront(), true);
}

void play::menuSkillAutoX2Callback(engine::Ref*) {
    if (leaving_) return;
    PlayerClass& player = *getPlayer();
    if (GuardedReads(*this, character()).stat(CharacterRead::Level) < kDoubleSpeedLevel) {
        toast("Cấp 20 mới có thể x2 tốc độ", "From level 20 can x2 speed");
        return;
    }
    player.t02.set(!player.t02.get());
    // The running clock has the old interval, so it is removed here and scheduleBattleClock starts
    // it again with the new one.
    unschedule("updateSecond");
    // The tick count and its starting time restart together; otherwise ticks counted at the old
    // speed would be measured along with those at the new one.
    driftTicks_ = 0;
    driftMark_ = engine::Clock::deviceSeconds();
    const bool fast = player.t02.get();
    if (doubleSpeedButton_)
        doubleSpeedButton_->setNormalImage(engine::Sprite::createWithSpriteFrameName(toggleImage("btx2quick", fast)));
    scheduleBattleClock();
    if (fast)
        toast("Bật tốc độ x2", "X2 auto on");
    else
        toast("Tắt tốc độ x2", "X2 auto off");
    // Code 23 writes the player's settings, so the choice is kept.
    actionDelegate(23, 0, 0, 0);
}

void play::menuItem1Callback(engine::Ref* sender) { usePotion(PotionCaps::kHp, sender); }
void play::menuItem2Callback(engine::Ref* sender) { usePotion(PotionCaps::kMp, sender); }

// A null sender marks a call that is not a press: it uses a potion in the same way, but a refusal
// then gives neither sound nor message.
void play::usePotion(PotionCaps::Kind kind, engine::Ref* sender) {
    if (leaving_ || !character()) return;
    // When the counters no longer match their check value, nothing is used and nothing is shown.
    if (PotionCaps::check(usesLeft_, *character()) != potionCapsCheck_) return;
    const PotionTexts& texts = kPotionTexts[kind];
    const auto refuse = [&](const char* vietnamese, const char* english) {
        if (!sender) return;
        getDelegate()->openSound("sound/notmana.ogg");
        toast(vietnamese, english);
    };
    if (usesLeft_[kind] < 1) {
        refuse(texts.usedUp, "You have used up the number of uses of the potion");
        return;
    }
    // A copy: using the item changes the bag.
    const engine::RefVector<ItemObject> bag = getPlayer()->bag;
    for (ItemObject* item : bag) {
        if (item->a.get() != PotionCaps::kItemIds[kind]) continue;
        // Two different failures: a stack that does not verify ends the whole attempt, while a
        // verified but empty one is passed over for the next stack of the same item.
        const std::optional<int> count = PotionCaps::verifiedCount(*item, *character(), *this);
        if (!count) return;
        if (*count < 1) continue;
        beginItem(item);
        --usesLeft_[kind];
        // Each change of a counter needs a new check value; without it the next press would stop
        // at the comparison above.
        potionCapsCheck_ = PotionCaps::check(usesLeft_, *character());
        showCounter(kind);
        return;
    }
    // Reached when uses are left but the bag has no filled stack of this potion.
    refuse(texts.noneInBag, "No more potions in the inventory");
}

// --- leaving

void play::saveall() {
    CharObject* hero = character();
    if (!hero) return;
    CharacterSaves::saveAllThrough(*getDelegate(), hero, [&] {
        // With broken check words the counter keeps its value.
        if (!characterChecks()) return;
        const int before = hero->cet.get();
        // The step is 19 plus a random part. From 100 with a draw of 0.5 this gives 100 + 19 + 4.5
        // = 123.5, cut to 123.
        const double raised = static_cast<double>(before) + 19.0 + 9.0 * RandomDraws::uniform();
        int counter = static_cast<int>(raised);
        if (static_cast<std::int64_t>(counter) - before >= 19) {
            // Past 9999 the counter restarts low: from 9990 the same draw gives 10013, and a new
            // draw of 0.5 makes it 1 + 4.5, cut to 5.
            if (counter > kSaveCounterWrap - 1) counter = static_cast<int>(1.0 + 9.0 * RandomDraws::uniform());
            hero->cet.set(counter);
            storeCheckWords(*hero);
        } else {
            hero->cet.set(counter);
        }
    });
}

void play::playCloseCallback(engine::Ref*) {
    if (leaving_) return;
    // The clocks stop first, so no tick falls between closing the views, saving and leaving.
    unscheduleAllCallbacks();
    setControlsEnabled(false);
    closeViews();
    saveall();
    // Set after the views are closed and the save is made, and before the root is asked to switch,
    // so requests arriving during the switch are ignored.
    leaving_ = true;
    getPlayer()->inPlay.set(false);
    playClick();
    GameplayDelegate* root = getDelegate();
    root->addModel(kCharacterSelectModel, 0);
    root->removeModel(kBattleModel, true, true);
}

void play::onKeyReleased(int keyCode) {
    // The delegate is tested because playClick uses it at once, and the key is enabled before
    // setPlayer has run.
    if (keyCode != engine::kKeyCodeBack || leaving_ || !getDelegate()) return;
    playClick();
    playCloseCallback(nullptr);
}

// --- the screen's own ActionDelegate operations

engine::SkeletonAnimation* play::changeMountDelegate(HeroObject* hero, int, engine::SkeletonAnimation*, int, bool, bool,
                                                     MonterObject*) {
    if (hero) hero->riding.set(false);
    return nullptr;
}

void play::openChat(int kind, ItemObject* item, SkillObject* skill) {
    if (leaving_ || !chatFeed_) return;
    // The kind and its object must go together: an item line without an item, or a skill passed
    // under the item kind, adds nothing.
    if (kind == kFeedItemLine && item) chatFeed_->addItem(kind, item);
    if (kind == kFeedSkillLine && skill) chatFeed_->addSkill(kind, skill);
}

void play::actionDelegate(int code, int a, int b, int) {
    if (leaving_) return;
    GameplayDelegate* root = getDelegate();
    switch (code) {
        case 1: setModel(a); break;
        case 2:
            if (!turnBar_) break;
            // Once the battle is over, any turn request just clears the bar and darkens the skill
            // buttons, whatever a and b say.
            if (battleOverMark_ != 0) {
                turnBar_->turnSeconds.set(0);
                turnBar_->turnSkill.set(0);
                turnBar_->playerTurn.set(false);
                if (skillBar_) skillBar_->disableAllControl();
            } else if (b == 11) {
                // The unit under the bar left the map: its turn ends as after a basic attack.
                if (skillBar_ && skillBar_->removeFromAtk(a)) actionDelegate(2, 0, 0, 0);
            } else if (b == 0) {
                // Ends the current turn: three seconds on the bar, with a as the skill. The case
                // above calls this again with a and b at 0. Values of b other than 0 and 11 change
                // nothing.
                turnBar_->turnSeconds.set(3);
                turnBar_->turnSkill.set(a);
                turnBar_->playerTurn.set(false);
                if (skillBar_) skillBar_->displayTimeUpdate(this, 3, false);
            }
            break;
        case 20: root->saveData(false); break;
        case 22: root->saveItemOpen(); break;
        case 23: root->saveConfig(getPlayer()); break;
        case 24: root->saveSkillOpen(); break;
        case 25: root->saveArchiOpen(); break;
        case 26: root->saveIni(); break;
        case 28: saveall(); break;
        // Codes without a case of their own are handled by BattleReports, with the last argument
        // dropped.
        default: BattleReports(*this).dispatch(code, a, b); break;
    }
}

}  // namespace game
