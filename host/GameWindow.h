#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "host/MixerAudio.h"
#include "host/WindowInput.h"
#include "render/TreeRenderer.h"

namespace engine {
class Application;
}

namespace host {

/// The desktop window that plays the phone's screen: it shows every frame of the running
/// scene, feeds the window's input to the game (see WindowInput) and plays the game's
/// sound while it is open (see MixerAudio; without a sound device the game plays on silent).
class GameWindow {
public:
    /// Null, with the reason in `error`, when no window can be opened (no display, as a rule).
    static std::unique_ptr<GameWindow> open(const std::string& title, int width, int height,
                                            engine::Application& application, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Draws and shows the running scene, then takes the input that arrived since.
    void showFrameAndTakeInput();
    bool isCloseRequested() const { return input_.isCloseRequested(); }
    /// Null when no sound device could be opened.
    const MixerAudio* audio() const { return audio_.get(); }

private:
    GameWindow(SDL_Window* window, SDL_Renderer* renderer, engine::Application& application);
    /// The text being typed, on a bar along the bottom, as a phone shows it over its keyboard.
    void drawTextEntry();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<render::TreeRenderer> tree_;
    WindowInput input_;
    std::unique_ptr<MixerAudio> audio_;
};

}  // namespace host
