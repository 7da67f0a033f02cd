#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/Geometry.h"
#include "items/UpcRow.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"
#include "views/items/ItemRows.h"

namespace game {

class ItemObjectOpen;
class ListApp;

/// The popup that describes an item definition rather than an owned item: what it is, the
/// base values and requirements of equipment, every line its set can roll with the line's
/// range, the pieces of its set, the ranges of companion pets or the notes of a ticket.
/// Equipment ends with a BUY bar that asks the host for the gold-set purchase.
class ItemOpenView : public PopupView {
public:
    static constexpr int kTag = tags::kDetailView;
    static constexpr int kBuyMenuTag = 222;
    static constexpr int kBuyReport = 20391;

    static ItemOpenView* create();
    ~ItemOpenView() override;

    /// Fills and places the popup; false, after asking the host to close it, for a missing
    /// or altered definition.
    bool setItem(ItemObjectOpen* definition, engine::Vec2 position, int kind);
    /// The BUY button: reports the purchase while the kept id still matches its word, then
    /// has the host close the popup.
    void menuSellCallback();

    ListApp* rowList() const { return rows_.list(); }
    std::string getDescription() const override { return "ItemOpenView"; }

    // --- row builders; each answers the row's width
    int openItemName(int mode, const std::string& text, int colourKind, int number);
    int openItemTip(int colour, const std::string& text);
    int openItemDes(const std::string& text);
    int openLine();
    int openItemUpc(const UpcRow& row);
    int openItemMonphai(int colour, int heroType);
    int openItemGender(bool flag);
    int openItemGroup(const std::string& text);

    ItemOpenView() = default;

private:
    void addCompanionRows(const ItemObjectOpen& definition);
    void addEquipmentRows(const ItemObjectOpen& definition);
    void addOtherRows(const ItemObjectOpen& definition);
    void addUpcPetItem(const ItemObjectOpen& definition);
    /// The BUY bar with the price; false when the honour balance fails its check.
    bool addBuyBar(const ItemObjectOpen& definition);
    int optionRow(int code, int value, int colourKind, int format, int maxValue = 0);
    const std::string& text(int id) const;

    ItemRows rows_;
    IntCell definitionId_;
    UIntCell checkWord_;
    IntCell kind_;
};

}  // namespace game
