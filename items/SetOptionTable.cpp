/*
 * Finds the set option entry of a group and definition id: the every-id group is answered from one
 * entry remembered after the first call, other pairs by binary search in the sorted keys.
 */
#include "items/SetOptionTable.h"

#include <algorithm>

namespace game {

const SetEntry* SetOptionTable::find(int group, int definitionId) {
    const std::span<const SetEntry> all = entries();
    if (group == kEveryIdGroup) {
        static const SetEntry* const everyId = [all] {
            const auto it = std::find_if(all.begin(), all.end(), [](const SetEntry& e) { return e.group == kEveryIdGroup; });
            return it == all.end() ? nullptr : &*it;
        }();
        return everyId;
    }
    const std::span<const SetKey> index = keys();
    const auto before = [](const SetKey& key, std::pair<int, int> wanted) {
        return std::pair{key.group, key.definitionId} < wanted;
    };
    const auto it = std::lower_bound(index.begin(), index.end(), std::pair{group, definitionId}, before);
    // lower_bound yields the first key not below the wanted pair, so an absent pair lands on a
    // neighbour or the end; both parts must match.
    if (it == index.end() || it->group != group || it->definitionId != definitionId) return nullptr;
    return &all[static_cast<std::size_t>(it->entry)];
}

}  // namespace game
