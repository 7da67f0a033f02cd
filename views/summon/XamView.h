#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/MenuItemSprite.h"
#include "engine/RefVector.h"
#include "views/ItemDragView.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace engine {
class Label;
}

namespace game {

class BagBoxObject;
class CardBagView;
class ItemObject;

/// The fortune sticks (tag 2040): up to five sticks (item 671: six digits and a weight)
/// dragged into five boxes are used up by a draw; six lucky digits then roll and stop one by
/// one, and every stick digit equal to the lucky digit at position p scores (weight + 1) x p.
/// A score above 0 is claimed as honour. Placed sticks stay in the bag list in state 777.
class XamView : public PopupView, public ItemDragView {
public:
    static constexpr int kTag = tags::kXamView;
    static constexpr int kMenuTag = 222;
    static constexpr int kTitleTag = 74;
    static constexpr int kHitLineTag = 80;
    static constexpr int kStick = 671;
    static constexpr int kPlacedState = 777;
    static constexpr int kBoxes = 5;
    static constexpr int kDigits = 6;
    static constexpr int kSaveReport = 28;
    static constexpr float kTick = 0.05f;

    static XamView* create();
    bool init() override;
    ~XamView() override;
    void onExit() override;

    /// Builds the draw board; the argument changes nothing.
    void openEvent(int);
    /// Rewrites the stick lines; true when at least one valid stick is placed.
    bool checkItem();
    void updateSecond(float dt);
    /// The score over the stopped digits.
    int score() const;

    // --- ItemDragView
    BagItemObject* setTouchBegin(engine::Vec2 point) override;
    bool setTouchEnd(BagItemObject* icon, ItemObject* item, engine::Vec2 point) override;
    void removeTouch(BagItemObject* icon, ItemObject* item) override;
    void resetTouch(BagItemObject* icon, ItemObject* item) override;
    void updateItemTouchBegin(ItemObject* item) override;
    void updateCheck() override;

    // --- buttons
    void menuOpenCallback();
    void menuGuideCallback();
    void menuCloseCallback();

    // --- what a test reads
    bool isStarted() const { return started_; }
    bool isFinished() const { return finished_; }
    int fixedCount() const { return fixed_; }
    int luckyDigit(int position) const { return lucky_[static_cast<std::size_t>(position)]; }
    engine::MenuItemSprite* drawButton() const { return draw_; }
    CardBagView* bagPanel() const;

    std::string getDescription() const override { return "XamView"; }

    XamView() = default;

protected:
    void buildContent() override;

private:
    struct Stick {
        std::array<int, kDigits> digits{};
        int weight = 0;
    };
    void iniItem();
    void updateItem();
    /// The stick's digits and weight when every check holds.
    bool readStick(ItemObject& item, Stick& stick) const;
    void startDraw();
    void claim();
    void showDigits();
    void setHitLine(int percent);
    void setDrawCaption(const char* caption);
    int targetBox(int box, const ItemObject& item) const;
    bool fits(int box, const ItemObject& item) const;
    void markBoxes(const ItemObject& item, bool taken);
    int boxUnder(engine::Vec2 local) const;
    BagItemObject* dress(BagItemObject* icon, ItemObject* item, int box);
    void returnSticks();

    std::uint32_t stateCheck() const;
    std::uint32_t drawCheck() const;
    std::uint32_t timerCheck() const;
    void storeChecks();

    std::array<int, kDigits> lucky_{};
    std::array<int, kBoxes * kDigits> drawnDigits_{};
    std::array<int, kBoxes> drawnWeights_{};
    std::array<bool, kBoxes> taken_{};
    int sticks_ = 0;
    int fixed_ = 0;
    int ticksLeft_ = 0;
    bool started_ = false;
    bool finished_ = false;
    std::uint32_t stateCheck_ = 0;
    std::uint32_t drawCheck_ = 0;
    std::uint32_t timerCheck_ = 0;
    bool returned_ = false;
    engine::RefVector<engine::Label> digitLabels_;
    engine::RefVector<engine::Label> stickLines_;
    engine::RefVector<BagBoxObject> boxes_;
    engine::RefVector<BagItemObject> icons_;
    engine::MenuItemSprite* draw_ = nullptr;
};

}  // namespace game
