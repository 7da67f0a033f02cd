/*
 * Derives a check word from a button's id and aux cells; sign stores all three, and holds
 * recomputes the word to compare.
 */
#include "views/RowCheck.h"

#include <iterator>

#include "core/ControlObject.h"
#include "core/GameConstants.h"

namespace game {
namespace {

namespace k = constants;
// word reads entries 0, 1 and 2, so a table of another size stops the build.
static_assert(std::size(k::kRowCheck) == 3);

// Negative values wrap: -1 is stored as 4294967295, and the cast in idOf or auxOf gives -1 back.
std::uint32_t cellWord(int value) { return static_cast<std::uint32_t>(value); }

}  // namespace

std::uint32_t RowCheck::word(int id, int aux) {
    return k::kRowCheck[0] * cellWord(id) + k::kRowCheck[1] * cellWord(aux) + k::kRowCheck[2];
}

void RowCheck::sign(ControlObject& button, int id, int aux) {
    button.value1.set(cellWord(id));
    button.value2.set(cellWord(aux));
    button.value3.set(word(id, aux));
}

bool RowCheck::holds(const ControlObject& button) {
    return button.value3.get() == word(idOf(button), auxOf(button));
}

int RowCheck::idOf(const ControlObject& button) { return static_cast<int>(button.value1.get()); }
int RowCheck::auxOf(const ControlObject& button) { return static_cast<int>(button.value2.get()); }

}  // namespace game
