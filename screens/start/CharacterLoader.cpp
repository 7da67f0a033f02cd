/*
 * Loads the character's items, heroes, achievements and quests from six save files and stops at
 * the first thing that does not agree. An empty optional means success, so each reader either
 * passes control on or returns the refusal to show. Every accepted item and hero adds its check
 * word to the running sum of its file, which is compared with the file's summary at the end.
 * Records in an older format have their words brought up to date on the way, with the sum
 * corrected to match. The character record must already be in place, and a refused load leaves the
 * player's lists partly filled.
 */
#include "screens/start/CharacterLoader.h"

#include <algorithm>
#include <array>

#include "core/ArchiObjectOpen.h"
#include "core/CharacterChecks.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GameConstants.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedAccess.h"
#include "core/HeroCap.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/QuestObjectOpen.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "core/SaveFilesReader.h"
#include "core/SaveNodeReader.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/Log.h"
#include "screens/start/WornSlotRule.h"

namespace game {
namespace {

constexpr const char* kTag = "mychar";
constexpr int kTextDataError = 322;
constexpr int kTextAchievements = 282;
constexpr int kBagState = 0;
constexpr int kWornState = 1;
constexpr int kCardSlotState = 11;
// A line with this option may hold a value of at most kLimitOptionMost: 2 passes, 3 is refused.
constexpr int kLimitOption = 163;
constexpr int kLimitOptionMost = 2;
/// Option 163 is limited on equipment only (types below 31).
constexpr int kLimitedTypesBelow = 31;
constexpr int kLimitedLines = 6;
// Rebirths beyond this number each raise the cap of every skill by one.
constexpr int kSkillBonusFromRebirths = 4;
constexpr int kMostHeroLevel = 150;
constexpr int kMostBonusCount = 5;
constexpr int kPotentialPerLevel = 5;
constexpr std::size_t kMostBonds = 3;

/// The tags put before text 322 when a file's summary value disagrees.
struct SummaryTags {
    const char* vl2;
    const char* vl;
    const char* vl5;
};
constexpr SummaryTags kItemFileTags{"[DATAIT013] ", "[DATAIT014] ", ""};
// Indexed by the hero file's kind, 0 to 2.
constexpr std::array<SummaryTags, 3> kHeroFileTags{{
    {"[DATAITIN013] ", "[DATAITIN014] ", "[CE]"},
    {"[DATAITIN013_2] ", "[DATAITIN014_2] ", "[CE]"},
    {"[DATAITIN013_3] ", "[DATAITIN014_3] ", "[CE3]"},
}};

// Null stands for "no fault". Callers test the pointer and not the text, so a fault refuses the
// load whatever its tag says.
const char* tagFor(FileCheckFault fault, const SummaryTags& tags) {
    switch (fault) {
        case FileCheckFault::Vl2: return tags.vl2;
        case FileCheckFault::Vl: return tags.vl;
        case FileCheckFault::Vl5: return tags.vl5;
        case FileCheckFault::None: break;
    }
    return nullptr;
}

/// When several summaries are present the last one counts; none reads as all 0.
pugi::xml_node lastChild(const pugi::xml_node& root, const char* name) {
    pugi::xml_node found;
    for (const pugi::xml_node& child : root.children(name)) found = child;
    return found;
}

// A file that did not open gives a null node: loops over it run zero times and its attributes read
// 0, so the caller reaches the summary check with nothing summed. The node only points into the
// document, so the EnvelopeRead has to outlive it.
pugi::xml_node rootOf(const EnvelopeRead& file) { return file ? file.document->child("at") : pugi::xml_node(); }

std::uint32_t word(std::int32_t value) { return static_cast<std::uint32_t>(value); }

}  // namespace

// --- the six files

std::optional<LoadRefusal> CharacterLoader::load() {
    // Without a character there is no id to build file names from.
    if (!player_.character) return elementRefusal();
    // Loading again must not add to the entries of an earlier load.
    player_.clearCharacterLists();
    if (auto refused = readItemFile()) return refused;
    // The order of kinds matters: the card-slot limit is tested with file 0, and the hero counts
    // with file 2, when all three files have been read.
    for (int kind = 0; kind < 3; ++kind) {
        if (auto refused = readHeroFile(kind)) return refused;
    }
    if (auto refused = readArchiFile()) return refused;
    return readQuestFile();
}

std::optional<LoadRefusal> CharacterLoader::readItemFile() {
    const CharObject& character = *player_.character;
    const EnvelopeRead file = source_.open(SaveFileNames::itemFile(character.id.get()), player_.saveKey);
    const pugi::xml_node root = rootOf(file);
    FileCheck sum(SaveFileKind::Item);
    for (const pugi::xml_node& element : root.children("a")) {
        ItemObject* item = getItemFromXml(element, sum);
        if (item == nullptr) return elementRefusal();
        // A card-slot item belongs in the squad file; here it is dropped.
        if (item->e.get() == kCardSlotState) continue;
        // By now the item is already in the file's sum, including one dropped just above; the sum
        // has to cover what the file lists, not what is kept.
        player_.bag.pushBack(item);
        // Items in another state join the bag without this update.
        if (item->e.get() == kBagState) services_.updateBox(item, true);
    }
    const pugi::xml_node summary = lastChild(root, "a2");
    // These stamps go to the player before the summary is verified, so they stay set even when the
    // file is then refused.
    player_.vl4_2.set(summary.attribute("vl4_2").as_int());
    player_.vl4_22.set(summary.attribute("vl4_22").as_int());
    player_.vl4_2222.set(summary.attribute("vl4_2222").as_int());
    player_.vl4_22222.set(summary.attribute("vl4_22222").as_int());
    player_.vl4_ck.set(summary.attribute("vl4_ck").as_uint());
    if (const char* tag = tagFor(sum.verify(summary, character), kItemFileTags)) return refusal(tag);
    return std::nullopt;
}

// Heroes and the card-slot items under "a3" share one sum. Items there in any other state are
// checked and summed but not kept.
std::optional<LoadRefusal> CharacterLoader::readHeroFile(int kind) {
    const CharObject& character = *player_.character;
    const EnvelopeRead file = source_.open(SaveFileNames::heroFile(character.id.get(), kind), player_.saveKey);
    const pugi::xml_node root = rootOf(file);
    FileCheck sum(SaveFileKind::Hero, kind);
    for (const pugi::xml_node& element : root.children("a")) {
        if (getHeroFromXml(element, sum) == nullptr) return elementRefusal();
    }
    for (const pugi::xml_node& element : root.child("a3").children("a")) {
        ItemObject* item = getItemFromXml(element, sum);
        if (item == nullptr) return elementRefusal();
        if (item->e.get() == kCardSlotState) player_.cardSlots.pushBack(item);
    }
    // The lists were cleared in load(), so after file 0 the size is the number this file brought
    // in.
    if (kind == 0 && static_cast<int>(player_.cardSlots.size()) > kMostCardSlotItems) {
        return refusal("[DATAITININ013] ");
    }
    if (kind == 2) {
        if (auto refused = checkHeroCounts()) return refused;
    }
    const SummaryTags& tags = kHeroFileTags[static_cast<std::size_t>(kind)];
    if (const char* tag = tagFor(sum.verify(lastChild(root, "a2"), character), tags)) return refusal(tag);
    return std::nullopt;
}

// The building 2 level decides how many heroes are allowed, so it is verified first. If that fails
// the refusal is silent and carries no text.
std::optional<LoadRefusal> CharacterLoader::checkHeroCounts() {
    CharObject* character = player_.character.get();
    const int level = services_.gsxxxxxxxxxxxxt(CharacterRead::Building2, character, kGuardedReadPlaceholder,
                                                accessorCheck(CharacterRead::Building2, kGuardedReadPlaceholder));
    if (!services_.gsxxxxxxxxxxxxtck(CharacterRead::Building2, character, level, accessorCheck(CharacterRead::Building2, level))) {
        engine::logTagged(kTag, "building 2 level does not verify");
        LoadRefusal silent;
        silent.silent = true;
        return silent;
    }
    if (!HeroCap::allows(static_cast<int>(player_.heroes.size()), level)) return refusal("[HERO013]");
    const int squad = static_cast<int>(player_.squad.size());
    if (squad > kMostSquadHeroes) {
        // The tag shows the squad size plus 20: a refused squad of 8 reads "[HEROIN014_28]".
        return refusal(formatText("[HEROIN014_%d]", squad + 20));
    }
    return std::nullopt;
}

// Two tests: the file's own, then the terms of all claimed achievements added up against cah. A
// new character has cah 0 and nothing claimed, so both sides are 0. The sum is unsigned and may
// wrap, which is why cah is converted before comparing.
std::optional<LoadRefusal> CharacterLoader::readArchiFile() {
    const CharObject& character = *player_.character;
    bool passed = SaveFilesReader::readArchiFile(player_, source_);
    std::uint32_t claimed = 0;
    for (const auto& [id, archi] : player_.archiDefs) {
        if (archi->claimed.get()) claimed += CharacterChecks::archiClaimTerm(*archi);
    }
    // When the file itself has failed, the mismatch is not logged as well.
    if (passed && claimed != word(character.cah.get())) {
        engine::logTagged(kTag, "claimed achievements do not match cah");
        passed = false;
    }
    if (passed) return std::nullopt;
    player_.sharedText.set(formatText("[%s] %s", services_.getText(kTextAchievements).c_str(),
                                      services_.getText(kTextDataError).c_str()));
    return LoadRefusal{.text = player_.sharedText.str()};
}

// Works like readArchiFile(), with the claimed quests' terms held against cqt.
std::optional<LoadRefusal> CharacterLoader::readQuestFile() {
    const CharObject& character = *player_.character;
    bool passed = SaveFilesReader::readQuestFile(player_, source_);
    std::uint32_t claimed = 0;
    for (const auto& [id, quest] : player_.questDefs) {
        if (quest->claimed.get()) claimed += CharacterChecks::questClaimTerm(*quest);
    }
    if (passed && claimed != word(character.cqt.get())) {
        engine::logTagged(kTag, "claimed quests do not match cqt");
        passed = false;
    }
    if (passed) return std::nullopt;
    return refusal("");
}

// --- elements

ItemObject* CharacterLoader::getItemFromXml(const pugi::xml_node& element, FileCheck& sum) {
    // Null stands for unreadable as well as not accepted; callers turn both into a refusal of the
    // whole load.
    ItemObject* item = SaveNodeReader(player_, *player_.character).readItem(element);
    if (item == nullptr || !acceptItem(*item, sum)) return nullptr;
    return item;
}

// The order is fixed: old words are updated first, because the later tests expect current ones,
// and the item joins the sum only after passing.
bool CharacterLoader::acceptItem(ItemObject& item, FileCheck& sum) {
    if (player_.character->ver.get() <= kLegacyItemVersion) {
        const auto current = word(services_.getItemCk2(&item));
        // Only a word that matches the old formula is replaced; any other mismatch is left as it
        // is. If the old word is 1000 and the current one 900, 100 is added here and 900 at the
        // end, together the 1000 the old file counted.
        if (item.ck.get() != current && item.ck.get() == sxxxxxxxxxxxxt222(item)) {
            // The old writer summed the old word; the difference keeps the file's sum whole.
            sum.add(item.ck.get() - current);
            item.ck.set(current);
            item.ck4.set(word(services_.getItemCk4(&item)));
            // Without this the item would fail the option check word test below.
            item.u.set(itemThirdCheck(item));
        }
    }
    if (item.m.get() < 1) {
        engine::logTagged(kTag, "item %d: no acquisition mark", item.a.get());
        return false;
    }
    if (item.u.get() != itemThirdCheck(item)) {
        engine::logTagged(kTag, "item %d: option check word does not match", item.a.get());
        return false;
    }
    // An item without a definition skips the limit here, whereas acceptWornItems() refuses it.
    const ItemObjectOpen* definition = player_.itemDefs.objectForKey(item.a.get());
    if (definition != nullptr && definition->t.get() < kLimitedTypesBelow) {
        // The limit applies to each line by itself, not to the lines added together.
        for (int line = 0; line < kLimitedLines; ++line) {
            if (readItemValue(item, ItemCode::FirstOptionCode + line) == kLimitOption &&
                readItemValue(item, ItemCode::FirstOptionValue + line) > kLimitOptionMost) {
                engine::logTagged(kTag, "item %d: option %d above its limit", item.a.get(), kLimitOption);
                return false;
            }
        }
    }
    // The word is computed from the item's present values and not taken from its stored ck, so a
    // changed value shows up in the file's sum.
    sum.add(word(services_.getItemCk2(&item)));
    return true;
}

// Worn items and skills are tested before the hero enters any list. The limits are tested after
// that, so a hero refused there stays in player_.heroes while the load as a whole is refused.
HeroObject* CharacterLoader::getHeroFromXml(const pugi::xml_node& element, FileCheck& sum) {
    HeroObject* hero = SaveNodeReader(player_, *player_.character).readHero(element);
    if (hero == nullptr || !acceptWornItems(*hero, sum)) return nullptr;
    const std::optional<int> skillLevels = skillLevelSum(*hero);
    if (!skillLevels) return nullptr;
    if (player_.character->ver.get() < kLegacyHeroVersion) {
        const auto current = word(services_.getHeroCk2(hero));
        // The old word is the current one plus a fixed number. Adding the difference here and the
        // current word at the end gives the file's sum the old word.
        if (hero->ck.get() != current && hero->ck.get() == current + constants::kLegacyHeroCkAdd) {
            sum.add(hero->ck.get() - current);
            hero->ck.set(current);
            hero->ck4.set(word(services_.getHeroCk4(hero)));
        }
    }
    if (hero->bonds.size() > kMostBonds) {
        engine::logTagged(kTag, "hero %d: more than %zu bonds", hero->a.get(), kMostBonds);
        return nullptr;
    }
    player_.heroes.pushBack(hero);
    // Slots count from 1; a hero with 0 or less is owned but not in the squad.
    if (hero->i.get() >= 1) player_.squad.pushBack(hero);
    if (!isWithinLimits(*hero, *skillLevels)) return nullptr;
    sum.add(word(services_.getHeroCk2(hero)));
    return hero;
}

// Reduces the hero's items to those really worn, each in a slot its type allows. They are
// collected in a second list because hero.it must not change while it is being looped over.
bool CharacterLoader::acceptWornItems(HeroObject& hero, FileCheck& sum) {
    engine::RefVector<ItemObject> kept;
    for (ItemObject* item : hero.it) {
        // The item is summed before its slot may be rewritten, and also if it is dropped on the
        // next line.
        if (!acceptItem(*item, sum)) return false;
        if (item->e.get() != kWornState) continue;
        const ItemObjectOpen* definition = player_.itemDefs.objectForKey(item->a.get());
        if (definition == nullptr) return false;
        // The rule may return a slot other than the stored one, and the returned one is kept.
        const std::optional<int> slot = WornSlotRule::slotFor(definition->t.get(), item->f.get());
        if (!slot) {
            engine::logTagged(kTag, "hero %d: item %d may not sit in slot %d", hero.a.get(), item->a.get(), item->f.get());
            return false;
        }
        // A positive p ties the item to that hero type; with 0 or less any hero may wear it.
        if (definition->p.get() > 0 && definition->p.get() != hero.a.get()) {
            engine::logTagged(kTag, "hero %d: item %d belongs to hero type %d", hero.a.get(), item->a.get(),
                              definition->p.get());
            return false;
        }
        item->f.set(*slot);
        kept.pushBack(item);
    }
    // Counted after the items in other states were dropped, so those do not use up the limit.
    if (static_cast<int>(kept.size()) > kMostWornItems) return false;
    hero.it.clear();
    for (ItemObject* item : kept) hero.it.pushBack(item);
    return true;
}

// With 6 rebirths the bonus is 2, so a skill whose maximum is 10 may stand at 12; with 3 rebirths
// it is 0. A hero without skills gives 0, which is a valid sum, so the caller has to test the
// optional and not the number.
std::optional<int> CharacterLoader::skillLevelSum(HeroObject& hero) {
    const int rebirths = readHeroValue(hero, HeroRead::Rebirths);
    const int bonus = std::max(rebirths - kSkillBonusFromRebirths, 0);
    int total = 0;
    for (const SkillObject* skill : hero.skills) {
        const SkillObjectOpen* definition = player_.skillDefs.objectForKey(skill->a.get());
        const int level = skill->b.get();
        if (definition == nullptr || level < 0 || level > definition->m.get() + bonus) {
            engine::logTagged(kTag, "hero %d: skill %d at level %d", hero.a.get(), skill->a.get(), level);
            return std::nullopt;
        }
        total += level;
    }
    return total;
}

// Level 20 with 2 rebirths and a second bonus of 1 allows 5 * 23 = 115 potential points; a first
// bonus of 3 allows 25 skill levels. The values are widened to 64 bits so that extreme stored
// numbers cannot overflow in these sums.
bool CharacterLoader::isWithinLimits(HeroObject& hero, int skillLevels) {
    const std::int64_t level = readHeroValue(hero, HeroRead::Level);
    const std::int64_t rebirths = readHeroValue(hero, HeroRead::Rebirths);
    const std::int64_t bonus1 = readHeroValue(hero, HeroRead::BonusValue1);
    const std::int64_t bonus2 = readHeroValue(hero, HeroRead::BonusValue2);
    std::int64_t points = 0;
    bool negative = false;
    for (const IntCell& cell : hero.potentialPoints) {
        points += cell.get();
        // Tracked separately because a negative cell could hide an excess: -100 and 150 add up to
        // a harmless 50.
        negative = negative || cell.get() < 0;
    }
    const bool valid = level <= kMostHeroLevel && points <= kPotentialPerLevel * (level + rebirths + bonus2) &&
                       skillLevels <= level + rebirths + bonus1 && bonus1 <= kMostBonusCount &&
                       bonus2 <= kMostBonusCount && !negative;
    if (!valid) engine::logTagged(kTag, "hero %d: values beyond their limits", hero.a.get());
    return valid;
}

// The qualifier is needed: inside the class the plain name finds this one-argument member, not the
// free function.
std::uint32_t CharacterLoader::sxxxxxxxxxxxxt222(ItemObject& item) const {
    return game::sxxxxxxxxxxxxt222(item, *player_.character);
}

// --- helpers

int CharacterLoader::readHeroValue(HeroObject& hero, int code) {
    return services_.hsxxxxxxxxxxxxt(code, &hero, player_.character.get(), kGuardedReadPlaceholder,
                                     accessorCheck(code, kGuardedReadPlaceholder), nullptr);
}

// The code is passed both plain and multiplied by kItemScale, and the check word covers both along
// with the item's own number.
int CharacterLoader::readItemValue(ItemObject& item, int code) {
    const int scaledCode = code * kItemScale;
    return services_.gxxxxxxxxxxxxt(code, scaledCode, &item, player_.character.get(),
                                    itemReadCheck(code, scaledCode, item.a.get()));
}

// The message is built in the player's shared text and copied into the refusal, so the shared text
// keeps the latest one.
LoadRefusal CharacterLoader::refusal(const std::string& tag) {
    player_.sharedText.set(tag + services_.getText(kTextDataError));
    return LoadRefusal{.text = player_.sharedText.str()};
}

// Leaves the shared text alone and carries the character's id as the value, or 0 when there is no
// character.
LoadRefusal CharacterLoader::elementRefusal() {
    const int id = player_.character ? player_.character->id.get() : 0;
    return LoadRefusal{.value = id, .text = services_.getText(kTextDataError)};
}

}  // namespace game
