/*
 * Translates SDL events into touches, the back key, text entry and background notices for the
 * game. The left mouse button plays a single finger, and fingerDown_ lets moves through only while
 * it is held. Typed text gathers in the entry, which is first matched to the dispatcher's focused
 * box and is handed over whole on Enter or back. A request to close only sets a flag.
 */
#include "host/WindowInput.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/TouchDispatcher.h"

namespace host {
namespace {

constexpr int kMouseFinger = 0;

engine::TouchDispatcher& dispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }

}  // namespace

WindowInput::WindowInput(engine::Application& application, engine::Size viewSize, SDL_Point windowSize)
    : application_(application), viewSize_(viewSize), windowSize_(windowSize) {}

// SDL counts y down from the top, the game up from the bottom. With a 1600x960 window and an
// 800x480 view, mouse point (400, 240) becomes (200, 360). A window size of zero falls back to
// scale 1 instead of dividing by it.
engine::Vec2 WindowInput::toWindowPoint(int x, int y) const {
    const float sx = windowSize_.x > 0 ? viewSize_.width / static_cast<float>(windowSize_.x) : 1.0f;
    const float sy = windowSize_.y > 0 ? viewSize_.height / static_cast<float>(windowSize_.y) : 1.0f;
    return {static_cast<float>(x) * sx, viewSize_.height - static_cast<float>(y) * sy};
}

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: mouseButton(event.button, true); break;
        case SDL_MOUSEBUTTONUP: mouseButton(event.button, false); break;
        case SDL_MOUSEMOTION:
            if (!fingerDown_) break;
            lastFingerPoint_ = toWindowPoint(event.motion.x, event.motion.y);
            dispatcher().dispatchTouch(engine::TouchPhase::Moved, kMouseFinger, lastFingerPoint_);
            break;
        case SDL_KEYDOWN: keyDown(event.key); break;
        case SDL_KEYUP: keyUp(event.key); break;
        case SDL_TEXTINPUT:
            // With no box in focus this ends the entry, and append then ignores the text.
            followTextFocus();
            entry_.append(event.text.text);
            break;
        case SDL_WINDOWEVENT: windowEvent(event.window); break;
        case SDL_QUIT: closeRequested_ = true; break;
        default: break;
    }
}

void WindowInput::mouseButton(const SDL_MouseButtonEvent& button, bool down) {
    // Drops a second press while the finger is down, and a release without a press, such as one
    // that arrives after a focus loss has already cancelled the touch.
    if (button.button != SDL_BUTTON_LEFT || down == fingerDown_) return;
    fingerDown_ = down;
    lastFingerPoint_ = toWindowPoint(button.x, button.y);
    dispatcher().dispatchTouch(down ? engine::TouchPhase::Began : engine::TouchPhase::Ended, kMouseFinger,
                               lastFingerPoint_);
}

void WindowInput::keyDown(const SDL_KeyboardEvent& key) {
    followTextFocus();
    if (!entry_.isActive()) return;
    // Printable keys need no case here, because SDL delivers their text as SDL_TEXTINPUT.
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE: entry_.eraseLast(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: finishTextEntry(); break;
        default: break;
    }
}

void WindowInput::keyUp(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym != SDLK_ESCAPE && key.keysym.sym != SDLK_AC_BACK) return;
    followTextFocus();
    // As on a phone, the back key first puts the keyboard away.
    if (entry_.isActive()) finishTextEntry();
    else dispatcher().dispatchKeyReleased(engine::kKeyCodeBack);
}

void WindowInput::windowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        // Only the scale used by toWindowPoint changes; the view size stays as it was given.
        case SDL_WINDOWEVENT_SIZE_CHANGED: windowSize_ = {window.data1, window.data2}; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may come up where this window never hears it.
            if (fingerDown_) {
                fingerDown_ = false;
                // Uses the last point seen, since a focus event carries no position. The touch
                // ends before the game is told of the background.
                dispatcher().dispatchTouch(engine::TouchPhase::Cancelled, kMouseFinger, lastFingerPoint_);
            }
            // The flag keeps the two notices paired: a repeated loss, or a gain with no loss
            // before it, tells the application nothing.
            if (!inBackground_) {
                inBackground_ = true;
                application_.applicationDidEnterBackground();
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (inBackground_) {
                inBackground_ = false;
                application_.applicationWillEnterForeground();
            }
            break;
        case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
        default: break;
    }
}

// While the focus stays on the same box the entry is left alone, as begin() would replace the
// typed text with the box's own. A move to another box, or to none, drops unfinished text.
void WindowInput::followTextFocus() {
    engine::EditBox* focused = dispatcher().getFocusedEditBox();
    if (focused == entry_.box()) return;
    if (focused) entry_.begin(focused);
    else entry_.end();
}

void WindowInput::finishTextEntry() {
    // A copy, because end() clears the entry's text. The entry is already inactive when typeText
    // hands the text to the game.
    const std::string text = entry_.text();
    entry_.end();
    dispatcher().typeText(text);
}

}  // namespace host
