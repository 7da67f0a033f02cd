#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "core/Checksums.h"
#include "core/FileCheck.h"
#include "core/PlayerClass.h"
#include "core/SaveFileSource.h"

namespace game {

class GameplayDelegate;
class HeroObject;
class ItemObject;

/// Why the character's files did not load: the text of character select's dialog 999
/// and its value, or nothing to show (a guarded verification failed and has already
/// spoken for itself).
struct LoadRefusal {
    int value = 1;
    std::string text;
    bool silent = false;
};

/// Rebuilds the player record's run-time lists from the current character's six save
/// files (bag, the three hero files, achievements with summon results, quests with
/// world progress), checking every element and every file's summary against the
/// character. Reads only: nothing is written back, whatever the outcome. The files come
/// from the writable folder, or from another source (a cloud copy checked before it is
/// written).
class CharacterLoader {
public:
    /// Format versions whose saves carry the older item and hero check words.
    static constexpr int kLegacyItemVersion = game::kLegacyItemVersion;
    static constexpr int kLegacyHeroVersion = 22007;
    static constexpr int kMostCardSlotItems = 35;
    static constexpr int kMostSquadHeroes = 5;
    static constexpr int kMostWornItems = 41;

    CharacterLoader(PlayerClass& player, GameplayDelegate& services,
                    SaveFileSource source = SaveFileSource::writableFolder())
        : player_(player), services_(services), source_(std::move(source)) {}

    /// Empties the lists, then reads the files in order; nothing when all of them passed.
    std::optional<LoadRefusal> load();

    // --- one element; the running sum takes the element's check values when it is valid
    /// `mychar::getItemFromXml`: the item, or null when the element is invalid.
    ItemObject* getItemFromXml(const pugi::xml_node& element, FileCheck& sum);
    /// `mychar::getHeroFromXml`: the hero (already appended to the owned heroes and, with
    /// a squad slot, the squad), or null when the element is invalid.
    HeroObject* getHeroFromXml(const pugi::xml_node& element, FileCheck& sum);
    /// `mychar::sxxxxxxxxxxxxt222`: the item check word of saves up to format 22006.
    std::uint32_t sxxxxxxxxxxxxt222(ItemObject& item) const;

private:
    std::optional<LoadRefusal> readItemFile();
    std::optional<LoadRefusal> readHeroFile(int kind);
    std::optional<LoadRefusal> checkHeroCounts();
    std::optional<LoadRefusal> readArchiFile();
    std::optional<LoadRefusal> readQuestFile();

    /// The item rules after the record is built (legacy word, mark, `u`, option 163).
    bool acceptItem(ItemObject& item, FileCheck& sum);
    /// The worn items of a hero: item rules, then only state 1 kept, in allowed slots.
    bool acceptWornItems(HeroObject& hero, FileCheck& sum);
    /// The skill-level sum, or none when a skill's level is out of its range.
    std::optional<int> skillLevelSum(HeroObject& hero);
    bool isWithinLimits(HeroObject& hero, int skillLevels);

    int readHeroValue(HeroObject& hero, int code);
    int readItemValue(ItemObject& item, int code);
    /// Text 322 behind its check tag.
    LoadRefusal refusal(const std::string& tag);
    LoadRefusal elementRefusal();

    PlayerClass& player_;
    GameplayDelegate& services_;
    const SaveFileSource source_;
};

}  // namespace game
