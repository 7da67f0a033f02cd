#pragma once

#include <deque>
#include <vector>

#include "core/BattleResultCheck.h"
#include "core/Checksums.h"
#include "core/MonterObject.h"
#include "core/WorldObject.h"
#include "engine/Random.h"
#include "engine/RefVector.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/NpcServicesCity.h"
#include "support/ScoreStackCards.h"

namespace rankingstest {

/// What the end of a battle meets: a character of our own with its squad, a host that
/// writes down its reports, the world maps of our sample data and battle units that the
/// test makes.
class EndOfBattleFixture : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(60, 0);
        player().bag.clear();
        player().bagGrid.reset();
        host_ = citytest::NpcServicesCity::create(root(), &player());
        root()->addChild(host_, 1, 77);
    }
    void TearDown() override {
        engine::Random::clearScript();
        CityServicesFixture::TearDown();
    }

    /// Fractions the generator hands out next, in order.
    static void script(std::initializer_list<double> fractions) {
        std::deque<int> raws;
        for (const double x : fractions) raws.push_back(testsupport::rawFor(x));
        engine::Random::script(raws);
    }
    game::WorldObject& world(int id) { return *player().worldDefs.objectForKey(id); }
    /// A world map changed by the test, with fresh checks.
    static void reseal(game::WorldObject& map) {
        map.progressCheck.set(game::getWorldCk(&map));
        map.staticCheck.set(game::getStaticCk(game::kStaticWorld, nullptr, nullptr, nullptr, nullptr, &map, nullptr));
    }
    int victoryValue() { return -game::BattleResultCheck::value(character()); }
    int defeatValue() { return game::BattleResultCheck::value(character()); }

    /// A battle unit of hero `type` on the player's side (key below 0) or the other.
    game::MonterObject* unit(int type, int key, int score = 0, int level = 10) {
        game::HeroObject* hero = testsupport::makeHero(character(), {.type = type, .serial = 500 + nextUnit_, .level = level});
        heroes_.pushBack(hero);
        game::MonterObject* made = game::MonterObject::create();
        made->hero = hero;
        made->unitId.set(key);
        made->score.set(score);
        units_.pushBack(made);
        ++nextUnit_;
        return made;
    }
    int stackAmount(int kind) {
        int sum = 0;
        for (game::ItemObject* item : player().bag)
            if (item->a.get() == 666 && testsupport::readItem(*item, &character(), 31) == kind)
                sum += testsupport::scoreAmount(item, character());
        return sum;
    }

    citytest::NpcServicesCity* host_ = nullptr;
    engine::RefVector<game::HeroObject> heroes_;
    engine::RefVector<game::MonterObject> units_;

private:
    int nextUnit_ = 0;
};

}  // namespace rankingstest
