#pragma once

namespace game {

class ActionDelegate;
class PlayerClass;

/// Before the forge opens in another mode, the items parked in it (state 3) go back to
/// free bag cells, each reported to the host as 20170. False when one found no room: it
/// and the rest stay in the forge.
bool returnForgeItems(ActionDelegate& host, PlayerClass& player);

}  // namespace game
