/*
 * Opens the training popup over a recording host and checks what it shows, which presses it
 * accepts and what it sends back. Each test sets levels, squad, buildings or items first and only
 * then opens the view, because the checks read what the view built from that state. Presses are
 * made by calling the view's callbacks directly, and the host turns the results into strings that
 * take() hands over. Tests that go through several cases remove the view by its tag before opening
 * the next one.
 */
#include "views/world/TrainView.h"

#include <string>
#include <vector>

#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/WorldObject.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "views/world/WorldViewFixture.h"

namespace {

using game::TrainView;

class TrainViewTest : public worldtest::WorldViewFixture {
protected:
    // The mode reaches the view through setPlayer, after show() has already hung it on the host.
    // Player state a test wants reflected has to be in place before this call.
    TrainView* open(int mode) {
        TrainView* view = show<TrainView>(TrainView::kTag, TrainView::kZ);
        view->setPlayer(&player(), mode);
        return view;
    }
    // Serials run from 501 upward in the order of the levels, so a squad of {12, 30} gets 501 and
    // 502. A second call starts at 501 again, so the squad has to be emptied in between.
    void squadOf(const std::vector<int>& levels) {
        int serial = 500;
        for (const int level : levels) giveHero({.type = 3, .serial = ++serial, .slot = 1, .level = level});
    }
    static std::vector<int> ids(const std::vector<game::WorldObject*>& maps) {
        std::vector<int> found;
        for (const game::WorldObject* map : maps) found.push_back(map->i.get());
        return found;
    }
    // A menu that does not exist reads as disabled too, so a false result alone does not prove
    // that the menu is there.
    static bool menuEnabled(const TrainView& view, int tag) {
        const auto* menu = dynamic_cast<const engine::Menu*>(view.getChildByTag(tag));
        return menu && menu->isEnabled();
    }
    // Bands are numbered from 1 and sit at the front of the button list, so band 2 is element 1.
    // At level training the ticket button is the last element of the same list.
    game::ControlObject* band(const TrainView& view, int number) const {
        return view.getMapButtons()[static_cast<std::size_t>(number - 1)];
    }
};

// The cases stand on both sides of each threshold: 34 keeps band 2 shut and 35 opens it, 74 keeps
// band 3 shut and 75 opens it. Band 1 is open even at level 1.
TEST_F(TrainViewTest, BandsOpenFromLevelsThirtyFiveAndSeventyFive) {
    struct Case {
        int level;
        bool second;
        bool third;
    };
    const Case kCases[] = {{1, false, false}, {34, false, false}, {35, true, false}, {74, true, false}, {75, true, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        setStat(11, c.level);
        const TrainView* view = open(TrainView::kLevelTraining);
        EXPECT_EQ(labelOf(view, TrainView::kTitleTag), "Luyện cấp");
        // Declared after the view is made, since from here on the name hides the open() helper.
        const bool open[] = {true, c.second, c.third};
        const char* labels[] = {"1-30", "35-70", "75-90"};
        for (int b = 1; b <= 3; ++b) {
            const game::ControlObject* button = band(*view, b);
            const bool isOpen = open[b - 1];
            EXPECT_EQ(button->isEnabled(), isOpen) << b;
            EXPECT_EQ(frameOf(button), "maptrainicon" + std::to_string(b) + (isOpen ? ".png" : "_dis.png"));
            const auto* label = dynamic_cast<const engine::Label*>(button->getChildByTag(TrainView::kNameTag));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), labels[b - 1]);
            // Comparing the two truth values checks both directions at once: a shut band must be
            // grey and an open one must not be.
            EXPECT_EQ(label->getColor() == (engine::Color3B{115, 115, 115}), !isOpen) << b;
        }
        host_->removeChildByTag(TrainView::kTag, true);
    }
}

// A map is a candidate when its level lies in the band and does not exceed the squad's best level,
// but the band's lowest level stays in reach of a weaker squad. Best level 20 therefore still gets
// map 24 from band 2, and an empty squad gets one map from each band. For {5, 12} the best level
// is 12, which leaves 20 and 22 from band 1 and drops 21.
TEST_F(TrainViewTest, ABandDrawsAmongTheTrainingMapsWithinTheSquadsReach) {
    struct Case {
        std::vector<int> squad;
        int band;
        std::vector<int> maps;  // in the dictionary's key order
    };
    const Case kCases[] = {
        {{5, 12}, 1, {20, 22}},             // levels 1 to 12
        {{20}, 2, {24}},                    // the band's lowest level only
        {{99, 40}, 3, {27, 58}},            // 75 to 90: not 91
        {{}, 1, {20}},                      // an empty squad reaches level 1
        {{}, 2, {24}},
        {{}, 3, {27}},
        {{99}, 1, {20, 21, 22}},            // 30 is in band 1; 34 in none
        {{99}, 2, {24, 25}},                // 35 and 70; not 74
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.band);
        // Squad and heroes are both emptied because squadOf adds to what is there and reuses the
        // same serials in each case.
        player().squad.clear();
        player().heroes.clear();
        squadOf(c.squad);
        const TrainView* view = open(TrainView::kLevelTraining);
        EXPECT_EQ(ids(view->candidates(c.band, view->bestSquadLevel())), c.maps);
        host_->removeChildByTag(TrainView::kTag, true);
    }
}

// The stat and the squad are both at 99 so that neither narrows band 1, which leaves three maps to
// draw from.
TEST_F(TrainViewTest, TheDrawPicksFloorOfRTimesNAndTheTopRawValueCountsAsTheFirst) {
    setStat(11, 99);
    squadOf({99});
    struct Case {
        int raw;
        int map;
    };
    // band 1 holds 20, 21, 22; a raw 2^31 - 64 makes r exactly 1 in single precision
    const Case kCases[] = {{0, 20}, {1 << 30, 21}, {2147483647 - 63, 20}, {2147483520, 22}};
    // With three maps, raw 2^30 gives r = 0.5, and floor(1.5) = 1 picks the second map, 21. Raw
    // 2147483520 is 2^31 - 128, the largest single-precision value below 2^31; r stays just under
    // 1 and the index is 2, map 22. When r is exactly 1 the index would be 3, past the end, and
    // the first map is taken instead.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.raw);
        TrainView* view = open(TrainView::kLevelTraining);
        // Empties the record, so that the comparison below sees only what the press caused.
        host_->take();
        // The number has to be queued before the press, because the draw happens inside the
        // callback and not when the question is answered.
        engine::Random::script({c.raw});
        view->menuWorldCallback(band(*view, 1));
        ASSERT_NE(view->getChosenMap(), nullptr);
        EXPECT_EQ(view->getChosenMap()->i.get(), c.map);
        EXPECT_EQ(host_->take(), (std::vector<std::string>{
                                     "hero 0", "dialog -6666 1001 1 Bạn có đồng ý luyện cấp ở bản đồ cấp ngẫu nhiên 1 - 30?"}));
        // While the question waits for its answer all three menus are off, so no second draw can
        // be started from them.
        EXPECT_FALSE(menuEnabled(*view, TrainView::kCloseMenuTag));
        EXPECT_FALSE(menuEnabled(*view, TrainView::kMapMenuTag));
        EXPECT_FALSE(menuEnabled(*view, TrainView::kHeroMenuTag));
        host_->removeChildByTag(TrainView::kTag, true);
    }
    // The script belongs to engine::Random and not to the view, so it is cleared here to keep it
    // out of later tests.
    engine::Random::clearScript();
}

// A squad at level 40 reaches only the level 35 map of band 2, so the draw has one candidate and
// map 24 comes out without a scripted number. The answer must carry that drawn map, and the
// question must appear in the language set on the player.
TEST_F(TrainViewTest, TheQuestionNamesTheBandsBoundsAndItsAnswerTravels) {
    setStat(11, 40);
    squadOf({40});
    player().l.set(2);
    TrainView* view = open(TrainView::kLevelTraining);
    view->menuWorldCallback(band(*view, 2));
    EXPECT_EQ(host_->dialogText, "Do you agree to level up at random levels 35 - 70?");
    EXPECT_EQ(view->getChosenMap()->i.get(), 24);
    host_->take();
    view->buttonDelegate(1);
    EXPECT_EQ(host_->take(), std::vector<std::string>{"report 1001 1 24 0"});
    EXPECT_TRUE(menuEnabled(*view, TrainView::kMapMenuTag));

    // a spoilt check word: nothing goes, the menus stay off
    view->menuWorldCallback(band(*view, 2));
    // The word is changed after the question has been asked, so it is the check made on the answer
    // that fails here and not one made on opening.
    character().ck.set(character().ck.get() + 1);
    host_->take();
    view->buttonDelegate(1);
    EXPECT_TRUE(host_->take().empty());
    EXPECT_FALSE(menuEnabled(*view, TrainView::kMapMenuTag));
}

// The two buttons stand for buildings 4 and 5. Their ids appear in the frame name and in the
// report, and their levels come from the player's buildings.
TEST_F(TrainViewTest, ADungeonButtonAsksForItsBuilding) {
    setBuilding(4, 3);
    setBuilding(5, 7);
    TrainView* view = open(TrainView::kDungeonEntry);
    EXPECT_EQ(labelOf(view, TrainView::kTitleTag), "Phó bản");
    ASSERT_EQ(view->getMapButtons().size(), 2u);
    EXPECT_EQ(view->getChildByTag(TrainView::kHeroMenuTag), nullptr);
    const char* names[] = {"Phó bản mật thất", "Thao trường"};
    const int levels[] = {3, 7};
    player().l.set(2);  // the names stay Vietnamese
    for (int i = 0; i < 2; ++i) {
        game::ControlObject* button = view->getMapButtons()[static_cast<std::size_t>(i)];
        EXPECT_EQ(frameOf(button), "mvbuilding" + std::to_string(4 + i) + "_1.png");
        EXPECT_EQ(labelOf(button, TrainView::kNameTag), names[i]);
        EXPECT_EQ(labelOf(button, TrainView::kLevelTag), "(" + text(16) + " " + std::to_string(levels[i]) + ")");
        host_->take();
        view->menuWorldCallback(button);
        EXPECT_EQ(host_->take(), (std::vector<std::string>{"hero 0", "report 1001 2 " + std::to_string(4 + i) + " 0"}));
    }
    game::ControlObject* spoilt = view->getMapButtons()[0];
    // 5 is the other button's valid building, so the refusal comes from the button's cells no
    // longer matching and not from an unknown id. The "hero 0" call is made before that check,
    // which is why it is still recorded.
    spoilt->value1.set(5);
    host_->take();
    view->menuWorldCallback(spoilt);
    EXPECT_EQ(host_->take(), std::vector<std::string>{"hero 0"});
}

// The spoilt stack must not count: 3 + 1 tickets are in the bag and the label says 3. Without a
// genuine ticket the press ends in a toast naming the item instead of leading to the picker.
TEST_F(TrainViewTest, TheTicketButtonCountsGenuineTicketsAndLeadsToThePicker) {
    game::ItemObject* stack = giveItem(620, 3);
    ASSERT_NE(stack, nullptr);
    game::ItemObject* spoilt = giveItem(620, 1);
    spoilt->ck.set(spoilt->ck.get() + 1);
    TrainView* view = open(TrainView::kLevelTraining);
    game::ControlObject* ticket = view->getMapButtons().back();
    EXPECT_EQ(labelOf(ticket, TrainView::kCountTag), "3");
    host_->take();
    view->menu620Callback(ticket);
    EXPECT_EQ(host_->take(), (std::vector<std::string>{"report 10000 0 0 0", "hero 0", "npc 9999 1003 0"}));

    // Takes away the genuine stack and leaves the spoilt one, so the 0 below shows that a bag with
    // only a spoilt ticket counts as having none.
    player().bag.eraseObject(stack);
    host_->removeChildByTag(TrainView::kTag, true);
    view = open(TrainView::kLevelTraining);
    ticket = view->getMapButtons().back();
    EXPECT_EQ(labelOf(ticket, TrainView::kCountTag), "0");
    host_->take();
    view->menu620Callback(ticket);
    const game::ItemObjectOpen* definition = player().itemDefs.objectForKey(620);
    EXPECT_EQ(host_->take(), (std::vector<std::string>{"report 10000 0 0 0", "hero 0",
                                                        "toast " + text(96) + " 1 [" + definition->name.str() + "] " +
                                                            definition->description.str()}));
}

// The popup gets the serial of the pressed hero together with the whole squad list. The second
// hero has serial 502, and the list holds 2.
TEST_F(TrainViewTest, HeroButtonsOpenTheHeroPopupOverTheSquad) {
    squadOf({12, 30});
    TrainView* view = open(TrainView::kLevelTraining);
    ASSERT_EQ(view->getHeroButtons().size(), 2u);
    EXPECT_EQ(texts(*view->getHeroButtons()[1]), std::vector<std::string>{text(16) + " 30"});
    host_->take();
    view->menuHeroCallback(view->getHeroButtons()[1]);
    EXPECT_EQ(host_->take(), std::vector<std::string>{"hero 9999 502 list 2"});
}

// setEnable is how the host locks and unlocks the view. Closing sends a report with zeros and
// leaves the map menu off.
TEST_F(TrainViewTest, CloseAndTheHostsLockSwitchEveryMenu) {
    TrainView* view = open(TrainView::kLevelTraining);
    view->setEnable(false);
    EXPECT_FALSE(menuEnabled(*view, TrainView::kHeroMenuTag));
    view->setEnable(true);
    EXPECT_TRUE(menuEnabled(*view, TrainView::kCloseMenuTag));
    host_->take();
    view->menuCloseCallback();
    EXPECT_EQ(host_->take(), std::vector<std::string>{"report 1001 0 0 0"});
    EXPECT_FALSE(menuEnabled(*view, TrainView::kMapMenuTag));
}

// The character's level is read before the menus are built, so a failed check leaves the title
// standing with no close or map menu below it.
TEST_F(TrainViewTest, AFailedLevelReadLeavesOnlyTheFrameAndTitle) {
    character().lv.set(character().lv.get() + 1);
    const TrainView* view = open(TrainView::kLevelTraining);
    EXPECT_EQ(labelOf(view, TrainView::kTitleTag), "Luyện cấp");
    EXPECT_EQ(view->getChildByTag(TrainView::kCloseMenuTag), nullptr);
    EXPECT_EQ(view->getChildByTag(TrainView::kMapMenuTag), nullptr);
}

}  // namespace
