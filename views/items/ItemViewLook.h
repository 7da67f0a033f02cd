#pragma once

#include <array>
#include <span>

#include "engine/Geometry.h"

namespace game {

/// The colour arguments of the item detail popup's tips and the colour kinds of its
/// requirement rows.
struct TipColour {
    static constexpr int kGreen = 0;
    static constexpr int kSkill = 234;
    static constexpr int kBlue = 251;
    static constexpr int kWhite = 255;
    static constexpr int kYellow = 461;
    static constexpr int kPlatinum = 462;
    static constexpr int kRed = 2551;
    static constexpr int kNotInForce = -461;
    static constexpr int kMetKind = 1;     ///< a requirement met: white
    static constexpr int kUnmetKind = 100; ///< a requirement not met: red
};

/// Text ids the item detail popup's row sets share.
struct ItemText {
    static constexpr int kLevelWord = 16;  ///< "level" after a name
    static constexpr int kSkill = 23;
    static constexpr int kNone = 69;
    static constexpr int kSummon = 109;
    static constexpr int kLevel = 139;
    static constexpr int kProgress = 141;
    static constexpr int kPoints = 192;
    static constexpr int kUse = 228;
    static constexpr int kMaximum = 250;
    static constexpr int kUnlock = 257;
    static constexpr int kReward = 279;
    static constexpr int kUpgrade = 343;
};

/// The look tables of the item detail popup: name, element, tip and option-line colours,
/// the format of each option code, the set completion counts, the paired cells and the
/// slot texts of the pairing-requirement row.
class ItemViewLook {
public:
    /// A base value row of equipment: option code and the multiple of the level shown.
    struct BaseValue {
        int code;
        int perLevel;
    };
    /// The base value rows of a definition type (types 1 and 5 to 9; none for others).
    static std::span<const BaseValue> baseValues(int type);

    static constexpr int kNoElementText = 115;
    static constexpr int kPairedCellsMax = 2;

    /// The name row's colour by the item's tier.
    static engine::Color3B nameColour(int tier);
    /// Text id of an element's name (115 for none) and its colour.
    static int elementText(int element);
    static engine::Color3B elementColour(int element);
    /// The colour of a tip by its colour argument (0 and unknown ones green).
    static engine::Color3B tipColour(int colour);
    /// An option-line row's colour by its colour kind, bright when active.
    static engine::Color3B upcColour(int colourKind, bool active);
    /// checkUpcType: the format an option code is shown in.
    static int checkUpcType(int code);
    /// Distinct pieces that complete a set group; 0 for a group that never counts.
    static int setPieces(int group);
    /// The cells whose worn items feed an item in `cell` of `state` (1 or 11); unused
    /// places hold -1.
    static std::array<int, kPairedCellsMax> pairedCells(int state, int cell);
    /// The element that feeds `element` (two steps on in 1..5); 0 for none.
    static int feedingElement(int element);
    /// The first and second slot text of the pairing-requirement row.
    static std::array<int, 2> slotTexts(int state, int cell);
};

}  // namespace game
