#pragma once

#include <string>

#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "engine/RefVector.h"

namespace pugi {
class xml_node;
}

namespace game {

class PlayerClass;
class SkillObject;
class SkillObjectOpen;

/// A ranked player's team as its team text rebuilds it: the heroes with a formation
/// position (plain cells, role 678, the foreign check pair) and the array items.
struct RankTeam {
    engine::RefVector<HeroObject> heroes;
    engine::RefVector<ItemObject> arrayItems;
    /// A skill level beyond its cap ended the rebuild early.
    bool stopped = false;
};

/// Decodes a team text (the hero-container save document under the save key) and
/// rebuilds the team; anything it cannot read is skipped, never half made.
class RankTeamRebuild {
public:
    static constexpr int kAnyHeroType = 500;
    static constexpr int kAllSkillsKind = 163;
    static constexpr int kNamedSkillKinds = 1000;
    static constexpr int kWeaponType = 1;
    static constexpr int kMountType = 10;
    static constexpr int kArrayItemState = 11;

    explicit RankTeamRebuild(const PlayerClass& player) : player_(player) {}

    RankTeam rebuild(const std::string& teamText);

    // --- the rules, for the view and its tests
    /// One option line of a worn item: kind 1000 + id raises that skill's bonus level,
    /// kind 163 adds to the all-skills sum, any other kind waits for the calculator.
    static void updateBonusForSkill(HeroObject& hero, int kind, int value, int& allSkills);
    /// Support skill S raises the support value of the hero's skills it targets.
    static void updateSupportForSkill(HeroObject& hero, const SkillObject& skill, const SkillObjectOpen& definition);
    /// 15 from tier 11, the tier itself for 3 and 10, else 0.
    static int weaponGlow(int tier);
    /// The definition's maximum level, one more per rebirth beyond the fourth.
    static int skillCap(const SkillObjectOpen& definition, int rebirths);

private:
    /// False when a skill level stopped the rebuild.
    bool readHero(const pugi::xml_node& element, RankTeam& team);
    bool readSkills(const pugi::xml_node& element, HeroObject& hero);
    void readWornItems(const pugi::xml_node& element, HeroObject& hero);
    void readBonds(const pugi::xml_node& element, HeroObject& hero);
    /// Null when no definition has the unmasked id.
    ItemObject* readItem(const pugi::xml_node& element);

    const PlayerClass& player_;
};

}  // namespace game
