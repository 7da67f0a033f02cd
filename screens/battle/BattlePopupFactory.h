#pragma once

#include "views/ViewTags.h"

namespace engine {
class Sprite;
}

namespace game {

class ActionDelegate;
class PlayerClass;
struct BattlePopupRow;

/// Makes one row's view: created, given its host and player record.
using MakeBattleView = engine::Sprite* (*)(const BattlePopupRow& row, ActionDelegate* host, PlayerClass* player);

/// Where one popup view sits on the battle screen, and what makes it.
struct BattlePopupRow {
    int tag;
    int variant;  ///< tells apart the views that share a tag (the scoreboards, the detail popups)
    int z;
    bool scaled;  ///< vertical scale set to the popup scale
    const char* viewName;
    MakeBattleView make;
};

/// Every popup view the battle screen opens, by tag: the same views the city hosts, at
/// the battle's own z. A new popup is one more row.
class BattlePopupFactory {
public:
    static constexpr int kScoreboardTag = 2031;
    static constexpr int kTwoSideScoreboard = 0;
    static constexpr int kMap30Scoreboard = 1;
    // --- what shares the detail tag 10000
    static constexpr int kQuickUse = 0;
    static constexpr int kItemPopup = 1;
    static constexpr int kItemDefinitionPopup = 2;
    static constexpr int kSkillDefinitionPopup = 3;
    static constexpr int kProgressBar = 4;

    /// The row of a tag (and variant); null for a view the battle does not open.
    static const BattlePopupRow* find(int tag, int variant = 0);
    /// A new, autoreleased view, scaled as its row says; null for a tag without a row.
    static engine::Sprite* create(int tag, ActionDelegate* host, PlayerClass* player, int variant = 0);
};

}  // namespace game
