#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/HostScreen.h"
#include "engine/RefPtr.h"
#include "screens/city/OpenViewList.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
class Touch;
}  // namespace engine

namespace game {

class CaseDelegate;
class ControlChatPlay;
class ControlHeroPlay;
class HeroClass;
class ItemObject;
class MapClassCity;
class WorldObject;

/// The city (screen model 2): the hub between battles. It shows the scrollable city map
/// with its buildings and standing squad, the top bar, the toolbar and the message feed,
/// hosts every popup view (one open view at a time normally, listed in the open view
/// list while the city is locked) and leaves for character select with a full save.
class city : public HostScreen {
public:
    // --- tags of the city's own children
    static constexpr int kCombatPowerTag = 65;
    static constexpr int kMapLevelTag = 66;
    static constexpr int kMapNameTag = 67;
    static constexpr int kToolbarTag = 5;
    static constexpr int kCurrencyMenuTag = 7;
    static constexpr int kLockedChildTag = 111;
    static constexpr int kHeroPopupTag = 20001;
    static constexpr int kSkillPopupTag = 20000;
    static constexpr int kBadgeTag = 47;
    /// The world map the city stands in, and where a clock that ran backwards sends the character.
    static constexpr int kCityWorld = 1;
    static constexpr int kPrisonWorld = 146;

    static city* create();
    bool init() override;
    ~city() override;

    // --- set-up, in the root's order
    void setDelegate(GameplayDelegate* delegate) { setGameplayDelegate(delegate); }
    void setCaseDelegate(CaseDelegate* cases) { caseDelegate_ = cases; }
    /// Builds the whole city.
    void setPlayer(PlayerClass* player);
    /// Not used: the view to reopen travels in the player record.
    void setOpenView(int) {}

    // --- locks
    /// The wait lock while a server request is pending.
    void setEnablePopup(bool on);
    void lockCity();
    void unlockCity();
    /// Closes the detail popups, the hero popup, a drag, then every open view, front first.
    void closeViews();

    // --- HUD
    void updateLucchien();
    /// Refreshes labels by kind: 1 currencies, 2 level, 3 name, 4 current map.
    void setModel(int kind);
    void updateViewUpAtt(int unused);
    static std::string to_string2_city(int value);

    // --- leaving and saving
    void cityCloseCallback(engine::Ref* sender);
    /// The save counter step, then every save file.
    void saveall();

    // --- the enemy line-up of the next map (none yet)
    void getMonterHeroAtk(int stage);

    // --- toolbar and openers
    void cityCardCallback(engine::Ref* sender);
    void cityBagCallback(engine::Ref* sender);
    void cityCharCallback(engine::Ref* sender);
    void menuSummondCallback(engine::Ref* sender);
    void menuSkillAutoCallback(engine::Ref* sender);
    void cityKTCCallback(engine::Ref* sender);
    void menuRankCallback(engine::Ref* sender);
    void menuRankEventCallback(engine::Ref* sender);
    void menuAtk1Callback(engine::Ref* sender);
    void menuAtk2Callback(engine::Ref* sender);
    void menuAtk3Callback(engine::Ref* sender);
    void menuSilverCallback(engine::Ref* sender);
    void openCardList(int page);
    /// 1-5 the tab shops, 100 the premium shop, 200 the honour shop.
    void openShop(int shop);
    void openBuilding(int type);
    /// Closes the small popups, the hero popup, a drag and, by mode, some of the open views.
    void removeHeroForm(int mode);

    // --- ActionDelegate operations of the city's own
    void actionDelegate(int code, int a, int b, int c) override;
    engine::SkeletonAnimation* changeMountDelegate(HeroObject* hero, int heroType, engine::SkeletonAnimation* figure,
                                                   int mount, bool riding, bool moving, MonterObject* unit) override;
    void viewDialog(int code, int a, int b, const std::string& text, bool okShown, int neededItemId,
                    int cost) override;
    void viewHero(int code, HeroObject* hero, bool check, engine::RefVector<HeroObject>* list) override;
    void viewSkill(int code, SkillObject* skill, bool check, engine::Vec2 position, engine::RefVector<SkillObject>* list,
                   HeroObject* owner) override;
    void viewItem(int code, ItemObject* item, bool check, engine::Vec2 position, engine::RefVector<ItemObject>* list,
                  HeroObject* owner) override;
    void viewItemOpen(int code, ItemObjectOpen* definition, engine::Vec2 position, int mode) override;
    void viewSkillOpen(int code, SkillObjectOpen* definition, engine::Vec2 position, int mode) override;
    void viewProgressOpen(int kind, int value, int extra) override;
    void openHeroInfo(HeroObject* hero, bool flag, int a, int b) override;
    int updateHeroUpc(HeroObject* hero, engine::RefVector<HeroObject>* squad, bool buildSkills,
                      engine::RefVector<HotroObject>* buffs, MonterObject* unit, int heroClass) override;
    int beginAtk(MonterObject* attacker, SkillObjectOpen* skill, int a, int b, MonterObject* target) override;
    void openChat(int kind, ItemObject* item, SkillObject* skill) override;
    bool getItemMove(int serial) override;
    void updateTranView(HeroObject* hero) override;
    void removeMonterFromDied(MonterObject* unit) override {}

    // --- input
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onKeyReleased(int keyCode) override;

    // --- what the city holds
    MapClassCity* getMap() const { return map_.get(); }
    ControlHeroPlay* getTopBar() const { return topBar_.get(); }
    ControlChatPlay* getFeed() const { return feed_.get(); }
    HeroClass* getUnitBuilder() const { return unitBuilder_.get(); }
    const OpenViewList& getOpenViews() const { return openViews_; }
    WorldObject* getWorld() const { return world_; }
    bool isMapTapsEnabled() const { return mapTapsEnabled_; }

    std::string getDescription() const override { return "city"; }

    city();

private:
    /// Detail popups that a touch on the city closes, in the order it closes them.
    enum DetailPopup { kItemPopup, kSkillPopup, kItemTemplatePopup, kSkillTemplatePopup, kProgressPopup, kQuickUsePopup,
                       kDetailPopupCount };

    // --- set-up steps
    void addHudLabels();
    void addToolbar();
    void placeCityMap();
    void addSquadFigures();
    void addFigureBuffs(MonterObject* figure, HeroObject* hero);
    void checkClockAtEntry();
    void updateSecond(float dt);

    // --- views
    /// Opens a full view by its tag: lock, click, create, add, list; feed off when asked.
    void openView(int tag, bool feedOff);
    /// The rankings and the weekly race: a level rule, and an account rule for the race.
    void openRankings(int tag, int levelNeeded);
    bool removedByMode(int mode, int tag) const;
    /// The map choosers of the attack buttons.
    void openChooser(int tag);
    /// Removes view `tag`, ends a drag and drops its first list entry.
    void closeView(int tag);
    void addDetailPopup(int tag, int variant, DetailPopup flag);
    void closeDetailPopups();
    void dropDraggedIcon();
    /// The view report rows: a = 0 closes the view and unlocks the city.
    void viewReport(int tag, int a, int b, int c);

    // --- touches
    engine::Vec2 designPointOf(const std::vector<engine::Touch*>& touches) const;
    bool insideOpenView(engine::Vec2 point) const;

    // --- checks
    bool characterChecks();
    CharObject* character() const;
    void playClick();

    CaseDelegate* caseDelegate_ = nullptr;
    OpenViewList openViews_;
    std::unique_ptr<HeroClass> unitBuilder_;
    std::unique_ptr<MapClassCity> map_;
    std::unique_ptr<ControlHeroPlay> topBar_;
    std::unique_ptr<ControlChatPlay> feed_;
    engine::RefPtr<engine::MenuItem> cardButton_;
    engine::RefPtr<engine::MenuItem> bagButton_;
    engine::RefPtr<engine::MenuItem> arraysButton_;
    engine::RefPtr<engine::MenuItem> summonButton_;
    engine::RefPtr<engine::MenuItem> autoButton_;
    engine::RefPtr<engine::MenuItem> attack1Button_;
    engine::RefPtr<engine::MenuItem> attack2Button_;
    engine::RefPtr<engine::MenuItem> attack3Button_;
    WorldObject* world_ = nullptr;

    // --- the clock's counters
    std::int64_t wallClockMark_ = 0;
    int tickCounter_ = 0;
    int minuteCountdown_ = 0;
    int hintCountdown_ = 0;
    int minuteCounter_ = 0;
    std::int32_t serverTimeBase_ = 0;
    std::int32_t deviceTimeBase_ = 0;

    // --- flags
    bool mapTapsEnabled_ = true;
    std::array<bool, kDetailPopupCount> detailPopups_{};

    // --- touch and drag state
    int dragSourceTag_ = 0;
    engine::RefPtr<engine::Sprite> floatingIcon_;
    bool dragging_ = false;
    int draggedSerial_ = 0;
    bool panning_ = false;
    int shownShop_ = 0;
    bool mapTapBegun_ = false;
};

}  // namespace game
