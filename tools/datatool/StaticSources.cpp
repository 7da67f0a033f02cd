/*
 * Finds, parses and adapts the XML source of a static data file. The steps run from sourcePath to
 * loadSource to prepareStaticFile, which reads its text records below the <at> root that
 * loadSource checks for.
 */
#include "tools/datatool/StaticSources.h"

#include <ostream>
#include <string>

namespace datatool {

std::filesystem::path sourcePath(const std::filesystem::path& dataFolder, const game::StaticDataFile& file) {
    std::string base = file.fileName;
    const std::string date = "17042023";
    // A name without the date keeps its base and only changes its extension.
    if (const auto at = base.find(date); at != std::string::npos) base.erase(at, date.size());
    return dataFolder / std::filesystem::path(base).replace_extension(".xml");
}

std::optional<pugi::xml_document> loadSource(const std::filesystem::path& path, std::ostream& err) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(path.c_str());
    if (!result) {
        err << "datatool build: " << path.string() << ": " << result.description() << " at offset " << result.offset << "\n";
        return std::nullopt;
    }
    if (!document.child("at")) {
        err << "datatool build: " << path.string() << ": no root element <at>\n";
        return std::nullopt;
    }
    return document;
}

std::optional<pugi::xml_document> prepareStaticFile(const game::StaticDataFile& file, const pugi::xml_document& source,
                                                    const std::filesystem::path& sourceName, std::ostream& err) {
    pugi::xml_document prepared;
    if (file.kind != game::StaticFileKind::Text) {
        // Other kinds are copied whole and unchanged.
        prepared.reset(source);
        return prepared;
    }
    pugi::xml_node root = prepared.append_child("at");
    long next = 0;
    for (const pugi::xml_node& record : source.child("at").children("a")) {
        const pugi::xml_attribute id = record.attribute("i");
        // A record without `i` takes the next free position.
        const long wanted = id ? id.as_llong() : next;
        // next is one past the last id written, so a repeated id is refused just like a falling
        // one.
        if (wanted < next) {
            err << "datatool build: " << sourceName.string() << ": text " << wanted << " comes after text " << next - 1 << "\n";
            return std::nullopt;
        }
        // After text 1, a record with i="4" first adds empty records for 2 and 3, then lands at
        // position 4 and leaves next at 5.
        for (; next < wanted; ++next) root.append_child("a");
        root.append_copy(record);
        ++next;
    }
    return prepared;
}

}  // namespace datatool
