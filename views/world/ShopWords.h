#pragma once

#include <cstdint>

namespace game {

/// The check words of the shop and its quantity popup, all wrapping in 32 bits: the list
/// word over a listing, a premium button's word over its id and tab, the popup's word over
/// what it would buy and the word of its variant. A word that no longer matches its values
/// means they were changed behind the shop's back.
class ShopWords {
public:
    /// The list word before any good is listed.
    static std::uint32_t listStart(int shop);
    /// What each listed good (each premium button) adds.
    static std::uint32_t goodTerm(int id);
    /// What the last opened good adds.
    static std::uint32_t lastOpenedTerm(int id);
    static std::uint32_t button(int id, int tab);
    static std::uint32_t popup(int shop, int id, int price, int count);
    static std::uint32_t variant(int variant);
};

}  // namespace game
