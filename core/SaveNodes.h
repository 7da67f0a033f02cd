#pragma once

#include <array>
#include <cstdint>

#include <pugixml.hpp>

#include "core/CharObject.h"
#include "core/FieldCodes.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/NhanduyenObject.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "core/SummonObject.h"

namespace game {

// --- the combined `a` attributes (32-bit wrapping; a reader undoes them with the serial)

/// Which file an item record's `a` is stored for: the chest files use a pair of their own.
enum class ItemIdForm { ItemFile, ChestFile };

std::int32_t packItemId(std::int32_t definitionId, std::int32_t serial, ItemIdForm form = ItemIdForm::ItemFile);
std::int32_t unpackItemId(std::int32_t packed, std::int32_t serial, ItemIdForm form = ItemIdForm::ItemFile);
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
    {"z", ItemCode::Level, ItemCode::Level, 1},
    {"c", ItemCode::Tier, ItemCode::Tier, 10},
    {"h1", ItemCode::FirstOptionCode, ItemCode::FirstOptionCode, 0},
    {"h2", ItemCode::FirstOptionCode + 1, ItemCode::FirstOptionCode + 1, 0},
    {"h3", ItemCode::FirstOptionCode + 2, ItemCode::FirstOptionCode + 2, 0},
    {"h4", ItemCode::FirstOptionCode + 3, ItemCode::FirstOptionCode + 3, 0},
    {"h5", ItemCode::FirstOptionCode + 4, ItemCode::FirstOptionCode + 4, 0},
    {"h6", ItemCode::FirstOptionCode + 5, ItemCode::FirstOptionCode + 5, 0},
    {"h7", ItemCode::FirstOptionCode + 6, ItemCode::FirstOptionCode + 6, 0},
    {"i1", ItemCode::FirstOptionValue, ItemCode::FirstOptionValue, 0},
    {"i2", ItemCode::FirstOptionValue + 1, ItemCode::FirstOptionValue + 1, 0},
    {"i3", ItemCode::FirstOptionValue + 2, ItemCode::FirstOptionValue + 2, 0},
    {"i4", ItemCode::FirstOptionValue + 3, ItemCode::FirstOptionValue + 3, 0},
    {"i5", ItemCode::FirstOptionValue + 4, ItemCode::FirstOptionValue + 4, 0},
    {"i6", ItemCode::FirstOptionValue + 5, ItemCode::FirstOptionValue + 5, 0},
    {"i7", ItemCode::FirstOptionValue + 6, ItemCode::FirstOptionValue + 6, 0},
}};
/// `r`, `l`, `e`, `p`, `s`, then `b1`, `b2`, `p1`-`p4`, then `k1`-`k8`, in file order; the
/// plain `i` comes after the first five and `t1`-`t4` before the meridians.
inline constexpr std::array<SavedAttribute, 19> kSavedHeroAttributes{{
    {"r", HeroRead::Rebirths, HeroWrite::Rebirths, 0},
    {"l", HeroRead::Level, HeroWrite::Level, 1},
    {"e", HeroRead::Experience, HeroWrite::Experience, 0},
    {"p", HeroRead::Grade, HeroWrite::Grade, 1},
    {"s", HeroRead::Star, HeroWrite::Star, 0},
    {"b1", HeroRead::BonusValue1, HeroWrite::BonusValue1, 0},
    {"b2", HeroRead::BonusValue2, HeroWrite::BonusValue2, 0},
    {"p1", HeroRead::PotentialLine1, HeroWrite::PotentialLine1, 0},
    {"p2", HeroRead::PotentialLine1 + 1, HeroWrite::PotentialLine1 + 1, 0},
    {"p3", HeroRead::PotentialLine1 + 2, HeroWrite::PotentialLine1 + 2, 0},
    {"p4", HeroRead::PotentialLine1 + 3, HeroWrite::PotentialLine1 + 3, 0},
    {"k1", HeroRead::Meridian1, HeroWrite::Meridian1, 0},
    {"k2", HeroRead::Meridian1 + 1, HeroWrite::Meridian1 + 1, 0},
    {"k3", HeroRead::Meridian1 + 2, HeroWrite::Meridian1 + 2, 0},
    {"k4", HeroRead::Meridian1 + 3, HeroWrite::Meridian1 + 3, 0},
    {"k5", HeroRead::Meridian1 + 4, HeroWrite::Meridian1 + 4, 0},
    {"k6", HeroRead::Meridian1 + 5, HeroWrite::Meridian1 + 5, 0},
    {"k7", HeroRead::Meridian1 + 6, HeroWrite::Meridian1 + 6, 0},
    {"k8", HeroRead::Meridian1 + 7, HeroWrite::Meridian1 + 7, 0},
}};
inline constexpr std::size_t kHeroLeadAttributes = 5;
inline constexpr std::size_t kHeroMeridianAttributes = 11;
inline constexpr std::array<const char*, 4> kSavedPotentialPoints{"t1", "t2", "t3", "t4"};
/// A summon result element's cell attributes in cell order; `ck` follows.
inline constexpr std::array<const char*, 16> kSavedSummonCells{
    "i", "a", "u1", "v1", "u2", "v2", "u3", "v3", "u4", "v4", "u5", "v5", "u6", "v6", "u7", "v7"};
static_assert(kSavedSummonCells.size() == SummonObject::kDataCells);

/// Whether a learned skill travels with a hero of `heroType`: its definition exists and
/// belongs to that type or to every type (500).
bool isSavedSkill(const SkillObjectOpen* definition, int heroType);

// --- element writers: each writes one element `a` into `out` (an XmlPrinter for a file's
// text, an XmlNodeBuilder for a document). Guarded fields are written as the plain value
// their accessor reads; an attribute is left out when it holds its default, or when its
// cell is not a well-formed scrambled value.

template <class Out>
void writeItemElement(Out& out, ItemObject& item, const CharObject& character, ItemIdForm form = ItemIdForm::ItemFile);
/// The hero's own attributes into the element the caller opened; it adds `it`, `sk` and `nd`.
template <class Out>
void writeHeroAttributes(Out& out, HeroObject& hero, const CharObject& character);
template <class Out>
void writeSkillElement(Out& out, const SkillObject& skill);
/// The bond's cells are scrambled with its hero's type, so the hero comes along.
template <class Out>
void writeBondElement(Out& out, NhanduyenObject& bond, HeroObject& hero, const CharObject& character);

// The same elements appended under `parent` of a document, and returned.
pugi::xml_node getItemNode(pugi::xml_node parent, ItemObject& item, const CharObject& character,
                           ItemIdForm form = ItemIdForm::ItemFile);
/// The hero's own attributes only; the caller appends `it`, `sk` and `nd`.
pugi::xml_node getHeroNode(pugi::xml_node parent, HeroObject& hero, const CharObject& character);
pugi::xml_node getSkillNode(pugi::xml_node parent, const SkillObject& skill);
pugi::xml_node getNhanduyenNode(pugi::xml_node parent, NhanduyenObject& bond, HeroObject& hero, const CharObject& character);

}  // namespace game
