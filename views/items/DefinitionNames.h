#pragma once

#include <string>

namespace game {

class PlayerClass;
class SkillObjectOpen;

/// Names of the definitions the item popups mention by id; a definition the dictionaries
/// lack gives an empty name.
class DefinitionNames {
public:
    explicit DefinitionNames(const PlayerClass& player) : player_(player) {}

    std::string item(int id) const;
    std::string hero(int id) const;
    std::string npc(int id) const;
    std::string world(int id) const;
    std::string monster(int id) const;
    std::string skill(int id) const;
    /// The skill definition, or null.
    SkillObjectOpen* skillOf(int id) const;

private:
    const PlayerClass& player_;
};

}  // namespace game
