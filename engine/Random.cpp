/*
 * Serves scripted values first and std::rand after them, with one queue and one counter shared by
 * all callers.
 */
#include "engine/Random.h"

#include <cstdlib>

namespace engine {
namespace {
std::deque<int>& scripted() {
    static std::deque<int> values;
    return values;
}
long draws = 0;
}  // namespace

int Random::next() {
    ++draws;
    auto& values = scripted();
    if (!values.empty()) {
        const int value = values.front();
        values.pop_front();
        return value;
    }
    return std::rand();
}

// Scripted values stay queued and still come out before the seeded sequence.
void Random::seed(unsigned seed) {
    std::srand(seed);
    draws = 0;
}

void Random::script(std::deque<int> values) { scripted() = std::move(values); }
void Random::clearScript() { scripted().clear(); }
long Random::drawCount() { return draws; }

}  // namespace engine
