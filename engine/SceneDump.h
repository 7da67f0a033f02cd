#pragma once

#include <string>

namespace engine {

class Node;

/// The tree below (and including) `root` as text, one line per node, indented two
/// spaces per depth: `Sprite tag=5 z=2 pos=(400,240) scale=(1,1) frame="bg.png"`.
std::string dumpTree(const Node* root);

/// Shortest form of a number for the dump: up to three decimals, trailing zeros dropped.
std::string formatDumpNumber(float value);
/// Appends ` key="text"` with quotes and backslashes escaped.
void appendDumpText(std::string& line, const char* key, const std::string& text);

}  // namespace engine
