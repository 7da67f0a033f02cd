#include "core/ItemFile.h"

#include "core/CharObject.h"
#include "core/FileCheck.h"
#include "core/ItemObject.h"
#include "core/SaveFileNames.h"
#include "core/SaveFileWriter.h"
#include "core/SaveNodes.h"

namespace game {

pugi::xml_document ItemFile::build(const PlayerClass& player) {
    pugi::xml_document document;
    if (!player.character) return document;
    pugi::xml_node root = document.append_child("at");
    const CharObject& character = *player.character;
    FileCheck check(SaveFileKind::Item);
    for (ItemObject* item : player.bag) {
        getItemNode(root, *item, character);
        check.add(item->ck.get());
    }
    pugi::xml_node summary = check.append(root, "a2", character);
    summary.append_attribute("vl4_2").set_value(player.vl4_2.get());
    summary.append_attribute("vl4_22").set_value(player.vl4_22.get());
    summary.append_attribute("vl4_2222").set_value(player.vl4_2222.get());
    summary.append_attribute("vl4_22222").set_value(player.vl4_22222.get());
    summary.append_attribute("vl4_ck").set_value(player.vl4_ck.get());
    return document;
}

bool ItemFile::save(PlayerClass& player) {
    if (!player.character) return false;
    return writeSaveFile(player, SaveFileNames::itemFile(player.character->id.get()), build(player));
}

}  // namespace game
