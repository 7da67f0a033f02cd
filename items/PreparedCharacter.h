#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/PlayerClass.h"
#include "core/PreparedRecords.h"

namespace game {

/// Coins of a new character.
inline constexpr int kPreparedPremium = 200;

/// The cloud account a prepared character is saved to; none when accid is 0.
struct PreparedAccount {
    int accid = 0;
    std::string user;
    std::string pass;
};

/// What a prepared character is made of.
struct PreparedCharacterSpec {
    int level = 1;
    int heroes = 2;  ///< squad heroes, rolled by the hero factory
    int heroLevel = 1;  ///< every squad hero's level, at most the character's, its potential and skill points spent
    int idx50 = 0;
    int silver = kPreparedSilver;
    int coins = kPreparedPremium;
    int leaderHonour = 0;  ///< the honour the common gold sets are bought with
    std::uint32_t seed = 1;  ///< seeds the hero rolls
    std::vector<int> items;  ///< bag items by definition id, level 1, from the item factory
    std::vector<int> buildings;  ///< levels of the city buildings from building 1 on; the rest keep theirs
    PreparedAccount account;  ///< linked: the device is signed in and the character saved under it
};

/// Writes a character that passes every check of Play into the writable folder, through
/// the game's own writers: the prepared character record, squad heroes from the hero
/// factory, fresh progress, then every save file. The player must hold the static data.
class PreparedCharacter {
public:
    static constexpr int kMostLevel = 150;
    static constexpr int kMostHeroes = 5;
    static constexpr std::size_t kBuildings = 5;

    explicit PreparedCharacter(PlayerClass& player) : player_(player) {}

    /// What is wrong with the spec, or "" when it can be made.
    static std::string problemWith(const PreparedCharacterSpec& spec);
    /// False after logging what failed; the folder may then hold part of the files.
    bool make(const PreparedCharacterSpec& spec);

    /// No achievement or quest claimed, every world map fresh: what a new character has.
    static void freshProgress(PlayerClass& player);

private:
    /// The entry time and identity date from the device clock, as creation stamps them.
    static void stampCreation(CharObject& character);
    bool addSquadHeroes(int count, int level);
    /// The hero at `level` with the potential and skill points of its levels spent.
    bool raiseHero(HeroObject& hero, int level);
    void spendSkillPoints(HeroObject& hero, int points);
    bool addBagItems(const std::vector<int>& definitions);
    /// Signs the device in to the account: the config file and the user settings.
    bool linkAccount(const PreparedAccount& account);

    PlayerClass& player_;
};

}  // namespace game
