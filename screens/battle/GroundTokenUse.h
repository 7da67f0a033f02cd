#pragma once

namespace game {

class ItemObject;
class play;

/// Tokens 906 (an enemy to fight), 907 (a portal) and 908 (an ally) dropped from the bag onto
/// the battle map. The token already lies on the ground; it is used up from there, or stays
/// lying as an ordinary ground item when the map refuses it.
class GroundTokenUse {
public:
    static constexpr int kChallengeToken = 906;
    static constexpr int kPortalToken = 907;
    static constexpr int kAllyToken = 908;

    explicit GroundTokenUse(play& screen) : screen_(screen) {}

    static bool isToken(int definitionId);
    /// True when the token worked and left the ground.
    bool use(ItemObject& token);

private:
    bool summon(ItemObject& token, bool enemy);
    bool openPortal(ItemObject& token);
    /// The refusal of a side that is full.
    void sideFull();
    /// The refusal of a map that allows no such token.
    void mapRefuses();

    play& screen_;
};

}  // namespace game
