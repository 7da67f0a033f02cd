// The root's services that forward to the guarded records, the checksums, the save
// writers and the item and hero factory.
#include "app/GameControl.h"
#include "core/CharacterSaves.h"
#include "core/Checksums.h"
#include "core/ConfigStore.h"
#include "core/ExperienceCurve.h"
#include "core/GuardedAccess.h"
#include "core/PlayerClass.h"
#include "engine/Log.h"
#include "items/BagGrid.h"
#include "items/BagItemIcon.h"
#include "items/GameClass.h"
#include "items/HeroFactory.h"
#include "items/ItemFactory.h"

namespace game {
// The game:: prefix is essential in this and the similar forwarders below: the unqualified name
// would find the member itself, which would then call itself without end.
int GameControl::x9e(CharObject* character, int level, int needed, int sum) {
    return game::x9e(character, level, needed, sum);
}

// --- item and hero factory

BagItemObject* GameControl::getBagItemObject(BagItemObject* icon, BagBoxObject* cell, ItemObject* item,
                                             ItemObjectOpen* definition, bool fromDefinition, bool fixedFrame,
                                             bool guardedRead, HeroObject* hero) {
    // Without a player record the caller gets back the icon it passed in, untouched, which may be
    // null.
    if (getPlayer() == nullptr) return icon;
    return BagItemIcon(*getPlayer(), *this)
        .getBagItemObject(icon, cell, item, definition, fromDefinition, fixedFrame, guardedRead, hero);
}

ItemObject* GameControl::newItem(ItemObjectOpen* definition, int level, int unused1, int unused2, bool noBag,
                                 int contentChoice, int rollMode, int firstCheck, int element, int secondCheck) {
    // Null here means there was no record to create the item in, so callers have to test the
    // result.
    if (getPlayer() == nullptr) return nullptr;
    return ItemFactory(*getPlayer())
        .newItem(definition, level, unused1, unused2, noBag, contentChoice, rollMode, firstCheck, element, secondCheck);
}

int GameControl::addFridx(ItemObject* item, int source, int check) {
    // The result is 0 whether or not the factory ran, so it tells the caller nothing about the
    // outcome.
    if (getPlayer() != nullptr) ItemFactory(*getPlayer()).addFridx(item, source, check);
    return 0;
}

HeroObject* GameControl::newHero(ItemObject* source, int heroType, int grade, int mode, int check, bool add) {
    // The record is dereferenced directly, so this may be called only while one is set, that is
    // after init and before teardown.
    return HeroFactory(*getPlayer()).newHero(source, heroType, grade, mode, check, add);
}

void GameControl::updateBox(ItemObject* item, bool occupy) {
    if (getPlayer() != nullptr) BagGrid(*getPlayer()).updateBox(item, occupy);
}

bool GameControl::checkBox(int cell, ItemObjectOpen* definition) {
    // The null test comes first and short-circuits, so without a record no cell counts as
    // available.
    return getPlayer() != nullptr && BagGrid(*getPlayer()).checkBox(cell, definition);
}

int GameControl::getBox(ItemObjectOpen* definition) {
    // A missing record gives the grid's own kNoRoom value, so callers need just one test for both
    // cases.
    return getPlayer() != nullptr ? BagGrid(*getPlayer()).getBox(definition) : BagGrid::kNoRoom;
}

int GameControl::updateHeroUpc(HeroObject* hero, engine::RefVector<HeroObject>* partners, bool buildSkills,
                               engine::RefVector<HotroObject>* buffs, int element) {
    const HeroUpcResult result = GameClass::updateHeroUpc(*getPlayer(), hero, partners, buildSkills, buffs, element);
    // The return value has room for the number only, so the status is kept aside. Read it through
    // getLastHeroUpcStatus straight after the call, since the next update of any hero overwrites
    // it.
    lastHeroUpcStatus_ = result.status;
    return result.upc;
}

void GameControl::updateIdrd(int tries, ItemObject* item, engine::RefVector<ItemObject>* others) {
    if (getPlayer() != nullptr) ItemFactory(*getPlayer()).updateIdrd(tries, item, others);
}

// --- settings and save files

void GameControl::saveIni() { ConfigStore::saveIni(*getPlayer()); }

void GameControl::saveConfig(PlayerClass* player) {
    if (player) ConfigStore::saveConfig(*player);
}

// The flag exists for the interface only; true and false write the same data.
void GameControl::saveData(bool) { CharacterSaves::saveData(*getPlayer()); }

void GameControl::saveItemOpen() {
    CharacterSaves::saveItemOpen(*getPlayer());
}

void GameControl::saveHeroOpen(int kind, std::size_t start) {
    // The start index is narrowed from std::size_t to int, so it has to fit an int.
    CharacterSaves::saveHeroOpen(*getPlayer(), kind, static_cast<int>(start));
}

void GameControl::saveArchiOpen() { CharacterSaves::saveArchiOpen(*getPlayer()); }

void GameControl::saveQuestOpen() { CharacterSaves::saveQuestOpen(*getPlayer()); }

void GameControl::saveSkillOpen() { CharacterSaves::saveSkillOpen(*getPlayer()); }

// --- guarded values (item accesses use the current character's key and offset)

int GameControl::sxxxxxxxxxxxxt(int code, int scaledCode, ItemObject* item, int scaledValue, int check) {
    // The caller does not choose the character: it is the one in the record at the time of the
    // call, or null if there is none.
    return game::sxxxxxxxxxxxxt(code, scaledCode, item, currentCharacter(), scaledValue, check);
}

// Here the character comes from the caller, unlike in the item setter above and the item test
// below, which take the current one. To work on the same key and offset as those two, pass the
// current character.
int GameControl::gxxxxxxxxxxxxt(int code, int scaledCode, ItemObject* item, CharObject* character, int check) {
    return game::gxxxxxxxxxxxxt(code, scaledCode, item, character, check);
}

bool GameControl::gxxxxxxxxxxxxtck(int code, int value, ItemObject* item, int check) {
    return game::gxxxxxxxxxxxxtck(code, value, item, currentCharacter(), check);
}

int GameControl::gsxxxxxxxxxxxxt(int code, CharObject* character, int value, int check) {
    return game::gsxxxxxxxxxxxxt(code, character, value, check);
}

bool GameControl::gsxxxxxxxxxxxxtck(int code, CharObject* character, int value, int check) {
    return game::gsxxxxxxxxxxxxtck(code, character, value, check);
}

// The bond comes last, after the check, and is passed through even when null; the matching test
// below takes its arguments in the same order.
int GameControl::hsxxxxxxxxxxxxt(int code, HeroObject* hero, CharObject* character, int value, int check,
                                 NhanduyenObject* bond) {
    return game::hsxxxxxxxxxxxxt(code, hero, character, value, check, bond);
}

bool GameControl::hsxxxxxxxxxxxxtck(int code, HeroObject* hero, CharObject* character, int value, int check,
                                    NhanduyenObject* bond) {
    return game::hsxxxxxxxxxxxxtck(code, hero, character, value, check, bond);
}

bool GameControl::x7m21g42(int type, int amount, int check, int reason) {
    // Goes through the member guard and not a free function, because the guard keeps its step
    // counter from one call to the next. A second guard object would count separately.
    return guard_.x7m21g42(currentCharacter(), type, amount, check, reason);
}

// --- check words

int GameControl::getSummonCk(SummonObject* summon, int guard) { return game::getSummonCk(summon, guard); }
int GameControl::getData2Ck(CharObject* character) { return game::getData2Ck(character); }
int GameControl::getData4Ck(CharObject* character) { return game::getData4Ck(character); }
int GameControl::getItemCk2(ItemObject* item) { return game::getItemCk2(item); }
int GameControl::getItemCk4(ItemObject* item) { return game::getItemCk4(item); }
int GameControl::getWorldCk(WorldObject* world) { return game::getWorldCk(world); }
int GameControl::getHeroCk2(HeroObject* hero) { return game::getHeroCk2(hero); }
int GameControl::getHeroCk4(HeroObject* hero) { return game::getHeroCk4(hero); }
int GameControl::getUpcCk(HeroObject* hero) { return game::getUpcCk(hero); }

int GameControl::getStaticCk(int kind, ItemObjectOpen* item, ArchiObjectOpen* archi, QuestObjectOpen* quest,
                             SkillObjectOpen* skill, WorldObject* world, NpcObjectOpen* npc) {
    // The kind tells which of the object pointers matters, and the others may be null: for an
    // achievement, checkArchi passes kStaticArchi with only the achievement pointer filled in.
    return game::getStaticCk(kind, item, archi, quest, skill, world, npc);
}

}  // namespace game
