#pragma once

#include <string>

namespace game {

class play;
class PlayerClass;
struct BattleNpcFunction;

/// The service behind one NPC function id on a battle map, once the NPC dialog has gone
/// and the character's level has verified. Keeps no state: what it opens lives on the
/// battle screen.
class BattleNpcServices {
public:
    explicit BattleNpcServices(play& screen);

    void run(const BattleNpcFunction& function, int level);

    static constexpr int kCheckInsForBook = 50;

private:
    /// Locks the screen's controls and asks the confirmation.
    void ask(int code, int value, const std::string& question, int neededItem = 0, int cost = 0);
    void askAboutItem(int definitionId);
    void storageKey(bool unlocked, int code, int keys);
    void lostMap(int mapId);
    void questMonster(int npcId);
    void refreshWorld(int progress, int monsterLevel);
    std::string itemName(int definitionId) const;

    play& screen_;
    PlayerClass& player_;
};

}  // namespace game
