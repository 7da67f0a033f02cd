/*
 * Implements a text field in which a touch or typeText() takes the focus, changes the text and
 * informs the delegate. The box keeps no focus flag: the touch dispatcher holds the one focused
 * box, and isEditing() compares against it. Focus ends in two ways, endEditing(), which tells the
 * delegate, and dropFocus(), which does not and serves disabling, leaving the scene and
 * destruction. Delegate calls may change the focus or remove the box, so state is checked again
 * after them.
 */
#include "engine/EditBox.h"

#include "engine/Director.h"
#include "engine/EditBoxDelegate.h"
#include "engine/Log.h"
#include "engine/SceneDump.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchOneByOneListener.h"

namespace engine {
namespace {

// UTF-8 continuation bytes have the top bits 10. In a two-byte character C3 A9, C3 masks to C0 and
// counts as a start, while A9 masks to 80 and does not.
bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char byte : text) count += startsCharacter(byte) ? 1 : 0;
    return count;
}

/// The text cut after `limit` characters, never inside one.
std::string firstCharacters(const std::string& text, std::size_t limit) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!startsCharacter(text[i])) continue;
        // The cut falls where the first surplus character starts. For the four bytes of "aéb" and
        // limit 2, that is index 3, which keeps "aé" whole.
        if (seen == limit) return text.substr(0, i);
        ++seen;
    }
    return text;
}

TouchDispatcher& dispatcher() { return Director::getInstance()->getTouchDispatcher(); }

}  // namespace

EditBox* EditBox::create(const Size& size, Node* background) {
    EditBox* box = createAutoreleased<EditBox>();
    if (!box) return nullptr;
    box->setContentSize(size);
    if (background) {
        box->background_ = background;
        background->setAnchorPoint(Vec2(0.5f, 0.5f));
        background->setContentSize(size);
        // With its anchor in the middle, half the size as position makes the background cover the
        // box exactly.
        background->setPosition(size.width / 2, size.height / 2);
        box->addChild(background);
    }
    return box;
}

bool EditBox::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    TouchOneByOneListener* listener = TouchOneByOneListener::create();
    listener->setSwallowTouches(true);
    listener->setOnTouchBegan(
        [this](Touch* touch) { return canEdit() && containsWorldPoint(touch->getLocation()); });
    // Lifting the finger outside the box starts nothing. The box may also have been disabled since
    // the touch began, which beginEditing() checks again.
    listener->setOnTouchEnded([this](Touch* touch) {
        if (containsWorldPoint(touch->getLocation())) beginEditing();
    });
    touchListener_ = listener;
    dispatcher().addListener(listener, this);
    return true;
}

// Keeps the dispatcher from pointing at a destroyed box.
EditBox::~EditBox() { dropFocus(); }

void EditBox::appendDumpAttributes(std::string& line) const {
    if (!text_.empty()) appendDumpText(line, "text", getDisplayedText());
    else appendDumpText(line, "placeholder", placeholder_);
    if (!enabled_) line += " enabled=0";
    if (isEditing()) line += " editing=1";
}

// --- text

void EditBox::setText(const std::string& text) {
    // A maximum of zero or less means no limit. The delegate is not told of text set here.
    text_ = maxLength_ > 0 ? firstCharacters(text, static_cast<std::size_t>(maxLength_)) : text;
}

std::string EditBox::getDisplayedText() const {
    if (inputFlag_ != InputFlag::Password) return text_;
    // One star per character, not per byte, so "é" shows a single star.
    return std::string(characterCount(text_), '*');
}

// Single-line mode drops both line-break characters, so "a\r\nb" becomes "ab"; other modes keep
// the text as it is.
std::string EditBox::fitted(const std::string& text) const {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text)
        if (inputMode_ != InputMode::SingleLine || (c != '\n' && c != '\r')) kept += c;
    return kept;
}

// --- keyboard

void EditBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) dropFocus();
}

// --- editing

bool EditBox::isEditing() const { return dispatcher().getFocusedEditBox() == this; }

bool EditBox::canEdit() const { return enabled_ && isRunning() && isVisibleInTree(); }

bool EditBox::containsWorldPoint(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    // Converting the point rather than the box keeps the test right for a scaled or rotated box.
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

void EditBox::beginEditing() {
    if (!canEdit() || isEditing()) return;
    if (EditBox* other = dispatcher().getFocusedEditBox()) {
        // The other box's delegate may remove it during endEditing(); this reference keeps it
        // alive until the call returns.
        const RefPtr<EditBox> keepOther(other);
        // Must come before the focus moves, since endEditing() returns early for a box without
        // focus and its delegate would never hear of the end.
        other->endEditing();
    }
    dispatcher().setFocusedEditBox(this);
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

bool EditBox::typeText(const std::string& text) {
    if (!canEdit()) {
        logTagged("editbox", "typing refused: the box is disabled or not on screen");
        dropFocus();
        return false;
    }
    // The delegate may remove the box; it stays alive until the frame ends.
    retain();
    autorelease();
    // Returns at once if the box is already being edited, and typing simply goes on.
    beginEditing();
    if (!isEditing()) return false;  // the delegate gave the focus up as editing began
    // Line breaks are removed before the length limit applies, so they do not use up any of it.
    setText(fitted(text));
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
    // The delegate is tested anew because the call before may have cleared it.
    if (delegate_) delegate_->editBoxReturn(this);
    endEditing();
    return true;
}

void EditBox::endEditing() {
    if (!isEditing()) return;
    // The focus is given up first, so the delegate sees isEditing() as false and a nested
    // endEditing() does nothing.
    dispatcher().setFocusedEditBox(nullptr);
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::dropFocus() {
    if (isEditing()) dispatcher().setFocusedEditBox(nullptr);
}

void EditBox::onExit() {
    dropFocus();
    Node::onExit();
}

}  // namespace engine
