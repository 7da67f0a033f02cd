#include "battle/HeroClass.h"

#include "core/HeroObject.h"

namespace game {

HeroObject* HeroClass::buildHero(int heroType, int, int kind, engine::RefVector<MonterObject>*,
                                 engine::RefVector<MonterObject>*, int slot) {
    HeroObject* hero = HeroObject::create();
    hero->a.set(heroType);
    hero->battleRole.set(kind);
    hero->i.set(slot);
    return hero;
}

}  // namespace game
