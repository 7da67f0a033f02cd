#pragma once

#include <optional>

namespace game {

class ActionDelegate;
class PlayerClass;

/// The mode the forge opens in, as the city and the battle screen both open it: below
/// `minimumLevel` the level message and none; a new mode first hands the parked items
/// back to the bag, and a bag that fills up opens mode 0; then none while the forge is
/// already open.
std::optional<int> forgeModeToOpen(ActionDelegate& host, PlayerClass& player, int mode, int minimumLevel,
                                   bool forgeOpen);

/// The items parked in the forge (state 3) go back to free bag cells, each reported to
/// the host as 20170. False when one found no room: it and the rest stay in the forge.
bool returnForgeItems(ActionDelegate& host, PlayerClass& player);

}  // namespace game
