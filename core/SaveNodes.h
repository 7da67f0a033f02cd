#pragma once

#include <array>
#include <cstdint>

#include <pugixml.hpp>

#include "core/CharObject.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/NhanduyenObject.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "core/SummonObject.h"

namespace game {

// --- the combined `a` attributes (32-bit wrapping; a reader undoes them with the serial)

std::int32_t packItemId(std::int32_t definitionId, std::int32_t serial);
std::int32_t unpackItemId(std::int32_t packed, std::int32_t serial);
std::int32_t packHeroType(std::int32_t type, std::int32_t serial);
std::int32_t unpackHeroType(std::int32_t packed, std::int32_t serial);
std::int32_t packBondType(std::int32_t linkedType);
std::int32_t unpackBondType(std::int32_t packed);

// --- the guarded attributes of the saved elements, for writers and readers alike

/// A guarded attribute: its name, the codes that read and write its field, its default.
struct SavedAttribute {
    const char* name;
    int readCode;
    int writeCode;
    int fallback;
};

/// `z`, `c`, `h1`-`h7`, `i1`-`i7`, in file order (items read and write with one code).
inline constexpr std::array<SavedAttribute, 16> kSavedItemAttributes{{
    {"z", 51, 51, 1}, {"c", 50, 50, 10},
    {"h1", 31, 31, 0}, {"h2", 32, 32, 0}, {"h3", 33, 33, 0}, {"h4", 34, 34, 0}, {"h5", 35, 35, 0}, {"h6", 36, 36, 0}, {"h7", 37, 37, 0},
    {"i1", 11, 11, 0}, {"i2", 12, 12, 0}, {"i3", 13, 13, 0}, {"i4", 14, 14, 0}, {"i5", 15, 15, 0}, {"i6", 16, 16, 0}, {"i7", 17, 17, 0},
}};
/// `r`, `l`, `e`, `p`, `s`, then `b1`, `b2`, `p1`-`p4`, then `k1`-`k8`, in file order; the
/// plain `i` comes after the first five and `t1`-`t4` before the meridians.
inline constexpr std::array<SavedAttribute, 19> kSavedHeroAttributes{{
    {"r", 30, 10, 0}, {"l", 31, 11, 1}, {"e", 36, 16, 0}, {"p", 49, 29, 1}, {"s", 69, 59, 0},
    {"b1", 205, 105, 0}, {"b2", 206, 106, 0},
    {"p1", 201, 101, 0}, {"p2", 202, 102, 0}, {"p3", 203, 103, 0}, {"p4", 204, 104, 0},
    {"k1", 61, 51, 0}, {"k2", 62, 52, 0}, {"k3", 63, 53, 0}, {"k4", 64, 54, 0},
    {"k5", 65, 55, 0}, {"k6", 66, 56, 0}, {"k7", 67, 57, 0}, {"k8", 68, 58, 0},
}};
inline constexpr std::size_t kHeroLeadAttributes = 5;
inline constexpr std::size_t kHeroMeridianAttributes = 11;
inline constexpr std::array<const char*, 4> kSavedPotentialPoints{"t1", "t2", "t3", "t4"};
/// A summon result element's cell attributes in cell order; `ck` follows.
inline constexpr std::array<const char*, 16> kSavedSummonCells{
    "i", "a", "u1", "v1", "u2", "v2", "u3", "v3", "u4", "v4", "u5", "v5", "u6", "v6", "u7", "v7"};
static_assert(kSavedSummonCells.size() == SummonObject::kDataCells);
/// Bond codes: linked hero type, attribute kind, value.
inline constexpr int kBondTypeRead = 211;
inline constexpr int kBondKindRead = 212;
inline constexpr int kBondValueRead = 213;
inline constexpr int kBondTypeWrite = 111;
inline constexpr int kBondKindWrite = 112;
inline constexpr int kBondValueWrite = 113;

/// Whether a learned skill travels with a hero of `heroType`: its definition exists and
/// belongs to that type or to every type (500).
bool isSavedSkill(const SkillObjectOpen* definition, int heroType);

// --- element writers: each appends one element `a` under `parent` and returns it.
// Guarded fields are written as the plain value their accessor reads; an attribute is
// left out when it holds its default, or when its cell is not a well-formed scrambled value.

pugi::xml_node getItemNode(pugi::xml_node parent, ItemObject& item, const CharObject& character);
/// The hero's own attributes only; the caller appends `it`, `sk` and `nd`.
pugi::xml_node getHeroNode(pugi::xml_node parent, HeroObject& hero, const CharObject& character);
pugi::xml_node getSkillNode(pugi::xml_node parent, const SkillObject& skill);
/// The bond's cells are scrambled with its hero's type, so the hero comes along.
pugi::xml_node getNhanduyenNode(pugi::xml_node parent, NhanduyenObject& bond, HeroObject& hero, const CharObject& character);

}  // namespace game
