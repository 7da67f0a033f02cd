#pragma once

#include <string>

#include "core/ControlObject.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace game {

class ItemObjectOpen;
class ListApp;

/// The gold-set catalogue: the sets sorted by the hero type owning them, one set's pieces
/// laid out on an equipment figure, and each piece's definition popup with its buy button
/// (a purchase gives a recipe for the forge). Added by the host under tag 2039.
class HoangkimView : public PopupView {
public:
    static constexpr int kTag = tags::kHoangkimView;
    // children
    static constexpr int kNameLabel = 12;
    static constexpr int kLeaderLabel = 13;
    static constexpr int kMartialLabel = 14;
    static constexpr int kLeaderIcon = 23;
    static constexpr int kMartialIcon = 24;
    static constexpr int kElementMenu = 110;
    static constexpr int kSlotMenu = 111;
    static constexpr int kTypeMenu = 112;
    static constexpr int kCloseMenu = 222;
    static constexpr int kListTag = 30;
    /// A piece slot's picture of its piece.
    static constexpr int kPieceTag = 21;
    // list rows
    static constexpr int kHeaderRow = 1;
    static constexpr int kPieceRow = 2;
    static constexpr int kElements = 5;
    static constexpr int kHeroTypes = 35;
    /// Asks the host to open a definition popup in its purchase form.
    static constexpr int kPurchaseForm = 9999;

    static HoangkimView* create();
    ~HoangkimView() override;

    void iniView();
    void updateVinhdu();
    /// Element 1-5: its hero types' buttons, then the common sets.
    void menuNguhanhCallback(int element);
    void menuTabCallback(ControlObject* button);
    /// Hero type 0: the common sets.
    void openViewUI(int heroType);
    void addShopItem(int kind, const std::string& text, int value);
    void setGroupView(int group);
    void menuItemCallback(int slot);
    void menuCloseCallback();
    void setEnable(bool enabled) override;

    // --- looks
    ListApp* list() const;
    const engine::RefVector<ControlObject>& pieceSlots() const { return slots_; }
    const engine::RefVector<ControlObject>& elementTabs() const { return elements_; }
    const engine::RefVector<ControlObject>& heroTypeButtons() const { return heroTypes_; }

    std::string getDescription() const override { return "HoangkimView"; }

    HoangkimView() = default;

protected:
    void buildContent() override;

private:
    void addLabels();
    void addSlots();
    void addElementTabs();
    void addHeroTypeButton(int heroType, engine::Vec2 at, engine::Size size, const std::string& name);
    void placeHonour(int labelTag, int iconTag, int textId, int statCode);
    /// Definition walks stop at a definition failing its static check.
    bool holds(ItemObjectOpen* definition) const;

    engine::RefVector<ControlObject> slots_;
    engine::RefVector<ControlObject> elements_;
    engine::RefVector<ControlObject> heroTypes_;
};

}  // namespace game
