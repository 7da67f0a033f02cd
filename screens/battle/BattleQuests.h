#pragma once

namespace game {

class play;
class QuestObjectOpen;

/// The battle screen's quest steps: the quest monster's kill completing the quest it
/// came for, the NPC dialog's accept, done and claim (the battle's form of the claim),
/// and the quest giver's marker afterwards.
class BattleQuests {
public:
    /// NPC 11 carries the marker (child tag 12) while a quest awaits the player there.
    static constexpr int kQuestGiver = 11;
    static constexpr int kMarkerTag = 12;

    explicit BattleQuests(play& screen) : screen_(screen) {}

    /// 0 for the quest monster's kill; false when the battle must be left.
    bool update(int questId);
    /// Keeps the marker while a quest up to the character's level is open to accept or
    /// to claim, and removes it otherwise.
    void updateMarker();

private:
    /// The first quest of this map that is accepted and neither done nor claimed.
    QuestObjectOpen* questOfTheKill() const;
    bool completeByKill();

    play& screen_;
};

}  // namespace game
