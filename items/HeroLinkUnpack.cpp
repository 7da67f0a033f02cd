#include "items/HeroLinkUnpack.h"

#include <array>
#include <cstdint>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr int kPackedTypeBase = 100;
constexpr int kBonusCodeFactor = 1000;

struct Packed {
    int divisor;  ///< the further hero type's place in line 3's code
    int modulus;  ///< 0: everything above that place
    int bonusLine;
};
// The order bonds are made in: the 10000s, the 100s, then the units (two digits each
// below the 10000s).
constexpr std::array<Packed, 3> kPackedBonds{{{10000, 0, 6}, {100, kPackedTypeBase, 5}, {1, kPackedTypeBase, 4}}};

}  // namespace

std::optional<HeroBlueprint> HeroLinkUnpack::unpack(ItemObject& item, const CharObject& character) {
    if (item.ck.get() != static_cast<std::uint32_t>(getItemCk2(&item)) ||
        item.ck4.get() != static_cast<std::uint32_t>(getItemCk4(&item))) {
        return std::nullopt;
    }
    std::array<int, ItemObject::kOptionLines + 1> code{};
    std::array<int, ItemObject::kOptionLines + 1> value{};
    for (int line = 1; line <= ItemObject::kOptionLines; ++line) {
        code[static_cast<std::size_t>(line)] = readItemField(item, character, ItemCode::FirstOptionCode + line - 1);
        value[static_cast<std::size_t>(line)] = readItemField(item, character, ItemCode::FirstOptionValue + line - 1);
    }
    HeroBlueprint hero;
    hero.type = code[2];
    hero.grade = value[2];
    for (int line = 3; line <= ItemObject::kOptionLines; ++line) {
        if (value[static_cast<std::size_t>(line)] != 0) hero.skills.push_back(value[static_cast<std::size_t>(line)]);
    }
    engine::log("---itotype3 = --%d   %d    %d     %d", code[3], code[4], code[5], code[6]);
    for (const Packed& packed : kPackedBonds) {
        const int place = code[3] / packed.divisor;
        const int linked = packed.modulus == 0 ? place : place % packed.modulus;
        if (linked == 0) continue;
        const int bonus = code[static_cast<std::size_t>(packed.bonusLine)];
        hero.bonds.push_back({linked, bonus / kBonusCodeFactor, bonus % kBonusCodeFactor});
    }
    int digits = code[7];
    for (int& potential : hero.potentials) {
        potential = digits % 10;
        digits /= 10;
    }
    return hero;
}

}  // namespace game
