/*
 * Decides how many option lines of an item are in force, from its type, its wearing state and the
 * items worn beside it. Rules run from special to general: the paired type first, then types
 * without set rules, then the worn list. One pass over that list tracks set pieces and feeding
 * items together, and a completed set ends it early, overriding any count so far.
 */
#include "views/items/ItemActiveLines.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "views/items/ItemViewLook.h"

namespace game {
namespace {

constexpr int kWornState = 1;
constexpr int kSlotState = 11;
constexpr int kLastCountedCell = 20;
constexpr int kLastTypeBySets = 9;
constexpr int kPairedScriptType = 39;
constexpr int kPairedScriptPartner = 181;

bool isWorn(int state) { return state == kWornState || state == kSlotState; }

}  // namespace

int ItemActiveLines::checkIndexActive(int state, int cell, int element, int definitionType,
                                      const engine::RefVector<ItemObject>* list,
                                      const engine::RefMap<ItemObjectOpen>& definitions) {
    const int feeder = ItemViewLook::feedingElement(element);
    // Tested before the type limit below, because 39 is above 9 and would otherwise get all its
    // lines unconditionally.
    if (definitionType == kPairedScriptType) {
        if (state != kWornState || !list) return 0;
        const auto partner = std::find_if(list->begin(), list->end(), [](const ItemObject* item) {
            return item->a.get() == kPairedScriptPartner;
        });
        return partner != list->end() && feeder != 0 && (*partner)->d.get() == feeder ? kAllLines : 0;
    }
    if (definitionType > kLastTypeBySets) return kAllLines;
    if (!isWorn(state) || cell > kLastCountedCell || !list) return 0;

    const std::array<int, ItemViewLook::kPairedCellsMax> paired = ItemViewLook::pairedCells(state, cell);
    std::vector<int> counted;
    std::map<int, int> pieces;
    int result = 0;
    for (const ItemObject* item : *list) {
        if (!isWorn(item->e.get()) || item->f.get() > kLastCountedCell) continue;
        const ItemObjectOpen* definition = definitions.objectForKey(item->a.get());
        const int group = definition ? definition->g.get() : 0;
        // An id counts once towards its set: if a set needs three pieces, worn ids 5, 5 and 6 give
        // two, so it stays incomplete.
        if (group >= 1 && std::find(counted.begin(), counted.end(), item->a.get()) == counted.end()) {
            counted.push_back(item->a.get());
            const int needed = ItemViewLook::setPieces(group);
            if (needed > 0 && ++pieces[group] >= needed) return kAllLines;
        }
        const bool inPairedCell = item->f.get() >= 0 && std::find(paired.begin(), paired.end(), item->f.get()) != paired.end();
        if (inPairedCell && feeder != 0 && item->d.get() == feeder) ++result;
    }
    return result;
}

}  // namespace game
