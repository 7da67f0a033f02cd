#pragma once

#include <array>
#include <vector>

#include "core/ControlObject.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace game {

class ActionDelegate;
class MapClass;
class MonterObject;
class PlayerClass;
class SkillObject;
class SkillObjectOpen;

/// The battle screen's skill bar: seven buttons along the bottom edge (the basic attack,
/// five skills, a granted skill) in one menu, and the turn-clock label. It also chooses
/// the action of every unit that acts without the player.
class ControlSkillPlay {
public:
    static constexpr int kMenuTag = 111;
    static constexpr int kButtonCount = 7;
    static constexpr int kGrantedButton = 6;
    /// Where a hidden button waits, below the screen.
    static constexpr float kHiddenY = -100.0f;
    static constexpr float kShownY = 35.0f;
    /// Ticks the granted-skill button stays away after a skill of the never-dismount group.
    static constexpr int kGrantedPauseTicks = 30;

    /// What the bar keeps for each button beside the shared widget.
    struct SkillButton {
        engine::RefPtr<ControlObject> button;
        int slotIndex = -1;  ///< into skills (1-5) or grantedSkills (6); -1 empty
        int skillId = 0;     ///< 0 the basic attack and an empty or hidden button
        int cooldownShown = 0;
        bool usable = false;
        bool mainAttack = false;
        engine::Sprite* cover = nullptr;     ///< inside the button's clipping node
        engine::Label* cooldownLabel = nullptr;
    };

    ControlSkillPlay() = default;
    ~ControlSkillPlay();
    ControlSkillPlay(const ControlSkillPlay&) = delete;
    ControlSkillPlay& operator=(const ControlSkillPlay&) = delete;

    void setDelegate(ActionDelegate* delegate) { delegate_ = delegate; }
    void setPlayer(PlayerClass* player) { player_ = player; }
    void setMapClass(MapClass* map) { map_ = map; }
    /// Builds the turn-clock label and the seven hidden buttons on the screen.
    void addControl(engine::Node* screen);

    // --- the turn
    /// The turn clock: the seconds while the player's side acts, else empty.
    void displayTimeUpdate(engine::Node* screen, int seconds, bool unused);
    /// A unit's turn begins: its queues, and for the player's side the buttons. A unit
    /// whose hero fails its check words gets no control and the bar is hidden.
    void updateHero(MonterObject* unit);
    /// A press of button `index`.
    void menuSkillCallback(int index);
    /// After an action: the end of the turn hides the bar and reports the choice, else
    /// the buttons of that skill grey and button `index` pulses.
    void updateAllControl(int skillId, int cooldown, int index, bool endTurn);
    /// The automatic choice of the acting unit, once per clock tick.
    void updateAuto(const engine::RefVector<MonterObject>& own, const engine::RefVector<MonterObject>& opponents,
                    int seconds);
    /// True, after letting go, when the bar controls the unit of that id.
    bool removeFromAtk(int unitId);
    /// One clock tick: the granted-skill pause and every skill's cooldown fall by one.
    void updateSecond();
    /// Hides every button and lets go of the unit under control.
    void disableAllControl();
    void movefinish(engine::Node* node);

    // --- what the bar holds
    bool isActive() const { return active_; }
    MonterObject* getUnit() const { return unit_; }
    int getGrantedPause() const { return grantedPause_; }
    const std::vector<int>& getSupportQueue() const { return supportQueue_; }
    const std::vector<int>& getAttackQueue() const { return attackQueue_; }
    ControlObject* button(int index) const { return buttons_[static_cast<std::size_t>(index)].button.get(); }
    const SkillButton& slot(int index) const { return buttons_[static_cast<std::size_t>(index)]; }

private:
    bool heroHolds(const MonterObject& unit) const;
    /// The skill a queue entry names: skills first, then grantedSkills.
    SkillObject* queued(int entry) const;
    const SkillObjectOpen* definitionOf(const SkillObject& skill) const;
    /// Puts entry `index` in the queue its kind belongs to.
    void queue(int index, const SkillObject& skill);
    void showSkill(SkillButton& slot, const SkillObject& skill, int slotIndex);
    void showEmpty(SkillButton& slot);
    void offerGranted();
    void hide(SkillButton& slot);
    /// Every button stopped, not usable, grey and off screen.
    void hideGreyed();
    void setCover(SkillButton& slot, bool white);
    int buttonShowing(int skillId) const;
    void report(int skillId);

    ActionDelegate* delegate_ = nullptr;
    PlayerClass* player_ = nullptr;
    MapClass* map_ = nullptr;
    std::array<SkillButton, kButtonCount> buttons_;
    int lastButton_ = -1;
    MonterObject* unit_ = nullptr;
    bool active_ = false;
    int grantedPause_ = 0;
    std::vector<int> supportQueue_;
    std::vector<int> attackQueue_;
};

}  // namespace game
