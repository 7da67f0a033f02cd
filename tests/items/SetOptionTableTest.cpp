/*
 * Pins the contents of the set option table and the rules for looking an entry up. Whole-table
 * counts catch a lost or added line, the code sets catch a mistyped code, and the pinned entries
 * catch values that changed while the counts stayed equal. An entry belongs to a group, lists the
 * ids it serves and holds up to six lines; find resolves a group and id to such an entry, and keys
 * gives the same relation as a sorted index. The table is only read, so the tests need no fixture
 * and no order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "items/SetOptionTable.h"

using game::SetEntry;
using game::SetLine;
using game::SetLineKind;
using game::SetOptionTable;

namespace {

using K = SetLineKind;

// Walks lineSpan and not the lines array, so that only the lines an entry really has are counted.
int lineCount(K kind) {
    int count = 0;
    for (const SetEntry& entry : SetOptionTable::entries()) {
        for (const SetLine& line : entry.lineSpan()) count += line.kind == kind ? 1 : 0;
    }
    return count;
}

TEST(SetOptionTable, HasTheStatedSize) {
    const auto entries = SetOptionTable::entries();
    // There are fewer entries than ids, since one entry may serve several ids; the entry of the
    // group that takes every id lists none.
    EXPECT_EQ(entries.size(), 321u);
    std::set<int> ids;
    std::map<int, int> byLineCount;
    int lines = 0;
    for (const SetEntry& entry : entries) {
        for (int k = 0; k < entry.idCount; ++k) ids.insert(entry.ids[static_cast<std::size_t>(k)]);
        ++byLineCount[entry.lineCount];
        lines += entry.lineCount;
    }
    EXPECT_EQ(ids.size(), 330u);
    EXPECT_EQ(*ids.begin(), 101);
    EXPECT_EQ(*ids.rbegin(), 968);
    EXPECT_EQ(lines, 1629);
    // The figures tie together: 1 + 60 + 6 + 13 + 8 + 233 gives the 321 entries, and 1*1 + 2*60 +
    // 3*6 + 4*13 + 5*8 + 6*233 gives the 1629 lines. A change to one entry's length has to be
    // carried through both.
    EXPECT_EQ(byLineCount, (std::map<int, int>{{1, 1}, {2, 60}, {3, 6}, {4, 13}, {5, 8}, {6, 233}}));
}

TEST(SetOptionTable, KindsAndElementRowsHaveTheirCounts) {
    // The four kinds add up to 1629, the line total above. The 106 fixed lines are 53 pairs: 52
    // listed by id further down and one for the group that takes every id.
    EXPECT_EQ(lineCount(K::Plain), 745);
    EXPECT_EQ(lineCount(K::Element), 383);
    EXPECT_EQ(lineCount(K::Skill), 395);
    EXPECT_EQ(lineCount(K::Fixed), 106);
    std::map<int, int> rows;
    for (const SetEntry& entry : SetOptionTable::entries()) {
        for (const SetLine& line : entry.lineSpan()) {
            if (line.kind == K::Element) ++rows[line.code];
        }
    }
    // Keyed by element code. The rows sum to 383, the count of element lines, so no code outside 1
    // to 6 can occur.
    EXPECT_EQ(rows, (std::map<int, int>{{1, 214}, {2, 15}, {3, 2}, {4, 117}, {5, 33}, {6, 2}}));
}

TEST(SetOptionTable, CodesComeFromTheirSets) {
    const std::set<int> plainCodes{39,  40,  41,  42,  52,  147, 148, 149, 150, 151, 153,  155,  156,  158,
                                   159, 160, 161, 162, 164, 165, 176, 178, 179, 181, 182,  183,  184,  186,
                                   187, 188, 189, 190, 248, 324, 331, 3147, 3148, 3149, 3150, 3151, 3187};
    std::set<int> plain;
    std::set<int> skills;
    for (const SetEntry& entry : SetOptionTable::entries()) {
        for (const SetLine& line : entry.lineSpan()) {
            SCOPED_TRACE(entry.group);
            switch (line.kind) {
                case K::Plain:
                    plain.insert(line.code);
                    EXPECT_LE(line.min, line.max);
                    break;
                case K::Element:
                    EXPECT_LE(line.min, line.max);
                    break;
                case K::Skill:
                    skills.insert(line.code);
                    // Skill lines all carry the range 1 to 3; only the code differs between them.
                    EXPECT_EQ(line.min, 1);
                    EXPECT_EQ(line.max, 3);
                    break;
                case K::Fixed:
                    // Fixed lines exist in just two forms. Their code 163 is missing from the
                    // plain set above, so a plain line with 163 would fail the comparison below.
                    EXPECT_TRUE((line.code == 55 && line.min == 0 && line.max == 0) ||
                                (line.code == 163 && line.min == 1 && line.max == 1));
                    break;
            }
        }
    }
    EXPECT_EQ(plain, plainCodes);
    // There are 395 skill lines but 345 different codes, so a skill may appear in more than one
    // line.
    EXPECT_EQ(skills.size(), 345u);
    EXPECT_EQ(*skills.begin(), 10001);
    EXPECT_EQ(*skills.rbegin(), 10617);
}

TEST(SetOptionTable, GroupsAndKeysAreTheGamesOwn) {
    std::set<int> groups;
    std::set<int> seenIds;
    for (const SetEntry& entry : SetOptionTable::entries()) {
        groups.insert(entry.group);
        for (int k = 0; k < entry.idCount; ++k) {
            // An id may be listed once in the whole table, not merely once per group; insert
            // reports a repeat through its second member.
            EXPECT_TRUE(seenIds.insert(entry.ids[static_cast<std::size_t>(k)]).second) << "listed twice";
        }
    }
    std::set<int> expected;
    // Groups run 1 to 35 without a gap, then 40 to 155 in steps of five: 35 + 24 = 59.
    for (int g = 1; g <= 35; ++g) expected.insert(g);
    for (int g = 40; g <= 155; g += 5) expected.insert(g);
    EXPECT_EQ(groups, expected);
    EXPECT_EQ(groups.size(), 59u);

    struct Key {
        int group;
        int id;
        int lines;
    };
    const Key keys[] = {{1, 101, 1}, {1, 103, 2}, {2, 107, 2},  {4, 951, 6},  {5, 956, 3},  {6, 968, 3},
                        {7, 711, 4}, {10, 732, 5}, {18, 883, 4}, {31, 801, 2}, {45, 322, 5}, {130, 419, 5},
                        {150, 446, 4}, {155, 453, 6}};
    for (const Key& key : keys) {
        SCOPED_TRACE(key.id);
        const SetEntry* entry = SetOptionTable::find(key.group, key.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->lineCount, key.lines);
    }
    // Id 101 exists, but in group 1. The lookup needs group and id to match together.
    EXPECT_EQ(SetOptionTable::find(7, 101), nullptr);  // another group's id
    EXPECT_EQ(SetOptionTable::find(36, 710), nullptr);
    EXPECT_EQ(SetOptionTable::find(12, 745), nullptr);
    // Compares addresses: any two ids of group 3 must reach the very same entry, not just equal
    // ones.
    EXPECT_EQ(SetOptionTable::find(3, 12345), SetOptionTable::find(3, 1));
}

TEST(SetOptionTable, FixedPairsAreExactlyTheListedEntries) {
    const std::set<int> fixedPairIds{714, 719, 725, 733, 737, 743, 749, 752, 759, 766, 771, 881, 777, 782,
                                     785, 793, 796, 804, 809, 887, 815, 821, 827, 833, 801, 864, 870, 877,
                                     314, 319, 325, 333, 337, 343, 349, 352, 359, 366, 371, 377, 382, 387,
                                     393, 396, 403, 409, 415, 427, 433, 441, 445, 451};
    std::set<int> found;
    std::set<int> groupsWithPair;
    for (const SetEntry& entry : SetOptionTable::entries()) {
        const bool pair = entry.lineCount == 2 && entry.lines[0].kind == K::Fixed && entry.lines[0].code == 55 &&
                          entry.lines[1].kind == K::Fixed && entry.lines[1].code == 163;
        if (!pair) {
            for (const SetLine& line : entry.lineSpan()) EXPECT_NE(line.kind, K::Fixed);
            // The table has 60 two-line entries. With the 53 fixed pairs taken out, seven remain,
            // and they may lie only in groups 1, 2 and 5.
            if (entry.lineCount == 2) {
                EXPECT_TRUE(entry.group == 1 || entry.group == 2 || entry.group == 5);
            }
            continue;
        }
        // This pair serves its group without an id list, so it is checked here and kept out of the
        // found ids and groups.
        if (entry.group == SetOptionTable::kEveryIdGroup) {
            EXPECT_EQ(entry.idCount, 0);
            continue;
        }
        ASSERT_EQ(entry.idCount, 1);
        found.insert(entry.ids[0]);
        groupsWithPair.insert(entry.group);
    }
    EXPECT_EQ(found, fixedPairIds);
    // 52 ids spread over 52 groups means exactly one listed pair in each of them.
    EXPECT_EQ(groupsWithPair.size(), 52u);
    EXPECT_EQ(groupsWithPair.count(130), 0u);
}

struct Pinned {
    int group;
    int id;
    std::vector<SetLine> lines;
};

TEST(SetOptionTable, PinnedEntriesAreWhole) {
    const Pinned pinned[] = {
        {1, 101, {{K::Plain, 161, 15, 20}}},
        {1, 102, {{K::Plain, 159, 150, 200}, {K::Element, 1, 15, 30}}},
        {1, 104, {{K::Plain, 159, 150, 200}, {K::Element, 1, 15, 30}}},
        {2, 108, {{K::Plain, 158, 150, 200}, {K::Plain, 165, 30, 50}}},
        {3, 555, {{K::Fixed, 55, 0, 0}, {K::Fixed, 163, 1, 1}}},
        {4, 951,
         {{K::Plain, 40, 5, 10}, {K::Plain, 158, 150, 200}, {K::Plain, 39, 5, 20}, {K::Plain, 159, 150, 200},
          {K::Plain, 182, 200, 300}, {K::Plain, 52, 15, 25}}},
        {4, 952,
         {{K::Plain, 39, 5, 20}, {K::Plain, 158, 150, 200}, {K::Plain, 40, 5, 20}, {K::Plain, 159, 150, 200},
          {K::Plain, 182, 200, 300}, {K::Plain, 52, 15, 25}}},
        {6, 968, {{K::Plain, 158, 100, 200}, {K::Element, 1, 15, 30}, {K::Plain, 159, 100, 200}}},
        {7, 710,
         {{K::Plain, 158, 150, 200}, {K::Plain, 160, 20, 30}, {K::Plain, 3147, 100, 150}, {K::Plain, 147, 50, 200},
          {K::Plain, 184, 2, 6}, {K::Skill, 10006, 1, 3}}},
        {8, 718,
         {{K::Plain, 158, 200, 300}, {K::Element, 4, 30, 50}, {K::Skill, 10201, 1, 3}, {K::Element, 1, 20, 30},
          {K::Element, 5, 30, 50}, {K::Element, 6, 15, 30}}},
        {14, 750,
         {{K::Plain, 158, 150, 200}, {K::Element, 1, 20, 30}, {K::Plain, 42, 15, 20}, {K::Element, 2, 20, 30},
          {K::Element, 3, 20, 30}, {K::Plain, 161, 16, 24}}},
        {130, 419,
         {{K::Plain, 158, 200, 300}, {K::Skill, 10562, 1, 3}, {K::Element, 1, 20, 30}, {K::Plain, 159, 100, 150},
          {K::Skill, 10567, 1, 3}}},
        {155, 453,
         {{K::Plain, 158, 200, 300}, {K::Element, 1, 20, 30}, {K::Plain, 164, 12, 20}, {K::Element, 4, 30, 50},
          {K::Skill, 10614, 1, 3}, {K::Skill, 10615, 1, 3}}},
    };
    for (const Pinned& p : pinned) {
        SCOPED_TRACE(p.id);
        const SetEntry* entry = SetOptionTable::find(p.group, p.id);
        ASSERT_NE(entry, nullptr);
        // Must abort on a different length, because the loop reads as many lines as are pinned
        // here.
        ASSERT_EQ(entry->lineCount, static_cast<int>(p.lines.size()));
        for (std::size_t k = 0; k < p.lines.size(); ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_EQ(entry->lines[k].kind, p.lines[k].kind);
            EXPECT_EQ(entry->lines[k].code, p.lines[k].code);
            EXPECT_EQ(entry->lines[k].min, p.lines[k].min);
            EXPECT_EQ(entry->lines[k].max, p.lines[k].max);
        }
    }
}

TEST(SetOptionTable, PinnedSingleLinesHold) {
    struct Case {
        int group;
        int id;
        // Counted from 1, as in the display; the index below subtracts one.
        int line;
        SetLine expected;
    };
    const Case cases[] = {
        {10, 732, 4, {K::Plain, 161, 15, 20}},
        {21, 787, 2, {K::Plain, 153, 250, 300}},
        {25, 811, 6, {K::Plain, 148, 20, 50}},
        {80, 367, 6, {K::Skill, 10458, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const SetEntry* entry = SetOptionTable::find(c.group, c.id);
        ASSERT_NE(entry, nullptr);
        const SetLine& line = entry->lines[static_cast<std::size_t>(c.line - 1)];
        EXPECT_EQ(line.kind, c.expected.kind);
        EXPECT_EQ(line.code, c.expected.code);
        EXPECT_EQ(line.min, c.expected.min);
        EXPECT_EQ(line.max, c.expected.max);
    }
}

TEST(SetOptionTable, KeyIndexIsSortedAndPointsAtServingEntries) {
    const auto keys = SetOptionTable::keys();
    ASSERT_EQ(keys.size(), 330u);
    for (std::size_t k = 1; k < keys.size(); ++k) {
        // Strictly less, so the check rules out a repeated key as well as a wrong order. The group
        // is compared first and the id decides within a group.
        EXPECT_LT(std::pair(keys[k - 1].group, keys[k - 1].definitionId), std::pair(keys[k].group, keys[k].definitionId));
    }
    for (const auto& key : keys) {
        const SetEntry& entry = SetOptionTable::entries()[static_cast<std::size_t>(key.entry)];
        EXPECT_EQ(entry.group, key.group);
        // Cut to idCount, so that unused places in the id array cannot satisfy the search.
        const auto ids = std::span(entry.ids.data(), static_cast<std::size_t>(entry.idCount));
        EXPECT_NE(std::find(ids.begin(), ids.end(), key.definitionId), ids.end());
    }
}

}  // namespace
