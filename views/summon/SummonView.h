#pragma once

#include <string>

#include "engine/MenuItemSprite.h"
#include "engine/RefVector.h"
#include "views/ItemDragView.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace game {

class BagBoxObject;
class CardBagView;
class ControlObject;
class ItemObject;

/// The hatchery (tag 2068): three card slots left of the embedded bag panel. A hero card
/// (type 305) placed in a slot gains levels in battle; from level 30 the button under its
/// slot turns it into a hero of the type it carries. Slotted cards live in the player
/// record's card-slot list (state 11, the slot number in the cell field).
class SummonView : public PopupView, public ItemDragView {
public:
    static constexpr int kTag = tags::kSummonView;
    static constexpr int kMenuTag = 222;
    static constexpr int kStandMenuTag = 21;
    static constexpr int kHatchMenuTag = 20;
    static constexpr int kSlots = 3;
    static constexpr int kCardType = 305;
    static constexpr int kSlottedState = 11;
    static constexpr int kHatchLevel = 30;
    static constexpr int kBarTag = 11;
    static constexpr int kFigureTag = 49;
    static constexpr int kLabelTag = 12;

    static SummonView* create();
    bool init() override;
    ~SummonView() override;

    // --- ItemDragView
    BagItemObject* setTouchBegin(engine::Vec2 point) override;
    bool setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) override;
    void removeTouch(BagItemObject* icon, ItemObject* item) override;
    void resetTouch(BagItemObject* icon, ItemObject* item) override;
    ItemObject* getItemByIdrd(int serial) override;

    // --- buttons
    void hatch(int slot);
    void menuGuideCallback();
    void menuCloseCallback();

    CardBagView* bagPanel() const;
    ControlObject* stand(int slot) const;
    engine::MenuItemSprite* hatchButton(int slot) const;
    const engine::RefVector<BagItemObject>& cardIcons() const { return icons_; }

    std::string getDescription() const override { return "SummonView"; }

    SummonView() = default;

protected:
    void buildContent() override;

private:
    void iniView();
    void addSlot(int slot);
    /// Shows the card on the stand of its slot: bar, level label, figure and hatch button.
    void showCard(ItemObject& card);
    /// Clears the stands of a card that left its slot or hatched.
    void clearStands(int leavingSerial);
    void clearStand(int slot);
    BagItemObject* dress(BagItemObject* icon, ItemObject* item, int slot);
    void dropIcon(int serial);
    int slotUnder(engine::Vec2 local) const;
    bool slotTaken(int slot) const;
    void playHatchEffect(engine::Vec2 at);
    std::string pick(const char* vietnamese, const char* english) const;

    engine::RefVector<BagBoxObject> boxes_;
    engine::RefVector<ControlObject> stands_;
    engine::RefVector<engine::MenuItemSprite> hatchButtons_;
    engine::RefVector<BagItemObject> icons_;
};

}  // namespace game
