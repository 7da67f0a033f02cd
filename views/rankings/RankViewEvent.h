#pragma once

#include <string>

#include "core/RankObjectOpen.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace engine {
class Label;
class MenuItemSprite;
}  // namespace engine

namespace game {

class ListApp;
class ReceiveObject;

/// The weekly race popup (tag 2059): this week's and last week's race, the player's own
/// last-week rank and the once-only claim of its reward. The list is kept in the rank-data
/// folder for an hour, wiped with the ranking pages.
class RankViewEvent : public PopupView {
public:
    static constexpr int kTag = tags::kRankViewEvent;
    static constexpr int kMenuTag = 222;
    static constexpr int kListTag = 12;  // 10 is the title
    static constexpr float kCacheShowSeconds = 1.0f;
    static constexpr float kReplyWaitSeconds = 8.0f;
    /// The labels of the own status and of the event.
    static constexpr int kOwnRankTag = 78;
    static constexpr int kClaimStateTag = 79;
    static constexpr int kDeadlineTag = 77;
    static constexpr int kEventWeekTag = 66;
    static constexpr int kEndLine1Tag = 67;
    static constexpr int kEndLine2Tag = 68;
    static constexpr int kPointsTag = 69;
    /// The own rank that may claim: 1 to 20.
    static constexpr int kLastClaimRank = 20;

    // the a of the (2059, a) reports
    static constexpr int kReportClose = 0;
    static constexpr int kReportRequest = 1;
    static constexpr int kReportClaim = 2;
    static constexpr int kReportGuide = 4;
    static constexpr int kSaveConfigReport = 23;
    static constexpr int kClaimQuestion = 1;

    static RankViewEvent* create();
    bool init() override;
    ~RankViewEvent() override;

    // --- loading
    void beginRank();
    void loadRankIn();
    void finishLoadFromBin();
    void finishLoad();
    /// Reply 41's list; taken only while waiting.
    void getRankByType(const ReceiveObject& reply);
    /// Reply 41 without a race: the not-open notice.
    void getRankEmpty();
    void saveRankIn();
    void updateListApp();

    // --- the claim and the buttons
    void menuOpenCallback();
    void buttonDelegate(int answer) override;
    /// The entries of account `aid` in week `id` are marked claimed.
    void updateRank(int aid, int id);
    void menuTabCallback(int tab);
    void menuGuideCallback();
    void menuCloseCallback();
    void setEnable(bool enabled) override;

    // --- state, for the host and tests
    bool isWaiting() const { return waiting_; }
    int getTab() const { return tab_; }
    const engine::RefVector<RankObjectOpen>& getEntries() const { return entries_; }
    engine::MenuItemSprite* getClaimButton() const { return claim_; }
    /// The day a week's reward must be claimed by: 7 x week for weeks 1 to 4, else 0.
    static int deadlineDay(int week);

    std::string getDescription() const override { return "RankViewEvent"; }

    RankViewEvent() = default;

protected:
    void buildContent() override;

private:
    void addButtons();
    void addRewardTable();
    void addShopItem(const RankObjectOpen& entry);
    void removeRows();
    void showStatus(int ownRank, int claimed);
    void showEventInformation(int week, int month, int day);
    void setLabel(int tag, const std::string& text, float left = 450.0f);
    bool isVietnamese() const;
    void report(int code, int a);

    engine::RefVector<RankObjectOpen> entries_;
    ListApp* list_ = nullptr;
    engine::MenuItemSprite* claim_ = nullptr;
    engine::MenuItemSprite* thisWeek_ = nullptr;
    engine::MenuItemSprite* lastWeek_ = nullptr;
    int tab_ = 1;  ///< 1 this week, 0 last week
    bool waiting_ = false;
};

}  // namespace game
