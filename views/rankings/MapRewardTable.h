#pragma once

#include <array>
#include <vector>

namespace game {

/// The map's own reward of a won battle, by world-map id: the honour it grants, what it
/// changes besides, and the item its roll picks. The rows of a map are tried in order and
/// the first whose round range and unit test pass is the map's reward.
class MapRewardTable {
public:
    static constexpr int kMartial = 354;
    static constexpr int kLeader = 353;

    /// What a reward changes besides honour and the item. The tomb floor of map 50 and the
    /// arena bonus of map 39 are not here: the battle's end of stage raised them already.
    enum class Extra { None, ScoreStack, Capture, Fix54 };
    /// The number a row's item bands are measured on.
    enum class Roll { None, Percent, Permille, Fraction };

    /// An item when the roll is below `below`; item 0 grants nothing. `levelFrom` above 0
    /// gives `item` only from that character level, `otherwise` below it.
    struct Band {
        float below;
        int item;
        int rollArgument;
        int levelFrom;
        int otherwise;
    };
    struct Row {
        int firstMap;
        int lastMap;
        int leastRound;
        int mostRound;
        /// Hero types of which one of the player's units still on the map must be; 0 none.
        std::array<int, 2> neededTypes;
        int honourKind;
        int honour;
        Extra extra;
        Roll roll;
        std::array<Band, 4> bands;
    };

    /// The item a row's roll picked; item 0 none.
    struct Pick {
        int item = 0;
        int rollArgument = 0;
    };

    /// The row of the map's reward; null when the map rewards nothing in that round.
    static const Row* rowFor(int mapId, int round, const std::vector<int>& ownTypes);
    /// Draws the row's roll (one draw, none without a roll) and picks its band.
    static Pick pickItem(const Row& row, int characterLevel);
};

}  // namespace game
