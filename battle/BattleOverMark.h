#pragma once

namespace game {

class CharObject;

/// The battle screen's end-of-battle mark: 0 while it runs, the character's positive
/// check value once it is lost, that value negated once it is won.
class BattleOverMark {
public:
    static int defeat(const CharObject& character);
    static int victory(const CharObject& character) { return -defeat(character); }
};

}  // namespace game
