// A character datatool makes is as whole as one the creation screen makes: read back from
// its files, every check value it carries verifies, the chest counters' check among them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ArchiObjectOpen.h"
#include "core/BlessingPoints.h"
#include "core/CharacterChecks.h"
#include "core/CharacterFile.h"
#include "core/Checksums.h"
#include "core/ChestStamps.h"
#include "core/CombatPowerCheck.h"
#include "core/CrossSums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/QuestObjectOpen.h"
#include "core/SkillObject.h"
#include "core/WorldObject.h"
#include "engine/Clock.h"
#include "items/PreparedCharacter.h"
#include "screens/start/CharacterCreator.h"
#include "screens/start/CharacterLoader.h"
#include "screens/start/StartFixture.h"

namespace {

using game::PlayerClass;

// Holds a table of named rules, each comparing check values stored in a loaded character with
// values computed afresh, and applies it to characters made in two ways. One comes from the
// creation code, the other from the prepared-character maker with a given level, heroes, items and
// buildings. Both tests set the date, make the character, read it back from its files and then run
// the whole table. The date comes first because some rows compare stored values with the device
// clock and calendar.
struct CheckRow {
    const char* name;
    std::function<bool(const PlayerClass&)> holds;
};

// Stops at the first hero that fails. An empty list passes, so the number of heroes has to be
// checked separately where it matters.
bool allHeroesHold(const PlayerClass& p) {
    for (const game::HeroObject* hero : p.heroes)
        if (!game::checkWordsHold(*hero)) return false;
    return true;
}

bool allItemsHold(const PlayerClass& p) {
    // Items carry a further check beyond the words checkWordsHold() covers, and an item passes
    // only if both agree.
    for (const game::ItemObject* item : p.bag)
        if (!game::checkWordsHold(*item) || item->u.get() != game::itemThirdCheck(*item)) return false;
    return true;
}

/// Every stored check value of a loaded character against the rule that makes it.
const std::vector<CheckRow>& checkRows() {
    // Built on the first call and shared afterwards. The rules capture nothing and get the player
    // as an argument, so one table serves both tests.
    static const std::vector<CheckRow> rows{
        {"ck and ck4", [](const PlayerClass& p) { return game::checkWordsHold(*p.character); }},
        {"trd", [](const PlayerClass& p) { return p.character->trd.get() == game::CharacterChecks::trd(*p.character); }},
        {"tck", [](const PlayerClass& p) { return p.character->tck.get() == game::CharacterChecks::tck(*p.character); }},
        {"tbsck", [](const PlayerClass& p) { return p.character->tbsck.get() == game::CharacterChecks::tbsck(*p.character); }},
        {"blessing points", [](const PlayerClass& p) { return game::BlessingPoints::read(*p.character).has_value(); }},
        {"lcck", [](const PlayerClass& p) { return p.character->lcck.get() == game::combatPowerCheck(p.character->lc.get()); }},
        {"lmr", [](const PlayerClass& p) { return p.character->lmr.get() == game::computeLmr(*p.character); }},
        {"cll", [](const PlayerClass& p) { return p.character->cll.get() == game::computeCll(*p.character); }},
        {"play counter", [](const PlayerClass& p) { return game::CharacterChecks::playCount(*p.character).has_value(); }},
        {"vl4_ck", [](const PlayerClass& p) { return game::ChestStamps::checkHolds(p); }},
        // Stamped from the device clock the character was made at (the fixture's, still).
        {"entry time and last clock",
         [](const PlayerClass& p) {
             // Read when the row runs, not when the character was made. The exact match therefore
             // relies on the device clock standing still in between.
             const auto now = static_cast<std::uint32_t>(engine::Clock::deviceSeconds());
             return p.character->tc.get() == now && p.character->hti.get() == now;
         }},
        {"identity date",
         [](const PlayerClass& p) {
             // Taken apart by decimal position: two leading digits from 11 to 98, two for the
             // month, two for the day, and three that are not looked at. On 15 December 571215042
             // would pass: it gives 57, then 5712 % 100 = 12, then 571215 % 100 = 15.
             const int idr = p.character->idr.get();
             const engine::LocalDate today = engine::Clock::localDate();
             return idr / 10'000'000 >= 11 && idr / 10'000'000 <= 98 && idr / 100'000 % 100 == today.month &&
                    idr / 1'000 % 100 == today.day;
         }},
        {"heroes", allHeroesHold},
        {"bag items", allItemsHold},
        {"achievements",
         [](const PlayerClass& p) {
             // The first argument names the kind of definition and just the matching pointer is
             // filled in, the others staying null. The quests below follow the same pattern with
             // their own kind and position.
             for (const auto& [id, archi] : p.archiDefs)
                 if (archi->staticCheck.get() != game::getStaticCk(game::kStaticArchi, nullptr, archi, nullptr, nullptr, nullptr, nullptr))
                     return false;
             return true;
         }},
        {"quests",
         [](const PlayerClass& p) {
             for (const auto& [id, quest] : p.questDefs)
                 if (quest->staticCheck.get() != game::getStaticCk(game::kStaticQuest, nullptr, nullptr, quest, nullptr, nullptr, nullptr))
                     return false;
             return true;
         }},
        {"world maps",
         [](const PlayerClass& p) {
             for (const auto& [id, world] : p.worldDefs)
                 if (world->progressCheck.get() != game::getWorldCk(world)) return false;
             return true;
         }},
    };
    return rows;
}

class MadeCharacterChecks : public starttest::StartFixture {
protected:
    /// The character's files read back as the loading screen and Play read them.
    void readBack() {
        // The character file is loaded before the loader runs on the same player. The two results
        // have opposite senses: the first has to be true and the second false for the test to go
        // on.
        ASSERT_TRUE(game::CharacterFile::load(player()));
        ASSERT_FALSE(game::CharacterLoader(player(), services()).load());
    }
    void expectEveryCheckHolds() {
        // Uses EXPECT so that one run reports all failing rows, each by its name.
        for (const CheckRow& row : checkRows()) EXPECT_TRUE(row.holds(player())) << row.name;
    }
};

TEST_F(MadeCharacterChecks, ACreatedCharacterPassesTheWholeTable) {
    // The day lies inside the window set on the next line, 13 to 20 December 2026.
    setLocalDate(2026, 12, 15);
    setWindow({2026, 12, 20}, {2026, 12, 13});
    game::CreationCells cells;
    // The cells are filled before the creator is given them.
    cells.fill();
    ASSERT_TRUE(game::CharacterCreator(player(), services(), cells).createHero("Tiêu Dao Tử"));
    readBack();
    expectEveryCheckHolds();
}

TEST_F(MadeCharacterChecks, AMadeCharacterPassesTheWholeTable) {
    // The identity row follows this date, so it expects month 11 and day 3 in this test.
    setLocalDate(2026, 11, 3);
    game::PreparedCharacterSpec spec;
    spec.level = 60;
    spec.heroes = 3;
    spec.heroLevel = 20;
    spec.silver = 2'000'000;
    spec.leaderHonour = 500;
    spec.items = {1, 3, 601, 609};
    spec.buildings = {3, 2};
    ASSERT_TRUE(game::PreparedCharacter(player()).make(spec));
    readBack();
    // The sizes come from the spec, three heroes and four item ids. They also keep the hero and
    // item rows from passing on empty lists.
    EXPECT_EQ(player().squad.size(), 3u);
    EXPECT_EQ(player().bag.size(), 4u);
    expectEveryCheckHolds();
    // Its skill points are spent too: every skill of a squad hero is cast in battle.
    for (game::HeroObject* hero : player().squad) {
        EXPECT_EQ(game::readHeroField(*hero, *player().character, game::HeroRead::Level), 20);
        // With no skills the loop below would check nothing and the sum would stay at 0, so an
        // empty list has to stop the test here.
        ASSERT_FALSE(hero->skills.empty()) << "type " << hero->a.get();
        int spent = 0;
        for (const game::SkillObject* skill : hero->skills) {
            // Together with the sum below this sets both limits: no skill may be left without a
            // point, and the total may not exceed the hero's level. Three skills at level 20 could
            // hold 7, 7 and 6, but not 20, 0 and 0.
            EXPECT_GE(skill->b.get(), 1) << "skill " << skill->a.get() << " of type " << hero->a.get();
            spent += skill->b.get();
        }
        EXPECT_LE(spent, 20) << "no more points than its level";
    }
}

}  // namespace
