/*
 * Works out how many option lines of an item are active from the hero's worn pieces. The first
 * query that needs it runs tallySets, which leaves its result in the shared UpcState: a
 * completed-set flag and a count of pieces per cell and element. Later queries reuse that tally
 * for as long as `sets.counted` stays true, so a change of equipment shows only after the state is
 * reset.
 */
#include "items/SetPieceCounter.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/HeroObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "items/HeroStatCells.h"

namespace game {
namespace {

constexpr int kWornState = 1;
constexpr int kLastSetCell = 20;
constexpr int kLastPairedCell = static_cast<int>(SetTally::kPairedCells) - 1;
constexpr int kLastTypeBySets = 9;
constexpr int kCommonGroups = 6;
constexpr int kCounters = kCommonGroups + static_cast<int>(UpcState::kOwnGroups);

// Pieces that complete the common groups 1-6.
constexpr std::array<int, kCommonGroups> kCommonPieces{4, 5, 2, 4, 4, 9};

static_assert(SetTally::kElements == kElementCount + 1);

// Partner cells of equipment cells 0-9.
constexpr std::array<std::array<int, 2>, 10> kPartners{{
    {1, 6}, {3, 9}, {0, 5}, {4, 7}, {2, 8}, {1, 6}, {3, 9}, {2, 8}, {0, 5}, {4, 7},
}};

}  // namespace

// The relation has a direction: cell 1 is a partner of cell 0, but cell 0 is not a partner of cell
// 1.
bool SetPieceCounter::isPartnerCell(int cell, int otherCell) {
    if (cell < 0 || cell > kLastPairedCell) return false;
    const auto& partners = kPartners[static_cast<std::size_t>(cell)];
    return otherCell == partners[0] || otherCell == partners[1];
}

// Common groups are tested first and keep their number. With firstOwnGroup 40, group 42 gives own
// 2 and so counter 6 + 1 + 2 = 9.
int SetPieceCounter::counterOf(int group) const {
    if (group >= 1 && group <= kCommonGroups) return group;
    const int own = group - state_.firstOwnGroup;
    if (state_.firstOwnGroup > 0 && own >= 0 && own < static_cast<int>(UpcState::kOwnGroups)) return kCommonGroups + 1 + own;
    return 0;
}

// Equality is enough because tallySets raises a counter by one and tests it each time; group 3
// completes at its second distinct definition. Counter 0 must not be passed, as it would index
// before the array.
bool SetPieceCounter::completes(int counter, int pieces) const {
    if (counter <= kCommonGroups) return pieces == kCommonPieces[static_cast<std::size_t>(counter - 1)];
    return pieces == state_.ownPieceCounts[static_cast<std::size_t>(counter - kCommonGroups - 1)];
}

int SetPieceCounter::checkIndexActive(HeroObject& hero, int state, int cell, int element, int definitionType) {
    // Comes before the worn check, so types above 9 get every line even when the item is not worn.
    if (definitionType > kLastTypeBySets) return kAllLines;
    if (state != kWornState || cell > kLastSetCell) return 0;
    if (!state_.sets.counted) tallySets(hero);
    if (state_.completeSet) return kAllLines;

    const int nourisher = isElement(element) ? elementAfter(element, 2) : 0;
    if (nourisher == 0 || cell < 0 || cell > kLastPairedCell) return 0;
    int partners = 0;
    for (const int partner : kPartners[static_cast<std::size_t>(cell)]) {
        partners += state_.sets.pieces[static_cast<std::size_t>(partner)][static_cast<std::size_t>(nourisher)];
    }
    return partners;
}

void SetPieceCounter::tallySets(HeroObject& hero) {
    SetTally& tally = state_.sets;
    // Set before the scan so that the early return also counts as done. The piece counts are then
    // partial, but checkIndexActive tests completeSet first and does not read them.
    tally.counted = true;
    std::array<int, kCounters + 1> pieces{};
    // The definitions already counted, in one allocation for the whole list.
    std::vector<int> counted;
    counted.reserve(hero.it.size());
    for (std::size_t n = 0; n < hero.it.size(); ++n) {
        ItemObject* worn = hero.it[n];
        if (worn->e.get() != kWornState || worn->f.get() > kLastSetCell) continue;
        if (!state_.worn.passes(*worn)) continue;
        const ItemObjectOpen* definition = state_.player->itemDefs.objectForKey(worn->a.get());
        if (definition == nullptr) continue;
        const int group = definition->g.get();
        // Two pieces of one definition count once towards a set, yet both still reach the element
        // tally below.
        if (group >= 1 && std::find(counted.begin(), counted.end(), definition->i.get()) == counted.end()) {
            counted.push_back(definition->i.get());
            if (const int counter = counterOf(group); counter > 0) {
                ++pieces[static_cast<std::size_t>(counter)];
                if (completes(counter, pieces[static_cast<std::size_t>(counter)])) {
                    state_.completeSet = true;
                    return;
                }
            }
        }
        const int wornCell = worn->f.get();
        const int wornElement = worn->d.get();
        if (wornCell >= 0 && wornCell <= kLastPairedCell && isElement(wornElement)) {
            ++tally.pieces[static_cast<std::size_t>(wornCell)][static_cast<std::size_t>(wornElement)];
        }
    }
}

}  // namespace game
