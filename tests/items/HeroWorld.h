/*
 * Gives the hero tests a player, definitions and builders for heroes, skills and items whose check
 * words match their contents. A test adds definitions, makes a hero, adds skills, bonds and items,
 * then calls recompute and reads the results with stat. Builders take one of two paths: normal
 * records are written through the guarded writers with the character, while heroes of the ranked
 * role get plain values and ranked check words. After changing a sealed record directly, a test
 * has to seal it again. The fixture holds heroes and items until teardown, so the returned raw
 * pointers stay usable during a test.
 */
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <utility>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/GuardedAccess.h"
#include "core/HeroFields.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/HotroObject.h"
#include "core/ItemFields.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/NhanduyenObject.h"
#include "core/PlayerClass.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "engine/RefVector.h"
#include "items/GameClass.h"
#include "items/RankedCheckWord.h"
#include "support/EngineTest.h"
#include "support/GuardedRecords.h"

namespace testsupport {

/// One option line of a test item: code and value.
struct Line {
    int code = 0;
    int value = 0;
};

/// A hero's own numbers; every guarded cell is written, so it decodes to these values.
struct HeroSpec {
    int type = 3;
    int level = 1;
    int grade = 1;
    int rebirths = 0;
    int star = 0;
    int slot = 0;
    // kBattleRoleRanked makes the builders store plain values instead of guarded ones, for this
    // hero and for what it wears.
    int role = 0;
    std::array<int, 4> potentialLines{};
    std::array<int, 4> points{};
    std::array<int, 8> meridians{};
    int bonusValue1 = 0;
    int bonusValue2 = 0;
};

/// What an item wears: definition, state, cell, element, tier and up to seven lines.
struct ItemSpec {
    int definition = 0;
    int state = 1;
    int cell = 0;
    int element = 1;
    int tier = 1;
    // At most seven entries, since makeItem copies them into an array of seven. The list does not
    // own its elements, so a spec is best built in the call that uses it.
    std::initializer_list<Line> lines{};
};

/// A skill definition's effect line: code, base, step.
struct Effect {
    int code = 0;
    int base = 0;
    int step = 0;
};

/// A player record with a current character and definitions, and builders for sealed
/// heroes, items and skills, the way the factory and the loaders leave them.
class HeroWorld : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        player = std::make_unique<game::PlayerClass>();
        // The guarded writers take this character, so it has to exist before a hero or an item is
        // built.
        player->character = makeCharacter(kKeyChoices[2]);
    }
    void TearDown() override {
        // Heroes and items are released before the player, and all of them before the base class
        // shuts the engine down.
        keep.clear();
        keptItems.clear();
        player.reset();
        EngineTest::TearDown();
    }

    game::CharObject& character() { return *player->character; }

    game::HeroObjectOpen* addHeroType(int type, int element) {
        game::HeroObjectOpen* definition = game::HeroObjectOpen::create();
        definition->i.set(type);
        definition->b.set(element);
        player->heroDefs.setObject(type, definition);
        return definition;
    }

    game::ItemObjectOpen* addItemType(int id, int type, int group = 0, int power = 10) {
        game::ItemObjectOpen* definition = game::ItemObjectOpen::create();
        definition->i.set(id);
        definition->t.set(type);
        definition->g.set(group);
        definition->z.set(power);
        player->itemDefs.setObject(id, definition);
        return definition;
    }

    /// A skill definition with a valid static check.
    game::SkillObjectOpen* addSkill(int id, int heroType, int kind, std::initializer_list<Effect> effects = {},
                                    int supportMode = 0) {
        game::SkillObjectOpen* skill = game::SkillObjectOpen::create();
        skill->i.set(id);
        skill->h.set(heroType);
        skill->t.set(kind);
        skill->l.set(supportMode);
        int k = 0;
        for (const Effect& effect : effects) {
            skill->u[static_cast<std::size_t>(k)].set(effect.code);
            skill->v[static_cast<std::size_t>(k)].set(effect.base);
            if (k < 4) skill->n[static_cast<std::size_t>(k)].set(effect.step);
            ++k;
        }
        reseal(*skill);
        player->skillDefs.setObject(id, skill);
        return skill;
    }
    // Call this after editing a definition, because a recompute skips a skill whose fields no
    // longer match its static check.
    static void reseal(game::SkillObjectOpen& skill) {
        skill.staticCheck.set(game::getStaticCk(game::kStaticSkill, nullptr, nullptr, nullptr, &skill, nullptr, nullptr));
    }

    // Builds the hero from its spec and seals it last, so that the check words cover the final
    // values. Array fields use consecutive codes: the eight meridians go to 51 to 58 and the four
    // potential lines to 101 to 104. Potential points are set directly on their cells.
    game::HeroObject* makeHero(const HeroSpec& spec) {
        game::HeroObject* hero = game::HeroObject::create();
        hero->a.set(spec.type);
        const bool plain = spec.role == game::HeroObject::kBattleRoleRanked;
        const auto put = [&](int code, int value, game::NhanduyenObject* bond = nullptr) {
            if (plain) {
                const auto* field = game::findHeroFieldByWriteCode(code);
                game::heroCell(*hero, bond, *field)->set(value);
            } else {
                // A guarded write reports failure by returning the sentinel, so a wrong code shows
                // up here and not as an odd stat later.
                EXPECT_NE(writeHero(*hero, character(), code, value, bond), game::kGuardSentinel) << "hero code " << code;
            }
        };
        put(10, spec.rebirths);
        put(11, spec.level);
        put(16, 0);
        put(59, spec.star);
        for (int k = 0; k < 8; ++k) put(51 + k, spec.meridians[static_cast<std::size_t>(k)]);
        put(29, spec.grade);
        for (int k = 0; k < 4; ++k) put(101 + k, spec.potentialLines[static_cast<std::size_t>(k)]);
        put(105, spec.bonusValue1);
        put(106, spec.bonusValue2);
        for (int k = 0; k < 4; ++k) hero->potentialPoints[static_cast<std::size_t>(k)].set(spec.points[static_cast<std::size_t>(k)]);
        hero->i.set(spec.slot);
        hero->battleRole.set(spec.role);
        hero->b.set(4242);
        seal(*hero);
        keep.pushBack(hero);
        return hero;
    }

    // Writes the three numbers of one bond: addBond(hero, 5, 158, 120) puts 5 under code 111, 158
    // under 112 and 120 under 113. The cells belong to the bond, which is why it is passed along
    // with the hero.
    void addBond(game::HeroObject& hero, int linkedType, int kind, int value) {
        game::NhanduyenObject* bond = game::NhanduyenObject::create();
        const bool plain = hero.battleRole.get() == game::HeroObject::kBattleRoleRanked;
        const int codes[] = {111, 112, 113};
        const int values[] = {linkedType, kind, value};
        for (int k = 0; k < 3; ++k) {
            if (plain) {
                game::heroCell(hero, bond, *game::findHeroFieldByWriteCode(codes[k]))->set(values[k]);
            } else {
                EXPECT_NE(writeHero(hero, character(), codes[k], values[k], bond), game::kGuardSentinel) << "bond code " << codes[k];
            }
        }
        hero.bonds.pushBack(bond);
        // Sealing follows the push, so the words are computed with the new bond in the list.
        seal(hero);
    }

    // Adds the skill at its own level only; bonus levels and support bonus come from a later
    // recompute. The hero is sealed again because its skill list changed.
    game::SkillObject* learn(game::HeroObject& hero, int skillId, int level) {
        game::SkillObject* skill = game::SkillObject::create();
        skill->a.set(skillId);
        skill->b.set(level);
        hero.skills.pushBack(skill);
        seal(hero);
        return skill;
    }

    /// Fresh check words, in the ranked relation for a ranked opponent's hero.
    static void seal(game::HeroObject& hero) {
        // The first word is stored before the second is worked out. In the ranked relation the
        // second follows from the first alone.
        const auto ck = static_cast<std::uint32_t>(game::getHeroCk2(&hero));
        hero.ck.set(ck);
        hero.ck4.set(hero.battleRole.get() == game::HeroObject::kBattleRoleRanked
                         ? game::rankedCheckWord4(ck)
                         : static_cast<std::uint32_t>(game::getHeroCk4(&hero)));
    }

    /// A sealed item; with `plain` its cells hold plain values and ranked check words.
    game::ItemObject* makeItem(const ItemSpec& spec, bool plain = false) {
        game::ItemObject* item = game::ItemObject::create();
        item->a.set(spec.definition);
        item->e.set(spec.state);
        item->f.set(spec.cell);
        item->d.set(spec.element);
        item->s.set(7);
        item->g.set(20);
        item->m.set(0);
        // Starts zeroed, so lines the spec leaves out are written as code 0 with value 0.
        std::array<Line, 7> lines{};
        std::size_t k = 0;
        for (const Line& line : spec.lines) lines[k++] = line;
        const auto put = [&](int code, int value) {
            if (plain) {
                game::itemCell(*item, *game::findItemField(code)).set(value);
            } else {
                EXPECT_NE(writeItem(*item, &character(), code, value), game::kGuardSentinel) << "item code " << code;
            }
        };
        put(50, spec.tier);
        // Line n keeps its code under 31 + n and its value under 11 + n: a first line {147, 30}
        // writes 147 under 31 and 30 under 11.
        for (int n = 0; n < 7; ++n) put(31 + n, lines[static_cast<std::size_t>(n)].code);
        for (int n = 0; n < 7; ++n) put(11 + n, lines[static_cast<std::size_t>(n)].value);
        // Set before the check words below, so that they are computed from the item in its final
        // state.
        item->m.set(1);
        if (plain) {
            // A plain item needs no word computed from its contents: any first word will do as
            // long as the second is derived from it.
            item->ck.set(99);
            item->ck4.set(game::rankedCheckWord4(99));
        } else {
            item->ck.set(static_cast<std::uint32_t>(game::getItemCk2(item)));
            item->ck4.set(static_cast<std::uint32_t>(game::getItemCk4(item)));
        }
        keptItems.pushBack(item);
        return item;
    }
    // The item follows the hero's role, plain for a ranked hero and guarded otherwise. Unlike
    // learn and addBond, this leaves the hero's check words as they are.
    game::ItemObject* wear(game::HeroObject& hero, const ItemSpec& spec) {
        game::ItemObject* item = makeItem(spec, hero.battleRole.get() == game::HeroObject::kBattleRoleRanked);
        hero.it.pushBack(item);
        return item;
    }

    // By default the run has no partners and no buffs and builds the skills anew. Pass false for
    // buildSkills to reuse the bonus levels and granted skills of the last run.
    game::HeroUpcResult recompute(game::HeroObject& hero, const engine::RefVector<game::HeroObject>* partners = nullptr,
                                  bool buildSkills = true, const engine::RefVector<game::HotroObject>* buffs = nullptr,
                                  int element = 3) {
        return game::GameClass::updateHeroUpc(*player, &hero, partners, buildSkills, buffs, element);
    }

    int stat(const game::HeroObject& hero, game::HeroStat which) const { return hero.stat(which).get(); }

    std::unique_ptr<game::PlayerClass> player;
    engine::RefVector<game::HeroObject> keep;
    engine::RefVector<game::ItemObject> keptItems;
};

/// Every value a recompute leaves on a hero equals the other hero's.
inline void expectSameValues(const game::HeroObject& got, const game::HeroObject& want) {
    for (std::size_t n = 0; n < game::kHeroStatCount; ++n) EXPECT_EQ(got.stats[n].get(), want.stats[n].get()) << "stat " << n;
    for (std::size_t n = 0; n < got.potentialBonuses.size(); ++n) {
        EXPECT_EQ(got.potentialBonuses[n].get(), want.potentialBonuses[n].get()) << "potential bonus " << n;
    }
    EXPECT_EQ(got.waterEffectChance.get(), want.waterEffectChance.get());
    EXPECT_EQ(got.weaponLookId.get(), want.weaponLookId.get());
    EXPECT_EQ(got.weaponLookVariant.get(), want.weaponLookVariant.get());
    EXPECT_EQ(got.mountLookId.get(), want.mountLookId.get());
    EXPECT_EQ(got.upc.get(), want.upc.get());
}

}  // namespace testsupport
