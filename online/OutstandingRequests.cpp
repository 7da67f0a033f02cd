/*
 * Holds each sent request in a vector from add until remove, and answers every lookup by a linear
 * search on the id that add returned.
 */
#include "online/OutstandingRequests.h"

#include <algorithm>

namespace game {

// Ids count up from 1 and are not reused, so a late id cannot match a newer request. Only the
// row's address is kept, so the row must outlive its entry.
OutstandingRequests::Id OutstandingRequests::add(const RequestRow& row, Sent sent) {
    const Id id = nextId_++;
    requests_.push_back({id, &row, std::move(sent)});
    return id;
}

// A found result refers into the vector, so it must be copied before the next add or remove.
const OutstandingRequests::Sent& OutstandingRequests::sentBy(Id id) const {
    static const Sent kNothing;
    const auto found = std::find_if(requests_.begin(), requests_.end(), [id](const Entry& e) { return e.id == id; });
    return found == requests_.end() ? kNothing : found->sent;
}

const RequestRow* OutstandingRequests::find(Id id) const {
    const auto found = std::find_if(requests_.begin(), requests_.end(), [id](const Entry& e) { return e.id == id; });
    return found == requests_.end() ? nullptr : found->row;
}

void OutstandingRequests::remove(Id id) {
    std::erase_if(requests_, [id](const Entry& e) { return e.id == id; });
}

bool OutstandingRequests::anyMayProduce(int t) const {
    return std::any_of(requests_.begin(), requests_.end(), [t](const Entry& e) { return e.row->mayProduce(t); });
}

bool OutstandingRequests::anyShowsSpinner() const {
    return std::any_of(requests_.begin(), requests_.end(), [](const Entry& e) { return e.row->showsSpinner; });
}

}  // namespace game
