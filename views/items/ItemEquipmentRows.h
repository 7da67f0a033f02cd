#pragma once

namespace game {

class ItemView;
struct ItemFacts;

/// The rows of equipment (definition type 30 or lower) in the item detail popup: name,
/// element, description, base values, requirements, the option lines by kind, the set
/// listing and the closing rows.
class ItemEquipmentRows {
public:
    ItemEquipmentRows(ItemView& view, const ItemFacts& facts) : view_(view), facts_(facts) {}

    void build();
    /// The price and the sell or destroy tip of an item in the bag.
    void addBagClosing();

private:
    void addDescription();
    void addRequirements();
    /// Each answers the active line count the closing rows use.
    int addPracticeBook();
    int addTrainingGoal();
    int addOptionLines();
    void addUpgradeRows();
    void addSetListing();
    void addClosing(int activeCount);

    ItemView& view_;
    const ItemFacts& facts_;
};

}  // namespace game
