#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace game {

/// The tables both skill popups read for their rows: the effect kind of a stat code, the
/// text and colour of a value row by kind, the weapon names, texts and colours, the skill
/// types' captions and the tip colours. The item popups' option formats are another table.
class SkillRowText {
public:
    /// UI text by id.
    using Texts = std::function<std::string(int)>;
    /// A name by definition id; none when there is no such definition.
    using Names = std::function<std::optional<std::string>(int)>;

    struct Lookups {
        Texts text;
        Names skillName;
        Names monsterName;
    };

    // --- value rows
    /// The kind a value row of `code` takes in a skill of type `type`; type 30 turns the sign
    /// of most kinds. Without `withPurple` (the definition popup) codes 2 and 320 take kind 0.
    static int effectKind(int code, int type, bool withPurple);
    /// The caption's text id: code − 3000 for codes 3001 to 5999, else the code.
    static int captionId(int code);
    static std::string valueText(int code, int value, int kind, const Lookups& lookups);
    /// Mode 1 red, −1 grey, any other white; kind 55 purple whatever the mode.
    static engine::Color3B valueColour(int mode, int kind);

    // --- weapon and type rows
    /// The name of a weapon kind; none for kind 14 and the unnamed kinds.
    static const char* weaponName(int kind);
    /// What the weapon row shows after its caption, by the skill's first stat code.
    static std::string weaponText(int kind, int firstCode, const Texts& text);
    /// Cyan when a hero is given and the kind is 0 or less (heroes carry weapon kind 0),
    /// else red.
    static engine::Color3B weaponColour(int kind, bool heroGiven);

    struct TypeCaption {
        int textId;
        engine::Color3B colour;
    };
    static TypeCaption typeCaption(int type);

    /// The colour of a tip row by its colour code.
    static engine::Color3B tipColour(int code);

    /// The unit of the seconds rows.
    static constexpr const char* kSeconds = "giây";
};

}  // namespace game
