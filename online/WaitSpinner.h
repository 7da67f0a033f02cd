#pragma once

namespace engine {
class Node;
}

namespace game {

/// The turning "mvloading.png" that marks a request in flight: a child of the root at the
/// centre of the real screen, its vertical scale the popup scale. At most one exists.
class WaitSpinner {
public:
    static constexpr int kTag = 123;
    static constexpr int kZOrder = 300;

    /// Replaces any spinner already shown.
    static void show(engine::Node& root, float popupScale);
    static void remove(engine::Node& root);
    static bool isShown(const engine::Node& root);
};

}  // namespace game
