/*
 * Maps each recomputation status to a fixed text that lives as long as the program, so callers
 * never free it.
 */
#include "items/HeroUpcStatus.h"

namespace game {

const char* describe(HeroUpcStatus status) {
    // Without a default case, compilers that check enum switches can warn when a new status lacks
    // a text.
    switch (status) {
        case HeroUpcStatus::Done: return "done";
        case HeroUpcStatus::NoHero: return "no hero";
        case HeroUpcStatus::NoCharacter: return "no character";
        case HeroUpcStatus::ResetCheckFailed: return "reset self-check failed";
        case HeroUpcStatus::AttackAboveBound: return "attack above bound after reset";
        case HeroUpcStatus::HeroCheckWordsFailed: return "hero check words failed";
        case HeroUpcStatus::SkillBonusNotCleared: return "skill bonus not cleared";
        case HeroUpcStatus::GuardIncomplete: return "reset self-check incomplete";
        case HeroUpcStatus::FinalGuardFailed: return "final guard failed";
    }
    return "unknown";
}

}  // namespace game
