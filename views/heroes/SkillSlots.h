#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/MenuItem.h"
#include "engine/RefVector.h"

namespace engine {
class Label;
class Menu;
class Node;
class Sprite;
}  // namespace engine

namespace game {

class ActionDelegate;
class ControlObject;
class SkillObjectOpen;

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
    /// A right tab's place in the hero screen: 360 x 390, centred at (605, 220).
    static void placeTab(engine::Node& tab);
    /// One menu at the tab's origin holding the items in order.
    template <class Item>
    static engine::Menu* menuOf(const engine::RefVector<Item>& items) {
        return menuOf(std::vector<engine::MenuItem*>(items.begin(), items.end()));
    }
    static engine::Menu* menuOf(const std::vector<engine::MenuItem*>& items);
    /// The item at `index`; null outside the list.
    template <class Item>
    static Item* at(const engine::RefVector<Item>& items, int index) {
        return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)] : nullptr;
    }
    /// A skill bound to another hero type than `heroType`: says "[SKILL NOT SUPPORT]" and
    /// answers true, which stops the tab's listing.
    static bool refusesForeign(ActionDelegate& host, const SkillObjectOpen& definition, int heroType);

    /// The point of the host screen over `inTab` (a point of `tab`), through the real
    /// transforms of the tab and of the hero screen that holds it.
    static engine::Vec2 hostPoint(const engine::Node& tab, engine::Vec2 inTab);
};

}  // namespace game
