// At the start only a file that does not open sets the character aside; a missing file or
// one that opens but breaks the rules leaves everything in place for Play to refuse.
#include "core/DamagedCharacter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/CharacterFile.h"
#include "core/ConfigStore.h"
#include "core/SaveEnvelope.h"
#include "core/SaveFileNames.h"
#include "engine/UserDefault.h"
#include "screens/start/StartFixture.h"

namespace {

// Damages one file of a playable character per case, loads the character and compares the folder
// before and after. Either nothing moved, or the character's files were renamed together with the
// suffix .damaged1. Cases share one player and one folder, so each starts by clearing what the
// last one left.
class DamagedCharacterTest : public starttest::StartFixture {};

TEST_F(DamagedCharacterTest, OnlyAFileThatDoesNotOpenSetsTheWholeCharacterAside) {
    const std::string hero = game::SaveFileNames::heroFile(1, 1);
    const std::string quest = game::SaveFileNames::questFile(1);
    const struct {
        const char* label;
        std::string file;
        std::function<void()> damage;
        // True where the envelope or its XML cannot be read; false where the file is absent or
        // opens with a wrong sum.
        bool setAside;
    } cases[] = {
        {"a hero file that is no save file", hero, [&] { writeFile(writable(hero), "\x01\x02 garbage"); }, true},
        {"a quest file whose XML does not parse", quest,
         [&] { writeFile(writable(quest), game::SaveEnvelope::seal("<at><a i=", player().saveKey)); }, true},
        {"a missing hero file", hero, [&] { files()->removeFile(writable(hero)); }, false},
        {"a hero file whose sum disagrees", hero, [&] { editSummary(hero, "a2", "vl", 1); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        makePlayableCharacter(10);
        // Copies from an earlier case are deleted, so that a .damaged1 found below belongs to this
        // case.
        for (const auto& [name, bytes] : snapshot())
            if (name.find(".damaged") != std::string::npos) files()->removeFile(writable(name));
        c.damage();
        const auto before = snapshot();

        player().setAside = {};
        // load returns true in both outcomes, so setAside is what tells them apart.
        EXPECT_TRUE(game::CharacterFile::load(player()));
        const auto after = snapshot();
        if (!c.setAside) {
            EXPECT_FALSE(player().setAside.isValid());
            EXPECT_EQ(after, before) << "nothing moved";
            EXPECT_NE(player().character->ver.get(), 0);
            continue;
        }
        EXPECT_EQ(player().setAside.damagedFile, c.file);
        EXPECT_EQ(player().setAside.number, 1);
        EXPECT_EQ(game::DamagedCharacter::keptNotice().damagedFile, c.file) << "kept for a start after a quit";
        EXPECT_EQ(player().character->ver.get(), 0) << "no character: Play opens creation";
        for (const auto& [name, bytes] : before) {
            // These files are not part of the character and are exempt from the move.
            if (name == game::ConfigStore::kConfigFileName || name == engine::UserDefault::kFileName ||
                name == game::DamagedCharacter::kNoticeFileName)
                continue;
            SCOPED_TRACE(name);
            EXPECT_FALSE(after.count(name));
            ASSERT_TRUE(after.count(name + ".damaged1"));
            // before was taken after the damage, so the damaged file must be kept with its damaged
            // bytes too.
            EXPECT_EQ(after.at(name + ".damaged1"), bytes);
        }
    }
}

}  // namespace
