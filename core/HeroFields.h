#pragma once

#include <span>

#include "core/Cell.h"
#include "core/CharObject.h"
#include "core/HeroObject.h"
#include "core/NhanduyenObject.h"
#include "core/ScrambleForm.h"

namespace game {

/// Largest hero type id the scrambled hero ranges are proven for.
inline constexpr int kHeroTypeIdMax = 300;

enum class HeroForm { H1, H2, H3 };
enum class HeroCell { Rebirth, Level, Experience, Grade, Meridian, Star, PotentialLine, BonusValue, BondType, BondKind, BondValue };

/// One guarded hero or bond field. `index` picks the element of an array field,
/// `param` the field's constants of its form.
struct HeroField {
    int writeCode;
    int readCode;
    HeroCell cell;
    int index;
    HeroForm form;
    int param;
    ValueRange range;
};

std::span<const HeroField> heroFields();
const HeroField* findHeroFieldByWriteCode(int code);
const HeroField* findHeroFieldByReadCode(int code);
bool isBondField(const HeroField& field);

/// The field's cell, on the hero or on the given bond; null for a bond field without a bond.
GuardedValue* heroCell(HeroObject& hero, NhanduyenObject* bond, const HeroField& field);
/// The field's form for this character's key and offset and this hero's type id.
ScrambleForm heroForm(const CharObject& character, const HeroObject& hero, const HeroField& field);

}  // namespace game
