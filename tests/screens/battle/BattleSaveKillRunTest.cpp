// The built game killed again and again while the battle's back key saves: every next
// start finds one whole save, enters the city and opens the storage chest.
#include <gtest/gtest.h>

#include <string>

#include "core/SaveFileNames.h"
#include "host/HostTempFolder.h"
#include "host/KilledSaves.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"

namespace {

TEST(BattleSaveKillRun, EveryKillDuringTheBackKeysSaveLeavesACharacterThatEntersTheCity) {
    const hosttest::HostTempFolder temp;
    const hosttest::PreparedCharacter character(temp);
    ASSERT_TRUE(character.prepare("--level 60 --heroes 3"));
    const std::string script = std::string(citytest::kEnter) + citytest::journeyToMap50() + "back\nwait 1\n";
    // The save-all writes the character file first: its last temp opens the back key's save.
    const std::string prefix = game::SaveFileNames::characterFile() + ".tmp.";
    const hosttest::LastSave save = hosttest::timeLastSave(character.data(), script, prefix);
    ASSERT_GT(save.count, 0);
    ASSERT_GT(save.length.count(), 0) << "the back key's save was not seen to finish";

    const std::string next = std::string(citytest::kEnter) + citytest::kOpenChests + "dump\n";
    const hosttest::KillPoint point{.folder = {}, .namePrefix = prefix, .count = save.count};
    const auto outcomes = hosttest::killDuringSave(character.data(), script, point, save.length,
                                                   hosttest::kKillsLandedAtLeast, hosttest::kMostKills, next);
    hosttest::expectWholeAfterEveryKill(outcomes, "", hosttest::kKillsLandedAtLeast);
}

}  // namespace
