#pragma once

#include "engine/RefMap.h"
#include "engine/RefPtr.h"
#include "views/rankings/ScoreboardView.h"

namespace game {

class ListApp;
class MonterObject;

/// The scoreboard of the side battles (maps of type 7): both sides' totals, the time
/// left and every unit ranked by score. In end mode maps 40, 42 and 46 also show whether
/// the player's side won, and the reward button collects that map's reward.
class TkRankView : public ScoreboardView {
public:
    static constexpr int kListTag = 5;
    static constexpr int kListZ = 10;
    static constexpr int kFlagType = 111;
    static constexpr int kLeftOutType = 126;

    static TkRankView* create();

    /// `units` is the battle's unit dictionary: keys below 0 are the player's side.
    void openTkRank(int worldMapId, const engine::RefMap<MonterObject>& units, int secondsLeft, bool end);

    /// True when a has the higher score.
    static bool sortRankByScore(const MonterObject* a, const MonterObject* b);
    void addShopItem(int rank, MonterObject& unit);

    int getFlagCount() const { return flagCount_; }
    ListApp* getList() const { return list_.get(); }

    std::string getDescription() const override { return "TkRankView"; }

    TkRankView() = default;

protected:
    void buildContent() override;
    int rewardCode() const override;

private:
    void addTitles(int ownTotal, int otherTotal);
    void addHeadings(int secondsLeft);
    int levelOf(MonterObject& unit) const;

    engine::RefPtr<ListApp> list_;
    int flagCount_ = 0;
};

}  // namespace game
