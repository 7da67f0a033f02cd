/*
 * Runs one shop purchase from the first test to the finished item. buy() screens the good and its
 * unit price, then hands stackable goods to buyStacks() and the rest to buySingles(). Both go
 * through pay(), which takes the currency and compares the balance before and after, and they make
 * or top up an item once that has succeeded. priceChecked_, set by checkkey(), must hold for the
 * loops that make new items, and bought_ grows as units are delivered. The caller's premium
 * snapshot is held by reference and moves along with each premium payment.
 */
#include "views/world/ShopPurchase.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/ActionDelegate.h"
#include "core/Checksums.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "items/FactoryChecks.h"
#include "views/CardBagView.h"
#include "views/ViewReads.h"
#include "views/world/ShopGoods.h"
#include "views/world/ShopPrices.h"

namespace game {
namespace {

// The answer of getBox() that hasRoom() reads as no free place; any other value counts as room.
constexpr int kNoRoom = 1000;
constexpr int kStackReport = 20000;
constexpr int kCurrencyLabels = 1;
constexpr int kPremiumPaidReport = 50000;
constexpr int kPremiumAchievement = 9;
// This is below kFullStack, so whatever existing stacks cannot take in buyStacks() fits into one
// new stack.
constexpr int kMaxCount = 10;
constexpr int kSupportManual = 558;
constexpr int kLevelPill = 655;
constexpr int kMapKey = 927;

/// Goods no shop sells, whatever a listing shows.
constexpr std::array<int, 8> kRefusedIds{97, 98, 210, 959, 231, 653, 656, 958};

// Both ends of the range are refused: 21 and 38 are out, while 20 and 39 pass.
bool isRefusedType(int type) { return type == 13 || (type >= 21 && type <= 38) || type == 45; }

/// One row of the option roll: on goods of `types`, line `line` (1-based) of kind
/// `kindLo`-`kindHi` or `altLo`-`altHi` gets floor(N r) + 1, or exactly 1 when N is 0.
struct OptionRoll {
    // Unused places are filled with 0.
    std::array<int, 3> types;
    int line;
    int kindLo;
    int kindHi;
    // A row without a second range uses 0 to -1, which no kind can satisfy.
    int altLo;
    int altHi;
    int n;
};
// Rows that share a line and a type have kinds that do not overlap, so at most one row sets the
// value of a given line. Keep that when adding a row, or the later one overwrites the earlier
// roll.
constexpr std::array<OptionRoll, 8> kOptionRolls{{
    {{1, 0, 0}, 1, 147, 151, 186, 190, 99},
    {{1, 0, 0}, 1, 160, 160, 0, -1, 19},
    {{1, 0, 0}, 2, 160, 160, 0, -1, 19},
    {{1, 0, 0}, 3, 147, 151, 186, 190, 99},
    {{1, 0, 0}, 3, 156, 156, 0, -1, 3},
    {{1, 0, 0}, 4, 157, 157, 0, -1, 3},
    {{1, 3, 6}, 6, 163, 163, 0, -1, 0},
    {{2, 0, 0}, 1, 161, 161, 0, -1, 5},
}};

bool rollApplies(const OptionRoll& roll, int type, int kind) {
    const bool typed = std::find(roll.types.begin(), roll.types.end(), type) != roll.types.end();
    return typed && ((kind >= roll.kindLo && kind <= roll.kindHi) || (kind >= roll.altLo && kind <= roll.altHi));
}

}  // namespace

// The host, player and snapshot are references and must outlive this object. The bag may be null,
// and the panel updates are then skipped.
ShopPurchase::ShopPurchase(ActionDelegate& host, PlayerClass& player, int shop, CardBagView* bag, int& premiumSnapshot)
    : host_(host), player_(player), shop_(shop), bag_(bag), snapshot_(premiumSnapshot) {}

bool ShopPurchase::isStackable(const ItemObjectOpen& definition) {
    return definition.t.get() == 200 || definition.t.get() == 302;
}

// make() passes this mark both to addFridx() and to the check computed for it, so the two agree.
int ShopPurchase::sourceMark() const {
    switch (ShopGoods::currencyOf(shop_)) {
        case ShopGoods::Currency::Premium: return 61;
        case ShopGoods::Currency::Honour: return 62;
        case ShopGoods::Currency::Silver: return 63;
    }
    return 63;
}

// --- checks

int ShopPurchase::checkkey(int row, int price, int id) {
    // The row's own base, asked of the table again: a price changed anywhere between the
    // table and here no longer matches it.
    const ItemObjectOpen* definition = player_.itemDefs.objectForKey(id);
    // The null test comes first, so an unknown id fails without being read. A price of 0 is
    // returned both for a mismatch and for a base price of 0, and buy() refuses either.
    priceChecked_ = definition && row == ShopPrices::rowOf(*definition) &&
                    price == ShopPrices::basePrice(*definition, shop_);
    return priceChecked_ ? price : 0;
}

bool ShopPurchase::currenciesVerified() const {
    const GuardedReads reads(host_, player_.character.get());
    for (const int code : {CharacterRead::Premium, CharacterRead::SilverUnits, CharacterRead::HonourFirst})
        if (!reads.statIs(code, reads.stat(code))) return false;
    reads.stat(CharacterRead::SilverRest);
    return true;
}

// Read afresh on each call, which lets pay() compare the amounts before and after a payment.
long long ShopPurchase::balance() const { return ShopGoods::balance(host_, player_.character.get(), shop_); }

bool ShopPurchase::hasRoom(ItemObjectOpen& definition) const { return host_.getBox(&definition) != kNoRoom; }

// --- the purchase

ShopPurchase::End ShopPurchase::buy(ItemObjectOpen& definition, int count, int variant) {
    // Reset first, so a purchase refused early reports an unchecked price and no units.
    priceChecked_ = false;
    bought_ = 0;
    const int id = definition.i.get();
    if (!ViewReads(&host_, &player_).definitionHolds(&definition)) return End::Refused;
    if (std::find(kRefusedIds.begin(), kRefusedIds.end(), id) != kRefusedIds.end()) return End::Refused;
    if (isRefusedType(definition.t.get()) || definition.g.get() > 0) return End::Refused;
    if (count > kMaxCount) return End::Refused;
    // Stops a factor of zero or less before any price is worked out from it.
    if (ShopPrices::factorValue(definition) < 1) return End::Refused;
    if (!currenciesVerified()) return End::Refused;
    const int row = ShopPrices::rowOf(definition);
    // The base price is checked here, not the amount charged. With a base of 5 and a factor of 9,
    // checkkey() compares 5, and getPri() then gives the 45 that is paid per unit.
    const int base = checkkey(row, ShopPrices::basePrice(definition, shop_), id);
    if (base == 0) return End::Refused;
    const int price = ShopPrices::getPri(definition, shop_);
    // pay() negates its amount, so a negative price would turn the payment into a credit.
    if (price <= 0) return End::Refused;
    return isStackable(definition) ? buyStacks(definition, count, price) : buySingles(definition, count, variant, price);
}

bool ShopPurchase::pay(int amount) {
    CharObject& character = *player_.character;
    const ShopGoods::Currency currency = ShopGoods::currencyOf(shop_);
    // Must be read before the payment, since the result is judged against it below.
    const long long before = balance();
    const int type = currency == ShopGoods::Currency::Premium ? kCurrencyPremium
                     : currency == ShopGoods::Currency::Honour ? kCurrencyHonourFirst
                                                               : kCurrencySilver;
    const bool crossChecked = currency != ShopGoods::Currency::Silver;
    const LmrTerm term = currency == ShopGoods::Currency::Premium ? LmrTerm::Premium : LmrTerm::HonourFirst;
    // The cross-sum term is taken out around the change of currency. It goes back before the
    // result is tested, so a refused payment restores it too. Silver has no such term here.
    if (crossChecked) takeOutLmrTerm(character, term);
    // The check is computed from the same type, signed amount and reason as the call, so a change
    // to one argument must be made in both places.
    const bool paid = host_.x7m21g42(type, -amount, currencyCheck(type, -amount, kReasonSpend), kReasonSpend);
    if (crossChecked) putBackLmrTerm(character, term);
    if (!paid) {
        engine::logDebug("shop", "payment of %d refused", amount);
        return false;
    }
    if (currency == ShopGoods::Currency::Premium) host_.actionDelegate(kPremiumPaidReport, kPremiumAchievement, 0, 0);
    const long long after = balance();
    // The balance must have dropped by exactly the amount: from 120, a payment of 45 has to leave
    // 75.
    if (after != before - amount) return false;
    host_.actionDelegate(kCurrencyLabels, 1, 0, 0);
    ViewReads(&host_, &player_).resealCharacter();
    if (currency == ShopGoods::Currency::Premium) {
        // The snapshot must equal the balance before this payment, so premium currency that
        // changed elsewhere ends the purchase. It then moves on for the next unit: 120, 75, 30 for
        // units at 45.
        if (snapshot_ != before) return false;
        snapshot_ = static_cast<int>(after);
    }
    return true;
}

ItemObject* ShopPurchase::make(ItemObjectOpen& definition, int count) {
    const int id = definition.i.get();
    // The count and id given to the first check must be those of the item being made.
    ItemObject* item = host_.newItem(&definition, count, 0, 0, false, 0, 0, newItemFirstCheck(0, count, 0, id), 0,
                                     newItemSecondCheck(0));
    if (!item) {
        engine::logDebug("shop", "good %d was paid but could not be made", id);
        return nullptr;
    }
    host_.addFridx(item, sourceMark(), addFridxCheck(id, sourceMark()));
    return item;
}

// Pays and delivers unit by unit, so it can end part way and still return Completed. With a
// balance of 100, a price of 45 and a count of 3, two units are bought and bought_ is 2.
ShopPurchase::End ShopPurchase::buySingles(ItemObjectOpen& definition, int count, int variant, int price) {
    for (int unit = 1; unit <= count && priceChecked_; ++unit) {
        if (!canAfford(price) || !hasRoom(definition)) break;
        if (!pay(price)) return End::Mismatch;
        ItemObject* item = make(definition, 1);
        if (!item) break;
        // Holds a reference while the item is marked, rolled and shown in the bag panel.
        const engine::RefPtr<ItemObject> keep(item);
        markSpecial(*item, definition, variant);
        rollOptions(*item, definition);
        if (bag_) bag_->addItemToBag(item->b.get());
        ++bought_;
    }
    return End::Completed;
}

ShopPurchase::End ShopPurchase::buyStacks(ItemObjectOpen& definition, int count, int price) {
    // Unlike single goods, the whole count must be affordable at the start: 10 units at 45 need
    // 450, and with 449 nothing is bought. The product is widened before multiplying.
    if (!canAfford(static_cast<long long>(count) * price)) return End::Unpaid;
    const CharObject& character = *player_.character;
    const int id = definition.i.get();
    int remaining = count;
    // Collected first: paying reseals nothing of the list, but a stack report may.
    std::vector<ItemObject*> stacks;
    for (ItemObject* item : player_.bag)
        if (item->a.get() == id) stacks.push_back(item);
    for (ItemObject* stack : stacks) {
        if (remaining <= 0) break;
        if (!ViewReads(&host_, &player_).itemWordsHold(stack)) return End::Refused;
        // For stackable goods the Level field holds the number of pieces in the stack.
        const int held = readItemField(*stack, character, ItemCode::Level);
        if (held >= kFullStack) continue;
        // Fills a stack only to its limit: with 47 held and 10 wanted, 3 go here and 7 remain for
        // the next stack or a new one.
        const int taken = std::min(remaining, kFullStack - held);
        if (!pay(taken * price)) return End::Mismatch;
        writeItemField(*stack, character, ItemCode::Level, held + taken);
        // The count was just rewritten, so the stack's check words have to be stored again.
        reseal(*stack);
        if (definition.t.get() == 200) host_.actionDelegate(kStackReport, 1, id, 0);
        if (bag_) bag_->addItemToBagCount(stack->b.get(), held + taken);
        remaining -= taken;
        bought_ += taken;
    }
    while (remaining > 0 && priceChecked_) {
        const int share = std::min(remaining, kFullStack);
        // Room is asked for only here, because topping up an existing stack needs no new place.
        if (!canAfford(static_cast<long long>(share) * price) || !hasRoom(definition)) break;
        if (!pay(share * price)) return End::Mismatch;
        ItemObject* item = make(definition, share);
        if (!item) break;
        if (definition.t.get() == 200) host_.actionDelegate(kStackReport, 1, id, 0);
        if (bag_) bag_->addItemToBag(item->b.get());
        remaining -= share;
        bought_ += share;
    }
    return End::Completed;
}

// --- what a bought item carries

void ShopPurchase::markSpecial(ItemObject& item, const ItemObjectOpen& definition, int variant) {
    // Goods with a case here fall through to the shared reseal at the end; all others return
    // untouched.
    const GuardedReads reads(host_, player_.character.get());
    switch (definition.i.get()) {
        case kSupportManual:
            // Both option lines get code 1; the first has the value 0 and the second carries the
            // chosen variant.
            reads.writeItem(ItemCode::FirstOptionCode, &item, 1);
            reads.writeItem(ItemCode::FirstOptionValue, &item, 0);
            reads.writeItem(ItemCode::FirstOptionCode + 1, &item, 1);
            reads.writeItem(ItemCode::FirstOptionValue + 1, &item, variant);
            break;
        case kLevelPill: {
            CharObject& character = *player_.character;
            // This good changes the character as well as the item, lowering the counter by one for
            // each item marked.
            character.cktc.set(character.cktc.get() - 1);
            // cktc is covered by the character's words.
            ViewReads(&host_, &player_).resealCharacter();
            break;
        }
        case kMapKey: {
            WorldObject* world = player_.worldDefs.objectForKey(variant);
            // The variant is a key into the world table and is written only if that world exists
            // and its static check matches.
            if (world && world->staticCheck.get() ==
                             host_.getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, world, nullptr))
                reads.writeItem(ItemCode::FirstOptionValue, &item, variant);
            break;
        }
        default: return;
    }
    reseal(item);
}

void ShopPurchase::rollOptions(ItemObject& item, const ItemObjectOpen& definition) {
    const GuardedReads reads(host_, player_.character.get());
    const int type = definition.t.get();
    for (const OptionRoll& roll : kOptionRolls) {
        const int line = roll.line - 1;
        if (!rollApplies(roll, type, reads.item(ItemCode::FirstOptionCode + line, &item))) continue;
        // With n at 19 and a fraction of 0.5, 9.5 is cut to 9 and the value becomes 10.
        const int value = roll.n == 0 ? 1 : RandomDraws::truncate(static_cast<float>(roll.n) * RandomDraws::fraction()) + 1;
        reads.writeItem(ItemCode::FirstOptionValue + line, &item, value);
        reseal(item);
    }
}

// Call this after any write to an item's fields. ShopView::sell() turns away an item whose words
// or third check do not match.
void ShopPurchase::reseal(ItemObject& item) const {
    ViewReads(&host_, &player_).storeItemWords(&item);
    item.u.set(itemThirdCheck(item));
}

}  // namespace game
