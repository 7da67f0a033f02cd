/*
 * Sets up a map sprite's frame and position and, when asked, gives it a circular Box2D body.
 * Positions come in as pixels, and setPhysic converts them to the metres Box2D works in.
 */
#include "battle/MapObject.h"

#include <box2d/box2d.h>

#include <cstdint>

namespace game {

MapObject* MapObject::create() { return engine::createAutoreleased<MapObject>(); }

bool MapObject::init() {
    if (!Sprite::init()) return false;
    kind.set(0);
    return true;
}

void MapObject::setPro(const std::string& frameName, int x, int y) {
    setSpriteFrame(frameName);
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    setPosition(static_cast<float>(x), static_cast<float>(y));
}

void MapObject::setPhysic(b2World* world, engine::Vec2 position, float radius, float pixelsPerMetre, bool isStatic) {
    // Without a world the entity keeps whatever body it had, null by default.
    if (!world) return;
    b2BodyDef definition;
    definition.type = isStatic ? b2_staticBody : b2_dynamicBody;
    // At 32 pixels per metre, a position of (64, 96) becomes (2, 3).
    definition.position.Set(position.x / pixelsPerMetre, position.y / pixelsPerMetre);
    // The body holds a raw address, so this entity must live as long as anything reads that user
    // data.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body = world->CreateBody(&definition);
    b2CircleShape circle;
    circle.m_radius = radius / pixelsPerMetre;
    b2FixtureDef fixture;
    // CreateFixture clones the shape, so the local circle may go out of scope.
    fixture.shape = &circle;
    fixture.density = 1.0f;
    fixture.friction = 0.0f;
    fixture.restitution = 0.0f;
    body->CreateFixture(&fixture);
}

void MapObject::appendDumpAttributes(std::string& line) const {
    Sprite::appendDumpAttributes(line);
    line += " kind=" + std::to_string(kind.get());
}

}  // namespace game
