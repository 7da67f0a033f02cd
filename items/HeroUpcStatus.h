#pragma once

namespace game {

/// How a hero recomputation ended. Anything but Done means the hero's derived values
/// are only those reached before the stop and no upgrade check word was stored.
enum class HeroUpcStatus {
    Done,
    NoHero,
    NoCharacter,           ///< an owned hero's guarded cells cannot be decoded without one
    ResetCheckFailed,      ///< the reset self-check did not hold
    AttackAboveBound,      ///< an attack above the guard bound right after the reset
    HeroCheckWordsFailed,  ///< values stay those of the reset
    SkillBonusNotCleared,
    GuardIncomplete,       ///< a later step found the reset self-check unfinished
    FinalGuardFailed,
};

struct HeroUpcResult {
    HeroUpcStatus status = HeroUpcStatus::Done;
    int upc = 0;  ///< the stored upgrade check word; 0 and meaningless unless Done

    bool isDone() const { return status == HeroUpcStatus::Done; }
};

const char* describe(HeroUpcStatus status);

}  // namespace game
