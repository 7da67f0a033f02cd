#pragma once

#include <string>

namespace game {

/// What a host screen (the city, the battle screen) offers its popups and their lists.
/// Only the report hub and the texts live here so far; the host screens add the rest.
class ActionDelegate {
public:
    virtual ~ActionDelegate() = default;

    /// A report: (code, a, b, c); lists send (action code, row id, 0 or the row's third value, 0).
    virtual void actionDelegate(int code, int a, int b, int c) = 0;
    virtual const std::string& getText(int id) = 0;
};

}  // namespace game
