#pragma once

#include <cstdint>
#include <string>

#include "core/Cell.h"
#include "views/PopupView.h"

namespace engine {
class Label;
class MenuItemSprite;
}  // namespace engine

namespace game {

class ItemObjectOpen;
class NaptheDelegate;

/// The quantity popup a shop opens over a good (its child 2000): the good, the line that
/// fixes its variant where it has one, a count of 1-10 and the total in the shop's
/// currency. Buy hands good, count and variant to the shop's OkNap; a check word that no
/// longer matches what the popup would buy answers "ERROR ID BUY" or "ERROR BUY" instead.
class ShopViewGo : public PopupView {
public:
    static constexpr int kMenuTag = 222;
    static constexpr int kIconTag = 5;
    static constexpr int kNameTag = 1;
    static constexpr int kCountTag = 77;
    static constexpr int kPriceTag = 78;
    static constexpr int kCurrencyTag = 79;
    static constexpr int kMaxCount = 10;

    static ShopViewGo* create();
    bool init() override;
    ~ShopViewGo() override;

    void setNaptheDelegate(NaptheDelegate* owner) { owner_ = owner; }
    /// The content for `good` of shop `shop`, listed at `position` (which picks its variant).
    void openWorld(int good, int shop, int position);

    void menuNap1Callback();
    void menuAddCallback();
    void menuDownCallback();
    void menuAddMaxCallback();
    void menuCloseCallback();

    int count() const { return count_.get(); }
    int variant() const { return variant_.get(); }
    int unitPrice() const { return unitPrice_.get(); }
    long long total() const { return static_cast<long long>(count_.get()) * unitPrice_.get(); }
    /// The cell a memory editor would change; the popup's word over it catches that.
    IntCell& countCell() { return count_; }
    engine::MenuItemSprite* buyButton() const { return buy_; }
    engine::MenuItemSprite* addButton() const { return add_; }
    engine::MenuItemSprite* removeButton() const { return remove_; }
    engine::MenuItemSprite* addMaxButton() const { return addMax_; }
    /// The line under the description; none when the good has no such line.
    engine::Label* variantLine() const { return variantLine_; }

    /// The price label's text for a total in the shop's currency.
    std::string priceText(long long total) const;

    std::string getDescription() const override { return "ShopViewGo"; }

    ShopViewGo() = default;

protected:
    /// The five buttons.
    void buildContent() override;

private:
    void addVariantLine(int position, float top);
    engine::Label* addLine(const std::string& text, float top);
    /// The hero type's level-90 skill counted `index` from 0, for 551 and 556.
    std::string skillLine(int position) const;
    bool wordHolds() const;
    void setCount(int count);
    /// A count button: the word must hold, then the count moves within 1-10.
    void changeCount(int next);
    void refreshPrice();
    void refreshBuy();
    long long balance() const;

    NaptheDelegate* owner_ = nullptr;
    ItemObjectOpen* good_ = nullptr;
    IntCell count_{1};
    int shop_ = 0;
    bool single_ = false;
    IntCell variant_{0};
    UIntCell variantWord_;
    IntCell unitPrice_{0};
    UIntCell popupWord_;
    engine::MenuItemSprite* buy_ = nullptr;
    engine::MenuItemSprite* add_ = nullptr;
    engine::MenuItemSprite* remove_ = nullptr;
    engine::MenuItemSprite* addMax_ = nullptr;
    engine::Label* variantLine_ = nullptr;
};

}  // namespace game
