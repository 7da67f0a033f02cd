/*
 * Writes the bag in one XML layout to either of two outputs. The template keeps build, which fills
 * a pugixml document, and save, which prints text for writeSaveText, on the same elements in the
 * same order. Without a character, build returns an empty document and save returns false.
 */
#include "core/ItemFile.h"

#include "core/CharObject.h"
#include "core/FileCheck.h"
#include "core/ItemObject.h"
#include "core/SaveFileNames.h"
#include "core/SaveFileWriter.h"
#include "core/SaveNodes.h"
#include "core/XmlPrinter.h"

namespace game {

namespace {

template <class Out>
void writeItemFile(Out& out, const PlayerClass& player) {
    // The dereference relies on build and save having tested the character first.
    const CharObject& character = *player.character;
    out.open("at");
    FileCheck check(SaveFileKind::Item);
    for (ItemObject* item : player.bag) {
        writeItemElement(out, *item, character);
        // Each written item joins the check, so the a2 element can only follow the loop.
        check.add(item->ck.get());
    }
    out.open("a2");
    check.writeAttributes(out, character);
    out.attribute("vl4_2", player.vl4_2.get());
    out.attribute("vl4_22", player.vl4_22.get());
    out.attribute("vl4_2222", player.vl4_2222.get());
    out.attribute("vl4_22222", player.vl4_22222.get());
    out.attribute("vl4_ck", player.vl4_ck.get());
    // The first close ends a2, the second ends at.
    out.close();
    out.close();
}

}  // namespace

pugi::xml_document ItemFile::build(const PlayerClass& player) {
    pugi::xml_document document;
    if (!player.character) return document;
    XmlNodeBuilder out(document);
    writeItemFile(out, player);
    return document;
}

bool ItemFile::save(PlayerClass& player) {
    if (!player.character) return false;
    EnvelopeText text;
    XmlPrinter out(text);
    writeItemFile(out, player);
    return writeSaveText(player, SaveFileNames::itemFile(player.character->id.get()), text);
}

}  // namespace game
