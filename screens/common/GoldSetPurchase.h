#pragma once

#include <string_view>

#include "screens/common/HonourAward.h"

namespace game {

class CurrencyGuard;
class ItemObject;
class PlayerClass;

/// What the gold-set purchase asks of the screen it runs on; the leave path is the
/// honour award's.
class GoldSetHost : public HonourHost {
public:
    virtual void toast(std::string_view text) = 0;
    /// ControlChatPlay::addItem(10, item).
    virtual void postItem(ItemObject* item) = 0;
    /// HoangkimView::updateVinhdu in the open gold-set view.
    virtual void refreshHonourLabels() = 0;
    virtual void saveAll() = 0;
};

/// `buyHoangkim`, the same in the city and on the battle map: one gold-set piece of a
/// definition, paid in honour, packed in item 851.
class GoldSetPurchase {
public:
    GoldSetPurchase(PlayerClass& player, CurrencyGuard& guard, GoldSetHost& host)
        : player_(player), guard_(guard), host_(host) {}

    /// Item 851 must fit in the bag before any honour is taken.
    void buyHoangkim(int definitionId);

private:
    PlayerClass& player_;
    CurrencyGuard& guard_;
    GoldSetHost& host_;
};

}  // namespace game
