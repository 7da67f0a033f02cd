/*
 * Times the item factory over 10,000 creations per pass, cycling through sixteen kinds of item.
 * Set-up builds a player with matching item definitions plus hero and skill tables. Each pass uses
 * a new factory, then releases its items inside the timed loop, so destruction is measured along
 * with creation. The random generator is seeded once before the loop, so passes continue one
 * sequence instead of repeating it.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "core/CharObject.h"
#include "core/CharacterFields.h"
#include "core/Checksums.h"
#include "core/GuardedAccess.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/SkillObjectOpen.h"
#include "engine/AutoreleasePool.h"
#include "engine/Random.h"
#include "engine/RefVector.h"
#include "items/FactoryChecks.h"
#include "items/ItemFactory.h"

namespace {

struct Kind {
    int id;
    int type;
    int group;
};
/// Equipment, set items, companions, books, boxes, tokens and hero links.
constexpr std::array<Kind, 16> kKinds{{
    {120, 1, 0},   {121, 2, 0},  {122, 5, 0},   {123, 11, 0},  {710, 1, 7},     {453, 6, 155}, {102, 3, 1},
    {212, 25, 0},  {234, 30, 0}, {245, 31, 0},  {558, 100, 0}, {852, 400, 0},   {663, 301, 0}, {671, 303, 0},
    {672, 305, 0}, {140, 20, 0},
}};

void addDefinition(game::PlayerClass& player, const Kind& kind) {
    game::ItemObjectOpen* def = game::ItemObjectOpen::create();
    def->i.set(kind.id);
    def->t.set(kind.type);
    def->g.set(kind.group);
    def->c.set(1);
    def->h.set(1);
    // Computed from the definition after its fields are set and before it is stored.
    def->staticCheck.set(game::getStaticCk(game::kStaticItem, def, nullptr, nullptr, nullptr, nullptr, nullptr));
    player.itemDefs.setObject(kind.id, def);
}

std::unique_ptr<game::PlayerClass> makePlayer() {
    auto player = std::make_unique<game::PlayerClass>();
    auto character = std::make_unique<game::CharObject>();
    character->sch.set(5);
    character->sit.set(9);
    character->id.set(2);
    // Named once because the write and its check must use the same code.
    constexpr int kLevelWrite = 11;
    game::gsxxxxxxxxxxxxt(kLevelWrite, character.get(), 40, game::accessorCheck(kLevelWrite, 40));
    player->character = std::move(character);
    for (const Kind& kind : kKinds) addDefinition(*player, kind);
    for (int id = 1; id <= 40; ++id) {
        game::HeroObjectOpen* hero = game::HeroObjectOpen::create();
        hero->i.set(id);
        player->heroDefs.setObject(id, hero);
    }
    // Skill ids run from 31100 to 31299, and h stays within the hero ids 1 to 40 defined above,
    // five skills for each. With id 45 the skill is 31145, h is 6, l is 55 and t is 0.
    for (int id = 0; id < 200; ++id) {
        game::SkillObjectOpen* skill = game::SkillObjectOpen::create();
        skill->i.set(31100 + id);
        skill->h.set(1 + id % 40);
        skill->l.set(10 + id % 90);
        skill->t.set(id % 3);
        skill->m.set(20);
        skill->staticCheck.set(game::getStaticCk(game::kStaticSkill, nullptr, nullptr, nullptr, skill, nullptr, nullptr));
        player->skillDefs.setObject(skill->i.get(), skill);
    }
    return player;
}

/// 10,000 items of mixed categories, kept by the caller (no bag room is needed).
void BM_CreateTenThousandMixedItems(benchmark::State& state) {
    auto player = makePlayer();
    engine::Random::seed(99);
    for (auto _ : state) {
        engine::RefVector<game::ItemObject> made;
        game::ItemFactory factory(*player);
        for (int n = 0; n < 10000; ++n) {
            // Sixteen divides 10,000, so each kind is requested exactly 625 times per pass.
            const Kind& kind = kKinds[static_cast<std::size_t>(n) % kKinds.size()];
            // Seven and sixteen share no factor, so roll mode 10 reaches every kind in turn
            // instead of always hitting the same few.
            const int rollMode = n % 7 == 0 ? 10 : 0;
            // rollMode and the kind's id also feed the first check, so a change to these arguments
            // has to be made in both places.
            game::ItemObject* item =
                factory.newItem(player->itemDefs.objectForKey(kind.id), 1, 1, 1, true, 0, rollMode,
                                game::newItemFirstCheck(0, 1, rollMode, kind.id), 0, game::newItemSecondCheck(0));
            if (item != nullptr) made.pushBack(item);
        }
        benchmark::DoNotOptimize(made.size());
        // The vector's references go first and the pool's next, so the items of one pass do not
        // pile up into the following one.
        made.clear();
        engine::AutoreleasePool::instance().drain();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_CreateTenThousandMixedItems)->Unit(benchmark::kMillisecond);

}  // namespace
