#pragma once

#include <string>

#include "core/ControlObject.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace game {

class QuestObjectOpen;

/// The quest popup: a grid of the delivery board, the assassin board and every quest,
/// the chosen row's detail and rewards beside it, and one action button that accepts,
/// travels, claims or hands over to a board. Built by its host, then `iniQuest` once it
/// is added.
class QuestView : public PopupView {
public:
    static constexpr int kTag = tags::kQuestView;
    static constexpr int kZ = 500;
    static constexpr int kDeliveryRow = 1000;
    static constexpr int kAssassinRow = 2000;
    // --- tags
    static constexpr int kButtonMenuTag = 222;
    static constexpr int kRowMenuTag = 220;
    static constexpr int kSlotMenuTag = 221;
    static constexpr int kTitleLineTag = 32;
    static constexpr int kStepTag = 33;
    static constexpr int kFirstLineTag = 34;
    static constexpr int kSecondLineTag = 35;
    static constexpr int kRequirementTag = 355;
    static constexpr int kNoteTag = 36;
    static constexpr int kRewardHeaderTag = 38;
    static constexpr int kSlotCount = 6;
    /// Slot kinds.
    static constexpr int kItemSlot = 1;
    static constexpr int kCurrencySlot = 11;

    static QuestView* create();
    bool init() override;
    ~QuestView() override;

    /// The grid and labels, and the delivery board's row opened.
    void iniQuest();
    /// Shows the row's detail: a board (1000, 2000) or a quest id.
    void openQuest(int id, ControlObject* row);

    // --- button callbacks
    void menuQuestCallback(ControlObject* row);
    void menuOpenCallback();
    void menuCloseCallback();
    void menuSkillCallback(ControlObject* slot);

    int getShownId() const { return shownId_; }
    const engine::RefVector<ControlObject>& getRows() const { return rows_; }
    const engine::RefVector<ControlObject>& getSlots() const { return slots_; }
    engine::MenuItemSprite* getActionButton() const { return actionButton_; }

    std::string getDescription() const override { return "QuestView"; }

    QuestView() = default;

protected:
    /// The frame, title and buttons.
    void buildContent() override;

private:
    bool iniView();
    void addRow(int index, int id);
    void placeRows();
    void addLabels();
    void addSlots();
    void emptySlots();
    void fillSlot(int index, int kind, int id, int amount, const std::string& icon, const std::string& count);
    void openDelivery();
    void openAssassin();
    void openQuestDetail(QuestObjectOpen& quest);
    void showRewards(const QuestObjectOpen& quest);
    void reopenShown();
    ControlObject* rowOf(int id) const;
    bool isVietnamese() const;
    std::string text(int id) const;
    void setLine(int tag, const std::string& text, float margin, bool shown = true);
    void setCaption(int textId);
    void setCaption(const std::string& caption);

    int shownId_ = 0;
    engine::RefVector<ControlObject> rows_;
    engine::RefVector<ControlObject> slots_;
    engine::MenuItemSprite* actionButton_ = nullptr;
};

}  // namespace game
