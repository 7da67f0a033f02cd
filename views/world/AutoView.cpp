/*
 * Lays out a settings popup over the player's record and turns button presses into changes of that
 * record or reports to the delegate. The two-argument setPlayer stores the mode, and buildContent
 * then creates labels and buttons, gathers the buttons in a shared list and hands them to one
 * menu. Each press handler writes the setting first and then refreshes the image or text that
 * shows it. Auto-battle settings only raise a dirty flag, which onExit turns into one save report,
 * while music and effects report a save at each press. The handlers use the player and delegate
 * unchecked, relying on buildContent having made no buttons without them.
 */
#include "views/world/AutoView.h"

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "views/ClockText.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr float kSmallButtonScale = 0.8f;
constexpr float kSmallCaptionScale = 0.65f;
constexpr float kSwitchX = 25.0f;
constexpr float kLabelLeft = 50.0f;
constexpr float kRuleLeft = 15.0f;
constexpr float kClockLeft = 300.0f;
constexpr float kExitRight = 585.0f;
constexpr int kTitleZ = 2;
constexpr int kValueZ = 5;
constexpr int kNameZ = 100;
/// Our own level for music and effects switched on from here; the title menu's settings
/// keep theirs.
constexpr float kSoundVolume = 0.7f;
constexpr const char* kMusicFile = "sound/bg.mp3";

// These numbers are keys for the delegate's getText, unlike the child tags and report codes in the
// header, which are separate number ranges.
constexpr int kAutoText = 24;
constexpr int kItem1Text = 25;
constexpr int kItem5Text = 29;
constexpr int kItem9Text = 321;
constexpr int kThresholdText = 319;
constexpr int kHpText = 32;
constexpr int kMpText = 33;
constexpr int kMusicText = 98;
constexpr int kEffectsText = 99;
constexpr int kRenameText = 3;

constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kOrange{255, 168, 0};
constexpr engine::Color3B kBlue{0, 168, 255};

// Display text only: the potion limits named here are not applied by this view, so changing a line
// changes no rule of play.
constexpr const char* kPotionRules[] = {"-Chiến trường và võ đài không được dùng bình thuốc",
                                        "-Phó bản chỉ được dùng 3 bình thuốc mỗi trận",
                                        "-Luyện cấp được dùng 10 bình thuốc mỗi trận"};
// Runs parallel to kPotionRules. The building loop counts the rules, so a fourth rule needs a
// fourth height here or the loop reads past the end.
constexpr float kPotionRuleY[] = {180.0f, 150.0f, 120.0f};

const char* checkbox(bool on) { return on ? "checkbox_on.png" : "checkbox_off.png"; }

}  // namespace

AutoView* AutoView::create() { return engine::createAutoreleased<AutoView>(); }

bool AutoView::init() {
    if (!Sprite::init()) return false;
    setSpriteFrame("bgmask.png");
    // Set after the frame, so the popup measures 600 x 420 whatever the image's own size; the
    // fixed coordinates used while building assume this area.
    setContentSize(engine::Size(600.0f, 420.0f));
    setPosition(400.0f, 240.0f);
    return true;
}

AutoView::~AutoView() {
    removeAllChildrenWithCleanup(true);
    engine::log("remove auto view game");
}

void AutoView::onExit() {
    // The changed auto-battle settings are saved once, here, whoever removed the popup.
    if (dirty_ && delegate_) {
        // Cleared before the report, so that a second onExit, even one set off by the report
        // itself, does not save again.
        dirty_ = false;
        delegate_->actionDelegate(kSaveConfigCode, 0, 0, 0);
    }
    PopupView::onExit();
}

void AutoView::setPlayer(PlayerClass* player, int mode) {
    // Stored before the base call because buildContent reads it and builds nothing while it is
    // still the initial -1.
    mode_ = mode;
    PopupView::setPlayer(player);
}

// --- building

engine::Label* AutoView::addLeftLabel(const std::string& text, float left, float y, int z, int tag) {
    engine::Label* label = PopupWidgets::label(text, kTextScale, {left, y});
    PopupWidgets::placeLeftEdge(label, left);
    addChild(label, z, tag);
    return label;
}

// Makes a button and queues it in buttons_; it is not a child of anything until buildContent
// creates the menu from that list. The press handler is a member pointer called on this view
// through the captured pointer, so the button must not be pressed after the view is gone.
engine::MenuItemSprite* AutoView::addButton(const std::string& frame, const std::string& disabledFrame, float x,
                                            float y, Press pressed) {
    engine::MenuItemSprite* button =
        PopupWidgets::button(frame, disabledFrame, {x, y}, [this, pressed](engine::Ref*) { (this->*pressed)(); });
    buttons_.push_back(button);
    return button;
}

// The setting is read here only for the first image. Later images come from flip, so the press
// handler must pass the same cell together with the button returned here, or picture and value
// drift apart. An empty label adds no text.
engine::MenuItemSprite* AutoView::addSwitch(const FlagCell& setting, float y, Press pressed, const std::string& label) {
    engine::MenuItemSprite* button = addButton(checkbox(setting.get()), "", kSwitchX, y, pressed);
    if (!label.empty()) addLeftLabel(label, kLabelLeft, y);
    return button;
}

// The caller sets threshold.labelTag beforehand. The value label is created empty and both buttons
// are stored before showThreshold runs, since that call finds the label by its tag and uses both
// button pointers without a check.
void AutoView::addThreshold(Threshold& threshold, int kindText, const IntCell& value, float y, Press raise,
                            Press lower) {
    engine::Label* caption = addLeftLabel(
        formatText("%s %s", delegate_->getText(kThresholdText).c_str(), delegate_->getText(kindText).c_str()),
        kRuleLeft, y);
    caption->setColor(kBlue);
    addChild(PopupWidgets::label("", kTextScale, {225.0f, y}), kValueZ, threshold.labelTag);
    threshold.raise = addButton("btadd.png", "btadd_dis.png", 270.0f, y, raise);
    threshold.lower = addButton("btdown.png", "btdown_dis.png", 180.0f, y, lower);
    showThreshold(threshold, value.get());
}

void AutoView::buildContent() {
    if (!player_ || !delegate_ || !player_->character || mode_ < 0) return;
    dirty_ = false;
    PlayerClass& p = *player_;

    engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName("bgmessage.png");
    bar->setPosition(300.0f, 403.0f);
    addChild(bar, 0);
    addLeftLabel("Auto-Tự đánh", 10.0f, 403.0f, kTitleZ);
    addClockLines();

    autoSwitch_ = addSwitch(p.t00, 30.0f, &AutoView::menuAutoSwitchCallback, "");
    // Created empty because its text and colour depend on the switch; showAutoLabel finds it by
    // tag and fills it, here and after each press.
    addChild(PopupWidgets::label("", kTextScale, {kLabelLeft, 30.0f}), 0, kAutoLabelTag);
    showAutoLabel();
    item1_ = addSwitch(p.t1, 300.0f, &AutoView::menuItem1Callback, delegate_->getText(kItem1Text));
    item5_ = addSwitch(p.t5, 270.0f, &AutoView::menuItem5Callback, delegate_->getText(kItem5Text));
    item9_ = addSwitch(p.t9, 240.0f, &AutoView::menuItem9Callback, delegate_->getText(kItem9Text));
    addButton("close.png", "", 590.0f, 403.0f, &AutoView::menuCloseCallback);
    item6_ = addSwitch(p.t6, 210.0f, &AutoView::menuItem6Callback, "");
    addLeftLabel("Tự động dùng thuốc (Chỉ có tác dụng khi được dùng thuốc):", kLabelLeft, 210.0f)->setColor(kRed);
    for (std::size_t n = 0; n < std::size(kPotionRules); ++n)
        addLeftLabel(kPotionRules[n], kRuleLeft, kPotionRuleY[n])->setColor(kOrange);
    hp_.labelTag = kHpValueTag;
    addThreshold(hp_, kHpText, p.t12, 90.0f, &AutoView::menuAddBom1Callback, &AutoView::menuDownBom1Callback);
    mp_.labelTag = kMpValueTag;
    addThreshold(mp_, kMpText, p.t13, 60.0f, &AutoView::menuAddBom2Callback, &AutoView::menuDownBom2Callback);
    addDoors();
    sound_ = addSwitch(p.s, 375.0f, &AutoView::menuSoundCallback, delegate_->getText(kMusicText));
    effects_ = addSwitch(p.se, 345.0f, &AutoView::menuSoundEffCallback, delegate_->getText(kEffectsText));

    // Must come after the last addButton call, as a button queued later would not get into this
    // menu.
    engine::Menu* menu = engine::Menu::createWithArray(buttons_);
    // With the menu at the origin, the button positions count in the popup's own coordinates, like
    // those of the labels.
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 0, kMenuTag);
    // The list holds plain pointers and serves only this build; emptying it keeps old buttons out
    // of a later menu.
    buttons_.clear();
}

// Both lines are written once per build and do not tick. The second turns red when ClockText finds
// the device clock behind the character's stamp.
void AutoView::addClockLines() {
    const std::uint32_t stamp = player_->character->hti.get();
    addLeftLabel(ClockText::line("Vào game: ", stamp), kClockLeft, 300.0f);
    engine::Label* now = addLeftLabel(ClockText::line("Hiện tại: ", engine::Clock::deviceSeconds()), kClockLeft, 270.0f);
    if (ClockText::isBehind(stamp)) now->setColor(kRed);
}

// In a non-city mode the name and rename button are still created, but hidden, and the button is
// also disabled. The exit button sends the same report in both modes; only its wording differs.
void AutoView::addDoors() {
    const bool city = mode_ == kCityMode;
    engine::Label* name = PopupWidgets::label(player_->character->name.str(), kTextScale, {447.0f, 370.0f});
    name->setVisible(city);
    addChild(name, kNameZ, kNameTag);
    rename_ = addButton("btsmall.png", "btsmall_dis.png", 447.0f, 340.0f, &AutoView::menuChangeNameCallback);
    rename_->setScale(kSmallButtonScale);
    PopupWidgets::addCaption(rename_, delegate_->getText(kRenameText), kSmallCaptionScale);
    rename_->setVisible(city);
    rename_->setEnabled(city);
    addButton("btguide.png", "", 570.0f, 360.0f, &AutoView::menuGuideCallback);

    engine::Label* question =
        PopupWidgets::label(city ? "Bạn có đồng ý thoát trò chơi?" : "Bạn có đồng ý thoát trận đấu?", kTextScale,
                            {kExitRight, 50.0f});
    // Aligns the right edge at 585: the content width is unscaled, so it is multiplied by the text
    // scale and halved to get the centre. A width of 400 gives 585 - 400 x 0.6 / 2 = 465, and the
    // text then ends at 465 + 120 = 585.
    question->setPositionX(kExitRight - question->getContentSize().width * kTextScale / 2.0f);
    question->setColor(kRed);
    addChild(question, kNameZ, kNameTag);
    engine::MenuItemSprite* exit =
        addButton("btsmall.png", "btsmall_dis.png", 547.0f, 20.0f, &AutoView::menuPlayExitCallback);
    exit->setScale(kSmallButtonScale);
    PopupWidgets::addCaption(exit, city ? "Thoát" : "Thoát trận", kSmallCaptionScale);
}

// --- what the buttons show

void AutoView::showAutoLabel() {
    auto* label = dynamic_cast<engine::Label*>(getChildByTag(kAutoLabelTag));
    if (!label) return;
    const bool on = player_->t00.get();
    label->setString(formatText(on ? "%s (Bật)" : "%s (Tắt)", delegate_->getText(kAutoText).c_str()));
    label->setColor(on ? kGreen : kRed);
    label->setPositionY(30.0f);
    // Placed again after setString, because the two texts can differ in width and the left edge
    // has to stay at 50.
    PopupWidgets::placeLeftEdge(label, kLabelLeft);
}

void AutoView::showThreshold(const Threshold& threshold, int value) {
    if (auto* label = dynamic_cast<engine::Label*>(getChildByTag(threshold.labelTag)))
        label->setString(formatText("<%d%c", value, '%'));
    // Disabling a button at its limit is what bounds the value, as step does no check of its own.
    // Raising 75 gives 80, which fails value < 80 and disables raise; lowering to 75 enables it
    // again.
    threshold.lower->setEnabled(value > kThresholdLowest);
    threshold.raise->setEnabled(value < kThresholdHighest);
}

void AutoView::flip(FlagCell& setting, engine::MenuItemSprite* button) {
    setting.set(!setting.get());
    PopupWidgets::setFrame(button, checkbox(setting.get()));
}

// Takes a signed change, so one function serves both directions. The value goes into the player
// record at once, and only the save waits for onExit.
void AutoView::step(const Threshold& threshold, IntCell& value, int change) {
    value.set(value.get() + change);
    showThreshold(threshold, value.get());
    dirty_ = true;
}

// --- buttons

void AutoView::menuAutoSwitchCallback() {
    flipAutoSetting(player_->t00, autoSwitch_);
    showAutoLabel();
    // Sent after the flip, so a receiver that reads the record sees the new value. This report
    // does not replace the save, which still follows from the dirty flag.
    delegate_->actionDelegate(kTag, kAutoSwitched, 0, 0);
}

void AutoView::flipAutoSetting(FlagCell& setting, engine::MenuItemSprite* button) {
    flip(setting, button);
    dirty_ = true;
}

void AutoView::menuItem1Callback() { flipAutoSetting(player_->t1, item1_); }
void AutoView::menuItem5Callback() { flipAutoSetting(player_->t5, item5_); }
void AutoView::menuItem9Callback() { flipAutoSetting(player_->t9, item9_); }
void AutoView::menuItem6Callback() { flipAutoSetting(player_->t6, item6_); }
void AutoView::menuAddBom1Callback() { step(hp_, player_->t12, kThresholdStep); }
void AutoView::menuDownBom1Callback() { step(hp_, player_->t12, -kThresholdStep); }
void AutoView::menuAddBom2Callback() { step(mp_, player_->t13, kThresholdStep); }
void AutoView::menuDownBom2Callback() { step(mp_, player_->t13, -kThresholdStep); }

void AutoView::menuSoundCallback() {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // Flipped first: the branch below acts on the new value, not the one before the press.
    flip(player_->s, sound_);
    if (player_->s.get()) {
        audio->setBackgroundMusicVolume(kSoundVolume);
        audio->playBackgroundMusic(kMusicFile, true);
    } else {
        audio->setBackgroundMusicVolume(0.0f);
        audio->stopBackgroundMusic();
    }
    // Saved directly without touching dirty_, so a music change alone causes no second save when
    // the popup leaves.
    delegate_->actionDelegate(kSaveConfigCode, 0, 0, 0);
}

void AutoView::menuSoundEffCallback() {
    flip(player_->se, effects_);
    // Effects are switched through their volume alone; unlike music, nothing is started or stopped
    // here.
    engine::AudioEngine::getInstance()->setEffectsVolume(player_->se.get() ? kSoundVolume : 0.0f);
    delegate_->actionDelegate(kSaveConfigCode, 0, 0, 0);
}

void AutoView::menuChangeNameCallback() { delegate_->actionDelegate(kTag, kRename, 0, 0); }
void AutoView::menuGuideCallback() { delegate_->actionDelegate(kTag, kGuide, 0, 0); }
void AutoView::menuPlayExitCallback() { delegate_->actionDelegate(kTag, kExit, 0, 0); }

void AutoView::menuCloseCallback() {
    // Disabling the whole menu first keeps further presses from sending more reports while the
    // popup is still on screen. The view does not remove itself here; it only reports the close to
    // the delegate.
    if (auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(kMenuTag))) menu->setEnabled(false);
    delegate_->actionDelegate(kTag, kClosed, 0, 0);
}

}  // namespace game
