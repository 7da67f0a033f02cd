#pragma once

#include <initializer_list>
#include <vector>

#include "engine/Layer.h"
#include "engine/RefPtr.h"

namespace engine {

class MenuItem;
class Touch;

/// A full-window layer whose MenuItem children are buttons. It sits at (0, 0) by
/// default, so its items are placed in the parent's coordinates, as the game places
/// every menu. It claims a touch (and swallows it) only when the finger comes down on an
/// enabled, visible item, front-most item first; one finger at a time. The pressed item
/// shows selected while the finger is on it and fires when the finger lifts on it.
/// A disabled menu claims nothing and fires nothing.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init() override;
    std::string getDescription() const override { return "Menu"; }
    /// ` enabled=0` while disabled.
    void appendDumpAttributes(std::string& line) const override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// The item pressed by the finger now down, or null.
    MenuItem* getPressedItem() const { return pressedItem_.get(); }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

    Menu() = default;

private:
    MenuItem* itemUnder(const Vec2& worldPoint) const;
    bool canFire(const MenuItem& item, const Vec2& worldPoint) const;
    void letGo();

    bool enabled_ = true;
    RefPtr<Touch> trackedTouch_;
    RefPtr<MenuItem> pressedItem_;
};

}  // namespace engine
