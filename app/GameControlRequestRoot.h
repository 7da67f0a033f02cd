#pragma once

#include "online/RequestRoot.h"

namespace game {

class GameControl;

/// The root's side of the request layer, answered from GameControl: the shown screen is
/// the root's child tagged with the current model, toasts and texts are the root's own,
/// and the wait spinner hangs on the root.
class GameControlRequestRoot : public RequestRoot {
public:
    explicit GameControlRequestRoot(GameControl& root) : root_(root) {}

    int getShownModel() const override;
    engine::Node* getShownScreen() const override;
    void enableShownScreen() override;
    void showToast(const std::string& text) override;
    std::string getRequestText(int id) override;
    engine::Node* getSpinnerParent() override;
    void checkDataOnlineReceive(const ReceiveObject& reply) override;

private:
    GameControl& root_;
};

}  // namespace game
