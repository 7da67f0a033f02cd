#include "screens/common/GoldSetPurchase.h"

#include <array>
#include <cstdio>
#include <string>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "engine/Log.h"
#include "items/BagGrid.h"
#include "items/FactoryChecks.h"
#include "items/ItemFactory.h"

namespace game {
namespace {

/// Item that carries a bought gold-set piece, and its acquisition source.
constexpr int kGoldSetCarrier = 851;
constexpr int kGoldSetSource = 93;
constexpr int kLeastGoldSetPrice = 500;

std::string text(const PlayerClass& player, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < player.texts.size() ? player.texts[static_cast<std::size_t>(id)] : "";
}

}  // namespace

void GoldSetPurchase::buyHoangkim(int definitionId) {
    CharObject* character = player_.character.get();
    if (character == nullptr || character->ck.get() != static_cast<std::uint32_t>(getData2Ck(character)) ||
        character->ck4.get() != static_cast<std::uint32_t>(getData4Ck(character))) {
        host_.leave();
        return;
    }
    const ItemObjectOpen* piece = player_.itemDefs.objectForKey(definitionId);
    if (piece == nullptr ||
        piece->staticCheck.get() != getStaticCk(kStaticItem, piece, nullptr, nullptr, nullptr, nullptr, nullptr)) {
        return;
    }
    // The carrier must fit where it will go before any honour is taken, not just one cell.
    ItemObjectOpen* carrier = player_.itemDefs.objectForKey(kGoldSetCarrier);
    if (carrier == nullptr || BagGrid(player_).getBox(carrier) == BagGrid::kNoRoom) {
        host_.toast(text(player_, 197));
        return;
    }
    const int group = piece->g.get();
    const int price = piece->r.get();
    if (group < 1 || price < kLeastGoldSetPrice) {
        host_.leave();
        return;
    }
    const bool worldHonour = group > 6;
    const int readCode = worldHonour ? CharacterRead::HonourFirst : CharacterRead::HonourSecond;
    const int currency = worldHonour ? kCurrencyHonourFirst : kCurrencyHonourSecond;
    const LmrTerm term = worldHonour ? LmrTerm::HonourFirst : LmrTerm::HonourSecond;
    const int balance = readStat(*character, readCode);
    if (!gsxxxxxxxxxxxxtck(readCode, character, balance, accessorCheck(readCode, balance)) || balance < price) {
        host_.leave();
        return;
    }
    takeOutLmrTerm(*character, term);
    guard_.x7m21g42(character, currency, -price, currencyCheck(currency, -price, kReasonSpend), kReasonSpend);
    putBackLmrTerm(*character, term);
    if (readStat(*character, readCode) >= balance) {
        host_.leave();
        return;
    }
    game::storeCheckWords(*character);
    ItemFactory factory(player_);
    ItemObject* item = factory.newItem(carrier, 1, 1, 1, false, 0, 0, newItemFirstCheck(0, 1, 0, kGoldSetCarrier), 0,
                                       newItemSecondCheck(0));
    if (item == nullptr) {
        engine::logTagged("gold sets", "gold-set carrier could not be made");
        host_.saveAll();
        return;
    }
    const int scaled = ItemCode::FirstOptionValue * kItemScale;
    takeOutItemLineTerm(*item, 0);
    sxxxxxxxxxxxxt(ItemCode::FirstOptionValue, scaled, item, character, definitionId * kItemScale,
                   itemWriteCheck(ItemCode::FirstOptionValue, scaled, definitionId, kGoldSetCarrier));
    putBackItemLineTerm(*item, 0);
    game::storeCheckWords(*item);
    std::array<char, 256> line{};
    std::snprintf(line.data(), line.size(), "%s %s [%s]", text(player_, 279).c_str(), carrier->name.c_str(), piece->name.c_str());
    host_.toast(line.data());
    factory.addFridx(item, kGoldSetSource, addFridxCheck(kGoldSetCarrier, kGoldSetSource));
    host_.postItem(item);
    host_.refreshHonourLabels();
    host_.saveAll();
}

}  // namespace game
