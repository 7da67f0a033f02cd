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

constexpr int kLandedAtLeast = 20;
constexpr int kMostKills = 64;
constexpr const char* kOpenChests = "tap 95 30\nwait 0.2\n";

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

    const std::string next = std::string(citytest::kEnter) + kOpenChests + "dump\n";
    const auto outcomes = hosttest::killDuringSave(character.data(), script, {.folder = {}, .namePrefix = prefix, .count = save.count},
                                                   save.length, kLandedAtLeast, kMostKills, next);
    hosttest::expectWholeAfterEveryKill(outcomes, "", kLandedAtLeast);
}

}  // namespace
