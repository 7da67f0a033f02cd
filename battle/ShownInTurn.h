#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace game {

/// What a kept effect is to the one about to be shown.
enum class KeptState {
    InUse,  ///< still held elsewhere: on the map or running
    Free,   ///< idle and just what is asked for
    Other,  ///< idle, as made, but for another effect
    Spent,  ///< idle and changed (turned, say, or out of date): never shown again
};

/// Effects kept to be shown again, in a ring in the order they were last shown, the
/// oldest at the cursor. Shown in turn, they finish in about the same turn: the oldest
/// few are the ones likely done, and past them a new one costs less than a long search.
template <typename T>
class ShownInTurn {
public:
    /// The first of the oldest few that `stateOf` finds Free, now counted as shown last;
    /// null when none is. Then the oldest, when idle, no longer stands in front: a spent one
    /// is let go and another's goes behind, or the list would grow by one with every show
    /// for the rest of a battle.
    template <typename StateOf>
    T* takeFree(StateOf stateOf) {
        const std::size_t looks = std::min(kept_.size(), kLookAhead);
        for (std::size_t k = 0; k < looks; ++k) {
            const std::size_t i = (next_ + k) % kept_.size();
            if (stateOf(*kept_[i]) != KeptState::Free) continue;
            next_ = (i + 1) % kept_.size();
            return kept_[i].get();
        }
        if (kept_.empty()) return nullptr;
        const KeptState oldest = stateOf(*kept_[next_]);
        if (oldest == KeptState::Spent) {
            kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(next_));
            if (next_ == kept_.size()) next_ = 0;
        } else if (oldest == KeptState::Other) {
            next_ = (next_ + 1) % kept_.size();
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
