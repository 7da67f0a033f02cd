#pragma once

#include <functional>
#include <string>

#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"

namespace game {

class ActionDelegate;
class ControlObject;
class PlayerClass;

/// The cards a summon lays over the summon popup: one face-down card per summoned hero,
/// then per summoned item, five to a row, and the open-all button. A tap turns a card, a
/// second tap opens the detail popup; the open-all button turns the rest, then closes.
class SummonReveal {
public:
    /// `heroes` and `items` are the popup's lists of the last summon; `closed` gives the
    /// popup its buttons back.
    SummonReveal(engine::Sprite& popup, engine::RefVector<HeroObject>& heroes, engine::RefVector<ItemObject>& items,
                 std::function<void()> closed)
        : popup_(popup), heroes_(heroes), items_(items), closed_(std::move(closed)) {}

    /// The host and player record, once the popup has them.
    void setHost(ActionDelegate& delegate, PlayerClass& player) {
        delegate_ = &delegate;
        player_ = &player;
    }

    /// addSumView: the overlay, the cards and the open-all button.
    void addSumView();
    void openHeroOpen(int index, float x0, float y0, HeroObject* hero, ItemObject* item);
    void menuHeroCallback(ControlObject* card);
    void menuHeroCloseCallback();
    /// Empties the lists and the cards and removes the overlay.
    void clear();
    /// clear, then the popup's buttons come back.
    void closeReveal();

    /// The cards in creation order, the open-all button last.
    const engine::RefVector<engine::MenuItem>& cards() const { return cards_; }

private:
    void playerRun(const std::string& prefix, int count, engine::Sprite* sprite);
    void movefinish(engine::Node* card);
    /// Every card (all but the open-all button) is turned.
    bool allOpen() const;
    void relabelOpenAll();
    /// False when a guarded value failed its check: the card stays blank.
    bool showHeroFace(ControlObject* card, HeroObject* hero);
    void showItemFace(ControlObject* card, ItemObject* item);
    void showMissingDefinition(ControlObject* card);

    engine::Sprite& popup_;
    engine::RefVector<HeroObject>& heroes_;
    engine::RefVector<ItemObject>& items_;
    std::function<void()> closed_;
    ActionDelegate* delegate_ = nullptr;
    PlayerClass* player_ = nullptr;
    engine::RefVector<engine::MenuItem> cards_;
    engine::MenuItemSprite* openAll_ = nullptr;
};

}  // namespace game
