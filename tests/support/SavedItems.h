#pragma once

#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "core/SaveNodes.h"

namespace testsupport {

/// Character 1's item file in a data folder, as the game last saved it.
class SavedItems {
public:
    explicit SavedItems(const std::string& dataFolder)
        : read_(game::SaveEnvelope::readFile(dataFolder + "/" + game::SaveFileNames::itemFile(1),
                                             game::constants::kSaveKey)) {}

    bool isRead() const { return static_cast<bool>(read_); }
    /// The records of one item definition, in file order; none when the file did not read.
    /// They live as long as this object.
    std::vector<pugi::xml_node> of(int definitionId) const {
        std::vector<pugi::xml_node> found;
        if (!read_) return found;
        for (const pugi::xml_node item : read_.document->child("at").children("a"))
            if (game::unpackItemId(item.attribute("a").as_int(), item.attribute("b").as_int()) == definitionId)
                found.push_back(item);
        return found;
    }

private:
    game::EnvelopeRead read_;
};

}  // namespace testsupport
