#pragma once

namespace game {

// The codes the guarded accessors take, named after the record field they address. The
// accessors take a plain int (the codes also enter the check arguments), so each set is an
// unscoped enum inside a struct: `CharacterRead::Level` converts to int where it is passed.
// Numbered fields (buildings, meridians, option lines) run on consecutively from the first.

/// Character write codes: gsxxxxxxxxxxxxt stores the value and answers the new cell.
struct CharacterWrite {
    enum Code : int {
        Rebirths = 10,
        Level = 11,
        Premium = 12,
        HonourFirst = 13,
        HonourSecond = 14,
        SilverUnits = 15,  ///< silver in units of 10,000
        Experience = 16,
        TrueQi = 17,
        SilverRest = 25,  ///< silver below 10,000
        Building1 = 51,   ///< buildings 1-5: 51-55
        Building2 = 52,
        Building3 = 53,
        Building4 = 54,
        Building5 = 55,
        SiegeFirst = 111,
        SiegeSecond = 112,
        BattleArray = 113,
        RacePoints = 114,
        RaceWeek = 115,
        SummonCounter = 116,
        RewardCounter = 117,
    };
};

/// Character read codes: gsxxxxxxxxxxxxt answers the value, gsxxxxxxxxxxxxtck verifies it.
struct CharacterRead {
    enum Code : int {
        Rebirths = 30,
        Level = 31,
        Premium = 32,
        HonourFirst = 33,
        HonourSecond = 34,
        SilverUnits = 35,  ///< silver in units of 10,000
        Experience = 36,
        TrueQi = 37,
        SilverRest = 45,  ///< silver below 10,000
        Building1 = 61,   ///< buildings 1-5: 61-65
        Building2 = 62,
        Building3 = 63,
        Building4 = 64,
        Building5 = 65,
        SiegeFirst = 211,
        SiegeSecond = 212,
        BattleArray = 213,
        RacePoints = 214,
        RaceWeek = 215,
        SummonCounter = 216,
        RewardCounter = 217,
    };
};

/// Hero and bond write codes (hsxxxxxxxxxxxxt); the bond codes need the bond.
struct HeroWrite {
    enum Code : int {
        Rebirths = 10,
        Level = 11,
        Experience = 16,
        Grade = 29,
        Meridian1 = 51,  ///< meridians 1-8: 51-58
        Star = 59,
        PotentialLine1 = 101,  ///< potential lines 1-4: 101-104
        BonusValue1 = 105,
        BonusValue2 = 106,
        BondType = 111,
        BondKind = 112,
        BondValue = 113,
    };
};

/// Hero and bond read codes (hsxxxxxxxxxxxxt, hsxxxxxxxxxxxxtck).
struct HeroRead {
    enum Code : int {
        Rebirths = 30,
        Level = 31,
        Experience = 36,
        Grade = 49,
        Meridian1 = 61,  ///< meridians 1-8: 61-68
        Star = 69,
        PotentialLine1 = 201,  ///< potential lines 1-4: 201-204
        BonusValue1 = 205,
        BonusValue2 = 206,
        BondType = 211,
        BondKind = 212,
        BondValue = 213,
    };
};

/// Item codes: one code reads, writes and verifies its field.
struct ItemCode {
    enum Code : int {
        FirstOptionValue = 11,  ///< option lines 0-6: values 11-17
        FirstOptionCode = 31,   ///< option lines 0-6: option codes 31-37
        Tier = 50,
        Level = 51,  ///< the level, or the count of stacked goods
    };
};

}  // namespace game
