/*
 * Checks, without a city, the functions behind the rows of the skill popups and the box that holds
 * them. An effect code first becomes a kind through effectKind; the kind then decides how
 * valueText lays out the number and takes part in the colour that valueColour gives. Texts and
 * names reach these functions through a set of lookups, which the tests fill with small fixed
 * tables. The box tests work on numbers alone: content size and wanted place in, final size,
 * centre and scrolling out.
 */
#include "views/items/SkillRowText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "views/items/SkillPopupBox.h"

namespace {

using game::SkillPopupBox;
using game::SkillRowText;

/// Texts named by their id, so a row shows which text it took.
SkillRowText::Lookups lookups() {
    // The map is captured by value, so the returned function keeps its own copy after lookups()
    // ends. An unknown id gives nullopt, which the value rows show as "[]" or, for code 109, as
    // "[...]".
    const auto name = [](const std::map<int, std::string>& known) {
        return [known](int id) -> std::optional<std::string> {
            const auto found = known.find(id);
            if (found == known.end()) return std::nullopt;
            return found->second;
        };
    };
    // The order matters, since both name lookups have the same type: first the texts, then the
    // skill names, last the names that code 109 asks for.
    return {[](int id) { return "t" + std::to_string(id); }, name({{11010, "Nhất Kiếm"}}), name({{7, "Sói"}})};
}

TEST(SkillRowText, EffectKindsAndTheirTurnInRecoverySkills) {
    struct Case {
        int code;
        int kind;
        int recoveryKind;
    };
    // A recovery skill mostly flips the sign of the kind, 4 becoming -4 and -3 becoming 3. The
    // codes 314 and 318 go from 3 to 1 instead, and the kinds 100, 55, 109 and 0 stay as they are.
    // 600000 and 600001 mark an edge: the first is still kind 0, the second is kind 100.
    constexpr Case kCases[] = {
        {600001, 100, 100}, {2, 55, 55},   {320, 55, 55},  {109, 109, 109}, {39, 4, -4},   {349, 4, -4},
        {147, 2, -2},       {190, 2, -2},  {165, 7, -7},   {166, -3, 3},    {175, -3, 3},  {234, 99, -99},
        {314, 3, 1},        {318, 3, 1},   {6, 3, -3},     {331, 3, -3},    {3185, 3, -3}, {3190, 3, -3},
        {1, 0, 0},          {176, 3, -3},  {183, 0, 0},    {600000, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        // The second argument is the skill's type, 30 being the recovery skill; the third allows
        // kind 55 for codes such as 2 and 320.
        EXPECT_EQ(SkillRowText::effectKind(c.code, 20, true), c.kind);
        EXPECT_EQ(SkillRowText::effectKind(c.code, 30, true), c.recoveryKind);
    }
    // The definition popup has no purple rows.
    EXPECT_EQ(SkillRowText::effectKind(2, 20, false), 0);
    EXPECT_EQ(SkillRowText::effectKind(320, 30, false), 0);
}

TEST(SkillRowText, ValueRowsByKind) {
    struct Case {
        int code;
        int value;
        int kind;
        const char* shown;
    };
    // Some codes carry an id. 611010 is 600000 + 11010 and shows that skill's name, while 600004
    // leads to skill 4, which has none, so its brackets stay empty. For 234 and 109 the value
    // itself is the id. 3158 borrows the text of 158. With kind 7 the sign runs against the kind:
    // 3 reads -3 at 7 and +3 at -7.
    const Case kCases[] = {
        {142, 2, 98, "t142: 2 giây"},
        {3158, 40, 4, "t158: +40 t192"},
        {166, 5, -3, "t166: -5%"},
        {166, 5, 3, "t166: +5%"},
        {165, 3, -7, "t165: +3"},
        {165, 3, 7, "t165: -3"},
        {42, 6, -4, "t42: -6 t192"},
        {147, 12, 2, "t147: 12 t192"},
        // Recovery skills' kinds 2 and 99 have rows of their own, not the previous row's text.
        {147, 12, -2, "t147: -12 t192"},
        {234, 11010, -99, "t234 [Nhất Kiếm]"},
        {234, 11010, 99, "t234 [Nhất Kiếm]"},
        {234, 4, 99, "t234 []"},
        {611010, 7, 100, "t23 [Nhất Kiếm] +7%"},
        {600004, 7, 100, "t23 [] +7%"},
        {109, 7, 109, "t109 [Sói]"},
        {109, 8, 109, "t109 [...]"},
        {2, 9, 55, "t2"},
        {139, 3, 0, "t139: 3"},
        {146, 4, 1, "t146: 4%"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(SkillRowText::valueText(c.code, c.value, c.kind, lookups()), c.shown);
    }
    // The first argument gives red for 1, grey for -1 and white for 0, but kind 55 keeps its
    // purple even with a 1.
    EXPECT_EQ(SkillRowText::valueColour(1, 3), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(SkillRowText::valueColour(-1, 3), (engine::Color3B{158, 158, 158}));
    EXPECT_EQ(SkillRowText::valueColour(1, 55), (engine::Color3B{148, 97, 255}));
    EXPECT_EQ(SkillRowText::valueColour(0, 0), (engine::Color3B{255, 255, 255}));
}

TEST(SkillRowText, WeaponTextByFirstCodeAndColourByHero) {
    struct Case {
        int kind;
        int firstCode;
        const char* shown;
    };
    // The first code can change the weapon's name in both directions: kind 1 is plain with 185 and
    // gains t208 with 186, while kind 14 has two parts with 185 and only t208 with 186.
    constexpr Case kCases[] = {
        {1, 185, "Kiếm pháp"}, {1, 186, "Kiếm pháp-t208"}, {14, 186, "t208"},      {14, 185, "t196-t208"},
        {22, 176, "Song đao-t196"}, {16, 176, "t196"},     {0, 190, "Quyền pháp-t208"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(SkillRowText::weaponText(c.kind, c.firstCode, lookups().text), c.shown);
    }
    constexpr engine::Color3B kCyan{0, 211, 213};
    constexpr engine::Color3B kRed{255, 0, 0};
    EXPECT_EQ(SkillRowText::weaponColour(0, true), kCyan);
    // The rule is zero or less, not equality with 0, so a negative kind is cyan for a hero too.
    EXPECT_EQ(SkillRowText::weaponColour(-1, true), kCyan);
    EXPECT_EQ(SkillRowText::weaponColour(2, true), kRed) << "heroes carry weapon kind 0";
    EXPECT_EQ(SkillRowText::weaponColour(0, false), kRed) << "no hero: always red";
}

TEST(SkillRowText, TypeCaptionsAndTipColours) {
    struct Case {
        int type;
        int textId;
        engine::Color3B colour;
    };
    // 60 and 61 sit on both sides of an edge, where text 333 gives way to 134. Text 134 alone does
    // not settle the colour: it is orange at 61 and grey at 100.
    constexpr Case kCases[] = {
        {0, 136, {204, 0, 182}}, {10, 137, {0, 130, 204}}, {20, 135, {0, 204, 0}},  {30, 138, {250, 119, 13}},
        {35, 109, {255, 162, 0}}, {40, 333, {255, 162, 0}}, {60, 333, {255, 162, 0}}, {61, 134, {255, 162, 0}},
        {100, 134, {189, 189, 189}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        const SkillRowText::TypeCaption caption = SkillRowText::typeCaption(c.type);
        EXPECT_EQ(caption.textId, c.textId);
        EXPECT_EQ(caption.colour, c.colour);
    }
    EXPECT_EQ(SkillRowText::tipColour(251), (engine::Color3B{49, 150, 245}));
    // 2550255 yields 255, 0 and 255 straight from its digits, while 251 and 0 get colours that
    // their digits do not spell.
    EXPECT_EQ(SkillRowText::tipColour(2550255), (engine::Color3B{255, 0, 255}));
    EXPECT_EQ(SkillRowText::tipColour(0), (engine::Color3B{255, 0, 0}));
}

TEST(SkillPopupBox, DetailStopsAt460AndScrollsWhileTheDefinitionGrows) {
    const SkillPopupBox forty = SkillPopupBox::detail(200.0f, 40 * 20, {400.0f, 240.0f});
    EXPECT_EQ(forty.height, 460.0f);
    EXPECT_TRUE(forty.scrolls);
    // Below the cap the box adds 20 to the content's height and 10 to its width: 10 x 20 + 20 =
    // 220 and 200 + 10 = 210.
    const SkillPopupBox ten = SkillPopupBox::detail(200.0f, 10 * 20, {400.0f, 240.0f});
    EXPECT_EQ(ten.height, 220.0f);
    EXPECT_FALSE(ten.scrolls);
    EXPECT_EQ(ten.width, 210.0f);
    // This box adds only 10 to the height and has no cap: 30 x 20 + 10 = 610. Its lower bound is
    // half of that plus the margin, 305 + 10 = 315.
    const SkillPopupBox thirty = SkillPopupBox::definition(200.0f, 30 * 20, {400.0f, 240.0f});
    EXPECT_EQ(thirty.height, 610.0f);
    // Taller than the screen: the lower bound wins, so it reaches above the top.
    EXPECT_EQ(thirty.centre.y, 315.0f);
}

TEST(SkillPopupBox, PlacementKeepsThePopupOnTheScreen) {
    struct Case {
        engine::Vec2 near;
        engine::Vec2 centre;
    };
    // 131 x 220: halves truncate to 65 and 110.
    constexpr Case kCases[] = {
        {{0.0f, 0.0f}, {75.0f, 120.0f}},
        {{800.0f, 480.0f}, {725.0f, 360.0f}},
        {{400.0f, 240.0f}, {400.0f, 240.0f}},
    };
    for (const Case& c : kCases) {
        // 121 + 10 and 200 + 20 give the 131 x 220 box. Its centre may lie from 65 + 10 = 75 to
        // 800 - 75 = 725 across and from 110 + 10 = 120 to 480 - 120 = 360 up; a point inside
        // these limits is kept.
        const SkillPopupBox box = SkillPopupBox::detail(121.0f, 200, c.near);
        EXPECT_EQ(box.centre.x, c.centre.x);
        EXPECT_EQ(box.centre.y, c.centre.y);
    }
}

}  // namespace
