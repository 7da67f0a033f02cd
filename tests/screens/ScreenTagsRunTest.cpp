// The tags the screens' children carry, as the rules number them, read from the scene
// dumps of one scripted run: title menu, character select, creation, the city, its
// extension menu and the exit question. Written as numbers, not through the headers'
// names, so a wrong number in a header fails here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "screens/city/CityScripts.h"

namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;

struct TagRow {
    int tag;
    const char* kind;  ///< the node's class in the dump
};

constexpr TagRow kMenuTags[] = {{1, "menu"}, {30, "Sprite"}, {234, "Sprite"}, {6, "Menu"}};
constexpr TagRow kMycharTags[] = {{10, "mychar"}, {30, "Sprite"}, {5, "Sprite"},  {6, "Menu"},   {11, "Label"},
                                  {12, "Label"},  {13, "Label"},  {21, "Label"},  {22, "Label"}, {23, "Label"},
                                  {24, "Label"},  {25, "Label"}};
constexpr TagRow kCreatecharTags[] = {{11, "createchar"}, {30, "Sprite"}, {6, "Menu"},   {71, "EditBox"},
                                      {11, "Label"},      {12, "Label"},  {21, "Label"}, {25, "Label"}};
constexpr TagRow kCityTags[] = {{2, "city"},   {65, "Label"}, {66, "Label"}, {67, "Label"}, {68, "Label"},
                                {69, "Label"}, {70, "Label"}, {71, "Label"}, {72, "Label"}, {73, "Label"},
                                {5, "Menu"},   {7, "Menu"},   {47, "Sprite"}};
constexpr TagRow kExtensionMenuTags[] = {{2034, "ButtonView"}, {222, "Menu"}, {111, "Menu"}, {1, "ControlObject"},
                                         {9, "ControlObject"},  {-3, "ControlObject"}};
constexpr TagRow kDialogTags[] = {{30000, "OpenDialog"}, {552, "Sprite"}, {110, "Menu"}, {14, "Label"}};

void expectTags(const std::string& dump, const TagRow* rows, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::string node = " " + std::string(rows[i].kind) + " tag=" + std::to_string(rows[i].tag) + " ";
        EXPECT_NE(dump.find(node), std::string::npos) << node << "\n" << dump;
    }
}

TEST(ScreenTagsRun, EachScreenCarriesTheTagsTheRulesGiveIt) {
    HostTempFolder temp;
    const std::string script =
        "wait 7\ndump\n"
        "tap 600 180\nwait 1\ndump\n"
        "tap 628 85\nwait 1\ndump\n"
        "tap 400 30\ntype Tieu Dao Tu\ntap 550 30\nwait 1\ntap 628 85\nwait 2\ndump\n"
        "tap 770 405\nwait 0.2\ndump\n"
        "tap 760 50\nwait 0.5\ndump\n";  // the menu's exit icon asks its question
    const GameRun run = hosttest::runGame({"--data", temp.file("data"), "--clock", std::to_string(citytest::kScriptClock),
                                           "--script", temp.write("run.txt", script), "--seed", "7"},
                                          temp.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> dumps = hosttest::dumpsOf(run.out);
    ASSERT_EQ(dumps.size(), 6u) << run.out;
    expectTags(dumps[0], kMenuTags, std::size(kMenuTags));
    expectTags(dumps[1], kMycharTags, std::size(kMycharTags));
    expectTags(dumps[2], kCreatecharTags, std::size(kCreatecharTags));
    expectTags(dumps[3], kCityTags, std::size(kCityTags));
    expectTags(dumps[4], kExtensionMenuTags, std::size(kExtensionMenuTags));
    expectTags(dumps[5], kDialogTags, std::size(kDialogTags));
}

}  // namespace
