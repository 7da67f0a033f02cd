#pragma once

namespace game {

class CharObject;
class ReceiveObject;

/// The server command of reply type 50, read from the payload's first element: "isck" 999
/// sets the save version to "ver", "isck" 10 locks the character (cin 10) when its check
/// words agree. Returns whether the character must be saved: for every positive "isck".
bool applyServerCommand(const ReceiveObject& reply, CharObject* character);

}  // namespace game
