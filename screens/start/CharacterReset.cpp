/*
 * Empties a character record by way of its saved XML form, then deletes the character's other save
 * files. The record is turned into a document, its cells are overwritten there, and the result is
 * read back into the same object. The emptied record is saved before the first file is removed.
 */
#include "screens/start/CharacterReset.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/CharacterFile.h"
#include "core/GameplayDelegate.h"
#include "core/PlayerClass.h"
#include "core/SaveFileNames.h"
#include "engine/FileUtils.h"
#include "screens/start/AccountBinding.h"

namespace game {
namespace {

bool isKept(const char* name) {
    return std::any_of(std::begin(CharacterReset::kKeptCells), std::end(CharacterReset::kKeptCells),
                       [name](const char* kept) { return std::strcmp(kept, name) == 0; });
}

}  // namespace

void CharacterReset::resetRecord(CharObject& c, GameplayDelegate& services) {
    // Through the record's saved form, so every saved cell is covered by the one table
    // the character file keeps.
    pugi::xml_document document = CharacterFile::build(c);
    pugi::xml_node element = document.child("at").child("a");
    for (pugi::xml_attribute attribute : element.attributes())
        if (!isKept(attribute.name())) attribute.set_value(0);
    // The loop has just turned the name into the text "0", so it is blanked afterwards; lv and cev
    // likewise go from 0 to 1.
    element.attribute("name").set_value("");
    element.attribute("lv").set_value(1);
    element.attribute("cev").set_value(1);
    // The currency cross-sums are not saved cells; reading rebuilds them, the reset keeps them.
    const std::string checkText = c.checkText.str();
    const std::int32_t checkValue = c.checkValue.get();
    CharacterFile::readRecord(element, c);
    c.checkText.set(checkText);
    c.checkValue.set(checkValue);
    AccountBinding::storeCheckWords(c, services);
}

std::vector<std::string> CharacterReset::otherFiles(int id) { return SaveFileNames::otherCharacterFiles(id); }

void CharacterReset::onDelete(PlayerClass& player, GameplayDelegate& services, CharObject& c) {
    resetRecord(c, services);
    services.saveData(false);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // id is a kept cell, so after the reset it still selects this character's files.
    for (const std::string& name : otherFiles(c.id.get())) {
        // Overwrites whatever the player's shared text held before.
        player.sharedText.set(name);
        const std::string path = files->writablePathFor(player.sharedText.str());
        if (!path.empty() && files->isFileExist(path)) files->removeFile(path);
    }
}

}  // namespace game
