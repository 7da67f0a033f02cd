#include "screens/common/HostScreen.h"

#include "core/GameplayDelegate.h"
#include "core/OpenDialog.h"
#include "engine/Log.h"

namespace game {

void HostScreen::notHosted(const char* operation) const {
    engine::logTagged(getDescription().c_str(), "%s has nothing to do here yet", operation);
}

void HostScreen::dismissDialog() {
    getDelegate()->openSound("sound/click.ogg");
    removeChildByTag(OpenDialog::kTag, true);
}

// --- forwarded to the root

const std::string& HostScreen::getText(int id) { return getDelegate()->getText(id); }
void HostScreen::openMessage(const std::string& text) { getDelegate()->openMessage(text); }
int HostScreen::getExp(int level, int check) { return getDelegate()->getExp(level, check); }

engine::SkeletonAnimation* HostScreen::getAnimationDelegate(int kind, int id, float x, float y) {
    return getAnimation(kind, id, x, y);
}

void HostScreen::changeWepornDelegate(HeroObject* hero, int heroType, engine::SkeletonAnimation* figure, int weapon1,
                                      int weapon2, bool flag) {
    changeWeporn(hero, heroType, figure, weapon1, weapon2, flag);
}

int HostScreen::x9e(CharObject* character, int level, int needed, int sum) {
    return getDelegate()->x9e(character, level, needed, sum);
}

BagItemObject* HostScreen::getBagItemObject(BagItemObject* icon, BagBoxObject* cell, ItemObject* item,
                                            ItemObjectOpen* definition, bool fromDefinition, bool fixedFrame,
                                            bool guardedRead, HeroObject* hero) {
    return getDelegate()->getBagItemObject(icon, cell, item, definition, fromDefinition, fixedFrame, guardedRead, hero);
}

ItemObject* HostScreen::newItem(ItemObjectOpen* definition, int level, int unused1, int unused2, bool noBag,
                                int contentChoice, int rollMode, int firstCheck, int element, int secondCheck) {
    return getDelegate()->newItem(definition, level, unused1, unused2, noBag, contentChoice, rollMode, firstCheck,
                                  element, secondCheck);
}

int HostScreen::addFridx(ItemObject* item, int source, int check) { return getDelegate()->addFridx(item, source, check); }

HeroObject* HostScreen::newHero(ItemObject* source, int heroType, int grade, int mode, int check, bool add) {
    return getDelegate()->newHero(source, heroType, grade, mode, check, add);
}

int HostScreen::sxxxxxxxxxxxxt(int code, int scaledCode, ItemObject* item, int scaledValue, int check) {
    return getDelegate()->sxxxxxxxxxxxxt(code, scaledCode, item, scaledValue, check);
}

int HostScreen::gxxxxxxxxxxxxt(int code, int scaledCode, ItemObject* item, CharObject* character, int check) {
    return getDelegate()->gxxxxxxxxxxxxt(code, scaledCode, item, character, check);
}

bool HostScreen::gxxxxxxxxxxxxtck(int code, int value, ItemObject* item, int check) {
    return getDelegate()->gxxxxxxxxxxxxtck(code, value, item, check);
}

void HostScreen::updateBox(ItemObject* item, bool occupy) { getDelegate()->updateBox(item, occupy); }
bool HostScreen::checkBox(int cell, ItemObjectOpen* definition) { return getDelegate()->checkBox(cell, definition); }
int HostScreen::getBox(ItemObjectOpen* definition) { return getDelegate()->getBox(definition); }

int HostScreen::gsxxxxxxxxxxxxt(int code, CharObject* character, int value, int check) {
    return getDelegate()->gsxxxxxxxxxxxxt(code, character, value, check);
}

bool HostScreen::gsxxxxxxxxxxxxtck(int code, CharObject* character, int value, int check) {
    return getDelegate()->gsxxxxxxxxxxxxtck(code, character, value, check);
}

int HostScreen::hsxxxxxxxxxxxxt(int code, HeroObject* hero, CharObject* character, int value, int check,
                                NhanduyenObject* bond) {
    return getDelegate()->hsxxxxxxxxxxxxt(code, hero, character, value, check, bond);
}

bool HostScreen::hsxxxxxxxxxxxxtck(int code, HeroObject* hero, CharObject* character, int value, int check,
                                   NhanduyenObject* bond) {
    return getDelegate()->hsxxxxxxxxxxxxtck(code, hero, character, value, check, bond);
}

int HostScreen::updateHeroUpc(HeroObject* hero, engine::RefVector<HeroObject>* squad, bool buildSkills,
                              engine::RefVector<HotroObject>* buffs, MonterObject*, int heroClass) {
    return getDelegate()->updateHeroUpc(hero, squad, buildSkills, buffs, heroClass);
}

int HostScreen::getSummonCk(SummonObject* summon, int guard) { return getDelegate()->getSummonCk(summon, guard); }
int HostScreen::getData2Ck(CharObject* character) { return getDelegate()->getData2Ck(character); }
int HostScreen::getData4Ck(CharObject* character) { return getDelegate()->getData4Ck(character); }
int HostScreen::getItemCk2(ItemObject* item) { return getDelegate()->getItemCk2(item); }
int HostScreen::getItemCk4(ItemObject* item) { return getDelegate()->getItemCk4(item); }
int HostScreen::getWorldCk(WorldObject* world) { return getDelegate()->getWorldCk(world); }
int HostScreen::getHeroCk2(HeroObject* hero) { return getDelegate()->getHeroCk2(hero); }
int HostScreen::getHeroCk4(HeroObject* hero) { return getDelegate()->getHeroCk4(hero); }
int HostScreen::getUpcCk(HeroObject* hero) { return getDelegate()->getUpcCk(hero); }

int HostScreen::getStaticCk(int kind, ItemObjectOpen* item, ArchiObjectOpen* archi, QuestObjectOpen* quest,
                            SkillObjectOpen* skill, WorldObject* world, NpcObjectOpen* npc) {
    return getDelegate()->getStaticCk(kind, item, archi, quest, skill, world, npc);
}

void HostScreen::updateIdrd(int tries, ItemObject* item, engine::RefVector<ItemObject>* others) {
    getDelegate()->updateIdrd(tries, item, others);
}

bool HostScreen::x7m21g42(int type, int amount, int check, int reason) {
    return getDelegate()->x7m21g42(type, amount, check, reason);
}

// --- the screen's own

void HostScreen::actionDelegate(int code, int a, int b, int c) {
    engine::logTagged(getDescription().c_str(), "report %d (%d, %d, %d) has no popup to go to", code, a, b, c);
}

engine::SkeletonAnimation* HostScreen::changeMountDelegate(HeroObject*, int, engine::SkeletonAnimation*, int, bool,
                                                           bool, MonterObject*) {
    notHosted("changeMountDelegate");
    return nullptr;
}

void HostScreen::openTextPop(engine::Sprite*, const std::string&, float, float) { notHosted("openTextPop"); }
void HostScreen::viewDialog(int, int, int, const std::string&, bool, int, int) { notHosted("viewDialog"); }
void HostScreen::viewHero(int, HeroObject*, bool, engine::RefVector<HeroObject>*) { notHosted("viewHero"); }

void HostScreen::viewSkill(int, SkillObject*, bool, engine::Vec2, engine::RefVector<SkillObject>*, HeroObject*) {
    notHosted("viewSkill");
}

void HostScreen::viewItem(int, ItemObject*, bool, engine::Vec2, engine::RefVector<ItemObject>*, HeroObject*) {
    notHosted("viewItem");
}

void HostScreen::viewItemOpen(int, ItemObjectOpen*, engine::Vec2, int) { notHosted("viewItemOpen"); }
void HostScreen::viewSkillOpen(int, SkillObjectOpen*, engine::Vec2, int) { notHosted("viewSkillOpen"); }
void HostScreen::viewProgressOpen(int, int, int) { notHosted("viewProgressOpen"); }
void HostScreen::finishProgressOpen(int, int, int) { notHosted("finishProgressOpen"); }
void HostScreen::openHeroInfo(HeroObject*, bool, int, int) { notHosted("openHeroInfo"); }

int HostScreen::beginAtk(MonterObject*, SkillObjectOpen*, int, int, MonterObject*) {
    notHosted("beginAtk");
    return 0;
}

void HostScreen::beginItem(ItemObject*) { notHosted("beginItem"); }
void HostScreen::openNpc(int, int, int) { notHosted("openNpc"); }
void HostScreen::openChat(int, ItemObject*, SkillObject*) { notHosted("openChat"); }

bool HostScreen::getItemMove(int) { return false; }

void HostScreen::updateTranView(HeroObject*) { notHosted("updateTranView"); }
void HostScreen::removeMonterFromDied(MonterObject*) {}

// --- DialogDelegate

void HostScreen::buttonDelegate(int, int, int, int) { dismissDialog(); }
void HostScreen::closeDelegate(int, int, int, int) { dismissDialog(); }

}  // namespace game
