#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "engine/Label.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/city.h"
#include "views/ViewTags.h"

namespace skilltest {

/// One row as the player reads it: its labels' texts joined by "|", and the colour of its
/// last label.
struct ShownRow {
    std::string text;
    engine::Color3B colour;
};

/// The real city entered, skill definitions of the test's own beside the sample ones, and
/// readers of a skill popup's rows.
class SkillPopupFixture : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(150);
        ASSERT_NE(enterCity(), nullptr);
    }
    game::city& city() { return *shownCity(); }

    /// A definition under `id`; `shape` sets what the test needs.
    game::SkillObjectOpen* define(int id, const std::function<void(game::SkillObjectOpen&)>& shape) {
        game::SkillObjectOpen* skill = game::SkillObjectOpen::create();
        skill->i.set(id);
        skill->m.set(20);
        skill->name.set("Thử " + std::to_string(id));
        skill->description.set("Mô tả");
        shape(*skill);
        player().skillDefs.setObject(id, skill);
        return skill;
    }
    game::SkillObject* owned(int id, int level, int bonus = 0, int support = 0) {
        game::SkillObject* skill = game::SkillObject::create();
        skill->a.set(id);
        skill->b.set(level);
        skill->bonusLevels.set(bonus);
        skill->supportBonus.set(support);
        skills_.pushBack(skill);
        return skill;
    }

    static ShownRow read(const engine::Node& row) {
        ShownRow shown{"", {255, 255, 255}};
        for (const int tag : {1, 10, 11}) {
            const auto* label = dynamic_cast<const engine::Label*>(row.getChildByTag(tag));
            if (!label) continue;
            shown.text += (shown.text.empty() ? "" : "|") + label->getString();
            shown.colour = label->getColor();
        }
        return shown;
    }
    template <class Rows>
    static std::vector<std::string> texts(const Rows& rows) {
        std::vector<std::string> out;
        for (const auto* row : rows) out.push_back(read(*row).text);
        return out;
    }

    engine::RefVector<game::SkillObject> skills_;
};

inline constexpr engine::Color3B kRed{255, 0, 0};
inline constexpr engine::Color3B kWhite{255, 255, 255};
inline constexpr engine::Color3B kCyan{0, 211, 213};

}  // namespace skilltest
