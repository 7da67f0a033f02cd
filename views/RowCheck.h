#pragma once

#include <cstdint>

namespace game {

class ControlObject;

/// The check word of a button that carries an id (map and stage nodes, band and building
/// buttons, list rows, reward slots): written into the button when it is made, from its
/// id cell and its aux cell, so that a tap on a button whose cells were changed since is
/// ignored. Id in value1, aux in value2, the word in value3.
class RowCheck {
public:
    static std::uint32_t word(int id, int aux);
    /// Fills the three cells.
    static void sign(ControlObject& button, int id, int aux);
    /// The stored word still matches the id and aux cells.
    static bool holds(const ControlObject& button);
    static int idOf(const ControlObject& button);
    static int auxOf(const ControlObject& button);
};

}  // namespace game
