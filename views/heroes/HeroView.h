#pragma once

#include <string>

#include "core/Cell.h"
#include "core/HeroObject.h"
#include "core/NaptheDelegate.h"
#include "engine/RefPtr.h"
#include "views/ItemDragView.h"
#include "views/PopupView.h"

namespace engine {
class Menu;
class MenuItemSprite;
}  // namespace engine

namespace game {

class CardBagView;
class HeroViewTab1;
class HeroViewTab2;
class HeroViewTab7;
class HeroViewTab9;
class HeroViewTab10;
class HeroViewTab11;

/// The hero screen: one owned hero, its attributes or equipment tab on the left, a right
/// tab or the embedded bag panel on the right, the tab buttons with their marks, the
/// routing of drags and dialog answers, and unequip-all. The host adds it under tag 2008
/// and removes it on its close report. Points from the host are in the host's space.
class HeroView : public PopupView, public ItemDragView, public NaptheDelegate {
public:
    static constexpr int kMenuTag = 222;
    static constexpr int kMarkTag = 47;
    static constexpr int kCaptionTag = 10;
    /// The line between the left tab (below) and the bag panel (at and above) in its space.
    static constexpr float kSplitX = 425.0f;
    static constexpr int kCityMode = 2;
    static constexpr int kBattleMode = 3;

    // --- buttons, by the number the screen gives them
    enum Button { kAttributes = 1, kEquipment = 2, kSkills = 6, kMeridians = 7, kBonds = 8, kItemUse = 9,
                  kCultivation = 10, kDismissal = 11, kSkillBooks = 12, kBag = 90, kUnequipAll = 91, kClose = 99 };

    static HeroView* create();
    bool init() override;
    ~HeroView() override;

    using PopupView::setPlayer;
    /// Keeps the five values and builds the screen.
    void setPlayer(PlayerClass* player, HeroObject* hero, int mode, int ownerTag, int ownerArg);

    // --- from the host
    void setEnable(bool enabled) override;
    void buttonDelegate(int code) override;
    void updateTiemnang(int attribute, int amount);
    void usingItem(int a);
    void removeHero();
    using ItemDragView::updateHeroUpcView;
    void updateHeroUpcView(int heroType, int serial);
    void updateHeroWepornView();

    // --- the drag
    BagItemObject* setTouchBegin(engine::Vec2 point) override;
    bool setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) override;
    void removeTouch(BagItemObject* icon, ItemObject* item) override;
    void resetTouch(BagItemObject* icon, ItemObject* item) override;
    ItemObject* getItemByIdrd(int serial) override;
    HeroObject* shownHero() const override { return hero_; }

    // --- from the tabs
    void OkNap(int code, int value, int extra) override;
    void OpenMess(const std::string& text) override;
    void CancelNap() override;

    /// Where a dialog answer goes: the tab's tag (this screen's own for unequip-all) and
    /// the code it receives; tag 0 for nobody.
    struct AnswerRoute {
        int tag = 0;
        int code = 0;
    };
    static AnswerRoute routeAnswer(int code);

    // --- what the buttons do
    void pressButton(int button);
    void updateViewUpAtt(int a);
    void unequipmentItem();
    /// Packs one worn item into a new equipment box in the bag; false leaves it worn.
    bool addHop(ItemObject* item);

    engine::MenuItemSprite* button(int button) const;
    HeroViewTab1* attributesTab() const;
    HeroViewTab2* equipmentTab() const;
    HeroViewTab7* meridiansTab() const;
    HeroViewTab9* itemUseTab() const;
    HeroViewTab10* cultivationTab() const;
    HeroViewTab11* dismissalTab() const;
    CardBagView* bagPanel() const;
    int leftTab() const { return leftTab_.get(); }
    int rightTab() const { return rightTab_.get(); }
    int mode() const { return mode_.get(); }

    std::string getDescription() const override { return "HeroView"; }

    HeroView() = default;

protected:
    void buildContent() override;

private:
    void addDecoration();
    void addButtons();
    /// Only the close button: the way out when the hero's values cannot be trusted.
    void addCloseOnly();
    bool meridiansRule();
    void pressLeft(int button);
    template <class Tab>
    void addLeftTab();
    template <class Tab>
    void addRightTab();
    /// The call made on the side under the point (in the host's space), with the point in
    /// this screen's space; the empty answer when that side is not shown.
    template <class Call>
    auto atPoint(engine::Vec2 point, Call call);
    template <class Call>
    void bySide(const ItemObject* item, Call call);
    void pressRight(int button);
    void openRightView(int button);
    /// The right tabs built on the player and the hero, in the order they are set up.
    template <class Tab>
    void addRightTab(int tag);
    void addMeridiansTab(int tag);
    void askUnequipAll();
    void close();
    void setMark(int button, bool shown, float x, float y);
    void enable(int button, bool enabled);
    void show(int button, bool shown);
    engine::Menu* menu() const;
    void setLeftEnabled(bool enabled);
    bool isVietnamese() const;
    int bagOwnerTag() const;

    HeroObject* hero_ = nullptr;
    /// Keeps a dismissed hero's record alive while the screen and its tabs still show it.
    engine::RefPtr<HeroObject> heroHold_;
    Cell<int> mode_;
    Cell<int> ownerTag_;
    Cell<int> ownerArg_;
    Cell<int> leftTab_;
    Cell<int> rightTab_;
};

}  // namespace game
