#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"
#include "views/items/SkillRowText.h"

namespace engine {
class Label;
}

namespace game {

class ActionDelegate;
class PlayerClass;
class SkillObjectOpen;

/// The rows of a skill popup, built top to bottom: each builder makes one row node with
/// its labels (texts formatted into the player record's shared buffer) and adds 20 to the
/// running height. The two popups differ only in their Style and in which blocks they ask.
class SkillRows {
public:
    static constexpr int kRowHeight = 20;
    static constexpr float kTextScale = 0.6f;
    static constexpr int kNameTag = 1;
    static constexpr int kTextTag = 10;
    static constexpr int kSecondTag = 11;

    /// How one popup's rows look.
    struct Style {
        float labelY = 12.0f;     ///< the labels' height in their row
        bool withPurple = true;   ///< codes 2 and 320 take the purple kind 55
        std::function<engine::Sprite*()> newRow;
    };
    /// The levels one block of figures is read at, and how it is shown.
    struct Figures {
        int mode = 0;             ///< 0 white, 1 red
        int costLevel = 0;        ///< of the cost row, o + j x level
        int lineLevel = 0;        ///< of the effect lines, base + step x level
        int supportLevel = 0;     ///< of the support rows
        bool stageShown = false;  ///< the second-stage line of tiers 90, 100 and 150
        bool blankBeforeSupport = false;
    };

    SkillRows(ActionDelegate& host, PlayerClass& player, Style style);

    // --- blocks
    /// Name, description, the seconds row, then the weapon row or the type row.
    void addHead(const SkillObjectOpen& skill, bool heroGiven);
    /// Cost, weapon figures, effect lines, second stage, support and trigger rows.
    void addFigures(const SkillObjectOpen& skill, const Figures& figures);

    // --- single rows
    void openItemName(const std::string& text);
    void openItemDes(const std::string& text);
    void openItemCurrentUPC(int mode, int code, int value, int kind);
    void openWeaporequired(int weaponKind, int firstCode, bool heroGiven);
    void openItemType(int type);
    void openItemTip(int colourCode, const std::string& text);
    void openSkillSupport(int mode, int skillId, int value);
    void openLine();

    /// The effect kind of a code in this popup.
    int kindOf(int code, int type) const { return SkillRowText::effectKind(code, type, style_.withPurple); }
    const std::string& text(int id) const;

    engine::RefVector<engine::Sprite>& rows() { return rows_; }
    int runningHeight() const { return height_; }
    float widest() const { return widest_; }

    static bool isWeaponSkill(int type) { return type >= 1 && type <= 9; }

private:
    engine::Sprite* addRow(float width);
    engine::Label* makeLabel(const std::string& text, engine::Color3B colour);
    /// A caption "%s:" of text 133 and a coloured second label, centred as a pair.
    void addPair(const std::string& second, engine::Color3B colour);
    /// Formats into the shared buffer (cut on a character boundary) and reads it back.
    std::string shared(const std::string& text) const;
    SkillRowText::Lookups lookups() const;

    ActionDelegate& host_;
    PlayerClass& player_;
    Style style_;
    engine::RefVector<engine::Sprite> rows_;
    int height_ = 0;
    float widest_ = 0.0f;
};

}  // namespace game
