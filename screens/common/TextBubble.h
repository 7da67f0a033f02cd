#pragma once

#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace game {

/// The red text bubble both screens pop over a figure: it grows in, stays half a second,
/// shrinks and removes itself. Returns the bubble, already a child of `figure`.
engine::Sprite* addTextBubble(engine::Node* figure, const std::string& text, float x, float y, int z);

}  // namespace game
