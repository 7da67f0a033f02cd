#pragma once

#include "engine/Geometry.h"
#include "engine/MenuItem.h"

namespace engine {
class Label;
}

namespace game {

class ControlObject;

/// A skill button of the battle arrays tabs: the skill slot's look (42 x 53 on
/// "mvskilllvct.png", icon and level label), carrying the skill id and level with a check
/// word over both, so that a button whose cells were changed since is refused.
class BonusSkillButton {
public:
    /// An empty, disabled button.
    static ControlObject* make(int tag, engine::Vec2 at, engine::MenuItem::Callback callback);
    /// Id and level 0, the empty icon and label, disabled.
    static void empty(ControlObject& button);
    /// The skill's icon and level "%d", enabled; the label keeps its colour and place.
    static void fill(ControlObject& button, int skillId, int level);
    /// A new level with a fresh check word and its label.
    static void setLevel(ControlObject& button, int level);

    static int skillOf(const ControlObject& button);
    static int levelOf(const ControlObject& button);
    static bool holds(const ControlObject& button);
    static engine::Label* label(const ControlObject& button);
};

}  // namespace game
