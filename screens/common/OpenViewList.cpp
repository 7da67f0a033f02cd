/*
 * Searches and shortens the list of open view tags, keeping the remaining tags in opening order; a
 * tag appended twice has to be removed twice.
 */
#include "screens/common/OpenViewList.h"

#include <algorithm>

namespace game {

bool OpenViewList::contains(int tag) const { return std::find(tags_.begin(), tags_.end(), tag) != tags_.end(); }

bool OpenViewList::removeFirst(int tag) {
    const auto it = std::find(tags_.begin(), tags_.end(), tag);
    if (it == tags_.end()) return false;
    tags_.erase(it);
    return true;
}

int OpenViewList::popFront() {
    if (tags_.empty()) return 0;
    const int tag = tags_.front();
    tags_.erase(tags_.begin());
    return tag;
}

}  // namespace game
