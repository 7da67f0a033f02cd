#pragma once

#include <string>

#include "engine/Sprite.h"

namespace game {

class ActionDelegate;
class PlayerClass;

/// Base of every popup view a host screen (the city or the battle screen) opens. A view
/// is made in one order: created, given its host (setDelegate), given the player record
/// (setPlayer, which builds its content), then added to the host under its tag.
class PopupView : public engine::Sprite {
public:
    /// The whole order short of adding: create, setDelegate, setPlayer. Null when the
    /// view could not be made.
    template <class View>
    static View* make(ActionDelegate* host, PlayerClass* player) {
        View* view = View::create();
        if (!view) return nullptr;
        view->setDelegate(host);
        view->setPlayer(player);
        return view;
    }

    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    /// Keeps the record and builds the content.
    void setPlayer(PlayerClass* player);

    // --- from the host
    /// The host's wait lock switches the view's buttons.
    virtual void setEnable(bool enabled) {}
    /// The answer to a question the view asked through the host's confirmation dialog.
    virtual void buttonDelegate(int answer) {}

    ActionDelegate* getDelegate() const { return delegate_; }
    PlayerClass* getPlayer() const { return player_; }

protected:
    /// Called once by setPlayer, with delegate and player set.
    virtual void buildContent() {}

    ActionDelegate* delegate_ = nullptr;
    PlayerClass* player_ = nullptr;
};

}  // namespace game
