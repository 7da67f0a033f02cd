#pragma once

#include <cstdint>

#include "core/HeroObject.h"
#include "items/HeroAdditions.h"
#include "items/InputMemo.h"
#include "items/UpcState.h"

namespace game {

/// One additive step of the calculator kept per hero from one recomputation to the
/// next, for recomputations that keep skills (the battle's once-a-second path): there
/// such a step grants and stamps nothing and reads none of the values it adds to, so
/// the same inputs add the same amounts. `Inputs` holds every cell the step reads:
/// `read(hero, state)` keeps them, `matches(hero, state)` compares them with the cells
/// as they are, at every recomputation, so a cell changed by the game or written
/// straight in memory has the step worked out, and its checks made, afresh.
/// `keepLeft(hero, state)` and `restoreLeft(hero, state)` keep and put back what the
/// step leaves besides its additions. A kept outcome's additions to the hero's cells
/// wait in the calculator's pending cells until HeroAdditions::flush.
template <typename Inputs>
class KeptStep {
public:
    /// Adds the step's kept outcome when its inputs are as they were; otherwise runs
    /// `step()` and keeps what it did. `context` goes to `read` and `matches`.
    template <typename Step, typename... Context>
    static void run(HeroObject& hero, UpcState& state, Step step, const Context&... context) {
        Entry& entry = Table::entryFor(&hero);
        if (entry.kept && entry.object == &hero && entry.inputs.matches(hero, state, context...)) {
            entry.recomputation = state.recomputation;
            entry.added.addTo(state);
            entry.inputs.restoreLeft(hero, state);
            return;
        }
        entry.kept = false;
        const HeroAdditions before = HeroAdditions::read(hero, state);
        step();
        entry.added = HeroAdditions::read(hero, state);
        entry.added.subtract(before);
        entry.inputs.read(hero, state, context...);
        entry.inputs.keepLeft(hero, state);
        entry.object = &hero;
        entry.recomputation = state.recomputation;
        entry.kept = true;
    }

private:
    struct Entry {
        const void* object = nullptr;
        std::uint64_t recomputation = 0;
        bool kept = false;  ///< false until an outcome is recorded
        Inputs inputs;
        HeroAdditions added;
    };
    // A battle recomputes both sides' units; 128 heroes rarely crowd 64 sets.
    using Table = KeptEntries<Entry, 6>;
};

/// For steps that leave nothing besides their additions.
struct NothingLeft {
    void keepLeft(const HeroObject&, const UpcState&) {}
    void restoreLeft(HeroObject&, UpcState&) const {}
};

}  // namespace game
