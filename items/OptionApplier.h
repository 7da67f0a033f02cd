#pragma once

#include "core/HeroObject.h"
#include "items/HeroStatCells.h"
#include "items/OptionCodeTable.h"
#include "items/UpcState.h"

namespace game {

/// The two appliers every calculator step goes through: they look the option code up
/// in the option code table and add the value to what the code names.
class OptionApplier {
public:
    explicit OptionApplier(UpcState& state) : state_(state) {}

    /// An item line or a bond (`checkUpcItemType`). Inline for the codes that only add to
    /// stats, since every worn line comes here.
    void checkUpcItemType(HeroObject& hero, int code, int value) {
        if (const PlainStats* plain = kPlainLineStats.find(code)) return addPlain(hero, *plain, value);
        applyLineRow(hero, code, value);
    }
    /// A skill effect or a skill buff (`checkUpcSkillType`): value x sign.
    void checkUpcSkillType(HeroObject& hero, int code, int value, int sign) {
        if (const PlainStats* plain = kPlainSkillStats.find(code)) return addPlain(hero, *plain, wrapMul(value, sign));
        applySkillRow(hero, code, wrapMul(value, sign));
    }

private:
    static void addPlain(HeroObject& hero, const PlainStats& plain, int value) {
        for (std::size_t n = 0; n < plain.count; ++n) addCell(hero.stats[plain.stats[n]], value);
    }
    void applyLineRow(HeroObject& hero, int code, int value);
    void applySkillRow(HeroObject& hero, int code, int value);
    void applyEffects(HeroObject& hero, const OptionRow& row, const OptionEffects& effects, int code, int value);
    void applyEffect(HeroObject& hero, const OptionRow& row, const OptionEffect& effect, int code, int value);

    UpcState& state_;
};

}  // namespace game
