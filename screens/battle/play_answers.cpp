// The battle screen's confirmation dialog answers, through BattleAnswers.
#include "screens/battle/BattleAnswers.h"
#include "screens/battle/play.h"

namespace game {

void play::buttonDelegate(int code, int value, int a, int b) {
    if (leaving_) return;
    // The open dialog goes first, so one that opens while the answer is being handled is not
    // dismissed by this call.
    dismissDialog();
    BattleAnswers(*this).buttonDelegate(code, value, a, b);
}

void play::closeDelegate(int code, int value, int, int) {
    if (leaving_) return;
    dismissDialog();
    BattleAnswers(*this).closeDelegate(code, value);
}

void play::resetHero(int kind, int item, int guard) {
    if (!leaving_) BattleAnswers(*this).resetHero(kind, item, guard);
}

// Static call: it needs no BattleAnswers object and, unlike the other answers, still runs while
// leaving_ is set.
int play::resetGuard(int kind, int item) { return BattleAnswers::resetGuard(kind, item); }

}  // namespace game
