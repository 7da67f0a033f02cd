#pragma once

#include "items/EquipmentBands.h"
#include "items/RollContext.h"

namespace game {

class ItemObject;

/// Option lines of equipment outside sets (types 1-19), and the luck step that may
/// raise them. Leaves plain values in the item's cells; the factory seals them.
class EquipmentRolls {
public:
    explicit EquipmentRolls(const RollContext& context) : context_(context) {}

    /// addUpc: the item arrives with its element (1-5), its tier (1 or 2) and empty
    /// lines. `definitionLevel` is the definition's base power; `rollMode` is read by
    /// types 11 and 12 only.
    void addUpc(ItemObject& item, int type, int definitionLevel, int rollMode) const;

    /// checkMayman, the luck step for one line: the line's new value.
    int checkMayman(int type, int code, int value) const;

    /// The cap the luck step puts on a code's raised value; 0 for no cap.
    static int luckCap(int type, int code);

private:
    void rollBanded(ItemObject& item, const equipment::TypeBands& bands) const;
    void rollLine(ItemObject& item, int line, const equipment::LineBands& bands) const;
    void applyOutcome(ItemObject& item, int line, const equipment::Outcome& outcome) const;
    void rollSpecial(ItemObject& item, int line, equipment::Special special) const;
    void writeRareLine(ItemObject& item, int line) const;
    void applyLuck(ItemObject& item, int type) const;

    void rollType10(ItemObject& item, int definitionLevel) const;
    void rollType11(ItemObject& item, int rollMode) const;
    void rollType12(ItemObject& item, int rollMode) const;
    void rollType13(ItemObject& item) const;
    void rollType14(ItemObject& item) const;

    const RollContext& context_;
};

}  // namespace game
