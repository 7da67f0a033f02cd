/*
 * Gives battle tests an empty map 50 on which nothing acts until the test says so. Setup enters
 * the map, clears both line-ups and zeroes the turn values, so no unit takes a turn of its own. A
 * test then defines skills in the player's table, places units and teaches them those skills by
 * id. Helpers that change a hero seal its check words again before they return.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/MapClass.h"
#include "battle/PlayProcess.h"
#include "core/HeroObject.h"
#include "core/MonterObject.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "screens/battle/BattleFixture.h"

namespace battletest {

/// Map 50 entered and emptied, the turn clock idle, so a test places its own units where
/// it wants them and starts every action itself.
class AttackFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(enterBattle(50), nullptr);
        clearLineUp();
        // The loop walks a copy because removeHeroEp changes the map's own list of units.
        const engine::RefVector<game::MonterObject> squad = map().playerUnits;
        for (game::MonterObject* unit : squad) map().removeHeroEp(unit, false);
        idleTurns();
    }
    game::MapClass& map() const { return *battle().getMap(); }
    game::PlayProcess& turnBar() const { return *battle().getTurnBar(); }
    void idleTurns() {
        turnBar().turnSeconds.set(0);
        turnBar().turnSkill.set(0);
    }

    /// A unit of hero `type` standing at `at` with sound check words.
    game::MonterObject* unit(bool enemySide, engine::Vec2 at, int type = 1, int role = 1) {
        game::HeroObject* hero = game::HeroObject::create();
        hero->a.set(type);
        // Slots run from 1 to 9 and wrap: counter 0 gives 1, 8 gives 9, and 9 gives 1 again, so a
        // tenth unit repeats the first one's slot.
        hero->i.set(nextSlot_++ % 9 + 1);
        hero->battleRole.set(role);
        heroes_.pushBack(hero);
        game::MonterObject* made = map().addMonter(nullptr, hero, enemySide);
        if (!made) return nullptr;
        made->setPosition(at);
        made->life.set(1000);
        made->mana.set(1000);
        // Sealing comes after the last change to the hero and its unit, so the check words match
        // the values a test starts from.
        resealHero(hero);
        return made;
    }
    /// A skill definition of our own, replacing any of that id.
    game::SkillObjectOpen* define(int id, int kind, int group = 500) {
        game::SkillObjectOpen* definition = game::SkillObjectOpen::create();
        definition->i.set(id);
        definition->t.set(kind);
        definition->h.set(group);
        definition->b.set(150);
        definition->e.set(300);
        definition->s.set(3.5f);
        definition->v[0].set(100);
        definition->o.set(10);
        player().skillDefs.setObject(id, definition);
        return definition;
    }
    game::SkillObject* learn(game::MonterObject* owner, int id, int level = 1, bool granted = false) {
        game::SkillObject* skill = game::SkillObject::create();
        skill->a.set(id);
        skill->b.set(level);
        (granted ? owner->hero->grantedSkills : owner->hero->skills).pushBack(skill);
        // The skill list has just grown, so the hero is sealed again here.
        resealHero(owner->hero);
        return skill;
    }
    std::size_t shotsOnMap() const { return map().playerShots.size() + map().enemyShots.size(); }

private:
    engine::RefVector<game::HeroObject> heroes_;
    int nextSlot_ = 0;
};

}  // namespace battletest
