#pragma once

#include <string>

namespace engine {
class Node;
}

namespace game {

class ReceiveObject;

/// What the request layer needs of the root: the shown screen, its wait lock, toasts,
/// texts, the node the wait spinner hangs on and the server command. GameControl provides it.
class RequestRoot {
public:
    virtual ~RequestRoot() = default;

    /// Model number of the screen shown now: 1 title menu, 2 city, 10 character select, ...
    virtual int getShownModel() const = 0;
    /// The shown screen, null while there is none. Reply handlers are found on it.
    virtual engine::Node* getShownScreen() const = 0;
    /// Gives the shown screen its controls back after a failed or refused request.
    virtual void enableShownScreen() = 0;

    /// A 5-second toast.
    virtual void showToast(const std::string& text) = 0;
    /// The UI text with that id.
    virtual std::string getRequestText(int id) = 0;
    /// The root, which the wait spinner hangs on.
    virtual engine::Node* getSpinnerParent() = 0;

    /// Reply type 50, carried out on every screen.
    virtual void checkDataOnlineReceive(const ReceiveObject& reply) = 0;
};

}  // namespace game
