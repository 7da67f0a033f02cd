#pragma once

#include <string>

namespace engine {
class Node;
}

namespace game {

class ActionDelegate;
class CharObject;
class PlayerClass;

/// What the two mission boards (assassin and delivery) share: the cancel cost line, the
/// questions they ask through the host, the paid cancel and the character's check words.
class MissionBoard {
public:
    static constexpr int kCancelCost = 10'000;

    /// "Cancel cost: 1 x10,000 silver" with its coin `coinGap` after it, the line's left
    /// edge at `left`.
    static void addCostLine(engine::Node& board, ActionDelegate& host, float left, float coinGap, int z);
    /// Closes the detail popups, switches the board's menu off and asks (-6666, tag, answer).
    static void ask(engine::Node& board, ActionDelegate& host, int tag, int menuTag, int answer,
                    const std::string& question);
    /// Takes the cancel's silver: text 89 below it; false when nothing was taken.
    static bool payCancel(ActionDelegate& host, CharObject& character);
    /// Both check words of the character hold.
    static bool checksHold(ActionDelegate* host, const PlayerClass* player);
    static void storeCheckWords(ActionDelegate& host, CharObject& character);
};

}  // namespace game
