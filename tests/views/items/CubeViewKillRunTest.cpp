// The built game killed again and again while a sword goes into chest 1: the chest file
// and the item file holding its counter are one save, so every next start opens the
// chest, with the sword in it or still in the bag.
#include <gtest/gtest.h>

#include <string>

#include "core/SaveFileNames.h"
#include "host/HostTempFolder.h"
#include "host/KilledSaves.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "support/ScriptDrag.h"

namespace {

TEST(CubeViewKillRun, EveryKillWhileASwordGoesIntoChestOneLeavesAChestThatOpens) {
    const hosttest::HostTempFolder temp;
    const hosttest::PreparedCharacter character(temp);
    // A new character, made by the creation screen, with its sword in the bag.
    const hosttest::GameRun made = character.run(std::string(citytest::kCreateAndEnter) + "back\nwait 2\n");
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const std::string open = std::string(citytest::kEnter) + citytest::kOpenChests;
    const std::string script = open + testsupport::scriptDrag(455, 385, 85, 340, 8) + "wait 0.5\n";
    // The chest's file is staged first: its temp opens the save.
    const std::string prefix = game::SaveFileNames::chestFile(1, 22222) + ".tmp.";
    const hosttest::LastSave save = hosttest::timeLastSave(character.data(), script, prefix);
    ASSERT_EQ(save.count, 1) << "the sword did not go into the chest";
    ASSERT_GT(save.length.count(), 0) << "the chest's save was not seen to finish";

    const hosttest::KillPoint point{.folder = {}, .namePrefix = prefix, .count = save.count};
    const auto outcomes = hosttest::killDuringSave(character.data(), script, point, save.length,
                                                   hosttest::kKillsLandedAtLeast, hosttest::kMostKills, open + "dump\n");
    hosttest::expectWholeAfterEveryKill(outcomes, "itemicon1.png", hosttest::kKillsLandedAtLeast);
}

}  // namespace
