/*
 * Turns a name into a fresh character record with starter heroes and items, reads it back in
 * stages, and either keeps it or leaves a version-0 record behind. createHero drives it all inside
 * one save batch: the writing steps run first, then the check stages, and the first stage that
 * fails ends the run through abandon(). Guarded values pass through write() and read() with a
 * check word, while plain cells are set directly. As stages pass they also raise two tallies in
 * the shared CreationCells, and these must end exactly on the targets fixed before the start. Each
 * check word is stored after the values it is computed from, so reordering steps can make a later
 * read-back fail.
 */
#include "screens/start/CharacterCreator.h"

#include <iterator>
#include <memory>

#include "core/ArchiObjectOpen.h"
#include "core/CharacterChecks.h"
#include "core/CharacterFields.h"
#include "core/Checksums.h"
#include "core/CombatPowerCheck.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/EmptyChest.h"
#include "core/FieldCodes.h"
#include "core/GameConstants.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedAccess.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClassPool.h"
#include "core/QuestObjectOpen.h"
#include "core/RandomDraws.h"
#include "core/SaveBatch.h"
#include "core/SaveFileWriter.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "items/FactoryChecks.h"
#include "items/HeroFactory.h"

namespace game {
namespace {

namespace k = constants;
// Entries 0 and 1 are the tally gains and entries 2 to 4 the coefficients in targetsWord(); a
// table of another length stops the build.
static_assert(std::size(k::kCreationTally) == 5);

constexpr const char* kTag = "createchar";
// Added once, by checkCurrenciesAndKeys().
constexpr int kFirstTallyGain = k::kCreationTally[0];
// Added twice, by checkAfterSaving() and by checkTalliedValues().
constexpr int kSecondTallyGain = k::kCreationTally[1];
/// The second tally grows once after the saves are read back and once more after the
/// remaining values are.
constexpr int kSecondTallySteps = 2;

constexpr int kStartSilverUnits = 10;
constexpr int kStartCktc = 5;
constexpr int kStarterHeroGrade = 1;
constexpr int kStarterHeroMode = 1;
// The first hero lands in slot 4, 5 or 6 and the second in 1, 2 or 3. The ranges do not overlap,
// so the two can never claim the same slot.
constexpr int kFirstHeroSlots = 4;
constexpr int kSecondHeroSlots = 1;
constexpr int kFirstItem = 1;
constexpr int kFirstItemTier = 2;
constexpr int kFirstItemLineCount = 6;

/// The progress values run on in code order from the first siege counter.
constexpr int kProgressFields = 7;
// Read back as consecutive codes from Building1, so those codes have to stay adjacent.
constexpr int kBuildings = 5;

/// An option line item 1 must carry: its code, the line it goes to (0-based) and its value.
struct RequiredLine {
    int optionCode;
    int line;
    int value;
};
// Lines count from 0, so code 156 goes to the fifth line and 157 to the sixth, each with value 4.
constexpr std::array<RequiredLine, 2> kFirstItemLines{{{156, 4, 4}, {157, 5, 4}}};

/// The guarded starting values before the currencies, in writing order: level,
/// experience, rebirths, the honour kinds and true qi, the buildings, the progress values.
struct GuardedStart {
    int writeCode;
    int value;
};
using W = CharacterWrite;
// The row count is spelled out: 6 + 5 + 7 = 18. With a row missing the array would still compile
// and end in a zeroed row, which would be written as code 0.
constexpr std::array<GuardedStart, 18> kGuardedStarts{{
    {W::Level, 1}, {W::Experience, 0}, {W::Rebirths, 0}, {W::HonourFirst, 0}, {W::HonourSecond, 0}, {W::TrueQi, 0},
    {W::Building1, 1}, {W::Building2, 0}, {W::Building3, 0}, {W::Building4, 0}, {W::Building5, 0},
    {W::SiegeFirst, 0}, {W::SiegeSecond, 0}, {W::BattleArray, 0}, {W::RacePoints, 0}, {W::RaceWeek, 0},
    {W::SummonCounter, 0}, {W::RewardCounter, 0},
}};

// Hands its argument back so that checks can be chained with &&; the chain stops at the first
// failure, and the log then names just that one.
bool expect(bool holds, const char* what) {
    if (!holds) engine::logTagged(kTag, "creation check failed: %s", what);
    return holds;
}

// Check words are compared as unsigned; a negative int converts modulo 2^32, so equal bit patterns
// stay equal.
std::uint32_t word(int value) { return static_cast<std::uint32_t>(value); }

// Weighted sum of both targets plus a constant. The arithmetic is unsigned, so a large product
// wraps instead of overflowing.
std::uint32_t targetsWord(const CreationCells& cells) {
    return word(k::kCreationTally[2]) * word(cells.firstTarget.get()) +
           word(k::kCreationTally[3]) * word(cells.secondTarget.get()) + word(k::kCreationTally[4]);
}

}  // namespace

// --- the creation screen's cells

void CreationCells::fill() {
    // The tallies start at 200 and 5000. The targets are those numbers plus the gains a full run
    // adds: one first gain, two second gains. A creation moves the tallies, so they have to be
    // filled again before another run can start from these values.
    premiumTally.set(kStartPremium);
    silverRestTally.set(kStartSilverRest);
    firstTarget.set(kStartPremium + kFirstTallyGain);
    secondTarget.set(kStartSilverRest + kSecondTallySteps * kSecondTallyGain);
    sealTargets();
}

// Has to follow any change to a target; with a stale word targetsHold() is false and createHero()
// stops before touching the character.
void CreationCells::sealTargets() { targetsCheck.set(targetsWord(*this)); }

// Covers the two targets, not the tallies, which are expected to move while a creation runs.
bool CreationCells::targetsHold() const { return targetsCheck.get() == targetsWord(*this); }

// --- file names

std::string CharacterCreator::chestFileName(int characterId, int chestCode) {
    // For character 1 and chest 22 the name ends in "_1_22.jcc". The leading backslash is part of
    // the name.
    return formatText("\\amm_fdwa097272zpypzq_%u_%u.jcc", static_cast<unsigned>(characterId),
                      static_cast<unsigned>(chestCode));
}

// Differs from chestFileName() in both prefix and extension, so removing these files cannot hit a
// new chest file that carries the same number.
std::string CharacterCreator::legacyContainerFileName(int characterId, int number) {
    return formatText("\\wyqe170423itemin_%d_%d.xml", characterId, number);
}

// --- createHero

bool CharacterCreator::createHero(const std::string& name) {
    // Both refusals come before startRecord(), so the character already in memory stays as it was.
    // The toast belongs to this one; the next only logs.
    if (!existingRecordHolds()) {
        services_.openMessage(kInvalidDataToast);
        return false;
    }
    if (!cells_.targetsHold()) {
        engine::logTagged(kTag, "starting cells do not hold");
        return false;
    }
    // Copied now because the tallies move during the checks. After the first stage the premium
    // tally is 200 plus the gain, while the character's premium must still read 200.
    startPremium_ = cells_.premiumTally.get();
    startSilverRest_ = cells_.silverRestTally.get();
    // The new character's files replace the old character's together: a kill mid-way
    // leaves one character whole, never a mix.
    SaveBatch unit;
    startRecord();
    writeStartingValues(name);
    createStarterHeroes();
    createStarterItems();
    writeCounters();
    // The stages depend on their order: the first one saves, the second reads again after that
    // save, and each gain is added only once its stage has passed. The closing comparison
    // therefore holds only if all the gains were added.
    const bool kept = checkCurrenciesAndKeys() && checkAfterSaving() && resetAchievements() && checkTalliedValues() &&
                      resetQuestsAndWorlds() &&
                      expect(cells_.premiumTally.get() == cells_.firstTarget.get() &&
                                 cells_.silverRestTally.get() == cells_.secondTarget.get(),
                             "tallies");
    // The batch is committed on this path too, because abandon() has saved the version-0 record
    // that is to take the place of whatever the stages saved before.
    if (!kept) {
        abandon();
        unit.commit();
        return false;
    }
    finishCreation();
    unit.commit();
    return true;
}

// Refuses only when both words are wrong and the record is not a first-run one. A single matching
// word is enough, and having no character at all also passes.
bool CharacterCreator::existingRecordHolds() const {
    const CharObject* character = player_.character.get();
    if (character == nullptr) return true;
    const bool ckBroken = character->ck.get() != word(services_.getData2Ck(player_.character.get()));
    const bool ck4Broken = character->ck4.get() != word(services_.getData4Ck(player_.character.get()));
    return !(ckBroken && ck4Broken && !CharacterChecks::isFirstRunRecord(*character));
}

// Assigning the new record destroys the old one, so a reference taken earlier would dangle; the
// later methods each take their own. The id is set here because the sit value and the file names
// are derived from it.
void CharacterCreator::startRecord() {
    player_.character = std::make_unique<CharObject>();
    player_.character->id.set(kCharacterId);
    player_.clearCharacterLists();
}

void CharacterCreator::writeStartingValues(const std::string& name) {
    CharObject& c = *player_.character;
    const engine::LocalDate today = engine::Clock::localDate();
    // Nine digits: 11-98, the month, the day, then 000-998.
    const int lead = 11 + RandomDraws::pickIndex(88);
    // With lead 57, month 8, day 3 and a last draw of 42 this gives 570803042. The largest result,
    // 981231998, still fits in an int.
    c.idr.set(lead * 10'000'000 + today.month * 100'000 + today.day * 1'000 + RandomDraws::pickIndex(999));
    c.ver.set(kVersion);
    c.map.set(1);
    c.cktc.set(kStartCktc);
    c.sch.set(RandomDraws::wrap(kScrambleKeyMax));
    // A multiple of id + 1, which checkCurrenciesAndKeys() tests again. With id 1 a draw of 7
    // gives 14, and an odd number would be refused.
    c.sit.set(RandomDraws::wrap(kScrambleOffsetFactorMax) * (c.id.get() + 1));
    c.name.set(name);
    // One clock reading serves both stamps, so they start out equal.
    const auto now = static_cast<std::uint32_t>(engine::Clock::deviceSeconds());
    c.tc.set(now);
    c.hti.set(now);
    for (const GuardedStart& start : kGuardedStarts) write(start.writeCode, start.value);
    // The check words from here on are computed from the record as it stands, after the stamps and
    // guarded values and before the currencies. The chest stamp word is stored on the player, not
    // on the character.
    c.dv1.set(CharacterChecks::dv1(c));
    c.tbsck.set(CharacterChecks::tbsck(c));
    c.lcck.set(combatPowerCheck(c.lc.get()));
    c.tck.set(CharacterChecks::tck(c));
    player_.vl4_ck.set(CharacterChecks::chestStampCheck(player_, c));
    // Both currency amounts come from the tallies, which is right only while no stage has raised
    // them yet.
    write(CharacterWrite::Premium, cells_.premiumTally.get());
    write(CharacterWrite::SilverUnits, kStartSilverUnits);
    write(CharacterWrite::SilverRest, cells_.silverRestTally.get());
}

// Each round draws its own type, so both heroes may be of the same one. With no hero types, or
// when a hero is not created, creation still goes on: no later stage looks at the squad.
void CharacterCreator::createStarterHeroes() {
    for (const int firstSlot : {kFirstHeroSlots, kSecondHeroSlots}) {
        const HeroObjectOpen* type = randomPlayerClass(player_.heroDefs);
        if (type == nullptr) {
            engine::logTagged(kTag, "no hero types to start with");
            return;
        }
        const int heroType = type->i.get();
        HeroObject* hero = services_.newHero(nullptr, heroType, kStarterHeroGrade, kStarterHeroMode,
                                             newHeroCheck(kStarterHeroMode, kStarterHeroGrade, heroType), true);
        if (hero == nullptr) {
            engine::logTagged(kTag, "starter hero of type %d was not created", heroType);
            continue;
        }
        placeStarterHero(hero, firstSlot);
    }
}

void CharacterCreator::placeStarterHero(HeroObject* hero, int firstSlot) {
    // The words are tested before the slot is written, since storing fresh ones afterwards would
    // cover up a mismatch.
    if (hero->ck.get() != word(services_.getHeroCk2(hero)) || hero->ck4.get() != word(services_.getHeroCk4(hero))) {
        engine::logTagged(kTag, "starter hero %d does not verify; it keeps no slot", hero->a.get());
        return;
    }
    // A roll of 50 gives offset 1, so the first hero, whose slots start at 4, goes to slot 5.
    const int roll = RandomDraws::percentile();
    const int offset = roll < 33 ? 0 : roll < 66 ? 1 : 2;
    hero->i.set(firstSlot + offset);
    // Taken again so that both words describe the hero with its new slot.
    hero->ck.set(word(services_.getHeroCk2(hero)));
    hero->ck4.set(word(services_.getHeroCk4(hero)));
    player_.squad.pushBack(hero);
}

// A missing definition skips the whole row, a failed creation just the one copy, and neither
// abandons the character. The row {609, 2, 1} makes two separate items, while {601, 1, 50} makes
// one with 50 as its level argument.
void CharacterCreator::createStarterItems() {
    for (const StarterItem& starter : kStarterItems) {
        ItemObjectOpen* definition = player_.itemDefs.objectForKey(starter.definitionId);
        if (definition == nullptr) {
            engine::logTagged(kTag, "starter item %d has no definition", starter.definitionId);
            continue;
        }
        for (int n = 0; n < starter.count; ++n) {
            // The two check words are built from the same arguments as the call, so a changed
            // argument has to be changed in them as well.
            ItemObject* item = services_.newItem(definition, starter.level, 0, 0, false, 0, 0,
                                                 newItemFirstCheck(0, starter.level, 0, starter.definitionId), 0,
                                                 newItemSecondCheck(0));
            if (item == nullptr) {
                engine::logTagged(kTag, "starter item %d was not created", starter.definitionId);
                continue;
            }
            // Done before addFridx() so that the item is handed over with its tier, option lines
            // and check words in place.
            if (starter.definitionId == kFirstItem) finishFirstItem(*item);
            services_.addFridx(item, kStarterSource, addFridxCheck(starter.definitionId, kStarterSource));
        }
    }
}

void CharacterCreator::finishFirstItem(ItemObject& item) {
    writeItem(item, ItemCode::Tier, kFirstItemTier);
    for (const RequiredLine& required : kFirstItemLines) {
        bool present = false;
        for (int line = 0; line < kFirstItemLineCount; ++line) {
            present = present || readItem(item, ItemCode::FirstOptionCode + line) == required.optionCode;
        }
        if (present) continue;
        // The option-line check word follows the line it covers.
        takeOutItemLineTerm(item, required.line);
        writeItem(item, ItemCode::FirstOptionCode + required.line, required.optionCode);
        writeItem(item, ItemCode::FirstOptionValue + required.line, required.value);
        putBackItemLineTerm(item, required.line);
    }
    // Taken last, after the tier and the option lines have changed.
    item.ck.set(word(services_.getItemCk2(&item)));
    item.ck4.set(word(services_.getItemCk4(&item)));
}

// Runs after heroes and items exist. The last three words are computed from the record and
// compared with a fresh computation in the next stage, so a step placed in between must not change
// what they cover.
void CharacterCreator::writeCounters() {
    CharObject& c = *player_.character;
    for (IntCell* cell : {&c.cah, &c.cqt, &c.cssr, &c.cas, &c.cinvite, &c.mout, &c.vout}) cell->set(0);
    CharacterChecks::storePlayCount(c, 1);
    c.cll.set(computeCll(c));
    c.lmr.set(computeLmr(c));
    c.trd.set(CharacterChecks::trd(c));
}

// --- read-backs

bool CharacterCreator::checkCurrenciesAndKeys() {
    CharObject& c = *player_.character;
    const bool currencies = read(CharacterRead::Premium) == startPremium_ && read(CharacterRead::SilverUnits) == kStartSilverUnits &&
                            read(CharacterRead::SilverRest) == startSilverRest_ && read(CharacterRead::Level) == 1;
    if (!expect(currencies, "currencies and level")) return false;
    // Only the tally cell moves; the character's own premium stays at its starting value.
    cells_.premiumTally.set(cells_.premiumTally.get() + kFirstTallyGain);
    storeRecordWords();

    bool buildings = true;
    // Building 1 must read 1 and the other four 0, as written from kGuardedStarts.
    for (int n = 0; n < kBuildings; ++n) buildings = buildings && read(CharacterRead::Building1 + n) == (n == 0 ? 1 : 0);
    bool progress = true;
    for (int n = 0; n < kProgressFields; ++n) progress = progress && read(CharacterRead::SiegeFirst + n) == 0;
    const int sit = c.sit.get();
    const bool held = expect(c.trd.get() == CharacterChecks::trd(c), "trd") && expect(buildings, "buildings") &&
                      expect(progress, "progress") &&
                      expect(c.lc.get() == 0 && c.lcck.get() == combatPowerCheck(c.lc.get()) &&
                                 c.tck.get() == CharacterChecks::tck(c),
                             "combat power and timers") &&
                      expect(sit > 0 && sit % (c.id.get() + 1) == 0 && c.sch.get() >= 1 && c.sch.get() <= kScrambleKeyMax,
                             "keys") &&
                      expect(c.t612.get() == 0, "t612") &&
                      expect(c.lmr.get() == computeLmr(c) && c.cll.get() == computeCll(c), "cross-sums");
    // Nothing is saved unless every check above held.
    if (!held) return false;
    services_.saveData(false);
    services_.saveItemOpen();
    return true;
}

// Repeats the currency comparison after the save, so that a value changed by saving is caught. It
// compares with the copies from createHero(), because the premium tally has already moved.
bool CharacterCreator::checkAfterSaving() {
    const CharObject& c = *player_.character;
    const bool held = expect(read(CharacterRead::Premium) == startPremium_ && read(CharacterRead::SilverUnits) == kStartSilverUnits &&
                                 read(CharacterRead::SilverRest) == startSilverRest_ && read(CharacterRead::Level) == 1,
                             "currencies after saving") &&
                      expect(read(CharacterRead::Rebirths) == 0, "rebirths") && expect(c.ver.get() == kVersion, "version") &&
                      expect(c.aid.get() == 0 && c.cas.get() == 0 && c.cinvite.get() == 0 && c.mout.get() == 0 &&
                                 c.vout.get() == 0,
                             "zeros");
    if (held) cells_.silverRestTally.set(cells_.silverRestTally.get() + kSecondTallyGain);
    return held;
}

// An entry whose static word does not match is skipped with its flags untouched; giving it a fresh
// word would hide the mismatch. A skipped entry does not fail the stage, which returns true in
// order to fit the chain.
bool CharacterCreator::resetAchievements() {
    for (const auto& [id, archi] : player_.archiDefs) {
        if (archi->staticCheck.get() != services_.getStaticCk(2, nullptr, archi, nullptr, nullptr, nullptr, nullptr)) continue;
        archi->done.set(false);
        archi->claimed.set(false);
        archi->staticCheck.set(services_.getStaticCk(2, nullptr, archi, nullptr, nullptr, nullptr, nullptr));
    }
    services_.saveArchiOpen();
    return true;
}

bool CharacterCreator::checkTalliedValues() {
    const CharObject& c = *player_.character;
    const bool held = expect(CharacterChecks::isPlayCounterCellValid(c), "play counter") &&
                      expect(read(CharacterRead::HonourFirst) == 0 && read(CharacterRead::HonourSecond) == 0, "honour") &&
                      expect(c.dv1.get() == CharacterChecks::dv1(c), "dv1") &&
                      expect(c.dti.get() == 0 && c.sti.get() == 0, "missions");
    // Second and last gain: the tally now stands at 5000 plus twice the gain, which is the second
    // target.
    if (held) cells_.silverRestTally.set(cells_.silverRestTally.get() + kSecondTallyGain);
    return held;
}

// Worlds come before quests because saveQuestOpen() at the end writes the file that both belong
// to. A failed world check returns before that save.
bool CharacterCreator::resetQuestsAndWorlds() {
    for (const auto& [id, world] : player_.worldDefs) {
        world->countdown.set(0);
        world->counter.set(0);
        // The quest file's sum is read back through getWorldCk, so the word must match the cells.
        world->progressCheck.set(services_.getWorldCk(world));
        if (!expect(world->countdown.get() == 0 && world->counter.get() == 0, "world progress")) return false;
    }
    for (const auto& [id, quest] : player_.questDefs) {
        // Same rule as for achievements: an entry that does not verify keeps its flags and its
        // word.
        if (quest->staticCheck.get() != services_.getStaticCk(3, nullptr, nullptr, quest, nullptr, nullptr, nullptr)) continue;
        quest->claimed.set(false);
        quest->completed.set(false);
        quest->accepted.set(false);
        quest->staticCheck.set(services_.getStaticCk(3, nullptr, nullptr, quest, nullptr, nullptr, nullptr));
    }
    services_.saveQuestOpen();
    return true;
}

// Reached only by a character that passed every stage. A legacy file that does not exist is simply
// passed over.
void CharacterCreator::finishCreation() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const int id = player_.character->id.get();
    for (const int number : kLegacyContainers) {
        const std::string path = files->writablePathFor(legacyContainerFileName(id, number));
        if (!path.empty() && files->isFileExist(path)) files->removeFile(path);
    }
    CurrencyGuard::rebuildChecks(*player_.character);
    saveItemIn();
}

// Expects startRecord() to have run, since it works on the new record. The version is cleared
// before the words are stored, so that they are computed from the record as it will be saved.
void CharacterCreator::abandon() {
    engine::logTagged(kTag, "creation abandoned");
    player_.heroes.clear();
    player_.squad.clear();
    CharObject& c = *player_.character;
    c.ver.set(0);
    // Fresh words, so that the next creation's guard of the existing record lets it through.
    CurrencyGuard::rebuildChecks(c);
    storeRecordWords();
    services_.saveData(false);
}

// The document is built once and written under three names. A failed write is logged and the
// remaining files are still tried, so the caller never learns of it.
void CharacterCreator::saveItemIn() {
    const CharObject& c = *player_.character;
    pugi::xml_document document;
    EmptyChest::build(document, c, 0);
    for (const int code : kChestFiles) {
        if (!writeSaveFile(player_, chestFileName(c.id.get(), code), document))
            engine::logTagged(kTag, "chest file %d not written", code);
    }
}

// --- helpers

int CharacterCreator::write(int code, int value) {
    // The check word has to be built from the very code and value being passed.
    return services_.gsxxxxxxxxxxxxt(code, player_.character.get(), value, accessorCheck(code, value));
}

// Uses the same accessor as write(), with codes from CharacterRead. The placeholder fills the
// value slot and must also enter the check word.
int CharacterCreator::read(int code) {
    return services_.gsxxxxxxxxxxxxt(code, player_.character.get(), kGuardedReadPlaceholder,
                                     accessorCheck(code, kGuardedReadPlaceholder));
}

int CharacterCreator::readItem(ItemObject& item, int code) {
    const int scaledCode = code * kItemScale;
    return services_.gxxxxxxxxxxxxt(code, scaledCode, &item, player_.character.get(),
                                    itemReadCheck(code, scaledCode, item.a.get()));
}

// The value is passed multiplied by kItemScale, but the check word takes the plain one. readItem()
// returns its result without dividing, and its callers compare that directly with plain option
// codes.
void CharacterCreator::writeItem(ItemObject& item, int code, int value) {
    const int scaledCode = code * kItemScale;
    services_.sxxxxxxxxxxxxt(code, scaledCode, &item, value * kItemScale,
                             itemWriteCheck(code, scaledCode, value, item.a.get()));
}

// Stores the two words that existingRecordHolds() compares, so it belongs after the last change to
// the record and before a save.
void CharacterCreator::storeRecordWords() {
    CharObject* c = player_.character.get();
    c->ck.set(word(services_.getData2Ck(c)));
    c->ck4.set(word(services_.getData4Ck(c)));
}

}  // namespace game
