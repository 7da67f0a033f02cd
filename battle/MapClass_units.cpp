// The battle map's units: made, dressed, placed, moved, given buff pictures and removed.
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>

#include "battle/CityBuffTable.h"
#include "battle/MapClass.h"
#include "battle/PlayProcess.h"
#include "core/ActionDelegate.h"
#include "core/HeroObjectOpen.h"
#include "core/MonterObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/RuneClass.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "engine/Armature.h"
#include "engine/Label.h"
#include "engine/SkeletonAnimation.h"

namespace game {
namespace {

// Checked only in addMonter. addHeroEp places its unit without looking at the side's size.
constexpr std::size_t kSideCap = 10;
constexpr int kTowerType = 131;
constexpr int kFixedObjectType = 111;
constexpr int kTallType = 109;
constexpr int kGoldNameType = 100;
constexpr int kPlayerTypesBelow = 100;
constexpr int kBossKind = 10;
constexpr int kEliteKind = 2;
constexpr int kTargetKind = 3;
constexpr int kSlowedStatus = 4;
constexpr int kNoSkillsReach = 110;
constexpr float kBossEnlargement = 1.4f;
constexpr float kFallbackScale = 0.4f;
constexpr float kUnitRadiusMetres = 0.15625f;
constexpr float kPixelsPerMetre = engine::PhysicsWorld::kPixelsPerMetre;
const engine::Color3B kGold{255, 204, 0};
const engine::Color3B kRed{255, 0, 0};
const engine::Color3B kBlue{0, 156, 255};


int typeOf(const HeroObject& hero) { return hero.a.get(); }

/// Label base height by hero type.
int labelBase(int type) {
    if (type == kTowerType) return 80;
    if (type == kFixedObjectType) return 180;
    if (type == kTallType) return 190;
    return 150;
}

}  // namespace

// Slots count from 1 and fill columns of three, moving away from the middle. Slot 5 gives s 4, so
// the offset is 40 + 100 + 20 = 160 and y is 215. On a map 800 wide that is x 560 for the enemy
// and 240 for the player's side.
engine::Vec2 MapClass::slotPosition(int slot, bool enemySide) const {
    const int s = slot - 1;
    const float half = root_ ? root_->getContentSize().width / 2.0f : 400.0f;
    const float offset = static_cast<float>(40 + 100 * (s / 3) + 20 * (s % 3));
    return {enemySide ? half + offset : half - offset, static_cast<float>(310 - 95 * (s % 3))};
}

int MapClass::drawUnitId(const HeroObject& hero, bool enemySide) const {
    const double r1 = RandomDraws::uniform();
    const double r2 = RandomDraws::uniform();
    const double r3 = RandomDraws::uniform();
    // The added 2 keeps the size of the id at 2 or more, which is what addFire needs to tell the
    // sides apart by sign.
    const auto value = static_cast<int>(r1 * 9999999.0 + 2.0 + r2 * 9999999.0 + r3 * typeOf(hero) * 9999.0);
    const int id = enemySide ? value : -value;
    // A number already in use gives 0, and placeUnit then makes no unit. There is no second draw.
    return unitsById.objectForKey(id) ? 0 : id;
}

MonterObject* MapClass::addMonter(MonterObject*, HeroObject* hero, bool enemySide) {
    if (!hero || !root_ || !actions_ || !player_) return nullptr;
    const engine::RefVector<MonterObject>& side = enemySide ? enemyUnits : playerUnits;
    // Refuses an eleventh unit on a side, and a hero in slot 0, which has no place in the
    // formation.
    if (side.size() > kSideCap - 1 || hero->i.get() == 0) return nullptr;
    return placeUnit(*hero, {false, enemySide});
}

// The unit goes to the player's side with the squad look. The passed position is not used: the
// place comes from the hero's slot, as for other units.
MonterObject* MapClass::addHeroEp(MonterObject*, HeroObject* hero, engine::Vec2) {
    if (!hero || !root_ || !actions_ || !player_) return nullptr;
    return placeUnit(*hero, {true, false});
}

MonterObject* MapClass::placeUnit(HeroObject& hero, UnitLook look) {
    const int id = drawUnitId(hero, look.enemySide);
    // The id is settled before any list is touched, so giving up here leaves nothing to undo.
    if (id == 0) return nullptr;
    MonterObject* unit = MonterObject::create();
    unit->unitId.set(id);
    const HeroObjectOpen* definition = player_->heroDefs.objectForKey(typeOf(hero));
    // Without a definition the draw gives 0 to 4. As 0 becomes 5 below, the element always ends up
    // in 1 to 5 in that case.
    int element = definition ? definition->b.get() : static_cast<int>(RandomDraws::uniform() * 5.0);
    if (element == 0) element = 5;
    unit->element.set(element);
    engine::RefVector<HeroObject>& heroes = look.enemySide ? enemyHeroes : playerHeroes;
    (look.enemySide ? enemyUnits : playerUnits).pushBack(unit);
    heroes.pushBack(&hero);
    // Runs once the unit and hero are in their side's lists and before life and mana are read, so
    // the unit starts full by the stats as they stand after this call.
    actions_->updateHeroUpc(&hero, &heroes, true, nullptr, unit, element);
    unit->life.set(hero.stat(HeroStat::MaxLife).get());
    unit->mana.set(hero.stat(HeroStat::MaxMana).get());
    unitsById.setObject(id, unit);
    // Must come before dressUnit, which draws from allUnits for the acting time and uses its size
    // to place the turn icon.
    allUnits.pushBack(unit);
    dressUnit(*unit, hero, look);
    return unit;
}

void MapClass::dressUnit(MonterObject& unit, HeroObject& hero, UnitLook look) {
    unit.hero = &hero;
    const int type = typeOf(hero);
    unit.timeToAct.set(0);
    // The list already holds this unit, so the draw may pick the unit itself. Its time has just
    // been set to 0, which is why the first unit on the map starts at 1.
    if (!allUnits.empty()) {
        const auto pick = static_cast<std::size_t>(RandomDraws::uniform() * static_cast<double>(allUnits.size()));
        // The fallback to 0 keeps the index in range should the draw reach the size of the list.
        const MonterObject* other = allUnits.at(pick < allUnits.size() ? pick : 0);
        unit.timeToAct.set(other->timeToAct.get() + 1);
    }
    unit.mounted.set(false);

    // The reach is the shortest range among the skills that have a definition, so the unit closes
    // in until all of them can be used.
    int reach = hero.skills.empty() ? kNoSkillsReach : 0;
    bool first = true;
    for (const SkillObject* skill : hero.skills) {
        const SkillObjectOpen* definition = player_->skillDefs.objectForKey(skill->a.get());
        if (!definition) continue;
        if (first || definition->b.get() < reach) reach = definition->b.get();
        first = false;
    }
    // Covers a hero that has skills but no definition for any of them. Reach would otherwise stay
    // 0.
    if (!hero.skills.empty() && first) reach = kNoSkillsReach;
    // These two types override whatever the skills gave, so this has to follow the loop.
    if (type == kTowerType) reach = 450;
    if (type == kFixedObjectType) reach = 0;
    unit.attackRange.set(reach);

    const MonterObjectOpen* monster = player_->monterDefs.objectForKey(type);
    int base = look.squad ? 150 : labelBase(type);
    float scale = monster ? monster->s.get() : kFallbackScale;
    // Squad units are never enlarged, even with the boss role. The label base grows with the
    // figure so that the bars stay above its head.
    if (!look.squad && hero.battleRole.get() == kBossKind) {
        scale *= kBossEnlargement;
        base = static_cast<int>(static_cast<float>(base) * kBossEnlargement);
    }
    unit.displayScale.set(scale);

    const engine::Vec2 at = slotPosition(hero.i.get(), look.enemySide);
    unit.setPro("mvmonterstand1.png", static_cast<int>(at.x), static_cast<int>(at.y));
    // A node, not a sprite: the box is what the touch tests see.
    unit.setContentSize(engine::Size(80.0f, 80.0f));
    unit.setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    if (engine::SkeletonAnimation* figure = actions_->getAnimationDelegate(1, monster ? monster->a.get() : 0, 40, 40)) {
        // A negative x scale mirrors the figure to face right, so the player's side on the left
        // looks at the enemy. heroMoveTo uses the same convention when it turns a unit.
        figure->setScaleX(look.enemySide ? scale : -scale);
        figure->setScaleY(std::fabs(scale) * player_->uiScale.get());
        unit.addChild(figure, 10, 0);
        if (!look.squad && type == kFixedObjectType) figure->setPositionY(71.0f);
        unit.skeletonNode = figure;
        unit.skeletonAnimation = figure;
        // Squad units get weapon and mount calls even when the look id is 0. Others need a type
        // below 100 and a look id above 0.
        if (look.squad || type < kPlayerTypesBelow) {
            if (look.squad || hero.weaponLookId.get() > 0)
                actions_->changeWepornDelegate(&hero, type, figure, hero.weaponLookId.get(),
                                               hero.weaponLookVariant.get(), true);
            if (look.squad || hero.mountLookId.get() > 0)
                actions_->changeMountDelegate(&hero, type, figure, hero.mountLookId.get(), true, unit.mounted.get(),
                                              &unit);
        }
    }
    // The bars copy the unit's life and mana, which placeUnit has set by now.
    addUnitBars(unit, base, look.enemySide);
    engine::Sprite* icon = getSprite(-1, formatText("herotype%d.png", unit.element.get()), 0.0f,
                                     static_cast<float>(base + 15));
    icon->setScale(0.6f);
    unit.addChild(icon, 200);
    addUnitName(unit, hero, base, look.squad);
    // The body and the draw order are both taken from the unit's position, so they come after it
    // has been placed. Fixed objects and towers get a static body that impulses do not move.
    addUnitBody(unit, !look.squad && (type == kFixedObjectType || type == kTowerType));
    root_->addChild(&unit, static_cast<int>(3000.0f - unit.getPositionY()));
    addTurnIcon(unit, monster ? monster->i.get() : type, look.enemySide);
}

void MapClass::addUnitBars(MonterObject& unit, int base, bool enemySide) {
    struct Bar {
        const char* fill;
        int y;
        int tag;
        int max;
        int value;
    };
    // The tags tell the bars apart later: 11 is life and 10 is mana. Only the life bar's fill
    // picture differs by side.
    const Bar bars[] = {
        {enemySide ? "mvnamecharhp.png" : "mvnamecharhp2.png", base + 20, 11,
         unit.hero->stat(HeroStat::MaxLife).get(), unit.life.get()},
        {"mvnamecharhp3.png", base + 10, 10, unit.hero->stat(HeroStat::MaxMana).get(), unit.mana.get()},
    };
    for (const Bar& bar : bars) {
        RuneClass* rune = RuneClass::create();
        rune->setPro(1, "mvnamechar.png", bar.fill, "mvnamecharhp_dis.png", 50, 8, 40, bar.y, 1);
        rune->setMax(bar.max);
        rune->setValue(bar.value);
        unit.addChild(rune, 200, bar.tag);
    }
}

void MapClass::addUnitName(MonterObject& unit, const HeroObject& hero, int base, bool squad) {
    const MonterObjectOpen* monster = player_->monterDefs.objectForKey(typeOf(hero));
    engine::Label* name = engine::Label::createWithBMFont("fnt_char.fnt", monster ? monster->name.str() : "");
    name->setPosition(40.0f, static_cast<float>(base + 35));
    name->setScale(0.5f);
    unit.addChild(name, 200);
    bool ring = false;
    const int kind = hero.battleRole.get();
    // The first match wins, so squad beats any role, and an elite of type 100 is gold, not blue.
    if (squad) {
        name->setColor(kGold);
    } else if (kind == kTargetKind) {
        name->setColor(kRed);
        ring = true;
    } else if (kind == kBossKind) {
        name->setColor(kGold);
        // A boss carries the ring only while its Reflect stat is 0 at this moment. The ring is not
        // revisited here later.
        ring = hero.stat(HeroStat::Reflect).get() == 0;
    } else if (typeOf(hero) == kGoldNameType) {
        name->setColor(kGold);
    } else if (kind == kEliteKind) {
        name->setColor(kBlue);
    }
    if (!ring) return;
    if (engine::Armature* halo = engine::Armature::create("guangquan")) {
        halo->setScaleY(0.5f);
        halo->setPosition(40.0f, 40.0f);
        // Order 5 puts the halo behind the figure, which is added at 10.
        unit.addChild(halo, 5);
        halo->playWithIndex(0, -1, 1);
    }
}

void MapClass::addUnitBody(MonterObject& unit, bool isStatic) {
    if (!world_) return;
    // Physics works in metres and the map in pixels, so positions are divided on the way in.
    const b2Vec2 at(unit.getPositionX() / kPixelsPerMetre, unit.getPositionY() / kPixelsPerMetre);
    // The body carries the unit's address as a plain number and holds no reference, so the body
    // must be destroyed before the unit goes. removeHeroEp does that.
    unit.body = world_->addCircle(at, kUnitRadiusMetres, isStatic, reinterpret_cast<std::uintptr_t>(&unit));
}

void MapClass::addTurnIcon(MonterObject& unit, int portrait, bool enemySide) {
    if (!turnBar) return;
    engine::Sprite* icon = getSprite(-1, enemySide ? "mvmontertime.png" : "mvherotime.png",
                                     53.0f * static_cast<float>(allUnits.size()) + 30.0f, 30.0f);
    // A negative order draws the portrait behind its frame.
    icon->addChild(getSprite(10, formatText("heroimg%d.png", portrait), 25.0f, 25.0f), -5);
    turnBar->addChild(icon);
    unit.turnIcon = icon;
    turnBar->updateTime(allUnits, true);
}

// The flag must name the side the unit was added on, as it picks the hero and unit lists to erase
// from. Box2D forbids destroying bodies during a world step, so do not call this from a contact
// callback.
void MapClass::removeHeroEp(MonterObject* unit, bool enemySide) {
    if (!unit) return;
    // Kept alive until every list has let go of it.
    const engine::RefPtr<MonterObject> keep = unit;
    if (actions_) {
        // The delegate is told first, while the unit is still in the lists and can be looked up by
        // its id.
        actions_->actionDelegate(2, unit->unitId.get(), 11, 0);
        actions_->removeMonterFromDied(unit);
    }
    // touchedUnit would otherwise go on pointing at a unit that has left the map.
    if (touchedUnit == unit) touchedUnit = nullptr;
    unitsById.removeObjectForKey(unit->unitId.get());
    allUnits.eraseObject(unit);
    if (unit->turnIcon) {
        unit->turnIcon->removeFromParentAndCleanup(true);
        unit->turnIcon = nullptr;
    }
    if (unit->body && world_) {
        if (b2Fixture* fixture = unit->body->GetFixtureList()) unit->body->DestroyFixture(fixture);
        world_->getWorld().DestroyBody(unit->body);
    }
    // Cleared so that later calls such as heroMoveTo, which test the pointer, do not reach a
    // destroyed body.
    unit->body = nullptr;
    unit->removeAllChildrenWithCleanup(true);
    unit->removeFromParentAndCleanup(true);
    if (unit->hero) (enemySide ? enemyHeroes : playerHeroes).eraseObject(unit->hero);
    (enemySide ? enemyUnits : playerUnits).eraseObject(unit);
    // Runs after the unit has left allUnits, so the bar is laid out for the remaining units only.
    if (turnBar) turnBar->updateTime(allUnits, true);
}

// --- buff pictures, walking and animations

void MapClass::addBuff2(MonterObject* unit, int effectId, int tag, bool raised) {
    const std::optional<BuffLook> look = cityBuffLook(effectId);
    if (!unit || !look) return;
    // The hero's own height is added only if the caller asks for it and the look allows it.
    const int lift = raised && look->raisable && unit->hero ? unit->hero->effectHeight.get() : 0;
    // Tag 0 means the effect's default tag, the one removeBuff searches for. A picture given
    // another tag has to be removed by that tag.
    engine::Sprite* buff = getSprite(tag == 0 ? defaultBuffTag(effectId) : tag,
                                     formatText("daneff%d_1.png", look->imageId), 40.0f, static_cast<float>(look->y + lift));
    unit->addChild(buff, look->z);
    // The frame time is one second divided by the frame count, so each pass lasts a second: 8
    // frames show for 0.125 seconds each.
    playerRun(formatText("daneff%d_", look->imageId), look->frames, buff, true, nullptr,
              1.0f / static_cast<float>(look->frames));
}

void MapClass::removeBuff(MonterObject* unit, int effectId) {
    if (unit) unit->removeChildByTag(defaultBuffTag(effectId), true);
}

void MapClass::heroMoveTo(MonterObject* unit, engine::Vec2 target, bool stop, bool) {
    if (!unit || !unit->hero) return;
    b2Body* body = unit->body;
    const bool dynamic = body && body->GetType() == b2_dynamicBody;
    // Stopping clears the moving flag and the body's velocity, but leaves the stored motion values
    // and the facing as they were.
    if (stop) {
        if (body && body->GetType() != b2_staticBody) {
            body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            body->SetAngularVelocity(0.0f);
        }
        unit->mounted.set(false);
        return;
    }
    // The y difference is reversed here and the sine negated below, so the two cancel out. A
    // target straight above gives -90 degrees and a positive moveY.
    const float angle = std::atan2(unit->getPositionY() - target.y, target.x - unit->getPositionX());
    // The larger divisor slows the unit to five sixths: speed 1200 gives 1.0 instead of 1.2.
    const float divisor = unit->statusEffect.get() == kSlowedStatus ? 1200.0f : 1000.0f;
    const auto speed = static_cast<float>(unit->hero->stat(HeroStat::MoveSpeed).get());
    unit->motion[0].set(angle);
    const float moveX = std::cos(angle) * speed / divisor;
    const float moveY = -std::sin(angle) * speed / divisor;
    unit->motion[2].set(moveY);
    // An impulse adds to the current velocity, so the old one is cleared first. Without this,
    // repeated calls would make the unit faster and faster.
    if (body && body->GetType() != b2_staticBody) {
        body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        body->SetAngularVelocity(0.0f);
    }
    // Impulses act only on dynamic bodies, so other units just get their motion values and facing
    // updated.
    if (dynamic) {
        body->SetAwake(true);
        body->ApplyLinearImpulse(b2Vec2(moveX, moveY), body->GetPosition(), true);
    }
    unit->mounted.set(true);
    // The move's x is then kept as the target's x.
    unit->motion[1].set(target.x);
    // Towers keep their facing. Others look right only if the target is strictly to the right, so
    // a target straight above or below turns them left.
    if (typeOf(*unit->hero) != kTowerType && unit->skeletonNode) {
        const float scale = unit->displayScale.get();
        unit->skeletonNode->setScaleX(target.x > unit->getPositionX() ? -scale : scale);
    }
}

void MapClass::changeArmatureEp(engine::Node* figure, const std::string& animation, bool loop, int track) {
    // A null figure or a node that is not a skeleton is ignored, so callers can pass a unit's
    // figure without testing it.
    auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(figure);
    if (!skeleton) return;
    // All tracks are emptied, not just the one about to be used, so no earlier animation on
    // another track plays over the new one.
    skeleton->clearTracks();
    skeleton->setAnimation(track, animation, loop);
}

}  // namespace game
