/*
 * Keeps a unit's buff list and its row of icons in step. Each buff's icon is a child of the unit,
 * placed by the buff's index, so a removal has to detach the icon, erase the entry, tell the map
 * and close the gap. expire leaves that last step out, and placeIcon does it for one index.
 */
#include "battle/UnitBuffs.h"

#include "battle/MapClass.h"
#include "core/HotroObject.h"
#include "core/MonterObject.h"
#include "core/TextFormat.h"

namespace game {
namespace {

void placeIcons(MonterObject& unit) {
    for (std::size_t i = 0; i < unit.buffs.size(); ++i)
        if (engine::Sprite* icon = unit.buffs.at(i)->icon.get()) icon->setPositionX(UnitBuffs::iconX(i));
}

// Clearing the pointer marks the icon as gone, so a second call does nothing.
void dropIcon(HotroObject& buff) {
    if (!buff.icon) return;
    buff.icon->removeAllChildrenWithCleanup(true);
    buff.icon->removeFromParentAndCleanup(true);
    buff.icon = nullptr;
}

}  // namespace

// Does not look for a buff with the same source id, so a repeated call adds a second entry.
HotroObject* UnitBuffs::append(MonterObject& unit, int sourceId, int value, int ticks) {
    HotroObject* buff = HotroObject::create();
    buff->buffId.set(sourceId);
    buff->value.set(value);
    buff->duration.set(ticks);
    const std::string frame = formatText("skillicon%d.png", sourceId);
    buff->setPro(frame);
    buff->icon = engine::Sprite::createWithSpriteFrameName(frame);
    buff->icon->setScale(kIconScale);
    // Uses the size before the push, which is the new buff's index: with two buffs already there
    // it is place 2.
    buff->icon->setPosition(iconX(unit.buffs.size()), kIconY);
    unit.buffs.pushBack(buff);
    unit.addChild(buff->icon.get(), kIconZ);
    return buff;
}

HotroObject* UnitBuffs::find(const MonterObject& unit, int sourceId) {
    // With duplicate ids, the earliest one added is found.
    for (HotroObject* buff : unit.buffs)
        if (buff->buffId.get() == sourceId) return buff;
    return nullptr;
}

int UnitBuffs::removeIf(MapClass& map, MonterObject& unit, const std::function<bool(const HotroObject&)>& drop) {
    int removed = 0;
    for (std::size_t i = 0; i < unit.buffs.size(); ++i) {
        const engine::RefPtr<HotroObject> buff = unit.buffs.at(i);
        if (!drop(*buff)) continue;
        map.removeBuff(&unit, buff->buffId.get());
        dropIcon(*buff);
        unit.buffs.erase(i);
        // The next buff has moved into this index, so the loop must visit it again. At index 0 the
        // unsigned value wraps and the loop's increment brings it back to 0.
        --i;
        ++removed;
    }
    if (removed > 0) placeIcons(unit);
    return removed;
}

void UnitBuffs::removeFirst(MapClass& map, MonterObject& unit) {
    if (unit.buffs.empty()) return;
    // This reference keeps the buff alive past the erase, since its id is read afterwards.
    const engine::RefPtr<HotroObject> first = unit.buffs.at(0);
    dropIcon(*first);
    unit.buffs.erase(std::size_t{0});
    map.removeBuff(&unit, first->buffId.get());
    placeIcons(unit);
}

void UnitBuffs::expire(MapClass& map, MonterObject& unit, std::size_t index) {
    // An index past the end is ignored, and the map is not told.
    if (index >= unit.buffs.size()) return;
    const engine::RefPtr<HotroObject> buff = unit.buffs.at(index);
    dropIcon(*buff);
    unit.buffs.erase(index);
    map.removeBuff(&unit, buff->buffId.get());
}

void UnitBuffs::placeIcon(MonterObject& unit, std::size_t index) {
    if (index >= unit.buffs.size()) return;
    if (engine::Sprite* icon = unit.buffs.at(index)->icon.get()) icon->setPositionX(iconX(index));
}

}  // namespace game
