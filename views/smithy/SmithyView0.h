#pragma once

#include <string>
#include <vector>

#include "core/Cell.h"
#include "engine/Geometry.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "views/ItemDragView.h"
#include "views/PopupView.h"
#include "views/ViewReads.h"
#include "views/ViewTags.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Node;
}  // namespace engine

namespace game {

class BagBoxObject;
class CardBagView;
class ItemObjectOpen;

/// The forge: one popup for every forge mode. Items dragged from the embedded bag panel
/// into the mode's slots are parked there (state 3, cell = slot index) and the forge
/// validates them after every change; the forge button confirms, plays the effect and
/// runs the mode's outcome, which pays first and then grants. The host adds it under tag
/// 2035 and talks to it through its ActionDelegate only.
class SmithyView0 : public PopupView, public ItemDragView {
public:
    static constexpr int kTag = tags::kSmithyView0;
    static constexpr int kParked = 3;
    static constexpr int kInBag = 0;
    // children
    static constexpr int kTitleTag = 1;
    static constexpr int kCaptionTag = 10;
    static constexpr int kEffectTag = 49;
    static constexpr int kItemLine = 75;
    static constexpr int kChanceLine = 76;
    static constexpr int kCostLine = 77;
    static constexpr int kSilverIcon = 78;
    static constexpr int kFirstNote = 79;
    static constexpr int kLastNote = 82;
    static constexpr int kMenuTag = 222;
    static constexpr int kForgeButton = 1;
    static constexpr int kGuideButton = 2;
    static constexpr int kCloseButton = 3;
    /// Points left of it belong to the forge, the others to the bag panel.
    static constexpr float kSplitX = 425.0f;
    static constexpr int kConfirmCode = 1;

    static SmithyView0* create();
    bool init() override;
    ~SmithyView0() override;
    void onExit() override;

    using PopupView::setPlayer;
    /// Stores the mode in the character and builds the screen for it.
    void setPlayer(PlayerClass* player, int mode);

    // --- from the host
    void setEnable(bool enabled) override;
    void buttonDelegate(int code) override;

    // --- the drag (points in the host's space)
    BagItemObject* setTouchBegin(engine::Vec2 point) override;
    void updateItemTouchBegin(ItemObject* item) override;
    bool setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) override;
    void resetTouch(BagItemObject* icon, ItemObject* item) override;
    void removeTouch(BagItemObject* icon, ItemObject* item) override;
    void updateCheck() override;

    // --- building
    void iniItem();
    void updateItem();
    /// Appends one slot centred at (x + 94, y + 53); no hint icon for a negative hint.
    void addBagBoxObject(int kind, int hint, float x, float y);
    bool checkValid(ItemObject* item, ItemObjectOpen* definition, int slot);

    // --- validation, confirmation, outcome
    /// The validation; false also leaves the forge button off.
    bool checkItem();
    void menuOpenCallback();
    void menuGuideCallback();
    void menuCloseCallback();
    void finishSkillNo2(engine::Node* effect);

    // --- what the outcomes use
    void removeItemDopho(ItemObject* item);
    void addItemDopho(ItemObject* item);
    void updateVongsang0(ItemObject* item);
    void addItemToBagCount(int serial, int count);
    /// An item the outcome made outside the bag joins the owned list as the main item,
    /// parked in slot 0.
    void parkAsMain(ItemObject* item);
    /// Parked items in owned-item order, each with its definition's and its own two
    /// check words holding; false at the first that fails.
    bool parkedItems(std::vector<ItemObject*>& parked) const;
    /// 10,000 x units + rest against the cost; `colour` paints the cost line by the answer.
    bool silverTest(bool colour);
    void setCost(int cost);
    void setChance(int chance);
    void setMainItem(ItemObject* item) { main_ = item; }
    /// A line's text and colour; the cost line and the title keep their left edge.
    void writeLine(int tag, const std::string& text, engine::Color3B colour);
    void enableForgeButton(bool enabled);

    // --- looks
    int mode() const { return mode_.get(); }
    int cost() const { return cost_.get(); }
    int chance() const { return chance_.get(); }
    ItemObject* mainItem() const { return main_.get(); }
    bool hasMainItem() const { return static_cast<bool>(main_); }
    const std::string& text(int id) const;
    std::string itemName(int definitionId) const;
    ItemObjectOpen* definitionOf(const ItemObject& item) const;
    bool isVietnamese() const;
    ViewReads reads() const { return ViewReads(delegate_, player_); }
    ActionDelegate& host() const { return *delegate_; }
    PlayerClass& player() const { return *player_; }
    CardBagView* bagPanel() const;
    engine::Label* line(int tag) const;
    engine::MenuItemSprite* button(int tag) const;
    const engine::RefVector<BagItemObject>& icons() const { return icons_; }
    BagBoxObject* slotAt(int index) const;
    int slotCount() const { return static_cast<int>(slots_.size()); }
    bool isSlotTaken(int index) const;
    /// The effect plays between the confirmation and the outcome.
    bool isForging() const;
    /// The state check value agrees with cost, chance and mode.
    bool stateHolds() const;

    std::string getDescription() const override { return "SmithyView0"; }

    SmithyView0() = default;

protected:
    void buildContent() override;

private:
    void addFrame();
    void addMenu();
    void addLabels();
    void addModeSlots();
    void addListSlots();
    std::string modeWords(int part) const;
    /// Gives parked items back to the bag while it has room; true when all went.
    bool returnParked();
    void showParked();
    /// Validates and switches the forge button by the answer.
    void refresh();
    BagItemObject* drawIcon(BagItemObject* icon, ItemObject* item, int slot);
    BagItemObject* iconOf(int serial) const;
    void dropIcon(BagItemObject* icon);
    void setSlotTaken(int index, bool taken);
    void clearNotes();
    bool wordsHold() const;
    void storeCharacterWords();
    /// The close that ends a granted outcome: materials gone, words, save, validation.
    void close(const std::vector<engine::RefPtr<ItemObject>>& materials, bool refresh);
    bool collectMaterials(std::vector<engine::RefPtr<ItemObject>>& materials) const;
    bool pay();
    static int stateWord(int cost, int chance, int mode);
    engine::Menu* menu() const;

    Cell<int> mode_{-1};
    Cell<int> cost_;
    Cell<int> chance_;
    Cell<int> state_;
    bool built_ = false;
    engine::RefPtr<ItemObject> main_;
    engine::RefVector<BagBoxObject> slots_;
    std::vector<bool> taken_;
    engine::RefVector<BagItemObject> icons_;
};

}  // namespace game
