/*
 * Draws the reward of one scoreboard entry: an item, silver and an honour code. The kind picks a
 * row, the row picks the item odds, and winning rows also consult a counter on the character that
 * opens other odds at multiples of 8. Item and silver take their numbers from the same random
 * source, item first. An unknown kind draws nothing and returns the reward as constructed.
 */
#include "screens/battle/ScoreboardRewards.h"

#include <array>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/RandomDraws.h"

namespace game {
namespace {

enum class Draw { Map30Won, Map30Lost, TwoSideWon, Map46Won, TwoSideLost };
enum class Silver { None, Single, Double };

struct KindRow {
    int kind;
    Draw draw;
    int creation;  ///< of item 851
    Silver silver;
    int honour;    ///< 5: a random 1 to 5; 1: exactly 1
};
constexpr std::array<KindRow, 8> kKinds{{
    {301, Draw::Map30Won, 0, Silver::Double, 5},
    {302, Draw::Map30Lost, 0, Silver::Single, 1},
    {401, Draw::TwoSideWon, 100, Silver::Double, 5},
    {421, Draw::TwoSideWon, 200, Silver::Double, 5},
    {461, Draw::Map46Won, 100, Silver::Double, 5},
    {402, Draw::TwoSideLost, 0, Silver::Single, 1},
    {422, Draw::TwoSideLost, 0, Silver::Single, 1},
    {462, Draw::TwoSideLost, 0, Silver::Single, 1},
}};

struct BaseRow {
    int upToLevel;
    int base;
};
// Scanned from the top and the first match wins, so the limits must rise: level 30 gets 3000,
// level 31 gets 5000.
constexpr std::array<BaseRow, 4> kSilverBases{{{30, 3000}, {55, 5000}, {80, 7000}, {2147483647, 10000}}};

constexpr int kGoldSetCarrier = 851;
constexpr int kCounterWrapsAfter = 99'999'999;
constexpr int kBonusEvery = 8;

float r() { return RandomDraws::fraction(); }

/// True when the counter is a multiple of 8; it then advances first.
bool bonusDraw(CharObject& character) {
    const int counter = character.cpb.get();
    // An ordinary draw leaves the counter as it is; this code moves it only on a bonus, say from 8
    // to 9.
    if (counter % kBonusEvery != 0) return false;
    character.cpb.set(counter >= kCounterWrapsAfter ? 1 : counter + 1);
    storeCheckWords(character);
    return true;
}

/// The item of a kind; `creation` is set when the item is 851.
int itemOf(const KindRow& row, int level, CharObject& character, unsigned wave, int& creation) {
    const auto carrier = [&]() {
        creation = row.creation;
        return kGoldSetCarrier;
    };
    switch (row.draw) {
        case Draw::Map30Won:
            if (!bonusDraw(character)) return r() < 0.03f ? 181 : 211;
            if (level <= 40) return r() < 0.05f ? 181 : 211;
            // r() draws afresh at each test, so the chances chain: 10 % for 181, then 20 % of the
            // other 90 %, or 18 %, for 661, and 72 % for 211.
            if (r() < 0.1f) return 181;
            return r() < 0.2f ? 661 : 211;
        case Draw::Map30Lost:
            if (r() >= 0.05f) return 609;
            return wave < 3 ? 211 : 661;
        case Draw::TwoSideWon:
            if (!bonusDraw(character)) return r() < 0.03f ? carrier() : 907;
            if (level <= 40) return r() < 0.05f ? carrier() : 907;
            return r() < 0.2f ? carrier() : 632;
        case Draw::Map46Won:
            if (!bonusDraw(character)) return r() < 0.03f ? carrier() : 907;
            // The threshold here is 106, not 40, and from there on a bonus draw cannot give item
            // 851, so creation stays unset.
            if (level < 106) return r() < 0.05f ? carrier() : 907;
            return r() < 0.2f ? 908 : 632;
        case Draw::TwoSideLost: return r() < 0.02f ? 632 : 907;
    }
    return 0;
}

}  // namespace

int ScoreboardRewards::silverBase(int level) {
    for (const BaseRow& row : kSilverBases)
        if (level <= row.upToLevel) return row.base;
    return kSilverBases.back().base;
}

ScoreboardReward ScoreboardRewards::draw(int kind, int level, CharObject& character, unsigned wave) {
    ScoreboardReward reward;
    const KindRow* row = nullptr;
    for (const KindRow& k : kKinds)
        if (k.kind == kind) row = &k;
    if (!row) return reward;
    reward.itemId = itemOf(*row, level, character, wave, reward.creation);
    const float f = static_cast<float>(silverBase(level));
    // Lies between one and two bases: level 50 and r = 0.5 give 7500, and a double row pays 15000.
    const int single = static_cast<int>(f + f * r());
    reward.silver = row->silver == Silver::Double ? 2 * single : (row->silver == Silver::Single ? single : 0);
    reward.honour = row->honour;
    return reward;
}

}  // namespace game
