#pragma once

#include <array>
#include <string>

#include "engine/Geometry.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"
#include "views/items/DefinitionNames.h"
#include "views/items/ItemFacts.h"
#include "views/items/ItemRows.h"

namespace game {

class HeroObject;
class ItemObject;
class ItemObjectOpen;
class ListApp;

/// The read-only popup that describes one owned item as a column of short rows: name,
/// element, requirements, option lines with their active state, set bonuses and pieces,
/// and the closing rows. The host builds it whole through setItem and removes it on the
/// next touch.
class ItemView : public PopupView {
public:
    static constexpr int kTag = tags::kDetailView;

    static ItemView* create();
    ~ItemView() override;

    /// Builds the whole popup; false, and nothing built, when the item or its definition is
    /// missing or (with checkFlag) a check word does not hold. `code` is the host's open
    /// code and not used; `position` is the tapped design point.
    bool setItem(ItemObject* item, bool checkFlag, int code, engine::Vec2 position, engine::RefVector<ItemObject>* list,
                 HeroObject* hero);

    ListApp* rowList() const { return rows_.list(); }
    std::string getDescription() const override { return "ItemView"; }

    // --- row builders; each answers the row's width
    int openItemName(int mode, const std::string& text, int tier, int level, int slotType);
    int openItemNguhanh(int element);
    int openItemTip(int colour, const std::string& text);
    int openItemDes(const std::string& text);
    int openLine();
    int openItemUpc(int code, int value, int colourKind, int activeCount, int neededCount, int format);
    int openItemMonphai(int colour, int heroType);
    int openItemGender(bool flag, HeroObject* hero);
    int openItemGroup(const std::string& text, bool worn);
    int openItemPrice(int price);
    int openItemRequired(int state, int cell, int element);
    /// One sprite: "baovat%d.png" (mode 1), "itemicon%d.png" (mode 632), else "mvitemdes%d.png".
    int openItem234Icon(int mode, int id);
    /// Six small stars, lit up to `stars`.
    int openItemStar(int stars);
    /// A recipe's ingredients: four (definition id, quantity) pairs, owned counts from the list.
    int openItem400Required(engine::RefVector<ItemObject>* list, const std::array<std::array<int, 2>, 4>& ingredients);

    // --- what the row sets read
    const std::string& text(int id) const;
    DefinitionNames names() const { return DefinitionNames(*player_); }
    bool isVietnamese() const;
    /// The character's level, guarded.
    int characterLevel() const;
    /// The tier of a listed item, guarded when the popup reads guarded.
    int tierOf(ItemObject* item, bool checked) const;
    /// A beast's or card's growth: experience against (the level's need / 200 + 50), in percent.
    int growthPercent(int level, int experience) const;
    /// "(Đang luyện...)" while a checked item trains in its slot under the buff of `buffItem`.
    void openTrainingTip(const ItemFacts& facts, int buffItem);

    ItemView() = default;

private:
    void addAppItem(ItemFacts& facts, engine::Vec2 position);
    void readValues(ItemFacts& facts) const;

    ItemRows rows_;
};

}  // namespace game
