/*
 * Writes a player's heroes, with their items, skills and bonds, as XML split over a squad file and
 * two files for the rest. One template produces the content through either a document builder or a
 * text printer, so both follow the same element order. Saving the squad file goes on to the second
 * and the second to the third, passing along where the hero list was left off.
 */
#include "core/HeroFiles.h"

#include "core/CharObject.h"
#include "core/FileCheck.h"
#include "core/HeroObject.h"
#include "core/SaveFileNames.h"
#include "core/SaveFileWriter.h"
#include "core/SaveNodes.h"
#include "core/SkillObjectOpen.h"
#include "core/XmlPrinter.h"

namespace game {
namespace {

template <class Out>
void writeHero(Out& out, HeroObject& hero, const PlayerClass& player, FileCheck& check) {
    const CharObject& character = *player.character;
    out.open("a");
    writeHeroAttributes(out, hero, character);
    // Only the hero and its items enter the check; skills and bonds are written without adding to
    // it.
    check.add(hero.ck.get());
    out.open("it");
    for (ItemObject* item : hero.it) {
        writeItemElement(out, *item, character);
        check.add(item->ck.get());
    }
    out.close();
    out.open("sk");
    for (const SkillObject* skill : hero.skills) {
        if (isSavedSkill(player.skillDefs.objectForKey(skill->a.get()), hero.a.get())) writeSkillElement(out, *skill);
    }
    out.close();
    out.open("nd");
    for (NhanduyenObject* bond : hero.bonds) writeBondElement(out, *bond, hero, character);
    out.close();
    out.close();
}

bool isInSquad(const HeroObject& hero) { return hero.i.get() >= 1; }

bool isHeroFileKind(int kind) { return kind >= HeroFiles::kSquadFile && kind <= HeroFiles::kThirdFile; }

/// The root element `at` of the file of `kind` (a known kind, with a character).
template <class Out>
void writeHeroFile(Out& out, const PlayerClass& player, int kind, std::size_t start, std::size_t* nextStart) {
    const std::size_t count = player.heroes.size();
    // Stays at the end of the list unless the second file fills up, so the third then finds no
    // heroes left to write.
    if (nextStart != nullptr) *nextStart = count;
    out.open("at");
    FileCheck check(SaveFileKind::Hero, kind);
    int taken = 0;
    for (std::size_t index = start; index < count; ++index) {
        HeroObject* hero = player.heroes[index];
        // Heroes of the other group are skipped without being counted. Were the second file's
        // limit 2, with a squad hero at index 0 and others at 1 to 3, it would take 1 and 2 and
        // resume at 3.
        if (isInSquad(*hero) != (kind == HeroFiles::kSquadFile)) continue;
        writeHero(out, *hero, player, check);
        ++taken;
        if (kind == HeroFiles::kSquadFile && taken == HeroFiles::kSquadHeroes) break;
        if (kind == HeroFiles::kSecondFile && taken == HeroFiles::kSecondFileHeroes) {
            if (nextStart != nullptr) *nextStart = index + 1;
            break;
        }
    }
    if (kind == HeroFiles::kSquadFile) {
        out.open("a3");
        for (ItemObject* item : player.cardSlots) {
            writeItemElement(out, *item, *player.character);
            check.add(item->ck.get());
        }
        out.close();
    }
    // Comes last because the check must first have taken in the heroes, items and cards written
    // above.
    out.open("a2");
    check.writeAttributes(out, *player.character);
    out.close();
    out.close();
}

}  // namespace

pugi::xml_document HeroFiles::build(const PlayerClass& player, int kind, std::size_t start, std::size_t* nextStart) {
    pugi::xml_document document;
    // Set before the guard, so a refused call still leaves the caller a defined position.
    if (nextStart != nullptr) *nextStart = player.heroes.size();
    if (!isHeroFileKind(kind) || !player.character) return document;
    XmlNodeBuilder out(document);
    writeHeroFile(out, player, kind, start, nextStart);
    return document;
}

// Printed straight into the file's text: a document in between would cost more than
// the cipher.
bool HeroFiles::save(PlayerClass& player, int kind, std::size_t start) {
    if (!isHeroFileKind(kind) || !player.character) return false;
    std::size_t next = 0;
    EnvelopeText text;
    XmlPrinter out(text);
    writeHeroFile(out, player, kind, start, &next);
    const bool written = writeSaveText(player, SaveFileNames::heroFile(player.character->id.get(), kind), text);
    // The next file is saved before written is consulted, so one failed file does not keep the
    // later ones from being tried; true means all of them succeeded.
    if (kind == kSquadFile) return save(player, kSecondFile, 0) && written;
    if (kind == kSecondFile) return save(player, kThirdFile, next) && written;
    return written;
}

}  // namespace game
