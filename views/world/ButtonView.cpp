/*
 * Builds a side panel with a close button and a set of image buttons taken from one constant
 * table. buildContent adds the close menu first and calls addButtons only when characterHolds
 * finds that the character's stored check values agree with freshly computed ones. Presses arrive
 * in menuCloseCallback or menuItemCallback, and both end in report, which hands a single code to
 * the delegate.
 */
#include "views/world/ButtonView.h"

#include <array>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/CharObject.h"
#include "core/CrossSums.h"
#include "core/FieldCodes.h"
#include "core/GuardedAccess.h"
#include "core/PlayerClass.h"
#include "core/PopupWidgets.h"
#include "core/TextFormat.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"

namespace game {
namespace {

constexpr float kTextScale = 0.6f;
constexpr engine::Color3B kCaptionColour{100, 255, 168};
// As 0 selects the written caption, it can't serve as a text id in the table below.
constexpr int kNoText = 0;

/// The buttons in the order they are placed. Negative codes are the small icons along
/// the bottom; the others stand on a three-column grid with a caption.
struct ButtonRow {
    // Also the value reported on a press, so it must differ from kCloseCode, which
    // menuItemCallback drops.
    int code;
    const char* frame;  ///< nullptr: "mvbuttondesicon%d.png" with the code
    int textId;         ///< caption from the text table, or kNoText
    const char* caption;
};
constexpr std::array<ButtonRow, 10> kButtons{{
    {-3, "btguide.png", kNoText, ""},
    {-2, "btmenunew2.png", kNoText, ""},
    {-1, "btmenunew1.png", kNoText, ""},
    {1, nullptr, 278, ""},
    {2, nullptr, kNoText, "Vinh dự"},
    {3, nullptr, 299, ""},
    {ButtonView::kGoldSetsCode, nullptr, kNoText, "Hoàng kim"},
    {7, nullptr, 21, ""},
    {8, nullptr, 282, ""},
    {9, nullptr, kNoText, "Hoạt động"},
}};

}  // namespace

ButtonView* ButtonView::create() { return engine::createAutoreleased<ButtonView>(); }

bool ButtonView::init() { return Sprite::init(); }

ButtonView::~ButtonView() {
    unscheduleAllCallbacks();
    buttons_.clear();
    removeAllChildrenWithCleanup(true);
    engine::log("REMOVE ITEM VIEW INFO GAME");
}

void ButtonView::buildContent() {
    setSpriteFrame("bgmask.png");
    setContentSize(engine::Size(300.0f, 480.0f));
    setPosition(650.0f, 240.0f);

    engine::MenuItemSprite* close = PopupWidgets::button("close.png", {-7.0f, 410.0f}, [this](engine::Ref*) {
        menuCloseCallback();
    });
    engine::Menu* closeMenu = engine::Menu::create({close});
    // With the menu at the origin, the button's position counts from the panel's own corner.
    closeMenu->setPosition(0.0f, 0.0f);
    addChild(closeMenu, 50, kCloseMenuTag);

    // A character that fails its checks gets a panel that can only be closed.
    if (!characterHolds()) return;
    addButtons();
}

// Compares lmr, ck and ck4 with recomputed values, then reads the level through the delegate and
// has that result checked in turn. The first mismatch ends the test. A missing delegate, player or
// character fails too, which is why addButtons can use these pointers without testing them.
bool ButtonView::characterHolds() const {
    if (!delegate_ || !player_ || !player_->character) return false;
    CharObject* c = player_->character.get();
    if (c->lmr.get() != computeLmr(*c)) return false;
    if (c->ck.get() != static_cast<std::uint32_t>(delegate_->getData2Ck(c)) ||
        c->ck4.get() != static_cast<std::uint32_t>(delegate_->getData4Ck(c)))
        return false;
    // The last argument is computed from the same selector and value as the rest of the call: here
    // over the placeholder, below over the level that came back. Change them together.
    const int level =
        delegate_->gsxxxxxxxxxxxxt(CharacterRead::Level, c, kGuardedReadPlaceholder, accessorCheck(CharacterRead::Level, kGuardedReadPlaceholder));
    return delegate_->gsxxxxxxxxxxxxtck(CharacterRead::Level, c, level, accessorCheck(CharacterRead::Level, level));
}

// Two separate counters place the buttons, so an icon uses up no grid cell and a skipped row
// leaves no gap: without the gold-set button, code 7 moves up into the fourth cell.
void ButtonView::addButtons() {
    const bool trusted = player_->trustedClient.get();
    int placed = 0;    // grid buttons placed so far
    int icons = 0;     // bottom icons placed so far
    for (const ButtonRow& row : kButtons) {
        if (row.code == kGoldSetsCode && !trusted) continue;
        const std::string frame = row.frame ? row.frame : formatText("mvbuttondesicon%d.png", row.code);
        ControlObject* button = ControlObject::create();
        // menuItemCallback casts this back to int, so a code such as -3 survives the unsigned
        // field.
        button->value1.set(static_cast<std::uint32_t>(row.code));
        button->value2.set(0);
        button->value3.set(0);
        // With placed at 4 the cell is column 1, row 1: x 150, y 280. Icons get a cell position
        // here as well, replaced below.
        button->setPro(row.code, frame, frame, this, [this, button](engine::Ref*) { menuItemCallback(button); },
                       60.0f + 90.0f * static_cast<float>(placed % 3), 390.0f - 110.0f * static_cast<float>(placed / 3));
        const float side = row.code < 0 ? 50.0f : 60.0f;
        button->setContentSize(engine::Size(side, side));
        button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        button->setEnabled(true);
        if (row.code < 0) {
            button->setPosition(160.0f + 50.0f * static_cast<float>(icons++), 50.0f);
        } else {
            // sharedText is overwritten by each captioned row, so the label has to be made before
            // the next one.
            player_->sharedText.set(row.textId != kNoText ? delegate_->getText(row.textId) : std::string(row.caption));
            engine::Label* caption = engine::Label::createWithBMFont(PopupWidgets::kFont, player_->sharedText.str());
            caption->setColor(kCaptionColour);
            caption->setPosition(30.0f, -12.0f);
            caption->setScale(kTextScale);
            button->addChild(caption, 100);
            ++placed;
        }
        buttons_.pushBack(button);
    }
    const std::vector<engine::MenuItem*> items(buttons_.begin(), buttons_.end());
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 100, kButtonMenuTag);
}

// The image buttons hang under another tag and keep their state.
void ButtonView::setEnable(bool enabled) {
    if (auto* menu = dynamic_cast<engine::Menu*>(getChildByTag(kCloseMenuTag))) menu->setEnabled(enabled);
}

void ButtonView::menuCloseCallback() {
    setEnable(false);  // a second tap must not report again
    report(kCloseCode);
}

void ButtonView::menuItemCallback(ControlObject* button) {
    if (!button) return;
    const int code = static_cast<int>(button->value1.get());
    if (code != kCloseCode) report(code);
}

void ButtonView::report(int code) {
    if (delegate_) delegate_->actionDelegate(kTag, code, 0, 0);
}

}  // namespace game
