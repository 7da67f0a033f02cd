/*
 * Turns the player's achievements and summon results into an XML document and saves it under a
 * name made from the character id. Each check word goes both into its own element and into one
 * running FileCheck, which supplies the closing element, so an element added to one but not the
 * other would put them out of step.
 */
#include "core/ArchiFile.h"

#include "core/ArchiObjectOpen.h"
#include "core/CharObject.h"
#include "core/CheckWord.h"
#include "core/FileCheck.h"
#include "core/SaveFileNames.h"
#include "core/SaveFileWriter.h"
#include "core/SaveNodes.h"
#include "core/SummonObject.h"

namespace game {

pugi::xml_document ArchiFile::build(const PlayerClass& player) {
    pugi::xml_document document;
    // Without a character the document stays empty, without even a root, because the closing check
    // needs the character.
    if (!player.character) return document;
    pugi::xml_node root = document.append_child("at");
    FileCheck check(SaveFileKind::Archi);
    for (const auto& [id, archi] : player.archiDefs) {
        if (archi->claimed.get()) continue;
        pugi::xml_node node = root.append_child("a");
        node.append_attribute("i").set_value(archi->i.get());
        node.append_attribute("o").set_value(archi->done.get());
        // False in every element written, since claimed achievements were skipped above.
        node.append_attribute("g").set_value(archi->claimed.get());
        node.append_attribute("ck").set_value(checkWord(archi->staticCheck.get()));
        check.add(checkWord(archi->staticCheck.get()));
    }
    for (const SummonObject* summon : player.summons) {
        pugi::xml_node node = root.append_child("b");
        // Names and cells are paired by index, so kSavedSummonCells needs a name for each data
        // cell, in the same order.
        for (std::size_t n = 0; n < summon->data.size(); ++n) node.append_attribute(kSavedSummonCells[n]).set_value(summon->data[n].get());
        node.append_attribute("ck").set_value(checkWord(summon->check.get()));
        check.add(checkWord(summon->check.get()));
    }
    check.append(root, "a3", *player.character);
    return document;
}

bool ArchiFile::save(PlayerClass& player) {
    // Needed besides the test in build, because the file name reads the id first.
    if (!player.character) return false;
    return writeSaveFile(player, SaveFileNames::archiFile(player.character->id.get()), build(player));
}

}  // namespace game
