// The source tree keeps its layers: a folder includes only the folders below it, a
// screen folder never includes another one (what they share lives in screens/common),
// and no two file names differ only in case.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct LayerRow {
    std::string_view folder;
    std::string_view mayInclude;  ///< space-separated folders below it
};

// Each row names in full what its folder may include; nothing is inherited, so "app" may not use
// "render" although "host" may. A folder without a row is neither scanned nor checked as a target,
// so a new layer needs one. Keep the count equal to the rows: a spare element would have an empty
// folder name and make brokenIncludes() walk the whole root.
constexpr std::array<LayerRow, 11> kLayers{{
    {"engine", ""},
    {"render", "engine"},
    {"core", "engine"},
    {"items", "engine core"},
    {"online", "engine core items"},
    {"battle", "engine core items online"},
    {"views", "engine core items online"},
    {"screens", "engine core items online battle views"},
    {"app", "engine core items online battle views screens"},
    {"host", "engine render core items online battle views screens app"},
    // The stand-in server: nothing of the game includes it.
    {"standin", "engine core items online"},
}};

// Null means the name is no layer, which callers use to ignore other include paths.
const LayerRow* layerOf(std::string_view folder) {
    for (const LayerRow& row : kLayers)
        if (row.folder == folder) return &row;
    return nullptr;
}

bool mayInclude(const LayerRow& row, std::string_view folder) {
    // The added spaces make the search match whole names: " core " is found in " engine core ",
    // while "item" does not match "items".
    const std::string words = " " + std::string(row.mayInclude) + " ";
    return words.find(" " + std::string(folder) + " ") != std::string::npos;
}

/// "a/b/c" -> {"a", "b", "c"}
std::vector<std::string> partsOf(const std::string& path) {
    std::vector<std::string> parts;
    for (const auto& part : fs::path(path)) parts.push_back(part.string());
    return parts;
}

/// Every include of a layer folder's sources that breaks the order, as "file:line: include".
std::vector<std::string> brokenIncludes(const fs::path& root) {
    // The quoted path of an `#include "..."` line; empty for any other line.
    const auto includedPath = [](std::string_view line) -> std::string {
        // Returns how many blanks it removed, so the same helper can skip optional space and check
        // for required space.
        const auto skipSpace = [&line] {
            std::size_t end = 0;
            while (end < line.size() && std::isspace(static_cast<unsigned char>(line[end]))) ++end;
            line.remove_prefix(end);
            return end;
        };
        skipSpace();
        if (!line.starts_with('#')) return "";
        line.remove_prefix(1);
        skipSpace();
        if (!line.starts_with("include")) return "";
        line.remove_prefix(7);
        // Angle-bracket includes end here, and so do longer directives such as include_next, since
        // no blank follows "include".
        if (skipSpace() == 0 || !line.starts_with('"')) return "";
        // The search starts after the opening quote: for "a/b.h" in quotes it finds 6, and the
        // path is the 5 characters from 1.
        const std::size_t close = line.find('"', 1);
        if (close == std::string_view::npos || close == 1) return "";
        return std::string(line.substr(1, close - 1));
    };
    std::vector<std::string> broken;
    for (const LayerRow& row : kLayers) {
        const fs::path folder = root / row.folder;
        // A layer folder that does not exist is skipped, which lets the test below use a tree with
        // only a few of them.
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::string included = includedPath(line);
                if (included.empty()) continue;
                const std::vector<std::string> to = partsOf(included);
                const std::vector<std::string> from = partsOf(file);
                // Only a path whose first part is another layer is judged, so "Node.h" or an
                // unknown folder passes. In core, "items/B.h" is broken because the core row lists
                // just "engine".
                const bool upward = to.size() > 1 && to[0] != row.folder && layerOf(to[0]) && !mayInclude(row, to[0]);
                // More than two parts means the header sits in a screen's own folder; one directly
                // under screens is open to all screens. From "screens/city/C.cpp",
                // "screens/start/E.h" is broken because "start" is neither "common" nor "city".
                const bool otherScreen = row.folder == "screens" && to.size() > 2 && to[0] == "screens" &&
                                         to[1] != "common" && to[1] != from[1];
                if (upward || otherScreen) broken.push_back(file + ":" + std::to_string(number) + ": " + included);
            }
        }
    }
    std::sort(broken.begin(), broken.end());
    return broken;
}

/// File paths below `root` (build output and git's own folder left out) that another path
/// equals when case is ignored.
std::vector<std::string> caseCollisions(const fs::path& root) {
    std::map<std::string, std::vector<std::string>> byLowerCase;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        // Applies at any depth. Without the call below, the iterator would still descend into the
        // skipped folder.
        if (it->is_directory() && (name == "build" || name == ".git")) {
            it.disable_recursion_pending();
            continue;
        }
        // The whole relative path is the key, so equal file names in different folders do not
        // collide. Folders are entries too: "Ab" beside "ab" is reported itself.
        std::string path = fs::relative(it->path(), root).generic_string();
        std::string lower = path;
        // The unsigned char parameter matters, as tolower is undefined for negative values other
        // than EOF.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        byLowerCase[lower].push_back(path);
    }
    std::vector<std::string> collisions;
    // Paths that collide share a key, so they stand next to each other in the result.
    for (const auto& [lower, paths] : byLowerCase)
        if (paths.size() > 1) collisions.insert(collisions.end(), paths.begin(), paths.end());
    return collisions;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(Layers, EveryIncludeReachesOnlyTheLayersBelow) {
    const std::vector<std::string> broken = brokenIncludes(GAME_SOURCE_DIR);
    EXPECT_TRUE(broken.empty()) << joined(broken);
}

// On a file system that ignores case, such a pair could not exist side by side.
TEST(Layers, NoTwoFileNamesDifferOnlyInCase) {
    const std::vector<std::string> collisions = caseCollisions(GAME_SOURCE_DIR);
    EXPECT_TRUE(collisions.empty()) << joined(collisions);
}

// Puts one forbidden include in each of three files, next to allowed ones, so the test shows both
// that breaks are found and that legal lines stay silent.
TEST(Layers, NamesEachBrokenIncludeByFileAndLine) {
    const testsupport::TempFolder tree;
    const fs::path root = tree.path();
    // The temporary stream closes at the end of its statement, so the text is in the file before
    // the scan starts.
    const auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    write("core/A.cpp", "#include \"core/A.h\"\n#include \"engine/Node.h\"\n#include \"items/B.h\"\n");
    write("screens/city/C.cpp", "#include \"screens/common/D.h\"\n#include \"screens/start/E.h\"\n");
    write("views/F.h", "#pragma once\n#include \"battle/G.h\"\n");
    // Expected to add nothing: the first include has no quotes, and app is in the host row.
    write("host/H.cpp", "#include <vector>\n#include \"app/GameControl.h\"\n");
    EXPECT_EQ(brokenIncludes(root),
              (std::vector<std::string>{"core/A.cpp:3: items/B.h", "screens/city/C.cpp:2: screens/start/E.h",
                                        "views/F.h:2: battle/G.h"}));
}

}  // namespace
