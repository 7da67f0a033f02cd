#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace game {

class ActionDelegate;
class PlayerClass;

/// The caption of one NPC dialog row and its colour.
struct NpcRowLabel {
    std::string text;
    engine::Color3B colour;
};

inline constexpr engine::Color3B kNpcRowOrange{255, 180, 0};
inline constexpr engine::Color3B kNpcRowRed{255, 0, 0};
inline constexpr engine::Color3B kNpcRowGreen{0, 255, 0};
inline constexpr engine::Color3B kNpcRowBlue{0, 182, 228};
inline constexpr engine::Color3B kNpcRowGrey{86, 86, 86};

/// Labels the rows of the NPC dialog by function id, from the character's verified level
/// and the few character cells and definitions a caption names. Red marks a service that
/// is not open now; the row stays pressable and the owner applies its own conditions.
class NpcRowLabels {
public:
    NpcRowLabels(ActionDelegate& delegate, const PlayerClass& player, int level)
        : delegate_(delegate), player_(player), level_(level) {}

    // Text ids by their role: the word before a required level, the tags of a finished
    // and of a new mission or quest.
    static constexpr int kLevelWord = 16;
    static constexpr int kDoneTag = 131;
    static constexpr int kNewTag = 132;

    NpcRowLabel labelFor(int id) const;

    /// Every text id the captions name, for a check that the text table holds them.
    static std::vector<int> textIds();

    /// Ids 900 and 901: blank, grey and disabled.
    static bool isDisabled(int id) { return id == 900 || id == 901; }

private:
    const std::string& text(int id) const;
    std::string itemName(int id) const;
    std::string worldName(int id) const;
    std::string gateSuffix(int gate) const;

    NpcRowLabel mapRow(int worldId) const;
    NpcRowLabel floorsRow() const;     // 73
    NpcRowLabel factionMapRow() const;  // 120
    NpcRowLabel boardRow(int id) const;  // 55 and 60
    NpcRowLabel factionWindowRow(int id) const;  // 1191-1194
    bool stateRow(int id, NpcRowLabel& label) const;

    ActionDelegate& delegate_;
    const PlayerClass& player_;
    int level_;
};

}  // namespace game
