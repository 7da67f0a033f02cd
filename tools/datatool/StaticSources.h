#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include <pugixml.hpp>

#include "core/StaticDataFiles.h"

namespace datatool {

/// The readable source of one static data file: "<base>.xml" in the data folder, where
/// the base is the file's name without its date ("item17042023_1.bin" -> "item_1.xml").
std::filesystem::path sourcePath(const std::filesystem::path& dataFolder, const game::StaticDataFile& file);

/// Parses a source (comments dropped); nothing after naming the file and the fault.
std::optional<pugi::xml_document> loadSource(const std::filesystem::path& path, std::ostream& err);

/// The document the game reads for a source. Text records carry their id in `i` so the
/// source can skip unused ids: the gaps become empty records, since a text's id is its
/// position. Nothing after naming the record when the ids do not rise.
std::optional<pugi::xml_document> prepareStaticFile(const game::StaticDataFile& file, const pugi::xml_document& source,
                                                    const std::filesystem::path& sourceName, std::ostream& err);

}  // namespace datatool
