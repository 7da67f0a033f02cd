#pragma once

#include "screens/common/MapTouchTracker.h"

namespace game {

/// The battle map's touch rules: its eight bag views, only package items kept from the ground,
/// and taps that must end within 20 points of their press.
const TouchRules& battleTouchRules();

}  // namespace game
