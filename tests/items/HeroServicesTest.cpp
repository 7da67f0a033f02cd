/*
 * Runs hero creation and recomputation through the GameplayDelegate interface of a real
 * GameControl. The player gets a character and one definition for type 3, a hero is created with a
 * matching check value, and each recompute leaves its outcome as a status on the root. That status
 * has to be read before the next call replaces it.
 */
#include <gtest/gtest.h>

#include "app/GameControl.h"
#include "core/HeroObjectOpen.h"
#include "core/PlayerClass.h"
#include "engine/RefPtr.h"
#include "items/HeroFactory.h"
#include "support/EngineTest.h"
#include "support/GuardedRecords.h"

using namespace game;

namespace {

class HeroServices : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = GameControl::create();
        PlayerClass& player = *root_->getPlayer();
        player.character = testsupport::makeCharacter(testsupport::kKeyChoices[2]);
        HeroObjectOpen* earth = HeroObjectOpen::create();
        earth->i.set(3);
        earth->b.set(3);
        player.heroDefs.setObject(3, earth);
    }
    void TearDown() override {
        // The root is let go while the engine set up by the base class still exists.
        root_.reset();
        EngineTest::TearDown();
    }

    GameplayDelegate& services() { return *root_.get(); }

    engine::RefPtr<GameControl> root_;
};

TEST_F(HeroServices, RootMakesHeroesAndRecomputesThemThroughItsSlots) {
    HeroObject* hero = services().newHero(nullptr, 3, 1, 1, newHeroCheck(1, 1, 3), true);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(root_->getPlayer()->heroes.size(), 1u);
    // A check value off by one yields no hero.
    EXPECT_EQ(services().newHero(nullptr, 3, 1, 1, newHeroCheck(1, 1, 3) + 1, true), nullptr);

    const int upc = services().updateHeroUpc(hero, nullptr, true, nullptr, 3);
    EXPECT_EQ(root_->getLastHeroUpcStatus(), HeroUpcStatus::Done);
    EXPECT_EQ(upc, hero->upc.get());
    EXPECT_EQ(upc, services().getUpcCk(hero));

    // Changing one check word makes the next run stop with a status, and the earlier upc stays.
    hero->ck4.set(hero->ck4.get() + 1);
    services().updateHeroUpc(hero, nullptr, true, nullptr, 3);
    EXPECT_EQ(root_->getLastHeroUpcStatus(), HeroUpcStatus::HeroCheckWordsFailed);
    EXPECT_EQ(hero->upc.get(), upc) << "a failed run stores no check word";

    services().updateHeroUpc(nullptr, nullptr, true, nullptr, 3);
    EXPECT_EQ(root_->getLastHeroUpcStatus(), HeroUpcStatus::NoHero);
}

}  // namespace
