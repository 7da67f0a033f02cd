#pragma once

#include <string>

#include "core/Cell.h"
#include "core/NaptheDelegate.h"
#include "views/ItemDragView.h"
#include "views/PopupView.h"

namespace engine {
class Menu;
class MenuItemSprite;
}  // namespace engine

namespace game {

class BonusSlotTab;
class CardBagView;

/// The battle arrays screen: the array choice, array equipment, divine beast and further
/// slot tabs on the left, the embedded bag panel on the right, split at x 425. It routes
/// the drags between the slot tabs and the bag and the answers of its tabs' questions,
/// and writes no file. The host adds it unscaled under tag 20881.
class TranphapBonusView : public PopupView, public ItemDragView, public NaptheDelegate {
public:
    static constexpr int kZ = 500;
    static constexpr int kMenuTag = 222;
    static constexpr int kCloseTag = 99;  ///< ours: the close button inside the menu
    static constexpr float kSplitX = 425.0f;
    static constexpr int kTabs = 4;

    static TranphapBonusView* create();
    bool init() override;
    ~TranphapBonusView() override;

    using PopupView::setPlayer;
    /// Builds the screen on tab 2, 3 or 4, or on tab 1 for any other value.
    void setPlayer(PlayerClass* player, int tab);

    // --- from the host
    void setEnable(bool enabled) override;
    void buttonDelegate(int code) override;
    void updateHeroUpcView() override;

    // --- the drag (points in the host's space)
    BagItemObject* setTouchBegin(engine::Vec2 point) override;
    bool setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) override;
    void resetTouch(BagItemObject* icon, ItemObject* item) override;
    void removeTouch(BagItemObject* icon, ItemObject* item) override;
    ItemObject* getItemByIdrd(int serial) override;

    // --- from the tabs
    void OkNap(int code, int value, int extra) override;
    void OpenMess(const std::string& text) override;
    void CancelNap() override;

    // --- the buttons
    void pressTab(int tab);
    void close();

    int currentTab() const { return currentTab_.get(); }
    engine::MenuItemSprite* tabButton(int tab) const;
    engine::Node* tabView() const;
    /// The first slot tab shown (2, 3 or 4); none on tab 1.
    BonusSlotTab* slotTab() const;
    CardBagView* bagPanel() const;

    std::string getDescription() const override { return "TranphapBonusView"; }

    TranphapBonusView() = default;

protected:
    void buildContent() override;

private:
    void addDecoration();
    void addButtons();
    engine::Menu* menu() const;
    template <class Call>
    void bySide(const ItemObject* item, Call call);

    Cell<int> requestedTab_;
    Cell<int> currentTab_;
};

}  // namespace game
