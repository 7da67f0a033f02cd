#include "items/WornVerdicts.h"

#include <algorithm>

#include "items/UpcCheckWords.h"

namespace game {
namespace {

constexpr std::size_t kUsualList = 32;

}  // namespace

bool WornVerdicts::passes(const ItemObject& item, std::size_t position) {
    // One allocation for a whole equipment list.
    if (position >= verdicts_.size()) verdicts_.resize(std::max(position + 1, kUsualList));
    Verdict& verdict = verdicts_[position];
    if (verdict.item != &item) verdict = {&item, UpcCheckWords::itemPasses(item)};
    return verdict.passes;
}

}  // namespace game
