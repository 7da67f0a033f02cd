#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace game {

/// The moves the account popups open and close with: the popup node is the full-screen
/// backdrop and fades; its form grows past its size while rising past its place, then
/// settles. Closing runs the same moves backwards.
class PopupMotion {
public:
    static constexpr float kShownY = 240.0f;
    static constexpr float kOvershootY = 300.0f;
    static constexpr float kHiddenY = -240.0f;
    static constexpr float kFadeSeconds = 0.35f;

    /// The form starts at scale 0 and y kHiddenY, the backdrop transparent.
    static void open(engine::Node& backdrop, engine::Node& form);
    /// Takes over from wherever an opening got to; `done` runs when the form is gone.
    static void close(engine::Node& backdrop, engine::Node& form, std::function<void()> done);
};

}  // namespace game
