// The built game driven by a script: with automatic potions on at a threshold of 100 %,
// every hit on the squad asks for a potion, and only the potion's own regeneration
// running out lets the next one go.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "support/DumpLines.h"

namespace battle_potions_run_test {
namespace {

using hosttest::GameRun;
using hosttest::HostTempFolder;

constexpr double kDumpSeconds = 0.25;
constexpr int kDumps = 160;              // 40 s
constexpr double kTickSeconds = 0.5;     // the battle clock at double speed
constexpr int kRegenTicks = 15;
const char* const kAutoAtDoubleSpeed = "tap 720 30\nwait 0.1\ntap 770 30\n";

/// The HP potion button's counter, "left/cap"; -1 when the dump shows none.
int hpPotionsLeft(const std::string& dump) {
    for (const testsupport::DumpLine& line : testsupport::dumpLines(dump)) {
        if (!line.is("Label", 10)) continue;
        const std::optional<std::string_view> text = line.field("text");
        if (text && text->ends_with("/3") && testsupport::allDigits(text->substr(0, text->size() - 2)))
            return std::stoi(std::string(text->substr(0, text->size() - 2)));
    }
    return -1;
}

TEST(BattlePotionsRun, AnAutomaticPotionWaitsForTheLastOnesRegenerationToRunOut) {
    HostTempFolder temp;
    const hosttest::PreparedCharacter character(temp);
    ASSERT_TRUE(character.make("--level 60 --heroes 3 --items 601,601,601"));
    ASSERT_TRUE(character.start());
    ASSERT_TRUE(character.setConfig({{"t6", "true"}, {"t12", "100"}}));
    std::string script = std::string(citytest::kEnter) + citytest::journeyToMap50() + kAutoAtDoubleSpeed;
    for (int k = 0; k < kDumps; ++k) script += "wait 0.25\ndump\n";
    const GameRun result = character.run(script);
    ASSERT_EQ(result.exitCode, 0) << result.err;

    std::vector<int> left;
    for (const std::string& dump : hosttest::dumpsOf(result.out)) left.push_back(hpPotionsLeft(dump));
    ASSERT_EQ(left.size(), static_cast<std::size_t>(kDumps));
    ASSERT_EQ(left.front(), 3) << "the map's three, none drunk before the first hit";

    std::vector<std::size_t> falls;
    for (std::size_t k = 1; k < left.size(); ++k) {
        ASSERT_GE(left[k], 0) << "dump " << k;
        ASSERT_LE(left[k], left[k - 1]);
        if (left[k] == left[k - 1]) continue;
        EXPECT_EQ(left[k], left[k - 1] - 1) << "one potion at a time, at dump " << k;
        falls.push_back(k);
    }
    ASSERT_GE(falls.size(), 2u) << "the squad is hit again after the first potion's regeneration";
    // A potion drunk just before a tick has run its fifteen ticks a little over fourteen
    // tick lengths later; the dumps see each fall up to one dump late.
    const double leastGap = (kRegenTicks - 1) * kTickSeconds - kDumpSeconds;
    for (std::size_t k = 1; k < falls.size(); ++k)
        EXPECT_GE(static_cast<double>(falls[k] - falls[k - 1]) * kDumpSeconds, leastGap) << "falls " << k - 1 << ", " << k;
}

}  // namespace
}  // namespace battle_potions_run_test
