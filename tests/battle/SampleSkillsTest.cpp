// The sample skills as the battle needs them: a hero factory draws each hero and map
// enemy its first art from its own attack skills, only kinds 1-4 fire, a shot without a
// hit budget is spent at its first hit test, and a summon without levels comes at level 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "battle/FirePatternRows.h"

namespace {

struct Skill {
    int id = 0;
    int owner = 0;
    int tier = 0;
    int kind = 0;
    int hitBudget = 0;
    int summoned = 0;
    int summonLevel = 0;
};

std::vector<pugi::xml_node> records(pugi::xml_document& document, const char* file) {
    const std::string path = std::string(GAME_SOURCE_DIR "/data/") + file;
    EXPECT_TRUE(document.load_file(path.c_str())) << path;
    std::vector<pugi::xml_node> rows;
    for (const pugi::xml_node row : document.child("at").children("a")) rows.push_back(row);
    return rows;
}

std::vector<Skill> sampleSkills() {
    std::vector<Skill> skills;
    for (const char* file : {"skill_1.xml", "skill_2.xml"}) {
        pugi::xml_document document;
        for (const pugi::xml_node row : records(document, file))
            skills.push_back({row.attribute("i").as_int(), row.attribute("h").as_int(), row.attribute("l").as_int(),
                              row.attribute("t").as_int(), row.attribute("v4").as_int(), row.attribute("v1").as_int(),
                              row.attribute("v2").as_int()});
    }
    return skills;
}

std::set<int> heroTypes() {
    pugi::xml_document document;
    std::set<int> types;
    for (const pugi::xml_node row : records(document, "hero.xml")) types.insert(row.attribute("i").as_int());
    return types;
}

bool fires(int kind) { return kind >= 1 && kind <= 4; }

/// Whether the pattern table gives the skill more than its base shot or first burst.
bool patterned(const Skill& skill) {
    const auto& rows = game::fire::patternRows();
    const auto& bursts = game::fire::burstRows();
    return std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.id == skill.id && row.kind == skill.kind; }) ||
           (skill.kind == 3 && std::any_of(bursts.begin(), bursts.end(), [&](const auto& row) {
                return std::find(row.ids.begin(), row.ids.end(), skill.id) != row.ids.end();
            }));
}

TEST(SampleSkills, EveryHeroAndEnemyTypeDrawsAnArtThatFires) {
    const std::vector<Skill> skills = sampleSkills();
    // Towers, the escort's charge and the divine beast are left to their basic attacks.
    const std::set<int> noArt{111, 133, 162};
    for (const int type : heroTypes()) {
        if (noArt.count(type)) continue;
        SCOPED_TRACE("hero type " + std::to_string(type));
        // The factory's first pick: an own skill of kind 1-9 that new heroes draw.
        std::vector<const Skill*> first;
        for (const Skill& skill : skills)
            if (skill.owner == type && skill.tier <= 90 && skill.kind >= 1 && skill.kind <= 9) first.push_back(&skill);
        ASSERT_FALSE(first.empty());
        EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](const Skill* skill) { return fires(skill->kind); }))
            << "an art of kind 5-9 costs its mana and shows nothing";
    }
}

TEST(SampleSkills, EverySkillKindIsOnAHeroOrEnemyWithTheValuesItReads) {
    const std::vector<Skill> skills = sampleSkills();
    const std::set<int> types = heroTypes();
    std::map<int, int> kinds;  // kind -> skills of it owned by a sample type
    std::set<int> plainKinds, patternedKinds;
    for (const Skill& skill : skills) {
        if (!types.count(skill.owner)) continue;
        SCOPED_TRACE("skill " + std::to_string(skill.id));
        ++kinds[skill.kind];
        if (fires(skill.kind)) {
            EXPECT_GE(skill.hitBudget, 1) << "a shot needs hits to spend";
            (patterned(skill) ? patternedKinds : plainKinds).insert(skill.kind);
        }
        if (skill.kind == 35) {
            EXPECT_TRUE(types.count(skill.summoned)) << "the summoned type";
            EXPECT_GE(skill.summonLevel, 1) << "the summon's level";
        }
    }
    // Attacks of each shot kind, buff, charm, summon, inner art, passive and every trigger.
    for (const int kind : {1, 2, 3, 4, 20, 30, 35, 10, 0, 52, 53, 54, 55}) EXPECT_GE(kinds[kind], 1) << "kind " << kind;
    const std::set<int> shotKinds{1, 2, 3, 4};
    EXPECT_EQ(plainKinds, shotKinds) << "a base shot or burst alone";
    EXPECT_EQ(patternedKinds, shotKinds) << "a row of the pattern table";
}

TEST(SampleSkills, EveryTimedBossGroundNamesABossWithSkills) {
    const std::vector<Skill> skills = sampleSkills();
    const std::set<int> types = heroTypes();
    pugi::xml_document document;
    int grounds = 0;
    for (const pugi::xml_node world : records(document, "world.xml")) {
        const int level = world.attribute("l").as_int(120);
        const bool bossLevel = level >= 50 && level <= 90 && level % 10 == 0;
        if (world.attribute("t").as_int(11) != 3 || !bossLevel) continue;
        ++grounds;
        SCOPED_TRACE("map " + std::to_string(world.attribute("i").as_int()));
        const int boss = world.attribute("m").as_int();
        EXPECT_TRUE(types.count(boss)) << "boss " << boss;
        EXPECT_TRUE(std::any_of(skills.begin(), skills.end(), [&](const Skill& s) { return s.owner == boss && fires(s.kind); }));
    }
    EXPECT_GE(grounds, 2);
}

}  // namespace
