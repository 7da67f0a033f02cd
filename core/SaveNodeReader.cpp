/*
 * Turns save-file elements back into item, hero, skill, bond and summon records. Packed ids are
 * undone first, because the definition they name decides whether a record is built at all. Plain
 * values are then put through the guarded writes while the record is still in its unstamped state
 * (mark 0 for an item, serial 0 for a hero), and the real mark or serial follows. Stored checks
 * are copied over untested, so a returned record is complete but not yet verified.
 */
#include "core/SaveNodeReader.h"

#include <cstdint>
#include <limits>

#include "core/GuardedAccess.h"
#include "core/SaveNodes.h"
#include "core/SkillObjectOpen.h"
#include "engine/Log.h"

namespace game {
ItemObject* SaveNodeReader::readItem(const pugi::xml_node& element, ItemIdForm form) const {
    // Needed before the definition, because the packed id has a multiple of the serial mixed in.
    const int serial = element.attribute("b").as_int();
    const int definition = unpackItemId(element.attribute("a").as_int(), serial, form);
    if (player_.itemDefs.objectForKey(definition) == nullptr) {
        engine::logTagged("save", "item %d: no such definition", definition);
        return nullptr;
    }
    ItemObject* item = ItemObject::create();
    item->a.set(definition);
    item->b.set(serial);
    item->s.set(element.attribute("s").as_int());
    // The writer leaves `g` out when it is 20, so an absent attribute has to read as 20 and not as
    // 0.
    item->g.set(element.attribute("g").as_int(20));
    item->d.set(element.attribute("d").as_int());
    item->e.set(element.attribute("e").as_int());
    item->f.set(element.attribute("f").as_int());
    // Sealed from plain values while the mark is not stamped yet.
    item->m.set(0);
    for (const SavedAttribute& value : kSavedItemAttributes) {
        const int plain = element.attribute(value.name).as_int(value.fallback);
        // No writer stores a value whose scaled form leaves 32 bits: such a file is damaged.
        const std::int64_t scaled = std::int64_t{plain} * kItemScale;
        // The product is formed and compared in 64 bits; in 32 bits it would overflow before it
        // could be tested.
        if (scaled < std::numeric_limits<std::int32_t>::min() || scaled > std::numeric_limits<std::int32_t>::max()) {
            engine::logTagged("save", "item %d: %s=%d is out of range", definition, value.name, plain);
            return nullptr;
        }
        // The guarded write takes the code both plain and scaled and the value scaled, while its
        // check is built from the plain value and the definition.
        const int scaledCode = value.writeCode * kItemScale;
        sxxxxxxxxxxxxt(value.writeCode, scaledCode, item, &character_, static_cast<int>(scaled),
                       itemWriteCheck(value.writeCode, scaledCode, plain, definition));
    }
    // The saved mark replaces the 0 only now, after the last guarded write.
    item->m.set(element.attribute("m").as_int());
    item->u.set(element.attribute("u").as_uint());
    item->ck.set(element.attribute("ck").as_uint());
    item->ck4.set(element.attribute("ck4").as_uint());
    return item;
}

// Sends a plain value through the hero's guarded write with the check that belongs to this code
// and value. Bond codes need `bond`; the hero's own attributes leave it null.
void SaveNodeReader::writeHero(HeroObject& hero, int writeCode, int value, NhanduyenObject* bond) const {
    hsxxxxxxxxxxxxt(writeCode, &hero, &character_, value, accessorCheck(writeCode, value), bond);
}

HeroObject* SaveNodeReader::readHero(const pugi::xml_node& element) const {
    const int serial = element.attribute("b").as_int();
    const int type = unpackHeroType(element.attribute("a").as_int(), serial);
    if (player_.heroDefs.objectForKey(type) == nullptr) {
        engine::logTagged("save", "hero type %d: no such definition", type);
        return nullptr;
    }
    HeroObject* hero = HeroObject::create();
    hero->a.set(type);
    // Serial 0 marks a hero still being built: its cells take any value.
    hero->b.set(0);
    for (const SavedAttribute& value : kSavedHeroAttributes) writeHero(*hero, value.writeCode, element.attribute(value.name).as_int(value.fallback));
    // Bonds are read here, ahead of the serial, because readBond writes through the same hero and
    // relies on its serial still being 0.
    for (const pugi::xml_node& bondElement : element.child("nd").children("a")) {
        if (NhanduyenObject* bond = readBond(bondElement, *hero)) hero->bonds.pushBack(bond);
    }
    // Ends the building state, so guarded writes through writeHero belong above this line.
    hero->b.set(serial);
    hero->i.set(element.attribute("i").as_int());
    for (std::size_t n = 0; n < kSavedPotentialPoints.size(); ++n) hero->potentialPoints[n].set(element.attribute(kSavedPotentialPoints[n]).as_int());
    for (const pugi::xml_node& itemElement : element.child("it").children("a")) {
        ItemObject* item = readItem(itemElement);
        // A worn item that cannot be read refuses the whole hero, whereas an unusable skill or
        // bond is just left out.
        if (item == nullptr) return nullptr;
        hero->it.pushBack(item);
    }
    for (const pugi::xml_node& skillElement : element.child("sk").children("a")) {
        if (SkillObject* skill = readSkill(skillElement, type)) hero->skills.pushBack(skill);
    }
    hero->ck.set(element.attribute("ck").as_uint());
    hero->ck4.set(element.attribute("ck4").as_uint());
    return hero;
}

SkillObject* SaveNodeReader::readSkill(const pugi::xml_node& element, int heroType) const {
    const int id = element.attribute("a").as_int();
    if (!isSavedSkill(player_.skillDefs.objectForKey(id), heroType)) return nullptr;
    SkillObject* skill = SkillObject::create();
    skill->a.set(id);
    skill->b.set(element.attribute("b").as_int());
    return skill;
}

NhanduyenObject* SaveNodeReader::readBond(const pugi::xml_node& element, HeroObject& hero) const {
    const int linkedType = unpackBondType(element.attribute("a").as_int());
    // Compares with the hero's type, so readHero has to set `a` before it reads bonds.
    if (linkedType == hero.a.get()) return nullptr;
    NhanduyenObject* bond = NhanduyenObject::create();
    writeHero(hero, HeroWrite::BondType, linkedType, bond);
    writeHero(hero, HeroWrite::BondKind, element.attribute("t").as_int(), bond);
    writeHero(hero, HeroWrite::BondValue, element.attribute("v").as_int(), bond);
    return bond;
}

SummonObject* SaveNodeReader::readSummon(const pugi::xml_node& element) {
    SummonObject* summon = SummonObject::create();
    // The names are matched to the cells by position, so kSavedSummonCells needs at least as many
    // entries as `data`.
    for (std::size_t n = 0; n < summon->data.size(); ++n) summon->data[n].set(element.attribute(kSavedSummonCells[n]).as_int());
    summon->check.set(static_cast<std::int32_t>(element.attribute("ck").as_uint()));
    return summon;
}

}  // namespace game
