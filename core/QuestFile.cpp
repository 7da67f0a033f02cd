/*
 * Turns the player's quest and world map state into an XML tree and hands it to the save writer.
 * Each element written also feeds its check word to one FileCheck, whose own element closes the
 * root. Without a character, build returns an empty document and save fails before writing
 * anything.
 */
#include "core/QuestFile.h"

#include "core/CharObject.h"
#include "core/CheckWord.h"
#include "core/FileCheck.h"
#include "core/QuestObjectOpen.h"
#include "core/SaveFileNames.h"
#include "core/SaveFileWriter.h"
#include "core/WorldObject.h"

namespace game {

pugi::xml_document QuestFile::build(const PlayerClass& player) {
    pugi::xml_document document;
    if (!player.character) return document;
    pugi::xml_node root = document.append_child("at");
    FileCheck check(SaveFileKind::Quest);
    for (const auto& [id, quest] : player.questDefs) {
        // A claimed quest is left out of both the file and the check, so the "o" attribute below
        // only ever carries an unset flag.
        if (quest->claimed.get()) continue;
        pugi::xml_node node = root.append_child("a");
        node.append_attribute("i").set_value(quest->i.get());
        node.append_attribute("o").set_value(quest->claimed.get());
        node.append_attribute("s").set_value(quest->completed.get());
        node.append_attribute("g").set_value(quest->accepted.get());
        node.append_attribute("ck").set_value(checkWord(quest->staticCheck.get()));
        check.add(checkWord(quest->staticCheck.get()));
    }
    for (const auto& [id, world] : player.worldDefs) {
        pugi::xml_node node = root.append_child("b");
        node.append_attribute("i").set_value(world->i.get());
        // Zero values are left out, so a missing "c" or "t" stands for 0; the check word is
        // written either way.
        if (world->counter.get() != 0) node.append_attribute("c").set_value(world->counter.get());
        if (world->countdown.get() != 0) node.append_attribute("t").set_value(world->countdown.get());
        node.append_attribute("cd").set_value(checkWord(world->progressCheck.get()));
        check.add(checkWord(world->progressCheck.get()));
    }
    check.append(root, "a3", *player.character);
    return document;
}

bool QuestFile::save(PlayerClass& player) {
    if (!player.character) return false;
    return writeSaveFile(player, SaveFileNames::questFile(player.character->id.get()), build(player));
}

}  // namespace game
