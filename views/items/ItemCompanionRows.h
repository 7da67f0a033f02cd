#pragma once

#include <string>

namespace game {

class ItemView;
struct ItemFacts;

/// The rows of companions and their training items (definition types 31 to 52) in the
/// item detail popup: the head, then what the kind levels, practises or needs.
class ItemCompanionRows {
public:
    ItemCompanionRows(ItemView& view, const ItemFacts& facts) : view_(view), facts_(facts) {}

    /// False when a failed character check stopped the building.
    bool build();

private:
    void addHead();
    void addDivineBeast();
    bool addPractice();
    void addSquadSkillLines();
    void addTrainingGoal();
    void addGoalPairing();
    void addHeroTypeLines();
    void addMentorPoints();
    void addSkillNames();

    /// A green tip once `reached`, before it in the not-in-force colour.
    void addReachTip(bool reached, const std::string& text);
    /// An option line of the item, active or not, coloured by the tier.
    void addLine(int line, bool active, int colourKind);
    /// The skill line `openItemName` (100, skill name, tier, level); none without the skill.
    void addSkillLine(int skillId, int level);
    int experienceFor(int level) const;

    ItemView& view_;
    const ItemFacts& facts_;
};

}  // namespace game
