#pragma once

#include <string>

namespace game {

/// The answers of the confirmation dialog, in slot order; implemented by the screens
/// that open it.
class DialogDelegate {
public:
    virtual ~DialogDelegate() = default;

    /// OK: the dialog's code, value A, value B and the needed item id.
    virtual void buttonDelegate(int code, int a, int b, int c) = 0;
    /// Close, after the closing animation: the code and value A for -5555/-6666, else 0.
    virtual void closeDelegate(int code, int a, int b, int c) = 0;
    virtual const std::string& getText(int id) = 0;
};

}  // namespace game
