/*
 * Computes the check words of a character record and packs its play counter. The words are
 * weighted sums in unsigned 32-bit arithmetic, so they wrap, and they are returned for the caller
 * to store or compare. The play counter works in both directions: storePlayCount builds the cell
 * that playCount takes apart, and it is the one method here that changes the character.
 */
#include "core/CharacterChecks.h"

#include <iterator>

#include "core/CheckWord.h"
#include "core/GameConstants.h"

namespace game {
namespace {

namespace k = constants;

// The formulas index these tables with fixed numbers, so a table of another length stops the build
// here instead of being read past its end.
static_assert(std::size(k::kTrd) == 7);
static_assert(std::size(k::kTck) == 7);
static_assert(std::size(k::kTbsck) == 2);
static_assert(std::size(k::kDv1) == 3);
static_assert(std::size(k::kChestStampCheck) == 6);
static_assert(std::size(k::kArchiClaimTerm) == 2);
static_assert(std::size(k::kQuestClaimTerm) == 3);
static_assert(std::size(k::kDefaultRecord) == 2);

/// The counter lives inside the multiple as count x (2 id + 1) + bias.
std::int64_t idFactor(const CharObject& character) { return 2LL * character.id.get() + 1; }

}  // namespace

std::uint32_t CharacterChecks::trd(const CharObject& c) {
    const auto* t = k::kTrd;
    return t[0] * checkWord(c.sit.get()) + t[1] * c.tc.get() + t[2] * checkWord(c.id.get()) + t[3] * checkWord(c.idr.get()) +
           t[4] * checkWord(c.aid.get()) + t[5] * checkWord(c.sch.get()) + t[6];
}

std::uint32_t CharacterChecks::tck(const CharObject& c) {
    const auto* t = k::kTck;
    return t[0] * checkWord(c.t609.get()) + t[1] * checkWord(c.t610.get()) + t[2] * checkWord(c.t611.get()) +
           t[3] * checkWord(c.t612.get()) + t[4] * checkWord(c.t613.get()) + t[5] * checkWord(c.id.get()) + t[6];
}

std::uint32_t CharacterChecks::tbsck(const CharObject& c) {
    return k::kTbsck[0] * c.tbs.get() + k::kTbsck[1] * c.tpb.get() + 20u;
}

std::int32_t CharacterChecks::dv1(const CharObject& c) {
    const auto* t = k::kDv1;
    // The sum wraps as unsigned and is then taken as signed: 4294967295 becomes -1.
    return static_cast<std::int32_t>(t[0] * checkWord(c.id.get()) + t[1] * checkWord(c.ver.get()) + t[2]);
}

std::uint32_t CharacterChecks::chestStampCheck(const PlayerClass& player, const CharObject& c) {
    const auto* t = k::kChestStampCheck;
    return t[0] * checkWord(player.vl4_2.get()) + t[1] * checkWord(player.vl4_22.get()) + t[2] * checkWord(player.vl4_2222.get()) +
           t[3] * checkWord(player.vl4_22222.get()) + t[4] * checkWord(c.sit.get()) + t[5];
}

bool CharacterChecks::isPlayCounterCellValid(const CharObject& c) {
    const std::int32_t cell = c.clo.get();
    const std::int32_t sit = c.sit.get();
    return cell != 0 && sit != 0 && cell % sit == 0;
}

std::optional<int> CharacterChecks::playCount(const CharObject& c) {
    if (!isPlayCounterCellValid(c)) return std::nullopt;
    // With id 1 and sit 2, a count of 5 is held as (5 x 3 + bias) x 2; dividing by 2, taking off
    // the bias and dividing by 3 gives 5 again. The factor is odd for every id, so it is never
    // zero.
    const std::int64_t inner = static_cast<std::int64_t>(c.clo.get()) / c.sit.get() - k::kPlayCounterBias;
    return static_cast<int>(inner / idFactor(c));
}

bool CharacterChecks::storePlayCount(CharObject& c, int count) {
    if (c.sit.get() == 0) return false;
    // The product is formed in 64 bits so that the range test runs before the value is narrowed. A
    // cell of 0 is refused because playCount reads it as no count.
    const std::int64_t cell = (static_cast<std::int64_t>(count) * idFactor(c) + k::kPlayCounterBias) * c.sit.get();
    if (cell == 0 || cell < INT32_MIN || cell > INT32_MAX) return false;
    c.clo.set(static_cast<std::int32_t>(cell));
    return true;
}

float CharacterChecks::saveReminderToken(const CharObject& c) {
    return static_cast<float>(c.idr.get()) + k::kSaveReminderFraction;
}

std::uint32_t CharacterChecks::archiClaimTerm(const ArchiObjectOpen& archi) {
    return checkWord(archi.staticCheck.get()) + k::kArchiClaimTerm[0] * checkWord(archi.i.get()) + k::kArchiClaimTerm[1];
}

std::uint32_t CharacterChecks::questClaimTerm(const QuestObjectOpen& quest) {
    const auto* t = k::kQuestClaimTerm;
    return t[0] * checkWord(quest.i.get()) + t[1] * checkWord(quest.g.get()) + t[2];
}

bool CharacterChecks::isFirstRunRecord(const CharObject& c) {
    // ck is compared as stored, not recomputed from the record.
    return c.id.get() == k::kDefaultRecord[0] && c.ck.get() == checkWord(k::kDefaultRecord[1]);
}

}  // namespace game
