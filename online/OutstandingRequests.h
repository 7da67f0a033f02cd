#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "online/RequestTable.h"

namespace game {

/// The requests sent whose completion has not been handled yet, each with its own row
/// (spinner, show-errors flag, the replies it may produce).
class OutstandingRequests {
public:
    using Id = std::uint64_t;

    /// The parameters a request sent, by name and value, in order.
    using Sent = std::vector<std::pair<std::string, std::string>>;

    Id add(const RequestRow& row, Sent sent = {});
    /// The row of a request still out; null when it is not.
    const RequestRow* find(Id id) const;
    /// What a request still out sent; empty when it is not out.
    const Sent& sentBy(Id id) const;
    void remove(Id id);

    /// Whether a request that may produce reply `t` is out.
    bool anyMayProduce(int t) const;
    /// Whether a request that shows the wait spinner is out.
    bool anyShowsSpinner() const;
    std::size_t size() const { return requests_.size(); }

private:
    struct Entry {
        Id id;
        const RequestRow* row;
        Sent sent;
    };
    std::vector<Entry> requests_;
    Id nextId_ = 1;
};

}  // namespace game
