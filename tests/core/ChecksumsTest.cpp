#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/Checksums.h"
#include "support/EngineTest.h"

using namespace game;

namespace {

template <typename T>
void bump(Cell<T>& cell) {
    if constexpr (std::is_same_v<T, bool>) {
        cell.set(!cell.get());
    } else {
        cell.set(cell.get() + 1);
    }
}

/// One change of one cell of a record, named for the trace.
template <typename Record>
struct Change {
    std::string name;
    std::function<void(Record&)> apply;
};

template <typename Record>
using Word = std::function<int(Record&)>;

/// Every covered change moves the word; every uncovered one leaves it.
template <typename Record>
void expectCoverage(const std::function<Record*()>& make, const Word<Record>& word,
                    const std::vector<Change<Record>>& covered, const std::vector<Change<Record>>& uncovered) {
    for (const auto& change : covered) {
        SCOPED_TRACE("covered " + change.name);
        Record* record = make();
        const int before = word(*record);
        change.apply(*record);
        EXPECT_NE(word(*record), before);
    }
    for (const auto& change : uncovered) {
        SCOPED_TRACE("uncovered " + change.name);
        Record* record = make();
        const int before = word(*record);
        change.apply(*record);
        EXPECT_EQ(word(*record), before);
    }
}

#define CELL_CHANGE(Record, field) Change<Record>{#field, [](Record& r) { bump(r.field); }}

class Checksums : public testsupport::EngineTest {};

// --- character

std::vector<Change<CharObject>> characterCovered() {
    using C = CharObject;
    return {CELL_CHANGE(C, hig),  CELL_CHANGE(C, hti),   CELL_CHANGE(C, ver),  CELL_CHANGE(C, x9),   CELL_CHANGE(C, x12),
            CELL_CHANGE(C, id),   CELL_CHANGE(C, lr),    CELL_CHANGE(C, rs),   CELL_CHANGE(C, lv),   CELL_CHANGE(C, exp),
            CELL_CHANGE(C, aid),  CELL_CHANGE(C, b1),    CELL_CHANGE(C, b2),   CELL_CHANGE(C, b3),   CELL_CHANGE(C, b4),
            CELL_CHANGE(C, b5),   CELL_CHANGE(C, tp),    CELL_CHANGE(C, idr),  CELL_CHANGE(C, matk), CELL_CHANGE(C, mrou),
            CELL_CHANGE(C, mn),   CELL_CHANGE(C, gl),    CELL_CHANGE(C, glv),  CELL_CHANGE(C, vtl),  CELL_CHANGE(C, vvl),
            CELL_CHANGE(C, ckh),  CELL_CHANGE(C, isr1),  CELL_CHANGE(C, isr2), CELL_CHANGE(C, sch),  CELL_CHANGE(C, dtt),
            CELL_CHANGE(C, dtv),  CELL_CHANGE(C, dti),   CELL_CHANGE(C, stt),  CELL_CHANGE(C, stv),  CELL_CHANGE(C, sti),
            CELL_CHANGE(C, cev),  CELL_CHANGE(C, sit),   CELL_CHANGE(C, tlid), CELL_CHANGE(C, tlsc), CELL_CHANGE(C, cno),
            CELL_CHANGE(C, isgiftcode), CELL_CHANGE(C, cpb), CELL_CHANGE(C, idx50), CELL_CHANGE(C, dv1), CELL_CHANGE(C, clo),
            CELL_CHANGE(C, cas),  CELL_CHANGE(C, cah),   CELL_CHANGE(C, cqt),  CELL_CHANGE(C, cet),  CELL_CHANGE(C, cin),
            CELL_CHANGE(C, tc),   CELL_CHANGE(C, iec),   CELL_CHANGE(C, ied),  CELL_CHANGE(C, csu),  CELL_CHANGE(C, ctp),
            CELL_CHANGE(C, cktc)};
}

std::vector<Change<CharObject>> characterUncovered() {
    using C = CharObject;
    return {CELL_CHANGE(C, cntd), CELL_CHANGE(C, cnch), CELL_CHANGE(C, trd), CELL_CHANGE(C, ina), CELL_CHANGE(C, lmr),
            CELL_CHANGE(C, cll), CELL_CHANGE(C, map), CELL_CHANGE(C, maps), CELL_CHANGE(C, stc), CELL_CHANGE(C, mout),
            CELL_CHANGE(C, vout), CELL_CHANGE(C, timevideo), CELL_CHANGE(C, tism), CELL_CHANGE(C, ck4), CELL_CHANGE(C, ck),
            CELL_CHANGE(C, checkValue), CELL_CHANGE(C, lc), CELL_CHANGE(C, lcck), CELL_CHANGE(C, tbs), CELL_CHANGE(C, tbsck),
            CELL_CHANGE(C, t609), CELL_CHANGE(C, t610), CELL_CHANGE(C, t611), CELL_CHANGE(C, t612), CELL_CHANGE(C, t613),
            CELL_CHANGE(C, tck),
            {"name", [](C& c) { c.name.set("Another name"); }},
            {"check text", [](C& c) { c.checkText.set("12345"); }}};
}

TEST_F(Checksums, CharacterWordsCoverExactlyTheirFiftySixFields) {
    ASSERT_EQ(characterCovered().size(), 56u);
    std::vector<std::unique_ptr<CharObject>> keep;
    const std::function<CharObject*()> make = [&keep] {
        keep.push_back(std::make_unique<CharObject>());
        CharObject& c = *keep.back();
        c.id.set(1);
        c.mn.set(123456);
        c.lv.set(-90);
        c.hti.set(4000000000u);
        c.name.set("Hero");
        return &c;
    };
    expectCoverage<CharObject>(make, [](CharObject& c) { return getData2Ck(&c); }, characterCovered(), characterUncovered());
    expectCoverage<CharObject>(make, [](CharObject& c) { return getData4Ck(&c); }, characterCovered(), characterUncovered());
    CharObject* c = make();
    EXPECT_NE(getData2Ck(c), getData4Ck(c));
    EXPECT_EQ(getData2Ck(nullptr), 0);
}

// --- item

ItemObject* makeItem() {
    ItemObject* item = ItemObject::create();
    item->a.set(231);
    item->b.set(90017);
    item->z.set(-5);
    item->g.set(215);
    item->d.set(3);
    item->c.set(77);
    for (int line = 0; line < ItemObject::kOptionLines; ++line) {
        item->h[static_cast<std::size_t>(line)].set(1000 + 37 * line);
        item->i[static_cast<std::size_t>(line)].set(-300 + 11 * line);
    }
    item->m.set(90);
    item->s.set(12);
    return item;
}

std::vector<Change<ItemObject>> optionChanges() {
    std::vector<Change<ItemObject>> changes;
    for (std::size_t line = 0; line < ItemObject::kOptionLines; ++line) {
        changes.push_back({"h" + std::to_string(line + 1), [line](ItemObject& r) { bump(r.h[line]); }});
        changes.push_back({"i" + std::to_string(line + 1), [line](ItemObject& r) { bump(r.i[line]); }});
    }
    return changes;
}

template <typename T>
std::vector<T> joined(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Checksums, ItemWordsCoverTheirCellsAndNotPlaceOrState) {
    using I = ItemObject;
    const auto shared = joined(optionChanges(), {CELL_CHANGE(I, a), CELL_CHANGE(I, b), CELL_CHANGE(I, z), CELL_CHANGE(I, g),
                                                 CELL_CHANGE(I, d), CELL_CHANGE(I, c), CELL_CHANGE(I, m), CELL_CHANGE(I, s)});
    const std::vector<Change<I>> placeAndState{CELL_CHANGE(I, f), CELL_CHANGE(I, e), CELL_CHANGE(I, u), CELL_CHANGE(I, ck4)};
    expectCoverage<I>(makeItem, [](I& r) { return getItemCk2(&r); }, shared, joined(placeAndState, {CELL_CHANGE(I, ck)}));
    expectCoverage<I>(makeItem, [](I& r) { return getItemCk4(&r); }, joined(shared, {CELL_CHANGE(I, ck)}), placeAndState);
    expectCoverage<I>(makeItem, [](I& r) { return static_cast<int>(itemThirdCheck(r)); },
                      joined(optionChanges(), {CELL_CHANGE(I, g), CELL_CHANGE(I, a), CELL_CHANGE(I, s), CELL_CHANGE(I, m)}),
                      joined(placeAndState, {CELL_CHANGE(I, b), CELL_CHANGE(I, z), CELL_CHANGE(I, d), CELL_CHANGE(I, c),
                                             CELL_CHANGE(I, ck)}));
}

TEST_F(Checksums, SwappingTwoOptionLinesChangesAllThreeItemWords) {
    ItemObject* item = makeItem();
    const int ck2 = getItemCk2(item);
    const int ck4 = getItemCk4(item);
    const std::uint32_t u = itemThirdCheck(*item);
    const int h = item->h[1].get();
    const int i = item->i[1].get();
    item->h[1].set(item->h[4].get());
    item->i[1].set(item->i[4].get());
    item->h[4].set(h);
    item->i[4].set(i);
    EXPECT_NE(getItemCk2(item), ck2);
    EXPECT_NE(getItemCk4(item), ck4);
    EXPECT_NE(itemThirdCheck(*item), u);
}

TEST_F(Checksums, LineTermsMoveTheThirdWordAsAFreshComputationDoes) {
    ItemObject* item = makeItem();
    item->u.set(itemThirdCheck(*item));
    for (int line = 0; line < ItemObject::kOptionLines; ++line) {
        SCOPED_TRACE(line);
        takeOutItemLineTerm(*item, line);
        item->i[static_cast<std::size_t>(line)].set(7000 + line);
        item->h[static_cast<std::size_t>(line)].set(-40 * line);
        putBackItemLineTerm(*item, line);
        EXPECT_EQ(item->u.get(), itemThirdCheck(*item));
    }
}

TEST_F(Checksums, RecordsOfAnotherIdWithEqualCellsGetOtherWords) {
    ItemObject* first = makeItem();
    ItemObject* second = makeItem();
    second->a.set(232);
    EXPECT_NE(getItemCk2(first), getItemCk2(second));
    EXPECT_NE(getItemCk4(first), getItemCk4(second));
}

// --- hero

HeroObject* makeHero() {
    HeroObject* hero = HeroObject::create();
    hero->a.set(17);
    hero->b.set(5);
    hero->l.set(1234);
    hero->e.set(-99999);
    hero->meridians[3].set(55);
    hero->potentialPoints[2].set(8);
    for (std::size_t n = 0; n < kHeroStatCount; ++n) hero->stats[n].set(static_cast<int>(100 + n));
    return hero;
}

HeroObject* makeHeroWithBondsAndSkills() {
    HeroObject* hero = makeHero();
    for (int n = 0; n < 3; ++n) {
        NhanduyenObject* bond = NhanduyenObject::create();
        bond->a.set(20 + n);
        bond->t.set(3);
        bond->v.set(500 * n);
        hero->bonds.pushBack(bond);
        SkillObject* skill = SkillObject::create();
        skill->a.set(1700 + n);
        skill->b.set(4);
        hero->skills.pushBack(skill);
    }
    return hero;
}

std::vector<Change<HeroObject>> heroOwnCells() {
    using H = HeroObject;
    std::vector<Change<H>> changes{CELL_CHANGE(H, a), CELL_CHANGE(H, s), CELL_CHANGE(H, p), CELL_CHANGE(H, r),
                                   CELL_CHANGE(H, l), CELL_CHANGE(H, e), CELL_CHANGE(H, i)};
    for (std::size_t n = 0; n < 4; ++n) {
        changes.push_back({"p" + std::to_string(n + 1), [n](H& h) { bump(h.potentialLines[n]); }});
        changes.push_back({"t" + std::to_string(n + 1), [n](H& h) { bump(h.potentialPoints[n]); }});
    }
    for (std::size_t n = 0; n < 2; ++n) changes.push_back({"b" + std::to_string(n + 1), [n](H& h) { bump(h.bonusValues[n]); }});
    for (std::size_t n = 0; n < 8; ++n) changes.push_back({"k" + std::to_string(n + 1), [n](H& h) { bump(h.meridians[n]); }});
    return changes;
}

TEST_F(Checksums, HeroWordsCoverOwnCellsBondsAndSkills) {
    using H = HeroObject;
    auto covered = joined(heroOwnCells(), {
        {"bond linked type", [](H& h) { bump(h.bonds[1]->a); }},
        {"bond kind", [](H& h) { bump(h.bonds[2]->t); }},
        {"bond value", [](H& h) { bump(h.bonds[0]->v); }},
        {"skill id", [](H& h) { bump(h.skills[1]->a); }},
        {"skill level", [](H& h) { bump(h.skills[2]->b); }},
        {"one bond less", [](H& h) { h.bonds.erase(0); }},
        {"one skill more", [](H& h) { h.skills.pushBack(SkillObject::create()); }},
    });
    const std::vector<Change<H>> uncovered{
        CELL_CHANGE(H, b), CELL_CHANGE(H, ck), CELL_CHANGE(H, ck4), CELL_CHANGE(H, upc), CELL_CHANGE(H, battleRole),
        {"a derived stat", [](H& h) { bump(h.stat(HeroStat::MaxLife)); }},
        {"a potential bonus", [](H& h) { bump(h.potentialBonuses[0]); }},
        {"a skill's bonus levels", [](H& h) { bump(h.skills[0]->bonusLevels); }},
        {"a worn item", [](H& h) { h.it.pushBack(ItemObject::create()); }},
        {"a granted skill", [](H& h) { h.grantedSkills.pushBack(SkillObject::create()); }},
    };
    expectCoverage<H>(makeHeroWithBondsAndSkills, [](H& h) { return getHeroCk2(&h); }, covered, uncovered);
    expectCoverage<H>(makeHeroWithBondsAndSkills, [](H& h) { return getHeroCk4(&h); }, covered, uncovered);
}

TEST_F(Checksums, HeroWithoutBondsAndSkillsIsCheckedOnItsOwnCells) {
    HeroObject* plain = makeHero();
    HeroObject* rich = makeHeroWithBondsAndSkills();
    EXPECT_NE(getHeroCk2(plain), getHeroCk2(rich));
    rich->bonds.clear();
    rich->skills.clear();
    EXPECT_EQ(getHeroCk2(plain), getHeroCk2(rich));
    EXPECT_EQ(getHeroCk4(plain), getHeroCk4(rich));
    expectCoverage<HeroObject>(makeHero, [](HeroObject& h) { return getHeroCk2(&h); }, heroOwnCells(), {});
}

TEST_F(Checksums, UpgradeWordCoversDerivedStatsButNotTheTurnRegeneration) {
    using H = HeroObject;
    std::vector<Change<H>> covered{CELL_CHANGE(H, a), CELL_CHANGE(H, waterEffectChance),
                                   {"third support flag", [](H& h) { bump(h.supportFlags[2]); }}};
    for (std::size_t n = 0; n < kHeroStatCount; ++n) {
        const auto stat = static_cast<HeroStat>(n);
        if (stat == HeroStat::LifeRegenPerTurn || stat == HeroStat::ManaRegenPerTurn) continue;
        covered.push_back({"stat " + std::to_string(n), [n](H& h) { bump(h.stats[n]); }});
    }
    for (std::size_t n = 0; n < 4; ++n) covered.push_back({"bonus " + std::to_string(n), [n](H& h) { bump(h.potentialBonuses[n]); }});
    const std::vector<Change<H>> uncovered{
        {"life per turn", [](H& h) { bump(h.stat(HeroStat::LifeRegenPerTurn)); }},
        {"mana per turn", [](H& h) { bump(h.stat(HeroStat::ManaRegenPerTurn)); }},
        {"first support flag", [](H& h) { bump(h.supportFlags[0]); }},
        {"second support flag", [](H& h) { bump(h.supportFlags[1]); }},
        CELL_CHANGE(H, l), CELL_CHANGE(H, b),
        {"potential points", [](H& h) { bump(h.potentialPoints[0]); }},
    };
    expectCoverage<H>(makeHero, [](H& h) { return getUpcCk(&h); }, covered, uncovered);
}

// --- world, summon and definitions

TEST_F(Checksums, WorldWordCoversIdOrderAndProgress) {
    using W = WorldObject;
    const std::function<W*()> make = [] {
        W* world = W::create();
        world->i.set(61);
        world->z.set(4);
        world->countdown.set(300);
        world->counter.set(2);
        return world;
    };
    expectCoverage<W>(make, [](W& w) { return getWorldCk(&w); },
                      {CELL_CHANGE(W, i), CELL_CHANGE(W, z), CELL_CHANGE(W, countdown), CELL_CHANGE(W, counter)},
                      {CELL_CHANGE(W, t), CELL_CHANGE(W, l), CELL_CHANGE(W, m), CELL_CHANGE(W, c1), CELL_CHANGE(W, x),
                       CELL_CHANGE(W, progressCheck), CELL_CHANGE(W, staticCheck)});
}

TEST_F(Checksums, SummonWordCoversItsSixteenDataCellsUnderTheFixedGuard) {
    using S = SummonObject;
    const std::function<S*()> make = [] {
        S* summon = S::create();
        for (std::size_t n = 0; n < S::kDataCells; ++n) summon->data[n].set(static_cast<int>(3 * n + 11));
        return summon;
    };
    std::vector<Change<S>> covered;
    for (std::size_t n = 0; n < S::kDataCells; ++n) covered.push_back({"cell " + std::to_string(n), [n](S& s) { bump(s.data[n]); }});
    expectCoverage<S>(make, [](S& s) { return getSummonCk(&s, kSummonCkGuard); }, covered, {CELL_CHANGE(S, check)});
    S* summon = make();
    EXPECT_NE(getSummonCk(summon, kSummonCkGuard), 0);
    for (const int guard : {0, 1, 3, -2}) {
        SCOPED_TRACE(guard);
        EXPECT_EQ(getSummonCk(summon, guard), 0);
    }
}

TEST_F(Checksums, StaticWordsCoverTheFieldsOfTheirKind) {
    {
        using D = ItemObjectOpen;
        const std::function<D*()> make = [] { D* d = D::create(); d->i.set(431); d->t.set(5); return d; };
        expectCoverage<D>(make, [](D& d) { return getStaticCk(kStaticItem, &d, nullptr, nullptr, nullptr, nullptr, nullptr); },
                          {CELL_CHANGE(D, i), CELL_CHANGE(D, t), CELL_CHANGE(D, g), CELL_CHANGE(D, l), CELL_CHANGE(D, z),
                           CELL_CHANGE(D, s), CELL_CHANGE(D, v), CELL_CHANGE(D, p), CELL_CHANGE(D, r)},
                          {CELL_CHANGE(D, a), CELL_CHANGE(D, c), CELL_CHANGE(D, h), CELL_CHANGE(D, k), CELL_CHANGE(D, staticCheck)});
    }
    {
        using D = ArchiObjectOpen;
        const std::function<D*()> make = [] { D* d = D::create(); d->i.set(12); return d; };
        std::vector<Change<D>> covered{CELL_CHANGE(D, i), CELL_CHANGE(D, done), CELL_CHANGE(D, claimed)};
        for (std::size_t n = 0; n < D::kRewardSlots; ++n) covered.push_back({"i" + std::to_string(n + 1), [n](D& d) { bump(d.rewards[n]); }});
        expectCoverage<D>(make, [](D& d) { return getStaticCk(kStaticArchi, nullptr, &d, nullptr, nullptr, nullptr, nullptr); },
                          covered, {CELL_CHANGE(D, valueCheck), CELL_CHANGE(D, staticCheck)});
    }
    {
        using D = QuestObjectOpen;
        const std::function<D*()> make = [] { D* d = D::create(); d->i.set(3); return d; };
        expectCoverage<D>(make, [](D& d) { return getStaticCk(kStaticQuest, nullptr, nullptr, &d, nullptr, nullptr, nullptr); },
                          {CELL_CHANGE(D, i), CELL_CHANGE(D, l), CELL_CHANGE(D, m), CELL_CHANGE(D, g), CELL_CHANGE(D, claimed),
                           CELL_CHANGE(D, completed), CELL_CHANGE(D, accepted)},
                          {CELL_CHANGE(D, staticCheck)});
    }
    {
        using D = SkillObjectOpen;
        const std::function<D*()> make = [] { D* d = D::create(); d->i.set(1701); d->n5.set(1.5f); d->s.set(3.5f); return d; };
        std::vector<Change<D>> covered{CELL_CHANGE(D, i), CELL_CHANGE(D, h), CELL_CHANGE(D, l), CELL_CHANGE(D, m),
                                       CELL_CHANGE(D, t), CELL_CHANGE(D, o), CELL_CHANGE(D, b), CELL_CHANGE(D, n5),
                                       CELL_CHANGE(D, s)};
        for (std::size_t n = 0; n < 5; ++n) {
            covered.push_back({"u" + std::to_string(n + 1), [n](D& d) { bump(d.u[n]); }});
            covered.push_back({"v" + std::to_string(n + 1), [n](D& d) { bump(d.v[n]); }});
        }
        for (std::size_t n = 0; n < 4; ++n) covered.push_back({"n" + std::to_string(n + 1), [n](D& d) { bump(d.n[n]); }});
        expectCoverage<D>(make, [](D& d) { return getStaticCk(kStaticSkill, nullptr, nullptr, nullptr, &d, nullptr, nullptr); },
                          covered,
                          {CELL_CHANGE(D, j), CELL_CHANGE(D, r), CELL_CHANGE(D, e), CELL_CHANGE(D, w),
                           CELL_CHANGE(D, remainingCooldown), CELL_CHANGE(D, bonusCell), CELL_CHANGE(D, staticCheck)});
    }
    {
        using D = WorldObject;
        const std::function<D*()> make = [] { D* d = D::create(); d->i.set(61); return d; };
        expectCoverage<D>(make, [](D& d) { return getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, &d, nullptr); },
                          {CELL_CHANGE(D, i), CELL_CHANGE(D, t), CELL_CHANGE(D, l), CELL_CHANGE(D, m), CELL_CHANGE(D, c1),
                           CELL_CHANGE(D, z)},
                          {CELL_CHANGE(D, c2), CELL_CHANGE(D, x), CELL_CHANGE(D, y), CELL_CHANGE(D, countdown),
                           CELL_CHANGE(D, counter), CELL_CHANGE(D, progressCheck)});
    }
    {
        using D = NpcObjectOpen;
        const std::function<D*()> make = [] { D* d = D::create(); d->i.set(8); return d; };
        std::vector<Change<D>> covered{CELL_CHANGE(D, i)};
        for (std::size_t n = 0; n < D::kFunctions; ++n) covered.push_back({"m" + std::to_string(n + 1), [n](D& d) { bump(d.m[n]); }});
        expectCoverage<D>(make, [](D& d) { return getStaticCk(kStaticNpc, nullptr, nullptr, nullptr, nullptr, nullptr, &d); },
                          covered, {CELL_CHANGE(D, a), CELL_CHANGE(D, b), CELL_CHANGE(D, s), CELL_CHANGE(D, staticCheck)});
    }
}

TEST_F(Checksums, StaticWordOfAnUnknownKindOrMissingDefinitionIsZero) {
    ItemObjectOpen* item = ItemObjectOpen::create();
    item->i.set(5);
    ASSERT_NE(getStaticCk(kStaticItem, item, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    for (const int kind : {0, 7, -1}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(getStaticCk(kind, item, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    }
    EXPECT_EQ(getStaticCk(kStaticQuest, item, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(Checksums, SkillWordStaysDefinedForExtremeRealFields) {
    SkillObjectOpen* skill = SkillObjectOpen::create();
    skill->i.set(2'000'000'000);
    for (const float real : {1e30f, -1e30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        skill->s.set(real);
        // Reaching here without a sanitizer report is the test; the word must be repeatable.
        EXPECT_EQ(getStaticCk(kStaticSkill, nullptr, nullptr, nullptr, skill, nullptr, nullptr),
                  getStaticCk(kStaticSkill, nullptr, nullptr, nullptr, skill, nullptr, nullptr));
    }
}

}  // namespace
