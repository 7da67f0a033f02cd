/*
 * Holds small steps that forge modes call from their own validate and grant code: showing the
 * price, making an item, marking it, and swapping it in as the main item. No state is kept here;
 * everything goes through the SmithyView0 or ActionDelegate passed in.
 */
#include "views/smithy/ForgeSteps.h"

#include "core/ActionDelegate.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/TextFormat.h"
#include "items/FactoryChecks.h"
#include "views/smithy/SmithyView0.h"

namespace game {
namespace {

constexpr int kCostText = 87;
constexpr int kTenThousandsText = 293;
constexpr engine::Color3B kWhite{255, 255, 255};

}  // namespace

void ForgeSteps::writeCost(SmithyView0& forge, int cost) {
    forge.setChance(100);
    writeCostLine(forge, cost, kWhite);
}

void ForgeSteps::writeCostLine(SmithyView0& forge, int cost, engine::Color3B colour) {
    forge.setCost(cost);
    // The price is shown in units of ten thousand with the remainder dropped: 1,000,000 reads 100
    // and 15,000 reads 1.
    forge.writeLine(SmithyView0::kCostLine,
                    formatText("%s: %d %s", forge.text(kCostText).c_str(), cost / 10'000,
                               forge.text(kTenThousandsText).c_str()),
                    colour);
}

ItemObject* ForgeSteps::make(ActionDelegate& host, ItemObjectOpen* definition, bool inBag, int contentChoice,
                             int rollMode) {
    // A null definition is passed on with id 0, and the check below is computed from that same id.
    const int id = definition ? definition->i.get() : 0;
    return host.newItem(definition, 1, 1, 1, !inBag, contentChoice, rollMode,
                        newItemFirstCheck(contentChoice, 1, rollMode, id), 0, newItemSecondCheck(0));
}

void ForgeSteps::stamp(ActionDelegate& host, ItemObject& item, int source) {
    host.addFridx(&item, source, addFridxCheck(item.a.get(), source));
}

void ForgeSteps::replaceMain(SmithyView0& forge, ItemObject* old, ItemObject& product, int source) {
    // The old item is taken out before the product is parked as main; the mark is set last, on the
    // product.
    forge.removeItemDopho(old);
    forge.parkAsMain(&product);
    forge.host().openMessage(formatText("Nhận %s", forge.itemName(product.a.get()).c_str()));
    stamp(forge.host(), product, source);
}

}  // namespace game
