#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/MenuItem.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace game {

class ControlObject;

/// The skill slots the skills tab and the skill-book tab share: a 42 x 53 button on
/// "mvskilllvct.png", centred, with the skill icon (tag 10, z 5) and a level label (tag 11,
/// z 600). Its cells keep the slot number, the skill shown (0 empty) and a reference index
/// into the list the slot shows from.
class SkillSlots {
public:
    static constexpr int kIconTag = 10;
    static constexpr int kLevelTag = 11;
    static constexpr const char* kEmptyIcon = "skillicon0empty.png";

    /// A disabled, empty slot with its level label in `font` at scale 0.5.
    static ControlObject* make(int number, engine::Vec2 at, const char* font, engine::MenuItem::Callback callback);
    /// Skill 0, reference `reference`, disabled, the empty icon and an empty label.
    static void clear(ControlObject& slot, int reference);
    /// Shows a skill: its id, the reference, enabled, its icon.
    static void show(ControlObject& slot, int skillId, int reference);

    static int number(const ControlObject& slot);
    static int skill(const ControlObject& slot);
    static int reference(const ControlObject& slot);
    static engine::Label* level(const ControlObject& slot);

    /// A heading: "mvtitle2.png" at (140, y) and its text, left edge at x 20, scale 0.55.
    static void addTitle(engine::Node& tab, const std::string& text, float y);
    /// The point of the host screen over `inTab` (a point of `tab`), through the real
    /// transforms of the tab and of the hero screen that holds it.
    static engine::Vec2 hostPoint(const engine::Node& tab, engine::Vec2 inTab);
};

}  // namespace game
