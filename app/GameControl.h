#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "app/GameControlRequestRoot.h"
#include "core/CaseDelegate.h"
#include "core/Cell.h"
#include "core/CurrencyGuard.h"
#include "core/GameLayer.h"
#include "core/GameplayDelegate.h"
#include "items/HeroUpcStatus.h"
#include "online/RequestCenter.h"

namespace game {

class PlayerClass;

/// Formats a number as its signed decimal text; the request builder sends numbers so.
std::string to_stringgct2(int value);

/// The root controller: the scene's only child (tag 0) for the life of the process. It
/// owns the player record, maps the 800 x 480 design space onto the window by scaling
/// itself about the window centre, switches the screens and offers both service
/// interfaces to them.
class GameControl : public GameLayer, public GameplayDelegate, public CaseDelegate {
public:
    static constexpr float kDesignWidth = 800.0f;
    static constexpr float kDesignHeight = 480.0f;
    static constexpr int kToastTag = 234;
    static constexpr int kAchievementToastTag = 300;
    static constexpr float kToastSeconds = 5.0f;

    static GameControl* create();
    bool init() override;
    ~GameControl() override;
    std::string getDescription() const override { return "GameControl"; }

    // --- design space
    float getScaleXRatio() const { return scaleX_.get(); }
    float getScaleYRatio() const { return scaleY_.get(); }
    /// Where a node added to the root must stand to appear at design point `design`.
    engine::Vec2 designToRoot(engine::Vec2 design) const;
    /// Model number of the screen most recently added.
    int getModel() const { return model_.get(); }

    // --- root operations outside the interfaces
    /// The save-now request of the Java side; saves only while a character is in play.
    void updateSave();
    void updateFacebook(int code);
    void updateFacebookLogin(int code, const std::string& first, const std::string& second);
    /// Passes the flag to the shown screen's wait lock.
    void setEnable(bool enabled);
    /// Reply type 50, the server command; saves the character when it says so.
    void checkDataOnlineReceive(const ReceiveObject& reply);
    /// Shows the achievement toast for an id.
    void openArchi(int id);
    /// Writes the hero container file of `kind` and the ones after it.
    void saveHeroOpen(int kind, std::size_t start);
    /// How the last updateHeroUpc ended; unless Done its result carries no meaning.
    HeroUpcStatus getLastHeroUpcStatus() const { return lastHeroUpcStatus_; }

    // --- GameplayDelegate
    void openDoor() override;
    int getExp(int level, int check) override;
    const std::string& getText(int id) override;
    engine::Vec2 getPointScale(engine::Vec2 point) override;
    void openSound(const std::string& file) override;
    int x9e(CharObject* character, int level, int needed, int sum) override;
    BagItemObject* getBagItemObject(BagItemObject* icon, BagBoxObject* cell, ItemObject* item,
                                    ItemObjectOpen* definition, bool fromDefinition, bool fixedFrame,
                                    bool guardedRead, HeroObject* hero) override;
    ItemObject* newItem(ItemObjectOpen* definition, int level, int unused1, int unused2, bool noBag,
                        int contentChoice, int rollMode, int firstCheck, int element, int secondCheck) override;
    int addFridx(ItemObject* item, int source, int check) override;
    HeroObject* newHero(ItemObject* source, int heroType, int grade, int mode, int check, bool add) override;
    void saveIni() override;
    void saveConfig(PlayerClass* player) override;
    int sxxxxxxxxxxxxt(int code, int scaledCode, ItemObject* item, int scaledValue, int check) override;
    int gxxxxxxxxxxxxt(int code, int scaledCode, ItemObject* item, CharObject* character, int check) override;
    bool gxxxxxxxxxxxxtck(int code, int value, ItemObject* item, int check) override;
    void saveData(bool unused) override;
    void saveItemOpen() override;
    void saveArchiOpen() override;
    void saveQuestOpen() override;
    void saveSkillOpen() override;
    int gsxxxxxxxxxxxxt(int code, CharObject* character, int value, int check) override;
    bool gsxxxxxxxxxxxxtck(int code, CharObject* character, int value, int check) override;
    int hsxxxxxxxxxxxxt(int code, HeroObject* hero, CharObject* character, int value, int check,
                        NhanduyenObject* bond) override;
    bool hsxxxxxxxxxxxxtck(int code, HeroObject* hero, CharObject* character, int value, int check,
                           NhanduyenObject* bond) override;
    int getSummonCk(SummonObject* summon, int guard) override;
    int getData2Ck(CharObject* character) override;
    int getData4Ck(CharObject* character) override;
    int getItemCk2(ItemObject* item) override;
    int getItemCk4(ItemObject* item) override;
    int getWorldCk(WorldObject* world) override;
    int getHeroCk2(HeroObject* hero) override;
    int getHeroCk4(HeroObject* hero) override;
    int getUpcCk(HeroObject* hero) override;
    int getStaticCk(int kind, ItemObjectOpen* item, ArchiObjectOpen* archi, QuestObjectOpen* quest,
                    SkillObjectOpen* skill, WorldObject* world, NpcObjectOpen* npc) override;
    void addModel(int model, int argument) override;
    void removeModel(int model, bool unused1, bool unused2) override;
    void sendModel(int model) override;
    int checkArchi(int id, bool toast, bool save) override;
    void openMessage(const std::string& text) override;
    void closeMessage(const std::string& text) override;
    void displayLucchien(int a, int b) override;
    void updateBox(ItemObject* item, bool occupy) override;
    bool checkBox(int cell, ItemObjectOpen* definition) override;
    int getBox(ItemObjectOpen* definition) override;
    int updateHeroUpc(HeroObject* hero, engine::RefVector<HeroObject>* partners, bool buildSkills,
                      engine::RefVector<HotroObject>* buffs, int element) override;
    void updateIdrd(int tries, ItemObject* item, engine::RefVector<ItemObject>* others) override;
    bool x7m21g42(int type, int amount, int check, int reason) override;

    // --- CaseDelegate (requests go out through the online services)
    void ClientExec(const std::string& path, const std::vector<ParaObject*>& params, std::string key) override;
    void addLoading() override;
    void removeLoading(bool reenable) override;
    void checkFbOk(int gamefbid) override;
    void openAccount(int accid, const std::string& user, const std::string& password) override;
    void deleteAccount(const std::string& user, const std::string& password) override;
    void createAccount(int typelogin, const std::string& user, const std::string& password,
                       const std::string& password2) override;
    void saveDataOnline(int types, const std::string& user, const std::string& password, int accid1,
                        const std::string& name1, int lv1, int vl1_1, int vl1_2, int vl1_3, int vl1_4, int vl1_5,
                        unsigned tcreate1, int charidrd1, int xver1, int dv1_0, int dv1_1, int dv1_2, int dv1_3,
                        int dv1_4, int dv1_6, int dv1_7, int dv1_8, int dv1_9, int dv1_10, int dv1_11, int dv1_12,
                        const std::vector<std::string>& files) override;
    void getDataOnline(const std::string& user, const std::string& password, int countsum, int counttop) override;
    void checkGift(int id, const std::string& code, const std::string& parabonus) override;
    void getRankByType(int accid, int type, int page) override;
    void receiveData(ReceiveObject* reply) override;
    void checkDate(int accid) override;
    void getGifttime(int id, int index, int herotime) override;
    void getRankEvent(int accid, int ied) override;
    void getRankEventReward(int accid, unsigned ht, const std::string& user, const std::string& password,
                            int countsum, int counttop) override;
    void listSummon(int accid, int lv, unsigned ht, const std::string& user, const std::string& password, int type,
                    int countsum, int counttop) override;
    void checkSummonFree(int accid, int lv, unsigned ht, const std::string& user, const std::string& password,
                         int type, int countsum, int counttop) override;

    GameControl() = default;

private:
    /// Advances the save counter when the check words agree, then writes every file of
    /// the current character.
    void saveEverything();
    void disposeSkeletons();
    CharObject* currentCharacter() const;

    std::unique_ptr<PlayerClass> playerRecord_;
    Cell<int> model_;
    Cell<float> scaleX_{1.0f};
    Cell<float> scaleY_{1.0f};
    CurrencyGuard guard_;  ///< holds the guard step counter
    std::unique_ptr<GameControlRequestRoot> requestHost_;
    std::unique_ptr<RequestCenter> requests_;  ///< the CaseDelegate operations' work
    HeroUpcStatus lastHeroUpcStatus_ = HeroUpcStatus::Done;
};

}  // namespace game
