/*
 * Hands out autoreleased quest records; init has nothing to set up.
 */
#include "core/QuestObjectOpen.h"

namespace game {

QuestObjectOpen* QuestObjectOpen::create() { return engine::createAutoreleased<QuestObjectOpen>(); }

bool QuestObjectOpen::init() { return true; }

}  // namespace game
