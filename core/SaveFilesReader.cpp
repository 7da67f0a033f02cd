/*
 * Loads a character from six files along one path: build the name from the character id, open the
 * file, fill records from the root's elements while feeding their check words to a FileCheck, then
 * compare the result with the last summary element. The item and hero files create records through
 * SaveNodeReader and stop at the first one it refuses; the achievement and quest files mainly
 * update definitions the player already holds. Values land in the player as they are read, so a
 * false result can leave it partly filled.
 */
#include "core/SaveFilesReader.h"

#include <string>

#include <pugixml.hpp>

#include "core/ArchiObjectOpen.h"
#include "core/CheckWord.h"
#include "core/Checksums.h"
#include "core/FileCheck.h"
#include "core/QuestObjectOpen.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "core/SaveNodeReader.h"
#include "core/WorldObject.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr const char* kTag = "save";
// Value of an item's `e` cell that decides its list: the item file keeps such an item out of the
// bag, and the hero files put it in the card slots.
constexpr int kCardSlotState = 11;

const char* describe(FileCheckFault fault) {
    switch (fault) {
        case FileCheckFault::None: return "none";
        case FileCheckFault::Vl2: return "vl2";
        case FileCheckFault::Vl: return "vl";
        case FileCheckFault::Vl5: return "vl5";
    }
    return "?";
}

// A failed read is logged and handed back as it is. The callers do not stop on it: rootOf turns it
// into an empty node, their loops run zero times and the final check decides.
EnvelopeRead openFile(const PlayerClass& player, const std::string& name, const SaveFileSource& source) {
    EnvelopeRead read = source.open(name, player.saveKey);
    if (!read) engine::logTagged(kTag, "%s: missing or damaged", name.c_str());
    return read;
}

/// The file's root element; an empty one when the file is missing or damaged.
pugi::xml_node rootOf(const EnvelopeRead& file) { return file ? file.document->child("at") : pugi::xml_node(); }

/// The last check element counts when there are several.
pugi::xml_node lastChild(const pugi::xml_node& root, const char* name) {
    // Stays a null node when no child has the name; pugixml then reads its attributes as 0.
    pugi::xml_node found;
    for (const pugi::xml_node& child : root.children(name)) found = child;
    return found;
}

bool passes(const FileCheck& check, const pugi::xml_node& root, const char* elementName, const CharObject& character,
            const std::string& fileName) {
    const FileCheckFault fault = check.verify(lastChild(root, elementName), character);
    if (fault == FileCheckFault::None) return true;
    engine::logTagged(kTag, "%s: %s does not match", fileName.c_str(), describe(fault));
    return false;
}

int staticCk(int kind, const ArchiObjectOpen* archi, const QuestObjectOpen* quest) {
    return getStaticCk(kind, nullptr, archi, quest, nullptr, nullptr, nullptr);
}

}  // namespace

bool SaveFilesReader::readAll(PlayerClass& player) {
    if (!player.character) return false;
    // The readers append to the player's lists, so loading again without this would leave
    // duplicates. Code that calls a single reader has to see to the clearing itself.
    player.clearCharacterLists();
    return readItemFile(player) && readHeroFile(player, 0) && readHeroFile(player, 1) && readHeroFile(player, 2) &&
           readArchiFile(player) && readQuestFile(player);
}

bool SaveFilesReader::readItemFile(PlayerClass& player, const SaveFileSource& source) {
    if (!player.character) return false;
    CharObject& character = *player.character;
    const std::string name = SaveFileNames::itemFile(character.id.get());
    // Has to stay in scope while root is used, because pugixml nodes are handles into the document
    // and do not keep it alive.
    const EnvelopeRead file = openFile(player, name, source);
    const pugi::xml_node root = rootOf(file);
    const SaveNodeReader reader(player, character);
    FileCheck check(SaveFileKind::Item);
    for (const pugi::xml_node& element : root.children("a")) {
        ItemObject* item = reader.readItem(element);
        if (item == nullptr) return false;
        // Added before the card-slot test, so an item kept out of the bag still counts towards the
        // file's check.
        check.add(getItemCk2(item));
        if (item->e.get() != kCardSlotState) player.bag.pushBack(item);
    }
    // An absent summary sets the chest values to 0. They are stored before the check is tested, so
    // they change even when the file is then refused.
    const pugi::xml_node summary = lastChild(root, "a2");
    player.vl4_2.set(summary.attribute("vl4_2").as_int());
    player.vl4_22.set(summary.attribute("vl4_22").as_int());
    player.vl4_2222.set(summary.attribute("vl4_2222").as_int());
    player.vl4_22222.set(summary.attribute("vl4_22222").as_int());
    player.vl4_ck.set(summary.attribute("vl4_ck").as_uint());
    return passes(check, root, "a2", character, name);
}

bool SaveFilesReader::readHeroFile(PlayerClass& player, int kind, const SaveFileSource& source) {
    // The kind goes into both the file name and the FileCheck, so a value outside 0 to 2 is turned
    // away before either is built.
    if (!player.character || kind < 0 || kind > 2) return false;
    CharObject& character = *player.character;
    const std::string name = SaveFileNames::heroFile(character.id.get(), kind);
    const EnvelopeRead file = openFile(player, name, source);
    const pugi::xml_node root = rootOf(file);
    const SaveNodeReader reader(player, character);
    FileCheck check(SaveFileKind::Hero, kind);
    for (const pugi::xml_node& element : root.children("a")) {
        HeroObject* hero = reader.readHero(element);
        if (hero == nullptr) return false;
        // Worn items add their own check words ahead of the hero's, so a change to a worn item
        // counts as well as one to the hero.
        for (const ItemObject* item : hero->it) check.add(getItemCk2(item));
        check.add(getHeroCk2(hero));
        player.heroes.pushBack(hero);
        // The squad gets the same object as the owned heroes, not a copy. A hero with `i` at 0 is
        // owned only.
        if (hero->i.get() >= 1) player.squad.pushBack(hero);
    }
    // Without an `a3` element this loop does nothing. An item here in another state still enters
    // the check but is put in no list.
    for (const pugi::xml_node& element : root.child("a3").children("a")) {
        ItemObject* item = reader.readItem(element);
        if (item == nullptr) return false;
        check.add(getItemCk2(item));
        if (item->e.get() == kCardSlotState) player.cardSlots.pushBack(item);
    }
    return passes(check, root, "a2", character, name);
}

bool SaveFilesReader::readArchiFile(PlayerClass& player, const SaveFileSource& source) {
    if (!player.character) return false;
    const std::string name = SaveFileNames::archiFile(player.character->id.get());
    const EnvelopeRead file = openFile(player, name, source);
    const pugi::xml_node root = rootOf(file);
    // Has to run before the elements are read, since they overwrite these flags. An achievement
    // the file does not list keeps both at true.
    for (const auto& [id, archi] : player.archiDefs) {
        archi->done.set(true);
        archi->claimed.set(true);
    }
    FileCheck check(SaveFileKind::Archi);
    for (const pugi::xml_node& element : root.children("a")) {
        ArchiObjectOpen* archi = player.archiDefs.objectForKey(element.attribute("i").as_int());
        // An id with no definition is passed over and adds nothing to the check, so it does not by
        // itself end the read.
        if (archi == nullptr) continue;
        archi->done.set(element.attribute("o").as_bool());
        archi->claimed.set(element.attribute("g").as_bool());
        // Read as unsigned to keep all 32 bits, then stored as signed: 4294967295 becomes -1.
        archi->staticCheck.set(static_cast<int>(element.attribute("ck").as_uint()));
        check.add(checkWord(staticCk(kStaticArchi, archi, nullptr)));
    }
    for (const pugi::xml_node& element : root.children("b")) {
        SummonObject* summon = SaveNodeReader::readSummon(element);
        player.summons.pushBack(summon);
        check.add(checkWord(getSummonCk(summon, kSummonCkGuard)));
    }
    // Claimed achievements get a freshly computed check, which covers those the file did not list
    // and replaces the stored one for those it did. Unclaimed ones keep the value from the file,
    // so a wrong stored check stays visible on them.
    for (const auto& [id, archi] : player.archiDefs) {
        if (archi->claimed.get()) archi->staticCheck.set(staticCk(kStaticArchi, archi, nullptr));
    }
    return passes(check, root, "a3", *player.character, name);
}

bool SaveFilesReader::readQuestFile(PlayerClass& player, const SaveFileSource& source) {
    if (!player.character) return false;
    const std::string name = SaveFileNames::questFile(player.character->id.get());
    const EnvelopeRead file = openFile(player, name, source);
    const pugi::xml_node root = rootOf(file);
    for (const auto& [id, quest] : player.questDefs) {
        quest->claimed.set(true);
        quest->completed.set(true);
        quest->accepted.set(true);
    }
    // The two cells are zeroed before getWorldCk runs, so the check is computed for the fresh
    // state. Maps listed in the file have all three values replaced further down.
    for (const auto& [id, world] : player.worldDefs) {
        world->countdown.set(0);
        world->counter.set(0);
        world->progressCheck.set(getWorldCk(world));
    }
    FileCheck check(SaveFileKind::Quest);
    for (const pugi::xml_node& element : root.children("a")) {
        QuestObjectOpen* quest = player.questDefs.objectForKey(element.attribute("i").as_int());
        if (quest == nullptr) continue;
        quest->claimed.set(element.attribute("o").as_bool());
        quest->completed.set(element.attribute("s").as_bool());
        quest->accepted.set(element.attribute("g").as_bool());
        quest->staticCheck.set(static_cast<int>(element.attribute("ck").as_uint()));
        // Computed after the setters, so the word covers the flags just loaded, not the defaults
        // set above.
        check.add(checkWord(staticCk(kStaticQuest, nullptr, quest)));
    }
    for (const pugi::xml_node& element : root.children("b")) {
        WorldObject* world = player.worldDefs.objectForKey(element.attribute("i").as_int());
        if (world == nullptr) continue;
        world->countdown.set(element.attribute("t").as_int());
        world->counter.set(element.attribute("c").as_int());
        world->progressCheck.set(static_cast<int>(element.attribute("cd").as_uint()));
        // The file check takes a word worked out from the loaded world, while the stored `cd` is
        // kept in progressCheck and is not compared here.
        check.add(checkWord(getWorldCk(world)));
    }
    // As with achievements, claimed quests have their check renewed, listed or not; the rest keep
    // the file's `ck`.
    for (const auto& [id, quest] : player.questDefs) {
        if (quest->claimed.get()) quest->staticCheck.set(staticCk(kStaticQuest, nullptr, quest));
    }
    return passes(check, root, "a3", *player.character, name);
}

}  // namespace game
