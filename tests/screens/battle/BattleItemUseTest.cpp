// One item of the bag used on the battle map: potions, timed items, map tokens and the
// stack that loses one piece.
#include <string>
#include <vector>

#include "core/CharacterChecks.h"
#include "core/HeroObject.h"
#include "core/MonterObjectOpen.h"
#include "engine/AudioEngine.h"
#include "items/BagGrid.h"
#include "screens/battle/AttackFixture.h"

namespace battle_item_use_test {
namespace {

// Uses single bag items through beginItem on the battle map, then checks the life, timers, toasts,
// bag and remaining uses they leave behind. The fixture's helpers make the units and items. Where
// a test writes a guarded field directly, it recomputes the matching check word before using the
// item, so the outcome depends on the item's own rules and not on a stale word.
constexpr int kStackCount = 51;
// Option values have consecutive codes: a token's first value goes to 11, its second to 12.
constexpr int kFirstOption = 11;

class BattleItemUse : public battletest::AttackFixture {
protected:
    // The maximum belongs to the hero, which is resealed after the write; the current life belongs
    // to the unit on the map and is set last.
    game::MonterObject* squadUnit(int life, int most) {
        game::MonterObject* made = unit(false, {200.0f, 200.0f});
        made->hero->stat(game::HeroStat::MaxLife).set(most);
        resealHero(made->hero);
        made->life.set(life);
        return made;
    }
    int countOf(const game::ItemObject* item) {
        // The count is read through the accessor with the character, not from the raw z field; the
        // cast lets callers pass a const item.
        return testsupport::readItem(const_cast<game::ItemObject&>(*item), &character(), kStackCount);
    }
    static void reseal(game::ItemObject* item) {
        // Both words are computed from the item as it stands, so this has to follow the last field
        // write.
        item->ck.set(static_cast<std::uint32_t>(game::getItemCk2(item)));
        item->ck4.set(static_cast<std::uint32_t>(game::getItemCk4(item)));
    }
    /// A token whose first option values hold `first` and `second`.
    game::ItemObject* token(int definition, int first, int second = 0) {
        game::ItemObject* item = giveItem(definition);
        testsupport::writeItem(*item, &character(), kFirstOption, first);
        testsupport::writeItem(*item, &character(), kFirstOption + 1, second);
        reseal(item);
        return item;
    }
};

// Five percent of 1000 is 50, so 990 would reach 1040 and stops at 1000. The held unit would have
// gone from 500 to 550.
TEST_F(BattleItemUse, AnHpPotionHealsFivePercentUpToTheMostAndSkipsAUnitUnderStatusThree) {
    game::MonterObject* hurt = squadUnit(990, 1000);
    game::MonterObject* held = squadUnit(500, 1000);
    held->statusEffect.set(3);
    game::ItemObject* potions = givePotions(601, 4);
    battle().beginItem(potions);
    EXPECT_EQ(hurt->life.get(), 1000);
    EXPECT_EQ(held->life.get(), 500);
    EXPECT_EQ(battle().getHpRegenSeconds(), 15);
    EXPECT_EQ(sounds().back(), "sound/powerup.ogg");
}

TEST_F(BattleItemUse, ATimedItemLeavesTheStackOneSmallerInItsCellAndPlace) {
    character().tck.set(game::CharacterChecks::tck(character()));
    giveItem(1);
    game::ItemObject* stack = giveItem(609, 5);
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(countOf(stack), 5);
    // With another item on either side, a replacement appended to the end of the bag would land at
    // the wrong index and be noticed.
    giveItem(1);
    const int cell = stack->f.get();
    const auto place = static_cast<std::size_t>(player().bag.indexOf(stack));
    ASSERT_LT(place, player().bag.size());
    battle().beginItem(stack);
    game::ItemObject* rest = player().bag.at(place);
    // From here on stack serves only as a pointer to compare: the bag may have released the item
    // when it was replaced.
    ASSERT_NE(rest, stack);
    EXPECT_EQ(rest->a.get(), 609);
    EXPECT_EQ(countOf(rest), 4);
    EXPECT_EQ(rest->f.get(), cell);
    EXPECT_EQ(character().t609.get(), 1800);
    // t609 has changed since the word was first sealed, so this holds only if beginItem renewed
    // tck together with the timer.
    EXPECT_EQ(character().tck.get(), game::CharacterChecks::tck(character()));
}

TEST_F(BattleItemUse, AStackWhoseCountFailsItsCheckGivesNoEffect) {
    character().tck.set(game::CharacterChecks::tck(character()));
    game::MonterObject* hurt = squadUnit(500, 1000);
    for (const int definition : {601, 610}) {
        SCOPED_TRACE(definition);
        game::ItemObject* stack = givePotions(definition, 3);
        // The count cell changed behind the accessors: the check words still hold.
        stack->z.set(stack->z.get() + 7);
        reseal(stack);
        battle().beginItem(stack);
        EXPECT_EQ(hurt->life.get(), 500);
        EXPECT_EQ(battle().getHpRegenSeconds(), 0);
        EXPECT_EQ(character().t610.get(), 0);
        // The refused stack is still the same object at the end of the bag, so no smaller one took
        // its place.
        EXPECT_EQ(player().bag.back(), stack);
    }
}

TEST_F(BattleItemUse, TokensWithoutAUseOrForAnotherMapAreUsedUpWithoutEffect) {
    struct Case {
        const char* name;
        int definition;
        int first;
    };
    // Map 50 lets no challenge token (906) be used, and the portal token works on its own map only.
    const Case kCases[] = {{"906 with cap 0", 906, 1}, {"907 for another map", 907, 31}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        game::ItemObject* item = token(c.definition, c.first, 10);
        const std::size_t enemies = map().enemyUnits.size();
        battle().beginItem(item);
        // The token is gone although no enemy joined: a use without effect is not refunded.
        EXPECT_EQ(countInBag(c.definition), 0);
        EXPECT_EQ(map().enemyUnits.size(), enemies);
        EXPECT_TRUE(battle().usesCheckHolds());
    }
}

TEST_F(BattleItemUse, OnATrainingMapAChallengeTokenCallsUpItsHeroAndUsesOneUp) {
    game::ItemObject* item = token(906, 1, 10);
    // The token is already in the bag when the old battle is removed and map 20 is entered, so the
    // fresh battle starts with one challenge use.
    root()->removeModel(3, true, true);
    runFrames(1);
    ASSERT_NE(enterBattle(20), nullptr);
    clearLineUp();
    ASSERT_EQ(battle().getUsesLeft()[game::PotionCaps::kChallenge], 1) << "one token in the bag";
    const std::size_t enemies = map().enemyUnits.size();
    battle().beginItem(item);
    EXPECT_EQ(map().enemyUnits.size(), enemies + 1);
    EXPECT_EQ(battle().getUsesLeft()[game::PotionCaps::kChallenge], 0);
    EXPECT_TRUE(battle().usesCheckHolds());
    EXPECT_EQ(countInBag(906), 0);
    // The hero named in the toast is definition 1, the token's first option value.
    EXPECT_EQ(toast(), text(109) + " " + player().monterDefs.objectForKey(1)->name.str() + " " + text(88));
}

TEST_F(BattleItemUse, APotionButtonWithNoPotionInTheBagSaysSo) {
    // Two uses remain, so the toast can come only from the bag holding no potion, not from spent
    // uses.
    battle().setUsesLeft(game::PotionCaps::kHp, 2);
    battle().menuItem1Callback(&battle());
    EXPECT_EQ(toast(), "Không còn bình hp trong túi đồ");
}

}  // namespace
}  // namespace battle_item_use_test
