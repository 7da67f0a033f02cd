#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/Label.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

class b2Body;
class b2World;

namespace game {

/// One entity standing on a map (a building, an NPC figure): a sprite with the number it
/// stands for and the title shown above it.
class MapObject : public engine::Sprite {
public:
    static MapObject* create();
    bool init() override;

    /// Shows the named frame with its lower-left corner at (x, y).
    void setPro(const std::string& frameName, int x, int y);
    /// A circle body at `position` (pixels) of `radius` pixels; its user data is this entity.
    void setPhysic(b2World* world, engine::Vec2 position, float radius, float pixelsPerMetre, bool isStatic);

    /// Both title parts are children of the entity; they are kept here to be found again.
    void setTitleSprite(engine::Sprite* sprite) { titleSprite_ = sprite; }
    engine::Sprite* getTitleSprite() const { return titleSprite_.get(); }
    void setTitleLabel(engine::Label* label) { titleLabel_ = label; }
    engine::Label* getTitleLabel() const { return titleLabel_.get(); }

    std::string getDescription() const override { return "MapObject"; }
    /// Adds ` kind=N` to the sprite's attributes.
    void appendDumpAttributes(std::string& line) const override;

    IntCell kind;  ///< building type, NPC id or portal map id
    b2Body* body = nullptr;  ///< owned by the physics world; none for most entities

    MapObject() = default;

private:
    engine::RefPtr<engine::Sprite> titleSprite_;
    engine::RefPtr<engine::Label> titleLabel_;
};

}  // namespace game
