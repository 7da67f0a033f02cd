#pragma once

namespace game {

class ActionDelegate;
class CharObject;
class QuestObjectOpen;

class PlayerClass;

/// One step of a quest offered by an NPC: accept it, mark it done, or claim its rewards
/// (an item for quests 1-9, a star stone, its silver and honour of both kinds).
class QuestProgress {
public:
    enum class Outcome {
        Nothing,           ///< unknown, tampered, claimed, or the claim refused
        Accepted,
        Done,
        Claimed,
        NoRoom,            ///< the reward item has no place in the bag; nothing given
        IntegrityFailure,  ///< the record failed a check: the city must be left
    };

    /// Quests 1-9 first give one of these.
    static constexpr int kRewardItems[] = {960, 968, 961, 967, 962, 966, 963, 965, 964};
    static constexpr int kStarStone = 614;
    static constexpr int kStarStoneLevel = 3;
    static constexpr int kRewardSource = 89;
    /// Rewards of this much silver or more are never paid.
    static constexpr int kSilverCap = 552'000;
    /// Honour of each kind is the silver reward divided by this.
    static constexpr int kHonourDivisor = 2000;

    QuestProgress(ActionDelegate& delegate, PlayerClass& player) : delegate_(delegate), player_(player) {}

    Outcome updateQuest(int questId);

private:
    Outcome claim(QuestObjectOpen& quest);
    bool grantItem(int definitionId, int level);
    bool grantHonour(int currency, int statCode, int before, int amount);
    void seal(QuestObjectOpen& quest);

    ActionDelegate& delegate_;
    PlayerClass& player_;
};

}  // namespace game
