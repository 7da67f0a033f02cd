/*
 * Computes the check attributes that tie a save file to its character, and compares them on
 * reading. The records' words go in through add() before append() or verify() is called, since
 * vl() uses the sum as it stands at that moment. vl5() does not depend on the sum.
 */
#include "core/FileCheck.h"

#include <iterator>

#include "core/GameConstants.h"

namespace game {
namespace {

namespace k = constants;

// vl() and vl5() index these tables through bare pointers, so their lengths are pinned here.
static_assert(std::size(k::kSaveIdrTerm) == 3);
static_assert(std::size(k::kSaveVl5Item) == 6 && std::size(k::kSaveVl5Hero) == 6);
static_assert(std::size(k::kSaveVl5Archi) == 6 && std::size(k::kSaveVl5Quest) == 6);

const unsigned* vl5Coefficients(SaveFileKind kind) {
    switch (kind) {
        case SaveFileKind::Item: return k::kSaveVl5Item;
        case SaveFileKind::Hero: return k::kSaveVl5Hero;
        case SaveFileKind::Archi: return k::kSaveVl5Archi;
        case SaveFileKind::Quest: return k::kSaveVl5Quest;
    }
    // Reached only by a value outside the enumeration.
    return k::kSaveVl5Item;
}

}  // namespace

std::uint32_t FileCheck::vl(const CharObject& character) const {
    // Unsigned, so that large products wrap modulo 2^32; signed overflow would be undefined.
    const auto idr = static_cast<std::uint32_t>(character.idr.get());
    const auto* t = k::kSaveIdrTerm;
    return sum_ + t[0] * idr * idr + t[1] * idr + t[2];
}

std::int32_t FileCheck::vl5(const CharObject& character) const {
    const auto* c = vl5Coefficients(kind_);
    const auto id = static_cast<std::uint32_t>(character.id.get());
    const auto kind = static_cast<std::uint32_t>(heroKind_);
    // With heroKind_ 0 the c[2] term here and the c[5] term below drop out.
    const std::uint32_t first = c[0] * id + c[1] + c[2] * kind;
    const std::uint32_t second = c[3] * id + c[4] + c[5] * kind;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(character.cet.get()) * first * second);
}

pugi::xml_node FileCheck::append(pugi::xml_node root, const char* name, const CharObject& character) const {
    pugi::xml_node element = root.append_child(name);
    element.append_attribute("vl").set_value(vl(character));
    element.append_attribute("vl2").set_value(character.idr.get());
    element.append_attribute("vl5").set_value(vl5(character));
    return element;
}

FileCheckFault FileCheck::verify(const pugi::xml_node& element, const CharObject& character) const {
    // Tested first because `idr` also enters `vl`: a differing `idr` is reported as Vl2, not as a
    // wrong sum.
    if (element.attribute("vl2").as_int() != character.idr.get()) return FileCheckFault::Vl2;
    if (element.attribute("vl").as_uint() != vl(character)) return FileCheckFault::Vl;
    if (element.attribute("vl5").as_int() != vl5(character)) return FileCheckFault::Vl5;
    return FileCheckFault::None;
}

}  // namespace game
