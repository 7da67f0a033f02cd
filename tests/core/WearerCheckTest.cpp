/*
 * Tests two questions about an item: whether its definition lets a character and hero use it, and
 * whether a bound definition accepts a hero's sect. The fixture builds a baseline in prepare()
 * that passes, and each test changes one or a few fields and calls check() again, so a changed
 * answer points at those fields. The sect test needs no character or item and builds its two
 * objects inside the loop.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/WearerCheck.h"
#include "support/EngineTest.h"
#include "support/GuardedRecords.h"

using namespace game;

namespace {

class WearerCheck : public testsupport::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        prepare();
    }

    /// A level-30 character and a level-25 hero that meet every minimum of the item.
    void prepare() {
        // The level is 30 here and 25 on the hero, so a definition level between them tells the
        // two level tests apart.
        character = testsupport::makeCharacter(testsupport::kKeyChoices[2]);
        testsupport::writeStat(*character, 11, 30);
        definition = ItemObjectOpen::create();
        definition->t.set(5);
        definition->l.set(20);
        definition->s.set(10);
        definition->v.set(12);
        item = ItemObject::create();
        hero = HeroObject::create();
        hero->a.set(4);
        hero->b.set(1);
        testsupport::writeHero(*hero, *character, 11, 25);
        // Points and bonus add up: 6 + 4 = 10 just meets the minimum of 10 in s, while the second
        // attribute meets its 12 from points alone. Raising either minimum by one is therefore
        // enough to refuse.
        hero->potentialPoints[0].set(6);
        hero->potentialBonuses[0].set(4);
        hero->potentialPoints[1].set(12);
        heroType = HeroObjectOpen::create();
        heroType->g.set(true);
    }

    // Passing false hands over a null hero, which leaves the character's own level to be tested.
    bool check(bool withHero = true) { return checkValid(definition, item, withHero ? hero : nullptr, character.get(), heroType); }

    std::unique_ptr<CharObject> character;
    ItemObjectOpen* definition = nullptr;
    ItemObject* item = nullptr;
    HeroObject* hero = nullptr;
    HeroObjectOpen* heroType = nullptr;
};

TEST_F(WearerCheck, HeroMeetingEveryMinimumMayUseTheItem) {
    EXPECT_TRUE(check());
    EXPECT_TRUE(check(false));
}

TEST_F(WearerCheck, EachUnmetRequirementRefuses) {
    struct Case {
        const char* name;
        void (*change)(WearerCheck&);
    };
    const Case cases[] = {
        {"other bound hero type", [](WearerCheck& t) { t.definition->p.set(5); }},
        {"character level too low", [](WearerCheck& t) { t.definition->l.set(31); }},
        {"hero level too low", [](WearerCheck& t) { t.definition->l.set(26); }},
        {"first attribute short", [](WearerCheck& t) { t.definition->s.set(11); }},
        {"second attribute short", [](WearerCheck& t) { t.definition->v.set(13); }},
        {"gender differs", [](WearerCheck& t) { t.definition->k.set(true); t.definition->m.set(false); }},
        {"gender unknown", [](WearerCheck& t) { t.definition->k.set(true); t.definition->m.set(true); t.heroType = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts again from the passing baseline. Without it changes would pile up, and every case
        // after the first would be refused because of the first one's p.
        prepare();
        c.change(*this);
        EXPECT_FALSE(check());
    }
}

TEST_F(WearerCheck, TypeFiftyAndAboveAlwaysPasses) {
    definition->t.set(50);
    definition->p.set(9);
    // Either of the last two settings would refuse an item of type 5; at type 50 neither is looked
    // at.
    definition->l.set(500);
    EXPECT_TRUE(check());
}

TEST_F(WearerCheck, SourceMarkHundredSkipsTheLevelAndAttributeTests) {
    item->m.set(100);
    definition->l.set(500);
    EXPECT_TRUE(check());
    // The mark lifts the level minimum of 500 but not the binding to a hero type, so p = 9 still
    // refuses.
    definition->p.set(9);
    EXPECT_FALSE(check());
}

TEST_F(WearerCheck, MatchingGenderPasses) {
    definition->k.set(true);
    definition->m.set(true);
    EXPECT_TRUE(check());
}

TEST(WearerSect, ABoundDefinitionNeedsTheFirstLetterOfTheHerosSect) {
    struct Case {
        bool bound;
        const char* letter;
        const char* sect;  ///< nullptr: no hero type
        bool allowed;
    };
    // An unbound definition passes even without a hero type. A bound one refuses when the letter,
    // the sect or the hero type is missing. Đ is a letter of its own, two bytes in UTF-8, and must
    // not match a plain D.
    constexpr Case kCases[] = {
        {false, "", "Thiếu Lâm", true},  {false, "V", nullptr, true},     {true, "V", "Võ Đang", true},
        {true, "V", "Thiếu Lâm", false}, {true, "Đ", "Đường Môn", true}, {true, "Đ", "Dã Nhân", false},
        {true, "V", "", false},          {true, "", "Võ Đang", false},   {true, "V", nullptr, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.letter) + " / " + (c.sect ? c.sect : "no hero type"));
        game::ItemObjectOpen definition;
        definition.q.set(c.bound);
        definition.o.set(c.letter);
        game::HeroObjectOpen heroType;
        if (c.sect) heroType.o.set(c.sect);
        EXPECT_EQ(game::sectAllows(definition, c.sect ? &heroType : nullptr), c.allowed);
    }
}

}  // namespace
