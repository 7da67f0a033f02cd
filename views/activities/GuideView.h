#pragma once

#include <string>

#include "core/ControlObject.h"
#include "core/NaptheDelegate.h"
#include "engine/MenuItemSprite.h"
#include "engine/RefVector.h"
#include "views/PopupView.h"
#include "views/ViewTags.h"

namespace game {

class AppObject;
class ListApp;

/// The full-screen guide (tag 2028): seven tabs over one list, the activity grid and six
/// pages of rules. An entry of the grid opens its information popup on top (child 2000),
/// which answers with CancelNap. It reports its close and the level-up button to its host.
class GuideView : public PopupView, public NaptheDelegate {
public:
    static constexpr int kTag = tags::kGuideView;
    static constexpr int kCityZ = 2500;
    static constexpr int kBattleZ = 500;
    static constexpr int kCityHost = 1;
    static constexpr int kBattleHost = 2;
    // --- children
    static constexpr int kMenuTag = 222;
    static constexpr int kListTag = 5;
    static constexpr int kRowMenuTag = 221;
    // --- reports: (kTag, 0, 0, 0) closed; (kTag, kLevelUp, kLevelUp, 0) use the level item
    static constexpr int kLevelUp = 99999;

    enum class Tab { Rules, Activities, Pity, Login, Level, DemonHunt, Status };

    static GuideView* create();
    bool init() override;
    ~GuideView() override;

    /// Builds the window for host kind 1 (city) or 2 (battle screen); the plain form from
    /// the popup factory builds nothing.
    void setPlayer(PlayerClass* player, int hostKind);
    using PopupView::setPlayer;
    /// 8 the demon-hunt race, 5 pity, anything else the rules.
    void openTab(int n);
    void selectTab(Tab tab);

    // --- buttons
    void menuTab1Callback() { selectTab(Tab::Activities); }
    void menuTab4Callback() { selectTab(Tab::Rules); }
    void menuTab5Callback() { selectTab(Tab::Pity); }
    void menuTab6Callback() { selectTab(Tab::Login); }
    void menuTab7Callback() { selectTab(Tab::Level); }
    void menuTab8Callback() { selectTab(Tab::DemonHunt); }
    void menuTab9Callback() { selectTab(Tab::Status); }
    void menuTab7BonusCallback();
    void menuPhobanCallback(ControlObject* entry);
    void menuCloseCallback();

    // --- NaptheDelegate: only the information popup's close comes
    void OkNap(int, int, int) override {}
    void OpenMess(const std::string&) override {}
    void CancelNap() override;

    ListApp* getList() const;
    engine::MenuItemSprite* getTabButton(Tab tab) const;
    engine::MenuItemSprite* getLevelUpButton() const { return levelUp_; }

    std::string getDescription() const override { return "GuideView"; }

    GuideView() = default;

protected:
    void buildContent() override;

private:
    struct Entry {
        int id;
        std::string name;
        int npc;
        int level;
        bool fixed;
    };

    void clearList(bool grid);
    AppObject* addRow(float width, float height);
    void addTextRow(const std::string& text, int colour);
    void openQuydinh();
    void openHoatdong();
    void openBaohiem(Tab tab);
    void openLevelRules();
    void addGridRow(const engine::RefVector<ControlObject>& entries);
    ControlObject* makeEntry(const Entry& entry, int k, int characterLevel);

    int hostKind_ = 0;
    engine::RefVector<engine::MenuItemSprite> tabs_;
    engine::MenuItemSprite* levelUp_ = nullptr;
};

}  // namespace game
