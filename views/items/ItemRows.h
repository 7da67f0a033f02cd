#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace game {

class ActionDelegate;
class AppObject;
class ListApp;
class PlayerClass;

/// The column of 20-high rows both item popups build, one list row each, with the running
/// height and the largest row width, and the popup's sizing and placement at the end. Every
/// text passes through the player record's shared text buffer, as the rows are made.
class ItemRows {
public:
    static constexpr int kRowHeight = 20;
    static constexpr int kListTag = 5;
    static constexpr int kListZ = 10;
    static constexpr int kLabelTag = 10;
    static constexpr int kLabelZ = 600;
    static constexpr float kLabelScale = 0.6f;
    static constexpr float kLabelY = 12.0f;
    static constexpr int kTallest = 460;
    /// The BUY bar of the definition popup: the list stands on it.
    static constexpr int kButtonBar = 72;

    /// Where the popup goes and how large it is.
    struct Frame {
        int width = 0;
        int height = 0;
        engine::Vec2 centre;
        bool scrolls = false;  ///< the rows overflow; otherwise the list takes no touches
        bool operator==(const Frame&) const = default;
    };
    /// Sizing for the largest row width, the running height and the bar under the list (0
    /// for none), placed at the tapped design point and kept inside the 800 x 480 screen.
    static Frame frameFor(int largestWidth, int height, int bar, engine::Vec2 tap);

    /// The record whose text buffer the rows pass through, and the list's delegate.
    void bind(PlayerClass* player, ActionDelegate* host) {
        player_ = player;
        host_ = host;
    }

    /// The row list, added to the popup at z 10, tag 5.
    void createList(engine::Node& popup);
    ListApp* list() const { return list_; }

    // --- rows; each answers its width
    /// An empty row appended to the list; the height grows by 20, the width is the caller's.
    AppObject* addRow();
    /// One label row: the text at (0, y), z 600, tag 10 unless said otherwise.
    int addText(const std::string& text, engine::Color3B colour, int z = kLabelZ, int tag = kLabelTag,
                float y = kLabelY);
    /// Two labels side by side, centred as a pair.
    int addPair(const std::string& first, engine::Color3B firstColour, const std::string& second,
                engine::Color3B secondColour);
    int addBlank();
    /// A label in the game font at scale 0.6, made from the shared text buffer.
    engine::Label* makeLabel(const std::string& text, engine::Color3B colour);
    /// Label width x 0.6 + 20, truncated.
    static int labelRowWidth(const engine::Label& label);

    void widen(int width);
    int largest() const { return largest_; }
    int height() const { return height_; }
    void setHeight(int height) { height_ = height; }

    /// The end of every popup: size, place, the "formview3.png" background, the rows moved
    /// to the middle and the list fitted above the bar.
    void finish(engine::Sprite& popup, engine::Vec2 tap, int bar);
    /// The two trace lines an item popup writes as it goes.
    static void logRemoval();

private:
    PlayerClass* player_ = nullptr;
    ActionDelegate* host_ = nullptr;
    ListApp* list_ = nullptr;
    int largest_ = 0;
    int height_ = 0;
};

}  // namespace game
