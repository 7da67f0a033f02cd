#include "host/GameWindow.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace host {
namespace {

constexpr float kEntryBarPixels = 40.0f;
constexpr SDL_Color kEntryBarColor{20, 20, 28, 230};
constexpr const char* kCaret = "|";

engine::Size viewSize() { return engine::Director::getInstance()->getWinSize(); }

SDL_Point windowSizeOf(SDL_Window* window) {
    SDL_Point size{0, 0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

/// Without a display SDL quietly falls back to windows nobody sees; that is only wanted
/// when SDL_VIDEODRIVER asks for it.
bool isOnADisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && *asked;
}

/// SDL falls back quietly both when no display is named and when the named one cannot
/// be opened; the player needs to know which.
std::string whyNoDisplay() {
    std::string named;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = SDL_getenv(variable);
        if (!value || !*value) continue;
        if (!named.empty()) named += ", ";
        named += std::string(variable) + "='" + value + "'";
    }
    if (named.empty()) return "no display to show it on (DISPLAY and WAYLAND_DISPLAY are not set)";
    return "no display could be opened (" + named + ")";
}

/// Once nothing of SDL is in use any more, SDL_Quit also lets go of what video brought in
/// (the D-Bus connection among others).
void closeVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

/// With no display named and no driver asked for, SDL's start-up would only find out the
/// slow way, and its back ends print their own complaints first.
bool namesNoDisplay() {
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = SDL_getenv(variable);
        if (value && *value) return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(const std::string& title, int width, int height,
                                             engine::Application& application, std::string& error) {
    if (namesNoDisplay()) {
        error = whyNoDisplay();
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (!isOnADisplay()) {
        error = whyNoDisplay();
        closeVideo();
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        closeVideo();
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    engine::logTagged("host", "window %dx%d open, drawn by SDL's %s renderer", width, height, info.name);
    return std::unique_ptr<GameWindow>(new GameWindow(window, renderer, application));
}

GameWindow::GameWindow(SDL_Window* window, SDL_Renderer* renderer, engine::Application& application)
    : window_(window),
      renderer_(renderer),
      tree_(std::make_unique<render::TreeRenderer>(renderer)),
      input_(application, viewSize(), windowSizeOf(window)) {
    std::string error;
    audio_ = MixerAudio::open(error);
    if (audio_) engine::AudioEngine::getInstance()->setOutput(audio_.get());
    else engine::logTagged("host", "no sound: %s", error.c_str());
}

GameWindow::~GameWindow() {
    if (audio_ && engine::AudioEngine::getInstance()->getOutput() == audio_.get())
        engine::AudioEngine::getInstance()->setOutput(nullptr);
    audio_.reset();
    tree_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    closeVideo();
}

void GameWindow::showFrameAndTakeInput() {
    tree_->renderFrame(engine::Director::getInstance()->getRunningScene(), viewSize());
    drawTextEntry();
    SDL_RenderPresent(renderer_);
    input_.followTextFocus();
    SDL_Event event;
    while (SDL_PollEvent(&event)) input_.handle(event);
    input_.followTextFocus();
}

void GameWindow::drawTextEntry() {
    const TextEntry& entry = input_.textEntry();
    if (!entry.isActive()) return;
    render::Canvas& canvas = tree_->canvas();
    const SDL_Point output = canvas.outputSize();
    const float width = static_cast<float>(output.x);
    // The bar's own space: pixels, y up from the window's bottom edge.
    const render::DrawState bar{{1, 0, 0, -1, 0, static_cast<float>(output.y)}, engine::Color3B::white(), 255};
    canvas.fillQuad(render::quadOf(bar.toPixels, engine::Rect(0, 0, width, kEntryBarPixels)), kEntryBarColor);
    tree_->text().paintLine(entry.shownText() + kCaret, engine::Rect(8, 4, width - 16, kEntryBarPixels - 8),
                            kEntryBarPixels - 12, engine::TextHAlignment::Left, bar.tint(), bar);
}

}  // namespace host
