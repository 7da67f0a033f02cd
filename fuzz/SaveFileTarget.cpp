/*
 * Prints an input's outcome to stderr on request and looks up the prepared character's id.
 */
#include "fuzz/SaveFileTarget.h"

#include <cstdio>
#include <cstdlib>

#include "core/CharObject.h"
#include "core/PlayerClass.h"

namespace fuzz {

void trace(const std::string& fileName, bool passed, const std::optional<game::LoadRefusal>* refusal) {
    // The environment is read on the first call only.
    static const bool tracing = std::getenv("FUZZ_TRACE") != nullptr;
    if (!tracing) return;
    std::fprintf(stderr, "%s: %s", fileName.c_str(), passed ? "passes" : "refused");
    // A null pointer means no Play result was given; an empty optional means it loaded.
    if (refusal) std::fprintf(stderr, "; Play %s", *refusal ? ("refuses: " + (*refusal)->text).c_str() : "loads it");
    std::fprintf(stderr, "\n");
}

int characterId() { return FuzzGame::get().player().character->id.get(); }

}  // namespace fuzz
