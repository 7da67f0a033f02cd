#pragma once

namespace game {

class ActionDelegate;
class CharObject;
class QuestObjectOpen;

class PlayerClass;

/// One step of a quest: accept it, mark it done, or claim its rewards (an item for
/// quests 1-9, a star stone, its silver and honour of both kinds). The city's NPC menu,
/// the battle screen's and the quest popup claim through the same routine; what they
/// differ in is the claim's form.
class QuestProgress {
public:
    enum class Outcome {
        Nothing,           ///< unknown, tampered, claimed, or the claim refused
        Accepted,
        Done,
        Claimed,
        NoRoom,            ///< the reward item has no place in the bag; nothing given
        IntegrityFailure,  ///< the record failed a check: the host must be left
    };

    /// Who claims, and so which rewards and messages the claim has.
    enum class Form {
        City,    ///< the city's NPC menu: every reward, "Nhiệm vụ hoàn thành"
        Battle,  ///< the battle screen's NPC menu: the bonus item and the silver only
        Popup,   ///< the quest popup: every reward, its own toast, the top bar refreshed
    };

    /// Quests 1-9 first give one of these.
    static constexpr int kRewardItems[] = {960, 968, 961, 967, 962, 966, 963, 965, 964};
    static constexpr int kStarStone = 614;
    /// The star stone is made with this level argument, which is its stack count.
    static constexpr int kStarStoneLevel = 3;
    static constexpr int kRewardSource = 89;
    /// Rewards of this much silver or more are never paid.
    static constexpr int kSilverCap = 552'000;
    /// Honour of each kind is the silver reward divided by this.
    static constexpr int kHonourDivisor = 2000;
    static constexpr const char* kAcceptToast = "Nhận nhiệm vụ thành công";

    QuestProgress(ActionDelegate& delegate, PlayerClass& player, Form form = Form::City)
        : delegate_(delegate), player_(player), form_(form) {}

    /// The hosts' step: accept, mark done, or claim.
    Outcome updateQuest(int questId);
    /// Claims a done quest whose record the caller verified; nothing is given unless
    /// the whole claim can go through up to its honour.
    Outcome claim(QuestObjectOpen& quest);

    /// The bonus item of a quest; 0 for none.
    static int bonusItemOf(int questId);
    /// The quest's record check still matches its values.
    static bool holds(ActionDelegate& delegate, QuestObjectOpen& quest);
    static void seal(ActionDelegate& delegate, QuestObjectOpen& quest);

private:
    bool grantItem(int definitionId, int level);
    bool grantHonour(int currency, int statCode, int before, int amount);
    void claimToast();

    ActionDelegate& delegate_;
    PlayerClass& player_;
    Form form_;
};

}  // namespace game
