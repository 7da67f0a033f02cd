/*
 * Reads what a node shows by testing the dynamic type of its direct children, so labels and
 * sprites nested deeper are not found.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace herotest {

/// The texts of a node's labels, in child order.
inline std::vector<std::string> labelsOf(const engine::Node& node) {
    std::vector<std::string> texts;
    for (const engine::Node* child : node.getChildren())
        if (const auto* label = dynamic_cast<const engine::Label*>(child)) texts.push_back(label->getString());
    return texts;
}

/// The frame names of a node's sprites, in child order.
inline std::vector<std::string> framesOf(const engine::Node& node) {
    std::vector<std::string> frames;
    for (const engine::Node* child : node.getChildren())
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child)) frames.push_back(sprite->getFrameName());
    return frames;
}

// Matches the whole frame name, not a part of it.
inline bool hasFrame(const engine::Node& node, const std::string& frame) {
    for (const std::string& shown : framesOf(node))
        if (shown == frame) return true;
    return false;
}

// Type and tag must both match, so a sprite with the same tag is passed over and the first fitting
// label wins. Returns null when there is none; the label still belongs to the node.
inline const engine::Label* labelOf(const engine::Node& node, int tag) {
    for (const engine::Node* child : node.getChildren())
        if (const auto* label = dynamic_cast<const engine::Label*>(child); label && child->getTag() == tag) return label;
    return nullptr;
}

}  // namespace herotest
