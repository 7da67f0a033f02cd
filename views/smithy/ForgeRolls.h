#pragma once

namespace game {

/// The forge's draws on the game's random seam.
class ForgeRolls {
public:
    /// r = 100 x fraction (0-100) against the chance: success when r <= chance (one draw).
    static bool succeeds(int chance);
    /// The product of melting or of an empty box: a recipe ingredient 701-707 or the gold
    /// recipe 851 (one draw, a second one for the upper rows).
    static int ingredient();
};

}  // namespace game
