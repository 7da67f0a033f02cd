/*
 * Writes items, heroes, skills and bonds as XML elements and holds the id packing that both
 * writing and reading use. Guarded cells are decoded to plain numbers on the way out, and values
 * equal to their default are mostly omitted, which works because the reader fills in the same
 * defaults. The element writers are templates over the output, so printed text and a node tree
 * come from one definition; the get...Node functions wrap the tree form and return the new node.
 */
#include "core/SaveNodes.h"

#include <iterator>
#include <optional>

#include "core/GameConstants.h"
#include "core/GuardedAccess.h"
#include "core/HeroFields.h"
#include "core/ItemFields.h"
#include "core/XmlPrinter.h"

namespace game {
namespace {

namespace k = constants;

// Packing uses element 0 as the factor for the serial and element 1 as the addend, so each pair
// must hold exactly two numbers.
static_assert(std::size(k::kSaveItemId) == 2 && std::size(k::kSaveHeroId) == 2);

// Packing is done in unsigned numbers, where overflow wraps around. In signed ones it would be
// undefined, and unpacking could not be relied on to give the id back.
std::uint32_t u32(std::int32_t v) { return static_cast<std::uint32_t>(v); }
std::int32_t s32(std::uint32_t v) { return static_cast<std::int32_t>(v); }

template <class Out>
void setIfNot(Out& out, const char* name, int value, int fallback) {
    // The fallback must equal the one the reader uses for this name, or an omitted value comes
    // back as another number.
    if (value != fallback) out.attribute(name, value);
}

// A cell that is not a multiple of its form's M was never written by the game, so it is
// left out rather than saved as a number it does not hold. The form is worked out once
// for the test and the read.
template <class Out>
void writeItemAttribute(Out& out, const SavedAttribute& attribute, ItemObject& item, const CharObject& character) {
    const ItemField* field = findItemField(attribute.readCode);
    if (field == nullptr) return;
    const auto form = itemForm(&character, item, *field);
    const std::int32_t cell = itemCell(item, *field).get();
    // The form may be absent for this item, so it is tested before it is used. Leaving the
    // attribute out means it reads back as its fallback.
    if (!form || !form->isWellFormed(cell)) return;
    setIfNot(out, attribute.name, form->decode(cell), attribute.fallback);
}

/// The hero's plain value of a read code, or nothing when its cell is not well formed.
std::optional<int> heroValue(int readCode, HeroObject& hero, const CharObject& character, NhanduyenObject* bond) {
    const HeroField* field = findHeroFieldByReadCode(readCode);
    if (field == nullptr) return std::nullopt;
    const GuardedValue* cell = heroCell(hero, bond, *field);
    // A field can have no cell, for instance when it needs a bond that was not given, so this is
    // tested before the form is worked out.
    if (cell == nullptr) return std::nullopt;
    const ScrambleForm form = heroForm(character, hero, *field);
    if (!form.isWellFormed(cell->get())) return std::nullopt;
    return form.decode(cell->get());
}

template <class Out>
void writeHeroRange(Out& out, std::size_t from, std::size_t to, HeroObject& hero, const CharObject& character) {
    // Covers `from` up to but not including `to`, so neighbouring calls can share a boundary
    // without writing an attribute twice.
    for (std::size_t n = from; n < to; ++n) {
        const SavedAttribute& attribute = kSavedHeroAttributes[n];
        if (const auto value = heroValue(attribute.readCode, hero, character, nullptr)) setIfNot(out, attribute.name, *value, attribute.fallback);
    }
}

}  // namespace

bool isSavedSkill(const SkillObjectOpen* definition, int heroType) {
    // A definition with 500 in `h` suits every hero type; another value has to match exactly, so 7
    // is kept for hero type 7 and dropped for 8. readHero uses this same test when loading.
    return definition != nullptr && (definition->h.get() == 500 || definition->h.get() == heroType);
}

std::int32_t packItemId(std::int32_t definitionId, std::int32_t serial, ItemIdForm form) {
    const unsigned* pair = form == ItemIdForm::ChestFile ? k::kChestItemId : k::kSaveItemId;
    // With an illustrative pair of 3 and 10, definition 5 and serial 2 pack to 5 + 6 + 10 = 21.
    return s32(u32(definitionId) + pair[0] * u32(serial) + pair[1]);
}
std::int32_t unpackItemId(std::int32_t packed, std::int32_t serial, ItemIdForm form) {
    const unsigned* pair = form == ItemIdForm::ChestFile ? k::kChestItemId : k::kSaveItemId;
    // Takes the same terms off again: 21 - 6 - 10 = 5 with that pair. Serial and form must be
    // those used for packing, or a different definition comes out.
    return s32(u32(packed) - pair[0] * u32(serial) - pair[1]);
}
std::int32_t packHeroType(std::int32_t type, std::int32_t serial) {
    return s32(u32(type) + k::kSaveHeroId[0] * u32(serial) + k::kSaveHeroId[1]);
}
std::int32_t unpackHeroType(std::int32_t packed, std::int32_t serial) {
    // Exact inverse of packHeroType for the same serial, also when the sum wrapped around.
    return s32(u32(packed) - k::kSaveHeroId[0] * u32(serial) - k::kSaveHeroId[1]);
}
// Only an addend here and no serial, so a given type packs to the same number in every bond.
std::int32_t packBondType(std::int32_t linkedType) { return s32(u32(linkedType) + k::kSaveBondAddend); }
std::int32_t unpackBondType(std::int32_t packed) { return s32(u32(packed) - k::kSaveBondAddend); }

template <class Out>
void writeItemElement(Out& out, ItemObject& item, const CharObject& character, ItemIdForm form) {
    out.open("a");
    out.attribute("a", packItemId(item.a.get(), item.b.get(), form));
    out.attribute("b", item.b.get());
    // The first two table entries come before the plain fields and the rest after them. This order
    // shapes the written element only; readItem looks attributes up by name.
    writeItemAttribute(out, kSavedItemAttributes[0], item, character);
    writeItemAttribute(out, kSavedItemAttributes[1], item, character);
    setIfNot(out, "d", item.d.get(), 0);
    setIfNot(out, "e", item.e.get(), 0);
    out.attribute("f", item.f.get());
    // The default here is 20, not 0, to agree with readItem.
    setIfNot(out, "g", item.g.get(), 20);
    for (std::size_t n = 2; n < kSavedItemAttributes.size(); ++n) writeItemAttribute(out, kSavedItemAttributes[n], item, character);
    out.attribute("s", item.s.get());
    // The mark and both checks are written as they stand, without a default test, so a stored 0 is
    // written out too.
    out.attribute("m", item.m.get());
    out.attribute("u", item.u.get());
    out.attribute("ck", item.ck.get());
    out.attribute("ck4", item.ck4.get());
    out.close();
}

template <class Out>
void writeHeroAttributes(Out& out, HeroObject& hero, const CharObject& character) {
    // Adds attributes to an element the caller has opened and leaves it open, so the hero's items,
    // skills and bonds can be nested inside.
    out.attribute("a", packHeroType(hero.a.get(), hero.b.get()));
    out.attribute("b", hero.b.get());
    // The three range calls run from 0 to the end of the table and meet at the two constants, so
    // each saved attribute is handled once, with `i` and the potential points set in between.
    // Moving a table entry across a boundary changes where it is written.
    writeHeroRange(out, 0, kHeroLeadAttributes, hero, character);
    setIfNot(out, "i", hero.i.get(), 0);
    writeHeroRange(out, kHeroLeadAttributes, kHeroMeridianAttributes, hero, character);
    for (std::size_t n = 0; n < kSavedPotentialPoints.size(); ++n) setIfNot(out, kSavedPotentialPoints[n], hero.potentialPoints[n].get(), 0);
    writeHeroRange(out, kHeroMeridianAttributes, kSavedHeroAttributes.size(), hero, character);
    out.attribute("ck", hero.ck.get());
    out.attribute("ck4", hero.ck4.get());
}

template <class Out>
void writeSkillElement(Out& out, const SkillObject& skill) {
    out.open("a");
    out.attribute("a", skill.a.get());
    setIfNot(out, "b", skill.b.get(), 0);
    out.close();
}

template <class Out>
void writeBondElement(Out& out, NhanduyenObject& bond, HeroObject& hero, const CharObject& character) {
    out.open("a");
    // A bond's cells are decoded with the hero they belong to, so the bond must be passed with its
    // own hero. The type has no default and is left out only when its cell cannot be read.
    if (const auto type = heroValue(HeroRead::BondType, hero, character, &bond)) out.attribute("a", packBondType(*type));
    if (const auto kind = heroValue(HeroRead::BondKind, hero, character, &bond)) setIfNot(out, "t", *kind, 0);
    if (const auto value = heroValue(HeroRead::BondValue, hero, character, &bond)) setIfNot(out, "v", *value, 0);
    out.close();
}

// The template bodies are in this source file, so other files can link only against the versions
// listed here. A new output class needs its own four lines.
template void writeItemElement(XmlPrinter&, ItemObject&, const CharObject&, ItemIdForm);
template void writeItemElement(XmlNodeBuilder&, ItemObject&, const CharObject&, ItemIdForm);
template void writeHeroAttributes(XmlPrinter&, HeroObject&, const CharObject&);
template void writeHeroAttributes(XmlNodeBuilder&, HeroObject&, const CharObject&);
template void writeSkillElement(XmlPrinter&, const SkillObject&);
template void writeSkillElement(XmlNodeBuilder&, const SkillObject&);
template void writeBondElement(XmlPrinter&, NhanduyenObject&, HeroObject&, const CharObject&);
template void writeBondElement(XmlNodeBuilder&, NhanduyenObject&, HeroObject&, const CharObject&);

pugi::xml_node getItemNode(pugi::xml_node parent, ItemObject& item, const CharObject& character, ItemIdForm form) {
    XmlNodeBuilder out(parent);
    writeItemElement(out, item, character, form);
    // The element has been closed by now, so it is found as the last child just appended to the
    // parent.
    return parent.last_child();
}

pugi::xml_node getHeroNode(pugi::xml_node parent, HeroObject& hero, const CharObject& character) {
    XmlNodeBuilder out(parent);
    out.open("a");
    writeHeroAttributes(out, hero, character);
    // Unlike the other getters, the hero element is still open here, so the builder's current node
    // is the hero itself, ready for the caller to add children.
    return out.current();
}

pugi::xml_node getSkillNode(pugi::xml_node parent, const SkillObject& skill) {
    XmlNodeBuilder out(parent);
    writeSkillElement(out, skill);
    return parent.last_child();
}

// The hero is needed as well as the bond because it takes part in decoding the bond's cells.
pugi::xml_node getNhanduyenNode(pugi::xml_node parent, NhanduyenObject& bond, HeroObject& hero, const CharObject& character) {
    XmlNodeBuilder out(parent);
    writeBondElement(out, bond, hero, character);
    return parent.last_child();
}

}  // namespace game
