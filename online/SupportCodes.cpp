/*
 * Finds a support code's row by binary search, which needs kSupportCodes in ascending si order; an
 * unlisted amount yields null.
 */
#include "online/SupportCodes.h"

#include <algorithm>

namespace game {

const SupportCodeRow* findSupportCode(int si) {
    const auto it = std::lower_bound(kSupportCodes.begin(), kSupportCodes.end(), si,
                                     [](const SupportCodeRow& row, int code) { return row.si < code; });
    return it != kSupportCodes.end() && it->si == si ? &*it : nullptr;
}

}  // namespace game
