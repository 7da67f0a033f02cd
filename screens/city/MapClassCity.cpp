/*
 * Builds the city's scrolling map as children of one background sprite and keeps its buildings,
 * NPCs and squad figures in reference lists beside it. Adding a building, an NPC or a figure gives
 * null until iniMap has made the background and the player and delegate are set. A squad figure
 * goes from addHeroEp, which registers it, through addPlates, which gives it a body and plates,
 * and then onto the background. The hit tests walk the same lists and leave their find in lastHit_
 * or lastHitFigure_, which removeNpc and removeHeroEp clear when that object leaves.
 */
#include "screens/city/MapClassCity.h"

#include <cmath>
#include <vector>

#include "battle/MapObject.h"
#include "core/ActionDelegate.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/MonterObject.h"
#include "core/MonterObjectOpen.h"
#include "core/NpcObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/QuestObjectOpen.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "screens/city/BuildingRule.h"
#include "screens/city/CityBuffTable.h"
#include "screens/city/CityMapLayout.h"

namespace game {
namespace {

constexpr float kDesignWidth = 800.0f;
constexpr float kDesignHeight = 480.0f;
/// The map's decorations and one-shot effects come from this skeleton list.
constexpr std::size_t kDecorationList = 5;
constexpr int kNpcFigureKind = 2;
constexpr int kHeroFigureKind = 1;
constexpr int kQuestGiver = 11;
constexpr int kQuestMarkerTag = 12;
// Plates lie far above the skeleton's z of 10, so the body cannot cover the name, grade or stars.
constexpr int kPlateZ = 200;
constexpr int kFigureSkeletonZ = 10;
// Slots are numbered 1 to 9; 0 is kept free to mean "pick one".
constexpr int kGridSlots = 9;
constexpr int kFigureRemovedReport = 2;
constexpr int kFigureRemovedCode = 11;
constexpr float kEffectScale = 0.6f;
constexpr int kEffectTrack = 2;
// Side of a figure's square box. The skeleton's offset of 40, 40 in addPlates is its centre, so
// the two must change together.
constexpr float kFigureSize = 80.0f;
const engine::Color3B kNameGreen{0, 255, 0};

// Types 1 to 5 have a level to read and a title plate; any other type is placed with level 0 and
// no plate.
bool isCityBuilding(int type) { return type >= 1 && type <= 5; }

/// The part of the engine's random seam the map uses: r in [0, 1].
float draw() { return RandomDraws::fraction(); }

}  // namespace

MapClassCity::MapClassCity() = default;

// Drops the list references only; no call here takes a node off its parent.
MapClassCity::~MapClassCity() {
    buildings_.clear();
    npcs_.clear();
    figureHeroes_.clear();
    figures_.clear();
    figureIndex_.clear();
    engine::log("REMOVE LEVEL CLASS ALL");
}

// --- picture and panning

void MapClassCity::iniMap(engine::Node* parent, const std::string& image) {
    background_ = getSprite(0, image, kDesignWidth / 2.0f, kDesignHeight / 2.0f);
    background_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (parent) parent->addChild(background_.get(), 0);
    const engine::Size size = background_->getContentSize();
    // The position is the picture's centre, so the bounds are the centres at which an edge meets
    // the screen's edge. A picture 1600 wide gives maxX 800 and minX 800 - 800 = 0. One exactly
    // 800 wide gives 400 for both, and panTo then finds no x strictly between them, so that axis
    // stays still.
    maxX_.set(static_cast<int>(size.width * 0.5f));
    maxY_.set(static_cast<int>(size.height * 0.5f));
    minX_.set(static_cast<int>(kDesignWidth - size.width * 0.5f));
    minY_.set(static_cast<int>(kDesignHeight - size.height * 0.5f));
}

void MapClassCity::panTo(int x, int y) {
    if (!background_) return;
    // The request is recorded before the bounds test, so these cells can hold a position the
    // background did not take.
    panCandidateX.set(x);
    panCandidateY.set(y);
    // A request outside the bounds is dropped, not clamped: with bounds 0 and 800 and the picture
    // at 790, asking for 805 leaves it at 790. The axes are tested apart, so a drag along one edge
    // still moves the other axis.
    if (minX_.get() < x && x < maxX_.get()) background_->setPositionX(static_cast<float>(x));
    if (minY_.get() < y && y < maxY_.get()) background_->setPositionY(static_cast<float>(y));
}

// Subtracts the picture's lower left corner, which is its position less half its size. With a
// picture 1600 wide at x 400 the corner is at -400, so screen x 100 becomes map x 500. The hit
// tests need points converted this way. Without a background the point comes back unchanged.
engine::Vec2 MapClassCity::toMapPoint(engine::Vec2 designPoint) const {
    if (!background_) return designPoint;
    const engine::Size size = background_->getContentSize();
    return {designPoint.x - background_->getPositionX() + size.width * 0.5f,
            designPoint.y - background_->getPositionY() + size.height * 0.5f};
}

// --- buildings and decorations

MapObject* MapClassCity::addBuildToMap(int type, float x, float y) {
    if (!background_ || !delegate_ || !player_) return nullptr;
    int level = 0;
    if (isCityBuilding(type)) {
        const GuardedReads reads(*delegate_, player_->character.get());
        level = reads.stat(BuildingRule::levelReadCode(type));
        // The level is compared before anything is created, so a mismatch leaves no half-made
        // building on the map or in the list.
        if (!reads.statIs(BuildingRule::levelReadCode(type), level)) return nullptr;
    }
    MapObject* building = MapObject::create();
    building->kind.set(type);
    building->setSpriteFrame(formatText("mvbuilding%d_1.png", type));
    // The anchor sits a third of the way up the picture, so y marks the building's footing, and
    // the same y decides its depth.
    building->setAnchorPoint(engine::Vec2(0.5f, 0.33f));
    building->setPosition(x, y);
    const engine::Size size = building->getContentSize();
    if (isCityBuilding(type)) {
        engine::Sprite* plate = getSprite(engine::Node::kInvalidTag, "herotextbg.png", 10.0f, size.height - 40.0f);
        plate->setScale(0.7f);
        building->addChild(plate, 5);
        engine::Sprite* title = getSprite(engine::Node::kInvalidTag, formatText("buildingtext%d.png", type), 30.0f, 110.0f);
        // The title hangs on the plate, not on the building, so it shares the plate's scale of 0.7
        // and its position is in plate coordinates.
        plate->addChild(title, 10);
        building->setTitleSprite(title);
    }
    engine::Sprite* badge = getSprite(engine::Node::kInvalidTag, "btcitymenu.png", size.width - 15.0f, size.height - 40.0f);
    badge->setScale(0.75f);
    building->addChild(badge, 5);
    engine::Label* levelLabel = engine::Label::createWithBMFont("font_38.fnt", std::to_string(level));
    levelLabel->setPosition(20.0f, 20.0f);
    levelLabel->setScale(0.6f);
    badge->addChild(levelLabel, 15);
    building->setTitleLabel(levelLabel);
    background_->addChild(building, depthAt(y));
    buildings_.pushBack(building);
    return building;
}

// The index check lets callers pass any number: a negative or too large one gives null, which they
// log and give up on. The data belongs to the player's list and is only borrowed here.
const engine::SkeletonData* MapClassCity::decoration(int index) const {
    if (!player_ || index < 0) return nullptr;
    const PlayerClass::SkeletonList& list = player_->skeletons[kDecorationList];
    return static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : nullptr;
}

engine::SkeletonAnimation* MapClassCity::addObjToMap(int index, float x, float y, float scale) {
    const engine::SkeletonData* data = decoration(index);
    if (!data || !background_) {
        engine::logTagged("city", "no decoration %d", index);
        return nullptr;
    }
    engine::SkeletonAnimation* figure = engine::SkeletonAnimation::createWithData(data);
    figure->setScale(scale);
    // Lowers the figure by a tenth of its scaled height and moves it left by half its scaled
    // width. With scale 0.5, height 200 and width 100, the point 400, 300 becomes 375, 290. Depth
    // then follows the lowered y, not the one passed in.
    const float placedY = y - figure->getScaleY() * data->getHeight() / 10.0f;
    figure->setPosition(x - figure->getScaleX() * data->getWidth() * 0.5f, placedY);
    figure->setAnimation(0, "animation", true);
    // Depth 0 puts this one beneath things sorted by y. Its flat scale is set after the offsets
    // were worked out, so they still come from the caller's scale.
    if (index == kGroundDecoration) {
        background_->addChild(figure, 0);
        figure->setScale(0.75f, 0.4f);
    } else {
        background_->addChild(figure, depthAt(placedY));
    }
    return figure;
}

// --- NPCs

int MapClassCity::pickFreeSlot() const {
    // Starts from all nine slots and strikes out those held by the player's opponentHeroes. With 1
    // and 5 held, index 3 of the rest is slot 6. The result is 0 when no slot is left.
    std::vector<int> free;
    for (int slot = 1; slot <= kGridSlots; ++slot) free.push_back(slot);
    for (const HeroObject* hero : player_->opponentHeroes) {
        const auto taken = std::find(free.begin(), free.end(), hero->i.get());
        // A hero whose slot is out of range or already struck out is not found, and erasing the
        // end iterator would be undefined.
        if (taken != free.end()) free.erase(taken);
    }
    if (free.empty()) return 0;
    return free[static_cast<std::size_t>(RandomDraws::pickIndex(static_cast<int>(free.size())))];
}

MapObject* MapClassCity::addNPCToMap(int npcId, int slot) {
    if (!background_ || !delegate_ || !player_) return nullptr;
    NpcObjectOpen* definition = player_->npcDefs.objectForKey(npcId);
    if (!definition) {
        engine::logTagged("city", "no NPC %d", npcId);
        return nullptr;
    }
    if (slot == 0) slot = pickFreeSlot();
    MapObject* npc = MapObject::create();
    npc->kind.set(npcId);
    // The object has no picture of its own to take a size from, so this fixed box is what
    // checkOpen tests. The x of 30 used for the figure, plate and name is its middle.
    npc->setContentSize(engine::Size(60.0f, 120.0f));
    npc->setAnchorPoint(engine::Vec2(0.5f, 0.2f));
    const engine::Vec2 position = npcSlotPosition(slot);
    npc->setPosition(position);

    // When the delegate gives no figure, the NPC still stands with its plate and name and can be
    // tapped.
    if (engine::SkeletonAnimation* figure = delegate_->getAnimationDelegate(kNpcFigureKind, definition->a.get(), 30.0f, 0.0f)) {
        float facing = definition->s.get();
        // NPCs on the left half are mirrored by a negative x scale. The y scale uses the absolute
        // value, since a negative one would turn the figure upside down: a facing of 0.8 there
        // gives -0.8 across and 0.8 times uiScale upward.
        if (position.x < background_->getContentSize().width * 0.5f) facing = -facing;
        figure->setScale(facing, std::fabs(facing) * player_->uiScale.get());
        npc->addChild(figure);
    }
    background_->addChild(npc, depthAt(position.y));
    npcs_.pushBack(npc);

    engine::Sprite* plate = getSprite(engine::Node::kInvalidTag, "mvtitle.png", 30.0f, 125.0f);
    npc->addChild(plate, 10);
    npc->setTitleSprite(plate);
    engine::Label* name = engine::Label::createWithBMFont("fnt_char.fnt", definition->name.str());
    name->setPosition(30.0f, 125.0f);
    name->setScale(0.6f);
    npc->addChild(name, 15);
    npc->setTitleLabel(name);

    if (npcId == kQuestGiver) {
        const GuardedReads reads(*delegate_, player_->character.get());
        const int level = reads.stat(CharacterRead::Level);
        if (!reads.statIs(CharacterRead::Level, level)) return nullptr;
        for (const auto& [id, quest] : player_->questDefs) {
            // Stopping at the first quest whose l exceeds the level relies on questDefs being
            // walked in rising l; an unordered walk could end before an accepted quest is reached.
            if (quest->l.get() > level) break;
            if (quest->claimed.get()) continue;
            // A quest whose stored check value differs from the one computed now is passed over,
            // and the search goes on with the next.
            if (quest->staticCheck.get() != delegate_->getStaticCk(kStaticQuest, nullptr, nullptr, quest, nullptr, nullptr, nullptr))
                continue;
            // One accepted, uncompleted quest is enough; the break keeps a second marker from
            // being stacked on the first.
            if (quest->accepted.get() && !quest->completed.get()) {
                addQuestMarker(npc);
                break;
            }
        }
    }
    return npc;
}

// Hangs the marker above the NPC's 120-high box. Eight frames of 0.15 s make a loop of 1.2 s, and
// as a child of the NPC it leaves the map with it.
void MapClassCity::addQuestMarker(MapObject* npc) {
    engine::Sprite* marker = getSprite(kQuestMarkerTag, "npcquesteff_1.png", 30.0f, 170.0f);
    marker->setScale(0.8f);
    npc->addChild(marker, 20);
    playerRun("npcquesteff_", 8, marker, true, nullptr, 0.15f);
}

void MapClassCity::removeNPCFromMap(int npcId) {
    // Matches are collected first because removeNpc erases from npcs_, which would upset a loop
    // still walking that list.
    std::vector<engine::RefPtr<MapObject>> leaving;
    for (MapObject* npc : npcs_)
        if (npc->kind.get() == npcId) leaving.emplace_back(npc);
    for (const engine::RefPtr<MapObject>& npc : leaving) removeNpc(npc.get());
}

void MapClassCity::removeNpc(MapObject* npc) {
    // Held while it goes: the list may own the last reference.
    const engine::RefPtr<MapObject> keep(npc);
    // An NPC that is null or no longer listed is ignored, so removing the same one twice does no
    // harm.
    if (!npc || !npcs_.contains(npc)) return;
    npc->removeAllChildrenWithCleanup(true);
    npc->removeFromParentAndCleanup(true);
    npcs_.eraseObject(npc);
    // Otherwise getLastHit would go on returning, and keeping alive, an NPC that is off the map.
    if (lastHit_.get() == npc) lastHit_ = nullptr;
}

void MapClassCity::clearLastHit() { lastHit_ = nullptr; }

// --- squad figures

int MapClassCity::newFigureId(int heroType) const {
    // Three separate statements fix the order of the draws; inside one expression the compiler
    // could choose it, and the same random sequence could give another id.
    const float r1 = draw();
    const float r2 = draw();
    const float r3 = draw();
    const float sum = r1 * 9999999.0f + 2.0f + r2 * 9999999.0f + r3 * static_cast<float>(heroType) * 9999.0f;
    // Ids are negative, and the added 2 keeps them away from 0 and -1 for any hero type from 0 up.
    // Draws of 0.5 each with hero type 2 give 5000001.5 + 4999999.5 + 9999, so the id is
    // -10010000.
    return -static_cast<int>(sum);
}

// Takes the element from the hero's definition, or draws one when the type has none, so a figure
// gets an element either way.
int MapClassCity::figureElement(int heroType) const {
    if (const HeroObjectOpen* definition = player_->heroDefs.objectForKey(heroType)) return definition->b.get();
    return RandomDraws::wrap(5);
}

// Works in two ways. Given a figure, it keeps its id, element and list entries, takes the hero
// from the figure instead of the argument, and only rebuilds its looks. Given none, it makes and
// registers a new one.
MonterObject* MapClassCity::addHeroEp(MonterObject* existing, HeroObject* hero, engine::Vec2) {
    if (!background_ || !delegate_ || !player_) return nullptr;
    engine::RefPtr<MonterObject> figure(existing);
    bool registered = false;
    if (figure) {
        hero = figure->hero;
    } else {
        if (!hero) return nullptr;
        figure = MonterObject::create();
        figure->hero = hero;
        const int figureId = newFigureId(hero->a.get());
        // A taken id ends the attempt before anything is registered, so the existing figure keeps
        // its entry. Calling again draws a new id.
        if (figureIndex_.objectForKey(figureId)) {
            engine::logTagged("city", "figure id %d taken", figureId);
            return nullptr;
        }
        figure->unitId.set(figureId);
        figure->element.set(figureElement(hero->a.get()));
        figureIndex_.setObject(figureId, figure.get());
        figures_.pushBack(figure.get());
        figureHeroes_.pushBack(hero);
        registered = true;
        // Called after registration, so the hero list handed over already includes this hero.
        delegate_->updateHeroUpc(hero, &figureHeroes_, true, nullptr, figure.get(), figure->element.get());
    }
    if (!hero) return nullptr;
    if (!addPlates(figure.get(), hero)) {
        // A figure that cannot show its plates never counts toward the squad on the map.
        if (registered) {
            figureIndex_.removeObjectForKey(figure->unitId.get());
            figures_.eraseObject(figure.get());
            figureHeroes_.eraseObject(hero);
        }
        return nullptr;
    }
    // Depth needs the position that addPlates has just set. A figure that already has a parent is
    // not added again and keeps the depth it had.
    if (!figure->getParent()) background_->addChild(figure.get(), depthAt(figure->getPositionY()));
    return figure.get();
}

// Builds everything the figure shows, for a new figure and for a rebuild alike. False means the
// look is missing or the grade did not match when compared; addHeroEp then undoes a new
// registration.
bool MapClassCity::addPlates(MonterObject* figure, HeroObject* hero) {
    const MonterObjectOpen* look = player_->monterDefs.objectForKey(hero->a.get());
    if (!look) {
        engine::logTagged("city", "no figure look for hero type %d", hero->a.get());
        return false;
    }
    // Buffs from addBuff2 are children too, so a rebuild removes them and they must be added
    // again. The look is searched for first, so a missing one leaves the figure as it was.
    figure->removeAllChildrenWithCleanup(true);
    const float scale = look->s.get();
    figure->displayScale.set(scale);
    const engine::Vec2 position = figureSlotPosition(hero->i.get());
    figure->setPro("mvmonterstand1.png", static_cast<int>(position.x), static_cast<int>(position.y));
    figure->setContentSize(engine::Size(kFigureSize, kFigureSize));
    figure->setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    engine::SkeletonAnimation* skeleton = delegate_->getAnimationDelegate(kHeroFigureKind, look->a.get(), 40.0f, 40.0f);
    if (skeleton) {
        skeleton->setScale(-scale, std::fabs(scale) * player_->uiScale.get());
        figure->addChild(skeleton, kFigureSkeletonZ);
    }
    // Both fields are written even when the skeleton is null, because the children were just
    // removed and the old pointers must not survive them.
    figure->skeletonNode = skeleton;
    figure->skeletonAnimation = skeleton;
    delegate_->changeWepornDelegate(hero, hero->a.get(), skeleton, hero->weaponLookId.get(), hero->weaponLookVariant.get(),
                                    true);
    delegate_->changeMountDelegate(hero, hero->a.get(), skeleton, hero->mountLookId.get(), true, false, figure);

    const GuardedReads reads(*delegate_, player_->character.get());
    const int grade = reads.hero(HeroRead::Grade, hero);
    if (!reads.heroIs(HeroRead::Grade, hero, grade)) return false;
    engine::Sprite* gradeIcon = getSprite(engine::Node::kInvalidTag, formatText("donghanh%d.png", grade), 0.0f, 180.0f);
    gradeIcon->setScale(0.6f);
    // updatePhamchar and placeStars find the plates by the names "mvpc", "mvstar" and "mvname", so
    // a name changed here must change there too.
    gradeIcon->setName("mvpc");
    figure->addChild(gradeIcon, kPlateZ);
    const int stars = starCount(reads.hero(HeroRead::Star, hero), grade);
    engine::Sprite* starIcon = getSprite(engine::Node::kInvalidTag, formatText("mvstar%d.png", stars), 60.0f, 180.0f);
    starIcon->setName("mvstar");
    figure->addChild(starIcon, kPlateZ);
    // The x values given to both icons above are provisional; the final ones depend on grade and
    // stars together.
    placeStars(figure, grade, stars);

    engine::Label* name = engine::Label::createWithBMFont("fnt_char.fnt", nameLine(hero));
    name->setPosition(40.0f, 160.0f);
    name->setScale(0.5f);
    name->setName("mvname");
    name->setColor(kNameGreen);
    figure->addChild(name, kPlateZ);
    return true;
}

// A level of 12 gives the look's name followed by " (Lv.12)"; without a look the name part is
// empty.
std::string MapClassCity::nameLine(HeroObject* hero) const {
    const MonterObjectOpen* look = player_->monterDefs.objectForKey(hero->a.get());
    const int level = GuardedReads(*delegate_, player_->character.get()).hero(HeroRead::Level, hero);
    return formatText("%s (Lv.%d)", look ? look->name.c_str() : "", level);
}

void MapClassCity::placeStars(MonterObject* figure, int grade, int stars) const {
    const PlateLayout layout = plateLayout(grade, stars);
    if (engine::Node* gradeIcon = figure->getChildByName("mvpc")) gradeIcon->setPositionX(layout.gradeX);
    if (engine::Node* starIcon = figure->getChildByName("mvstar")) starIcon->setPositionX(layout.starX);
}

void MapClassCity::removeHeroEp(MonterObject* figure, bool keepLists) {
    if (!figure) return;
    // The lists may hold the last reference, and the figure is still read after it has been erased
    // from them.
    const engine::RefPtr<MonterObject> keep(figure);
    // The report goes out first, while figureById can still find the figure for whoever handles
    // it.
    if (delegate_) delegate_->actionDelegate(kFigureRemovedReport, figure->unitId.get(), kFigureRemovedCode, 0);
    figureIndex_.removeObjectForKey(figure->unitId.get());
    figure->removeAllChildrenWithCleanup(true);
    figure->removeFromParentAndCleanup(true);
    // With keepLists a caller can walk getFigures() and remove figures without the list changing
    // under its loop. The id entry goes in either case.
    if (!keepLists) {
        if (figure->hero) figureHeroes_.eraseObject(figure->hero);
        figures_.eraseObject(figure);
    }
    if (lastHitFigure_.get() == figure) lastHitFigure_ = nullptr;
    engine::log("remove hero 2");
}

// Changes the existing plates in place, so the skeleton and running buffs stay, unlike a rebuild
// through addHeroEp.
void MapClassCity::updatePhamchar(int heroSerial) {
    if (!delegate_ || !player_) return;
    const GuardedReads reads(*delegate_, player_->character.get());
    for (MonterObject* figure : figures_) {
        HeroObject* hero = figure->hero;
        if (!hero || hero->b.get() != heroSerial || !player_->monterDefs.objectForKey(hero->a.get())) continue;
        if (auto* name = dynamic_cast<engine::Label*>(figure->getChildByName("mvname"))) name->setString(nameLine(hero));
        const int grade = reads.hero(HeroRead::Grade, hero);
        // A mismatch ends the whole update: this figure has its new name line but keeps its old
        // icons, and later figures are not reached.
        if (!reads.heroIs(HeroRead::Grade, hero, grade)) return;
        const int stars = starCount(reads.hero(HeroRead::Star, hero), grade);
        if (auto* gradeIcon = dynamic_cast<engine::Sprite*>(figure->getChildByName("mvpc")))
            gradeIcon->setSpriteFrame(formatText("donghanh%d.png", grade));
        if (auto* starIcon = dynamic_cast<engine::Sprite*>(figure->getChildByName("mvstar")))
            starIcon->setSpriteFrame(formatText("mvstar%d.png", stars));
        // New icons can need other x positions, so the pair is laid out again after the frames
        // change.
        placeStars(figure, grade, stars);
    }
}

void MapClassCity::addBuff2(MonterObject* figure, int effectId, int tag, bool) {
    const std::optional<BuffLook> look = cityBuffLook(effectId);
    if (!figure || !look) return;
    engine::Sprite* buff = getSprite(tag == 0 ? defaultBuffTag(effectId) : tag,
                                     formatText("daneff%d_1.png", look->imageId), 40.0f, static_cast<float>(look->y));
    figure->addChild(buff, look->z);
    // The frame time is one second divided by the frame count, so a loop lasts a second whatever
    // its length: 10 frames run at 0.1 s each.
    playerRun(formatText("daneff%d_", look->imageId), look->frames, buff, true, nullptr,
              1.0f / static_cast<float>(look->frames));
}

// --- one-shot effects

engine::SkeletonAnimation* MapClassCity::oneShot(int index, float x, float y) const {
    // Prepares an effect that removes itself, but does not attach it; the caller must add it to a
    // parent.
    const engine::SkeletonData* data = decoration(index);
    if (!data) {
        engine::logTagged("city", "no effect %d", index);
        return nullptr;
    }
    engine::SkeletonAnimation* effect = engine::SkeletonAnimation::createWithData(data);
    effect->setPosition(x, y);
    // Without an "idle" animation nothing would complete and the effect would stay on screen, so
    // it is given up here.
    if (!effect->setAnimation(kEffectTrack, "idle", false)) return nullptr;
    // The listener captures a plain pointer; a counted one would make the effect hold a reference
    // to itself.
    effect->setCompleteListener([effect](int, int) { effect->removeFromParentAndCleanup(true); });
    return effect;
}

void MapClassCity::addEffChar(int index, float x, float y) {
    if (!background_) return;
    engine::SkeletonAnimation* effect = oneShot(index, x, y);
    if (!effect) return;
    effect->setScale(kEffectScale);
    // One step above a thing standing at the same y: at y 200 the effect gets 2801 and the figure
    // 2800.
    background_->addChild(effect, static_cast<int>(3001.0f - y));
}

void MapClassCity::addEffMain(engine::Node* parent, int index, float x, float y) {
    if (!parent) return;
    if (engine::SkeletonAnimation* effect = oneShot(index, x, y)) parent->addChild(effect, 3001);
}

void MapClassCity::addSkillNo2(int effectId, float, float, bool) {
    engine::logTagged("city", "no frame effect %d", effectId);
}

// --- hit tests

bool MapClassCity::checkOpen(engine::Vec2 mapPoint) {
    // The first match in list order wins. A miss leaves lastHit_ as it was, so it means something
    // only after a true result.
    for (MapObject* npc : npcs_) {
        if (npc->getBoundingBox().containsPoint(mapPoint)) {
            lastHit_ = npc;
            return true;
        }
    }
    return false;
}

bool MapClassCity::checkBuilding(engine::Vec2 mapPoint) {
    for (MapObject* building : buildings_) {
        if (building->getBoundingBox().containsPoint(mapPoint)) {
            // Shares lastHit_ with checkOpen. A kind of 3 may be a building type or an NPC id, so
            // the caller must remember which test succeeded.
            lastHit_ = building;
            return true;
        }
    }
    return false;
}

bool MapClassCity::checkHero(engine::Vec2 mapPoint) {
    engine::log("kt check hero");
    // Tests the 80 by 80 box around the body; the name and icons at heights 160 and 180 lie
    // outside it.
    for (MonterObject* figure : figures_) {
        if (figure->getBoundingBox().containsPoint(mapPoint)) {
            lastHitFigure_ = figure;
            return true;
        }
    }
    return false;
}

// --- helpers

engine::Sprite* MapClassCity::getSprite(int tag, const std::string& frameName, float x, float y) const {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    sprite->setTag(tag);
    sprite->setPosition(x, y);
    return sprite;
}

void MapClassCity::playerRun(const std::string& prefix, int count, engine::Sprite* sprite, bool loop,
                             std::function<void(engine::Node*)> callback, float delay) const {
    if (!sprite) return;
    // Stops whatever runs on the sprite, since two animations would fight over its frame; other
    // actions, such as a move, end too.
    sprite->stopAllActions();
    engine::Animate* animate = engine::Animate::create(engine::Animation::createWithNumberedFrames(prefix, count, delay));
    if (loop) {
        sprite->runAction(engine::RepeatForever::create(animate));
        return;
    }
    // The callback is copied into the action, so it outlives this call. It is tested before use
    // because calling an empty std::function throws.
    sprite->runAction(engine::Sequence::create(animate, engine::CallFuncN::create([callback](engine::Node* node) {
        if (callback) callback(node);
    })));
}

}  // namespace game
