#include "items/WornVerdicts.h"

#include "items/UpcCheckWords.h"

namespace game {

bool WornVerdicts::passes(const ItemObject& item, std::size_t position) {
    if (position >= verdicts_.size()) verdicts_.resize(position + 1);
    Verdict& verdict = verdicts_[position];
    if (verdict.item != &item) verdict = {&item, UpcCheckWords::itemPasses(item)};
    return verdict.passes;
}

}  // namespace game
