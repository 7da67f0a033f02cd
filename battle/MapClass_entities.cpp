// The battle map's NPC figures, portals and touch tests.
#include <cmath>
#include <vector>

#include "battle/MapClass.h"
#include "core/ActionDelegate.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/NpcObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/QuestObjectOpen.h"
#include "core/RandomDraws.h"
#include "core/WorldObject.h"
#include "engine/Label.h"
#include "engine/SkeletonAnimation.h"

namespace game {
namespace {

constexpr int kQuestGiver = 11;
constexpr int kSlots = 9;
const engine::Color3B kPortalTitle{255, 255, 0};

/// The first entry of `list` whose box holds `point`; `found` ends on the last one tried.
template <typename T>
bool hitTest(const engine::RefVector<T>& list, engine::Vec2 point, T*& found) {
    for (T* entry : list) {
        // Written before the test, so a miss also changes it; only an empty list leaves it as it
        // was. The first match in list order wins, whatever is drawn on top.
        found = entry;
        if (entry->getBoundingBox().containsPoint(point)) return true;
    }
    return false;
}

}  // namespace

engine::Vec2 MapClass::entityPosition(int slot) const {
    const float width = root_ ? root_->getContentSize().width : 800.0f;
    if (slot < 1 || slot > kSlots) return {width / 2.0f, 300.0f};
    const int s = slot - 1;
    // Slots fill a slanted three by three grid: every third slot starts a column 100 further
    // right, and within a column each step goes down 95 and right 20. On a map 800 wide, slot 5
    // has s = 4 and stands at (560, 215).
    return {width / 2.0f + static_cast<float>(40 + 100 * (s / 3) + 20 * (s % 3)), static_cast<float>(310 - 95 * (s % 3))};
}

int MapClass::freeSlot() const {
    std::vector<int> free;
    for (int slot = 1; slot <= kSlots; ++slot) {
        bool taken = false;
        for (const MonterObject* unit : enemyUnits) taken = taken || (unit->hero && unit->hero->i.get() == slot);
        // Opponent heroes reserve their slots even before they stand on the map as units; NPCs and
        // portals reserve none.
        if (player_)
            for (const HeroObject* hero : player_->opponentHeroes) taken = taken || hero->i.get() == slot;
        if (!taken) free.push_back(slot);
    }
    if (free.empty()) return 0;
    // The draw is scaled to an index: with slots 2, 5 and 9 free, a draw of 0.7 gives index 2 and
    // so slot 9. The check below covers a draw of exactly 1.
    auto pick = static_cast<std::size_t>(RandomDraws::uniform() *
                                         static_cast<double>(free.size()));
    if (pick >= free.size()) pick = 0;
    return free[pick];
}

// The position is in the entity's own space, and a null colour leaves the label's colour alone.
// The label has a higher order than its plate, so the text is drawn over it.
void MapClass::addTitle(MapObject& entity, const std::string& text, engine::Vec2 at, const engine::Color3B* colour) {
    engine::Sprite* titleSprite = getSprite(-1, "mvtitle.png", at.x, at.y);
    entity.addChild(titleSprite, 10);
    entity.setTitleSprite(titleSprite);
    engine::Label* label = engine::Label::createWithBMFont("fnt_char.fnt", text);
    label->setPosition(at);
    label->setScale(0.6f);
    if (colour) label->setColor(*colour);
    entity.addChild(label, 15);
    entity.setTitleLabel(label);
}

MapObject* MapClass::addNPCToMap(int npcId, int slot) {
    if (!player_ || !root_) return nullptr;
    const NpcObjectOpen* npc = player_->npcDefs.objectForKey(npcId);
    if (!npc) return nullptr;
    MapObject* figure = MapObject::create();
    if (!figure) return nullptr;
    figure->kind.set(npcId);
    // The skeleton is only a child, so the figure's size is set by hand; it gives checkOpen a box
    // to hit and makes x 30 the middle for the title.
    figure->setContentSize(engine::Size(60.0f, 120.0f));
    figure->setAnchorPoint(engine::Vec2(0.5f, 0.2f));
    // With every slot taken freeSlot returns 0, which entityPosition turns into the middle of the
    // map.
    figure->setPosition(entityPosition(slot == 0 ? freeSlot() : slot));
    if (actions_) {
        if (engine::SkeletonAnimation* skeleton = actions_->getAnimationDelegate(2, npc->a.get(), 30, 0)) {
            const float scale = npc->s.get();
            const bool leftOfCentre = figure->getPositionX() < root_->getContentSize().width / 2.0f;
            skeleton->setScaleX(leftOfCentre ? -scale : scale);
            skeleton->setScaleY(std::fabs(scale) * player_->uiScale.get());
            figure->addChild(skeleton);
        }
    }
    root_->addChild(figure, static_cast<int>(3000.0f - figure->getPositionY()));
    npcs.pushBack(figure);
    addTitle(*figure, npc->name.str(), {30.0f, 125.0f}, nullptr);
    if (npcId == kQuestGiver && !addQuestMarker(*figure)) return nullptr;
    return figure;
}

bool MapClass::addQuestMarker(MapObject& figure) {
    CharObject* character = player_->character.get();
    if (!character || !actions_) return false;
    const GuardedReads reads(*actions_, character);
    const int level = reads.stat(CharacterRead::Level);
    if (!reads.statIs(CharacterRead::Level, level)) return false;
    for (const auto& [id, quest] : player_->questDefs) {
        // Ends the whole walk, so the order of questDefs matters: at level 10, entries with l 5,
        // 10 and 12 are examined up to the 12, and anything after it is ignored.
        if (quest->l.get() > level) break;
        if (quest->completed.get() || !quest->accepted.get() || quest->claimed.get()) continue;
        // A quest whose stored checksum differs from the recomputed one is passed over, and the
        // search goes on.
        if (quest->staticCheck.get() != getStaticCk(kStaticQuest, nullptr, nullptr, quest, nullptr, nullptr, nullptr))
            continue;
        engine::Sprite* marker = getSprite(12, "npcquesteff_1.png", 30.0f, 170.0f);
        marker->setScale(0.8f);
        figure.addChild(marker, 20);
        playerRun("npcquesteff_", 8, marker, true, nullptr, 0.15f);
        break;
    }
    // Finding no quest to mark is still a success; false means the level could not be read or
    // verified.
    return true;
}

void MapClass::removeNPCFromMap(int npcId) {
    // Collected first: the list is not changed while it is walked.
    std::vector<MapObject*> gone;
    for (MapObject* figure : npcs)
        if (figure->kind.get() == npcId) gone.push_back(figure);
    for (MapObject* figure : gone) {
        // This is a raw pointer, so it must not keep naming a figure that is about to go.
        if (touchedObject == figure) touchedObject = nullptr;
        figure->removeAllChildrenWithCleanup(true);
        figure->removeFromParentAndCleanup(true);
        npcs.eraseObject(figure);
    }
}

MapObject* MapClass::addPlaceToMap(int mapId, int slot) {
    if (!player_ || !root_) return nullptr;
    const WorldObject* world = player_->worldDefs.objectForKey(mapId);
    if (!world) return nullptr;
    MapObject* portal = MapObject::create();
    if (!portal) return nullptr;
    portal->kind.set(mapId);
    portal->setSpriteFrame("mvmapport1.png");
    // Set after the frame, so checkPlace tests a fixed 170 by 216 box and the title's x of 85 is
    // its middle.
    portal->setContentSize(engine::Size(170.0f, 216.0f));
    portal->setAnchorPoint(engine::Vec2(0.5f, 0.33f));
    portal->setPosition(entityPosition(slot == 0 ? freeSlot() : slot));
    playerRun("mvmapport", 7, portal, true, nullptr, 0.15f);
    addTitle(*portal, world->name.str(), {85.0f, 120.0f}, &kPortalTitle);
    root_->addChild(portal, 0);
    places.pushBack(portal);
    return portal;
}

// --- touch tests

bool MapClass::checkPress(engine::Vec2 point, int radius) const {
    return pressPoint.distance(point) <= static_cast<float>(radius);
}

// checkOpen and checkPlace share touchedObject, as the two below share touchedUnit, and even a
// miss can overwrite it: use the pointer only straight after a true result.
bool MapClass::checkOpen(engine::Vec2 point) { return hitTest(npcs, point, touchedObject); }
bool MapClass::checkPlace(engine::Vec2 point) { return hitTest(places, point, touchedObject); }
bool MapClass::checkHero(engine::Vec2 point) { return hitTest(playerUnits, point, touchedUnit); }
bool MapClass::checkMonter(engine::Vec2 point) { return hitTest(enemyUnits, point, touchedUnit); }

}  // namespace game
