#pragma once

namespace game {

class ItemObject;
struct SetLine;

/// Option lines of set items from the set option table.
class SetItemRolls {
public:
    /// Roll mode that gives every line its maximum (the draws are still made).
    static constexpr int kMaximumMode = 10;

    /// addUpc10: rolls the entry of (`setGroup`, the item's definition id) into lines
    /// 1.. of the item, two draws per line whatever the kind and mode. `type` only
    /// names the item in the log. Without an entry nothing is drawn or written.
    static void addUpc10(ItemObject& item, int type, int setGroup, int rollMode);

    /// addUpc10Single: one line of the table's kinds into the out-parameters. A
    /// `lineCode` of 10001 or more is a skill; 44, -44, -47, 171, -171 and -175 stand
    /// for rows R1-R6 (code left as it was when `element` is not 1-5); any other
    /// value is the code itself.
    static void addUpc10Single(int* code, int* value, int lineCode, int min, int max, int element, int rollMode);

    /// The code and value of one table line for an item of `element`.
    struct Rolled {
        int code = 0;
        int value = 0;
    };
    static Rolled rollLine(const SetLine& line, int element, int rollMode);
};

}  // namespace game
