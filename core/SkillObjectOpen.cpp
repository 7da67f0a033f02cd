/*
 * Creates skill definitions through createAutoreleased(); init() only reports success.
 */
#include "core/SkillObjectOpen.h"

namespace game {

SkillObjectOpen* SkillObjectOpen::create() { return engine::createAutoreleased<SkillObjectOpen>(); }

bool SkillObjectOpen::init() { return true; }

}  // namespace game
