#pragma once

#include <array>
#include <functional>
#include <vector>

namespace game {

class ItemObject;
class ItemObjectOpen;
class SmithyView0;

/// What the modes that raise one main item with one each of two materials find parked:
/// the last parked item the mode takes as its main item, the last of each material and
/// how many of each, shown on note lines 79 and 80.
class ForgeMaterialPair {
public:
    using IsMain = std::function<bool(const ItemObject& item, const ItemObjectOpen& definition)>;

    ForgeMaterialPair(int firstId, int secondId) : ids_{firstId, secondId} {}

    /// Walks the parked items in owned-item order; the last of each kind is kept.
    void collect(SmithyView0& forge, const std::vector<ItemObject*>& parked, const IsMain& isMain);
    /// "<name> n/1" for both, red while missing; true when both are there.
    bool writeNotes(SmithyView0& forge) const;

    ItemObject* main() const { return main_; }
    /// The last parked item of the first material; null when none.
    ItemObject* first() const { return last_[0]; }

private:
    std::array<int, 2> ids_;
    ItemObject* main_ = nullptr;
    std::array<ItemObject*, 2> last_{};
    std::array<int, 2> counts_{};
};

}  // namespace game
