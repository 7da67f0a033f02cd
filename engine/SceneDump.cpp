/*
 * Writes a node tree as text, depth first, a parent before its children. Fields shared by all
 * nodes come first, some only when they differ from the usual value, and then each node adds its
 * own through appendDumpAttributes.
 */
#include "engine/SceneDump.h"

#include <cmath>
#include <cstdio>

#include "engine/Node.h"

namespace engine {
namespace {

void dumpNode(const Node* node, int depth, std::string& out) {
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += node->getDescription();
    line += " tag=" + std::to_string(node->getTag());
    line += " z=" + std::to_string(node->getLocalZOrder());
    line += " pos=(" + formatDumpNumber(node->getPositionX()) + "," + formatDumpNumber(node->getPositionY()) + ")";
    line += " scale=(" + formatDumpNumber(node->getScaleX()) + "," + formatDumpNumber(node->getScaleY()) + ")";
    if (!node->isVisible()) line += " visible=0";
    if (!node->getName().empty()) appendDumpText(line, "name", node->getName());
    if (node->getRotation() != 0.0f) line += " rot=" + formatDumpNumber(node->getRotation());
    if (node->getOpacity() != 255) line += " opacity=" + std::to_string(node->getOpacity());
    node->appendDumpAttributes(line);
    out += line;
    out += '\n';
    for (const Node* child : node->getChildren()) dumpNode(child, depth + 1, out);
}

}  // namespace

std::string dumpTree(const Node* root) {
    std::string out;
    // A null root gives an empty string.
    if (root) dumpNode(root, 0, out);
    return out;
}

std::string formatDumpNumber(float value) {
    // Without this, -0.0004 would print as "-0.000" and be trimmed to "-0".
    if (std::fabs(value) < 0.0005f) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(value));
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The zeros are stripped only as far as the point, so 400 goes from "400.000" to "400." to
    // "400", and 1.25 stays "1.25".
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

void appendDumpText(std::string& line, const char* key, const std::string& text) {
    line += ' ';
    line += key;
    line += "=\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') line += '\\';
        // A raw line break would split the node's entry and break the rule of one line per node.
        if (c == '\n') { line += "\\n"; continue; }
        line += c;
    }
    line += '"';
}

}  // namespace engine
