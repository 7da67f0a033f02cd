#pragma once

#include <array>
#include <span>

namespace game {

/// What the forge shows and takes in each of its modes: the title, the forge button's
/// label and the slots with what each one accepts. The modes' own validation and outcome
/// live in their handlers; this is only the data every mode shares.
class ForgeModeTable {
public:
    static constexpr int kListMode = 0;
    static constexpr int kDestroyMode = 751;
    static constexpr int kPackMode = 752;
    static constexpr int kAnyType = 0;
    /// A set-group bound that does not limit.
    static constexpr int kAnyGroup = -1000;

    /// One piece of a title or label: a UI text, an item's name or fixed words.
    struct Words {
        enum Kind { None, Text, ItemName, Fixed };
        Kind kind = None;
        int id = 0;
        const char* vietnamese = nullptr;
        const char* english = nullptr;
    };
    struct ModeRow {
        int mode;
        const char* titlePattern;  ///< printf pattern over the title's parts
        std::array<Words, 3> title;
        Words label;  ///< None: the button is hidden
    };

    /// What one slot takes, after the general rules.
    struct Accept {
        int firstId = 0;  ///< firstId..lastId; both 0: any definition
        int lastId = 0;
        int lowType = kAnyType;  ///< lowType..highType; both kAnyType: any type
        int highType = kAnyType;
        std::array<int, 3> exceptTypes{};  ///< 0: none
        std::array<int, 2> onlyTypes{};    ///< 0: none
        int lowGroup = kAnyGroup;
        int highGroup = kAnyGroup;
        int exceptId = 0;
        int tier = 0;  ///< 0: any tier
        bool whileNoMain = false;
    };
    /// Frame kinds of a slot: 1 is the small bag cell, 8 the main slot, 4 the square one.
    static constexpr int kBagCell = 1;
    static constexpr int kMainSlot = 8;
    static constexpr int kSquareSlot = 4;
    static constexpr int kNoHint = -1;
    struct SlotRow {
        int mode;
        int kind;
        int hint;  ///< "itemtype%d.png"; kNoHint for none
        float x;   ///< centre
        float y;
        Accept accept;
    };

    /// Null for a mode the forge does not know.
    static const ModeRow* mode(int mode);
    /// The slots of a mode in index order; empty for mode 0 (its slots follow the parked items).
    static std::span<const SlotRow> slots(int mode);
    /// Whether the item of this definition (type, set group, id) and tier suits the rule.
    static bool suits(const Accept& accept, int definitionId, int type, int group, int tier);
};

}  // namespace game
