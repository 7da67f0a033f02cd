// The rewards, consumables, map chests, race points, activity openers and text bubble on
// the real city, through its own entry points.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/MapObject.h"
#include "core/CharacterChecks.h"
#include "core/ExperienceCurve.h"
#include "core/RuneClass.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "items/ItemPacking.h"
#include "screens/city/CityPopupFactory.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/ControlHeroPlay.h"
#include "screens/city/MapClassCity.h"

namespace {

// Numbers for reading stats. Writing uses others: setStat(13) shows up in stat(33), 14 in 34, 11
// in 31 and 16 in 36.
constexpr int kHonourFirst = 33;
constexpr int kHonourSecond = 34;
constexpr int kLevel = 31;
constexpr int kExperience = 36;
constexpr int kQuestView = 2014;

// Works on a level 25 character in the real city. The helpers cover what the tests share: whether
// the city was left, whether it accepts input, and how to change an item or a mission without
// breaking its check words.
class CityRewardsInCity : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(25);
        // Set before the city is entered. The opener test below expects the scaled views to stand
        // at exactly this 0.8.
        player().uiScale.set(0.8f);
        player().trustedClient.set(true);
        enterCity();
    }
    game::city& city() { return *shownCity(); }
    // Runs one frame so the change of screen can take effect, then needs both signs: the city's
    // tag 2 is gone and tag 10 has appeared. Do not use city() after it returns true.
    bool cityLeft() {
        runFrames(1);
        return root()->getChildByTag(2) == nullptr && root()->getChildByTag(10) != nullptr;
    }
    bool unlocked() { return city().isMapTapsEnabled() && city().isKeyboardEnabled(); }
    std::string nameOf(int definitionId) const {
        return std::string(player().itemDefs.objectForKey(definitionId)->name.c_str());
    }
    // Needed after any hand-made change to an item. The two words are computed by different
    // functions, so both must be renewed.
    static void reseal(game::ItemObject* item) {
        item->ck.set(static_cast<std::uint32_t>(game::getItemCk2(item)));
        item->ck4.set(static_cast<std::uint32_t>(game::getItemCk4(item)));
    }
    // Puts the character in the state of a mission that is done but not yet paid: stt is -1, stv
    // names the world and sti counts earlier missions. A paid claim sets the first two to 0 and
    // raises sti by one.
    void finishMission(int targetWorld, int finished) {
        character().stt.set(-1);
        character().stv.set(targetWorld);
        character().sti.set(finished);
        resealCharacter();
    }
};

// --- the assassin mission

TEST_F(CityRewardsInCity, AFinishedMissionReportedByTheQuestViewPaysWithoutABoardAndUnlocks) {
    struct Case {
        int finishedBefore;
        long long leastSilver;
        long long mostSilver;  ///< exclusive
    };
    // Target world 6 stands at level 20: base 3000, k = 2; every tenth mission pays 3-6 times.
    const Case kCases[] = {{0, 6'000, 12'000}, {9, 18'000, 72'000}};
    // An ordinary mission pays at least 3000 * 2 = 6000 and less than double that. With nine
    // finished before, this is the tenth, so the limits become 3 * 6000 = 18000 and 6 * 12000 =
    // 72000.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.finishedBefore);
        // Silver and honour start at 0, so the amounts read afterwards are the payment itself.
        setSilver(0);
        setStat(14, 0);
        finishMission(6, c.finishedBefore);
        const int tickets = countInBag(925);
        city().cityQuestCallback(nullptr);
        ASSERT_EQ(city().getOpenViews().tags(), std::vector<int>{kQuestView});
        const std::vector<std::string>& writes = recordWrites();

        // The quest view reports the finished mission. It must close and the payment must follow
        // without board 2026 ever staying open.
        city().actionDelegate(kQuestView, 2000, 6, 0);

        EXPECT_TRUE(city().getOpenViews().empty());
        EXPECT_EQ(city().getChildByTag(2026), nullptr);
        EXPECT_TRUE(unlocked());
        EXPECT_GE(silver(), c.leastSilver);
        EXPECT_LT(silver(), c.mostSilver);
        EXPECT_EQ(countInBag(925), tickets + 1);
        EXPECT_GE(stat(kHonourSecond), 1);
        EXPECT_LE(stat(kHonourSecond), 5);
        EXPECT_EQ(character().stt.get(), 0);
        EXPECT_EQ(character().stv.get(), 0);
        EXPECT_EQ(character().sti.get(), c.finishedBefore + 1);
        EXPECT_TRUE(checkWordsHold());
        EXPECT_EQ(toast(), player().l.get() == 1 ? "Nhận thưởng nhiệm vụ sát thủ thành công"
                                                 : "Receive a successful reward for missions");
        EXPECT_FALSE(writes.empty()) << "the claim saves";
    }
}

TEST_F(CityRewardsInCity, AnUnfinishedMissionOpensTheBoardAndBadCheckWordsLeave) {
    {
        engine::LogCapture log;
        city().openSatthu();
        EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{2026});
        EXPECT_EQ(city().getChildByTag(2026)->getDescription(), "SatthuView");
        const std::vector<std::string> lines = log.texts();
        const auto before = std::find(lines.begin(), lines.end(), "open satthu");
        ASSERT_NE(before, lines.end());
        // The search starts at the first message, so the second one has to come after it.
        EXPECT_NE(std::find(before, lines.end(), "open satthu 2"), lines.end());
    }
    city().actionDelegate(2026, 0, 0, 0);
    ASSERT_TRUE(city().getOpenViews().empty());

    finishMission(6, 0);
    // Broken only after finishMission, which would reseal it. The mission is ready to be paid, so
    // unchanged silver and an stt of still -1 show that the check comes before the payment.
    character().ck4.set(character().ck4.get() + 1);
    const long long before = silver();
    engine::LogCapture log;
    city().openSatthu();
    EXPECT_TRUE(log.contains("....Check data (7)...."));
    EXPECT_TRUE(cityLeft());
    EXPECT_EQ(silver(), before);
    EXPECT_EQ(character().stt.get(), -1);
}

// --- gold-set pieces

TEST_F(CityRewardsInCity, AGoldSetPieceIsPaidInTheHonourOfItsGroup) {
    struct Case {
        int piece;
        int paidStat;
        int keptStat;
        int price;
    };
    // The group decides both the currency and the price: 950 costs 6000 of the second honour,
    // while 710 and 975 cost 12000 and 18000 of the first.
    const Case kCases[] = {
        {950, kHonourSecond, kHonourFirst, 6000}, {710, kHonourFirst, kHonourSecond, 12000}, {975, kHonourFirst, kHonourSecond, 18000}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.piece);
        // Both honours hold enough for any row, so a charge to the wrong one would succeed and be
        // caught by the check of keptStat.
        setStat(13, 20'000);
        setStat(14, 20'000);
        const int carriers = countInBag(851);
        const std::vector<std::string>& writes = recordWrites();

        city().actionDelegate(20391, c.piece, 0, 0);

        EXPECT_EQ(stat(c.paidStat), 20'000 - c.price);
        EXPECT_EQ(stat(c.keptStat), 20'000);
        // The piece does not enter the bag as itself. The player gets a carrier item 851, and the
        // toast names the carrier with the piece in brackets.
        EXPECT_EQ(countInBag(851), carriers + 1);
        EXPECT_EQ(toast(), text(279) + " " + nameOf(851) + " [" + nameOf(c.piece) + "]");
        EXPECT_TRUE(checkWordsHold());
        EXPECT_FALSE(writes.empty());
    }
}

TEST_F(CityRewardsInCity, AFullBagRefusesTheGoldSetBeforeAnyHonourIsTaken) {
    // The honour is far above the price, so the full bag is the only reason to refuse. The player
    // stays in the city and keeps the honour.
    setStat(14, 20'000);
    while (player().bagGrid.count() < player().bagGrid.size()) ASSERT_NE(giveItem(925), nullptr);
    clearToast();
    city().actionDelegate(20391, 950, 0, 0);
    EXPECT_EQ(toast(), text(197));
    EXPECT_EQ(stat(kHonourSecond), 20'000);
    EXPECT_EQ(countInBag(851), 0);
    EXPECT_NE(root()->getChildByTag(2), nullptr);
}

TEST_F(CityRewardsInCity, TooLittleHonourForAGoldSetLeavesTheCityWithNothingTaken) {
    // One point below the price of 6000. Unlike a full bag, this ends the visit to the city, and
    // nothing may be taken before that.
    setStat(14, 5999);
    city().actionDelegate(20391, 950, 0, 0);
    EXPECT_TRUE(cityLeft());
    EXPECT_EQ(stat(kHonourSecond), 5999);
    EXPECT_EQ(countInBag(851), 0);
}

// --- EXP rewards

TEST_F(CityRewardsInCity, AnExpRewardFillsTheBarOrRaisesExactlyOneLevel) {
    const int need = game::getExp(25, game::expCheck(25));
    struct Case {
        const char* name;
        int level;
        int gain;
        int levelAfter;
        int expAfter;
    };
    // A reward raises one level at most, and what is left over is lost: twice the threshold gives
    // level 26 with 0 experience, the same as the exact amount. At level 150 a gain of 500 leaves
    // both values as they were.
    const Case kCases[] = {
        {"below the threshold", 25, need - 1, 25, need - 1},
        {"at the threshold", 25, need, 26, 0},
        {"twice the threshold", 25, 2 * need, 26, 0},
        {"at the level cap", 150, 500, 150, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        setStat(11, c.level);
        setStat(16, 0);
        city().setModel(2);
        const std::vector<std::string>& writes = recordWrites();

        city().actionDelegate(20231, c.gain, 0, 0);

        EXPECT_EQ(stat(kLevel), c.levelAfter);
        EXPECT_EQ(stat(kExperience), c.expAfter);
        EXPECT_EQ(labelText(game::ControlHeroPlay::kLevelTag), std::to_string(c.levelAfter));
        const game::RuneClass* bar = city().getTopBar()->getExpBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getValue(), c.expAfter);
        // After a level-up the bar has to take the threshold of the new level, not only the new
        // value.
        if (c.levelAfter != c.level) {
            EXPECT_EQ(bar->getMax(), game::getExp(c.levelAfter, game::expCheck(c.levelAfter)));
        }
        EXPECT_TRUE(checkWordsHold());
        EXPECT_FALSE(writes.empty()) << "every reward saves, even one that adds nothing";
    }
}

// --- consumables

TEST_F(CityRewardsInCity, UsingABuffItemStartsItsTimerAndTakesOnePiece) {
    struct Case {
        int count;
        int stacksGone;
    };
    // Five pieces leave a stack of four in place; a single piece takes the whole stack with it.
    const Case kCases[] = {{5, 0}, {1, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.count);
        character().t611.set(100);
        // The timer was set by hand, so its own check word is recomputed. It starts at 100 so that
        // adding up would give 1900 instead of 1800.
        character().tck.set(game::CharacterChecks::tck(character()));
        game::ItemObject* stack = giveItem(611, c.count);
        ASSERT_NE(stack, nullptr);
        // Read before the item is used, because the stack may no longer exist afterwards. The
        // remainder is searched by kind and cell, not through the old pointer.
        const int cell = stack->f.get();
        const int stacks = countInBag(611);
        const std::size_t taken = player().bagGrid.count();

        city().beginItem(stack);

        EXPECT_EQ(character().t611.get(), 1800) << "timers restart, they do not add up";
        EXPECT_EQ(character().tck.get(), game::CharacterChecks::tck(character()));
        ASSERT_EQ(countInBag(611), stacks - c.stacksGone);
        if (c.stacksGone == 0) {
            const auto rest = std::find_if(player().bag.begin(), player().bag.end(), [&](game::ItemObject* item) {
                return item->a.get() == 611 && item->f.get() == cell;
            });
            ASSERT_NE(rest, player().bag.end());
            EXPECT_EQ(testsupport::readItem(**rest, &character(), 51), c.count - 1);
            EXPECT_EQ(player().bagGrid.count(), taken) << "the rest keeps the same cell";
        } else {
            EXPECT_LT(player().bagGrid.count(), taken) << "the last piece frees its cell";
        }
    }
}

// --- map chests

TEST_F(CityRewardsInCity, AChestOpenedAfterTheBarRemovesOnlyThatChestNotTheBuildingHitLast) {
    game::MapClassCity& map = *city().getMap();
    ASSERT_NE(map.addNPCToMap(15, 1), nullptr);
    ASSERT_NE(map.addNPCToMap(10, 2), nullptr);
    ASSERT_NE(map.addNPCToMap(15, 3), nullptr);  // a second chest of the same kind stays
    game::ItemObject* key = giveItem(927);
    ASSERT_NE(key, nullptr);
    // Field 11 of the key names the kind of chest it opens, here 15. The item is resealed after
    // the change.
    testsupport::writeItem(*key, &character(), 11, 15);
    reseal(key);
    const std::size_t buildings = map.getBuildings().size();
    ASSERT_GT(buildings, 0u);
    game::MapObject* building = map.getBuildings()[0];
    const engine::Rect box = building->getBoundingBox();
    // Tapping the middle of a building makes it the last thing hit on the map, the one a careless
    // removal would take instead of the chest.
    ASSERT_TRUE(map.checkBuilding(engine::Vec2(box.getMidX(), box.getMidY())));

    city().viewProgressOpen(1004, 15, 0);
    ASSERT_TRUE(city().isProgressShown());
    // The end of the bar is called directly with the same arguments as its start, so the test does
    // not wait for it to fill.
    city().finishProgressOpen(1004, 15, 0);

    EXPECT_FALSE(city().isProgressShown());
    EXPECT_EQ(city().getChildByTag(game::CityPopupFactory::kDetailTag), nullptr);
    EXPECT_EQ(countInBag(927), 0);
    std::vector<int> left;
    for (const game::MapObject* npc : map.getNpcs()) left.push_back(npc->kind.get());
    // Two chests of kind 15 were placed and one must be left, with the other figure and the
    // building untouched.
    EXPECT_EQ(std::count(left.begin(), left.end(), 15), 1);
    EXPECT_EQ(std::count(left.begin(), left.end(), 10), 1);
    EXPECT_EQ(map.getBuildings().size(), buildings);
    EXPECT_NE(building->getParent(), nullptr);
}

TEST_F(CityRewardsInCity, AChestWithoutItsKeyStaysAndSaysSo) {
    game::MapClassCity& map = *city().getMap();
    ASSERT_NE(map.addNPCToMap(15, 1), nullptr);
    game::ItemObject* key = giveItem(927);
    // The key is for kind 16, so it does not fit chest 15. The bar still ends, but the key and the
    // chest both stay.
    testsupport::writeItem(*key, &character(), 11, 16);
    reseal(key);
    city().viewProgressOpen(1004, 15, 0);
    city().finishProgressOpen(1004, 15, 0);
    EXPECT_FALSE(city().isProgressShown());
    EXPECT_EQ(toast(), text(70));
    EXPECT_EQ(countInBag(927), 1);
    EXPECT_EQ(std::count_if(map.getNpcs().begin(), map.getNpcs().end(),
                            [](const game::MapObject* npc) { return npc->kind.get() == 15; }),
              1);
}

// --- the text bubble

TEST_F(CityRewardsInCity, TheTextBubbleGrowsWaitsShrinksAndGoes) {
    engine::Sprite* figure = engine::Sprite::create();
    city().addChild(figure);
    // Opened twice without a frame between, so the second call meets a bubble that is still
    // growing.
    city().openTextPop(figure, "first", 5.0f, 6.0f);
    city().openTextPop(figure, "Ha ha", 10.0f, 20.0f);

    int bubbles = 0;
    for (const engine::Node* child : figure->getChildren()) bubbles += child->getName() == "textpop";
    EXPECT_EQ(bubbles, 1) << "a new bubble replaces the old one";
    auto* bubble = dynamic_cast<engine::Sprite*>(figure->getChildByName("textpop"));
    ASSERT_NE(bubble, nullptr);
    // The bubble removes itself at the end of its animation. This reference keeps it alive so its
    // scale and parent can still be read then.
    const engine::RefPtr<engine::Sprite> held(bubble);
    EXPECT_EQ(bubble->getFrameName(), "herotextpop.png");
    EXPECT_EQ(bubble->getPosition(), engine::Vec2(10.0f, 20.0f));
    EXPECT_EQ(bubble->getAnchorPoint(), engine::Vec2(0.3f, 0.0f));
    EXPECT_EQ(bubble->getLocalZOrder(), 100);
    // No frame has run, so this is the size the growth starts from.
    EXPECT_FLOAT_EQ(bubble->getScale(), 0.1f);
    ASSERT_EQ(bubble->getChildrenCount(), 1u);
    const auto* label = dynamic_cast<const engine::Label*>(bubble->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Ha ha");
    EXPECT_EQ(label->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_FLOAT_EQ(label->getScale(), 0.6f);
    EXPECT_EQ(label->getPosition(), engine::Vec2(78.0f, 30.0f));

    runFrames(15);  // 0.25 s: grown
    EXPECT_FLOAT_EQ(bubble->getScale(), 1.0f);
    runFrames(15);  // 0.5 s: still waiting
    EXPECT_FLOAT_EQ(bubble->getScale(), 1.0f);
    EXPECT_EQ(bubble->getParent(), figure);
    // 15 + 15 + 27 = 57 frames, which at 60 a second is 0.95 s. The bubble must be back at its
    // starting size and removed from the figure.
    runFrames(27);  // 0.95 s: shrunk and gone
    EXPECT_FLOAT_EQ(bubble->getScale(), 0.1f);
    EXPECT_EQ(bubble->getParent(), nullptr);
    EXPECT_EQ(figure->getChildByName("textpop"), nullptr);
}

// --- equipment boxes and race points

TEST_F(CityRewardsInCity, AGrantedItemIsPackedIntoABoxOnlyWithItsMarkAndGuard) {
    constexpr int kArmour = 2;  // two cells by three
    struct Case {
        const char* name;
        int mark;
        int guardMark;
        bool packed;
    };
    // The guard is computed from guardMark and must agree with the mark that is passed. The second
    // row breaks that agreement; in the third it holds, but 130 is not a mark that packs.
    const Case kCases[] = {{"matching", 1, 1, true}, {"wrong guard", 1, 130, false}, {"other mark", 130, 130, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        game::ItemObjectOpen* definition = player().itemDefs.objectForKey(kArmour);
        // Held by a RefPtr so the item outlives any change in the bag that addHop makes.
        const engine::RefPtr<game::ItemObject> granted(root()->newItem(
            definition, 1, 1, 1, true, 0, 0, game::newItemFirstCheck(0, 1, 0, kArmour), 0, game::newItemSecondCheck(0)));
        ASSERT_NE(granted.get(), nullptr);
        // The item is put into the bag before packing is asked for, as a granted item would be.
        root()->addFridx(granted.get(), 1, game::addFridxCheck(kArmour, 1));
        const int boxes = countInBag(game::ItemPacking::kBoxId);

        game::ItemObject* box = city().addHop(granted.get(), c.mark, game::addHopGuard(c.guardMark, kArmour));

        EXPECT_EQ(box != nullptr, c.packed);
        EXPECT_EQ(countInBag(game::ItemPacking::kBoxId), boxes + (c.packed ? 1 : 0));
        if (!box) continue;
        EXPECT_EQ(box->m.get(), 1);
        int definitionId = 0;
        int element = 0;
        // The box stores what it contains in packed form, so the definition is read back out of it
        // to prove that the right armour went in.
        game::ItemPacking::unpackElementField(*box, character(), definitionId, element);
        EXPECT_EQ(definitionId, kArmour);
    }
}

TEST_F(CityRewardsInCity, RacePointsRiseByTheKindOfEvent) {
    struct Case {
        int kind;
        int added;
    };
    const Case kCases[] = {{30, 10}, {3, 1}, {2, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        // This stat is written under 114 and read under 214, so a kind of 30 turns 7 into 17.
        setStat(114, 7);
        EXPECT_TRUE(city().addTrocyeu(c.kind));
        EXPECT_EQ(stat(214), 7 + c.added);
        EXPECT_TRUE(checkWordsHold());
    }
    // The last row left 8. With a broken check word the call answers false and adds nothing, even
    // for the kind worth 10.
    character().ck.set(character().ck.get() + 1);
    EXPECT_FALSE(city().addTrocyeu(30));
    EXPECT_EQ(stat(214), 8);
}

// --- the activity openers

struct OpenerCase {
    const char* name;
    void (*open)(game::city&);
    int tag;
    const char* view;
    bool scaled;
};

// The event openers are given level 20 as their requirement, below the character's 25, so that
// they open.
const OpenerCase kOpeners[] = {
    {"hatching", [](game::city& c) { c.openAptrung(); }, 2068, "SummonView", false},
    {"exchange event", [](game::city& c) { c.openEvent(3, 20); }, 2025, "EventView", true},
    {"fortune sticks", [](game::city& c) { c.openXinXam(1, 20); }, 2040, "XamView", true},
    {"delivery board", [](game::city& c) { c.openDatau(); }, 2023, "DatauView", true},
    {"assassin board", [](game::city& c) { c.openSatthu(); }, 2026, "SatthuView", true},
};

TEST_F(CityRewardsInCity, EachActivityOpenerReplacesTheOpenViewLockedAndOnlyOnce) {
    for (const OpenerCase& c : kOpeners) {
        SCOPED_TRACE(c.name);
        // An open quest view gives each opener something to replace; a second view in the list
        // would mean it was not closed.
        city().cityQuestCallback(nullptr);
        ASSERT_EQ(city().getOpenViews().tags(), std::vector<int>{kQuestView});

        c.open(city());
        // The second call must neither add another view nor close the first.
        c.open(city());

        EXPECT_EQ(city().getOpenViews().tags(), std::vector<int>{c.tag});
        EXPECT_EQ(city().getChildByTag(kQuestView), nullptr);
        const engine::Node* view = city().getChildByTag(c.tag);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getDescription(), c.view);
        EXPECT_EQ(view->getLocalZOrder(), 500);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scaled ? 0.8f : 1.0f);
        EXPECT_FALSE(city().isMapTapsEnabled());
        // Closed through its own report, so the next row starts without a view.
        city().actionDelegate(c.tag, 0, 0, 0);
        ASSERT_TRUE(city().getOpenViews().empty());
    }
}

TEST_F(CityRewardsInCity, TheEventOpenersNameTheLevelTheyNeed) {
    // Level 30 is above the character's 25, so both openers refuse, name the needed level in the
    // toast and leave the city unlocked.
    const OpenerCase kNeedLevel30[] = {
        {"exchange event", [](game::city& c) { c.openEvent(3, 30); }, 2025, "EventView", true},
        {"fortune sticks", [](game::city& c) { c.openXinXam(1, 30); }, 2040, "XamView", true},
    };
    for (const OpenerCase& c : kNeedLevel30) {
        SCOPED_TRACE(c.name);
        clearToast();
        c.open(city());
        EXPECT_TRUE(city().getOpenViews().empty());
        EXPECT_EQ(toast(), text(96) + " " + text(16) + " 30");
        EXPECT_TRUE(unlocked());
    }
}

TEST_F(CityRewardsInCity, TheDeliveryBoardWithBadCheckWordsLeavesTheCity) {
    character().ck.set(character().ck.get() + 1);
    engine::LogCapture log;
    city().openDatau();
    // The log is checked before cityLeft, which runs a frame and lets the city go.
    EXPECT_TRUE(log.contains("....Check data (7)...."));
    EXPECT_TRUE(cityLeft());
}

// --- honour through the city

TEST_F(CityRewardsInCity, AnHonourAwardAnswersItsAmountAndAboveFiveChangesNothing) {
    setStat(14, 0);
    EXPECT_EQ(city().addDanhvong(353, 3, false), 3);
    EXPECT_EQ(stat(kHonourSecond), 3);
    // Six is above the limit of five, so nothing is added. The call answers 3, the amount of the
    // award before it, and the stat stays at 3 instead of 9.
    EXPECT_EQ(city().addDanhvong(353, 6, false), 3) << "the last award stays";
    EXPECT_EQ(stat(kHonourSecond), 3);
    EXPECT_TRUE(checkWordsHold());
}

}  // namespace
