#pragma once

#include <string>

#include "core/NaptheDelegate.h"
#include "core/RankObjectOpen.h"
#include "engine/RefPtr.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace engine {
class Label;
class MenuItemSprite;
}  // namespace engine

namespace game {

class ControlObject;
class ListApp;
class ReceiveObject;

/// The rankings popup (tag 2029): one page of ten per formation 0 to 7, each page kept in
/// the rank-data folder for an hour so paging back costs no request.
class RankView : public PopupView, public NaptheDelegate {
public:
    static constexpr int kTag = tags::kRankView;
    static constexpr int kPageMenuTag = 222;
    static constexpr int kTabMenuTag = 110;
    static constexpr int kListTag = 12;  // 10 is the title
    static constexpr int kPageLabelTag = 11;
    static constexpr int kHeroViewTag = 2000;
    static constexpr int kFormations = 8;
    static constexpr int kLastPage = 10;
    static constexpr float kCacheShowSeconds = 1.0f;
    static constexpr float kReplyWaitSeconds = 8.0f;

    // the a of the (2029, a) reports
    static constexpr int kReportClose = 0;
    static constexpr int kReportRequest = 1;
    static constexpr int kReportCacheHit = 2;
    static constexpr int kReportCacheShown = 3;
    static constexpr int kReportAttack = 57;
    /// The row button's report: (20291, entry id, entry level, 0).
    static constexpr int kRowReport = 20291;
    static constexpr int kSaveConfigReport = 23;

    static RankView* create();
    bool init() override;
    ~RankView() override;

    // --- loading
    /// Enables every tab but the first and loads formation 0, page 1.
    void beginRank();
    void menuNguhanhCallback(int tab);
    void menuAddCallback();
    void menuDownCallback();
    void beginLoad(int formation, int page);
    void loadRankIn();
    void finishLoadFromBin();
    void finishLoad();
    /// A page from the server; taken only while waiting and only for the awaited page.
    void getRankByType(const ReceiveObject& reply);
    void saveRankIn();
    void updateListApp();

    // --- rows and the team view
    void openHeroView(int entryId);
    void menuCloseCallback();
    void setEnable(bool enabled) override;
    void OkNap(int answer, int a, int b) override;
    void OpenMess(const std::string& text) override;
    void CancelNap() override;

    // --- state, for the host and tests
    int getFormation() const { return formation_; }
    int getPage() const { return page_; }
    bool isWaiting() const { return waiting_; }
    const engine::RefVector<RankObjectOpen>& getEntries() const { return entries_; }
    /// The formation's name as a row shows it: "" below 1, "..." from 8.
    static std::string formationName(int formation);

    std::string getDescription() const override { return "RankView"; }

    RankView() = default;

protected:
    void buildContent() override;

private:
    void addTabs();
    void addPageMenu();
    void addShopItem(const RankObjectOpen& entry);
    void selectTab(int tab);
    void report(int code, int a, int b);

    engine::RefVector<ControlObject> tabs_;
    engine::RefVector<RankObjectOpen> entries_;
    ListApp* list_ = nullptr;
    engine::Label* pageLabel_ = nullptr;
    engine::MenuItemSprite* next_ = nullptr;
    engine::MenuItemSprite* previous_ = nullptr;
    int formation_ = 0;
    int page_ = 0;
    bool waiting_ = false;
};

}  // namespace game
