#pragma once

#include "core/PlayerClass.h"

namespace game {

class CharObject;
class SkillObjectOpen;

/// What the option rolls read of the player: the current character's values (guarded
/// ones through the character accessor), the squad luck and the definitions. Rolls
/// only read; a roll with no current character reads its values as 0.
class RollContext {
public:
    explicit RollContext(PlayerClass& player) : player_(player) {}

    PlayerClass& player() const { return player_; }
    const CharObject* character() const { return player_.character.get(); }

    int characterLevel() const;
    int resetCount() const;
    /// The character's counter of video gifts (`cas`).
    int videoGifts() const;
    /// The character's id on the game's server (`aid`), 0 without an account.
    int serverId() const;
    /// Seconds left of the luck item 610 (`t610`).
    int luckTimer() const;
    int squadLuck() const { return player_.squadLuck.get(); }

    /// A skill whose stored static check matches its definition.
    static bool hasValidCheck(const SkillObjectOpen& skill);

private:
    int readGuarded(int code) const;

    PlayerClass& player_;
};

}  // namespace game
