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

/// The NPC dialog (tag 2020) in its least form: the NPC's portrait and line, one row per
/// service it offers and a close row. A row hands its function id to the owner's
/// openNpc(0, 0, id) (the close row -1); the owner removes the dialog before it acts.
class NpcView : public PopupView {
public:
    static constexpr int kTag = 2020;
    static constexpr int kZ = 1000;
    static constexpr int kPortraitTag = 49;
    static constexpr int kTitleTag = 21;
    static constexpr int kMenuTag = 22;
    static constexpr int kRowLabelTag = 10;
    static constexpr int kCloseId = -1;

    static NpcView* create();
    bool init() override;
    ~NpcView() override;

    /// The map the dialog was opened on; nothing reads it yet.
    void setMapid(int mapId) { mapId_ = mapId; }
    /// Shows NPC `npcId` with its rows; only the close row for an unknown NPC, and the
    /// toast "ERROR NPC ID" for one whose static check fails.
    void openNpc(int npcId);

    void menuItemCallback(ControlObject* row);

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
    void addControlItem(int index, int id, int slot);

    int mapId_ = 0;
    NpcObjectOpen* npc_ = nullptr;
    engine::RefVector<ControlObject> rows_;
};

}  // namespace game
