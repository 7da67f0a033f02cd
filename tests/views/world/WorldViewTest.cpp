/*
 * Checks the campaign board, which has two faces in one view: the maps, and the fifteen stages of
 * a tapped map. Progress decides which markers and stages are open and where halos stand. Tapping
 * an open stage puts the entry popup on top and turns the board's menus off; the entry then
 * answers through OkNap, OpenMess or CancelNap, which the tests call directly. Progress has to be
 * set before the view is opened.
 */
#include "views/world/WorldView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Menu.h"
#include "views/SubPopup.h"
#include "views/world/WorldViewFixture.h"
#include "views/world/WorldViewGo.h"

namespace {

using game::WorldView;

class WorldViewTest : public worldtest::WorldViewFixture {
protected:
    WorldView* open() { return show<WorldView>(WorldView::kTag, WorldView::kZ); }

    // Holds for the map face, where value1 is the map's id. A map that is not shown gives null, so
    // callers that did not place the map themselves check the result first.
    static game::ControlObject* nodeFor(const WorldView& view, int id) {
        for (game::ControlObject* node : view.getNodes())
            if (static_cast<int>(node->value1.get()) == id) return node;
        return nullptr;
    }
    static std::vector<int> nodeIds(const WorldView& view) {
        std::vector<int> ids;
        for (const game::ControlObject* node : view.getNodes()) ids.push_back(static_cast<int>(node->value1.get()));
        return ids;
    }
    static bool menuEnabled(const WorldView& view, int tag) {
        const auto* menu = dynamic_cast<const engine::Menu*>(view.getChildByTag(tag));
        return menu && menu->isEnabled();
    }
    // Picks arrows by their frame name, since a marker may have other sprites among its children.
    static std::vector<const engine::Sprite*> arrows(const game::ControlObject& node) {
        std::vector<const engine::Sprite*> found;
        for (const engine::Node* child : node.getChildren())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
                sprite && sprite->getFrameName() == "mvmaparrow.png")
                found.push_back(sprite);
        return found;
    }
    /// The stage face of map `mapId`, reached by tapping its marker.
    WorldView* stageFaceOf(int mapId) {
        WorldView* view = open();
        view->menuWorldCallback(nodeFor(*view, mapId));
        EXPECT_FALSE(view->isMapFace());
        return view;
    }
};

// The map order reached is progress divided by fifteen: 14 / 15 = 0 still leaves order 0 current,
// and 15 / 15 = 1 dims it and brings up order 1. Maps of a later order are not shown.
TEST_F(WorldViewTest, TheMapFaceShowsTheReachedCampaignMapsBrightWhenCurrentAndDimmedWhenDone) {
    struct Marker {
        int id;
        const char* frame;
    };
    struct Case {
        int progress;
        std::vector<Marker> markers;  // in the dictionary's key order
    };
    const Case kCases[] = {
        // order 0 only: the type-0 and type-1 maps, both current; the training grounds have order 34
        {0, {{2, "star_0.png"}, {11, "star_1.png"}}},
        {14, {{2, "star_0.png"}, {11, "star_1.png"}}},
        {15, {{2, "star_0_dis.png"}, {3, "star_0.png"}, {11, "star_1_dis.png"}, {12, "star_2.png"}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.progress);
        setProgress(c.progress);
        const WorldView* view = open();
        ASSERT_TRUE(view->isMapFace());
        std::vector<int> expectedIds;
        std::vector<std::pair<float, float>> haloPoints;
        for (const Marker& marker : c.markers) {
            expectedIds.push_back(marker.id);
            const game::ControlObject* node = nodeFor(*view, marker.id);
            ASSERT_NE(node, nullptr) << marker.id;
            EXPECT_EQ(frameOf(node), marker.frame) << marker.id;
            const game::WorldObject* map = player().worldDefs.objectForKey(marker.id);
            EXPECT_EQ(node->getPosition(), engine::Vec2(static_cast<float>(map->x.get()), static_cast<float>(map->y.get())));
            // A frame without "_dis" marks a current map, and those are the ones that must carry a
            // halo.
            if (std::string(marker.frame).find("_dis") == std::string::npos)
                haloPoints.emplace_back(node->getPositionX(), node->getPositionY());
        }
        // Compares the whole list, so an extra marker or a different order fails as well as a
        // missing one.
        EXPECT_EQ(nodeIds(*view), expectedIds);
        const auto shownHalos = halos(*view, WorldView::kHaloTag);
        ASSERT_EQ(shownHalos.size(), haloPoints.size()) << "one halo per current map";
        for (std::size_t n = 0; n < shownHalos.size(); ++n) {
            EXPECT_EQ(shownHalos[n]->getArmatureName(), "guangquan");
            EXPECT_FLOAT_EQ(shownHalos[n]->getScaleX(), 0.4f);
            EXPECT_EQ(shownHalos[n]->getPosition(), engine::Vec2(haloPoints[n].first, haloPoints[n].second));
        }
        // the node's tag is the map's place in the dictionary's key list (1 is the city)
        EXPECT_EQ(nodeFor(*view, 2)->getTag(), 1);
        host_->removeChildByTag(WorldView::kTag, true);
    }
}

TEST_F(WorldViewTest, NamesAreColouredByTypeAndOnlyTypesZeroAndThreeShowTheirLevel) {
    // 34 * 15 = 510 cleared stages make order 34 current, which is what puts map 20 on the face
    // next to the campaign maps.
    setProgress(34 * 15);  // the training grounds' order
    const WorldView* view = open();
    struct Case {
        int id;
        engine::Color3B colour;
        float y;
        const char* level;
    };
    // The font's own colour is read from a fresh label instead of being written as a number, since
    // types 0 and 3 leave the name uncoloured.
    const engine::Color3B own = engine::Label::createWithBMFont("fnt_char.fnt", "x")->getColor();
    const Case kCases[] = {
        {2, own, 30.0f, "(Lv.1)"},
        {11, {0, 255, 0}, 20.0f, "<none>"},
        {12, {255, 255, 0}, 20.0f, "<none>"},
        {20, own, 30.0f, "(Lv.1)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        const game::ControlObject* node = nodeFor(*view, c.id);
        ASSERT_NE(node, nullptr);
        const auto* name = dynamic_cast<const engine::Label*>(node->getChildByTag(WorldView::kNameTag));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getString(), player().worldDefs.objectForKey(c.id)->name.str());
        EXPECT_EQ(name->getColor(), c.colour);
        EXPECT_FLOAT_EQ(name->getPositionY(), c.y);
        EXPECT_EQ(labelOf(node, WorldView::kLevelTag), c.level);
        if (const auto* level = dynamic_cast<const engine::Label*>(node->getChildByTag(WorldView::kLevelTag))) {
            EXPECT_EQ(level->getColor(), (engine::Color3B{255, 185, 0}));
        }
    }
}

// An arrow is drawn for a link to a later map even if that map has no marker yet, and not for a
// link that leads back or sideways. Rotation runs clockwise from straight up, so right is 90 and
// left is 270.
TEST_F(WorldViewTest, ArrowsPointAtLaterLinkedMapsOnly) {
    struct Case {
        const char* way;
        int dx;
        int dy;  // y upward
        float rotation;
    };
    // Single precision makes the straight-right link 90 degrees (double would give 89).
    const Case kCases[] = {
        {"up", 0, 150, 0.0f}, {"right", 150, 0, 90.0f}, {"down", 0, -150, 180.0f},
        {"left", -150, 0, 270.0f}, {"diagonal", 90, 90, 45.0f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.way);
        // The same three ids are defined again in each round, and the new maps replace those of
        // the round before.
        addMap(900, 0, 1, 0, 400, 240, 901, 902);
        addMap(901, 1, 1, 99, 400 + c.dx, 240 + c.dy);  // later: a higher type, not on the face
        addMap(902, 0, 1, 0, 300, 100);                 // not later: same type, same level
        const WorldView* view = open();
        const game::ControlObject* node = nodeFor(*view, 900);
        ASSERT_NE(node, nullptr);
        const auto shown = arrows(*node);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_FLOAT_EQ(shown[0]->getRotation(), c.rotation);
        // The arrow is stretched by distance over 75: a link of 150 gives a scale of 2, and the
        // diagonal gives sqrt(16200) / 75, about 1.7. With its anchor at the middle of the lower
        // edge it grows from the marker towards the target.
        const float distance = std::sqrt(static_cast<float>(c.dx * c.dx + c.dy * c.dy));
        EXPECT_FLOAT_EQ(shown[0]->getScaleY(), distance / 75.0f);
        EXPECT_EQ(shown[0]->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
        EXPECT_EQ(shown[0]->getLocalZOrder(), -5);
        EXPECT_EQ(shown[0]->getPosition(), engine::Vec2(20.0f, 20.0f));
        host_->removeChildByTag(WorldView::kTag, true);
    }
    // The sample maps: 2 leads on to 3 and to an id no map has; 3 leads on to 4 and back to 2.
    setProgress(15);
    const WorldView* view = open();
    EXPECT_EQ(arrows(*nodeFor(*view, 2)).size(), 1u);
    EXPECT_EQ(arrows(*nodeFor(*view, 3)).size(), 1u);
    EXPECT_TRUE(arrows(*nodeFor(*view, 902)).empty());
}

// Stages are open up to and including the one to be played next, so progress 0 opens one stage and
// 14 opens all fifteen. At 15 the map is complete: all are open and no stage is current, hence no
// halo. The finished map's marker can still be tapped.
TEST_F(WorldViewTest, TheStageFaceOpensTheStagesUpToTheCurrentOneWithOneHalo) {
    struct Case {
        int progress;
        int highestOpen;  // 15: the map is completed
    };
    const Case kCases[] = {{0, 0}, {14, 14}, {15, 15}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.progress);
        setProgress(c.progress);
        const WorldView* view = stageFaceOf(2);
        EXPECT_EQ(labelOf(view, WorldView::kTitleTag), "Rừng Trúc");
        ASSERT_EQ(view->getNodes().size(), 15u);
        for (int k = 0; k < 15; ++k) {
            const game::ControlObject* node = view->getNodes()[static_cast<std::size_t>(k)];
            EXPECT_EQ(node->getTag(), k + 1);
            EXPECT_EQ(frameOf(node), k <= c.highestOpen ? "mapstep1.png" : "mapstep1_dis.png") << k;
            EXPECT_EQ(labelOf(node, WorldView::kNameTag), "Ải " + std::to_string(k + 1));
            const auto* label = dynamic_cast<const engine::Label*>(node->getChildByTag(WorldView::kNameTag));
            // Tests both directions: open stages have a green name and closed ones must not.
            EXPECT_EQ(label->getColor() == (engine::Color3B{0, 255, 0}), k <= c.highestOpen) << k;
        }
        EXPECT_EQ(view->getNodes()[0]->getPosition(), engine::Vec2(179.0f, 355.0f));
        EXPECT_EQ(view->getNodes()[14]->getPosition(), engine::Vec2(674.0f, 303.0f));
        // The map face's halos (three at p = 0) are all gone; the current stage has its own.
        const auto shownHalos = halos(*view, WorldView::kHaloTag);
        if (c.highestOpen == 15) {
            EXPECT_TRUE(shownHalos.empty());
        } else {
            ASSERT_EQ(shownHalos.size(), 1u);
            EXPECT_EQ(shownHalos[0]->getPosition(), view->getNodes()[static_cast<std::size_t>(c.highestOpen)]->getPosition());
        }
        host_->removeChildByTag(WorldView::kTag, true);
    }
}

// Stages start at a tenth of their size. After forty frames the scale has to be 1 and not beyond
// it, so the growth must have ended by itself.
TEST_F(WorldViewTest, StagesPopInAndStopWhenTheyArrive) {
    WorldView* view = stageFaceOf(2);
    EXPECT_FLOAT_EQ(view->getNodes()[0]->getScaleX(), 0.1f);
    runFrames(40);
    for (const game::ControlObject* node : view->getNodes()) EXPECT_FLOAT_EQ(node->getScaleX(), 1.0f);
}

// No stage is cleared here, so node 0 is the only open stage and node 1 is the nearest closed one.
// Switching the language on the open view changes the next toast, which shows that the text is
// chosen at the press.
TEST_F(WorldViewTest, AStageBeyondTheCurrentOneIsRefusedWithAToast) {
    WorldView* view = stageFaceOf(2);
    host_->take();
    view->menuWorldCallback(view->getNodes()[1]);
    EXPECT_EQ(host_->take(), std::vector<std::string>{"toast Chiến dịch chưa được mở"});
    EXPECT_EQ(game::SubPopup::shown(*view), nullptr);
    player().l.set(2);
    view->menuWorldCallback(view->getNodes()[1]);
    EXPECT_EQ(host_->take(), std::vector<std::string>{"toast The campaign is not open yet"});
}

// Each node carries a word over its cells, and a press is dropped when the two no longer agree.
// That check comes before the one for open or closed stages, otherwise the last press would at
// least raise the toast.
TEST_F(WorldViewTest, ANodeWhoseCellsChangedIsIgnored) {
    WorldView* view = open();
    game::ControlObject* node = nodeFor(*view, 2);
    node->value1.set(3);  // another map's id, the word left as it was
    view->menuWorldCallback(node);
    EXPECT_TRUE(view->isMapFace());
    // An untouched node on the same board still works, so the press before it was refused because
    // of that node and not because the board was locked.
    view->menuWorldCallback(nodeFor(*view, 11));
    ASSERT_FALSE(view->isMapFace());
    game::ControlObject* stage = view->getNodes()[3];
    stage->value2.set(15);  // opens a closed stage, were the word not checked
    host_->take();
    view->menuWorldCallback(stage);
    EXPECT_EQ(game::SubPopup::shown(*view), nullptr);
    EXPECT_TRUE(host_->take().empty()) << "not even the not-open toast";
}

// The close button means two things. On the stage face it leads back to the maps and tells the
// host nothing; on the map face it reports and turns both menus off.
TEST_F(WorldViewTest, CloseGoesBackFromTheStageFaceAndClosesFromTheMapFace) {
    WorldView* view = stageFaceOf(2);
    host_->take();
    view->menuCloseCallback();
    EXPECT_TRUE(view->isMapFace());
    EXPECT_EQ(labelOf(view, WorldView::kTitleTag), text(238));
    EXPECT_TRUE(host_->take().empty());
    view->menuCloseCallback();
    EXPECT_EQ(host_->take(), std::vector<std::string>{"report 1000 0 0 0"});
    EXPECT_FALSE(menuEnabled(*view, WorldView::kCloseMenuTag));
    EXPECT_FALSE(menuEnabled(*view, WorldView::kNodeMenuTag));
}

// The board keeps its menus off while the entry is open, so its stages cannot be pressed
// underneath. CancelNap has to remove the entry and turn them on again, and the second press
// proves that the board is usable once more.
TEST_F(WorldViewTest, AnOpenStageOpensTheEntryWhoseCancelGivesTheBoardBack) {
    WorldView* view = stageFaceOf(2);
    view->menuWorldCallback(view->getNodes()[0]);
    const auto* entry = dynamic_cast<const game::WorldViewGo*>(game::SubPopup::shown(*view));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getLocalZOrder(), 500);
    EXPECT_EQ(labelOf(entry, game::WorldViewGo::kMapNameTag), "Rừng Trúc");
    EXPECT_FALSE(menuEnabled(*view, WorldView::kCloseMenuTag));
    EXPECT_FALSE(menuEnabled(*view, WorldView::kNodeMenuTag));

    view->CancelNap();
    EXPECT_EQ(game::SubPopup::shown(*view), nullptr);
    EXPECT_TRUE(menuEnabled(*view, WorldView::kCloseMenuTag));
    EXPECT_TRUE(menuEnabled(*view, WorldView::kNodeMenuTag));
    view->menuWorldCallback(view->getNodes()[0]);
    EXPECT_NE(game::SubPopup::shown(*view), nullptr);
}

// OkNap repeats the checks instead of relying on those made when the entry was opened. A report
// goes out only if both character words and the map's static word hold and the map named is the
// one on the board. The entry is removed in either case.
TEST_F(WorldViewTest, OkAsksTheCityToFightOnlyWhenEveryCheckHolds) {
    enum class Spoil { Nothing, FirstWord, SecondWord, StaticWord, OtherMap };
    const Spoil kCases[] = {Spoil::Nothing, Spoil::FirstWord, Spoil::SecondWord, Spoil::StaticWord, Spoil::OtherMap};
    for (const Spoil spoil : kCases) {
        SCOPED_TRACE(static_cast<int>(spoil));
        // Gives each round a fresh character, which undoes the changed words of the round before.
        giveCharacter(1);
        setProgress(3);
        WorldView* view = stageFaceOf(2);
        // Progress 3 leaves stages 0 to 3 open, so stage 2 can be entered without being the
        // current one.
        view->menuWorldCallback(view->getNodes()[2]);
        ASSERT_NE(game::SubPopup::shown(*view), nullptr);
        host_->take();
        game::WorldObject* map = player().worldDefs.objectForKey(2);
        // The damage is done after the entry is open, so it meets the check in OkNap and not the
        // one that guards opening.
        switch (spoil) {
            case Spoil::FirstWord: character().ck.set(character().ck.get() + 1); break;
            case Spoil::SecondWord: character().ck4.set(character().ck4.get() + 1); break;
            case Spoil::StaticWord: map->staticCheck.set(map->staticCheck.get() + 1); break;
            case Spoil::Nothing:
            case Spoil::OtherMap: break;
        }
        // The arguments are code, map and stage. Naming map 3 while the board shows map 2 is the
        // mismatch case.
        view->OkNap(1, spoil == Spoil::OtherMap ? 3 : 2, 2);
        EXPECT_EQ(game::SubPopup::shown(*view), nullptr);
        if (spoil == Spoil::Nothing) {
            EXPECT_EQ(host_->take(), std::vector<std::string>{"report 1000 2 2 0"});
        } else {
            EXPECT_TRUE(host_->take().empty());
            // kept as the game has it: a refused entry leaves the board's menus off
            EXPECT_FALSE(menuEnabled(*view, WorldView::kNodeMenuTag));
        }
        host_->removeChildByTag(WorldView::kTag, true);
        // The map definition is kept from round to round and giveCharacter does not renew it, so
        // its word is put right here for the next one.
        reseal(*map);
    }
}

// No take() comes before the comparison, so it also shows that opening the board records nothing
// on the host.
TEST_F(WorldViewTest, AMessageOfTheEntryIsAPlainNotice) {
    WorldView* view = open();
    view->OpenMess("xyz");
    EXPECT_EQ(host_->take(), std::vector<std::string>{"dialog 0 0 0 no OK xyz"});
}

// The two reads fail at different depths. The first stops the view after plate and title, so even
// the close button is missing; the second stops it after the close button, before markers and
// halos.
TEST_F(WorldViewTest, FailedReadsLeaveTheViewBare) {
    character().rs.set(character().rs.get() + 1);
    const WorldView* bare = open();
    EXPECT_NE(bare->getChildByTag(WorldView::kPlateTag), nullptr);
    EXPECT_EQ(labelOf(bare, WorldView::kTitleTag), text(238));
    EXPECT_EQ(bare->getChildByTag(WorldView::kCloseMenuTag), nullptr);
    EXPECT_EQ(bare->getChildByTag(WorldView::kNodeMenuTag), nullptr);

    // Renews the character, so that the second view fails on its own changed field and not on the
    // first one.
    giveCharacter(1);
    character().matk.set(character().matk.get() + 1);
    const WorldView* empty = open();
    EXPECT_NE(empty->getChildByTag(WorldView::kCloseMenuTag), nullptr);
    EXPECT_EQ(empty->getChildByTag(WorldView::kNodeMenuTag), nullptr);
    EXPECT_TRUE(halos(*empty, WorldView::kHaloTag).empty());
}

TEST_F(WorldViewTest, ItsEndIsLogged) {
    // Started before the view is opened and kept through one frame after the removal, so the line
    // written at the view's end is caught.
    engine::LogCapture capture;
    open();
    host_->removeChildByTag(WorldView::kTag, true);
    runFrames(1);
    EXPECT_TRUE(capture.contains("REMOVE ITEM VIEW INFO GAME"));
}

}  // namespace
