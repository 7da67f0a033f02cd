#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/RefVector.h"

namespace game {

class ArchiObjectOpen;
class BagBoxObject;
class BagItemObject;
class CharObject;
class HeroObject;
class HotroObject;
class ItemObject;
class ItemObjectOpen;
class NhanduyenObject;
class NpcObjectOpen;
class PlayerClass;
class QuestObjectOpen;
class SkillObjectOpen;
class SummonObject;
class WorldObject;

/// The root's services to every screen, in slot order. Only GameControl implements it;
/// screens hold a pointer to the root's part of this interface.
class GameplayDelegate {
public:
    virtual ~GameplayDelegate() = default;

    // --- screen services (1-6)
    virtual void openDoor() = 0;
    /// Experience needed at `level` to reach the next one; -1 for a wrong check.
    virtual int getExp(int level, int check) = 0;
    /// The UI text with that id; an empty text (and a log line) for an id outside the table.
    virtual const std::string& getText(int id) = 0;
    /// A window point in design coordinates.
    virtual engine::Vec2 getPointScale(engine::Vec2 point) = 0;
    virtual void openSound(const std::string& file) = 0;
    virtual int x9e(CharObject* character, int level, int needed, int sum) = 0;

    // --- item and hero factory (7-10)
    virtual BagItemObject* getBagItemObject(BagItemObject* icon, BagBoxObject* cell, ItemObject* item,
                                            ItemObjectOpen* definition, bool fromDefinition, bool fixedFrame,
                                            bool guardedRead, HeroObject* hero) = 0;
    virtual ItemObject* newItem(ItemObjectOpen* definition, int level, int unused1, int unused2, bool noBag,
                                int contentChoice, int rollMode, int firstCheck, int element, int secondCheck) = 0;
    virtual int addFridx(ItemObject* item, int source, int check) = 0;
    virtual HeroObject* newHero(ItemObject* source, int heroType, int grade, int mode, int check, bool add) = 0;

    // --- settings and item accessors (11-15)
    virtual void saveIni() = 0;
    virtual void saveConfig(PlayerClass* player) = 0;
    virtual int sxxxxxxxxxxxxt(int code, int scaledCode, ItemObject* item, int scaledValue, int check) = 0;
    virtual int gxxxxxxxxxxxxt(int code, int scaledCode, ItemObject* item, CharObject* character, int check) = 0;
    virtual bool gxxxxxxxxxxxxtck(int code, int value, ItemObject* item, int check) = 0;

    // --- save files (16-20)
    virtual void saveData(bool unused) = 0;
    virtual void saveItemOpen() = 0;
    virtual void saveArchiOpen() = 0;
    virtual void saveQuestOpen() = 0;
    virtual void saveSkillOpen() = 0;

    // --- character and hero accessors (21-24)
    virtual int gsxxxxxxxxxxxxt(int code, CharObject* character, int value, int check) = 0;
    virtual bool gsxxxxxxxxxxxxtck(int code, CharObject* character, int value, int check) = 0;
    virtual int hsxxxxxxxxxxxxt(int code, HeroObject* hero, CharObject* character, int value, int check,
                                NhanduyenObject* bond) = 0;
    virtual bool hsxxxxxxxxxxxxtck(int code, HeroObject* hero, CharObject* character, int value, int check,
                                   NhanduyenObject* bond) = 0;

    // --- check words (25-34)
    virtual int getSummonCk(SummonObject* summon, int guard) = 0;
    virtual int getData2Ck(CharObject* character) = 0;
    virtual int getData4Ck(CharObject* character) = 0;
    virtual int getItemCk2(ItemObject* item) = 0;
    virtual int getItemCk4(ItemObject* item) = 0;
    virtual int getWorldCk(WorldObject* world) = 0;
    virtual int getHeroCk2(HeroObject* hero) = 0;
    virtual int getHeroCk4(HeroObject* hero) = 0;
    virtual int getUpcCk(HeroObject* hero) = 0;
    virtual int getStaticCk(int kind, ItemObjectOpen* item, ArchiObjectOpen* archi, QuestObjectOpen* quest,
                            SkillObjectOpen* skill, WorldObject* world, NpcObjectOpen* npc) = 0;

    // --- screens, achievements, toasts (35-40)
    virtual void addModel(int model, int argument) = 0;
    virtual void removeModel(int model, bool unused1, bool unused2) = 0;
    virtual void sendModel(int model) = 0;
    /// The id when it marked the achievement done, else 0.
    virtual int checkArchi(int id, bool toast, bool save) = 0;
    virtual void openMessage(const std::string& text) = 0;
    /// Takes the toast down early while it still shows `text` (a screen's own message
    /// leaves with the screen).
    virtual void closeMessage(const std::string& text) = 0;
    virtual void displayLucchien(int a, int b) = 0;

    // --- bag grid, hero stats, serials (41-45)
    virtual void updateBox(ItemObject* item, bool occupy) = 0;
    virtual bool checkBox(int cell, ItemObjectOpen* definition) = 0;
    /// The first cell where the definition fits, or 1000.
    virtual int getBox(ItemObjectOpen* definition) = 0;
    virtual int updateHeroUpc(HeroObject* hero, engine::RefVector<HeroObject>* partners, bool buildSkills,
                              engine::RefVector<HotroObject>* buffs, int element) = 0;
    virtual void updateIdrd(int tries, ItemObject* item, engine::RefVector<ItemObject>* others) = 0;

    // --- currency guard (46)
    /// True when the change was applied.
    virtual bool x7m21g42(int type, int amount, int check, int reason) = 0;
};

}  // namespace game
