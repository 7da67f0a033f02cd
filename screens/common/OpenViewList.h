#pragma once

#include <cstddef>
#include <vector>

namespace game {

/// Tags of the full popup views the city has open, the first opened at the front.
class OpenViewList {
public:
    bool empty() const { return tags_.empty(); }
    std::size_t size() const { return tags_.size(); }
    bool contains(int tag) const;
    /// The first opened view; 0 when none is open.
    int front() const { return tags_.empty() ? 0 : tags_.front(); }
    void append(int tag) { tags_.push_back(tag); }
    /// Drops the first entry with that tag; false when it was not listed.
    bool removeFirst(int tag);
    /// Drops the front entry and hands back its tag; 0 when none is open.
    int popFront();
    const std::vector<int>& tags() const { return tags_; }

private:
    std::vector<int> tags_;
};

}  // namespace game
