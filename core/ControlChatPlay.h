#pragma once

#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/RefPtr.h"

namespace engine {
class Node;
}

namespace game {

class ActionDelegate;
class ItemObject;
class ListApp;
class PlayerClass;
class SkillObject;

/// The message feed of the city and the battle screen: a short scrolling list of one-line,
/// coloured messages in the upper left. A plain object owned by its screen; its list is a
/// child of that screen. It never acts on a line, and touching a line does nothing.
class ControlChatPlay {
public:
    static constexpr int kMaxLines = 14;
    static constexpr int kListZ = 10;
    static constexpr int kListCode = 3;
    static constexpr int kFirstLabelTag = 9;
    static constexpr int kFirstLabelZ = 600;
    static constexpr int kSecondLabelZ = 100;
    /// Kind of the typed lines that selects the "gained" wording (text 279).
    static constexpr int kGainKind = 1;

    ControlChatPlay();
    ~ControlChatPlay();
    ControlChatPlay(const ControlChatPlay&) = delete;
    ControlChatPlay& operator=(const ControlChatPlay&) = delete;

    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setPlayer(PlayerClass* player) { player_ = player; }
    /// Creates the list on the parent and writes the three opening lines.
    void addControl(engine::Node* parent);

    // --- lines; the kind goes into the row's first cell and picks the colour of addChat
    void addChat(int kind, const std::string& text);
    /// Nothing for an amount of 0.
    void addExp(int kind, int amount, int heroType);
    /// Nothing for an amount of 0.
    void addGold(int kind, int amount);
    void addLv(int kind, int level, int experience);
    void addItem(int kind, ItemObject* item);
    void addSkill(int kind, SkillObject* skill);

    /// Switches the list's touch handling (off while a popup view is open).
    void setEnable(bool enabled);

    ListApp* getList() const { return list_.get(); }

    /// Colour of an addChat line of that kind; none keeps the font's own colour.
    static std::optional<engine::Color3B> chatColour(int kind);
    /// Colour of an item's name by its grade and its definition's type.
    static engine::Color3B itemNameColour(int grade, int definitionType);

private:
    struct Piece {
        std::string text;
        std::optional<engine::Color3B> colour;
    };
    void addLine(int kind, int value, const Piece& first, const std::optional<Piece>& second);
    const std::string& text(int id) const;
    /// Text 279 for the gains kind, else 280.
    const std::string& gainWord(int kind) const;

    ActionDelegate* delegate_ = nullptr;
    PlayerClass* player_ = nullptr;
    engine::RefPtr<ListApp> list_;
};

}  // namespace game
