#include "core/SaveNodes.h"

#include <iterator>
#include <optional>

#include "core/GameConstants.h"
#include "core/GuardedAccess.h"
#include "core/HeroFields.h"
#include "core/ItemFields.h"

namespace game {
namespace {

namespace k = constants;

static_assert(std::size(k::kSaveItemId) == 2 && std::size(k::kSaveHeroId) == 2);

std::uint32_t u32(std::int32_t v) { return static_cast<std::uint32_t>(v); }
std::int32_t s32(std::uint32_t v) { return static_cast<std::int32_t>(v); }

void setIfNot(pugi::xml_node node, const char* name, int value, int fallback) {
    if (value != fallback) node.append_attribute(name).set_value(value);
}

void writeItemAttribute(pugi::xml_node node, const SavedAttribute& attribute, ItemObject& item, const CharObject& character) {
    const ItemField* field = findItemField(attribute.readCode);
    const auto form = field != nullptr ? itemForm(&character, item, *field) : std::nullopt;
    if (!form || !form->isWellFormed(itemCell(item, *field).get())) return;
    const int scaledCode = attribute.readCode * kItemScale;
    const int value = gxxxxxxxxxxxxt(attribute.readCode, scaledCode, &item, &character,
                                     itemReadCheck(attribute.readCode, scaledCode, item.a.get()));
    setIfNot(node, attribute.name, value, attribute.fallback);
}

/// The hero's plain value of a read code, or nothing when its cell is not well formed.
std::optional<int> heroValue(int readCode, HeroObject& hero, const CharObject& character, NhanduyenObject* bond) {
    const HeroField* field = findHeroFieldByReadCode(readCode);
    if (field == nullptr) return std::nullopt;
    const GuardedValue* cell = heroCell(hero, bond, *field);
    if (cell == nullptr || !heroForm(character, hero, *field).isWellFormed(cell->get())) return std::nullopt;
    return hsxxxxxxxxxxxxt(readCode, &hero, &character, kGuardedReadPlaceholder,
                           accessorCheck(readCode, kGuardedReadPlaceholder), bond);
}

void writeHeroAttributes(pugi::xml_node node, std::size_t from, std::size_t to, HeroObject& hero, const CharObject& character) {
    for (std::size_t n = from; n < to; ++n) {
        const SavedAttribute& attribute = kSavedHeroAttributes[n];
        if (const auto value = heroValue(attribute.readCode, hero, character, nullptr)) setIfNot(node, attribute.name, *value, attribute.fallback);
    }
}

}  // namespace

bool isSavedSkill(const SkillObjectOpen* definition, int heroType) {
    return definition != nullptr && (definition->h.get() == 500 || definition->h.get() == heroType);
}

std::int32_t packItemId(std::int32_t definitionId, std::int32_t serial) {
    return s32(u32(definitionId) + k::kSaveItemId[0] * u32(serial) + k::kSaveItemId[1]);
}
std::int32_t unpackItemId(std::int32_t packed, std::int32_t serial) {
    return s32(u32(packed) - k::kSaveItemId[0] * u32(serial) - k::kSaveItemId[1]);
}
std::int32_t packHeroType(std::int32_t type, std::int32_t serial) {
    return s32(u32(type) + k::kSaveHeroId[0] * u32(serial) + k::kSaveHeroId[1]);
}
std::int32_t unpackHeroType(std::int32_t packed, std::int32_t serial) {
    return s32(u32(packed) - k::kSaveHeroId[0] * u32(serial) - k::kSaveHeroId[1]);
}
std::int32_t packBondType(std::int32_t linkedType) { return s32(u32(linkedType) + k::kSaveBondAddend); }
std::int32_t unpackBondType(std::int32_t packed) { return s32(u32(packed) - k::kSaveBondAddend); }

pugi::xml_node getItemNode(pugi::xml_node parent, ItemObject& item, const CharObject& character) {
    pugi::xml_node node = parent.append_child("a");
    node.append_attribute("a").set_value(packItemId(item.a.get(), item.b.get()));
    node.append_attribute("b").set_value(item.b.get());
    writeItemAttribute(node, kSavedItemAttributes[0], item, character);
    writeItemAttribute(node, kSavedItemAttributes[1], item, character);
    setIfNot(node, "d", item.d.get(), 0);
    setIfNot(node, "e", item.e.get(), 0);
    node.append_attribute("f").set_value(item.f.get());
    setIfNot(node, "g", item.g.get(), 20);
    for (std::size_t n = 2; n < kSavedItemAttributes.size(); ++n) writeItemAttribute(node, kSavedItemAttributes[n], item, character);
    node.append_attribute("s").set_value(item.s.get());
    node.append_attribute("m").set_value(item.m.get());
    node.append_attribute("u").set_value(item.u.get());
    node.append_attribute("ck").set_value(item.ck.get());
    node.append_attribute("ck4").set_value(item.ck4.get());
    return node;
}

pugi::xml_node getHeroNode(pugi::xml_node parent, HeroObject& hero, const CharObject& character) {
    pugi::xml_node node = parent.append_child("a");
    node.append_attribute("a").set_value(packHeroType(hero.a.get(), hero.b.get()));
    node.append_attribute("b").set_value(hero.b.get());
    writeHeroAttributes(node, 0, kHeroLeadAttributes, hero, character);
    setIfNot(node, "i", hero.i.get(), 0);
    writeHeroAttributes(node, kHeroLeadAttributes, kHeroMeridianAttributes, hero, character);
    for (std::size_t n = 0; n < kSavedPotentialPoints.size(); ++n) setIfNot(node, kSavedPotentialPoints[n], hero.potentialPoints[n].get(), 0);
    writeHeroAttributes(node, kHeroMeridianAttributes, kSavedHeroAttributes.size(), hero, character);
    node.append_attribute("ck").set_value(hero.ck.get());
    node.append_attribute("ck4").set_value(hero.ck4.get());
    return node;
}

pugi::xml_node getSkillNode(pugi::xml_node parent, const SkillObject& skill) {
    pugi::xml_node node = parent.append_child("a");
    node.append_attribute("a").set_value(skill.a.get());
    setIfNot(node, "b", skill.b.get(), 0);
    return node;
}

pugi::xml_node getNhanduyenNode(pugi::xml_node parent, NhanduyenObject& bond, HeroObject& hero, const CharObject& character) {
    pugi::xml_node node = parent.append_child("a");
    if (const auto type = heroValue(HeroRead::BondType, hero, character, &bond)) {
        node.append_attribute("a").set_value(packBondType(*type));
    }
    if (const auto kind = heroValue(HeroRead::BondKind, hero, character, &bond)) setIfNot(node, "t", *kind, 0);
    if (const auto value = heroValue(HeroRead::BondValue, hero, character, &bond)) setIfNot(node, "v", *value, 0);
    return node;
}

}  // namespace game
