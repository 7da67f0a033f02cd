#pragma once

#include <string>

namespace game {

class ItemView;
struct ItemFacts;

/// The rows of every other item kind (definition type 53 and above) in the item detail
/// popup: books, keys, boxes, tickets, cards, recipes and the special items by id.
class ItemGoodsRows {
public:
    ItemGoodsRows(ItemView& view, const ItemFacts& facts) : view_(view), facts_(facts) {}

    /// False when a failed character check stopped the building.
    bool build();

private:
    void addHead();
    void addSkillBook();
    void addLearnedBook();
    void addEquipmentBox();
    void addKey();
    void addMaterialBox();
    void addGradeToken();
    void addHeroTicket();
    void addHeroCard();
    void addRecipe();
    bool addSpecialItem();
    bool addWeeklyTicket();
    void addMapPass();
    void addNamedKey();
    void addSealStamp();

    /// The location tip (colour 251), in the chosen language's format.
    void addLocation(const char* vietnamese, const char* english, const std::string& first, const std::string& second);

    ItemView& view_;
    const ItemFacts& facts_;
};

}  // namespace game
