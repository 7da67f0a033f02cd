#pragma once

#include <pugixml.hpp>

#include "core/CharObject.h"
#include "core/SaveNodes.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/PlayerClass.h"
#include "core/SummonObject.h"

namespace game {

/// Rebuilds records from the elements the save-file writers produce, absent attributes
/// taking their defaults; guarded values go back through the guarded writes, so the
/// cells come out as they were saved. New records are autoreleased. Callers decide what
/// a record needs beyond this to be accepted.
class SaveNodeReader {
public:
    SaveNodeReader(const PlayerClass& player, CharObject& character) : player_(player), character_(character) {}

    /// Null when the definition the element names does not exist, or when a guarded value
    /// is too large for its scaled form (no writer makes one).
    ItemObject* readItem(const pugi::xml_node& element, ItemIdForm form = ItemIdForm::ItemFile) const;
    /// The hero with its worn items (`it`), skills (`sk`) and bonds (`nd`); null when its
    /// type or one of its worn items' definitions does not exist. Skills of another hero
    /// type or without a definition, and bonds linked to the hero's own type, are skipped.
    HeroObject* readHero(const pugi::xml_node& element) const;
    static SummonObject* readSummon(const pugi::xml_node& element);

private:
    SkillObject* readSkill(const pugi::xml_node& element, int heroType) const;
    NhanduyenObject* readBond(const pugi::xml_node& element, HeroObject& hero) const;
    void writeHero(HeroObject& hero, int writeCode, int value, NhanduyenObject* bond = nullptr) const;

    const PlayerClass& player_;
    CharObject& character_;
};

}  // namespace game
