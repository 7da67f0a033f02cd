#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace game {

/// Effects kept to be shown again, in a ring in the order they were last shown, the
/// oldest at the cursor. Shown in turn, they finish in about the same turn: the oldest
/// few are the ones likely done, and past them a new one costs less than a long search.
template <typename T>
class ShownInTurn {
public:
    /// The first of the oldest few that `isFree` accepts, now counted as shown last;
    /// null when none is.
    template <typename Free>
    T* takeFree(Free isFree) {
        const std::size_t looks = std::min(kept_.size(), kLookAhead);
        for (std::size_t k = 0; k < looks; ++k) {
            const std::size_t i = (next_ + k) % kept_.size();
            if (!isFree(*kept_[i])) continue;
            next_ = (i + 1) % kept_.size();
            return kept_[i].get();
        }
        return nullptr;
    }
    /// Keeps a new one, counted as shown last.
    T& add(std::unique_ptr<T> made) {
        const auto at = kept_.insert(kept_.begin() + static_cast<std::ptrdiff_t>(next_), std::move(made));
        next_ = (next_ + 1) % kept_.size();
        return **at;
    }
    std::size_t size() const { return kept_.size(); }

private:
    static constexpr std::size_t kLookAhead = 4;

    std::vector<std::unique_ptr<T>> kept_;
    std::size_t next_ = 0;
};

}  // namespace game
