#include <box2d/box2d.h>

#include "battle/MapClass.h"

namespace game {

void MapClass::syncBodies() {
    constexpr float kPixelsPerMetre = engine::PhysicsWorld::kPixelsPerMetre;
    for (MonterObject* unit : allUnits) {
        b2Body* body = unit->body;
        if (!body) continue;
        // heroMoveTo pushes the body and stops it dead; a moving body is a walk by impulse.
        if (body->GetType() == b2_dynamicBody && body->GetLinearVelocity().LengthSquared() > 0.0f) {
            const b2Vec2 at = body->GetPosition();
            unit->setPosition(at.x * kPixelsPerMetre, at.y * kPixelsPerMetre);
            continue;
        }
        const b2Vec2 at(unit->getPositionX() / kPixelsPerMetre, unit->getPositionY() / kPixelsPerMetre);
        if (at != body->GetPosition()) body->SetTransform(at, body->GetAngle());
    }
}

}  // namespace game
