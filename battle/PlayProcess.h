#pragma once

#include <string>

#include "core/Cell.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"

namespace game {

class ActionDelegate;
class MonterObject;
class PlayerClass;

/// The turn order and its bar at the top of the battle screen: the unit with the smallest
/// wait acts next; the bar's children are the units' turn icons in acting order. It also
/// holds the cells of the turn now running.
class PlayProcess : public engine::Sprite {
public:
    static PlayProcess* create();
    ~PlayProcess() override;

    void setDelegate(ActionDelegate* delegate) { actions_ = delegate; }
    /// Shows the bar and puts it at the top of the screen.
    void setPlayer(PlayerClass* player);

    /// True when a waits less than b: the turn order.
    static bool sortMonterByTimeAtk(const MonterObject* a, const MonterObject* b);
    /// Ends the turn of the first unit and answers who acts next, or none when nobody
    /// can act any more. `skillId` is the skill it used (0 the basic attack).
    MonterObject* setTime(engine::RefVector<MonterObject>& units, int skillId);
    /// Lays the icons out in acting order, sorting first when asked.
    void updateTime(engine::RefVector<MonterObject>& units, bool sortFirst);
    /// The end of an icon's slide.
    void movefinish(engine::Node* node);

    /// Where the icon of the unit at place `place` (0 next to act) comes to rest.
    static float iconX(int place);

    FlagCell playerTurn;  ///< the acting unit is on the player's side
    IntCell turnSeconds;  ///< clock ticks left in this turn; 0 none runs
    IntCell turnSkill;    ///< what the actor used this turn; -1 it has not acted yet

    std::string getDescription() const override { return "PlayProcess"; }
    PlayProcess() = default;

private:
    /// Units of these types never take a turn.
    static bool neverActs(const MonterObject& unit);
    /// True when it sent the never-acting units behind a field of held ones.
    static bool sendNeverActingBehindIfAllOthersHeld(engine::RefVector<MonterObject>& units);
    /// One pass of the turn: true when somebody can still act.
    bool passTurn(engine::RefVector<MonterObject>& units, int skillId);

    ActionDelegate* actions_ = nullptr;
    PlayerClass* player_ = nullptr;
};

}  // namespace game
