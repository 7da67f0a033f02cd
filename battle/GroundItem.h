#pragma once

#include <string>

#include "core/ItemObject.h"
#include "engine/Label.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"

namespace game {

/// An item lying on the battle map: its icon, the item record it holds until someone
/// picks it up, and its name label as a child.
class GroundItem : public engine::Sprite {
public:
    static GroundItem* create(ItemObject* item, const std::string& frameName);

    ItemObject* getItem() const { return item_.get(); }
    void setLabel(engine::Label* label) { label_ = label; }
    engine::Label* getLabel() const { return label_.get(); }

    std::string getDescription() const override { return "GroundItem"; }
    /// Adds ` item=<definition id>` to the sprite's attributes.
    void appendDumpAttributes(std::string& line) const override;

    GroundItem() = default;

private:
    engine::RefPtr<ItemObject> item_;
    engine::RefPtr<engine::Label> label_;
};

}  // namespace game
