#include "battle/BattleOverMark.h"

#include "core/CharObject.h"
#include "core/CheckPolynomial.h"
#include "core/GameConstants.h"

namespace game {

int BattleOverMark::defeat(const CharObject& character) {
    const std::uint32_t value = CheckPolynomial(CheckCoefficients::from(constants::kBattleOverCheck), character.id.get())
                                    .add(character.id.get())
                                    .add(character.aid.get())
                                    .value();
    // Kept positive and away from 0 so that a won mark is its exact negation.
    return static_cast<int>(value % 2000000000u) + 1;
}

}  // namespace game
