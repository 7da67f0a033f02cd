#include "items/PreparedCharacter.h"

#include <array>

#include "core/ArchiObjectOpen.h"
#include "core/CharacterChecks.h"
#include "core/CharacterSaves.h"
#include "core/ChestStamps.h"
#include "core/ConfigStore.h"
#include "core/Checksums.h"
#include "core/CombatPowerCheck.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/EmptyChest.h"
#include "core/HeroObjectOpen.h"
#include "core/PlayerClassPool.h"
#include "core/QuestObjectOpen.h"
#include "core/SaveBatch.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "core/SaveFileWriter.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "core/WorldObject.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/UserDefault.h"
#include "items/FactoryChecks.h"
#include "items/HeroFactory.h"
#include "items/ItemFactory.h"

namespace game {
namespace {

constexpr const char* kTag = "prepared";
constexpr int kHeroGrade = 1;
constexpr int kHeroMode = 1;
/// A play count inside the tolerated band, so a character of the reminder's level plays on.
constexpr int kPlayCount = 1;
constexpr int kItemSource = 1;
/// Potential points a hero earns with each level.
constexpr int kPotentialPerLevel = 5;
/// What creation stamps besides the clock.
constexpr int kStartCktc = 5;
/// The fixed parts of the identity number around the creation date.
constexpr int kIdentityLead = 45;
constexpr int kIdentityTail = 123;
/// The storage chests creation writes empty (chest 2222 keeps no file).
constexpr std::array<int, 3> kEmptyChests{2, 22, 22222};

}  // namespace

std::string PreparedCharacter::problemWith(const PreparedCharacterSpec& spec) {
    if (spec.level < 1 || spec.level > kMostLevel) return "the level must be 1 to 150";
    if (spec.heroes < 1 || spec.heroes > kMostHeroes) return "the squad holds 1 to 5 heroes";
    if (spec.heroLevel < 1 || spec.heroLevel > spec.level) return "a hero's level must be 1 to the character's";
    if (spec.idx50 < 0) return "idx50 must not be negative";
    if (spec.silver < 0) return "silver must not be negative";
    if (spec.coins < 0) return "coins must not be negative";
    if (spec.leaderHonour < 0) return "honour must not be negative";
    if (spec.account.accid < 0) return "the account id must not be negative";
    if (spec.account.accid > 0 && (spec.account.user.empty() || spec.account.pass.empty()))
        return "a linked account needs its user and password";
    if (spec.items.size() > PlayerClass::kBagCells) return "the bag holds 99 items at most";
    if (spec.buildings.size() > kBuildings) return "the city has 5 buildings";
    return {};
}

bool PreparedCharacter::make(const PreparedCharacterSpec& spec) {
    if (const std::string problem = problemWith(spec); !problem.empty()) {
        engine::logError(kTag, "%s", problem.c_str());
        return false;
    }
    player_.character = makeSavedCharacter(spec.level, spec.coins, spec.silver);
    player_.clearCharacterLists();
    CharObject& character = *player_.character;
    stampCreation(character);
    character.idx50.set(spec.idx50);
    writeStat(character, CharacterWrite::HonourSecond, spec.leaderHonour);
    // The honour cells enter the currency checks.
    CurrencyGuard::rebuildChecks(character);
    for (std::size_t building = 0; building < spec.buildings.size(); ++building)
        writeStat(character, CharacterWrite::Building1 + static_cast<int>(building), spec.buildings[building]);
    character.aid.set(spec.account.accid);
    CharacterChecks::storePlayCount(character, kPlayCount);
    engine::Random::seed(spec.seed);
    if (!addSquadHeroes(spec.heroes, spec.heroLevel) || !addBagItems(spec.items)) return false;
    character.trd.set(CharacterChecks::trd(character));
    // The boss and race-point timers and the timed items start as creation starts them.
    character.tbsck.set(CharacterChecks::tbsck(character));
    character.tck.set(CharacterChecks::tck(character));
    // No blessing points and no combat power yet, each with its check, as creation leaves them.
    character.dv1.set(CharacterChecks::dv1(character));
    character.lcck.set(combatPowerCheck(character.lc.get()));
    character.lmr.set(computeLmr(character));
    character.cll.set(computeCll(character));
    storeCheckWords(character);
    // Creation stamps the chest counters' check too; without it every chest write is refused.
    ChestStamps::storeCheck(player_);
    freshProgress(player_);
    if (spec.account.accid > 0 && !linkAccount(spec.account)) return false;
    // The chests join the save-all, so the folder gets the whole character or none of it.
    SaveBatch batch;
    bool written = CharacterSaves::saveAll(player_);
    pugi::xml_document chest;
    EmptyChest::build(chest, character, 0);
    for (const int code : kEmptyChests)
        written = writeSaveFile(player_, SaveFileNames::chestFile(character.id.get(), code), chest) && written;
    if (batch.commit() && written) return true;
    engine::logError(kTag, "the save files could not all be written");
    return false;
}

void PreparedCharacter::stampCreation(CharObject& character) {
    // Creation stamps the device clock it runs at: the entry time and the last clock seen.
    const auto now = static_cast<std::uint32_t>(engine::Clock::deviceSeconds());
    character.tc.set(now);
    character.hti.set(now);
    const engine::LocalDate today = engine::Clock::localDate();
    character.idr.set(kIdentityLead * 10'000'000 + today.month * 100'000 + today.day * 1'000 + kIdentityTail);
    character.cktc.set(kStartCktc);
}

bool PreparedCharacter::addSquadHeroes(int count, int level) {
    HeroFactory factory(player_);
    for (int slot = 1; slot <= count; ++slot) {
        const HeroObjectOpen* definition = randomPlayerClass(player_.heroDefs);
        if (!definition) {
            engine::logError(kTag, "no hero definitions are loaded");
            return false;
        }
        const int type = definition->i.get();
        HeroObject* hero = factory.newHero(nullptr, type, kHeroGrade, kHeroMode, newHeroCheck(kHeroMode, kHeroGrade, type), true);
        if (!hero) {
            engine::logError(kTag, "the hero factory refused hero type %d", type);
            return false;
        }
        hero->i.set(slot);
        if (!raiseHero(*hero, level)) {
            engine::logError(kTag, "the hero's level %d was refused", level);
            return false;
        }
        storeCheckWords(*hero);
        player_.squad.pushBack(hero);
    }
    return true;
}

void PreparedCharacter::freshProgress(PlayerClass& player) {
    for (const auto& [id, archi] : player.archiDefs) {
        archi->done.set(false);
        archi->claimed.set(false);
        archi->staticCheck.set(getStaticCk(kStaticArchi, nullptr, archi, nullptr, nullptr, nullptr, nullptr));
    }
    for (const auto& [id, quest] : player.questDefs) {
        quest->claimed.set(false);
        quest->completed.set(false);
        quest->accepted.set(false);
        quest->staticCheck.set(getStaticCk(kStaticQuest, nullptr, nullptr, quest, nullptr, nullptr, nullptr));
    }
    for (const auto& [id, world] : player.worldDefs) {
        world->countdown.set(0);
        world->counter.set(0);
        world->progressCheck.set(getWorldCk(world));
    }
}

bool PreparedCharacter::linkAccount(const PreparedAccount& account) {
    // The first-run default with the account in it: the game still draws its own date window
    // from its clock on the first start, as it does for a new device.
    EnvelopeRead defaults = SaveEnvelope::readFile(ConfigStore::kConfigDefault, player_.saveKey);
    if (!defaults) {
        engine::logError(kTag, "no first-run config to link the account into");
        return false;
    }
    pugi::xml_node record = defaults.document->child("at").child("a");
    const auto put = [&record](const char* name, const std::string& value) {
        pugi::xml_attribute attribute = record.attribute(name);
        if (!attribute) attribute = record.append_attribute(name);
        attribute.set_value(value.c_str());
    };
    put("accid", std::to_string(account.accid));
    put("xuser", account.user);
    put("xpass", account.pass);
    player_.hasAccount.set(true);
    ConfigStore::saveIni(player_);
    if (SaveEnvelope::write(*defaults.document, ConfigStore::kConfigFileName, player_.saveKey) &&
        engine::UserDefault::getInstance()->flush())
        return true;
    engine::logError(kTag, "the account could not be written");
    return false;
}

bool PreparedCharacter::raiseHero(HeroObject& hero, int level) {
    if (level > 1 && writeHeroField(hero, *player_.character, HeroWrite::Level, level) == kGuardSentinel) return false;
    // The points its levels earned, spent evenly as a player would spread them.
    const int pool = level * kPotentialPerLevel;
    const int lines = static_cast<int>(hero.potentialPoints.size());
    for (int k = 0; k < lines; ++k) hero.potentialPoints[static_cast<std::size_t>(k)].set(pool / lines + (k < pool % lines ? 1 : 0));
    spendSkillPoints(hero, level);
    return true;
}

void PreparedCharacter::spendSkillPoints(HeroObject& hero, int points) {
    // One level at a time round the skills, as a player would press "+" on each in turn,
    // each up to its cap; skills without levels or of no hero type take no points.
    bool raised = true;
    while (points > 0 && raised) {
        raised = false;
        for (SkillObject* skill : hero.skills) {
            const SkillObjectOpen* definition = player_.skillDefs.objectForKey(skill->a.get());
            if (points == 0 || !definition || definition->m.get() <= 0 || definition->h.get() <= 0 ||
                skill->b.get() >= definition->m.get())
                continue;
            skill->b.set(skill->b.get() + 1);
            --points;
            raised = true;
        }
    }
}

bool PreparedCharacter::addBagItems(const std::vector<int>& definitions) {
    ItemFactory factory(player_);
    for (const int id : definitions) {
        ItemObjectOpen* definition = player_.itemDefs.objectForKey(id);
        if (!definition) {
            engine::logError(kTag, "no item definition %d", id);
            return false;
        }
        ItemObject* item =
            factory.newItem(definition, 1, 0, 0, false, 0, 0, newItemFirstCheck(0, 1, 0, id), 0, newItemSecondCheck(0));
        if (!item) {
            engine::logError(kTag, "item %d does not fit the bag", id);
            return false;
        }
        // Saved items carry where they came from; these came with the character.
        factory.addFridx(item, kItemSource, addFridxCheck(id, kItemSource));
    }
    return true;
}

}  // namespace game
