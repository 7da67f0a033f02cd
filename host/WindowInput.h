#pragma once

#include <SDL.h>

#include "engine/Geometry.h"
#include "host/TextEntry.h"

namespace engine {
class Application;
}

namespace host {

/// Turns a window's events into the game's input, as the phone's activity would deliver
/// it: the left mouse button is finger 0 (window pixels, y down, become window points, y
/// up), Escape is the back key, typing fills the focused text box (Enter or Escape hands
/// the text over), losing the focus sends the application to the background and
/// regaining it brings it back, and closing the window asks the run to end.
class WindowInput {
public:
    /// `viewSize`: the game's window in points; `windowSize`: the window in SDL's units.
    WindowInput(engine::Application& application, engine::Size viewSize, SDL_Point windowSize);

    void handle(const SDL_Event& event);
    /// Starts or drops the text entry as the text focus comes and goes; run once a frame.
    void followTextFocus();

    bool isCloseRequested() const { return closeRequested_; }
    bool isInBackground() const { return inBackground_; }
    const TextEntry& textEntry() const { return entry_; }
    /// The window point under a window pixel.
    engine::Vec2 toWindowPoint(int x, int y) const;

private:
    void mouseButton(const SDL_MouseButtonEvent& button, bool down);
    void keyDown(const SDL_KeyboardEvent& key);
    void keyUp(const SDL_KeyboardEvent& key);
    void windowEvent(const SDL_WindowEvent& window);
    /// Hands the typed text to the focused box, which ends its editing.
    void finishTextEntry();

    engine::Application& application_;
    engine::Size viewSize_;
    SDL_Point windowSize_;
    TextEntry entry_;
    bool fingerDown_ = false;
    engine::Vec2 lastFingerPoint_;
    bool inBackground_ = false;
    bool closeRequested_ = false;
};

}  // namespace host
