#pragma once

namespace game {

class play;

/// The battle screen's reports beyond the shared save and refresh codes: one row per
/// code, each naming its handler; a code without a row is ignored. Other subsystems add
/// their rows to the same table.
class BattleReports {
public:
    explicit BattleReports(play& screen) : screen_(screen) {}

    /// False when the code has no row.
    bool dispatch(int code, int a, int b);
    /// Whether the table has a row for the code.
    static bool hasRow(int code);

    using Handler = void (BattleReports::*)(int code, int a, int b);

    // --- the rows' handlers
    /// Close on a = 0, controls and message feed back.
    void closeWithFeed(int code, int a, int b);
    /// Close on a = 0, controls back.
    void closeOnZero(int code, int a, int b);
    /// Close whatever a is, controls back.
    void closeAlways(int code, int a, int b);
    void giftCode(int code, int a, int b);
    void heroScreen(int code, int a, int b);
    void bagPanel(int code, int a, int b);
    void autoSettings(int code, int a, int b);
    void guide(int code, int a, int b);
    void scoreboard(int code, int a, int b);
    void timedGift(int code, int a, int b);
    void result(int code, int a, int b);
    void fanPage(int code, int a, int b);
    void closeDetails(int code, int a, int b);
    void potions(int code, int a, int b);
    void heroPoints(int code, int a, int b);
    void heroItemUse(int code, int a, int b);
    void goldSetPurchase(int code, int a, int b);
    void achievement(int code, int a, int b);
    void exchanged(int code, int a, int b);
    void rankings(int code, int a, int b);
    void rankRow(int code, int a, int b);
    void extensionMenu(int code, int a, int b);
    void goldSets(int code, int a, int b);
    void attackSquad(int code, int a, int b);
    void weeklyRace(int code, int a, int b);
    /// Rows of views the battle cannot open yet: one log line.
    void waitsForItsView(int code, int a, int b);

private:

    void resetNotice(int b);
    /// "%s %s?" of item 655: the level card the guide's bonus tab offers.
    void askLevelCard();

    play& screen_;
};

}  // namespace game
