#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "items/UpcRow.h"

namespace engine {
class Label;
}

namespace game {

/// What the item-template popup shows for one option row: its text by format and its
/// colour by colour code, bright when the worn pieces reach the needed ones.
class UpcRowText {
public:
    static constexpr int kBufferSize = 290;  ///< the player record's shared text buffer
    static constexpr float kLabelScale = 0.6f;

    /// UI text by id.
    using Texts = std::function<std::string(int)>;
    /// Skill name by skill id; empty when the skill is unknown.
    using SkillNames = std::function<std::string(int)>;

    static std::string text(const UpcRow& row, const Texts& texts, const SkillNames& skillNames);
    static engine::Color3B colour(const UpcRow& row);

    /// The row's label, "fnt_char.fnt" at scale 0.6 in the row's colour, and the width
    /// the row reports: truncate(label width x 0.6 + 20).
    static engine::Label* makeLabel(const UpcRow& row, const Texts& texts, const SkillNames& skillNames);
    static int rowWidth(const engine::Label& label);
};

}  // namespace game
