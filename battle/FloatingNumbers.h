#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/ShownInTurn.h"
#include "engine/Actions.h"
#include "engine/Geometry.h"
#include "engine/Label.h"
#include "engine/RefPtr.h"

namespace game {

/// The numbers that float up from hits: a label that rises, brightens and swells, then
/// settles and fades. Every hit makes one, so a number whose label and actions nothing
/// else holds any more (it has finished and left the map) is shown again instead of a
/// new one: the same label in the same state, with the same actions started in the
/// same order, so nothing shown differs.
class FloatingNumbers {
public:
    /// Runs when a number has finished, with its label; it takes the label off the map.
    using Finish = std::function<void(engine::Node*)>;

    explicit FloatingNumbers(Finish finish) : finish_(std::move(finish)) {}

    /// The label of a number in bitmap font `font` showing `text`, placed at `at` on
    /// `parent` at z `z`, starting its rise toward `at` + (0, 50).
    engine::Label* show(engine::Node& parent, const std::string& font, const std::string& text, engine::Vec2 at, int z);
    /// Numbers made so far, shown or waiting to be shown again.
    std::size_t made() const { return numbers_.size(); }

private:
    struct Number {
        engine::RefPtr<engine::Label> label;
        engine::RefPtr<engine::MoveTo> rise;
        engine::RefPtr<engine::MoveTo> settle;
        engine::RefPtr<engine::Sequence> move;
        engine::RefPtr<engine::Sequence> fade;
        engine::RefPtr<engine::Sequence> swell;
        KeptState stateFor(const std::string& font) const;
    };
    Number& make(const std::string& font, const std::string& text);

    Finish finish_;
    ShownInTurn<Number> numbers_;
};

}  // namespace game
