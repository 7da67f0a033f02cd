#pragma once

#include <span>
#include <string_view>

namespace game {

class ActionDelegate;
class CharObject;
class ItemObjectOpen;

/// What each shop lists: its fixed picks in order, the types its random picks draw from,
/// its title and its currency; the premium list with its tabs and the goods that make
/// several buttons.
class ShopGoods {
public:
    static constexpr int kPicks = 32;
    static constexpr int kPremiumShop = 100;
    static constexpr int kHonourShop = 200;
    static constexpr int kTabs = 5;

    enum class Currency { Silver, Premium, Honour };

    /// What one pick of a listing is.
    struct Pick {
        enum class Kind { Fixed, Random, End } kind = Kind::End;
        int id = 0;  ///< the fixed good's id
    };

    static bool isKnown(int shop);
    /// Pick 0-31 of a shop.
    static Pick pick(int shop, int index);
    /// Whether a definition of this type and id may be a random pick of the shop (the type
    /// part of the candidate rule).
    static bool drawsFrom(int shop, int type, int id);
    /// Buttons one premium entry makes: its variants.
    static int copiesOf(int id);
    /// The premium tab (1-5) of a good: the first rule that fits.
    static int tabOf(const ItemObjectOpen& definition);
    static std::string_view tabCaption(int tab);
    /// The title's text id; 0 for the honour shop, whose title is its own text.
    static int titleText(int shop);
    static constexpr std::string_view kHonourTitle = "Cửa hàng vinh dự";
    static Currency currencyOf(int shop);
    /// The character's balance in the shop's currency, read through the guarded reads
    /// (silver as 10,000 x ten-thousands + rest).
    static long long balance(ActionDelegate& host, CharObject* character, int shop);
    static std::span<const int> premiumList();
};

}  // namespace game
