/*
 * Tracks one finger's current, previous and start points; a move shifts current into previous, so
 * the delta spans one step.
 */
#include "engine/Touch.h"

#include "engine/Node.h"

namespace engine {

// All three points begin equal, so a new touch has a zero delta.
Touch::Touch(int id, Vec2 location)
    : id_(id), location_(location), previousLocation_(location), startLocation_(location) {}

Touch* Touch::create(int id, Vec2 location) { return createAutoreleased<Touch>(id, location); }

void Touch::moveTo(Vec2 location) {
    previousLocation_ = location_;
    location_ = location;
}

Vec2 Touch::getLocationInNode(const Node& node) const { return node.convertToNodeSpace(location_); }

}  // namespace engine
