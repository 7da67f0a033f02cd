/*
 * Creates skill objects through createAutoreleased() and keeps the frame name and position given
 * to setPro().
 */
#include "core/SkillObject.h"

namespace game {

SkillObject* SkillObject::create() { return engine::createAutoreleased<SkillObject>(); }

bool SkillObject::init() { return true; }

void SkillObject::setPro(const std::string& frameName, int x, int y) {
    frameName_ = frameName;
    x_ = x;
    y_ = y;
}

}  // namespace game
