/*
 * Looks up names by id in the player's dictionaries through one shared helper, which turns a
 * missing entry into an empty string; skillOf returns the entry itself and can give null.
 */
#include "views/items/DefinitionNames.h"

#include "core/HeroObjectOpen.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObjectOpen.h"
#include "core/NpcObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/SkillObjectOpen.h"
#include "core/WorldObject.h"

namespace game {
namespace {

// A template because the dictionaries hold different definition types; it needs just objectForKey
// and a name with str().
template <class Map>
std::string nameIn(const Map& definitions, int id) {
    const auto* definition = definitions.objectForKey(id);
    return definition ? definition->name.str() : std::string();
}

}  // namespace

std::string DefinitionNames::item(int id) const { return nameIn(player_.itemDefs, id); }
std::string DefinitionNames::hero(int id) const { return nameIn(player_.heroDefs, id); }
std::string DefinitionNames::npc(int id) const { return nameIn(player_.npcDefs, id); }
std::string DefinitionNames::world(int id) const { return nameIn(player_.worldDefs, id); }
std::string DefinitionNames::monster(int id) const { return nameIn(player_.monterDefs, id); }
std::string DefinitionNames::skill(int id) const { return nameIn(player_.skillDefs, id); }
SkillObjectOpen* DefinitionNames::skillOf(int id) const { return player_.skillDefs.objectForKey(id); }

}  // namespace game
