/*
 * Runs each request through its own temporary FireVolley.
 */
#include "battle/FirePattern.h"

#include "battle/FireVolley.h"

namespace game {

void FirePattern::fire(const ShotRequest& request) { fire::FireVolley(map_, burst_, request).run(); }

}  // namespace game
