/*
 * Both outcomes derive from one check value; victory() negates this result.
 */
#include "battle/BattleOverMark.h"

#include "core/BattleResultCheck.h"

namespace game {

int BattleOverMark::defeat(const CharObject& character) { return BattleResultCheck::value(character); }

}  // namespace game
