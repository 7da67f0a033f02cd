/*
 * Compares generated save file names with literal strings, so a changed prefix, number or
 * extension fails here before it leaves files already on disk unfound.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SaveFileNames.h"

using game::SaveFileNames;

namespace {

TEST(SaveFileNames, AreTheSystemsNamesWithDecimalNumbers) {
    struct Case {
        std::string name;
        const char* expected;
    };
    // The second argument of heroFile picks the pattern and appears one higher in the name: 1 ends
    // in _2 and 2 in _3, while 3 yields an empty name.
    const Case cases[] = {
        {SaveFileNames::characterFile(), "\\dbb_lbbf553259data.xml"},
        {SaveFileNames::itemFile(1), "\\dbb_lbbf553259item_1.xml"},
        {SaveFileNames::heroFile(1, 0), "\\amm_fdwa097272zpypzq_1_222.jcc"},
        {SaveFileNames::heroFile(1, 1), "\\dbb_lbbf553259itemin_1_22222_2.xml"},
        {SaveFileNames::heroFile(12, 2), "\\dbb_lbbf553259itemin_12_22222_3.xml"},
        {SaveFileNames::heroFile(1, 3), ""},
        {SaveFileNames::archiFile(1), "\\dbb_lbbf553259archi4_1.xml"},
        {SaveFileNames::questFile(7), "\\dbb_lbbf553259quest_7.xml"},
        {SaveFileNames::chestFile(1, 22222), "\\amm_fdwa097272zpypzq_1_22222.jcc"},
        {SaveFileNames::legacyContainerFile(1, 2222), "\\wyqe170423itemin_1_2222.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.name, c.expected);
    }
}

}  // namespace
