#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"

namespace game {

class SkillObjectOpen;

/// The read-only popup of a skill definition nobody owns: the skill popup's head and the
/// figures it starts with, rows placed 20.1 apart and no list, growing with its rows. The
/// host adds it under tag 10000 and removes it.
class SkillOpenView : public PopupView {
public:
    static constexpr float kRowStep = 20.1f;

    static SkillOpenView* create();
    bool init() override;
    ~SkillOpenView() override;

    /// Builds, sizes and places the popup near `position` (design space); the kind is the
    /// opener's and unused. Without a definition it asks the host to close it.
    void setItem(SkillObjectOpen* definition, engine::Vec2 position, int kind);

    /// The rows in the order built, the name first.
    const engine::RefVector<engine::Sprite>& rows() const { return rows_; }
    int runningHeight() const { return runningHeight_; }

    std::string getDescription() const override { return "SkillOpenView"; }

    SkillOpenView() = default;

private:
    engine::RefVector<engine::Sprite> rows_;
    int runningHeight_ = 0;
};

}  // namespace game
