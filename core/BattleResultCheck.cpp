/*
 * Derives a number from the character's two ids and reads a battle's outcome from its sign.
 */
#include "core/BattleResultCheck.h"

#include "core/CharObject.h"
#include "core/CheckPolynomial.h"
#include "core/GameConstants.h"

namespace game {

int BattleResultCheck::value(const CharObject& character) {
    const std::uint32_t value = CheckPolynomial(CheckCoefficients::from(constants::kBattleOverCheck), character.id.get())
                                    .add(character.id.get())
                                    .add(character.aid.get())
                                    .value();
    // The remainder is at most 1999999999, so the result lies in 1 to 2000000000 and fits an int
    // with either sign. A raw 4000000005 leaves 5 and gives 6; victory is then -6.
    return static_cast<int>(value % 2000000000u) + 1;
}

BattleResultCheck::Outcome BattleResultCheck::outcomeOf(const CharObject& character, int resultValue) {
    const int check = value(character);
    if (resultValue == -check) return Outcome::Victory;
    if (resultValue == check) return Outcome::Defeat;
    return Outcome::Unknown;
}

}  // namespace game
