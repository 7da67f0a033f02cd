#pragma once

#include <cstdint>
#include <span>

#include "core/Cell.h"
#include "core/CharObject.h"
#include "core/ScrambleForm.h"

namespace game {

/// Bounds the character's own numbers keep, so that every stored range below fits in
/// 32 bits. Character creation draws the key K from 1..kScrambleKeyMax and the offset
/// O as (1..kScrambleOffsetFactorMax) x (id + 1).
inline constexpr int kScrambleKeyMax = 9;
inline constexpr int kScrambleOffsetFactorMax = 9;
inline constexpr int kCharacterIdMax = 9;

enum class CharacterForm { I, II, III, IV };

/// One guarded character field: its codes, its cell and its scrambled form. `param`
/// selects the field's constants of its form.
struct CharacterField {
    int writeCode;
    int readCode;
    GuardedValue CharObject::*cell;
    CharacterForm form;
    int param;
    ValueRange range;
};

std::span<const CharacterField> characterFields();
const CharacterField* findCharacterFieldByWriteCode(int code);
const CharacterField* findCharacterFieldByReadCode(int code);

/// The field's form for this character's key, offset and id.
ScrambleForm characterForm(const CharObject& character, const CharacterField& field);

}  // namespace game
