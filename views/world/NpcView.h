#pragma once

#include <string>

#include "core/ControlObject.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"
#include "views/PopupView.h"

namespace game {

class ActionDelegate;
class NpcObjectOpen;
class PlayerClass;

/// The NPC dialog (tag 2020): the NPC's portrait and line, one row per service it offers
/// and a close row. A service row hands its function id to the owner's openNpc(0, 0, id)
/// (the close row -1), which removes the dialog before it acts. A few ids swap the menu
/// in place for a sub-menu: the NPC's quests (30), the training-map picker (10034) and a
/// band of training maps (10031-10033); their rows hand a quest (2, 0, id) or a world
/// (1, 0, id) to the owner.
class NpcView : public PopupView {
public:
    static constexpr int kTag = 2020;
    static constexpr int kZ = 1000;
    static constexpr int kPortraitTag = 49;
    static constexpr int kTitleTag = 21;
    static constexpr int kMenuTag = 22;
    static constexpr int kRowLabelTag = 10;
    static constexpr int kCloseId = -1;
    static constexpr int kCloseSlot = 9;
    static constexpr int kPickerId = 1003;
    static constexpr int kBackToNpcId = 10000;
    static constexpr int kBackToPickerId = 10034;

    static NpcView* create();
    bool init() override;
    ~NpcView() override;

    /// The map the dialog was opened on; nothing reads it.
    void setMapid(int mapId) { mapId_ = mapId; }
    /// Shows NPC `npcId` with its rows, or the training-map picker for 1003. An unknown
    /// NPC, or one whose static check fails (toast "ERROR NPC ID"), gets the close row alone.
    void openNpc(int npcId);
    /// Whether a function id may get a row at all.
    static bool checkOpenNPC(int id);

    void menuItemCallback(ControlObject* row);
    void menuItemQuestCallback(ControlObject* row);
    void menuItemNpcCallback(ControlObject* row);

    int getMapid() const { return mapId_; }
    const NpcObjectOpen* getNpc() const { return npc_; }
    const engine::RefVector<ControlObject>& getRows() const { return rows_; }

    std::string getDescription() const override { return "NpcView"; }

    NpcView() = default;

protected:
    /// Shows the frame.
    void buildContent() override;

private:
    void showNpc(const NpcObjectOpen& npc);
    void showPicker();
    void showPortrait(int portrait);
    void showTitle(const std::string& text);
    /// Drops the title and the menu and empties the rows, for a new menu.
    void clearMenu();

    /// A row of the current menu; false when the level read fails verification (the row
    /// is then not made). Close and back rows are always made, so a way out stays.
    bool addControlItem(int index, int id, int slot);
    void addControlQuest(int index, int questId, const std::string& name, int level, bool done, int slot);
    void addControlXaphu(int index, int worldId, const std::string& name, int level, int slot);
    ControlObject* addRow(int index, int id, int slot, const std::string& caption, engine::Color3B colour,
                          void (NpcView::*press)(ControlObject*));
    /// Places the rows, the title and the portrait and shows the rows as the menu.
    void layoutMenu();

    void openQuest();
    void openXaphu(int band);

    /// The character's level, when its guarded read verifies.
    bool verifiedLevel(int& level) const;

    int mapId_ = 0;
    NpcObjectOpen* npc_ = nullptr;
    engine::RefVector<ControlObject> rows_;
};

}  // namespace game
