#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/Ref.h"

namespace game {

/// A learned or granted skill of a hero. The effective level is b + bonusLevels.
class SkillObject : public engine::Ref {
public:
    static SkillObject* create();

    SkillObject() = default;
    virtual bool init();
    virtual void setPro(const std::string& frameName, int x, int y);
    const std::string& getFrameName() const { return frameName_; }
    int getX() const { return x_; }
    int getY() const { return y_; }

    IntCell a;             ///< skill id (SkillObjectOpen)
    IntCell b;             ///< level
    IntCell bonusLevels;   ///< given by option lines at each recalculation; not saved
    IntCell supportBonus;  ///< raised by the hero's support skills; not saved

private:
    std::string frameName_;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace game
