#pragma once

#include <memory>
#include <vector>

#include "core/CharObject.h"
#include "core/GuardedAccess.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ScrambleForm.h"

namespace testsupport {

/// A character's scramble key K, offset factor (O = factor x (id + 1)) and id.
struct CharacterKeys {
    int key;
    int offsetFactor;
    int id;
};
/// The smallest, the largest and an ordinary choice of what character creation hands out.
inline constexpr CharacterKeys kKeyChoices[] = {{1, 1, 1}, {9, 9, 9}, {5, 3, 2}};

inline std::unique_ptr<game::CharObject> makeCharacter(const CharacterKeys& keys) {
    auto character = std::make_unique<game::CharObject>();
    character->sch.set(keys.key);
    character->sit.set(keys.offsetFactor * (keys.id + 1));
    character->id.set(keys.id);
    return character;
}

// Guarded calls with the check argument a correct caller forms: the game's own, and
// the shapes only tests need.
using game::readStat;
using game::writeStat;
inline bool verifyStat(const game::CharObject& c, int code, int value) {
    return game::gsxxxxxxxxxxxxtck(code, &c, value, game::accessorCheck(code, value));
}

inline int writeHero(game::HeroObject& h, game::CharObject& c, int code, int value, game::NhanduyenObject* bond = nullptr) {
    return game::hsxxxxxxxxxxxxt(code, &h, &c, value, game::accessorCheck(code, value), bond);
}
inline int readHero(game::HeroObject& h, game::CharObject& c, int code, game::NhanduyenObject* bond = nullptr) {
    return game::hsxxxxxxxxxxxxt(code, &h, &c, game::kGuardedReadPlaceholder,
                                 game::accessorCheck(code, game::kGuardedReadPlaceholder), bond);
}
inline bool verifyHero(game::HeroObject& h, game::CharObject& c, int code, int value, game::NhanduyenObject* bond = nullptr) {
    return game::hsxxxxxxxxxxxxtck(code, &h, &c, value, game::accessorCheck(code, value), bond);
}

inline int writeItem(game::ItemObject& item, game::CharObject* c, int code, int value) {
    const int scaledCode = code * game::kItemScale;
    return game::sxxxxxxxxxxxxt(code, scaledCode, &item, c, value * game::kItemScale,
                                game::itemWriteCheck(code, scaledCode, value, item.a.get()));
}
inline int readItem(game::ItemObject& item, game::CharObject* c, int code) {
    const int scaledCode = code * game::kItemScale;
    return game::gxxxxxxxxxxxxt(code, scaledCode, &item, c, game::itemReadCheck(code, scaledCode, item.a.get()));
}
inline bool verifyItem(game::ItemObject& item, game::CharObject* c, int code, int value) {
    return game::gxxxxxxxxxxxxtck(code, value, &item, c, game::itemVerifyCheck(code, value, item.a.get()));
}

/// Values across a stored range: both edges, their neighbours, around zero and the middle.
inline std::vector<int> rangeSamples(const game::ValueRange& range) {
    std::vector<int> samples;
    for (const long long v : {0LL + range.min, range.min + 1LL, -1LL, 0LL, 1LL, (0LL + range.min + range.max) / 2,
                              range.max - 1LL, 0LL + range.max}) {
        if (v >= range.min && v <= range.max) samples.push_back(static_cast<int>(v));
    }
    return samples;
}

}  // namespace testsupport
