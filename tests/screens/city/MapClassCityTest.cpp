/*
 * Checks the city's map on a background picture of known size: what stands on it, at which point
 * and depth, how far it pans and what a touch finds. The tests keep one order: give a character,
 * prepare and reseal its stats or heroes, register the picture, then enter the city. After that
 * the map is reached through the shown city and changed by direct calls, by squad changes passed
 * on through updateTranView, or by simulated touches. Expected points use the picture's own
 * coordinates with y counted upward, so places given from the top edge are turned round with the
 * picture's height.
 */
#include <string>
#include <vector>

#include "battle/MapObject.h"
#include "core/MonterObject.h"
#include "core/MonterObjectOpen.h"
#include "core/NpcObjectOpen.h"
#include "core/QuestObjectOpen.h"
#include "engine/SceneDump.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "screens/city/CityFixture.h"
#include "screens/city/CityMapLayout.h"
#include "screens/city/MapClassCity.h"
#include "support/TouchInput.h"

namespace {

using testsupport::HeroSpec;

// Larger than the 800 x 480 screen on both axes, so the map has room to pan both ways.
constexpr float kPictureWidth = 1200.0f;
constexpr float kPictureHeight = 900.0f;

/// The city with a map picture of a known size.
class CityMap : public citytest::CityFixture {
protected:
    // The frame goes into the shared cache under the name the background is dumped with. Its size
    // decides the pan bounds and where things measured from the top edge end up.
    void showPicture(float width, float height) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create("component/main.png", engine::Rect(0, 0, width, height)), "mapcityview.png");
    }
    game::city* enterWithPicture(float width = kPictureWidth, float height = kPictureHeight) {
        // The picture has to be in the cache before the city is entered, because the tests read
        // bounds and positions that depend on its size as soon as this returns.
        showPicture(width, height);
        return enterCity();
    }
    // Dereferences the shown city without a check, so use it only once the city has been entered.
    game::MapClassCity& map() { return *shownCity()->getMap(); }
    engine::Sprite& background() { return *map().getBackground(); }

    /// A squad hero as the squad screen leaves it: slot set, fresh check words, listed.
    game::HeroObject* join(game::HeroObject* hero, int slot) {
        // The order matters: the slot is written, the check words are renewed from it, and only
        // then is the map told. A hero whose words are stale is ignored, so no figure would
        // appear.
        hero->i.set(slot);
        resealHero(hero);
        // Keeps a repeated join from listing the hero twice. The map is told again all the same,
        // which lets a test show that a standing hero gets no second figure.
        if (!player().squad.contains(hero)) player().squad.pushBack(hero);
        shownCity()->updateTranView(hero);
        return hero;
    }
    // Undoes join in the same order. Slot 0 stands for being out of the squad, and updateTranView
    // takes the figure away when it sees a resealed hero with that slot.
    void leave(game::HeroObject* hero) {
        hero->i.set(0);
        resealHero(hero);
        player().squad.eraseObject(hero);
        shownCity()->updateTranView(hero);
    }
    // Positions come in the order of the figure list, so comparing them checks that order as well.
    std::vector<engine::Vec2> figurePositions() {
        std::vector<engine::Vec2> positions;
        for (const game::MonterObject* figure : map().getFigures()) positions.push_back(figure->getPosition());
        return positions;
    }
};

std::string dumpLine(const engine::Node& node) {
    const std::string dump = engine::dumpTree(&node);
    // Keeps the node's own line and drops those of its children. With no line break in the dump,
    // find returns npos and substr yields the whole text.
    return dump.substr(0, dump.find('\n'));
}

TEST_F(CityMap, BuildingsAndDecorationsStandWhereTheCityPutsThemWithDepthByHeight) {
    giveCharacter();
    const int kLevels[] = {1, 3, 0, 7, 150};
    // Type 1 is not written, so its expected level 1 comes from the character as given. The others
    // go to stats 52 to 55 with the array shifted by one: type 5 writes kLevels[4], 150, to stat
    // 55.
    for (int type = 2; type <= 5; ++type) testsupport::writeStat(character(), 50 + type, kLevels[type - 1]);
    resealCharacter();
    enterWithPicture();
    EXPECT_EQ(dumpLine(background()),
              "Sprite tag=0 z=0 pos=(400,240) scale=(1,1) frame=\"mapcityview.png\"");

    // Depth is 3000 minus y, so a building lower on the picture is drawn in front: building 4 at y
    // 230 gets 2770, building 2 at y 725 gets 2275. The frame names end in _1 at all five levels,
    // from 0 to 150, so the level shows only in the title.
    const std::vector<std::string> kBuildings{
        "MapObject tag=-1 z=2335 pos=(405,665) scale=(1,1) frame=\"mvbuilding1_1.png\" kind=1",
        "MapObject tag=-1 z=2275 pos=(650,725) scale=(1,1) frame=\"mvbuilding2_1.png\" kind=2",
        "MapObject tag=-1 z=2335 pos=(865,665) scale=(1,1) frame=\"mvbuilding3_1.png\" kind=3",
        "MapObject tag=-1 z=2770 pos=(605,230) scale=(1,1) frame=\"mvbuilding4_1.png\" kind=4",
        "MapObject tag=-1 z=2615 pos=(865,385) scale=(1,1) frame=\"mvbuilding5_1.png\" kind=5",
    };
    // A fatal check, because the loop below indexes the map's buildings by the size of the
    // expected list.
    ASSERT_EQ(map().getBuildings().size(), kBuildings.size());
    for (std::size_t i = 0; i < kBuildings.size(); ++i) {
        const game::MapObject& building = *map().getBuildings()[i];
        EXPECT_EQ(dumpLine(building), kBuildings[i]);
        EXPECT_EQ(building.getAnchorPoint(), engine::Vec2(0.5f, 0.33f));
        ASSERT_NE(building.getTitleLabel(), nullptr);
        EXPECT_EQ(building.getTitleLabel()->getString(), std::to_string(kLevels[i]));
    }

    // Decorations: the skeleton's foot at the placed point, depth from where it ends up.
    std::vector<const engine::SkeletonAnimation*> decorations;
    // The picture also carries other kinds of nodes, so the cast picks out the skeletons.
    for (const engine::Node* child : background().getChildren())
        if (const auto* figure = dynamic_cast<const engine::SkeletonAnimation*>(child)) decorations.push_back(figure);
    ASSERT_EQ(decorations.size(), game::kCityDecorations.size());
    // The thirteen places the city's rules give, in their order: skeleton, x, below the top, scale.
    constexpr game::DecorationPlace kPlaces[] = {
        {1, 180, 200, 0.6f},  {1, 70, 230, 0.6f},  {3, 680, 110, 0.7f},  {1, 790, 150, 0.6f},  {3, 500, 150, 0.6f},
        {12, 600, 380, 0.6f}, {12, 540, 530, 0.6f}, {13, 430, 730, 0.85f}, {12, 947, 395, 0.95f}, {19, 490, 460, 0.6f},
        {8, 740, 460, 0.6f},  {8, 70, 430, 0.5f},  {20, 600, 466, 0.6f},
    };
    std::size_t ground = 0;
    for (const game::DecorationPlace& place : kPlaces) {
        SCOPED_TRACE(place.index);
        const engine::SkeletonData& data = *player().skeletons[5][static_cast<std::size_t>(place.index)];
        // The node stands left of the placed point by half the scaled width and below it by a
        // tenth of the scaled height. For the first place, a skeleton 100 wide and 200 high would
        // stand at x 180 - 30 = 150 and y 700 - 12 = 688.
        const float x = place.x - place.scale * data.getWidth() * 0.5f;
        const float y = kPictureHeight - place.belowTop - place.scale * data.getHeight() / 10.0f;
        // Matched by position within 0.01, since float arithmetic need not give equal values.
        const auto at = std::find_if(decorations.begin(), decorations.end(), [&](const engine::SkeletonAnimation* d) {
            return std::abs(d->getPositionX() - x) < 0.01f && std::abs(d->getPositionY() - y) < 0.01f;
        });
        ASSERT_NE(at, decorations.end());
        EXPECT_EQ((*at)->getCurrentAnimationName(0), "animation");
        // The ground decoration lies flat at depth 0 with a fixed scale of 0.75 by 0.4. The scale
        // in its table row still counts, but only for the position computed above.
        if (place.index == game::MapClassCity::kGroundDecoration) {
            ++ground;
            EXPECT_EQ((*at)->getLocalZOrder(), 0);
            EXPECT_FLOAT_EQ((*at)->getScaleX(), 0.75f);
            EXPECT_FLOAT_EQ((*at)->getScaleY(), 0.4f);
        } else {
            // The cast drops the fraction: a y of 688.4 gives 2311.6 and so depth 2311.
            EXPECT_EQ((*at)->getLocalZOrder(), static_cast<int>(3000.0f - y));
            EXPECT_FLOAT_EQ((*at)->getScaleX(), place.scale);
        }
    }
    EXPECT_EQ(ground, 1u);
    EXPECT_TRUE(map().isRainAdded());
}

TEST_F(CityMap, ABuildingWhoseLevelFailsItsCheckIsLeftOut) {
    giveCharacter();
    character().b3.set(character().b3.get() + 1);  // no longer a form the accessor writes
    // Renews the character's check words after the change, so that the form of b3 alone is at
    // fault and only building 3 drops out of the list.
    resealCharacter();
    enterWithPicture();
    std::vector<int> kinds;
    for (const game::MapObject* building : map().getBuildings()) kinds.push_back(building->kind.get());
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 4, 5}));
}

TEST_F(CityMap, PansEachAxisOnlyStrictlyInsideItsBounds) {
    giveCharacter();
    enterWithPicture();
    // Bounds of a 1200 x 900 picture: x in (200, 600), y in (30, 450).
    EXPECT_EQ(map().getMinX(), 200);
    // Half the picture is the upper bound, 1200 / 2 = 600, and the screen less that half is the
    // lower one, 800 - 600 = 200. For y the same sums give 900 / 2 = 450 and 480 - 450 = 30.
    EXPECT_EQ(map().getMaxX(), 600);
    EXPECT_EQ(map().getMinY(), 30);
    EXPECT_EQ(map().getMaxY(), 450);
    struct Case {
        int x;
        int y;
        engine::Vec2 shown;
    };
    // The cases run on one map and build on each other, so their order matters. A refused axis
    // keeps its value from the case before: (201, 30) moves x to 201, while y 30 lies on its bound
    // and stays 350.
    const Case kCases[] = {
        {500, 300, {500, 300}},
        {600, 350, {500, 350}},  // x on its bound: refused for x only
        {201, 30, {201, 350}},
        {199, 449, {201, 449}},
        {650, 500, {201, 449}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        map().panTo(c.x, c.y);
        EXPECT_EQ(background().getPosition(), c.shown);
    }
}

TEST_F(CityMap, DraggingTheFreeMapPansItUpToBothEdges) {
    giveCharacter();
    enterWithPicture();
    // Far to the right and up: stops one short of each bound, as the last move inside it.
    testsupport::drag({400, 240}, {799, 479}, 40);
    // The drag asks for 399 points right and 239 up from (400, 240), well past both bounds. Where
    // the last accepted move ends depends on the step size, hence a range of ten points instead of
    // an exact value.
    const engine::Vec2 farCorner = background().getPosition();
    EXPECT_GT(farCorner.x, 590.0f);
    EXPECT_LT(farCorner.x, 600.0f);
    EXPECT_GT(farCorner.y, 440.0f);
    EXPECT_LT(farCorner.y, 450.0f);
    testsupport::drag({799, 479}, {0, 0}, 80);
    // From the far corner, about 400 points left and 420 down reach the lower bounds, and this
    // drag of 799 by 479 goes beyond both.
    const engine::Vec2 nearCorner = background().getPosition();
    EXPECT_GT(nearCorner.x, 200.0f);
    EXPECT_LT(nearCorner.x, 210.0f);
    EXPECT_GT(nearCorner.y, 30.0f);
    EXPECT_LT(nearCorner.y, 40.0f);
    // A touch that moves 7 points or less is a tap, not a pan.
    testsupport::drag({400, 240}, {404, 244}, 2);
    // Four points on each axis make about 5.7 in a straight line, so the picture has to stay
    // exactly where the previous drag left it.
    EXPECT_EQ(background().getPosition(), nearCorner);
}

TEST_F(CityMap, APictureExactlyAsWideAsTheScreenPansOnlyUpAndDown) {
    giveCharacter();
    enterWithPicture(800.0f, kPictureHeight);
    EXPECT_EQ(map().getMinX(), 400);
    EXPECT_EQ(map().getMaxX(), 400);
    // Both x bounds are 400 and no value lies strictly between them, so 401 is refused while y 300
    // is taken.
    map().panTo(401, 300);
    EXPECT_EQ(background().getPosition(), engine::Vec2(400, 300));
}

TEST_F(CityMap, OpenViewsStopThePanAndTapsOnTheMap) {
    giveCharacter();
    game::city* city = enterWithPicture();
    city->cityCardCallback(nullptr);
    // Without the view opened just before, this drag would move a map with free room on both axes;
    // here the picture has to keep its starting place at the screen's centre.
    testsupport::drag({100, 100}, {300, 300}, 10);
    EXPECT_EQ(background().getPosition(), engine::Vec2(400, 240));
}

TEST_F(CityMap, SquadFiguresStandInFormationWithTheirPlates) {
    giveCharacter();
    giveHero({.type = 1, .serial = 11, .slot = 1, .level = 10, .grade = 5, .star = 30});
    giveHero({.type = 2, .serial = 12, .slot = 5, .level = 20, .grade = 7, .star = 0});
    giveHero({.type = 3, .serial = 13, .slot = 0});  // owned, not in the squad
    enterWithPicture();
    ASSERT_EQ(map().getFigures().size(), 2u);
    // The slot decides the place: slot 1 stands at (360, 310) and slot 5 at (240, 215). The third
    // hero is owned but has slot 0, so it adds no entry.
    EXPECT_EQ(figurePositions(), (std::vector<engine::Vec2>{{360, 310}, {240, 215}}));

    const game::MonterObject& first = *map().getFigures()[0];
    EXPECT_EQ(first.getLocalZOrder(), 2690);
    EXPECT_EQ(first.getParent(), &background());
    // Figures carry negative ids, and figureById has to lead back to the same object.
    EXPECT_LT(first.unitId.get(), 0);
    EXPECT_EQ(map().figureById(first.unitId.get()), &first);
    EXPECT_EQ(first.hero->battleRole.get(), game::MapClassCity::kFigureCode);
    EXPECT_EQ(first.getFrameName(), "mvmonterstand1.png");
    EXPECT_EQ(first.getContentSize(), engine::Size(80, 80));
    const auto* grade = dynamic_cast<const engine::Sprite*>(first.getChildByName("mvpc"));
    const auto* stars = dynamic_cast<const engine::Sprite*>(first.getChildByName("mvstar"));
    const auto* name = dynamic_cast<const engine::Label*>(first.getChildByName("mvname"));
    ASSERT_TRUE(grade && stars && name);
    EXPECT_EQ(grade->getFrameName(), "donghanh5.png");
    EXPECT_EQ(stars->getFrameName(), "mvstar2.png");
    EXPECT_EQ(grade->getPosition(), engine::Vec2(28, 180));   // 4 + 21 = 25: shift 40 - 12
    EXPECT_EQ(stars->getPosition(), engine::Vec2(88, 180));
    EXPECT_EQ(name->getString(), player().monterDefs.objectForKey(1)->name.str() + " (Lv.10)");
    EXPECT_EQ(name->getPosition(), engine::Vec2(40, 160));
    EXPECT_EQ(name->getColor(), (engine::Color3B{0, 255, 0}));

    const game::MonterObject& second = *map().getFigures()[1];
    EXPECT_EQ(second.getLocalZOrder(), 2785);
    EXPECT_EQ(dynamic_cast<const engine::Sprite*>(second.getChildByName("mvstar"))->getPositionX(), 109.0f);
    EXPECT_EQ(dynamic_cast<const engine::Sprite*>(second.getChildByName("mvpc"))->getPositionX(), 27.0f);

    // The ground effect under each figure plays once and goes.
    const auto effectsUnder = [&] {
        int effects = 0;
        // Effects are recognised by depth alone, one more than that of their figure: 2690 + 1 and
        // 2785 + 1. Another child at one of these depths would be counted too.
        for (const engine::Node* child : background().getChildren())
            if (child->getLocalZOrder() == 2691 || child->getLocalZOrder() == 2786) ++effects;
        return effects;
    };
    EXPECT_EQ(effectsUnder(), 2);
    runFrames(120);
    EXPECT_EQ(effectsUnder(), 0);
}

TEST_F(CityMap, JoiningAndLeavingTheSquadAddsAndRemovesFiguresUpToFive) {
    giveCharacter();
    std::vector<game::HeroObject*> heroes;
    // No slot is given, so none of the seven heroes has a figure when the city opens.
    for (int n = 0; n < 7; ++n) heroes.push_back(giveHero({.type = n + 1, .serial = 21 + n, .level = 5, .grade = 4}));
    game::city* city = enterWithPicture();
    EXPECT_TRUE(map().getFigures().empty());

    join(heroes[0], 3);
    ASSERT_EQ(map().getFigures().size(), 1u);
    EXPECT_EQ(map().getFigures()[0]->getPosition(), game::figureSlotPosition(3));
    join(heroes[0], 3);  // already standing: nothing more
    EXPECT_EQ(map().getFigures().size(), 1u);
    // Heroes 1 to 5 take slots 4 to 8. The fifth figure is heroes[4] in slot 7, so heroes[5]
    // enters the squad list without getting a figure.
    for (int n = 1; n < 6; ++n) join(heroes[static_cast<std::size_t>(n)], n + 3);
    EXPECT_EQ(map().getFigures().size(), 5u) << "a sixth figure is never added";
    EXPECT_EQ(map().getFigureHeroes().size(), 5u);

    game::MonterObject* leaving = map().getFigures()[1];
    leave(heroes[1]);
    // The freed place is not handed to heroes[5], who is still listed in the squad: a figure is
    // added only for the hero passed to updateTranView.
    EXPECT_EQ(map().getFigures().size(), 4u);
    EXPECT_FALSE(map().getFigureHeroes().contains(heroes[1]));
    EXPECT_EQ(map().figureById(leaving->unitId.get()), nullptr);
    join(heroes[6], 9);
    EXPECT_EQ(map().getFigures().size(), 5u);
    EXPECT_EQ(map().getFigures().back()->getPosition(), game::figureSlotPosition(9));

    // A hero whose check words fail changes nothing.
    heroes[2]->i.set(0);
    // Unlike leave, the slot was cleared without resealing, so the map must not take slot 0 as a
    // departure.
    city->updateTranView(heroes[2]);
    EXPECT_EQ(map().getFigures().size(), 5u);
}

TEST_F(CityMap, AFigureThatFailsItsGradeCheckDoesNotCountTowardTheSquad) {
    giveCharacter();
    game::HeroObject* broken = giveHero({.type = 1, .serial = 31, .level = 5, .grade = 4});
    broken->p.set(broken->p.get() + 1);  // the grade no longer verifies
    // Resealing makes the hero's words match again, which leaves the grade's own check as the one
    // that fails.
    resealHero(broken);
    std::vector<game::HeroObject*> sound;
    for (int n = 0; n < 5; ++n) sound.push_back(giveHero({.type = n + 2, .serial = 32 + n, .level = 5, .grade = 4}));
    enterWithPicture();
    join(broken, 1);
    EXPECT_TRUE(map().getFigures().empty());
    EXPECT_TRUE(map().getFigureHeroes().empty());
    for (int n = 0; n < 5; ++n) join(sound[static_cast<std::size_t>(n)], n + 2);
    // The squad list now holds six heroes, yet all five sound ones have figures. The limit counts
    // figures that stand on the map, not squad members.
    EXPECT_EQ(map().getFigures().size(), 5u);
}

TEST_F(CityMap, NpcsFillTheGridSlotsInOrderAndATenthStandsInFrontWhenNoSlotIsFree) {
    giveCharacter();
    enterWithPicture();
    const std::vector<int> ids = {1, 2, 3, 4, 5, 6, 7, 8, 20};
    for (std::size_t n = 0; n < ids.size(); ++n) {
        const int slot = static_cast<int>(n) + 1;
        SCOPED_TRACE(slot);
        game::MapObject* npc = map().addNPCToMap(ids[n], slot);
        ASSERT_NE(npc, nullptr);
        EXPECT_EQ(npc->getPosition(), game::npcSlotPosition(slot));
        EXPECT_EQ(npc->getLocalZOrder(), static_cast<int>(3000.0f - npc->getPositionY()));
        EXPECT_EQ(npc->getContentSize(), engine::Size(60, 120));
        ASSERT_NE(npc->getTitleLabel(), nullptr);
        EXPECT_EQ(npc->getTitleLabel()->getString(), player().npcDefs.objectForKey(ids[n])->name.str());
    }
    // The enemy line-up holds every slot: slot 0 finds none free.
    for (int slot = 1; slot <= 9; ++slot) {
        game::HeroObject* enemy = game::HeroObject::create();
        enemy->i.set(slot);
        player().opponentHeroes.pushBack(enemy);
    }
    // Slot 0 asks for the first free slot. With none free, the NPC is still added, at the fixed
    // point (400, 300).
    game::MapObject* tenth = map().addNPCToMap(21, 0);
    ASSERT_NE(tenth, nullptr);
    EXPECT_EQ(tenth->getPosition(), engine::Vec2(400, 300));
    EXPECT_EQ(map().getNpcs().size(), 10u);
    EXPECT_EQ(map().getNpcs().back(), tenth);

    // With only slot 4 left, slot 0 takes it.
    player().opponentHeroes.erase(3);
    // erase(3) took out the fourth enemy, the one in slot 4. An NPC already stands at that slot's
    // place, so the search goes by the opponents' slots and not by the NPCs on the map.
    EXPECT_EQ(map().addNPCToMap(25, 0)->getPosition(), game::npcSlotPosition(4));
    EXPECT_EQ(map().addNPCToMap(9999, 1), nullptr) << "no such NPC";
}

TEST_F(CityMap, NpcsOnTheLeftHalfFaceTheOtherWay) {
    giveCharacter();
    enterWithPicture();
    const float scale = player().npcDefs.objectForKey(1)->s.get();
    const auto figureOf = [](const game::MapObject* npc) {
        for (engine::Node* child : npc->getChildren())
            if (auto* figure = dynamic_cast<engine::SkeletonAnimation*>(child)) return figure;
        // The cast gives both returns one type; a bare nullptr would clash with the pointer type
        // deduced from the return above.
        return static_cast<engine::SkeletonAnimation*>(nullptr);
    };
    // Slots stand left of the middle of a 1200-wide picture.
    const game::MapObject* npc = map().addNPCToMap(1, 5);
    ASSERT_NE(figureOf(npc), nullptr);
    // Left of x 600 the figure is mirrored by a negative x scale. The interface scale enters only
    // the y scale, which stays positive.
    EXPECT_FLOAT_EQ(figureOf(npc)->getScaleX(), -scale);
    EXPECT_FLOAT_EQ(figureOf(npc)->getScaleY(), std::abs(scale) * player().uiScale.get());
}

TEST_F(CityMap, RemovingAnNpcRemovesEveryCopy) {
    giveCharacter();
    enterWithPicture();
    map().addNPCToMap(15, 1);
    map().addNPCToMap(3, 2);
    map().addNPCToMap(15, 3);
    map().removeNPCFromMap(15);
    ASSERT_EQ(map().getNpcs().size(), 1u);
    EXPECT_EQ(map().getNpcs()[0]->kind.get(), 3);
    // The NPC list and the picture's children are separate, so a copy dropped from the list could
    // still be drawn; the children are counted as well.
    int onPicture = 0;
    for (const engine::Node* child : background().getChildren())
        if (const auto* npc = dynamic_cast<const game::MapObject*>(child)) onPicture += npc->kind.get() == 15 ? 1 : 0;
    EXPECT_EQ(onPicture, 0);
}

TEST_F(CityMap, TheQuestGiverShowsAMarkerForAnAcceptedUnfinishedQuest) {
    giveCharacter(60);
    enterWithPicture();
    // Taken while no quest has been accepted, as the counterpart to the second NPC 11, which is
    // added after the quest's flags change.
    EXPECT_EQ(map().addNPCToMap(11, 1)->getChildByTag(12), nullptr);
    ASSERT_FALSE(player().questDefs.empty());
    game::QuestObjectOpen* quest = player().questDefs.begin()->second;
    quest->accepted.set(true);
    quest->completed.set(false);
    quest->claimed.set(false);
    // Computed from the quest itself, so it has to follow the three flags; setting a flag
    // afterwards would leave the check value stale.
    quest->staticCheck.set(game::getStaticCk(3, nullptr, nullptr, quest, nullptr, nullptr, nullptr));
    const game::MapObject* giver = map().addNPCToMap(11, 2);
    ASSERT_NE(giver->getChildByTag(12), nullptr);
    EXPECT_EQ(dynamic_cast<const engine::Sprite*>(giver->getChildByTag(12))->getFrameName(), "npcquesteff_1.png");
}

TEST_F(CityMap, BuffsOfAuraSkillsLoopOnTheirFigures) {
    giveCharacter();
    game::HeroObject* hero = giveHero({.type = 1, .serial = 41, .level = 5, .grade = 4});
    enterWithPicture();
    join(hero, 1);
    game::MonterObject* figure = map().getFigures().front();
    map().addBuff2(figure, 10605, 0, false);
    map().addBuff2(figure, 10394, 77, false);
    map().addBuff2(figure, 11011, 0, false);  // no look: nothing
    // With tag 0 the buff's child is tagged by skill number plus 100001, here 110606. A tag other
    // than 0, such as 77, is used as it stands.
    const auto* borrowed = dynamic_cast<const engine::Sprite*>(figure->getChildByTag(10605 + 100001));
    ASSERT_NE(borrowed, nullptr);
    EXPECT_EQ(borrowed->getLocalZOrder(), -5);
    EXPECT_EQ(borrowed->getPosition(), engine::Vec2(40, 40));
    EXPECT_EQ(borrowed->getNumberOfRunningActions(), 1u);
    const auto* tagged = figure->getChildByTag(77);
    ASSERT_NE(tagged, nullptr);
    EXPECT_EQ(tagged->getLocalZOrder(), 15);
    EXPECT_EQ(tagged->getPositionY(), 90.0f);
    EXPECT_EQ(figure->getChildByTag(11011 + 100001), nullptr);
}

TEST_F(CityMap, HitTestsFindNpcsFiguresAndBuildingsInMapCoordinates) {
    giveCharacter();
    game::HeroObject* hero = giveHero({.type = 1, .serial = 51, .slot = 1, .level = 5, .grade = 4});
    game::city* city = enterWithPicture();
    map().addNPCToMap(3, 9);
    const engine::Vec2 npcPoint = game::npcSlotPosition(9) + engine::Vec2(0, 20);
    EXPECT_TRUE(map().checkOpen(npcPoint));
    // checkOpen and checkBuilding report through the same getLastHit, so read it before the next
    // hit test. Squad figures have their own getLastHitFigure.
    EXPECT_EQ(map().getLastHit()->kind.get(), 3);
    EXPECT_FALSE(map().checkOpen(engine::Vec2(5, 5)));
    EXPECT_TRUE(map().checkHero(game::figureSlotPosition(1)));
    EXPECT_EQ(map().getLastHitFigure()->hero, hero);
    // Building 4 stands at y 900 - 670 = 230; the point tested is 5 above it.
    EXPECT_TRUE(map().checkBuilding(engine::Vec2(605, kPictureHeight - 670 + 5)));
    EXPECT_EQ(map().getLastHit()->kind.get(), 4);

    // A tap on the figure, from the screen: the hero screen opens and locks the city.
    const engine::Vec2 onScreen = game::figureSlotPosition(1) + background().getPosition() -
                                  engine::Vec2(kPictureWidth, kPictureHeight) * 0.5f;
    // The picture is centred on its position, so a map point becomes a screen point by adding that
    // position and taking off half the picture: (360, 310) + (400, 240) - (600, 450) = (160, 100).
    testsupport::tap(onScreen);
    EXPECT_EQ(city->getOpenViews().tags(), std::vector<int>{2008});
    EXPECT_FALSE(city->isMapTapsEnabled());
}

}  // namespace
