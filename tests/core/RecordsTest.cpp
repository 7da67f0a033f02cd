/*
 * Checks the building blocks of the game records: text buffers that cut at character boundaries,
 * number cells with an address of their own, and the records made from them. The cell tests follow
 * a slot as it is renewed, restored, freed and handed out again. The record tests count
 * references: a new object is also held by the autorelease pool until drain(), so the pool is
 * drained before an owner goes out of scope and the counts are compared. The last test reads the
 * log lines a character leaves when it is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ArchiObjectOpen.h"
#include "core/CharObject.h"
#include "core/Cell.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/MonterObject.h"
#include "core/TextBuffer.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

class Records : public testsupport::EngineTest {};

// The cut never splits a character, so less than the limit may be kept. "abcdư" is 6 bytes;
// stopping at 5 would halve the "ư", which leaves "abcd". "abcư" is exactly 5 bytes and stays
// whole, and "a€€" is cut back from 7 bytes to 4.
TEST(TextBuffer, CutsALongTextToItsSizeLessOneOnACharacterBoundary) {
    struct Case {
        const char* text;
        const char* kept;
    };
    // A 6-byte buffer keeps at most 5 bytes; "ư" and "đ" take two bytes, "€" three.
    const Case cases[] = {
        {"", ""},           {"abcde", "abcde"},     {"abcdef", "abcde"},     {"abcdư", "abcd"},
        {"abcư", "abcư"},   {"ab€x", "ab€"},         {"a€€", "a€"},           {"đđđ", "đđ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextBuffer<6> buffer;
        buffer.set(c.text);
        EXPECT_EQ(buffer.str(), c.kept);
        // Reading through c_str() as well shows that the terminator sits right behind the kept
        // bytes.
        EXPECT_EQ(std::string(buffer.c_str()), c.kept);
    }
}

TEST(TextBuffer, CharacterNameKeepsFiftyNineBytes) {
    CharObject character;
    character.name.set(std::string(80, 'x'));
    EXPECT_EQ(character.name.view().size(), 59u);
}

TEST(Cell, RenewedCellKeepsItsValueAtANewAddressAndRestoresTheOld) {
    IntCell cell(41);
    const int* first = cell.address();
    // renew() hands back the old slot, and restore() takes it by move. The 5 set in between lives
    // in the new slot, so it is gone after the restore.
    auto previous = cell.renew();
    EXPECT_NE(cell.address(), first);
    EXPECT_EQ(cell.get(), 41);
    cell.set(5);
    cell.restore(std::move(previous));
    EXPECT_EQ(cell.address(), first);
    EXPECT_EQ(cell.get(), 41);
}

TEST(Cell, EveryCellHasItsOwnAddressAndAFreedOneIsHandedOutAgain) {
    auto first = std::make_unique<IntCell>(5);
    auto second = std::make_unique<IntCell>(6);
    FlagCell flag;
    FloatCell real(2.5f);
    EXPECT_NE(first->address(), second->address());
    EXPECT_EQ(first->get(), 5);
    EXPECT_EQ(second->get(), 6);
    EXPECT_FALSE(flag.get());
    EXPECT_EQ(real.get(), 2.5f);
    const int* freed = second->address();
    // No other integer cell may be made between this release and the next one, or that cell would
    // take the slot and the address check would not hold. The new cell must read 0, not the 6 its
    // predecessor left.
    second.reset();
    // The pool hands the freed slot out again, holding the new cell's value.
    const IntCell reused;
    EXPECT_EQ(reused.address(), freed);
    EXPECT_EQ(reused.get(), 0);
    EXPECT_EQ(first->get(), 5);
}

TEST_F(Records, FreshRecordsHoldZeroInEveryCell) {
    ItemObject* item = ItemObject::create();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->a.get(), 0);
    EXPECT_EQ(item->e.get(), 0);
    EXPECT_EQ(item->m.get(), 0);
    for (const auto& cell : item->h) EXPECT_EQ(cell.get(), 0);
    HeroObject* hero = HeroObject::create();
    for (const auto& stat : hero->stats) EXPECT_EQ(stat.get(), 0);
    EXPECT_TRUE(hero->it.empty() && hero->skills.empty() && hero->bonds.empty() && hero->grantedSkills.empty());
    ArchiObjectOpen* archi = ArchiObjectOpen::create();
    EXPECT_FALSE(archi->done.get());
    EXPECT_TRUE(archi->name.empty());
    CharObject character;
    EXPECT_EQ(character.ver.get(), 0);
    EXPECT_EQ(character.ck.get(), 0u);
}

TEST_F(Records, EveryNumberOfARecordLivesInItsOwnCell) {
    ItemObject* item = ItemObject::create();
    EXPECT_NE(item->h[0].address(), item->h[1].address());
    item->h[0].set(3);
    EXPECT_EQ(item->h[1].get(), 0);
}

TEST_F(Records, DestroyedHeroReleasesItsListsButAHeldItemStaysAlive) {
    engine::RefPtr<ItemObject> heldByScreen;
    engine::RefPtr<SkillObject> skill;
    {
        engine::RefPtr<HeroObject> hero(HeroObject::create());
        heldByScreen = ItemObject::create();
        skill = SkillObject::create();
        hero->it.pushBack(heldByScreen.get());
        hero->skills.pushBack(skill.get());
        hero->bonds.pushBack(NhanduyenObject::create());
        // Takes away the pool's references. The item is then held by heldByScreen and by the
        // hero's list, which makes 2; when the hero dies at the end of the block, 1 is left.
        engine::AutoreleasePool::instance().drain();
        EXPECT_EQ(heldByScreen->getReferenceCount(), 2);
    }
    EXPECT_EQ(heldByScreen->getReferenceCount(), 1);
    EXPECT_EQ(skill->getReferenceCount(), 1);
    heldByScreen->b.set(12);
    EXPECT_EQ(heldByScreen->b.get(), 12);
}

// The outer pointers keep buff and hero alive past the unit, so their counts can be read
// afterwards. The buff must lose the list's reference. The hero must end at 1: a unit that
// released it without having retained it would take the count to 0.
TEST_F(Records, BattleUnitReleasesItsBuffsButNotItsHero) {
    engine::RefPtr<HeroObject> hero(HeroObject::create());
    engine::RefPtr<HotroObject> buff(HotroObject::create());
    {
        engine::RefPtr<MonterObject> unit(MonterObject::create());
        unit->hero = hero.get();
        unit->buffs.pushBack(buff.get());
        unit->setPro("unit.png", 100, 40);
        EXPECT_EQ(unit->getPositionX(), 100.0f);
        // Without the drain the pool would still hold the unit after the block, and its destructor
        // would not have run when the counts are read.
        engine::AutoreleasePool::instance().drain();
    }
    EXPECT_EQ(buff->getReferenceCount(), 1);
    EXPECT_EQ(hero->getReferenceCount(), 1);
}

TEST(CharacterRecord, DestructorWritesItsTeardownLines) {
    // The capture has to exist before the character, whose inner block ends its life before the
    // lines are compared.
    engine::LogCapture capture;
    { CharObject character; }
    EXPECT_EQ(capture.texts(), (std::vector<std::string>{"rc1", "rc1a", "rc2", "rc3"}));
}

}  // namespace
