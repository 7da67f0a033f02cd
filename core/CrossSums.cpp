#include "core/CrossSums.h"

#include <array>
#include <iterator>

#include "core/GameConstants.h"

namespace game {
namespace {

namespace k = constants;

static_assert(std::size(k::kLmrWeights) == 5);
static_assert(std::size(k::kLmrBase) == 4);
static_assert(std::size(k::kCllWeights) == 2);
static_assert(std::size(k::kCllBase) == 3);

constexpr std::array kLmrTerms{LmrTerm::Premium, LmrTerm::HonourFirst, LmrTerm::HonourSecond, LmrTerm::ResetCount,
                               LmrTerm::AccountId};
constexpr std::array kCllTerms{CllTerm::Level, CllTerm::Experience};

std::uint32_t raw(std::int32_t cell) { return static_cast<std::uint32_t>(cell); }

std::uint32_t idFactor(const CharObject& c) { return 2u * raw(c.id.get()) + 1u; }

std::uint32_t lmrCell(const CharObject& c, LmrTerm term) {
    switch (term) {
        case LmrTerm::Premium: return raw(c.mn.get());
        case LmrTerm::HonourFirst: return raw(c.vvl.get());
        case LmrTerm::HonourSecond: return raw(c.vtl.get());
        case LmrTerm::ResetCount: return raw(c.rs.get());
        case LmrTerm::AccountId: return raw(c.aid.get());
    }
    return 0;
}

std::uint32_t cllCell(const CharObject& c, CllTerm term) {
    return term == CllTerm::Level ? raw(c.lv.get()) : raw(c.exp.get());
}

}  // namespace

std::uint32_t lmrTerm(const CharObject& character, LmrTerm term) {
    const std::uint32_t weight = k::kLmrWeights[static_cast<std::size_t>(term)];
    return (weight * lmrCell(character, term) + k::kLmrBase[0] * raw(character.ver.get())) * idFactor(character);
}

std::uint32_t computeLmr(const CharObject& character) {
    std::uint32_t sum = k::kLmrBase[1] * raw(character.idr.get()) + k::kLmrBase[2] * raw(character.id.get()) + k::kLmrBase[3];
    for (const LmrTerm term : kLmrTerms) sum += lmrTerm(character, term);
    return sum;
}

void takeOutLmrTerm(CharObject& character, LmrTerm term) { character.lmr.set(character.lmr.get() - lmrTerm(character, term)); }

void putBackLmrTerm(CharObject& character, LmrTerm term) { character.lmr.set(character.lmr.get() + lmrTerm(character, term)); }

std::uint32_t cllTerm(const CharObject& character, CllTerm term) {
    return k::kCllWeights[static_cast<std::size_t>(term)] * cllCell(character, term) * idFactor(character);
}

std::uint32_t computeCll(const CharObject& character) {
    std::uint32_t sum = k::kCllBase[0] * raw(character.idr.get()) + k::kCllBase[1] * raw(character.id.get()) + k::kCllBase[2];
    for (const CllTerm term : kCllTerms) sum += cllTerm(character, term);
    return sum;
}

void takeOutCllTerm(CharObject& character, CllTerm term) { character.cll.set(character.cll.get() - cllTerm(character, term)); }

void putBackCllTerm(CharObject& character, CllTerm term) { character.cll.set(character.cll.get() + cllTerm(character, term)); }

}  // namespace game
