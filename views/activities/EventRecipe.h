#pragma once

#include <string>
#include <vector>

namespace game {

class ActionDelegate;
class PlayerClass;

/// What an exchange event asks for and how it presents itself: the recipe boxes, the fee,
/// the title, the button caption and the guide toast, all decided by the event id alone.
class EventRecipe {
public:
    struct Box {
        int item = 0;
        int required = 0;
    };

    static constexpr int kDefaultCost = 5'000;
    static constexpr int kCounterCap = 50;

    /// The silver fee of the event.
    static int cost(int event);
    /// The boxes in order; event 350 draws its three (four draws), 811 asks for `prize`.
    static std::vector<Box> boxes(int event, int prize);
    /// Three of 701-707 in increasing order, left after four draws took the others out.
    static std::vector<int> drawBoxes350();
    /// The stand-in of a box item without a definition: 650, 651, 552 or 553 (one draw).
    static int replacement();

    // --- texts (the host's texts and the player's item names)
    static std::string title(ActionDelegate& host, const PlayerClass& player, int event, int counter);
    static std::string buttonCaption(ActionDelegate& host, int event);
    static std::string guide(ActionDelegate& host, const PlayerClass& player, int event, int prize);
    /// "<lead>: <ten-thousands> <unit> <rest>", the rest left out when it is 0.
    static std::string costLine(ActionDelegate& host, int cost);
};

}  // namespace game
