#pragma once

#include <cstdint>

#include "core/CharObject.h"

namespace game {

/// The values whose shares make up the currency cross-sum `lmr`.
enum class LmrTerm { Premium, HonourFirst, HonourSecond, ResetCount, AccountId };
/// The values whose shares make up the level cross-sum `cll`.
enum class CllTerm { Level, Experience };

// Each share is a fixed function of the stored cell and the character's `ver` and `id`;
// the sums also hold a fixed term of `idr` and `id`. A caller that changes one of these
// values takes its share out just before the change and puts the new share back just
// after it (a change of `ver`, `id` or `idr` recomputes the whole sum instead).

std::uint32_t lmrTerm(const CharObject& character, LmrTerm term);
std::uint32_t computeLmr(const CharObject& character);
void takeOutLmrTerm(CharObject& character, LmrTerm term);
void putBackLmrTerm(CharObject& character, LmrTerm term);

std::uint32_t cllTerm(const CharObject& character, CllTerm term);
std::uint32_t computeCll(const CharObject& character);
void takeOutCllTerm(CharObject& character, CllTerm term);
void putBackCllTerm(CharObject& character, CllTerm term);

}  // namespace game
