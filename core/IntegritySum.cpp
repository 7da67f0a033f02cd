/*
 * Folds static data records into one wrapping 32-bit sum. Each overload seeds a CheckPolynomial
 * with the coefficients of its record kind and the record's id, feeds it the fields, and adds the
 * result to the shared sum_, with the static check where the record has one. Skills also pass the
 * running total through a float, so the order in which records are added can change the final
 * value.
 */
#include "core/IntegritySum.h"

#include <cmath>

#include "core/CheckPolynomial.h"
#include "core/CheckWord.h"
#include "core/GameConstants.h"

namespace game {
namespace {

namespace k = constants;

/// Truncation toward zero taken to 32 bits modulo 2^32, defined for every float.
std::uint32_t truncateToWord(float value) {
    // Converting a float outside the int64 range is undefined, so non-finite values and magnitudes
    // from 9.2e18 up, just under 2^63, give 0.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18f) return 0;
    // The step through int64 keeps negative values defined: -1.5 truncates to -1 and becomes
    // 4294967295, while 2^32 + 512 becomes 512.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
}

template <typename Cells>
void addAll(CheckPolynomial& p, const Cells& cells) {
    for (const auto& cell : cells) p.add(cell.get());
}

}  // namespace

void IntegritySum::add(const HeroObjectOpen& hero) {
    CheckPolynomial p(CheckCoefficients::from(k::kSumHero), hero.i.get());
    p.add(hero.i.get()).add(hero.b.get()).add(hero.g.get());
    sum_ += p.value();
}

void IntegritySum::add(const ItemObjectOpen& item) {
    CheckPolynomial p(CheckCoefficients::from(k::kSumItem), item.i.get());
    p.add(item.i.get()).add(item.t.get()).add(item.g.get()).add(item.z.get()).add(item.l.get());
    p.add(item.s.get()).add(item.v.get()).add(item.p.get()).add(item.r.get());
    sum_ += p.value() + checkWord(item.staticCheck.get());
}

void IntegritySum::add(const SkillObjectOpen& skill) {
    CheckPolynomial p(CheckCoefficients::from(k::kSumSkill), skill.i.get());
    p.add(skill.i.get()).add(skill.h.get()).add(skill.l.get()).add(skill.m.get()).add(skill.t.get()).add(skill.w.get());
    addAll(p, skill.u);
    addAll(p, skill.v);
    addAll(p, skill.n);
    p.add(skill.o.get()).add(skill.j.get()).add(skill.b.get()).add(skill.e.get()).add(skill.r.get());
    const std::uint32_t integral = sum_ + p.value();
    // A float holds 24 significant bits, so a larger total may be rounded here: 16777217 becomes
    // 16777216. The rounding covers everything summed so far, and doing this step in a wider type
    // would change the sum.
    const float real = static_cast<float>(integral) + static_cast<float>(k::kSumSkillStep) * std::floor(skill.n5.get());
    // This assigns rather than adds, since real already contains the previous sum_. The static
    // check joins after the truncation and so is not rounded by this call.
    sum_ = truncateToWord(real) + checkWord(skill.staticCheck.get());
}

void IntegritySum::add(const MonterObjectOpen& monter) {
    CheckPolynomial p(CheckCoefficients::from(k::kSumMonter), monter.i.get());
    p.add(monter.i.get()).add(monter.k.get());
    sum_ += p.value();
}

void IntegritySum::add(const NpcObjectOpen& npc) {
    CheckPolynomial p(CheckCoefficients::from(k::kSumNpc), npc.i.get());
    p.add(npc.i.get());
    addAll(p, npc.m);
    sum_ += p.value() + checkWord(npc.staticCheck.get());
}

void IntegritySum::add(const QuestObjectOpen& quest) {
    CheckPolynomial p(CheckCoefficients::from(k::kSumQuest), quest.i.get());
    p.add(quest.i.get()).add(quest.l.get()).add(quest.m.get()).add(quest.g.get());
    sum_ += p.value() + checkWord(quest.staticCheck.get());
}

void IntegritySum::add(const ArchiObjectOpen& archi) {
    CheckPolynomial p(CheckCoefficients::from(k::kSumArchi), archi.i.get());
    p.add(archi.i.get());
    addAll(p, archi.rewards);
    // valueCheck enters the polynomial like a field, whereas staticCheck is added outside it
    // through checkWord.
    p.add(archi.valueCheck.get());
    sum_ += p.value() + checkWord(archi.staticCheck.get());
}

void IntegritySum::add(const WorldObject& world) {
    CheckPolynomial p(CheckCoefficients::from(k::kSumWorld), world.i.get());
    p.add(world.i.get()).add(world.t.get()).add(world.l.get()).add(world.m.get());
    p.add(world.c1.get()).add(world.c2.get()).add(world.z.get());
    sum_ += p.value();
}

}  // namespace game
