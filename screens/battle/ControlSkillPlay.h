#pragma once

#include <array>

#include "core/ControlObject.h"
#include "engine/RefPtr.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace game {

class ActionDelegate;
class MapClass;
class MonterObject;
class PlayerClass;

/// The battle screen's skill bar: seven buttons along the bottom edge (the basic attack,
/// five skills, a granted skill) in one menu, and the turn-clock label. For now it is
/// built and kept hidden; choosing actions comes with the turns that use it.
class ControlSkillPlay {
public:
    static constexpr int kMenuTag = 111;
    static constexpr int kButtonCount = 7;
    /// Where a hidden button waits, below the screen.
    static constexpr float kHiddenY = -100.0f;

    ControlSkillPlay() = default;
    ~ControlSkillPlay();
    ControlSkillPlay(const ControlSkillPlay&) = delete;
    ControlSkillPlay& operator=(const ControlSkillPlay&) = delete;

    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setPlayer(PlayerClass* player) { player_ = player; }
    void setMapClass(MapClass* map) { map_ = map; }
    /// Builds the turn-clock label and the seven hidden buttons on the screen.
    void addControl(engine::Node* screen);
    /// Hides every button and lets go of the unit under control.
    void disableAllControl();

    bool isActive() const { return active_; }
    ControlObject* button(int index) const { return buttons_[static_cast<std::size_t>(index)].get(); }

private:
    void menuSkillCallback(ControlObject* button);

    ActionDelegate* delegate_ = nullptr;
    PlayerClass* player_ = nullptr;
    MapClass* map_ = nullptr;
    std::array<engine::RefPtr<ControlObject>, kButtonCount> buttons_;
    MonterObject* unit_ = nullptr;
    bool active_ = false;
};

}  // namespace game
