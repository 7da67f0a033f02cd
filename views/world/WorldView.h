#pragma once

#include <string>

#include "core/ControlObject.h"
#include "core/NaptheDelegate.h"
#include "engine/RefVector.h"
#include "views/PopupLook.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace engine {
class Node;
}

namespace game {

class WorldObject;

/// The campaign popup (tag 1000). The map face shows every campaign map the progress has
/// reached, the current ones bright and haloed, the completed ones dimmed, with arrows to
/// the later maps they lead to; the stage face shows the fifteen stages of the chosen map.
/// An open stage opens the stage entry (WorldViewGo) over it, whose OK this view checks
/// once more before it asks the city to fight (report 1000 with the map and stage).
class WorldView : public PopupView, public NaptheDelegate {
public:
    static constexpr int kTag = tags::kWorldView;
    static constexpr int kZ = 2101;
    // --- children
    static constexpr int kPlateTag = 5;
    static constexpr int kTitleTag = PopupLook::kTitleTag;
    static constexpr int kCloseMenuTag = PopupLook::kCloseMenuTag;
    static constexpr int kNodeMenuTag = 221;
    static constexpr int kHaloTag = 49;
    // --- inside a node
    static constexpr int kNameTag = 1;
    static constexpr int kLevelTag = 112;

    static WorldView* create();
    bool init() override;
    ~WorldView() override;

    /// Flips to the other face and draws it.
    void viewCallback();
    void menuWorldCallback(ControlObject* node);
    void menuCloseCallback();
    /// End of a stage node's pop-in.
    void movefinish(engine::Node* node);

    // --- the stage entry's answers
    void OkNap(int code, int map, int stage) override;
    void OpenMess(const std::string& text) override;
    void CancelNap() override;

    bool isMapFace() const { return mapFace_; }
    const WorldObject* getChosenMap() const { return chosen_; }
    const engine::RefVector<ControlObject>& getNodes() const { return nodes_; }

    std::string getDescription() const override { return "WorldView"; }

    WorldView() = default;

protected:
    void buildContent() override;

private:
    void drawMapFace(int current);
    void drawStageFace(int progress, int current);
    void addMapNode(const WorldObject& map, int keyIndex, int current);
    void addArrows(ControlObject& node, const WorldObject& map);
    void addHalo(float x, float y);
    void removeHalos();
    ControlObject* makeNode(int tag, const std::string& frame, float x, float y);
    bool characterChecks() const;
    bool isVietnamese() const;

    bool mapFace_ = false;
    WorldObject* chosen_ = nullptr;
    engine::RefVector<ControlObject> nodes_;
};

}  // namespace game
