#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/LineupBuilder.h"
#include "engine/RefPtr.h"
#include "online/CityOnlineHost.h"
#include "online/CityReplyReceiver.h"
#include "screens/city/CityClock.h"
#include "screens/city/CityClockBridge.h"
#include "screens/city/CityOpenerTable.h"
#include "screens/common/HostScreen.h"
#include "screens/common/OpenViewList.h"
#include "views/ViewTags.h"
#include "views/summon/SummonRaceHost.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
class Touch;
}  // namespace engine

namespace game {

class CaseDelegate;
class CityAnswerBridge;
class CityDialogAnswers;
class CityOnlineReplies;
class CityReportBridge;
class CityReportDispatch;
class CityRewardBridge;
class CityRewards;
class CitySummonReplies;
class CityTouchBridge;
class CityTouchTracker;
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
class city : public HostScreen, public CityOnlineHost, public CityReplyReceiver, public LineupHost, public SummonRaceHost {
public:
    // --- tags of the city's own children
    static constexpr int kCombatPowerTag = 65;
    static constexpr int kMapLevelTag = 66;
    static constexpr int kMapNameTag = 67;
    static constexpr int kToolbarTag = 5;
    static constexpr int kCurrencyMenuTag = 7;
    static constexpr int kLockedChildTag = 111;
    static constexpr int kHeroPopupTag = tags::kHeroPopView;
    static constexpr int kSkillPopupTag = tags::kSkillView;
    static constexpr int kBadgeTag = 47;
    /// The world map the city stands in, and where a clock that ran backwards sends the character.
    static constexpr int kCityWorld = 1;
    static constexpr int kPrisonWorld = MinuteBlock::kPrisonMap;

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
    void setEnablePopup(bool on) override;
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

    // --- the enemy line-up of the next map, placed by the battle screen
    void getMonterHeroAtk(int stage);
    /// `count` AI heroes appended to the enemy line-up the battle screen places.
    void addAIToPhoban(int count, int heroType, int kind, int level) override;
    bool forCity() const override { return true; }
    void lineupFeed(int kind, const std::string& text) override { feedLine(kind, text); }
    void lineupToast(const std::string& text) override;
    void lineupTravel(int mapId) override { updateMap(mapId, false, false); }
    engine::RefVector<MonterObject>* lineupPlayerUnits() override;
    engine::RefVector<MonterObject>* lineupEnemyUnits() override { return nullptr; }

    // --- travel into battle
    /// Makes the map the city world record, builds its line-up, closes every view, plays
    /// the door and switches to the battle screen 0.33 s later. The flags are not used.
    void updateMap(int mapId, bool unused1, bool unused2) override;
    /// Between updateMap and the switch to the battle screen.
    bool isTravelPending() const { return travelPending_; }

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
    /// The extension menu (ButtonView, tag 2034).
    void cityMenuCallback(engine::Ref* sender);
    void openCardList(int page);
    void openTranphapBonus(int tab);
    /// The storage chests; a and b name the view they return to.
    void openCube(int a, int b);
    void cityQuestCallback(engine::Ref* sender);
    /// The forge in `mode`, for characters of `minimumLevel` or more.
    void openSmithy0(int mode, int minimumLevel);
    /// 1-5 the tab shops, 100 the premium shop, 200 the honour shop.
    void openShop(int shop);
    /// 2038 the blessing game, 2032 the lucky wheel; any other tag opens nothing.
    void openBatbao(int tag);
    void openMonphai(int heroType);
    void cityHoangkimCallback(engine::Ref* sender);
    void cityArchiCallback(engine::Ref* sender);
    void menuPutnameCallback(engine::Ref* sender);
    void cityGuide(int tab);
    void viewAdsGifttime(int unused);
    /// The quick-use panel: group 0 closes it, else it lists that item group.
    void viewUsingItem(int group, int value);
    void openBuilding(int type);
    /// Confirmation answers: the dialog goes, and a popup's own question (-6666, its tag)
    /// is passed on to it.
    void buttonDelegate(int code, int a, int b, int c) override;
    void closeDelegate(int code, int a, int b, int c) override;

    // --- rewards, consumables and the activity openers (cityRewards.cpp)
    void openAptrung();
    void openEvent(int eventId, int minimumLevel);
    void openXinXam(int mode, int minimumLevel);
    void openDatau();
    /// Claims a finished assassin mission, else opens the assassin board.
    void openSatthu();
    void buyHoangkim(int definitionId);
    /// The honour award; answers the last-award field afterwards (above 5: not finished).
    int addDanhvong(int kind, int amount, bool randomise) override;
    void updateDatauExp(int exp);
    void beginItem(ItemObject* item) override;
    void finishProgressOpen(int kind, int value, int extra) override;
    /// Packs a granted item into an equipment box in the bag; null when it cannot.
    ItemObject* addHop(ItemObject* item, int mark, int guard);
    /// Weekly race points for an event of `kind`; false when refused.
    bool addTrocyeu(int kind) override;
    void openTextPop(engine::Sprite* figure, const std::string& text, float x, float y) override;

    // --- online (cityOnline.cpp)
    void removeNPCFromMap(int npcId) override;
    void revealSummonAfterUpload() override;
    void feedLine(int kind, const std::string& text) override;
    void feedLevel(int kind, int level, int experience) override;
    void feedItem(int kind, ItemObject* item) override;
    void showLevel(int experienceMaximum) override;
    /// The cloud upload with reason `types` (11 after a summon, 12 after a race reward).
    void saveDataChar(int types);
    /// One-shot timer callback after a summon's results are stored: the upload with reason 11.
    void beginSaveDataChar(float dt);
    /// Report (2001, 1): sends the code typed in the gift-code popup.
    void sendGiftCodeFromPopup();
    void saveAccount(const ReceiveObject& reply) override;
    void checkGift(const ReceiveObject& reply) override;
    void getRankByType(const ReceiveObject& reply) override;
    void getRankEvent(const ReceiveObject& reply) override;
    void getRankEventReward(const ReceiveObject& reply) override;
    void getSummon(const ReceiveObject& reply) override;
    void checkTimeServer(const ReceiveObject& reply) override;
    void updateGifttime(const ReceiveObject& reply) override;
    void smofreeck(const ReceiveObject& reply) override;
    void smocc(const ReceiveObject& reply) override;
    CityOnlineReplies* getOnline() const { return online_.get(); }

    // --- NPC services (CityNpcServices)
    void openNpc(int code, int a, int b) override;
    void updateQuest(int questId);
    /// A journey to a training map paid with a training ticket.
    void updateMapTrain(int mapId);
    /// The journey to a map, or the question that goes before it.
    void openMapLosst(int mapId, int requiredLevel, int progress);
    void openScoreLosst(int kind);
    void openTheluc(int factionMap);
    void openGiftcode();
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
    bool isQuickUseShown() const { return detailPopups_[kQuickUsePopup]; }
    bool isProgressShown() const { return detailPopups_[kProgressPopup]; }
    const CityClock& getClock() const { return clock_; }

    std::string getDescription() const override { return "city"; }

    // --- what the city's own parts (its bridges) reach
    /// Detail popups that a touch on the city closes, in the order it closes them.
    enum DetailPopup { kItemPopup, kSkillPopup, kItemTemplatePopup, kSkillTemplatePopup, kProgressPopup, kQuickUsePopup,
                       kDetailPopupCount };
    OpenViewList& openViewList() { return openViews_; }
    CaseDelegate* getCaseDelegate() const { return caseDelegate_; }
    bool isDetailShown(DetailPopup popup) const { return detailPopups_[popup]; }
    void clearDetailShown(DetailPopup popup) { detailPopups_[popup] = false; }
    /// Opens a full view by its tag: lock, click, create, add, list; feed off when asked.
    void openView(int tag, bool feedOff);
    /// Removes view `tag`, ends a drag and drops its first list entry.
    void closeView(int tag);
    void closeDetailPopups();
    /// The dragged item's floating icon, added to the city above everything; one drag at a time.
    static constexpr int kFloatingIconZ = 3000;
    void startDragIcon(engine::Sprite* icon, int serial);
    void moveDragIcon(engine::Vec2 point);
    bool isDragging() const { return dragging_; }
    void dropDraggedIcon();
    CharObject* character() const;
    void playClick();
    using GameLayer::setMenuChildEnabled;

    city();

private:

    // --- set-up steps
    /// Each builds the city's helpers of one concern once the player record is set.
    void startReports();
    void startRewards();
    void startOnline();
    void startTouches();
    void addHudLabels();
    void addToolbar();
    void placeCityMap();
    void addSquadFigures();
    void addFigureBuffs(MonterObject* figure, HeroObject* hero);
    void checkClockAtEntry();
    void updateSecond(float dt);

    // --- views
    /// The common shape of the full-view openers, by the opener row of `tag`; `shop` is the
    /// shop asked for. False when it opened nothing.
    bool runOpener(int tag, int shop = 0);
    /// The opener row's guard, checks and clearing, up to the lock and the click; true
    /// when the view may open.
    bool admitOpener(int tag, int shop = 0);
    /// Adds a view built by its opener under its tag and lists it; feed off as its row says.
    void showView(engine::Sprite* view, int tag, int z);
    /// The character's check words before an opener; a mismatch acts as `checks` says.
    bool openerChecksHold(OpenerChecks checks);
    bool removedByMode(int mode, int tag) const;
    /// The door delay's end: the battle screen comes and the city goes.
    void addSumView(float dt);
    void addDetailPopup(int tag, int variant, DetailPopup flag);

    // --- touches
    /// The first touch of an event in design space.
    engine::Vec2 designPointOf(const std::vector<engine::Touch*>& touches) const;
    /// A view closed: the map tap that began under it is forgotten.
    void forgetMapTap();

    // --- checks
    bool characterChecks();

    CaseDelegate* caseDelegate_ = nullptr;
    OpenViewList openViews_;
    std::unique_ptr<CityReportBridge> reportBridge_;
    std::unique_ptr<CityReportDispatch> reports_;
    std::unique_ptr<CityAnswerBridge> answerBridge_;
    std::unique_ptr<CityDialogAnswers> answers_;
    std::unique_ptr<CityRewardBridge> rewardBridge_;
    std::unique_ptr<CityRewards> rewards_;
    std::unique_ptr<CityOnlineReplies> online_;
    std::unique_ptr<CitySummonReplies> summonReplies_;
    std::unique_ptr<CityTouchBridge> touchBridge_;
    std::unique_ptr<CityTouchTracker> touchTracker_;
    std::unique_ptr<HeroClass> unitBuilder_;
    engine::RefVector<MonterObject> lineupFigures_;  ///< the walking squad, for free slots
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

    CityClockBridge clockBridge_{*this};
    CityClock clock_{clockBridge_};
    bool travelPending_ = false;

    // --- flags
    bool mapTapsEnabled_ = true;
    std::array<bool, kDetailPopupCount> detailPopups_{};

    // --- touch and drag state (the touch tracker keeps pans, taps and pick-ups)
    engine::RefPtr<engine::Sprite> floatingIcon_;
    bool dragging_ = false;
    int draggedSerial_ = 0;
    int shownShop_ = 0;
};

}  // namespace game
