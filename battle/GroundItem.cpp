/*
 * Builds autoreleased map sprites that hold an item record, and writes that record into their dump
 * line.
 */
#include "battle/GroundItem.h"

namespace game {

GroundItem* GroundItem::create(ItemObject* item, const std::string& frameName) {
    GroundItem* node = engine::createAutoreleased<GroundItem>();
    if (!node) return nullptr;
    node->item_ = item;
    node->setSpriteFrame(frameName);
    return node;
}

void GroundItem::appendDumpAttributes(std::string& line) const {
    Sprite::appendDumpAttributes(line);
    // A sprite without a record adds nothing.
    if (item_) line += " item=" + std::to_string(item_->a.get());
}

}  // namespace game
