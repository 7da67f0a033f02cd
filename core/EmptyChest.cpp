/*
 * Builds the file text of a chest without items: an `at` root holding a single `a2` element, which
 * sealed() prints and seals under the caller's key.
 */
#include "core/EmptyChest.h"

#include "core/FileCheck.h"
#include "core/SaveEnvelope.h"

namespace game {

void EmptyChest::build(pugi::xml_document& document, const CharObject& character, int counter) {
    pugi::xml_node summary = document.append_child("at").append_child("a2");
    // No word is added to this FileCheck, so `vl` is the `idr` term alone.
    summary.append_attribute("vl").set_value(FileCheck(SaveFileKind::Item).vl(character));
    summary.append_attribute("vl2").set_value(character.idr.get());
    summary.append_attribute("vl4").set_value(counter);
}

std::string EmptyChest::sealed(const CharObject& character, int counter, std::string_view key) {
    pugi::xml_document document;
    build(document, character, counter);
    return SaveEnvelope::seal(SaveEnvelope::print(document), key);
}

}  // namespace game
