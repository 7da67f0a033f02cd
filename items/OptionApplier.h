#pragma once

#include "items/OptionCodeTable.h"
#include "items/UpcState.h"

namespace game {

class HeroObject;

/// The two appliers every calculator step goes through: they look the option code up
/// in the option code table and add the value to what the code names.
class OptionApplier {
public:
    explicit OptionApplier(UpcState& state) : state_(state) {}

    /// An item line or a bond (`checkUpcItemType`).
    void checkUpcItemType(HeroObject& hero, int code, int value);
    /// A skill effect or a skill buff (`checkUpcSkillType`): value x sign.
    void checkUpcSkillType(HeroObject& hero, int code, int value, int sign);

private:
    void applyEffects(HeroObject& hero, const OptionRow& row, const OptionEffects& effects, int code, int value);
    void applyEffect(HeroObject& hero, const OptionRow& row, const OptionEffect& effect, int code, int value);

    UpcState& state_;
};

}  // namespace game
