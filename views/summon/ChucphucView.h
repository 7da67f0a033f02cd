#pragma once

#include <array>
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

/// The blessing game (tag 2038): a pointer over the five elements is started and stopped;
/// each stop fills the next of five slots while the element repeats the one before, and the
/// claim gives the slots' items and 1, 3, 10, 20 or 50 blessing points. A turn costs 100
/// points of score kind 42, paid at its first stop.
class ChucphucView : public PopupView {
public:
    static constexpr int kTag = tags::kChucphucView;
    static constexpr int kMenuTag = 222;
    static constexpr int kSlotMenuTag = 221;
    static constexpr int kBlessingTag = 70;
    static constexpr int kPointsTag = 71;
    static constexpr int kCostTag = 81;
    static constexpr int kScoreKind = 42;
    static constexpr int kStake = 100;
    static constexpr int kFullSpeed = 50;
    static constexpr int kExchangeReport = 1;
    static constexpr float kTick = 0.05f;

    static ChucphucView* create();
    bool init() override;
    ~ChucphucView() override;

    /// Recounts the kind-42 points, switches the roll button; the claim goes off.
    void updateScore();
    void updateSecond(float dt);

    // --- buttons
    void menuOpenCallback();
    void menuGetCallback();
    void menuItemCallback(int slot);
    void menuGuideCallback();
    void menuCloseCallback();

    // --- what a test reads and sets
    int speed() const { return speed_; }
    int distanceLeft() const { return distance_; }
    bool isSpinning() const { return spinning_; }
    int element(int slot) const { return elements_[static_cast<std::size_t>(slot)]; }
    int rewardOf(int slot) const;
    engine::Sprite* pointer() const { return pointer_; }
    engine::MenuItemSprite* rollButton() const { return roll_; }
    engine::MenuItemSprite* claimButton() const { return claim_; }

    std::string getDescription() const override { return "ChucphucView"; }

    ChucphucView() = default;

protected:
    void buildContent() override;

private:
    void iniView();
    void addSlot(int index);
    void addDisc();
    /// The stop press; false when the turn's stake could not be paid.
    bool stop();
    void land();
    void endTurn();
    void resetTurn();
    void showSector(int element);
    void setRollCaption(int textId);
    void refuse();
    engine::Label* label(int tag) const;

    std::uint32_t stateCheck() const;
    bool stateHolds() const { return stateCheck_ == stateCheck(); }
    void storeState() { stateCheck_ = stateCheck(); }
    static std::uint32_t chainTerm(int element, int slot);
    std::uint32_t chainOf() const;
    static std::uint32_t slotCheck(int item, int max);

    int salt_ = 0;
    std::uint32_t stateCheck_ = 0;
    std::uint32_t chain_ = 0;
    bool spinning_ = false;
    int distance_ = 0;
    int speed_ = 0;
    int shownPoints_ = 0;
    std::array<int, 5> elements_{};
    engine::Sprite* pointer_ = nullptr;
    engine::RefVector<engine::Sprite> icons_;
    engine::RefVector<ControlObject> slots_;
    engine::MenuItemSprite* roll_ = nullptr;
    engine::MenuItemSprite* claim_ = nullptr;
};

}  // namespace game
