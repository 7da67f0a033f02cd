#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"

namespace game {

class HeroObject;
class ListApp;
class SkillObject;
class SkillRows;

/// The read-only popup of one owned skill: name, description, seconds, the weapon or the
/// type, the figures of the shown level and of the next, in a list that scrolls once the
/// popup has reached 460. The host adds it under tag 20000 and removes it.
class SkillView : public PopupView {
public:
    static constexpr int kListTag = 5;
    static constexpr int kListZ = 10;

    static SkillView* create();
    bool init() override;
    ~SkillView() override;

    /// Fills and places the popup near `position` (design space); the check flag, the mode
    /// and the list are the host's and unused. Without a skill or its definition the popup
    /// asks the host to close it and shows nothing.
    void setSkill(SkillObject* skill, bool check, int mode, engine::Vec2 position, engine::RefVector<SkillObject>* list,
                  HeroObject* hero);

    ListApp* list() const;
    /// The running height its rows gave: 20 a row, blank rows and missing support rows too.
    int runningHeight() const { return runningHeight_; }

    std::string getDescription() const override { return "SkillView"; }

    SkillView() = default;

private:
    void addRows(SkillRows& rows, const SkillObject& skill, HeroObject* hero);

    SkillObject* skill_ = nullptr;
    int runningHeight_ = 0;
};

}  // namespace game
