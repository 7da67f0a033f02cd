#pragma once

#include <string_view>

#include "screens/common/ItemAnswers.h"

namespace game {

class play;

/// The battle screen's answers to its confirmation dialogs and the rebirth and reset
/// service; the answers that spend bag items are the city's own, run on the battle map.
class BattleAnswers : public ItemAnswerHost {
public:
    explicit BattleAnswers(play& screen);

    void buttonDelegate(int code, int value, int a, int b);
    void closeDelegate(int code, int value);
    void resetHero(int kind, int item, int guard);

    /// The guard resetHero expects for a kind and item.
    static int resetGuard(int kind, int item);
    /// Time limit of a lost-map journey to `mapId`, in seconds.
    static int battleSeconds(int mapId) { return ItemAnswers::battleSeconds(mapId); }

    // --- ItemAnswerHost
    void toast(std::string_view text) override;
    void feedLine(int kind, std::string_view text) override;
    void saveAll() override;
    void report(int code, int value, int extra) override;
    bool isKnownMap(int mapId) const override;
    int currentMap() const override;
    void resetStageCounter() override;
    void travel(int mapId) override;
    void showLevelChange(int level) override;
    void checkArchi(int id) override;

private:
    void answerReset(int value);
    void answerScroll(int mapId, int b);
    /// A popup's own question (-6666): its answer, or the exit question's way to the city.
    void answerPopup(int tag, int answer);
    void buildingCard();
    void enableCheckin(int value);

    play& screen_;
    ItemAnswers items_;
};

}  // namespace game
