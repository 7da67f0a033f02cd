#pragma once

#include <cstdint>
#include <string>

#include "core/Cell.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace engine {
class MenuItemSprite;
}

namespace game {

class ListApp;

/// The silver purchase (tag 1700): 20 premium buy one prize of 5,000, 10,000 or 20,000
/// silver, 180 buy ten, each prize drawn with equal chances; the list shows the prizes of
/// the last purchase. It keeps a copy of the premium balance with its own check word and
/// takes the premium before it credits any prize.
class OpenCave : public PopupView {
public:
    static constexpr int kTag = tags::kOpenCave;
    static constexpr int kZ = 500;
    static constexpr int kTitleTag = 1;
    static constexpr int kMenuTag = 222;
    static constexpr int kListTag = 5;
    static constexpr int kPriceTag = 12;
    static constexpr int kRowCaptionTag = 10;
    static constexpr int kRowAmountTag = 11;
    static constexpr int kSinglePrice = 20;
    static constexpr int kTenPrice = 180;

    static OpenCave* create();
    bool init() override;
    ~OpenCave() override;

    // --- buttons
    void menuHero1Callback();
    void menuHero1_10Callback();
    void menuCloseCallback();

    /// One purchase: kind 1 with count 1, or kind 2 with count 10, and the guard the
    /// buttons pass for them.
    void receiveBuySilver(int kind, int count, std::uint32_t guard);
    /// The guard of a purchase.
    static std::uint32_t guardOf(int kind, int count);
    /// One result row: the draw (1-3) and its prize.
    void openGold(int draw, int prize);
    /// The prize of one raw draw of the generator (0 .. 2^31 - 1).
    static int prizeOf(int raw, int* draw = nullptr);

    bool hasPrices() const { return verified_; }
    int premiumCopy() const { return copy_.get(); }
    ListApp* resultList() const;
    engine::MenuItemSprite* singleButton() const { return single_; }
    engine::MenuItemSprite* tenButton() const { return ten_; }

    std::string getDescription() const override { return "OpenCave"; }

    OpenCave() = default;

protected:
    void buildContent() override;

private:
    void addPrice(int price, float x);
    /// The purchase button's rule: a verified balance above its price minus one, else text 89.
    void purchase(int kind, int count, int price);
    std::uint32_t copyWord(int copy) const;
    void setCopy(int copy);
    bool readPremium(int& value) const;

    IntCell copy_{0};
    UIntCell copyWord_;
    IntCell step_{0};
    bool verified_ = false;
    engine::MenuItemSprite* single_ = nullptr;
    engine::MenuItemSprite* ten_ = nullptr;
};

}  // namespace game
