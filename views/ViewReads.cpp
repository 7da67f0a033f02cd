/*
 * Compares a hero's stored check words with those the host delegate computes, tests whether
 * guarded cells are well formed, and rewrites the check words of heroes and characters. A reseal
 * belongs after the last write to the object, or the stored words would describe older values.
 */
#include "views/ViewReads.h"

#include "core/CharObject.h"
#include "core/CharacterFields.h"
#include "core/HeroFields.h"
#include "core/HeroObject.h"

namespace game {

bool ViewReads::heroWordsHold(HeroObject* hero) const {
    return hero && hero->ck.get() == static_cast<std::uint32_t>(delegate_->getHeroCk2(hero)) &&
           hero->ck4.get() == static_cast<std::uint32_t>(delegate_->getHeroCk4(hero));
}

bool ViewReads::statCellWellFormed(int readCode) const {
    const CharObject* character = player_->character.get();
    const CharacterField* field = findCharacterFieldByReadCode(readCode);
    // An unknown code or an absent character stops the chain here, before either pointer is
    // followed, and gives false.
    return character && field && characterForm(*character, *field).isWellFormed((character->*(field->cell)).get());
}

bool ViewReads::heroCellWellFormed(int readCode, HeroObject* hero) const {
    const CharObject* character = player_->character.get();
    const HeroField* field = findHeroFieldByReadCode(readCode);
    if (!character || !hero || !field) return false;
    const GuardedValue* cell = heroCell(*hero, nullptr, *field);
    // heroCell may find no cell, which also counts as not well formed.
    return cell && heroForm(*character, *hero, *field).isWellFormed(cell->get());
}

void ViewReads::resealHero(HeroObject* hero) const {
    hero->ck.set(static_cast<std::uint32_t>(delegate_->getHeroCk2(hero)));
    hero->ck4.set(static_cast<std::uint32_t>(delegate_->getHeroCk4(hero)));
}

void ViewReads::resealCharacter() const {
    CharObject* character = player_->character.get();
    character->ck.set(static_cast<std::uint32_t>(delegate_->getData2Ck(character)));
    character->ck4.set(static_cast<std::uint32_t>(delegate_->getData4Ck(character)));
}

}  // namespace game
