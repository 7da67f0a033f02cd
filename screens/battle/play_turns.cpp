// The battle screen's turns on its clock, and the auto-battle toggle.
#include "battle/BattleOverMark.h"
#include "battle/MapClass.h"
#include "battle/PlayProcess.h"
#include "core/CharObject.h"
#include "core/GameplayDelegate.h"
#include "core/InterfaceJNI.h"
#include "core/MonterObject.h"
#include "core/PlayerClass.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "screens/battle/ControlSkillPlay.h"
#include "screens/battle/play.h"

namespace game {
namespace {

constexpr int kTurnSeconds = 10;
// Value of turnSkill from the start of a turn; updateTurn asks for automatic play only while it
// still stands.
constexpr int kNotActed = -1;
constexpr int kSaveConfigCode = 23;

}  // namespace

// Runs on every tick, timed map or not; nothing once the battle is over.
void play::updateTurn() {
    if (!turnBar_ || !mapClass_ || !skillBar_ || battleOverMark_ != 0) return;
    PlayProcess& bar = *turnBar_;
    // A clock at 0 is stopped, and the tick changes nothing.
    if (bar.turnSeconds.get() < 1) return;
    bar.turnSeconds.set(bar.turnSeconds.get() - 1);
    if (bar.turnSeconds.get() == 0) {
        // The skill of the ending turn is handed over here, so it may be reset only afterwards.
        MonterObject* next = bar.setTime(mapClass_->allUnits, bar.turnSkill.get());
        if (!next) {
            // With no unit left to act the battle ends as a defeat. The mark also makes every
            // later tick return at the first check.
            battleOverMark_ = BattleOverMark::defeat(*character());
            bar.turnSeconds.set(0);
            bar.turnSkill.set(0);
            bar.playerTurn.set(false);
            skillBar_->disableAllControl();
            openEndgame();
            return;
        }
        bar.turnSeconds.set(kTurnSeconds);
        bar.turnSkill.set(kNotActed);
        // An id below 1 means a unit of the player's side, so the turn is theirs.
        bar.playerTurn.set(next->unitId.get() < 1);
        skillBar_->displayTimeUpdate(this, kTurnSeconds, bar.playerTurn.get());
        skillBar_->updateHero(next);
        return;
    }
    // A turn set to 10 shows 9 on the next tick and counts down to 1; the tenth tick reaches 0 and
    // hands over above.
    const int seconds = bar.turnSeconds.get();
    skillBar_->displayTimeUpdate(this, seconds, bar.playerTurn.get());
    // The enemy side plays automatically, the player's side only with the t00 flag on. The acting
    // side is passed first.
    if (bar.turnSkill.get() != kNotActed) return;
    if (!bar.playerTurn.get())
        skillBar_->updateAuto(mapClass_->enemyUnits, mapClass_->playerUnits, seconds);
    else if (getPlayer()->t00.get())
        skillBar_->updateAuto(mapClass_->playerUnits, mapClass_->enemyUnits, seconds);
}

void play::menuSkillAutoQuickCallback(engine::Ref*) {
    if (leaving_) return;
    PlayerClass& player = *getPlayer();
    // The flag is flipped before changeAuto, which reads it back, and before the save action.
    player.t00.set(!player.t00.get());
    changeAuto();
    actionDelegate(kSaveConfigCode, 0, 0, 0);
}

// Applies the stored flag without flipping it; the button and the map may both be absent.
void play::changeAuto() {
    const bool on = getPlayer()->t00.get();
    if (autoQuickButton_)
        autoQuickButton_->setNormalImage(
            engine::Sprite::createWithSpriteFrameName(on ? "btautoquick.png" : "btautoquick_dis.png"));
    if (mapClass_) mapClass_->autoBattleOn.set(on ? 1 : 0);
    if (on)
        toast("Bật tự động xuất chiêu", "Auto on");
    else
        toast("Tắt tự động xuất chiêu", "Auto off");
    InterfaceJNI::openAuto(on ? 1 : 0);
}

}  // namespace game
