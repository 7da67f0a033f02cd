#pragma once

#include <string>

#include "core/ControlObject.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace game {

/// The assassin board: the one mission of the character (a target monster on a training
/// map), drawn when none is set, with its figure, lines and reward preview; go to the
/// mission's map, or cancel it for 10,000 silver.
class SatthuView : public PopupView {
public:
    static constexpr int kTag = tags::kSatthuView;
    static constexpr int kZ = 500;
    static constexpr int kMenuTag = 222;
    static constexpr int kSlotMenuTag = 111;
    static constexpr int kFigureTag = 49;
    static constexpr int kNameTag = 39;
    static constexpr int kMapTag = 40;
    static constexpr int kLevelTag = 41;
    static constexpr int kSlotCount = 10;
    /// The dialog answers the board asks for.
    static constexpr int kCancelAnswer = 1;
    static constexpr int kGoAnswer = 2;
    /// The preview of slots 1 and 2.
    static constexpr int kPreviewItems[] = {182, 663};

    static SatthuView* create();
    bool init() override;
    ~SatthuView() override;

    /// Draws a mission when none is set and fills the board.
    void updateSatthu();
    void setEnable(bool enabled) override;
    void buttonDelegate(int answer) override;

    // --- button callbacks
    void menuOpenCallback();
    void menuCancelCallback();
    void menuCloseCallback();
    void menuItemCallback(ControlObject* slot);

    const engine::RefVector<ControlObject>& getSlots() const { return slots_; }

    std::string getDescription() const override { return "SatthuView"; }

    SatthuView() = default;

protected:
    void buildContent() override;

private:
    bool drawMission();
    void showFigure(int target);
    void addLines(int target, int mapId);
    void addSlots();
    void ask(int answer, const char* vietnamese, const char* english);
    void cancelMission();
    bool checksHold() const;
    std::string text(int id) const;

    engine::RefVector<ControlObject> slots_;
};

}  // namespace game
