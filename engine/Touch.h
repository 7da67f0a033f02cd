#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Node;

/// One finger on the screen. Locations are world points (the window's points, y up,
/// origin at the lower left). The id is stable while the finger stays down; the first
/// finger down is 0, a new finger takes the lowest id not in use, as on a phone.
class Touch : public Ref {
public:
    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    /// Where the finger was at the previous event of this touch.
    const Vec2& getPreviousLocation() const { return previousLocation_; }
    /// Where the finger first came down.
    const Vec2& getStartLocation() const { return startLocation_; }
    Vec2 getDelta() const { return location_ - previousLocation_; }
    /// The current location in the node's own coordinates.
    Vec2 getLocationInNode(const Node& node) const;

    static Touch* create(int id, Vec2 location);
    Touch(int id, Vec2 location);
    bool init() { return true; }
    /// Moves the finger: the current location becomes the previous one.
    void moveTo(Vec2 location);

private:
    int id_ = 0;
    Vec2 location_;
    Vec2 previousLocation_;
    Vec2 startLocation_;
};

}  // namespace engine
