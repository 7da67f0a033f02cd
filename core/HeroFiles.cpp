#include "core/HeroFiles.h"

#include "core/CharObject.h"
#include "core/FileCheck.h"
#include "core/HeroObject.h"
#include "core/SaveFileNames.h"
#include "core/SaveFileWriter.h"
#include "core/SaveNodes.h"
#include "core/SkillObjectOpen.h"

namespace game {
namespace {

void appendHero(pugi::xml_node root, HeroObject& hero, const PlayerClass& player, FileCheck& check) {
    const CharObject& character = *player.character;
    pugi::xml_node node = getHeroNode(root, hero, character);
    check.add(hero.ck.get());
    pugi::xml_node worn = node.append_child("it");
    for (ItemObject* item : hero.it) {
        getItemNode(worn, *item, character);
        check.add(item->ck.get());
    }
    pugi::xml_node skills = node.append_child("sk");
    for (const SkillObject* skill : hero.skills) {
        if (isSavedSkill(player.skillDefs.objectForKey(skill->a.get()), hero.a.get())) getSkillNode(skills, *skill);
    }
    pugi::xml_node bonds = node.append_child("nd");
    for (NhanduyenObject* bond : hero.bonds) getNhanduyenNode(bonds, *bond, hero, character);
}

bool isInSquad(const HeroObject& hero) { return hero.i.get() >= 1; }

}  // namespace

pugi::xml_document HeroFiles::build(const PlayerClass& player, int kind, std::size_t start, std::size_t* nextStart) {
    pugi::xml_document document;
    const std::size_t count = player.heroes.size();
    if (nextStart != nullptr) *nextStart = count;
    if (kind < kSquadFile || kind > kThirdFile || !player.character) return document;

    pugi::xml_node root = document.append_child("at");
    FileCheck check(SaveFileKind::Hero, kind);
    int taken = 0;
    for (std::size_t index = start; index < count; ++index) {
        HeroObject* hero = player.heroes[index];
        if (isInSquad(*hero) != (kind == kSquadFile)) continue;
        appendHero(root, *hero, player, check);
        ++taken;
        if (kind == kSquadFile && taken == kSquadHeroes) break;
        if (kind == kSecondFile && taken == kSecondFileHeroes) {
            if (nextStart != nullptr) *nextStart = index + 1;
            break;
        }
    }
    if (kind == kSquadFile) {
        pugi::xml_node cards = root.append_child("a3");
        for (ItemObject* item : player.cardSlots) {
            getItemNode(cards, *item, *player.character);
            check.add(item->ck.get());
        }
    }
    check.append(root, "a2", *player.character);
    return document;
}

bool HeroFiles::save(PlayerClass& player, int kind, std::size_t start) {
    if (kind < kSquadFile || kind > kThirdFile || !player.character) return false;
    std::size_t next = 0;
    const pugi::xml_document document = build(player, kind, start, &next);
    const bool written = writeSaveFile(player, SaveFileNames::heroFile(player.character->id.get(), kind), document);
    if (kind == kSquadFile) return save(player, kSecondFile, 0) && written;
    if (kind == kSecondFile) return save(player, kThirdFile, next) && written;
    return written;
}

}  // namespace game
