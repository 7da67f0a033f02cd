/*
 * Looks up a silver amount as a support code and carries out its effect on the current character,
 * the bag, the chests or the chest files. The run method picks the effect; those that make items
 * go through createItem, which creates the item, stamps its source, writes tier and lines through
 * guarded writes and seals it. A guarded item read or write that yields the sentinel becomes
 * Outcome::Stopped and ends the effect at once, while items made earlier stay. Requests that
 * concern the city, such as travel and feed lines, go back to the caller in Result.
 */
#include "online/SupportCodeRunner.h"

#include <cstdint>

#include "core/BlessingPoints.h"
#include "core/CharObject.h"
#include "core/CharacterChecks.h"
#include "core/CharacterFile.h"
#include "core/Checksums.h"
#include "core/CombatPowerCheck.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/ExperienceCurve.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/SaveFileNames.h"
#include "core/ScrambleForm.h"
#include "core/SkillObjectOpen.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "items/FactoryChecks.h"
#include "items/ItemPacking.h"
#include "online/CheckinGrant.h"

namespace game {
namespace {

constexpr const char* kTag = "support";
constexpr std::int64_t kClockAheadSeconds = 1'000'000;

using Spec = SupportCodeRunner::ItemSpec;

// One item of a support code. In the spec, lineCount must equal the number of pairs given: the
// array always has six entries, and counting an unfilled one would write a zero pair over a line
// the factory rolled.
struct FixedItemRow {
    int si;
    Spec spec;
};

/// Items with fixed lines; a code with several rows creates them in this order.
constexpr std::array<FixedItemRow, 17> kFixedItems{{
    {27, {181, 10, 0, false, 0, {{{41000, 6}, {158, 100}, {159, 100}, {161, 3}, {185, 5}, {163, 1}}}, 6}},
    {28, {182, 10, 0, false, 0, {{{177, 29}, {176, 49}, {328, 14}, {10010, 1}, {10013, 1}, {10302, 1}}}, 6}},
    {28, {233, 10, 0, false, 0, {{{10235, 1}, {10010, 3}, {10236, 1}, {10013, 3}, {10302, 3}, {10237, 1}}}, 6}},
    {28, {238, 10, 0, false, 0, {{{3158, 18}, {3159, 18}, {3182, 18}, {10010, 3}, {3185, 3}, {10302, 3}}}, 6}},
    {29, {182, 10, 0, false, 0, {{{176, 49}, {177, 29}, {10014, 1}, {10013, 1}, {10211, 1}, {10014, 1}}}, 6}},
    {30, {45, 2, 4, false, 0, {{{158, 200}, {45, 25}, {163, 2}, {39, 15}, {173, 30}, {176, 15}}}, 6}},
    {37, {182, 15, 0, false, 0, {}, 0}},
    {42, {235, 0, 0, false, 0, {{{361, 111}}}, 1}},
    {42, {235, 0, 0, false, 0, {{{361, 112}}}, 1}},
    {42, {235, 0, 0, false, 0, {{{361, 113}}}, 1}},
    {42, {235, 0, 0, false, 0, {{{361, 114}}}, 1}},
    {215, {215, 0, 0, true, 0, {{{161, 3}, {154, 5}, {155, 5}, {158, 30}, {1315, 3}}}, 5}},
    {231, {231, 10, 0, false, 0, {{{90, 0}, {32000, 4}, {31600, 4}, {31200, 4}, {31100, 3}, {31500, 3}}}, 6}},
    {241, {241, 0, 0, true, 0, {}, 0}},
    {663, {663, 0, 0, false, 0, {{{241, 0}}}, 1}},
    {901, {558, 0, 0, false, 0, {{{1, 0}, {1, 3}}}, 2}},
    {999, {999, 0, 0, true, 0, {{{50, 0}}}, 1}},
}};

/// Storage chests by the code 1041's "mo"; 10 removes all four in this order.
constexpr std::array<std::pair<int, int>, 4> kChestsByParameter{{{101, 2}, {102, 22}, {103, 22222}, {104, 2222}}};
constexpr int kAllChests = 10;

constexpr int kRecountItem = 231;
constexpr int kTierAllLines = 10;

/// Code 11: packed into equipment boxes, then made in the bag.
constexpr std::array<int, 4> kStarterBoxed{101, 102, 103, 104};
constexpr std::array<int, 4> kStarterLoose{552, 553, 673, 926};

/// Code 26: the value a line of these stat codes gets, on lines 1 to 6.
struct LineCapRow {
    // Both ends of the range are inclusive, so 156 to 156 is a single code. The value replaces the
    // line's old value outright, whether that was larger or smaller.
    int firstCode;
    int lastCode;
    int value;
};
// The ranges do not overlap, so a line matches at most one row.
constexpr std::array<LineCapRow, 4> kLineCaps{{{1001, 2999, 3}, {156, 156, 5}, {157, 157, 5}, {184, 184, 5}}};
constexpr int kCappedLines = 6;
constexpr int kFirstCompanionType = 21;
constexpr int kLastCompanionType = 30;

/// Codes 101-104: the chest whose value opens to any content.
struct ChestValueRow {
    int si;
    // A pointer to member, so that one loop in openChest can write whichever chest cell the row
    // names.
    IntCell PlayerClass::*value;
};
constexpr std::array<ChestValueRow, 4> kChestValues{{{101, &PlayerClass::vl4_2},
                                                     {102, &PlayerClass::vl4_22},
                                                     {103, &PlayerClass::vl4_22222},
                                                     {104, &PlayerClass::vl4_2222}}};

constexpr int kSkillBook = 551;
constexpr int kSkillLineCode = 1;
/// Code 120 writes line 1 whole; code 150 only its value.
constexpr int kSkillBookWholeLine = 120;

constexpr int kBoxedTier = 10;
/// Code 6322 boxes this item with "mo" in line 7; code 632 boxes the definition "mo".
constexpr int kSealBoxCode = 6322;
constexpr int kBoxedSeal = 931;

constexpr int kRebirths = 6;
constexpr int kBlessingPoints = 1000;
constexpr int kLastLoggedLevel = 198;
/// Companions and summon cards level up at need / 200 + 50.
constexpr int kPetDivisor = 200;
constexpr int kPetBase = 50;

std::uint32_t nowSeconds() { return static_cast<std::uint32_t>(engine::Clock::deviceSeconds()); }

}  // namespace

// The row is looked up before the character matters, so a plain silver amount returns NoRow even
// without a character. The effect methods dereference player_.character without a test of their
// own and rely on the one made here.
SupportCodeRunner::Result SupportCodeRunner::run(int si, int mo, int mon) {
    Result result;
    const SupportCodeRow* row = findSupportCode(si);
    CharObject* c = player_.character.get();
    if (!row) return result;
    if (!c) {
        engine::logTagged(kTag, "support code %d without a character", si);
        result.outcome = Outcome::NotCarriedOut;
        return result;
    }
    // Stands for the effects whose methods return nothing; the others overwrite it with their own
    // outcome.
    result.outcome = Outcome::Done;
    switch (row->effect) {
        case SupportEffect::ReleasePrison:
            releasePrison(result);
            break;
        case SupportEffect::ClockAhead:
            // 1,000,000 seconds is a little over eleven and a half days. releasePrison sets the
            // same cell back to the present time.
            c->hti.set(static_cast<std::uint32_t>(nowSeconds() + static_cast<std::uint32_t>(kClockAheadSeconds)));
            resealCharacter(*c);
            break;
        case SupportEffect::HonourGrant:
            grantHonour();
            break;
        case SupportEffect::TrueQiGrant:
            grantTrueQi();
            break;
        case SupportEffect::RecountTier:
            result.outcome = recountTier();
            break;
        case SupportEffect::FixedItems:
            result.outcome = fixedItems(si);
            break;
        case SupportEffect::ParameterItem:
            result.outcome = parameterItem(si, mo, mon);
            break;
        case SupportEffect::BoostLineSix:
            result.outcome = boostLineSix();
            break;
        case SupportEffect::NumberedItems:
            result.outcome = numberedItems();
            break;
        case SupportEffect::CheckinTotal:
            setCheckinTotal();
            break;
        case SupportEffect::ResetAttackCells:
            // The stored cells themselves, not the guarded form: the server's repair of a broken pair.
            c->matk.set(0);
            c->mrou.set(1);
            break;
        case SupportEffect::AllowCheckin:
            c->tinv.set(0);
            break;
        case SupportEffect::ClearSerial:
            c->idr.set(0);
            c->lmr.set(computeLmr(*c));  // idr is a term of the whole sum
            break;
        case SupportEffect::RemoveChests:
            removeChests(mo);
            break;
        case SupportEffect::RebirthSix:
            rebirthSix();
            break;
        case SupportEffect::RecomputeTimerChecks:
            recomputeTimerChecks();
            break;
        case SupportEffect::BlessingPoints:
            setBlessingPoints();
            break;
        case SupportEffect::LogExperience:
            logExperience();
            break;
        case SupportEffect::StarterKit:
            result.outcome = starterKit();
            break;
        case SupportEffect::CapSetLines:
            result.outcome = capSetLines();
            break;
        case SupportEffect::SetGroupItems:
            result.outcome = setGroupItems(mo);
            break;
        case SupportEffect::OpenChest:
            openChest(si);
            break;
        case SupportEffect::SkillBooks:
            result.outcome = skillBooks(si, mo);
            break;
        case SupportEffect::BoxedItem:
            result.outcome = boxedItem(si, mo);
            break;
        case SupportEffect::RenewIdentity:
            renewIdentity();
            break;
        case SupportEffect::ShowIdentity:
            showIdentity(result);
            break;
        // Reached when the table has a row for the code but its effect has no case above.
        default:
            engine::logTagged(kTag, "support code %d is not carried out on this device", si);
            result.outcome = Outcome::NotCarriedOut;
            break;
    }
    return result;
}

void SupportCodeRunner::releasePrison(Result& result) {
    constexpr int kNoPrisonTime = -1;
    CharObject& c = *player_.character;
    c.hti.set(nowSeconds());
    resealCharacter(c);
    player_.battleTimer.set(kNoPrisonTime);
    // Only a request: this class holds no reference to the city, so the gift handler makes the
    // move after run returns.
    result.travelToCity = true;
}

void SupportCodeRunner::rebirthSix() {
    // Of the two cross-sums only lmr holds a share of the rebirth count.
    CharObject& c = *player_.character;
    // The share goes out with the old count and comes back with the new one; writing the count in
    // between keeps the sum in step.
    takeOutLmrTerm(c, LmrTerm::ResetCount);
    writeStat(c, CharacterWrite::Rebirths, kRebirths);
    putBackLmrTerm(c, LmrTerm::ResetCount);
}

void SupportCodeRunner::recomputeTimerChecks() {
    CharObject& c = *player_.character;
    c.tck.set(CharacterChecks::tck(c));
    // Renews only the check value; lc itself stays as it is.
    c.lcck.set(combatPowerCheck(c.lc.get()));
    c.tism.set(0);  // the free summon is due at once
}

void SupportCodeRunner::setBlessingPoints() {
    CharObject& c = *player_.character;
    BlessingPoints::write(c, kBlessingPoints);
    resealCharacter(c);
    engine::log("So nguyen");
}

void SupportCodeRunner::logExperience() {
    CharObject* c = player_.character.get();
    // Only values anyone may see: the check arguments stay out of the log.
    for (int level = 1; level <= kLastLoggedLevel; ++level) {
        const int need = services_.getExp(level, expCheck(level));
        // Added as unsigned so that a very large need wraps around, where a signed overflow would
        // be undefined.
        const int sum = static_cast<int>(static_cast<unsigned>(level) + static_cast<unsigned>(need));
        engine::log("exp %d  %d   %d    %d", level, need, sum, services_.x9e(c, level, need, sum));
        // A need of 10,000 logs 100. The integer division drops the remainder, so a need from 0 to
        // 199 logs the base of 50.
        engine::log("exp pet %d   %d", level, need / kPetDivisor + kPetBase);
    }
}

SupportCodeRunner::Outcome SupportCodeRunner::starterKit() {
    const auto starter = [](int id, bool boxed) {
        Spec spec{id, 0, 0, false, 0, {}, 0};
        spec.source = kStarterSource;
        spec.outsideBag = boxed;
        return spec;
    };
    // Both helpers return true for an item without a definition or without room, so only a failed
    // guarded write cuts the kit short. What was made by then remains.
    for (const int id : kStarterBoxed)
        if (!createBoxed(starter(id, true))) return Outcome::Stopped;
    for (const int id : kStarterLoose)
        if (!createItem(starter(id, false))) return Outcome::Stopped;
    return Outcome::Done;
}

SupportCodeRunner::Outcome SupportCodeRunner::capSetLines() {
    for (ItemObject* item : player_.bag) {
        const ItemObjectOpen* definition = player_.itemDefs.objectForKey(item->a.get());
        if (!definition) continue;
        const int type = definition->t.get();
        // Items of a set pass whatever their type; ungrouped ones pass only with type 21 to 30. An
        // ungrouped item of type 25 is handled, one of type 20 is skipped.
        if (definition->g.get() == 0 && (type < kFirstCompanionType || type > kLastCompanionType)) continue;
        bool written = false;
        for (int line = 1; line <= kCappedLines; ++line) {
            const std::optional<Line> read = readLine(*item, line);
            if (!read) return Outcome::Stopped;
            for (const LineCapRow& cap : kLineCaps) {
                if (read->code < cap.firstCode || read->code > cap.lastCode) continue;
                // For example, a line with code 1500 and value 7 keeps its code and gets value 3,
                // while one with code 184 gets 5.
                if (!writeLineValue(*item, line, cap.value)) return Outcome::Stopped;
                written = true;
            }
        }
        // Sealed once after all six lines, because the item's third check covers them. Items
        // without a matching line keep their words.
        if (written) resealItem(*item);
    }
    return Outcome::Done;
}

SupportCodeRunner::Outcome SupportCodeRunner::setGroupItems(int group) {
    // Group 0 is "no set": it would hand out every ungrouped item there is.
    if (group <= 0) {
        engine::logTagged(kTag, "set group %d names no set", group);
        return Outcome::Done;
    }
    // The ids are gathered first, so no iterator into itemDefs is held while createItem runs.
    std::vector<int> members;
    for (const auto& [id, definition] : player_.itemDefs)
        if (definition->g.get() == group) members.push_back(id);
    for (const int id : members)
        if (!createItem({id, 0, 0, false, 0, {}, 0})) return Outcome::Stopped;
    return Outcome::Done;
}

void SupportCodeRunner::openChest(int si) {
    for (const ChestValueRow& row : kChestValues) {
        if (row.si != si) continue;
        (player_.*row.value).set(kChestAnyContent);
        // Computed after the chest value is set, since the check is taken from the player as it
        // stands at that moment.
        player_.vl4_ck.set(CharacterChecks::chestStampCheck(player_, *player_.character));
    }
}

// run passes the support code itself as tier and mo as heroType: code 120 with mo 2 picks the
// skills whose l is 120 and whose h is 2. With no matching skill nothing is made and the outcome
// is Done.
SupportCodeRunner::Outcome SupportCodeRunner::skillBooks(int tier, int heroType) {
    std::vector<int> skills;
    for (const auto& [id, skill] : player_.skillDefs)
        if (skill->h.get() == heroType && skill->l.get() == tier) skills.push_back(id);
    for (const int skill : skills) {
        if (tier == kSkillBookWholeLine) {
            if (!createItem({kSkillBook, 0, 0, false, 0, {{{kSkillLineCode, skill}}}, 1})) return Outcome::Stopped;
            continue;
        }
        ItemObject* item = nullptr;
        if (!createItem({kSkillBook, 0, 0, false, 0, {}, 0}, &item)) return Outcome::Stopped;
        if (!item) continue;
        const bool written = writeLineValue(*item, 1, skill);
        // createItem sealed the book before this value was written, so it must be sealed again.
        // This comes before the test of written, so a failed write does not skip it.
        resealItem(*item);
        if (!written) return Outcome::Stopped;
    }
    return Outcome::Done;
}

SupportCodeRunner::Outcome SupportCodeRunner::boxedItem(int si, int mo) {
    const bool seal = si == kSealBoxCode;
    Spec spec{seal ? kBoxedSeal : mo, seal ? 0 : kBoxedTier, 0, false, 0, {}, 0};
    spec.outsideBag = true;
    return createBoxed(spec, seal ? std::optional<int>(mo) : std::nullopt) ? Outcome::Done : Outcome::Stopped;
}

bool SupportCodeRunner::createBoxed(const ItemSpec& spec, std::optional<int> seventhValue) {
    ItemObject* item = nullptr;
    if (!createItem(spec, &item)) return false;
    // Without a definition or without room there is nothing to pack, which is no reason to stop
    // the caller.
    if (!item) return true;
    if (seventhValue) {
        // ItemSpec has room for six lines only, so the seventh is written here. It has to happen
        // before packing, while the item is still at hand.
        const bool written = writeLineValue(*item, 7, *seventhValue);
        resealItem(*item);
        if (!written) return false;
    }
    // The item itself stays out of every list; it goes with the frame's autorelease pool.
    if (!ItemPacking(player_).addHop(item, spec.source, addHopGuard(spec.source, spec.definitionId)))
        engine::logTagged(kTag, "item %d could not be packed", spec.definitionId);
    // A failed packing is only logged; false is kept for failed guarded writes, so a caller with
    // several items goes on to the next.
    return true;
}

void SupportCodeRunner::renewIdentity() {
    CharObject& c = *player_.character;
    // The blessing points' cell is bound to ver: carry the points over to the new one.
    const std::optional<int> points = BlessingPoints::read(c);
    c.aid.set(0);
    c.tc.set(nowSeconds());
    c.ver.set(CharacterFile::kNewestVersion);
    // Has to follow the new ver, to which the cell is bound. If the points could not be read there
    // is nothing to carry over, and the cell is left alone.
    if (points) BlessingPoints::write(c, *points);
    c.lmr.set(computeLmr(c));  // ver is a term of every share
    // Taken last, when aid, tc, ver and lmr all hold their new values.
    c.trd.set(CharacterChecks::trd(c));
}

void SupportCodeRunner::showIdentity(Result& result) {
    const CharObject& c = *player_.character;
    // The last line joins aid, ver and tc with hyphens; after renewIdentity it starts with "0-",
    // because that method clears aid. The gift handler shows the lines.
    result.feedLines = {"-----------hero------------", c.name.c_str(),
                        std::to_string(c.aid.get()) + "-" + std::to_string(c.ver.get()) + "-" +
                            std::to_string(static_cast<int>(c.tc.get()))};
}

void SupportCodeRunner::removeChests(int mo) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const int characterId = player_.character->id.get();
    for (const auto& [parameter, chest] : kChestsByParameter) {
        // 103 removes chest 22222 alone and 10 removes all four. Another number matches nothing,
        // and the code still counts as done.
        if (mo != kAllChests && mo != parameter) continue;
        const std::string path = files->writablePathFor(SaveFileNames::chestFile(characterId, chest));
        // A file that does not exist needs no removal and is passed over in silence. A failed
        // removal is logged, and the loop goes on to the next chest.
        if (!path.empty() && files->isFileExist(path) && !files->removeFile(path))
            engine::logTagged(kTag, "chest %d: its file could not be removed", chest);
    }
}

void SupportCodeRunner::grantHonour() {
    constexpr int kAmount = 2000;
    CharObject& c = *player_.character;
    for (const auto& [kind, term] : {std::pair{kCurrencyHonourFirst, LmrTerm::HonourFirst},
                                     std::pair{kCurrencyHonourSecond, LmrTerm::HonourSecond}}) {
        takeOutLmrTerm(c, term);
        // The check is computed from the same kind, amount and reason as the call itself passes,
        // so a change to one of them must be made in both places.
        services_.x7m21g42(kind, kAmount, currencyCheck(kind, kAmount, kReasonSupportHonour), kReasonSupportHonour);
        putBackLmrTerm(c, term);
    }
}

void SupportCodeRunner::grantTrueQi() {
    constexpr int kAmount = 10000;
    services_.x7m21g42(kCurrencyTrueQi, kAmount, currencyCheck(kCurrencyTrueQi, kAmount, kReasonSupportTrueQi),
                       kReasonSupportTrueQi);
}

SupportCodeRunner::Outcome SupportCodeRunner::fixedItems(int si) {
    for (const FixedItemRow& row : kFixedItems)
        if (row.si == si && !createItem(row.spec)) return Outcome::Stopped;
    return Outcome::Done;
}

SupportCodeRunner::Outcome SupportCodeRunner::parameterItem(int si, int mo, int mon) {
    Spec spec;
    switch (si) {
        case 232:
            spec = {232, 10, 0, false, 0, {{{5, 0}, {static_cast<int>(31000u + 100u * static_cast<unsigned>(mo)), 5}}}, 2};
            break;
        case 235:
            // mo is handed to the factory as the sub argument; no tier or line is set afterwards.
            spec = {235, 0, 0, false, mo, {}, 0};
            break;
        case 237:
            // Line 2 keeps its roll: only lines 1, 3, 4 and 5 are set below.
            spec = {237, 10, 0, true, 0, {}, 0};
            break;
        case 931:
            // mon is the sub argument here, and mo acts only as a switch: a nonzero value asks for
            // maximum rolls.
            spec = {931, 0, 0, mo != 0, mon, {}, 0};
            break;
        case 3435: {
            // mo 1 to 4 gives codes 1321 to 1324; everything else falls back to 1319, so 1320
            // itself never comes up.
            const int fourth = mo >= 1 && mo <= 4 ? 1320 + mo : 1319;
            spec = {235, 10, 0, false, 0, {{{0, 0}, {0, 0}, {362, 49}, {fourth, 3}}}, 4};
            break;
        }
        default:
            return Outcome::NotCarriedOut;
    }
    // Item 237 is finished by hand below, because a spec cannot leave out a line in the middle.
    if (si != 237) return createItem(spec) ? Outcome::Done : Outcome::Stopped;

    ItemObject* item = nullptr;
    if (!createItem(spec, &item)) return Outcome::Stopped;
    if (!item) return Outcome::Done;
    const Line third{static_cast<int>(147u + static_cast<unsigned>(mo)), 100};
    // The chain stops at the first failed write; the item is sealed all the same with the lines
    // that were written.
    const bool written = writeLine(*item, 1, {41000, 1}) && writeLine(*item, 3, third) && writeLine(*item, 4, third) &&
                         writeLine(*item, 5, {163, 1});
    resealItem(*item);
    return written ? Outcome::Done : Outcome::Stopped;
}

SupportCodeRunner::Outcome SupportCodeRunner::recountTier() {
    for (ItemObject* item : player_.bag) {
        if (item->a.get() != kRecountItem) continue;
        if (!writeLine(*item, 1, {90, 0})) return Outcome::Stopped;
        int tier = 1;
        for (int line = 5; line <= 7; ++line) {
            const std::optional<Line> read = readLine(*item, line);
            if (!read) return Outcome::Stopped;
            if (read->code > 0) ++tier;
        }
        if (!writeTier(*item, tier > 3 ? kTierAllLines : tier)) return Outcome::Stopped;
        resealItem(*item);
    }
    return Outcome::Done;
}

SupportCodeRunner::Outcome SupportCodeRunner::boostLineSix() {
    constexpr int kItem = 430;
    constexpr int kOldCode = 3147;
    constexpr int kNewCode = 186;
    constexpr int kBonus = 100;
    for (ItemObject* item : player_.bag) {
        if (item->a.get() != kItem) continue;
        const std::optional<Line> line = readLine(*item, 6);
        if (!line) return Outcome::Stopped;
        // Also keeps the boost from being applied twice: the line gets a new code below, so a
        // second run passes the item by.
        if (line->code != kOldCode) continue;
        // Code 3147 with value 40 becomes code 186 with value 140.
        if (!writeLine(*item, 6, {kNewCode, line->value + kBonus})) return Outcome::Stopped;
        resealItem(*item);
    }
    return Outcome::Done;
}

SupportCodeRunner::Outcome SupportCodeRunner::numberedItems() {
    constexpr int kItem = 959;
    constexpr int kCount = 5;
    constexpr int kFourthValue = 12332;
    for (int n = 1; n <= kCount; ++n) {
        ItemObject* item = nullptr;
        if (!createItem({kItem, 0, 0, true, 0, {}, 0}, &item)) return Outcome::Stopped;
        // A number whose item could not be made is not used again; the next pass goes on with n +
        // 1.
        if (!item) continue;
        const bool written = writeLineValue(*item, 1, n) && writeLineValue(*item, 4, kFourthValue);
        resealItem(*item);
        if (!written) return Outcome::Stopped;
    }
    return Outcome::Done;
}

void SupportCodeRunner::setCheckinTotal() {
    constexpr int kTotal = 3000;
    CharObject& c = *player_.character;
    // Replaces the total and does not add to it. The check words are renewed before the
    // achievements are marked for the same total.
    c.cas.set(kTotal);
    resealCharacter(c);
    CheckinGrant::markAchievements(services_, kTotal);
}

std::optional<SupportCodeRunner::Line> SupportCodeRunner::readLine(ItemObject& item, int line) {
    const CharObject& c = *player_.character;
    const int code = readItemField(item, c, ItemCode::FirstOptionCode + line - 1);
    const int value = readItemField(item, c, ItemCode::FirstOptionValue + line - 1);
    // The sentinel is the only sign of failure, so a line that really held that number would be
    // taken for a failed read.
    if (code == kGuardSentinel || value == kGuardSentinel) return std::nullopt;
    return Line{code, value};
}

bool SupportCodeRunner::writeLineValue(ItemObject& item, int line, int value) {
    return writeItemField(item, *player_.character, ItemCode::FirstOptionValue + line - 1, value) != kGuardSentinel;
}

bool SupportCodeRunner::createItem(const ItemSpec& spec, ItemObject** made) {
    ItemObjectOpen* definition = player_.itemDefs.objectForKey(spec.definitionId);
    if (!definition) {
        engine::logTagged(kTag, "item %d has no definition", spec.definitionId);
        // An unknown definition is no failure, so a list of items goes on. The made pointer is not
        // touched here, which is why callers must set theirs to null beforehand.
        return true;
    }
    constexpr int kLevel = 1;
    const int rollMode = spec.maxRolls ? 1 : 0;
    // The two check arguments are computed from the same sub, level, roll mode, definition id and
    // element that the factory receives; change them together.
    ItemObject* item = services_.newItem(definition, kLevel, 0, 0, spec.outsideBag, spec.sub, rollMode,
                                         newItemFirstCheck(spec.sub, kLevel, rollMode, spec.definitionId), spec.element,
                                         newItemSecondCheck(spec.element));
    if (!item) return true;  // no room in the bag: the row goes on
    if (made) *made = item;
    services_.addFridx(item, spec.source, addFridxCheck(spec.definitionId, spec.source));
    // Tier 0 means that none is written. A failed tier write also keeps the loop below from
    // starting.
    bool written = spec.tier == 0 || writeTier(*item, spec.tier);
    // lineCount must not exceed 6, the size of the lines array, as the index is not tested.
    for (int line = 1; written && line <= spec.lineCount; ++line)
        written = writeLine(*item, line, spec.lines[static_cast<std::size_t>(line - 1)]);
    // Runs after a failed write as well, so the words are taken from the item as it then is; the
    // return value tells the caller to stop.
    resealItem(*item);
    return written;
}

bool SupportCodeRunner::writeLine(ItemObject& item, int line, Line value) {
    const auto write = [&](int code, int v) { return writeItemField(item, *player_.character, code, v) != kGuardSentinel; };
    // The code goes first. If that write fails the value is not touched; if only the second fails,
    // the line has its new code with the old value.
    return write(ItemCode::FirstOptionCode + line - 1, value.code) && write(ItemCode::FirstOptionValue + line - 1, value.value);
}

bool SupportCodeRunner::writeTier(ItemObject& item, int tier) {
    return writeItemField(item, *player_.character, ItemCode::Tier, tier) != kGuardSentinel;
}

void SupportCodeRunner::resealItem(ItemObject& item) {
    item.u.set(itemThirdCheck(item));  // covers the option lines just written
    // Both words are taken after u is stored, so they are computed from an item whose third check
    // is already current.
    item.ck.set(static_cast<std::uint32_t>(services_.getItemCk2(&item)));
    item.ck4.set(static_cast<std::uint32_t>(services_.getItemCk4(&item)));
}

void SupportCodeRunner::resealCharacter(CharObject& character) {
    // These are the two words the gift handler tests before it accepts a reply, so a method that
    // changes a cell they cover has to call this afterwards.
    character.ck.set(static_cast<std::uint32_t>(services_.getData2Ck(&character)));
    character.ck4.set(static_cast<std::uint32_t>(services_.getData4Ck(&character)));
}

}  // namespace game
