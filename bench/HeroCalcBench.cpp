/*
 * Times GameClass::updateHeroUpc over a squad of five, once rebuilding skills and once keeping
 * them. A world object fills the player's definition tables, then builds heroes whose items,
 * skills and bonds refer to those definitions by number, using checked writers and stamping
 * checksums last. Each timed pass recomputes every hero and drains the autorelease pool, and the
 * summed clock time is turned into the reported counters.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/GuardedAccess.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/NhanduyenObject.h"
#include "core/PlayerClass.h"
#include "core/SkillObject.h"
#include "core/SkillObjectOpen.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/RefVector.h"
#include "items/GameClass.h"

// Recomputes a squad of five fully equipped heroes: every equipment cell worn with
// seven option lines (a complete set among them), special-cell, beast, mount, book and
// tier items, five skills, three bonds, eight meridians and potential points. Reported
// per recomputation and as a share of the 1/60 s frame.
namespace {

using namespace game;

constexpr int kSquad = 5;
constexpr int kSkillsPerHero = 5;
constexpr double kFrameSeconds = 1.0 / 60.0;
/// A squad recompute may take 0.1 % of a frame.
constexpr double kSquadBudgetSeconds = kFrameSeconds / 1000.0;

// One option line of an item: makeItem writes the code to slot 31 + k and the value to slot 11 +
// k.
struct Line {
    int code;
    int value;
};

// Owns everything a recomputation reads. The log sink is process-wide, so it is replaced for as
// long as this object lives and restored by the destructor; two of these alive at once would
// disturb each other's sink.
class SquadWorld {
public:
    SquadWorld() {
        // Log lines are dropped so that printing them does not enter the measured time.
        engine::Log::setSink([](const engine::LogLine&) {});
        player_ = std::make_unique<PlayerClass>();
        auto character = std::make_unique<CharObject>();
        character->sch.set(5);
        character->sit.set(9);
        character->id.set(2);
        // The character must be in place before makeHero runs, because every checked hero and item
        // write passes player_->character.
        player_->character = std::move(character);
        for (int type = 1; type <= 10; ++type) addHeroType(type, (type - 1) % 5 + 1);
        // Ids 101 to 109 get types 1 to 9, and 110 gets type 2 again, so two items share that
        // type. Ids 101 to 104 form group 1; the rest have group 0.
        for (int id = 101; id <= 110; ++id) addItemType(id, id - 100 <= 9 ? id - 100 : 2, id <= 104 ? 1 : 0, 20);
        addItemType(120, 32, 0, 10);
        addItemType(121, 45, 0, 10);
        addItemType(122, 10, 0, 10);
        addItemType(123, 12, 0, 10);
        addItemType(239, 39, 0, 10);
        // Skills 12000 to 12004 get hero type 0 and are the ones makeHero hands out; 12005 to
        // 12011 get hero type 2. Every third one, starting with 12000, has kind 10.
        for (int n = 0; n < 12; ++n) addSkill(12000 + n, n < kSkillsPerHero ? 0 : 2, n % 3 == 0 ? 10 : 0);
        for (int n = 0; n < kSquad; ++n) squad_.pushBack(makeHero(n + 1, n));
    }
    ~SquadWorld() {
        // Heroes go first, then the extra item references, then the player. The sink is restored
        // last, so anything logged during this teardown is still dropped.
        squad_.clear();
        items_.clear();
        player_.reset();
        engine::Log::resetSink();
    }

    PlayerClass& player() { return *player_; }
    engine::RefVector<HeroObject>& squad() { return squad_; }

private:
    void addHeroType(int type, int element) {
        HeroObjectOpen* definition = HeroObjectOpen::create();
        definition->i.set(type);
        definition->b.set(element);
        player_->heroDefs.setObject(type, definition);
    }
    void addItemType(int id, int type, int group, int power) {
        ItemObjectOpen* definition = ItemObjectOpen::create();
        definition->i.set(id);
        definition->t.set(type);
        definition->g.set(group);
        definition->z.set(power);
        player_->itemDefs.setObject(id, definition);
    }
    void addSkill(int id, int heroType, int kind) {
        SkillObjectOpen* skill = SkillObjectOpen::create();
        skill->i.set(id);
        skill->h.set(heroType);
        skill->t.set(kind);
        constexpr std::array<int, 5> kCodes{158, 3185, 176, 161, 154};
        for (std::size_t k = 0; k < kCodes.size(); ++k) {
            skill->u[k].set(kCodes[k]);
            skill->v[k].set(10 + static_cast<int>(k));
            // Only the first four entries have a place in the integer array n; the number for the
            // fifth goes into the float n5 below.
            if (k < 4) skill->n[k].set(2);
        }
        skill->n5.set(0.5f);
        // Computed from the finished skill, so any new field has to be set above this line.
        skill->staticCheck.set(getStaticCk(kStaticSkill, nullptr, nullptr, nullptr, skill, nullptr, nullptr));
        player_->skillDefs.setObject(id, skill);
    }

    void writeHero(HeroObject& hero, int code, int value, NhanduyenObject* bond = nullptr) {
        // The check is derived from the same code and value that are written, so the two must
        // change together. The bond is passed only for codes 111 to 113 and is null otherwise.
        hsxxxxxxxxxxxxt(code, &hero, player_->character.get(), value, accessorCheck(code, value), bond);
    }
    void writeItem(ItemObject& item, int code, int value) {
        // The writer receives code and value multiplied by kItemScale, while the check takes the
        // scaled code but the plain value. The check also reads item.a, so the definition id must
        // be set before the first write.
        const int scaled = code * kItemScale;
        sxxxxxxxxxxxxt(code, scaled, &item, player_->character.get(), value * kItemScale,
                       itemWriteCheck(code, scaled, value, item.a.get()));
    }

    ItemObject* makeItem(int definition, int cell, int element, int tier, const std::array<Line, 7>& lines) {
        ItemObject* item = ItemObject::create();
        item->a.set(definition);
        item->e.set(1);
        item->f.set(cell);
        item->d.set(element);
        item->s.set(7);
        item->g.set(20);
        writeItem(*item, 50, tier);
        // All seven slots are written each time. A shorter list is filled up with {0, 0}: with two
        // lines given, slots 33 to 37 and 13 to 17 receive zero.
        for (int k = 0; k < 7; ++k) {
            writeItem(*item, 31 + k, lines[static_cast<std::size_t>(k)].code);
            writeItem(*item, 11 + k, lines[static_cast<std::size_t>(k)].value);
        }
        item->m.set(1);
        // Both checksums are taken after the last field write; a field changed later would not be
        // reflected in them.
        item->ck.set(static_cast<std::uint32_t>(getItemCk2(item)));
        item->ck4.set(static_cast<std::uint32_t>(getItemCk4(item)));
        items_.pushBack(item);
        return item;
    }

    HeroObject* makeHero(int type, int slot) {
        HeroObject* hero = HeroObject::create();
        hero->a.set(type);
        writeHero(*hero, 10, 2);
        writeHero(*hero, 11, 60);
        writeHero(*hero, 16, 12345);
        writeHero(*hero, 59, 90);
        // Codes 51 to 58 get 300, 1200, 2100 and so on up to 6600, so no two of the eight are
        // equal.
        for (int k = 0; k < 8; ++k) writeHero(*hero, 51 + k, 300 + 900 * k);
        writeHero(*hero, 29, 4);
        for (int k = 0; k < 4; ++k) writeHero(*hero, 101 + k, k + 2);
        writeHero(*hero, 105, 0);
        writeHero(*hero, 106, 3);
        for (int k = 0; k < 4; ++k) hero->potentialPoints[static_cast<std::size_t>(k)].set(20 + 5 * k);
        for (int n = 0; n < 3; ++n) {
            NhanduyenObject* bond = NhanduyenObject::create();
            // The result stays within 1 to 5, the types used in the squad, and is never the hero's
            // own: type 1 gives 2, 3, 4 and type 5 gives 1, 2, 3.
            writeHero(*hero, 111, (type + n) % kSquad + 1, bond);
            writeHero(*hero, 112, n == 0 ? 158 : 3185, bond);
            writeHero(*hero, 113, 40 + n, bond);
            hero->bonds.pushBack(bond);
        }
        for (int n = 0; n < kSkillsPerHero; ++n) {
            SkillObject* skill = SkillObject::create();
            skill->a.set(12000 + n);
            skill->b.set(3 + n);
            hero->skills.pushBack(skill);
        }
        const std::array<Line, 7> full{{{147, 30}, {158, 200}, {176, 3}, {153, 20}, {161, 4}, {12000, 2}, {3158, 5}}};
        // Cells 0 to 9 take definitions 101 to 110 in order, all with the same seven lines. The
        // sixth line's code, 12000, is also the id of the hero's first skill.
        for (int cell = 0; cell <= 9; ++cell) hero->it.pushBack(makeItem(101 + cell, cell, cell % 5 + 1, 20, full));
        for (int cell = 32; cell <= 36; ++cell) {
            // Each of these five cells names a different skill of this hero: cell 32 names 12000
            // and cell 36 names 12004.
            hero->it.pushBack(makeItem(120, cell, 1, 1, {{{10, 0}, {12000 + cell - 32, 5}}}));
        }
        hero->it.pushBack(makeItem(121, 145, 1, 1, {{{20, 0}, {12006, 0}, {158, 50}, {176, 2}, {177, 3}, {161, 2}}}));
        hero->it.pushBack(makeItem(122, 10, 1, 1, {{{162, 5}, {158, 30}}}));
        hero->it.pushBack(makeItem(123, 40, 1, 1, {{{12007, 3}, {158, 10}, {159, 10}, {176, 1}}}));
        hero->it.pushBack(makeItem(239, 41, 1, 10, {{{5, 10000}, {158, 10}, {159, 10}, {176, 1}, {177, 1}, {3185, 2}}}));
        hero->i.set(slot + 1);
        hero->b.set(1000 + type);
        // Taken once the items, skills and bonds are attached and all fields are set, so the
        // checksums describe the complete hero.
        hero->ck.set(static_cast<std::uint32_t>(getHeroCk2(hero)));
        hero->ck4.set(static_cast<std::uint32_t>(getHeroCk4(hero)));
        return hero;
    }

    std::unique_ptr<PlayerClass> player_;
    engine::RefVector<HeroObject> squad_;
    engine::RefVector<ItemObject> items_;
};

/// Plain counters from the measured loop time: microseconds per recomputation and the
/// share of one 1/60 s frame that one hero and the whole squad take.
void report(benchmark::State& state, std::chrono::steady_clock::duration elapsed) {
    const double recomputations = static_cast<double>(state.iterations()) * kSquad;
    // Without a completed pass there is nothing to divide by, so no counters are set.
    if (recomputations <= 0.0) return;
    const double seconds = std::chrono::duration<double>(elapsed).count() / recomputations;
    state.counters["us_per_recompute"] = seconds * 1e6;
    state.counters["frame_pct_per_hero"] = 100.0 * seconds / kFrameSeconds;
    state.counters["frame_pct_squad"] = 100.0 * kSquad * seconds / kFrameSeconds;
    // A value of 1 means the squad uses exactly its budget of about 16.7 µs. At 2 µs per hero the
    // squad takes 10 µs, which gives 0.6 here and 0.06 for frame_pct_squad.
    state.counters["ratio_to_budget"] = kSquad * seconds / kSquadBudgetSeconds;
}

void recomputeSquad(benchmark::State& state, bool buildSkills) {
    engine::Director::reset();
    // Built once, outside the clock. The same heroes are recomputed on every pass, so later passes
    // work on objects that already hold earlier results.
    SquadWorld world;
    std::chrono::steady_clock::duration elapsed{};
    for (auto _ : state) {
        // This clock feeds the custom counters and covers the whole squad plus the pool drain,
        // which is why report divides by iterations times five.
        const auto start = std::chrono::steady_clock::now();
        for (HeroObject* hero : world.squad()) {
            const HeroUpcResult result = GameClass::updateHeroUpc(world.player(), hero, &world.squad(), buildSkills, nullptr, 3);
            benchmark::DoNotOptimize(result.upc);
        }
        // Replaced granted skills are released with the frame's pool, as in the game.
        engine::AutoreleasePool::instance().drain();
        elapsed += std::chrono::steady_clock::now() - start;
    }
    report(state, elapsed);
}

/// The hero screen's and a fresh unit's path: granted skills and bonus levels rebuilt.
void BM_RecomputeSquadBuildingSkills(benchmark::State& state) { recomputeSquad(state, true); }
BENCHMARK(BM_RecomputeSquadBuildingSkills)->Unit(benchmark::kMicrosecond);

/// The battle's once-a-second path while buffs run out.
void BM_RecomputeSquadKeepingSkills(benchmark::State& state) { recomputeSquad(state, false); }
BENCHMARK(BM_RecomputeSquadKeepingSkills)->Unit(benchmark::kMicrosecond);

}  // namespace
