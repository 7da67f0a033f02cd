/*
 * Looks up rows of kRequests by kind or path and tests reply codes against short lists.
 */
#include "online/RequestTable.h"

#include <algorithm>

namespace game {

bool RequestRow::mayProduce(int t) const {
    // Unused slots of replies hold 0: {7777} is stored as 7777, 0, 0, so without the first test
    // code 0 would match.
    return t != 0 && std::find(replies.begin(), replies.end(), t) != replies.end();
}

const RequestRow& requestRow(RequestKind kind) {
    return kRequests[static_cast<std::size_t>(kind)];
}

const RequestRow* findRequestByPath(std::string_view path) {
    for (const RequestRow& row : kRequests)
        if (row.path == path) return &row;
    return nullptr;
}

bool isAlwaysAccepted(int t) {
    return std::find(kAlwaysAcceptedReplies.begin(), kAlwaysAcceptedReplies.end(), t) != kAlwaysAcceptedReplies.end();
}

}  // namespace game
