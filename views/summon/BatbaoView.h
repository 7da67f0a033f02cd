#pragma once

#include <cstdint>
#include <string>

#include "engine/MenuItemSprite.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace engine {
class Label;
}

namespace game {

class ControlObject;
class ItemObject;

/// The lucky wheel (tag 2032): a turn costs 20 points of score kind 36; landings on the
/// kind the first landing chose climb the level ladder up to 6, a claim gives an item of the
/// level's table. Its state lives in the popup alone and is never saved.
class BatbaoView : public PopupView {
public:
    static constexpr int kTag = tags::kBatbaoView;
    static constexpr int kMenuTag = 222;
    static constexpr int kRingMenuTag = 111;
    static constexpr int kPointsTag = 71;
    static constexpr int kMarkerTag = 72;
    static constexpr int kStatusTag = 73;
    static constexpr int kScoreKind = 36;
    static constexpr int kStake = 20;
    static constexpr float kTick = 0.05f;

    static BatbaoView* create();
    bool init() override;
    ~BatbaoView() override;

    // --- the turn
    /// Recounts the wheel points, rewrites the points line, switches the spin button.
    int updateChienluy();
    /// Pays the stake; false takes nothing.
    bool beginQuay();
    void resetQuay();
    /// Ends the turn; with `chest` it first gives the chest item. `second` changes nothing.
    void finishQuay(bool chest, bool second, const std::string& message);
    void updateSecond(float dt);

    // --- buttons
    void menuOpenCallback();
    void menuGet2Callback();
    void menuCloseCallback();

    // --- what a test reads
    int level() const { return level_; }
    int chosenKind() const { return chosen_; }
    bool isAtTop() const { return atTop_; }
    bool isSpinning() const { return spinning_; }
    int highlight() const { return highlight_; }
    int ticksLeft() const { return ticksLeft_; }
    engine::MenuItemSprite* spinButton() const { return spin_; }
    engine::MenuItemSprite* claimButton() const { return claim_; }

    std::string getDescription() const override { return "BatbaoView"; }

    BatbaoView() = default;

protected:
    void buildContent() override;

private:
    void iniView();
    void addLadder();
    void addCell(int index);
    /// The landing of a spin on the highlighted cell.
    void land();
    void climb(int value);
    /// Makes an item by the rules of every wheel gift; null when none could be made.
    ItemObject* give(int definitionId);
    void setFaces(int kind);
    void showHighlight(int index, bool shown);
    void setStatus(const std::string& text);
    engine::Label* label(int tag) const;
    void writePoints(int points);

    std::uint32_t stateCheck() const;
    bool stateHolds();
    void storeState() { stateCheck_ = stateCheck(); }
    static std::uint32_t cellCheck(int kind, int value);

    int salt_ = 0;
    std::uint32_t stateCheck_ = 0;
    int stake_ = 0;
    int level_ = 0;
    int spins_ = 0;
    int chosen_ = 0;
    bool spinning_ = false;
    bool atTop_ = false;
    int ticksLeft_ = 0;
    int slowMark_ = 0;
    int waited_ = 0;
    int perStep_ = 1;
    int highlight_ = 0;
    engine::RefVector<ControlObject> cells_;
    engine::MenuItemSprite* claim_ = nullptr;
    engine::MenuItemSprite* spin_ = nullptr;
};

}  // namespace game
