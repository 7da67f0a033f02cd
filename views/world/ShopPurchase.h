#pragma once

#include <cstdint>

namespace game {

class ActionDelegate;
class CardBagView;
class ItemObject;
class ItemObjectOpen;
class PlayerClass;

/// One purchase in a shop once its entry checks passed: the unit price's check, then for
/// each unit (single goods) or share of a stack (stackable goods) the check that it can be
/// paid and has room, the payment, and only then the good. A payment that is refused or
/// does not read back ends the purchase with nothing made for that unit.
class ShopPurchase {
public:
    static constexpr int kFullStack = 50;

    /// How the purchase ended, which decides what the shop shows and saves.
    enum class End {
        Refused,     ///< a check failed before anything was paid: nothing shown or saved
        Unpaid,      ///< the whole amount of a stackable good cannot be paid: nothing at all
        Mismatch,    ///< a payment did not read back: the purchase stops, nothing shown or saved
        Completed,   ///< ran to its end; `bought` units were bought
    };

    ShopPurchase(ActionDelegate& host, PlayerClass& player, int shop, CardBagView* bag, int& premiumSnapshot);

    End buy(ItemObjectOpen& definition, int count, int variant);
    int bought() const { return bought_; }

    /// `checkkey`: the unit price when it is the one the table gives the row, else 0.
    int checkkey(int row, int price, int id);
    bool isPriceChecked() const { return priceChecked_; }

    static bool isStackable(const ItemObjectOpen& definition);
    /// The option values a bought piece of equipment rolls for the kinds it carries.
    void rollOptions(ItemObject& item, const ItemObjectOpen& definition);

private:
    bool currenciesVerified() const;
    long long balance() const;
    bool canAfford(long long amount) const { return balance() >= amount; }
    bool hasRoom(ItemObjectOpen& definition) const;
    /// Takes `amount` with the purchase reason and checks it read back; false ends the purchase.
    bool pay(int amount);
    End buySingles(ItemObjectOpen& definition, int count, int variant, int price);
    End buyStacks(ItemObjectOpen& definition, int count, int price);
    ItemObject* make(ItemObjectOpen& definition, int count);
    void markSpecial(ItemObject& item, const ItemObjectOpen& definition, int variant);
    void reseal(ItemObject& item) const;
    int sourceMark() const;

    ActionDelegate& host_;
    PlayerClass& player_;
    int shop_;
    CardBagView* bag_;
    int& snapshot_;
    bool priceChecked_ = false;
    int bought_ = 0;
};

}  // namespace game
