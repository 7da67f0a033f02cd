/*
 * Joins three interfaces in one object, so a helper or popup holding the screen reaches the shared
 * game operations and the screen's own through a single reference. Calls of the first group pass
 * on to the root, while those of the second stay inert until a derived screen overrides them.
 * Dialog answers come back through the DialogDelegate pair at the end. The class declares no data
 * members, so whatever an operation changes lives in its bases, in the root or in the derived
 * screen. ItemDragBridge works on this type: it verifies, moves and recomputes through the
 * forwarded calls and opens the item popup through viewItem.
 */
#pragma once

#include <string>

#include "core/ActionDelegate.h"
#include "core/DialogDelegate.h"
#include "core/GameLayer.h"

namespace game {

/// Base of the screens that host popups (the city, the battle screen): their
/// ActionDelegate, with every operation the root already offers forwarded to it, and
/// the screen's own operations answering the safe value until the screen gives them a
/// body.
class HostScreen : public GameLayer, public ActionDelegate, public DialogDelegate {
public:
    // --- forwarded to the root
    const std::string& getText(int id) override;
    void openMessage(const std::string& text) override;
    int getExp(int level, int check) override;
    engine::SkeletonAnimation* getAnimationDelegate(int kind, int id, float x, float y) override;
    void changeWepornDelegate(HeroObject* hero, int heroType, engine::SkeletonAnimation* figure, int weapon1,
                              int weapon2, bool flag) override;
    int x9e(CharObject* character, int level, int needed, int sum) override;
    BagItemObject* getBagItemObject(BagItemObject* icon, BagBoxObject* cell, ItemObject* item,
                                    ItemObjectOpen* definition, bool fromDefinition, bool fixedFrame,
                                    bool guardedRead, HeroObject* hero) override;
    // The last four arguments are plain ints, with element standing between the two check values,
    // so a swapped pair still compiles. Keep the order firstCheck, element, secondCheck when
    // calling or forwarding.
    ItemObject* newItem(ItemObjectOpen* definition, int level, int unused1, int unused2, bool noBag,
                        int contentChoice, int rollMode, int firstCheck, int element, int secondCheck) override;
    int addFridx(ItemObject* item, int source, int check) override;
    HeroObject* newHero(ItemObject* source, int heroType, int grade, int mode, int check, bool add) override;
    int sxxxxxxxxxxxxt(int code, int scaledCode, ItemObject* item, int scaledValue, int check) override;
    int gxxxxxxxxxxxxt(int code, int scaledCode, ItemObject* item, CharObject* character, int check) override;
    bool gxxxxxxxxxxxxtck(int code, int value, ItemObject* item, int check) override;
    // With occupy false this frees the item's cells. Call it while the item is still in the bag,
    // as ItemDragBridge::takeFromBag does before it erases the item.
    void updateBox(ItemObject* item, bool occupy) override;
    bool checkBox(int cell, ItemObjectOpen* definition) override;
    int getBox(ItemObjectOpen* definition) override;
    int gsxxxxxxxxxxxxt(int code, CharObject* character, int value, int check) override;
    bool gsxxxxxxxxxxxxtck(int code, CharObject* character, int value, int check) override;
    int hsxxxxxxxxxxxxt(int code, HeroObject* hero, CharObject* character, int value, int check,
                        NhanduyenObject* bond) override;
    bool hsxxxxxxxxxxxxtck(int code, HeroObject* hero, CharObject* character, int value, int check,
                           NhanduyenObject* bond) override;
    /// The root's recomputation; the unit is not needed for it.
    int updateHeroUpc(HeroObject* hero, engine::RefVector<HeroObject>* squad, bool buildSkills,
                      engine::RefVector<HotroObject>* buffs, MonterObject* unit, int heroClass) override;
    int getSummonCk(SummonObject* summon, int guard) override;
    int getData2Ck(CharObject* character) override;
    int getData4Ck(CharObject* character) override;
    // Its result is compared with the item's stored ck, and that of getItemCk4 with ck4.
    // ItemDragBridge casts both to unsigned 32-bit words first, so a negative int is a valid
    // result and not an error mark.
    int getItemCk2(ItemObject* item) override;
    int getItemCk4(ItemObject* item) override;
    int getWorldCk(WorldObject* world) override;
    int getHeroCk2(HeroObject* hero) override;
    int getHeroCk4(HeroObject* hero) override;
    int getUpcCk(HeroObject* hero) override;
    int getStaticCk(int kind, ItemObjectOpen* item, ArchiObjectOpen* archi, QuestObjectOpen* quest,
                    SkillObjectOpen* skill, WorldObject* world, NpcObjectOpen* npc) override;
    // ItemDragBridge::moveBetween passes the destination list as `others` before the item is added
    // to it, so the item does not meet itself there.
    void updateIdrd(int tries, ItemObject* item, engine::RefVector<ItemObject>* others) override;
    bool x7m21g42(int type, int amount, int check, int reason) override;

    // --- the screen's own; until a screen gives them a body they log and do nothing
    void actionDelegate(int code, int a, int b, int c) override;
    // This one, beginAtk and getItemMove return a value. A caller gets the default answer from a
    // screen without a body and cannot tell it from a real one; the log line is the only sign.
    engine::SkeletonAnimation* changeMountDelegate(HeroObject* hero, int heroType, engine::SkeletonAnimation* figure,
                                                   int mount, bool riding, bool moving, MonterObject* unit) override;
    void openTextPop(engine::Sprite* figure, const std::string& text, float x, float y) override;
    void viewDialog(int code, int a, int b, const std::string& text, bool okShown, int neededItemId,
                    int cost) override;
    void viewHero(int code, HeroObject* hero, bool check, engine::RefVector<HeroObject>* list) override;
    void viewSkill(int code, SkillObject* skill, bool check, engine::Vec2 position, engine::RefVector<SkillObject>* list,
                   HeroObject* owner) override;
    // `list` is the list the item is shown from and `owner` the hero it belongs to. ItemDragBridge
    // passes the bag with a null owner, or the hero's own list together with that hero.
    void viewItem(int code, ItemObject* item, bool check, engine::Vec2 position, engine::RefVector<ItemObject>* list,
                  HeroObject* owner) override;
    void viewItemOpen(int code, ItemObjectOpen* definition, engine::Vec2 position, int mode) override;
    void viewSkillOpen(int code, SkillObjectOpen* definition, engine::Vec2 position, int mode) override;
    void viewProgressOpen(int kind, int value, int extra) override;
    void finishProgressOpen(int kind, int value, int extra) override;
    void openHeroInfo(HeroObject* hero, bool flag, int a, int b) override;
    int beginAtk(MonterObject* attacker, SkillObjectOpen* skill, int a, int b, MonterObject* target) override;
    void beginItem(ItemObject* item) override;
    void openNpc(int code, int a, int b) override;
    void openChat(int kind, ItemObject* item, SkillObject* skill) override;
    bool getItemMove(int serial) override;
    void updateTranView(HeroObject* hero) override;
    void removeMonterFromDied(MonterObject* unit) override;

    // --- DialogDelegate: "sound/click.ogg" and the dialog (tag 30000) goes
    void buttonDelegate(int code, int a, int b, int c) override;
    // An override of either delegate method replaces its body, so a screen that handles the answer
    // itself must call dismissDialog or the base method for the dialog to go.
    void closeDelegate(int code, int a, int b, int c) override;

    HostScreen() = default;

protected:
    /// Logs that this screen has no body yet for `operation`.
    void notHosted(const char* operation) const;
    /// Plays the click and removes the confirmation dialog.
    void dismissDialog();
};

}  // namespace game
