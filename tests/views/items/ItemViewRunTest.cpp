// The owned-item popup as the player meets it in the built game: a tap on the starter
// sword in the bag panel shows it, the next touch closes it, and once the sword is worn
// its popup ends with what it still needs instead of a price.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"
#include "support/ScriptDrag.h"

namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;

/// The label texts under the first line starting with `from`, in dump order.
std::vector<std::string> labelsUnder(const std::string& dump, const std::string& from) {
    std::vector<std::string> texts;
    const std::size_t start = dump.find(from);
    if (start == std::string::npos) return texts;
    const std::size_t lineStart = dump.rfind('\n', start) + 1;
    const std::size_t depth = start - lineStart;
    std::istringstream in(dump.substr(lineStart));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line) && line.find_first_not_of(' ') > depth) {
        const std::size_t text = line.find(" text=\"");
        if (line.find("Label ") == std::string::npos || text == std::string::npos) continue;
        const std::size_t begin = text + 7;
        texts.push_back(line.substr(begin, line.find('"', begin) - begin));
    }
    return texts;
}

TEST(ItemViewRun, TheStarterSwordShowsItselfThenWhatItNeedsOnceWorn) {
    HostTempFolder temp;
    const std::string script = std::string(citytest::kCreateAndEnter) +
                               "tap 180 120\nwait 1\ntap 455 385\nwait 0.5\ndump\ntap 300 100\nwait 0.5\ndump\n" +
                               testsupport::scriptDrag(455, 385, 386, 264, 8) + "wait 0.5\ntap 386 264\nwait 0.5\ndump\n";
    const GameRun run = hosttest::runGame({"--data", temp.file("data"), "--seed", "7", "--clock",
                                           std::to_string(citytest::kScriptClock), "--script",
                                           temp.write("run.txt", script), "--dump"},
                                          temp.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(run.out);
    ASSERT_EQ(dumps.size(), 4u) << "three asked for and the closing one" << run.out;

    ASSERT_NE(dumps[0].find("ItemView tag=10000 z=2200"), std::string::npos) << dumps[0];
    const std::vector<std::string> inBag = labelsUnder(dumps[0], "ItemView tag=10000 z=2200");
    ASSERT_FALSE(inBag.empty());
    EXPECT_EQ(inBag.front(), "Kiếm gỗ [cấp 10]");
    EXPECT_EQ(inBag.back(), "Kéo thả vào cửa hàng để bán");

    EXPECT_EQ(dumps[1].find("tag=10000 "), std::string::npos) << "the next touch closed it";

    const std::vector<std::string> worn = labelsUnder(dumps[2], "ItemView tag=10000 z=2200");
    ASSERT_FALSE(worn.empty()) << dumps[2];
    EXPECT_EQ(worn.back().rfind("Cần trang bị hệ ", 0), 0u) << worn.back();
    EXPECT_NE(worn.back().find(" ở Áo giáp và Giày để kích hoạt"), std::string::npos) << worn.back();
    for (const std::string& text : worn) EXPECT_EQ(text.rfind("Giá bán", 0), std::string::npos) << text;
}

}  // namespace
