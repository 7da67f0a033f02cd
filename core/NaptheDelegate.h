#pragma once

#include <string>

namespace game {

/// A popup's reports to its owner, in slot order: OK with a code and two values, a
/// message to show as a toast, and "closed".
class NaptheDelegate {
public:
    virtual ~NaptheDelegate() = default;

    virtual void OkNap(int code, int value, int extra) = 0;
    virtual void OpenMess(const std::string& text) = 0;
    /// The popup has closed itself; the owner removes it and takes its controls back.
    virtual void CancelNap() = 0;
};

}  // namespace game
