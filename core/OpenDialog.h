#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

namespace game {

class DialogDelegate;
class PlayerClass;

/// The game's one yes-or-no dialog: a dimming mask (the node itself) and a panel that
/// rises from below with a message, optionally the item the action consumes and a cost,
/// an OK button and a close button. Answers once, through the opener's DialogDelegate;
/// the opener removes it.
class OpenDialog : public engine::Sprite {
public:
    /// Every opener adds it under this tag.
    static constexpr int kTag = 30000;
    static constexpr int kPanelTag = 552;
    static constexpr int kMenuTag = 110;
    static constexpr int kMessageTag = 14;
    /// Codes of a popup's question relayed by its host: value A is then the popup's tag.
    static constexpr int kPopupQuestion = -6666;
    static constexpr int kPopupQuestionAlt = -5555;
    static constexpr float kCloseSeconds = 0.4f;

    static OpenDialog* create();
    /// The one dialog of `host`: any open one goes, the new one is made, filled, scaled
    /// to the popup scale and added at `z`. Null when it could not be made.
    static OpenDialog* replaceOn(engine::Node& host, int z, DialogDelegate* delegate, PlayerClass* player, int code,
                                 int valueA, int valueB, const std::string& message, bool okShown, int neededItemId,
                                 int cost);
    bool init() override;
    ~OpenDialog() override;

    void setDialogDelegate(DialogDelegate* delegate) { delegate_ = delegate; }
    void setPlayer(PlayerClass* player) { player_ = player; }
    /// Fills the panel and opens the dialog. A needed item id or a cost of 0 means none.
    void setItem(int code, int valueA, int valueB, const std::string& message, bool okShown, int neededItemId,
                 int cost);
    void setEnable(bool enabled);

    engine::Sprite* getPanel() const { return panel_.get(); }
    engine::Menu* getMenu() const { return menu_.get(); }
    engine::MenuItemSprite* getOkButton() const { return okButton_.get(); }
    engine::MenuItemSprite* getCloseButton() const { return closeButton_.get(); }

    std::string getDescription() const override { return "OpenDialog"; }

    OpenDialog() = default;

private:
    void addNeededItemLine(int neededItemId);
    void addCostLine(int cost);
    engine::MenuItemSprite* makeButton(int captionId, float x, void (OpenDialog::*press)());
    void runOpening();
    void menuNap1Callback();
    void menuCloseCallback();
    void closefinish();
    const std::string& text(int id) const;

    Cell<int> code_;
    Cell<int> valueA_;
    Cell<int> valueB_;
    Cell<int> neededItemId_;
    DialogDelegate* delegate_ = nullptr;
    PlayerClass* player_ = nullptr;
    engine::RefPtr<engine::Sprite> panel_;
    engine::RefPtr<engine::Menu> menu_;
    engine::RefPtr<engine::MenuItemSprite> okButton_;
    engine::RefPtr<engine::MenuItemSprite> closeButton_;
};

}  // namespace game
