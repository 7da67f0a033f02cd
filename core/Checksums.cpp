/*
 * Turns the cells of characters, items, heroes and other records into 32-bit check words, and
 * compares or stores the words kept on a record. The cells are read in a fixed order, run through
 * wrapping sums weighted by constant lists, and the resulting bits are handed back as int. Since
 * position decides a cell's weight in most formulas, reordering, adding or dropping a cell changes
 * the words that existing records carry. An item's `ck4` reads the stored `ck`, so `ck` must be
 * current first; its third word `u` can be adjusted one option line at a time.
 */
#include "core/Checksums.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "core/CheckPolynomial.h"
#include "core/GameConstants.h"

namespace game {
namespace {

namespace k = constants;

// Both lists are read by bare index below, entries 0 to 1 and 0 to 7, so their sizes are pinned
// here.
static_assert(std::size(k::kCkSummon) == 2);
static_assert(std::size(k::kCkItemThird) == 8);

// Keeps all 32 bits: 4294967295 comes back as -1, and casting to unsigned restores it.
int asWord(std::uint32_t value) { return static_cast<int>(value); }

// Serves both character words, which differ only in the coefficients passed in. `ck` and `ck4` are
// not among the cells, so neither word depends on the other. The id counts twice, as the factor on
// the weighted sum and as the sixth cell.
std::uint32_t characterWord(const CharObject& c, const CheckCoefficients& coefficients) {
    CheckPolynomial p(coefficients, c.id.get());
    p.add(c.hig.get()).add(c.hti.get()).add(c.ver.get()).add(c.x9.get()).add(c.x12.get()).add(c.id.get());
    p.add(c.lr.get()).add(c.rs.get()).add(c.lv.get()).add(c.exp.get()).add(c.aid.get());
    p.add(c.b1.get()).add(c.b2.get()).add(c.b3.get()).add(c.b4.get()).add(c.b5.get());
    p.add(c.tp.get()).add(c.idr.get()).add(c.matk.get()).add(c.mrou.get());
    p.add(c.mn.get()).add(c.gl.get()).add(c.glv.get()).add(c.vtl.get()).add(c.vvl.get()).add(c.ckh.get());
    p.add(c.isr1.get()).add(c.isr2.get()).add(c.sch.get());
    p.add(c.dtt.get()).add(c.dtv.get()).add(c.dti.get()).add(c.stt.get()).add(c.stv.get()).add(c.sti.get());
    p.add(c.cev.get()).add(c.sit.get()).add(c.tlid.get()).add(c.tlsc.get()).add(c.cno.get()).add(c.isgiftcode.get());
    p.add(c.cpb.get()).add(c.idx50.get()).add(c.dv1.get()).add(c.clo.get()).add(c.cas.get()).add(c.cah.get());
    p.add(c.cqt.get()).add(c.cet.get()).add(c.cin.get()).add(c.tc.get());
    p.add(c.iec.get()).add(c.ied.get()).add(c.csu.get()).add(c.ctp.get()).add(c.cktc.get());
    return p.value();
}

// With seven option lines this is 8 + 2 x 7 = 22 cells: six before the lines, a pair for each line
// and two after.
constexpr std::size_t kItemCheckedCells = 8 + 2 * ItemObject::kOptionLines;

// Both item words cover the same cells (the second adds `ck`): they are read once into
// a plain array and summed in one pass, since every worn item is verified on each
// recompute.
CheckSums itemSums(const ItemObject& item) {
    std::array<std::uint32_t, kItemCheckedCells> cells;
    auto cell = [](const auto& guarded) { return static_cast<std::uint32_t>(guarded.get()); };
    cells[0] = cell(item.a);
    cells[1] = cell(item.b);
    cells[2] = cell(item.z);
    cells[3] = cell(item.g);
    cells[4] = cell(item.d);
    cells[5] = cell(item.c);
    for (std::size_t line = 0; line < ItemObject::kOptionLines; ++line) {
        cells[6 + 2 * line] = cell(item.h[line]);
        cells[7 + 2 * line] = cell(item.i[line]);
    }
    cells[kItemCheckedCells - 2] = cell(item.m);
    cells[kItemCheckedCells - 1] = cell(item.s);
    // `of` also sets the count and the last cell, which lets itemWords append one more cell as if
    // all had been fed singly.
    return CheckSums::of(cells);
}

struct ItemWords {
    std::uint32_t ck2;
    std::uint32_t ck4;
};

ItemWords itemWords(const ItemObject& item) {
    CheckSums sums = itemSums(item);
    const std::uint32_t idFactor = checkIdFactor(item.a.get());
    const std::uint32_t ck2 = sums.value(CheckCoefficients::from(k::kCkItem2), idFactor);
    // Appends the `ck` stored on the item, not the `ck2` just computed, so `ck4` is right only
    // once `ck` has been stored. It must come after `ck2` is taken, or that word would cover
    // itself.
    sums.add(item.ck.get());
    return {ck2, sums.value(CheckCoefficients::from(k::kCkItem4), idFactor)};
}

struct HeroWords {
    std::uint32_t ck2;
    std::uint32_t ck4;
};

// Both words from one pass over the hero's cells: they differ only in their coefficients.
HeroWords heroWords(const HeroObject& hero) {
    const CheckCoefficients c2 = CheckCoefficients::from(k::kCkHero2);
    const CheckCoefficients c4 = CheckCoefficients::from(k::kCkHero4);
    CheckSums sums;
    const auto feed = [&sums](std::int32_t cell) { sums.add(static_cast<std::uint32_t>(cell)); };
    for (const std::int32_t cell : {hero.a.get(), hero.s.get(), hero.p.get(), hero.r.get(), hero.l.get(), hero.e.get()}) feed(cell);
    // The four lists run on in one numbering, so a change in the length of one shifts the weights
    // of everything after it.
    for (const auto& cell : hero.potentialLines) feed(cell.get());
    for (const auto& cell : hero.potentialPoints) feed(cell.get());
    for (const auto& cell : hero.bonusValues) feed(cell.get());
    for (const auto& cell : hero.meridians) feed(cell.get());
    feed(hero.i.get());
    const std::uint32_t idFactor = checkIdFactor(hero.a.get());
    HeroWords words{sums.value(c2, idFactor), sums.value(c4, idFactor)};
    // Each bond and skill adds its own small polynomial, with no id factor, times the type.
    const auto type = static_cast<std::uint32_t>(hero.a.get());
    // A part starts its own numbering at 0 and is multiplied by the type with its addend included,
    // so a bond or skill counts even when its cells are 0. The parts are only added up, so their
    // order in the lists does not matter. With type 0 they add nothing.
    const auto addPart = [&](std::initializer_list<std::int32_t> cells) {
        CheckSums part;
        for (const std::int32_t cell : cells) part.add(static_cast<std::uint32_t>(cell));
        // An id of 0 gives the factor 2 x 0 + 1 = 1, which leaves the weighted sum as it is.
        words.ck2 += type * part.value(c2, checkIdFactor(0));
        words.ck4 += type * part.value(c4, checkIdFactor(0));
    };
    for (const NhanduyenObject* bond : hero.bonds) addPart({bond->a.get(), bond->t.get(), bond->v.get()});
    for (const SkillObject* skill : hero.skills) addPart({skill->a.get(), skill->b.get()});
    return words;
}

/// A single-precision result taken to 32 bits modulo 2^32, defined for every float.
std::uint32_t floatToWord(float value) {
    // Converting a NaN or an infinity to an integer is undefined in C++, so these give 0.
    if (!std::isfinite(value)) return 0;
    // From 2^63 up every float is a multiple of 2^32, so its residue is 0.
    if (std::fabs(value) >= 9.2e18f) return 0;
    // The fraction is cut towards zero and negatives wrap through the signed 64-bit step: -3.7
    // becomes -3 and then 4294967293. Casting a negative float straight to unsigned would be
    // undefined.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
}

// Works in single precision, unlike the other words, because two of the cells are scaled by a real
// factor. Each addition rounds, so the order of the feeds is part of the formula: regrouping the
// sums or using double can change the result.
std::uint32_t skillWord(const SkillObjectOpen& skill) {
    const CheckCoefficients c = CheckCoefficients::from(k::kCkStatic);
    float sum = 0.0f;
    std::uint32_t index = 0;
    const auto feed = [&](std::int32_t cell) {
        // The weight is formed in wrapping unsigned arithmetic and only then made a float. The
        // kind takes index 0, so `skill.i` is weighted by base + step.
        sum += static_cast<float>(c.base + c.step * index) * static_cast<float>(cell);
        ++index;
    };
    feed(kStaticSkill);
    feed(skill.i.get());
    feed(skill.h.get());
    feed(skill.l.get());
    feed(skill.m.get());
    feed(skill.t.get());
    for (const auto& cell : skill.u) feed(cell.get());
    for (const auto& cell : skill.v) feed(cell.get());
    for (const auto& cell : skill.n) feed(cell.get());
    feed(skill.o.get());
    feed(skill.b.get());
    // Here `square` and `cross` are plain weights for two single cells; nothing is squared and no
    // neighbours are multiplied.
    sum += k::kCkStaticRealFactor * skill.n5.get() * static_cast<float>(c.square);
    sum += k::kCkStaticRealFactor * skill.s.get() * static_cast<float>(c.cross);
    const float idFactor = 2.0f * static_cast<float>(skill.i.get()) + 1.0f;
    return floatToWord(static_cast<float>(c.addend) + idFactor * sum);
}

// Reads only the definition that `kind` selects, so the other pointers may be null. The kind is
// fed as the first cell, which brings it into the word beside the id. The skill kind ends in the
// default branch, as getStaticCk handles it before calling here.
std::uint32_t staticWord(int kind, const ItemObjectOpen* item, const ArchiObjectOpen* archi, const QuestObjectOpen* quest,
                         const WorldObject* world, const NpcObjectOpen* npc) {
    const CheckCoefficients c = CheckCoefficients::from(k::kCkStatic);
    switch (kind) {
        case kStaticItem: {
            if (item == nullptr) return 0;
            CheckPolynomial p(c, item->i.get());
            p.add(kind).add(item->i.get()).add(item->t.get()).add(item->g.get()).add(item->l.get()).add(item->z.get());
            p.add(item->s.get()).add(item->v.get()).add(item->p.get()).add(item->r.get());
            return p.value();
        }
        case kStaticArchi: {
            if (archi == nullptr) return 0;
            CheckPolynomial p(c, archi->i.get());
            p.add(kind).add(archi->i.get());
            // Each reward takes a place, so the number of rewards decides the weights of the two
            // cells after them.
            for (const auto& cell : archi->rewards) p.add(cell.get());
            p.add(archi->done.get()).add(archi->claimed.get());
            return p.value();
        }
        case kStaticQuest: {
            if (quest == nullptr) return 0;
            CheckPolynomial p(c, quest->i.get());
            p.add(kind).add(quest->i.get()).add(quest->l.get()).add(quest->m.get()).add(quest->g.get());
            p.add(quest->claimed.get()).add(quest->completed.get()).add(quest->accepted.get());
            return p.value();
        }
        case kStaticWorld: {
            if (world == nullptr) return 0;
            CheckPolynomial p(c, world->i.get());
            p.add(kind).add(world->i.get()).add(world->t.get()).add(world->l.get()).add(world->m.get());
            p.add(world->c1.get()).add(world->z.get());
            return p.value();
        }
        case kStaticNpc: {
            if (npc == nullptr) return 0;
            CheckPolynomial p(c, npc->i.get());
            p.add(kind).add(npc->i.get());
            for (const auto& cell : npc->m) p.add(cell.get());
            return p.value();
        }
        default:
            return 0;
    }
}

}  // namespace

int getData2Ck(const CharObject* character) {
    return character != nullptr ? asWord(characterWord(*character, CheckCoefficients::from(k::kCkData2))) : 0;
}

int getData4Ck(const CharObject* character) {
    return character != nullptr ? asWord(characterWord(*character, CheckCoefficients::from(k::kCkData4))) : 0;
}

// The word itself may happen to be 0, so a 0 does not prove that the item was null.
int getItemCk2(const ItemObject* item) { return item != nullptr ? asWord(itemWords(*item).ck2) : 0; }

int getItemCk4(const ItemObject* item) { return item != nullptr ? asWord(itemWords(*item).ck4) : 0; }

int getHeroCk2(const HeroObject* hero) { return hero != nullptr ? asWord(heroWords(*hero).ck2) : 0; }

int getHeroCk4(const HeroObject* hero) { return hero != nullptr ? asWord(heroWords(*hero).ck4) : 0; }

// Covers the cells that change with the countdown and counter; the static word for a world covers
// a different set, and `i` and `z` are in both.
int getWorldCk(const WorldObject* world) {
    if (world == nullptr) return 0;
    CheckPolynomial p(CheckCoefficients::from(k::kCkWorld), world->i.get());
    p.add(world->i.get()).add(world->z.get()).add(world->countdown.get()).add(world->counter.get());
    return asWord(p.value());
}

int getSummonCk(const SummonObject* summon, int guard) {
    if (summon == nullptr || guard != kSummonCkGuard) return 0;
    std::uint32_t weighted = 0;
    std::uint32_t index = 0;
    for (const auto& cell : summon->data) {
        // A plain weighted sum: the cell at index 2 is weighted by the first constant plus twice
        // the second.
        weighted += (k::kCkSummon[0] + k::kCkSummon[1] * index) * static_cast<std::uint32_t>(cell.get());
        ++index;
    }
    // The first cell multiplies the whole sum, itself included, so a record whose first cell is 0
    // gives 0.
    return asWord(static_cast<std::uint32_t>(summon->data[0].get()) * weighted);
}

// Uses id 0, hence a factor of 1, and multiplies the finished word by the hero's `a` instead,
// addend included. A hero whose `a` is 0 gives 0.
int getUpcCk(const HeroObject* hero) {
    if (hero == nullptr) return 0;
    CheckPolynomial p(CheckCoefficients::from(k::kCkUpc), 0);
    for (std::size_t n = 0; n < kHeroStatCount; ++n) {
        const auto stat = static_cast<HeroStat>(n);
        // A skipped stat takes no place: the next one moves up into the gap, so skipping differs
        // from feeding a 0. Changes to these two stats leave the word as it was.
        if (stat == HeroStat::LifeRegenPerTurn || stat == HeroStat::ManaRegenPerTurn) continue;
        p.add(hero->stats[n].get());
    }
    p.add(hero->supportFlags[2].get()).add(hero->waterEffectChance.get());
    for (const auto& cell : hero->potentialBonuses) p.add(cell.get());
    return asWord(static_cast<std::uint32_t>(hero->a.get()) * p.value());
}

int getStaticCk(int kind, const ItemObjectOpen* item, const ArchiObjectOpen* archi, const QuestObjectOpen* quest,
                const SkillObjectOpen* skill, const WorldObject* world, const NpcObjectOpen* npc) {
    if (kind == kStaticSkill) return skill != nullptr ? asWord(skillWord(*skill)) : 0;
    return asWord(staticWord(kind, item, archi, quest, world, npc));
}

std::uint32_t itemLineTerm(const ItemObject& item, int line) {
    if (line < 0 || line >= ItemObject::kOptionLines) return 0;
    const auto* c = k::kCkItemThird;
    const auto code = static_cast<std::uint32_t>(item.h[static_cast<std::size_t>(line)].get());
    const auto value = static_cast<std::uint32_t>(item.i[static_cast<std::size_t>(line)].get());
    // Counted from 1, so that the place does not cancel its constants on the first line.
    const auto place = static_cast<std::uint32_t>(line + 1);
    return (value + c[0]) * (c[1] * code + c[2] * place) - (code + c[0]) * (c[7] * place);
}

// Codes and values are each summed without regard to line, so swapping two lines keeps this word,
// unlike the current ones. The constants list must hold at least twelve entries.
std::uint32_t sxxxxxxxxxxxxt222(const ItemObject& item, const CharObject& character) {
    const auto* w = k::kLegacyItemCk;
    const auto word = [](std::int32_t value) { return static_cast<std::uint32_t>(value); };
    std::uint32_t codes = 0;
    std::uint32_t values = 0;
    for (std::size_t line = 0; line < ItemObject::kOptionLines; ++line) {
        codes += word(item.h[line].get());
        values += word(item.i[line].get());
    }
    return w[0] * word(item.c.get()) + w[1] * codes + w[2] * values + w[3] * word(item.s.get()) +
           w[4] * word(item.a.get()) + w[5] * word(item.d.get()) + w[6] * word(item.b.get()) +
           w[7] * word(item.z.get()) + w[8] * word(item.g.get()) + w[9] * word(item.m.get()) +
           w[10] * word(character.sit.get()) + w[11] * word(character.sch.get());
}

// Computes `u` whole from the lines and from `g`, `a`, `s` and `m`. Taking a line out and putting
// it back covers only that line, so a change to one of those four cells needs this full
// computation.
std::uint32_t itemThirdCheck(const ItemObject& item) {
    const auto* c = k::kCkItemThird;
    std::uint32_t word = 0;
    for (int line = 0; line < ItemObject::kOptionLines; ++line) word += itemLineTerm(item, line);
    word += c[3] * static_cast<std::uint32_t>(item.g.get());
    word += static_cast<std::uint32_t>(item.a.get()) *
            (c[4] * static_cast<std::uint32_t>(item.s.get()) + c[5] * static_cast<std::uint32_t>(item.m.get()) + c[6]);
    return word;
}

// Must run while the line still holds its old code and value. If `u` is 100, the old share 30 and
// the new one 45, `u` goes to 70 here and to 115 when the line is put back. Wrapping below zero
// does no harm, as the later addition wraps back.
void takeOutItemLineTerm(ItemObject& item, int line) { item.u.set(item.u.get() - itemLineTerm(item, line)); }

// Expects the new code and value to be in place. `ck` and `ck4` cover the lines too and are not
// touched here.
void putBackItemLineTerm(ItemObject& item, int line) { item.u.set(item.u.get() + itemLineTerm(item, line)); }

// --- the two stored words

bool checkWordsHold(const CharObject& character) {
    return character.ck.get() == static_cast<std::uint32_t>(getData2Ck(&character)) &&
           character.ck4.get() == static_cast<std::uint32_t>(getData4Ck(&character));
}

// `ck4` is checked against the stored `ck`, so both must agree with the cells and with each other.
// The third word `u` is not tested.
bool checkWordsHold(const ItemObject& item) {
    const ItemWords words = itemWords(item);
    return item.ck.get() == words.ck2 && item.ck4.get() == words.ck4;
}

bool checkWordsHold(const HeroObject& hero) {
    const HeroWords words = heroWords(hero);
    return hero.ck.get() == words.ck2 && hero.ck4.get() == words.ck4;
}

void storeCheckWords(CharObject& character) {
    character.ck.set(static_cast<std::uint32_t>(getData2Ck(&character)));
    character.ck4.set(static_cast<std::uint32_t>(getData4Ck(&character)));
}

// The second word covers the first, so the first is stored first.
void storeCheckWords(ItemObject& item) {
    item.ck.set(itemWords(item).ck2);
    // Computed afresh, because the words from the line above were built on the `ck` that has just
    // been replaced.
    item.ck4.set(itemWords(item).ck4);
}

void storeCheckWords(HeroObject& hero) {
    // One pass is enough, since heroWords reads neither stored word.
    const HeroWords words = heroWords(hero);
    hero.ck.set(words.ck2);
    hero.ck4.set(words.ck4);
}

}  // namespace game
