/*
 * Lets popups, list rows and helpers call back into the screen that hosts them without knowing its
 * class. A caller keeps a plain pointer, as AppObject does, asks it for text while it is being
 * built and reports a touch through it later. Apart from the destructor every operation is pure
 * virtual, so a concrete screen must define them all.
 */
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/RefVector.h"

namespace engine {
class SkeletonAnimation;
class Sprite;
}  // namespace engine

namespace game {

// These types appear below only behind pointers or as the element of a RefVector passed by
// pointer, so a declaration is enough. A source file that looks inside one of them has to include
// its header itself.
class ArchiObjectOpen;
class BagBoxObject;
class BagItemObject;
class CharObject;
class HeroObject;
class HotroObject;
class ItemObject;
class ItemObjectOpen;
class MonterObject;
class NhanduyenObject;
class NpcObjectOpen;
class QuestObjectOpen;
class SkillObject;
class SkillObjectOpen;
class SummonObject;
class WorldObject;

/// What a host screen (the city, the battle screen) offers its popups, their lists and
/// its helpers, in slot order. Most operations forward to the root's GameplayDelegate.
class ActionDelegate {
public:
    // Allows destruction through an ActionDelegate pointer. The numbers in the section comments
    // count the operations after this one: viewHero is 15, because ten and then four come before
    // it. Inserting or moving an operation shifts the later slots, so callers and implementers
    // must be rebuilt together.
    virtual ~ActionDelegate() = default;

    // --- reports, texts, figures (1-10)
    /// A report: (code, a, b, c); lists send (action code, row id, 0 or the row's third value, 0).
    virtual void actionDelegate(int code, int a, int b, int c) = 0;
    // The result is a reference, so an implementation must return a string that outlives the call;
    // a reference to a local would dangle.
    virtual const std::string& getText(int id) = 0;
    virtual void openMessage(const std::string& text) = 0;
    virtual int getExp(int level, int check) = 0;
    virtual engine::SkeletonAnimation* getAnimationDelegate(int kind, int id, float x, float y) = 0;
    virtual void changeWepornDelegate(HeroObject* hero, int heroType, engine::SkeletonAnimation* figure, int weapon1,
                                      int weapon2, bool flag) = 0;
    // Hands back a figure, unlike changeWepornDelegate, so a caller should not assume that the
    // pointer it passed in is still the one to use.
    virtual engine::SkeletonAnimation* changeMountDelegate(HeroObject* hero, int heroType,
                                                           engine::SkeletonAnimation* figure, int mount, bool riding,
                                                           bool moving, MonterObject* unit) = 0;
    virtual void openTextPop(engine::Sprite* figure, const std::string& text, float x, float y) = 0;
    virtual int x9e(CharObject* character, int level, int needed, int sum) = 0;
    virtual void viewDialog(int code, int a, int b, const std::string& text, bool okShown, int neededItemId,
                            int cost) = 0;

    // --- item and hero factory (11-14)
    virtual BagItemObject* getBagItemObject(BagItemObject* icon, BagBoxObject* cell, ItemObject* item,
                                            ItemObjectOpen* definition, bool fromDefinition, bool fixedFrame,
                                            bool guardedRead, HeroObject* hero) = 0;
    // No parameter has a default, so a call gives all ten in order. int and bool convert into each
    // other silently, and a swapped pair of arguments still compiles.
    virtual ItemObject* newItem(ItemObjectOpen* definition, int level, int unused1, int unused2, bool noBag,
                                int contentChoice, int rollMode, int firstCheck, int element, int secondCheck) = 0;
    virtual int addFridx(ItemObject* item, int source, int check) = 0;
    virtual HeroObject* newHero(ItemObject* source, int heroType, int grade, int mode, int check, bool add) = 0;

    // --- detail popups (15-22)
    virtual void viewHero(int code, HeroObject* hero, bool check, engine::RefVector<HeroObject>* list) = 0;
    // The list is passed by pointer, not copied, so a change made through it is seen by the caller
    // as well.
    virtual void viewSkill(int code, SkillObject* skill, bool check, engine::Vec2 position,
                           engine::RefVector<SkillObject>* list, HeroObject* owner) = 0;
    virtual void viewItem(int code, ItemObject* item, bool check, engine::Vec2 position,
                          engine::RefVector<ItemObject>* list, HeroObject* owner) = 0;
    virtual void viewItemOpen(int code, ItemObjectOpen* definition, engine::Vec2 position, int mode) = 0;
    virtual void viewSkillOpen(int code, SkillObjectOpen* definition, engine::Vec2 position, int mode) = 0;
    virtual void viewProgressOpen(int kind, int value, int extra) = 0;
    virtual void finishProgressOpen(int kind, int value, int extra) = 0;
    virtual void openHeroInfo(HeroObject* hero, bool flag, int a, int b) = 0;

    // --- item accessors and bag grid (23-28)
    virtual int sxxxxxxxxxxxxt(int code, int scaledCode, ItemObject* item, int scaledValue, int check) = 0;
    virtual int gxxxxxxxxxxxxt(int code, int scaledCode, ItemObject* item, CharObject* character, int check) = 0;
    virtual bool gxxxxxxxxxxxxtck(int code, int value, ItemObject* item, int check) = 0;
    virtual void updateBox(ItemObject* item, bool occupy) = 0;
    // Takes a definition where updateBox takes an item, so the grid can be asked before an item
    // exists.
    virtual bool checkBox(int cell, ItemObjectOpen* definition) = 0;
    virtual int getBox(ItemObjectOpen* definition) = 0;

    // --- character and hero accessors (29-33)
    virtual int gsxxxxxxxxxxxxt(int code, CharObject* character, int value, int check) = 0;
    virtual bool gsxxxxxxxxxxxxtck(int code, CharObject* character, int value, int check) = 0;
    // The character comes along with the hero because its id is a factor of every scrambled form.
    virtual int hsxxxxxxxxxxxxt(int code, HeroObject* hero, CharObject* character, int value, int check,
                                NhanduyenObject* bond) = 0;
    virtual bool hsxxxxxxxxxxxxtck(int code, HeroObject* hero, CharObject* character, int value, int check,
                                   NhanduyenObject* bond) = 0;
    virtual int updateHeroUpc(HeroObject* hero, engine::RefVector<HeroObject>* squad, bool buildSkills,
                              engine::RefVector<HotroObject>* buffs, MonterObject* unit, int heroClass) = 0;

    // --- battle, items in use, NPCs, the feed (34-37)
    virtual int beginAtk(MonterObject* attacker, SkillObjectOpen* skill, int a, int b, MonterObject* target) = 0;
    virtual void beginItem(ItemObject* item) = 0;
    virtual void openNpc(int code, int a, int b) = 0;
    virtual void openChat(int kind, ItemObject* item, SkillObject* skill) = 0;

    // --- check words (38-48)
    virtual int getSummonCk(SummonObject* summon, int guard) = 0;
    // The word comes back as int, while CharObject keeps ck and ck4 in unsigned cells. The bits
    // agree but the printed or widened number may not: 3000000000 unsigned reads as -1294967296
    // here.
    virtual int getData2Ck(CharObject* character) = 0;
    virtual int getData4Ck(CharObject* character) = 0;
    virtual int getItemCk2(ItemObject* item) = 0;
    virtual int getItemCk4(ItemObject* item) = 0;
    virtual int getWorldCk(WorldObject* world) = 0;
    virtual int getHeroCk2(HeroObject* hero) = 0;
    virtual int getHeroCk4(HeroObject* hero) = 0;
    virtual int getUpcCk(HeroObject* hero) = 0;
    // One operation serves several record types, with kind telling them apart; an achievement uses
    // kind 2. Its word covers the done and claimed flags, so a change to either flag calls for a
    // new staticCheck.
    virtual int getStaticCk(int kind, ItemObjectOpen* item, ArchiObjectOpen* archi, QuestObjectOpen* quest,
                            SkillObjectOpen* skill, WorldObject* world, NpcObjectOpen* npc) = 0;
    virtual void updateIdrd(int tries, ItemObject* item, engine::RefVector<ItemObject>* others) = 0;

    // --- currency, dragging, squad, units (49-52)
    virtual bool x7m21g42(int type, int amount, int check, int reason) = 0;
    /// True while the item being dragged has that serial.
    virtual bool getItemMove(int serial) = 0;
    virtual void updateTranView(HeroObject* hero) = 0;
    virtual void removeMonterFromDied(MonterObject* unit) = 0;
};

}  // namespace game
