#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/FireHieuungObject.h"
#include "battle/FireObject.h"
#include "battle/FirePattern.h"
#include "battle/LineupBuilder.h"
#include "battle/PendingAttack.h"
#include "battle/UnitBoxes.h"
#include "engine/Clock.h"
#include "engine/RefPtr.h"
#include "screens/battle/PotionCaps.h"
#include "screens/common/HostScreen.h"
#include "screens/common/MinuteBlock.h"
#include "screens/common/OpenViewList.h"

namespace engine {
class Label;
class Touch;
class MenuItem;
class MenuItemImage;
}  // namespace engine

namespace game {

class CaseDelegate;
class ControlChatPlay;
class BattleTouchBridge;
class ControlSkillPlay;
class HeroClass;
class MapClass;
class MapTouchTracker;
class PlayProcess;
class WorldObject;

/// The battle screen (screen model 3): its heads-up display, the battle map it owns, the
/// turn-order bar, the skill bar and the message feed, and its two clocks. It is left
/// for the city by entering a city-type map and for character select by
/// playCloseCallback; once leaving, it does nothing more.
class play : public HostScreen, public LineupHost {
public:
    static constexpr int kBattleModel = 3;
    static constexpr int kCityModel = 2;
    static constexpr int kCharacterSelectModel = 10;
    static constexpr int kMapTitleTag = 67;
    static constexpr int kTimerLabelTag = 66;
    static constexpr int kMenuTag = 5;
    static constexpr int kMenuZ = 419;
    static constexpr int kCounterTag = 10;
    static constexpr int kTurnBarZ = 50;
    static constexpr int kPrisonMap = MinuteBlock::kPrisonMap;
    /// How far the device clock may stand behind the character's last clock at set-up.
    static constexpr std::int64_t kClockStepBack = 120;

    static play* create();
    bool init() override;
    ~play() override;

    // --- set-up, in the root's order
    void setDelegate(GameplayDelegate* delegate) { setGameplayDelegate(delegate); }
    void setCaseDelegate(CaseDelegate* cases) { requests_ = cases; }
    /// Builds the whole screen and enters the character's map.
    void setPlayer(PlayerClass* player);
    /// Not used: the view to reopen travels in the player record.
    void setOpenView(int) {}

    // --- heads-up buttons
    void cityBagCallback(engine::Ref* sender);
    void menuSkillAutoCallback(engine::Ref* sender);
    void menuSkillAutoQuickCallback(engine::Ref* sender);
    void menuSkillAutoX2Callback(engine::Ref* sender);
    void menuItemEpandCallback(engine::Ref* sender);
    void menuTkRankCallback(engine::Ref* sender);
    void menuItem1Callback(engine::Ref* sender);
    void menuItem2Callback(engine::Ref* sender);
    /// The way out to character select, with the save counter step and every save.
    void playCloseCallback(engine::Ref* sender);
    /// The save counter step, then every save file.
    void saveall();
    /// Closes the detail popups, the hero popup, a drag, then every open view, front first.
    void closeViews();
    static std::string to_string2_play(int value);

    // --- menus and popup openers (play_openers.cpp)
    /// The forge in `mode`; the level message below `minimumLevel`. A mode change hands
    /// the forge's items back to the bag, or opens mode 0 when the bag is full.
    void openSmithy0(int mode, int minimumLevel);
    /// The shop `shop`; the same shop open already stays, another is replaced.
    void openShop(int shop);
    void openMonphai(int n);
    /// open 0 closes the quick-use panel; b is not used.
    void viewUsingItem(int open, int b);
    void openGiftcode(int unused);
    void viewAdsGifttime(int unused);
    /// The confirmation dialog; a second one replaces the first.
    void viewDialog(int code, int value, int a, const std::string& text, bool twoButtons, int item,
                    int cost) override;
    /// The popup sweep; every caller passes 1.
    void removeHeroForm(int kind);

    // --- the extension menu and what it opens (play_extension.cpp)
    /// The extension menu; the heads-up display has no button of its own for it.
    void playMenuCallback(engine::Ref* sender);
    /// The premium shop, shop 100.
    void playKTCCallback(engine::Ref* sender);
    /// The rankings from level 50; below, only the level message.
    void menuRankCallback(engine::Ref* sender);
    /// The weekly race from level 20, for a character saved under an account.
    void menuRankEventCallback(engine::Ref* sender);
    /// The gold-set catalogue; broken check words show text 289 and an advertisement.
    void playHoangkimCallback(engine::Ref* sender);

    // --- dialog answers and reports (BattleAnswers, BattleReports)
    void buttonDelegate(int code, int value, int a, int b) override;
    void closeDelegate(int code, int value, int a, int b) override;
    /// Rebirth (4, 654), level card (655, 655), building card (656, 656); `guard` must be
    /// resetGuard(kind, item).
    void resetHero(int kind, int item, int guard);
    static int resetGuard(int kind, int item);

    // --- item use and rewards (BattleItemUse, BattleRewards)
    void beginItem(ItemObject* item) override;
    /// The scoreboard's reward of `kind`; only source 2031 gives anything.
    void openReward(int source, int kind);
    /// Honour 353 (leader) or 354 (martial); answers the amount awarded.
    int addDanhvong(int kind, int amount, bool randomise);
    void buyHoangkim(int definitionId);
    /// Lowers the HP or MP counter to what the bag holds; a counter never rises.
    void reUpdateItemControl(int definitionId);

    // --- NPCs, quests and events on the map (play_npc.cpp, BattleNpcServices, BattleQuests)
    /// 9999 opens the NPC dialog of NPC `npcId`; every other type closes it first, then 0
    /// runs NPC function `value` (-1 only closes), 1 travels to map `value`, 2 steps quest
    /// `value`, 3 asks about the sect of hero type `value`.
    void openNpc(int type, int npcId, int value) override;
    /// 0: the quest monster died on this map; else the next step of that quest.
    void updateQuest(int questId);
    void openEvent(int eventId, int minimumLevel);
    /// Kind 1 or 2: the question of the score exchange.
    void openScoreLosst(int kind);
    /// Map 28 and map 0 (this map's ancient chest) ask first, as does a map with a progress
    /// price; any other map is entered at once.
    void openMapLosst(int mapId, int minimumLevel, int progress);
    /// The mechanism: heals the squad and places the map's next enemies.
    void openNpc31();
    /// The guardian figures turn into allies.
    void openNpc30();
    void openTheluc();
    /// Function 2001: the escort hero walks the escort route from its first point.
    void startEscort();
    /// Starts the next turn when enemies stand and the turn clock has run out.
    void kickTurnOrder();

    // --- touches (play_touches.cpp): the first touch of each event, in design space
    void startTouches();
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    // --- the dragged item's floating icon, over everything at z 3000
    static constexpr int kFloatNodeZ = 3000;
    void startDragIcon(engine::Sprite* icon);
    void moveDragIcon(engine::Vec2 point);
    /// Takes the floating icon down: the drop that follows carries nothing.
    void dropDraggedIcon();
    bool isDragging() const { return floatNodeShown_; }
    /// True while the bag item of this serial is being dragged.
    bool getItemMove(int serial) override;

    // --- for the battle's own parts
    bool isViewOpen(int tag) const { return openViewTags_.contains(tag); }
    bool hasOpenViews() const { return !openViewTags_.empty(); }
    /// Removes the popup, drops a dragged icon, takes it off the open list.
    void closePopup(int tag);
    /// Back key, menu 5 and the skill bar's menu; `withFeed` the message feed too.
    void controlsBack(bool withFeed);
    void controlsOff();
    void setFeedEnabled(bool enabled);
    CaseDelegate* getRequests() const { return requests_; }
    bool isQuickUseOpen() const { return quickUseOpen_; }
    /// The five uses left: changed through setUsesLeft, which stores a fresh check value.
    bool usesCheckHolds() const;
    void setUsesLeft(PotionCaps::Kind kind, int uses);
    const PotionCaps::Counts& getCaps() const { return caps_; }
    /// A toast of the player's language.
    void toast(const char* vietnamese, const char* english);

    // --- map entry
    /// Enters a world map: the city for a city-type map, else the map's tiles, world,
    /// decor and squad. `checkCooldown` only for a portal the player tapped.
    void updateMap(int mapId, bool checkCooldown, bool unused, bool firstEntry);
    /// Builds the map's line-up unless one was handed over (the city's, a ranked team),
    /// then places it (enemies, then allies) and empties both lists; nothing while enemy
    /// units stand.
    void getMonterHeroAtk(int wave);
    /// `count` AI heroes (the class pool for a type below 1, the level band for a level
    /// below 1) placed on the enemy side at once.
    void addAIToPhoban(int count, int heroType, int kind, int level) override;

    // --- what the line-up rules borrow
    bool forCity() const override { return false; }
    void lineupFeed(int kind, const std::string& text) override;
    void lineupToast(const std::string& text) override;
    void lineupTravel(int mapId) override;
    void lineupGroundItem(ItemObject* item, engine::Vec2 position) override;
    void lineupGuards(int count) override { guardSpawnsLeft_ = count; }
    engine::RefVector<MonterObject>* lineupPlayerUnits() override;
    engine::RefVector<MonterObject>* lineupEnemyUnits() override;
    /// Model 4 writes the map title; others do nothing.
    void setModel(int model);

    // --- clocks
    void updateSecond(float dt);
    void update(float dt) override;

    // --- ActionDelegate operations of the screen's own
    void actionDelegate(int code, int a, int b, int c) override;
    /// Units fight on foot: clears the hero's riding flag and answers none.
    engine::SkeletonAnimation* changeMountDelegate(HeroObject* hero, int heroType, engine::SkeletonAnimation* figure,
                                                   int mount, bool riding, bool moving, MonterObject* unit) override;
    /// The stat calculator; enemy heroes (not a ranked player's) fight with 80 % of their
    /// maximum HP and a fresh upgrade check word.
    int updateHeroUpc(HeroObject* hero, engine::RefVector<HeroObject>* squad, bool buildSkills,
                      engine::RefVector<HotroObject>* buffs, MonterObject* unit, int heroClass) override;
    /// Kind 10 adds the item's line to the feed, kind 20 the skill's; others nothing.
    void openChat(int kind, ItemObject* item, SkillObject* skill) override;
    /// The formation popup put `hero` into the formation or took it out.
    void updateTranView(HeroObject* hero) override;
    void onKeyReleased(int keyCode) override;

    // --- casting and shots (play_attack.cpp)
    /// Starts an attack with `skill` (none: a basic attack) at `level`; true when it
    /// started, buffs, charms and summons included.
    int beginAtk(MonterObject* attacker, SkillObjectOpen* skill, int level, int supportPercent,
                 MonterObject* target) override;
    /// Fires the pending attack; nothing once its attacker has left the map.
    void atkok(engine::Node* node);
    /// The end of the walk.
    void atkfinish(engine::Node* node);
    /// The aim point of `unit` against `units`; writes the chosen unit's id, and leaves
    /// it when the list is empty.
    engine::Vec2 searchPossAttack(MonterObject* unit, const engine::RefVector<MonterObject>& units, int range,
                                  int& outUnitId);
    void updateFireRotation(engine::Sprite* sprite, int imageId, int angle);
    /// The skill's pattern of shots, effects and bursts.
    void addFire(const ShotRequest& request);
    /// An area burst by the unit of `burst.ownerId`; nothing once it has left the map.
    void checkSkillNo(const BurstRequest& burst);
    /// Support skills: a summon, a charm around the target, a buff on the caster and allies.
    void addTrieuhoi(MonterObject* unit, SkillObjectOpen* skill, int level);
    void addBua(MonterObject* unit, engine::RefVector<MonterObject>* opponents, SkillObjectOpen* skill, int level,
                MonterObject* target);
    void addBuff(MonterObject* unit, engine::RefVector<MonterObject>* allies, SkillObjectOpen* skill, int level);
    /// The red bubble over a unit.
    void openTextPop(engine::Sprite* figure, const std::string& text, float x, float y) override;
    /// A unit has left the map: its fall effect, and the pending attack forgets it.
    void removeMonterFromDied(MonterObject* unit) override;
    /// 9999 opens the hero popup, 0 closes it, -9999 asks the open one whether `hero` was its hero.
    void viewHero(int code, HeroObject* hero, bool check, engine::RefVector<HeroObject>* list) override;
    const PendingAttack& getPendingAttack() const { return pending_; }

    // --- the frame step and hits (play_frame.cpp, play_hits.cpp)
    /// Bodies to their sprites, then the four projectile lists; update runs it after the
    /// physics step.
    void stepProjectiles();
    /// The hit scan of one projectile over `units`; -1 when the frame step must stop.
    int checkFireTo(engine::RefVector<MonterObject>* units, FireObject* shot, bool enemyShot, bool reactions);
    /// Reflection back to the attacker; true when it killed the attacker.
    bool checkPhandon(int targetId, int attackerId, int damage, int reflectPower, bool enemyShot);
    /// A status roll; true when the status took. `attacker` may be none.
    bool updateHieuung(MonterObject* attacker, MonterObject* target, int damage, int kind, int chance, int duration);

    // --- buffs, charms and summons (play_buffs.cpp)
    /// One buff on a unit; true when a new one was added, false when refused or refreshed.
    bool addHotro(MonterObject* unit, int sourceId, int value, int ticks);
    /// Takes off every buff of the unit from either source; the stats stay as they are.
    void removeItemHotro(MonterObject* unit, int idA, int idB);

    // --- area bursts and passive skills (play_bursts.cpp)
    /// The burst itself: passes over `units` until `maxHits` hits are dealt or a pass
    /// reaches nobody.
    void checkSkillNo2(MonterObject* attacker, engine::RefVector<MonterObject>* units, const BurstRequest& burst,
                       bool attackerIsEnemy, bool firstRound);
    /// Fires the first ready passive skill of `triggerKind` (52-55) the unit has.
    void addPhongthich50_55(MonterObject* unit, int triggerKind);

    // --- turns (play_turns.cpp)
    /// The turn countdown of one battle-clock tick.
    void updateTurn();
    /// Applies the auto-battle setting: button image, the map's mark, toast, Java side.
    void changeAuto();

    // --- the battle clock and unit upkeep (play_clock.cpp, play_upkeep.cpp)
    /// The boss hint at map entry on a timed-boss map during the boss hours.
    void infoBoss50();
    /// The timed regeneration effects of the potions; the check is stored afresh.
    void setRegenSeconds(int hpSeconds, int mpSeconds);
    int getHpRegenSeconds() const { return hpRegenSeconds_; }
    int getMpRegenSeconds() const { return mpRegenSeconds_; }
    int getRegenPhase() const { return regenPhase_; }
    int getMinutesPlayed() const { return minuteBlock_.minutesPlayed(); }

    // --- kills and rewards (play_kills.cpp, play_loot.cpp, play_growth.cpp)
    /// The death entry: true when the battle ended with this death, and on every death on
    /// a map of type 8. `killer` may be none.
    bool monterIsDied(int killerId, MonterObject* killer, MonterObject* unit, bool enemySide);
    void checkKillMonter(MonterObject* killer, MonterObject* unit, bool unused);
    /// 1 when the drop went into the bag or onto a stack there, else 0.
    int autoItem(ItemObject* item, ItemObjectOpen* definition);
    bool addScoreTo666(int mapId, int points);
    /// Kind 1 a timed boss's kill, kind 2 a won battle (once per 900 s).
    bool addTrocyeu(int kind);
    void updatePetThe(MonterObject* unit, int amount, int check);
    void updateSkillKybao(MonterObject* unit, int amount, int check);
    void updatePetE(MonterObject* unit, int amount, int check);
    void updateSkillCotich(MonterObject* unit, int amount, int check);
    /// The check argument a growth call carries for `amount`.
    static int growthCheck(int amount);
    /// A quest's target map: 7 stands for maps 142-144 and 7 itself.
    static bool questMatchesMap(int target, int mapId);

    // --- bosses and the guide (play_bosses.cpp)
    void addBoss50();
    void removeBoss50();
    void openMonterNPC(int npcId, int heroType, int level, bool unused, bool questMonster);
    void playGuide(int tab);

    // --- the end of a stage (play_stage.cpp)
    /// Asked after every enemy death; true when the battle is over.
    bool checkEndWin();
    void openEndgame();
    int checkMonterDied7(int killerId, MonterObject* unit, bool enemySide);
    int checkMonterDied8(int killerId, MonterObject* unit, bool enemySide);
    void updateMap30(bool unused);
    void updateChiemthanh();
    /// One portal to a random map of `mapType` (12: types 1 and 2).
    void openPortToCity(int mapType);
    /// The result screen reported its close (a = 0): back to map 1.

    // --- detail popups and the chest (play_details.cpp): 9999 opens, 0 closes
    void viewSkill(int code, SkillObject* skill, bool check, engine::Vec2 position, engine::RefVector<SkillObject>* list,
                   HeroObject* owner) override;
    void viewItem(int code, ItemObject* item, bool check, engine::Vec2 position, engine::RefVector<ItemObject>* list,
                  HeroObject* owner) override;
    void viewItemOpen(int code, ItemObjectOpen* definition, engine::Vec2 position, int mode) override;
    void viewSkillOpen(int code, SkillObjectOpen* definition, engine::Vec2 position, int mode) override;
    /// Kind 0 closes the five-second bar; any other opens it for (kind, value).
    void viewProgressOpen(int kind, int value, int unused) override;
    /// The bar ran out: kind 1004 opens the chest of map `value`; then the portal to the city.
    void finishProgressOpen(int kind, int value, int unused) override;
    void openHeroInfo(HeroObject* hero, bool unused, int a, int b) override;
    /// Which detail popup was opened last; set on opening, cleared by a close (code 0).
    enum class Detail { Item, Skill, ItemDefinition, SkillDefinition, Progress, Count };
    bool isDetailOpen(Detail detail) const { return detailOpen_[static_cast<std::size_t>(detail)]; }
    /// Closes the open detail popups and the quick-use panel, as a press on the screen does.
    void closeDetailPopups();

    // --- what the screen holds
    MapClass* getMap() const { return mapClass_.get(); }
    PlayProcess* getTurnBar() const { return turnBar_.get(); }
    HeroClass* getHeroClass() const { return heroClass_.get(); }
    ControlSkillPlay* getSkillBar() const { return skillBar_.get(); }
    ControlChatPlay* getFeed() const { return chatFeed_.get(); }
    WorldObject* getWorld() const { return currentWorld_; }
    const OpenViewList& getOpenViews() const { return openViewTags_; }
    int getSpeedFactor() const { return speedFactor_; }
    int getMinuteCountdown() const { return minuteCountdown_; }
    const std::array<int, 5>& getSquadLevels() const { return squadLevels_; }
    const PotionCaps::Counts& getUsesLeft() const { return usesLeft_; }
    bool isLeaving() const { return leaving_; }
    engine::MenuItemImage* getAutoQuickButton() const { return autoQuickButton_.get(); }
    int getBattleOverMark() const { return battleOverMark_; }
    int getGuardSpawnsLeft() const { return guardSpawnsLeft_; }

    std::string getDescription() const override { return "play"; }

    play() = default;

private:
    CharObject* character() const;
    bool characterChecks() const;
    void playClick();
    /// Adds a popup from the battle's factory; `listed` puts it on the open list.
    engine::Node* addPopup(int tag, int variant, bool listed);
    /// The sweep, controls off, then the tag's view on the open list.
    engine::Node* openListed(int tag);
    /// False, with the level message of the rankings, below `level`.
    bool meetsLevel(int level);
    // --- item use (play_items.cpp)
    bool startTimedItem(int definitionId);
    /// Every player unit not under status 3 gains 5 % of its most; the 15-second timer starts.
    void drinkPotion(bool hp);
    /// Tokens 906-908: their effect while uses are left, then the whole token goes.
    void useToken(ItemObject& token);
    /// False when the token stays (a failed read, or no room for the unit).
    bool summonTokenHero(ItemObject& token, bool enemy);
    bool openTokenPortal(ItemObject& token);
    void tokenRefused(const ItemObject& token);
    std::string itemNameOf(const ItemObject& item) const;
    /// Item 907 of a reward works on a map drawn from the world definitions.
    void bindPortalToken(ItemObject& token);
    /// False when the set-up has to stop (the screen is leaving).
    bool checkClockAtSetUp(std::int64_t now);
    void addHudLabels();
    void addHudButtons();
    /// False when a bag item did not verify.
    bool computePotionCaps();
    void addPotionButtons();
    void addOwnedParts();
    void scheduleClocks();
    void scheduleBattleClock();
    void setControlsEnabled(bool enabled);
    /// One potion: `kind` is PotionCaps::kHp or kMp.
    void usePotion(PotionCaps::Kind kind, engine::Ref* sender);
    void showCounter(PotionCaps::Kind kind);
    void writeRightAligned(int tag, const std::string& text);
    void placeSquad();
    /// The divine beast of the first card-slot beast item, on the player's side.
    void placeDivineBeast();
    /// The looping pictures of the hero's passive auras on its unit.
    void addAuras(MonterObject* unit, const HeroObject& hero);
    /// The opponents of a unit: the enemy side for the player's units.
    engine::RefVector<MonterObject>& opponentsOf(const MonterObject& unit);
    engine::RefVector<MonterObject>& alliesOf(const MonterObject& unit);
    void bubble(engine::Node* figure, const std::string& text, float x, float y);
    /// Pays the skill's cost; false with the bubble, line and sound when it cannot.
    bool payCost(MonterObject& unit, const SkillObjectOpen& skill, int level);
    /// The automatic potion check of a player unit, while auto potions are on.
    void drinkIfLow(MonterObject& unit, bool hp);
    void walkUp(MonterObject& unit, const MonterObject& target);
    /// Both effect lists, then the enemy's and the player's shots; false on a stop.
    void advanceEffectShots(engine::RefVector<FireHieuungObject>& shots, engine::RefVector<MonterObject>& units,
                            UnitBoxes& boxes);
    bool advanceShots(engine::RefVector<FireObject>& shots, engine::RefVector<MonterObject>& units, UnitBoxes& boxes,
                      bool enemyShot);
    /// What one projectile does this frame; Removed takes it out of its list, Hit leaves
    /// it to the hit scan.
    enum class ShotStep { Kept, Removed, Stop, Hit };
    /// Its delay, life, flight and the test for a hit: nothing that changes a list.
    ShotStep moveShot(FireObject& shot, UnitBoxes& boxes, std::size_t unitCount);
    ShotStep hitWithShot(FireObject& shot, engine::RefVector<MonterObject>& units, bool enemyShot);
    /// Kept while it has hits left; a spent 10014 splits as it goes.
    ShotStep spendShot(FireObject& shot);
    /// After a hit, which may move, remove or end units.
    void forgetScans();
    bool isOwnerPresent(int ownerId);
    /// The expiry rule of the shot's skill; true when it stays.
    bool expireShot(FireObject& shot);
    void flyShot(FireObject& shot);
    /// Whether the skill has a flight pattern or trail for flyShot (most fly straight).
    static bool isPatterned(int skillId);
    /// The patterns of one skill each (play_flight.cpp).
    void flyOnce(FireObject& shot);
    void flyOrbit(FireObject& shot, float withFlag, float withoutFlag, float across, float up, float rise,
                  bool aroundOwner);
    void leaveTrail(FireObject& shot);
    /// Eight children of a spent or expired 10014 shot.
    void splitShot(const FireObject& shot, bool spent);
    /// velocity := (sin r, cos r) times the skill's shot speed (3 without a definition).
    void reAim(FireObject& shot);
    float shotSpeedOf(int skillId) const;
    void showImpact(FireObject& shot);
    /// A unit at 0 HP leaves the map; true when processing must stop.
    bool unitDied(MonterObject* killer, MonterObject& unit, bool enemySide);
    void showBar(MonterObject& unit, bool hp);
    void addCapped(MonterObject& unit, bool hp, int amount);
    /// The defender's flat reduction (not for element 2), mana shield and weakness.
    int defenderCuts(MonterObject& unit, int element, int d);
    /// Leech, and what draining skills give back to the attacker.
    void attackerGains(MonterObject& owner, int skillId, int drainPercent, int d);
    /// The status of the element, then the slowing roll when that did not take.
    void rollStatus(MonterObject* owner, MonterObject& unit, int d, int element, int chance, int hitMode);
    /// Reactions of a hit unit: being hit, then a quarter and half of its HP left.
    void reactToHit(MonterObject& unit);
    // buffs (play_buffs.cpp)
    int skillKindOf(int skillId) const;
    /// An effect on a unit: at its position (`rise` higher), drawn just over it.
    void effectOnUnit(const MonterObject& unit, int effectId, float rise = 0.0f);
    void recomputeStats(MonterObject& unit);
    /// A walking unit stops; a rider goes back to its loading pose.
    void stopWalk(MonterObject& unit);
    void castPose(MonterObject& caster);
    /// Status, its time and damage cleared; the figure's speed, motion and colour restored.
    void clearStatus(MonterObject& unit);
    /// Twenty effect shots around `at`, one every 18 degrees.
    void addEffectRing(engine::Vec2 at, int chance, bool atPlayerSide);
    /// What status kind 33100 gives its attacker instead of a status.
    bool addFillerBuff(MonterObject& attacker);
    void stun(MonterObject& unit, int seconds);
    /// One charm on one unit; true when it used a charm of the budget.
    bool charm(MonterObject& unit, const SkillObjectOpen& skill, int level);

    // --- the battle clock, upkeep and kills
    enum class Tick { Go, End };
    Tick checkDrift(std::int64_t now);
    /// The battle's ways out of the shared minute block; its prison sentence is the step back itself.
    MinuteBlock::Steps minuteSteps();
    void countDownRegen();
    void countDownTimedItems();
    Tick runBattleTimer();
    void reviveNext();
    void runThirtySecondEvents();
    void spawnAssassin();
    void spawnQuestMonster();
    void trainingBossTick();
    /// Both sides' upkeep; End when a death ended the battle or the screen went.
    Tick runUpkeep();
    /// One unit's upkeep; true when it died (and `ended` tells whether the battle ended).
    bool upkeepUnit(MonterObject& unit, bool enemySide, bool& ended);
    void runBuffs(MonterObject& unit, bool enemySide);
    /// False when the unit died; `ended` as above.
    bool runStatus(MonterObject& unit, bool enemySide, bool& ended);
    void autoPotion(MonterObject& unit, bool hp, bool poisoned);
    void reinforce();
    std::uint32_t regenCheckValue() const;
    bool isTimedBossMap() const;
    /// The battle ends: the turn bar stops and the skill buttons go dark.
    void stopTurns();
    /// The kill's handling has left the battle.
    void leaveOnTamper();
    int mapType() const;
    int mapLevel() const;
    int mapId() const;

    /// The map-score guards of a kill and of a cleared stage; false once it has left.
    bool checkStageGuards();
    void paySilver(MonterObject& unit, int kind, int victimLevel);
    void dropMarketTokens(MonterObject& unit);
    /// Drops of a kill on an ordinary map (play_loot.cpp).
    void dropLoot(MonterObject& killer, MonterObject& unit, int victimLevel);
    /// A drop made outside the bag with its source stamped; none when the factory refuses.
    ItemObject* makeDrop(int definitionId, int source, int contentChoice, int rollMode);
    /// Offered to the automatic pick-up, else laid on the ground at `at`.
    void offerOrDrop(ItemObject* item, engine::Vec2 at);
    bool bagFullMark_ = false;
    /// Treasures and books: `before` is how many of the kind may come before the last served.
    void trainItems(int type, int a, int before, const char* gainLine, const char* levelLine, bool logNeed);
    void raiseCompanionGrade(ItemObject& item, int level);
    /// Map 42's tower changes sides instead of dying.
    void switchSides(MonterObject& unit, bool wasEnemy);

    int regenPhase_ = 3;
    int hpRegenSeconds_ = 0;
    int mpRegenSeconds_ = 0;
    std::uint32_t regenCheck_ = 0;
    /// Ticks on this map, for the training grounds' boss attempts.
    int ticksOnMap_ = 0;
    engine::LocalDate localTimeNow_{};
    engine::RefPtr<MonterObject> cursorUnit_;
    engine::RefPtr<HotroObject> cursorBuff_;

    CaseDelegate* requests_ = nullptr;
    OpenViewList openViewTags_;
    std::unique_ptr<HeroClass> heroClass_;
    std::unique_ptr<MapClass> mapClass_;
    /// Each side's unit boxes for the frame step's scans, and the last shot owner found
    /// still there (0: none); all forgotten after any hit.
    UnitBoxes playerBoxes_;
    UnitBoxes enemyBoxes_;
    int presentOwnerId_ = 0;
    std::unique_ptr<BattleTouchBridge> touchBridge_;
    std::unique_ptr<MapTouchTracker> touchTracker_;
    std::unique_ptr<ControlSkillPlay> skillBar_;
    std::unique_ptr<ControlChatPlay> chatFeed_;
    engine::RefPtr<PlayProcess> turnBar_;
    WorldObject* currentWorld_ = nullptr;
    int speedFactor_ = 1;
    std::int64_t driftMark_ = 0;
    int driftTicks_ = 0;
    int minuteCountdown_ = 0;
    std::array<int, 5> squadLevels_{};
    int battleOverMark_ = 0;
    int guardSpawnsLeft_ = 0;
    PotionCaps::Counts usesLeft_{};
    PotionCaps::Counts caps_{};
    std::uint32_t potionCapsCheck_ = 0;
    engine::RefPtr<engine::MenuItemImage> hpPotionButton_;
    engine::RefPtr<engine::MenuItemImage> mpPotionButton_;
    engine::RefPtr<engine::MenuItemImage> quickUseButton_;
    engine::RefPtr<engine::MenuItemImage> scoreboardButton_;
    engine::RefPtr<engine::MenuItemImage> autoQuickButton_;
    engine::RefPtr<engine::MenuItemImage> doubleSpeedButton_;
    std::vector<engine::MenuItem*> hudItems_;
    bool quickUseOpen_ = false;
    int shownShop_ = 0;
    /// The last honour award's amount; above 5 an award broke off.
    int honourMark_ = 0;
    engine::RefPtr<engine::Node> floatNode_;
    bool floatNodeShown_ = false;
    MinuteBlock minuteBlock_{minuteSteps()};
    PendingAttack pending_;
    /// Set once the screen has asked the root to go; nothing of it runs afterwards.
    bool leaving_ = false;

    // --- detail popups (play_details.cpp)
    std::array<bool, static_cast<std::size_t>(Detail::Count)> detailOpen_{};
    void setDetailOpen(Detail detail, bool open) { detailOpen_[static_cast<std::size_t>(detail)] = open; }
    /// Empties tag 10000 and sets or clears the detail's flag; true when `code` opens it.
    bool clearDetailTag(int code, Detail detail);
    /// The progress bar's step of the battle clock: one tick off, and its end at 0.
    void tickProgress();
    friend class BattleChest;
};

}  // namespace game
