// NPC figures on the battle map: the dialog they open, the service behind each function
// id, the escort, quests, the mechanism and guardian figures and the exchange events.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/MapClass.h"
#include "battle/MapObject.h"
#include "core/Checksums.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/ControlChatPlay.h"
#include "core/HeroObjectOpen.h"
#include "core/OpenDialog.h"
#include "core/QuestObjectOpen.h"
#include "core/WorldObject.h"
#include "engine/Log.h"
#include "engine/RefPtr.h"
#include "engine/Touch.h"
#include "items/QuestProgress.h"
#include "screens/battle/BattleFixture.h"
#include "screens/battle/BattleNpcFunctions.h"
#include "screens/battle/MechanismOpening.h"
#include "core/ListApp.h"
#include "views/ViewTags.h"
#include "views/RowCheck.h"
#include "views/world/NpcView.h"

namespace {

using battletest::BattleFixture;

// Calls the battle screen's NPC entry points on map 50 and compares what the player then sees with
// expected text. Most tests go through openNpc, whose arguments pick a dialog, a service, a quest
// step or a sect change, while others tap a figure or call the quest, mechanism and event methods
// directly. The run helper clears the map, calls one service and turns the result into a single
// string through outcome, so a whole table of services can be compared by equality. Records carry
// check words, so a test that edits one has to seal it again before the screen reads it, unless
// the mismatch is what it tests.
class BattleNpc : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        giveCharacter(150);
    }
    game::play& screen() { return onMap50(); }

    /// What the player sees after a request: the views it opened, the dialog, the toast,
    /// the map travelled to and the enemies that came.
    std::string outcome(std::size_t enemiesBefore) {
        // This comes first because the steps below read the battle and its map. A battle that is
        // still shown but already leaving counts as "city" too.
        if (!shownBattle() || battle().isLeaving()) return "city";
        // A map entered (the same one too) starts the travel cooldown and brings its own
        // greeting and line-up.
        if (battle().getMap()->mapChangeCooldown.get() > 0) return "map " + std::to_string(battle().getWorld()->i.get());
        // Each part ends in "; " and the last two characters are cut off at the end, so a toast
        // and one new enemy read "toast ...; +1 enemies". Several effects of one request therefore
        // show up together, in this fixed order.
        std::string seen;
        for (const int tag : battle().getOpenViews().tags()) {
            const engine::Node* view = battle().getChildByTag(tag);
            seen += "view " + std::to_string(tag) + " " + (view ? view->getDescription() : "<none>") + "; ";
        }
        if (const std::string message = dialogText(); !message.empty()) seen += "dialog " + message + "; ";
        if (const std::string shown = shownToast(); !shown.empty()) seen += "toast " + shown + "; ";
        // The difference to the count taken before the request is reported, so enemies that
        // already stood there are not mistaken for new ones. A drop in the count is not reported.
        const std::size_t enemies = battle().getMap()->enemyUnits.size();
        if (enemies > enemiesBefore) seen += "+" + std::to_string(enemies - enemiesBefore) + " enemies; ";
        return seen.empty() ? "nothing" : seen.substr(0, seen.size() - 2);
    }
    std::string dialogText() {
        // A dynamic_cast of a null pointer gives null, so a missing dialog, or a child of another
        // type, falls through to the empty string. The text is looked up inside the panel, not on
        // the dialog itself.
        auto* dialog = dynamic_cast<game::OpenDialog*>(battle().getChildByTag(game::OpenDialog::kTag));
        auto* label = dialog ? dynamic_cast<engine::Label*>(dialog->getPanel()->getChildByTag(game::OpenDialog::kMessageTag))
                             : nullptr;
        return label ? label->getString() : "";
    }
    /// Back on an emptied map 50 with nothing open.
    void settle() {
        // After a run that ended in "city" the battle is gone or about to go. The frame lets a
        // pending departure finish before model 2 is removed and map 50 is entered afresh.
        if (!shownBattle() || battle().isLeaving()) {
            runFrames(1);
            root()->removeModel(2, true, true);
            enterBattle(50);
            clearLineUp();
        } else if (battle().getWorld()->i.get() != 50) {
            // The battle still stands but on another map, as after a journey, so changing the map
            // is enough and no new battle is entered.
            battle().updateMap(50, false, false, false);
            clearLineUp();
        }
        battle().closeViews();
        battle().removeChildByTag(game::OpenDialog::kTag, true);
        // The loop walks a copy of the list, because removeHeroEp takes units out of enemyUnits
        // while it runs.
        const engine::RefVector<game::MonterObject> standing = battle().getMap()->enemyUnits;
        for (game::MonterObject* unit : standing) battle().getMap()->removeHeroEp(unit, true);
        root()->removeChildByTag(game::GameControl::kToastTag);
        // A visit starts a map's wait; every map is open again.
        for (const auto& [id, world] : player().worldDefs) {
            // The check word is computed after the countdown is cleared, so it describes the
            // record as it now stands. In the other order it would belong to the old countdown.
            world->countdown.set(0);
            world->progressCheck.set(game::getWorldCk(world));
        }
    }
    /// Runs NPC function `id` as the dialog's service row does.
    std::string run(int id) {
        settle();
        // Entering a map in settle starts the cooldown, and outcome reads any value above 0 as a
        // journey. Without this reset, a service that does nothing would be reported as "map 50".
        battle().getMap()->mapChangeCooldown.set(0);
        const std::size_t enemies = battle().getMap()->enemyUnits.size();
        battle().openNpc(0, 0, id);
        return outcome(enemies);
    }
    std::string name(int item) { return player().itemDefs.objectForKey(item)->name.str(); }
    std::string description(int item) { return player().itemDefs.objectForKey(item)->description.str(); }
    std::string feedText() {
        std::string lines;
        // Collects the labels that are direct children of a feed row, each followed by a line
        // break. Callers search it for a phrase, so they don't depend on how many lines came
        // earlier.
        for (const engine::Node* row : battle().getFeed()->getList()->getRows())
            for (const engine::Node* child : row->getChildren())
                if (const auto* label = dynamic_cast<const engine::Label*>(child)) lines += label->getString() + "\n";
        return lines;
    }
    /// Taps the screen point over map point `at`, as a finger does.
    void tapMapPoint(engine::Vec2 at) {
        // Turns a map point into a screen point by adding the root's position and taking off half
        // its size, since the root is anchored at its centre. Press and lift use the same point
        // with no move between them, which makes it a tap and not a pan.
        const engine::Node* root = battle().getMap()->getRoot();
        const engine::Vec2 point(at.x + root->getPositionX() - root->getContentSize().width * 0.5f,
                                 at.y + root->getPositionY() - root->getContentSize().height * 0.5f);
        engine::RefPtr<engine::Touch> touch(engine::Touch::create(0, point));
        const std::vector<engine::Touch*> event{touch.get()};
        battle().onTouchesBegan(event);
        battle().onTouchesEnded(event);
    }
    // Returns the first figure of that kind, or null if none stands on the map. Tests use the null
    // to prove that a service took its figure away.
    game::MapObject* figure(int npcId) {
        for (game::MapObject* figure : battle().getMap()->npcs)
            if (figure->kind.get() == npcId) return figure;
        return nullptr;
    }
    // Call it after the last change to the record, because the check word is taken from the fields
    // as they are at that moment. getStaticCk gets the kind of record and one filled pointer, here
    // the one for a world.
    void sealWorld(game::WorldObject& world) {
        world.staticCheck.set(game::getStaticCk(game::kStaticWorld, nullptr, nullptr, nullptr, nullptr, &world, nullptr));
    }
    int readHeroLevel(game::HeroObject* hero) {
        return game::GuardedReads(battle(), &character()).hero(game::HeroRead::Level, hero);
    }
    game::QuestObjectOpen& quest(int id) { return *player().questDefs.objectForKey(id); }
    // Puts a quest straight into any state without playing through it. The seal is written last,
    // so it also covers fields a test changed on the same quest beforehand, and a test that wants
    // a failing record has to break staticCheck after this call.
    void setQuest(int id, bool accepted, bool done, bool claimed) {
        game::QuestObjectOpen& q = quest(id);
        q.accepted.set(accepted);
        q.completed.set(done);
        q.claimed.set(claimed);
        q.staticCheck.set(game::getStaticCk(game::kStaticQuest, nullptr, nullptr, &q, nullptr, nullptr, nullptr));
    }
};

struct FunctionCase {
    int id;
    std::string seen;
    // The test writes -7 into the battle timer before each run, so a case that leaves this default
    // expects the service not to touch the timer. A number such as 1800 is the value the service
    // must have set.
    int battleSeconds = -7;
};

TEST_F(BattleNpc, EveryNpcFunctionEndsInItsOpenerDialogToastOrJourney) {
    screen();
    // The expected names and many of the phrases are read from the loaded game data, so the table
    // follows changes in that data. The phrases written out here have to match the screen letter
    // by letter.
    const std::string worldName = player().worldDefs.objectForKey(42)->name.str();
    const std::string bookToast = "toast Bạn cần tối thiểu 50 lần điểm danh trước khi đổi sách 150";
    const std::vector<FunctionCase> kCases = {
        {1, "view 2017 ShopView"}, {2, "view 2017 ShopView"}, {3, "view 2017 ShopView"}, {4, "view 2017 ShopView"},
        {5, "view 2017 ShopView"}, {2000, "view 2017 ShopView"},
        {10, "view 2012 CubeView"}, {13, "view 2012 CubeView"},
        {11, "dialog " + text(87) + " 3 " + name(652)}, {12, "dialog " + text(87) + " 5 " + name(652)},
        {22, "dialog " + name(657) + " " + description(657) + "?"},
        {10052, "dialog " + name(655) + " " + description(655) + "?"},
        {10053, "dialog " + name(656) + " " + description(656) + "?"},
        {10051, "dialog Thực hiện trùng sinh (Các chú ý ghi trong Thẻ trùng sinh)?"},
        {31, "toast Boss nhiệm vụ xuất hiện hãy mau tiêu diệt; +1 enemies"},
        {40, "view 2021 MonphaiView"},
        {55, "nothing"}, {60, "nothing"},
        {57, "view 2025 EventView"}, {58, "view 2025 EventView"}, {59, "view 2025 EventView"},
        {127, "view 2025 EventView"}, {811, "view 2025 EventView"}, {1900, "view 2025 EventView"},
        {1950, "view 2025 EventView"}, {1951, "view 2025 EventView"}, {2111, "view 2025 EventView"},
        {4001, "view 2025 EventView"}, {2109, bookToast},
        {75, "toast Lâu lan cổ mộ tầng 1 không cần làm mới"},
        {72, "view 2035 SmithyView0"}, {77, "view 2035 SmithyView0"}, {81, "view 2035 SmithyView0"},
        {82, "view 2035 SmithyView0"}, {100, "view 2035 SmithyView0"}, {110, "view 2035 SmithyView0"},
        {115, "view 2035 SmithyView0"}, {116, "view 2035 SmithyView0"}, {117, "view 2035 SmithyView0"},
        {751, "view 2035 SmithyView0"}, {752, "view 2035 SmithyView0"}, {1008, "view 2035 SmithyView0"},
        {1101, "view 2035 SmithyView0"}, {1151, "view 2035 SmithyView0"}, {1152, "view 2035 SmithyView0"},
        {3004, "view 2035 SmithyView0"}, {5791, "view 2035 SmithyView0"},
        {111, "map 111"}, {112, "map 112"}, {113, "map 113"}, {114, "map 114"},
        {119, "view 2042 ThelucView"},
        {50, "map 29", 1800}, {51, "map 35", 600}, {52, "map 33", 1800}, {85, "map 33", 1800},
        {61, "map 31", 2400}, {65, "map 30", 2400}, {71, "map 45", 2400}, {73, "map 50", 1800},
        {74, "map 52", 1800}, {76, "map 53", 1800}, {78, "map 56", 1800}, {90, "map 38", 1800},
        {120, "map 54", 1800}, {300, "map 39", 1800}, {302, "map 43", 1800}, {303, "map 44", 2400},
        {333, "map 40", 1800}, {334, "map 42", 1800}, {335, "map 46", 1800}, {1006, "map 48", 1800},
        {1007, "map 49", 1800}, {2105, "map 47", 1800}, {3005, "map 32", 3600},
        {1003, "dialog " + text(87) + " 1 " + name(650) + " " + text(202) + " 1 " + name(651)},
        {2100, "dialog " + text(257) + " [" + player().worldDefs.objectForKey(50)->name.str() + "]"},
        {1004, "toast " + text(277)},
        {1050, "city"},
        {1910, "view 2001 OpenGiftcodeOnline"},
        {2112, "toast Cần lưu lại nhân vật trước khi gặp thương nhân"},
        {2001, "nothing", 1800},
        {2005, "nothing"},
        {2006, "+1 enemies"},
        {2101, "+1 enemies"},
        {3002, "dialog " + text(87) + " 1000 [" + text(326) + " " + worldName + "] " + text(330) + " 1 " + name(182)},
        {3003, "dialog " + text(87) + " 500 [" + text(326) + " " + worldName + "] " + text(330) + " 1 " + name(663)},
    };
    std::set<int> covered;
    for (const FunctionCase& c : kCases) {
        SCOPED_TRACE(c.id);
        covered.insert(c.id);
        // Written anew for each case, as an earlier service may have started a countdown that
        // would otherwise carry over into this comparison.
        player().battleTimer.set(-7);
        EXPECT_EQ(run(c.id), c.seen);
        // A case that ends in "city" has left the battle, so its timer is not compared. The next
        // run builds the battle up again through settle.
        if (c.seen != "city") { EXPECT_EQ(player().battleTimer.get(), c.battleSeconds); }
    }
    // Together with the size check below, this keeps the table and the game's function list equal:
    // a function without a case fails here by its id, and a case for an id the list lacks makes
    // the sizes differ.
    for (const game::BattleNpcFunction& function : game::battleNpcFunctions())
        EXPECT_TRUE(covered.count(function.id)) << function.id;
    EXPECT_EQ(covered.size(), game::battleNpcFunctions().size());
    // Ids outside the function list must have no visible effect at all: no view, dialog, toast,
    // journey or enemy.
    for (const int unknown : {0, 6, 7, 8, 91, 95, 1191, 99999}) EXPECT_EQ(run(unknown), "nothing") << unknown;
}

TEST_F(BattleNpc, TheFactionTheCheckInBookAndTheTombAskForTheirLevelCheckInsAndFloor) {
    struct Case {
        const char* name;
        int function;
        int level;
        int checkIns;
        int floor;
        std::string seen;
    };
    // The start of the refusal for too low a level; each case adds the level it needs. The cases
    // sit on both sides of a limit, such as 99 and 100 for the faction or 129 and 130 for the
    // book, so a limit moved by one makes a case fail.
    const std::string need = "toast " + text(96) + " " + text(16) + " ";
    const Case kCases[] = {
        {"faction at 99", 119, 99, 0, 0, need + "100"},
        {"faction at 100", 119, 100, 0, 0, "view 2042 ThelucView"},
        {"book after 49 check-ins", 2109, 150, 49, 0, "toast Bạn cần tối thiểu 50 lần điểm danh trước khi đổi sách 150"},
        {"book after 50 check-ins", 2109, 130, 50, 0, "view 2025 EventView"},
        {"book after 50 check-ins at 129", 2109, 129, 50, 0, need + "130"},
        {"tomb on floor 0", 75, 150, 0, 0, "toast Lâu lan cổ mộ tầng 1 không cần làm mới"},
        {"tomb on floor 1", 75, 150, 0, 1, "dialog Làm mới Lâu lan cổ mộ cần 1 " + name(652)},
        {"assassins at 9", 55, 9, 0, 0, need + "10"},
        {"rebirth at 99", 10051, 99, 0, 0, need + "100"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        screen();
        // Stat 11 holds the character's level. The seal comes after all three writes, because
        // openNpc sends a character whose check words don't match to character select and no
        // answer would be seen.
        setStat(11, c.level);
        character().cas.set(c.checkIns);
        character().idx50.set(c.floor);
        resealCharacter();
        EXPECT_EQ(run(c.function), c.seen);
    }
}

TEST_F(BattleNpc, AClearedStageLeavesTheMechanismWhoseRowHealsTheSquadAndBringsTheNextEnemies) {
    giveHero({.type = 3, .serial = 901, .slot = 1, .level = 40});
    ASSERT_NE(enterBattle(33), nullptr);
    clearLineUp();
    game::MapClass& map = *battle().getMap();
    ASSERT_FALSE(map.playerUnits.empty());
    // The line-up was cleared, so the stage counts as won, and this call puts figure 31 on the map
    // and writes the hint into the feed.
    battle().checkEndWin();
    game::MapObject* mechanism = figure(31);
    ASSERT_NE(mechanism, nullptr);
    EXPECT_NE(feedText().find("Đi tìm cơ quan để mở"), std::string::npos);

    game::MonterObject* unit = map.playerUnits.at(0);
    // The lowest values that still leave the unit alive, so any healing shows up as a rise in
    // both.
    unit->life.set(1);
    unit->mana.set(0);
    tapMapPoint(mechanism->getPosition() + engine::Vec2(0.0f, 30.0f));
    auto* dialog = dynamic_cast<game::NpcView*>(battle().getChildByTag(2020));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), 1000);
    EXPECT_EQ(battle().getOpenViews().tags(), std::vector<int>{2020});
    ASSERT_EQ(dialog->getRows().size(), 2u) << "the mechanism's row and the close row";
    EXPECT_EQ(game::RowCheck::idOf(*dialog->getRows().at(0)), 2006);

    // Choosing the row does the work of openNpc with id 2006: the dialog closes, the figure goes,
    // the squad is healed and the next enemies arrive.
    dialog->menuItemCallback(dialog->getRows().at(0));
    runFrames(1);
    EXPECT_EQ(battle().getChildByTag(2020), nullptr);
    EXPECT_TRUE(battle().getOpenViews().empty());
    EXPECT_EQ(figure(31), nullptr);
    EXPECT_GT(unit->life.get(), 1);
    EXPECT_GT(unit->mana.get(), 0);
    EXPECT_FALSE(map.enemyUnits.empty()) << "the next stage stands";
}

TEST_F(BattleNpc, TheCloseRowOnlyClosesTheDialogAndGivesTheControlsBack) {
    screen().getMap()->addNPCToMap(30, 0);
    tapMapPoint(figure(30)->getPosition() + engine::Vec2(0.0f, 30.0f));
    ASSERT_NE(battle().getChildByTag(2020), nullptr);
    EXPECT_FALSE(hudMenu()->isEnabled());
    // An id of -1 stands for the close row. It has to undo what opening the dialog did, which
    // includes the controls that were switched off, and it must leave no toast.
    battle().openNpc(0, 0, -1);
    EXPECT_EQ(battle().getChildByTag(2020), nullptr);
    EXPECT_TRUE(battle().getOpenViews().empty());
    EXPECT_TRUE(hudMenu()->isEnabled());
    EXPECT_EQ(shownToast(), "");
}

TEST_F(BattleNpc, BadCheckWordsLeaveForCharacterSelectBeforeTheDialogOpens) {
    // The reference keeps the screen alive while the test uses it, since a failed check makes the
    // root drop the battle.
    const engine::RefPtr<game::play> kept(&screen());
    character().ck.set(character().ck.get() + 1);
    // Captures from here on, so the message that is looked for comes from this call and not from
    // entering the battle.
    engine::LogCapture log;
    kept->openNpc(9999, 31, 0);
    EXPECT_TRUE(log.contains("....Check data (npc)...."));
    EXPECT_EQ(kept->getChildByTag(2020), nullptr);
    runFrames(1);
    EXPECT_EQ(root()->getChildByTag(3), nullptr);
    EXPECT_NE(root()->getChildByTag(10), nullptr);
}

TEST_F(BattleNpc, BadCheckWordsLeaveForCharacterSelectBeforeAService) {
    const engine::RefPtr<game::play> kept(&screen());
    kept->getMap()->addNPCToMap(27, 0);
    character().ck4.set(character().ck4.get() + 1);
    engine::LogCapture log;
    kept->openNpc(0, 0, 2001);
    EXPECT_TRUE(log.contains("....Check data (npc)...."));
    // A working escort service would have taken figure 27 off the map, so the figure still
    // standing shows that the check stopped the service before it changed anything.
    EXPECT_EQ(kept->getMap()->npcs.size(), 1u) << "no escort set out";
    runFrames(1);
    EXPECT_EQ(root()->getChildByTag(3), nullptr);
}

TEST_F(BattleNpc, TheSectChangeAsksAboutTheChosenHeroType) {
    // With 3 as the first argument, the last one is a hero type. An unknown type must be turned
    // away before the controls are switched off, or the player would be left with no dialog and no
    // controls.
    screen().openNpc(3, 0, 9876);
    EXPECT_EQ(dialogText(), "");
    EXPECT_TRUE(hudMenu()->isEnabled()) << "an unknown hero type leaves the controls on";
    battle().openNpc(3, 0, 5);
    EXPECT_EQ(dialogText(), "Bạn có đồng ý chuyển môn phái: " + player().heroDefs.objectForKey(5)->name.str() + "?");
    EXPECT_FALSE(hudMenu()->isEnabled());
}

TEST_F(BattleNpc, TheEscortTakesTheAgencysPlaceAndWalksToTheFirstPointOfItsRoute) {
    screen().getMap()->addNPCToMap(27, 0);
    // Starting values that make the effects visible: the bracket must come through unchanged,
    // while the round has to fall from 3 to 0.
    player().mapParams = {4, 4, 4};
    player().mapRound.set(3);
    // A copy of the squad as it was, so that the escort can be found afterwards as the one unit
    // that is not in it.
    const engine::RefVector<game::MonterObject> before = battle().getMap()->playerUnits;
    battle().openNpc(0, 0, 2001);

    EXPECT_EQ(figure(27), nullptr);
    EXPECT_EQ(player().mapParams, (std::vector<std::int32_t>{4, 4, 4})) << "the tournament bracket survives";
    // The route starts with its number of points, followed by an x and a y for each: 19 points
    // make 1 + 2 * 19 = 39 entries. The first point is (480, 480) in entries 1 and 2, the last is
    // (2336, 416) in entries 37 and 38.
    ASSERT_EQ(player().escortRoute.size(), 39u);
    EXPECT_EQ(player().escortRoute[0], 19);
    EXPECT_EQ(player().escortRoute[1], 480);
    EXPECT_EQ(player().escortRoute[2], 480);
    EXPECT_EQ(player().escortRoute[37], 2336);
    EXPECT_EQ(player().escortRoute[38], 416);
    EXPECT_EQ(player().mapRound.get(), 0u);
    EXPECT_EQ(player().battleTimer.get(), 1800);

    game::MonterObject* escort = nullptr;
    for (game::MonterObject* unit : battle().getMap()->playerUnits)
        if (!before.contains(unit)) escort = unit;
    ASSERT_NE(escort, nullptr);
    EXPECT_EQ(escort->hero->a.get(), 133);
    EXPECT_EQ(escort->hero->stat(game::HeroStat::MoveSpeed).get(), 80);
    EXPECT_EQ(escort->timeToAct.get(), -1);
    EXPECT_EQ(escort->battleTimer.get(), 500);
    // The vertical difference is taken as unit minus target, so a positive angle means walking
    // down. From (380, 580) both differences are 100, which gives an angle of 45 degrees towards
    // the lower right.
    const float angle = std::atan2(escort->getPositionY() - 480.0f, 480.0f - escort->getPositionX());
    EXPECT_FLOAT_EQ(escort->motion[0].get(), angle) << "heading for (480, 480)";
    const std::string feed = feedText();
    EXPECT_NE(feed.find("Hộ tống Ngọc Nhi về kinh"), std::string::npos);
    EXPECT_NE(feed.find("Dùng thẻ anh hùng giúp đỡ"), std::string::npos);
}

TEST_F(BattleNpc, TheGuardiansJoinTheSquadAndTheirFiguresGo) {
    game::MapClass& map = *screen().getMap();
    map.addNPCToMap(30, 2);
    map.addNPCToMap(30, 3);
    const std::size_t allies = map.playerUnits.size();
    battle().openNpc(0, 0, 2005);
    EXPECT_EQ(figure(30), nullptr);
    ASSERT_EQ(map.playerUnits.size(), allies + 2);
    // New units are appended to the squad, so the two guardians are found from the old size
    // onwards.
    for (std::size_t k = allies; k < map.playerUnits.size(); ++k) {
        EXPECT_EQ(map.playerUnits.at(k)->hero->a.get(), 131);
        EXPECT_EQ(readHeroLevel(map.playerUnits.at(k)->hero), 75);
    }
}

TEST_F(BattleNpc, AFigureOnAMapWhoseRecordFailsItsCheckLeavesTheBattle) {
    for (const int function : {2005, 2006}) {
        SCOPED_TRACE(function);
        // The first pass ended with the battle gone, so the second has to enter map 50 again.
        if (!shownBattle()) {
            enterBattle(50);
            clearLineUp();
        }
        game::WorldObject& world = *battle().getWorld();
        world.staticCheck.set(world.staticCheck.get() + 1);
        battle().openNpc(0, 0, function);
        runFrames(1);
        EXPECT_EQ(root()->getChildByTag(3), nullptr);
        // The reference outlives the battle that was left. The record is sealed again and model 10
        // removed so that the next pass can start from a valid map.
        sealWorld(world);
        root()->removeModel(10, true, true);
    }
}

// --- quests

TEST_F(BattleNpc, TheQuestButtonAcceptsThenMarksDoneWithoutAToastThenClaims) {
    screen();
    const long long silverBefore = silver();
    // The same call, with 2 for quests and the quest id last, moves the quest one step each time:
    // accepted, then completed, then claimed. The toast is removed between steps so that the next
    // check sees a fresh message or none.
    battle().openNpc(2, 0, 4);
    EXPECT_TRUE(quest(4).accepted.get());
    EXPECT_EQ(shownToast(), "Nhận nhiệm vụ thành công");
    root()->removeChildByTag(game::GameControl::kToastTag);

    battle().openNpc(2, 0, 4);
    EXPECT_TRUE(quest(4).completed.get());
    EXPECT_EQ(shownToast(), "");

    battle().openNpc(2, 0, 4);
    EXPECT_TRUE(quest(4).claimed.get());
    EXPECT_EQ(shownToast(), "Nhiệm vụ hoàn thành");
    EXPECT_EQ(countInBag(967), 1);
    EXPECT_EQ(silver(), silverBefore + 15000);
    EXPECT_TRUE(game::QuestProgress::holds(battle(), quest(4)));

    root()->removeChildByTag(game::GameControl::kToastTag);
    battle().openNpc(2, 0, 4);
    EXPECT_EQ(shownToast(), "") << "a claimed quest is never touched again";
    EXPECT_EQ(countInBag(967), 1);
}

TEST_F(BattleNpc, AFullBagKeepsTheQuestDoneAndUnclaimed) {
    screen();
    setQuest(4, true, true, false);
    // Marks every cell of the bag as taken, so the reward has no room. The claim must then change
    // nothing, neither the silver nor the quest's state, so that it can be repeated later.
    for (std::size_t cell = 0; cell < game::PlayerClass::kBagCells; ++cell) player().bagGrid.set(cell);
    const long long silverBefore = silver();
    battle().openNpc(2, 0, 4);
    EXPECT_EQ(shownToast(), text(197));
    EXPECT_FALSE(quest(4).claimed.get());
    EXPECT_TRUE(quest(4).completed.get());
    EXPECT_EQ(silver(), silverBefore);
    player().bagGrid.reset();
    battle().openNpc(2, 0, 4);
    EXPECT_TRUE(quest(4).claimed.get()) << "claimed once there is room";
}

TEST_F(BattleNpc, TheQuestMonstersKillCompletesTheFirstAcceptedQuestOfTheMap) {
    screen();
    // Quest 1 claimed and quest 2 not accepted, both of this map, come first and are passed by.
    for (const int id : {1, 2, 6}) {
        quest(id).m.set(50);
    }
    setQuest(1, true, true, true);
    setQuest(2, false, false, false);
    setQuest(6, true, false, false);
    battle().updateQuest(0);
    EXPECT_TRUE(quest(6).completed.get());
    EXPECT_FALSE(quest(2).completed.get());
    EXPECT_EQ(shownToast(), "Nhiệm vụ hoàn thành");
    EXPECT_TRUE(game::QuestProgress::holds(battle(), quest(6)));

    // A record that fails its check is not completed.
    setQuest(6, true, false, false);
    // Breaks the seal after setQuest has written a matching one. The quest is otherwise in the
    // same state that was completed above, so the check word alone makes the difference.
    quest(6).staticCheck.set(quest(6).staticCheck.get() + 1);
    root()->removeChildByTag(game::GameControl::kToastTag);
    battle().updateQuest(0);
    EXPECT_FALSE(quest(6).completed.get());
    EXPECT_EQ(shownToast(), "");
}

TEST(BattleQuestTargets, TargetSevenStandsForMapsOneFortyTwoToOneFortyFourAndSeven) {
    struct Case {
        int target;
        int map;
        bool matches;
    };
    // The cases cover both edges of the range, with 142 and 144 inside and 141 and 145 outside.
    // The rule works one way: target 7 accepts map 143, but target 143 does not accept map 7.
    const Case kCases[] = {{7, 143, true}, {7, 7, true}, {7, 142, true}, {7, 144, true}, {7, 145, false},
                           {7, 141, false}, {50, 50, true}, {50, 7, false}, {143, 143, true}, {143, 7, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.target) + " on " + std::to_string(c.map));
        EXPECT_EQ(game::play::questMatchesMap(c.target, c.map), c.matches);
    }
}

TEST_F(BattleNpc, TheQuestGiversMarkerStaysWhileAQuestAwaitsThePlayerThere) {
    screen();
    // Claims every quest first, so that the giver's marker, its child 12, depends on quest 4
    // alone.
    for (const auto& [id, q] : player().questDefs) setQuest(id, true, true, true);
    setQuest(4, true, false, false);
    game::MapObject* giver = battle().getMap()->addNPCToMap(11, 0);
    ASSERT_NE(giver, nullptr);
    ASSERT_NE(giver->getChildByTag(12), nullptr) << "quest 4 is under way";

    battle().openNpc(2, 0, 4);
    EXPECT_NE(giver->getChildByTag(12), nullptr) << "done: it waits to be claimed";
    battle().openNpc(2, 0, 4);
    EXPECT_EQ(giver->getChildByTag(12), nullptr) << "nothing left to accept or claim";
}

// --- the mechanism's spawn level

TEST(MechanismSpawnLevel, FollowsTheSquadOrTheMapWhicheverStandsHigher) {
    struct Case {
        std::vector<int> squad;
        int mapLevel;
        int lowest;
        int highest;
    };
    // Without a squad the range runs from 5 below the map's level to 4 above it, so 30 gives 25 to
    // 34. Map level 60 gives 55 to 64 in the same way even with the weaker squad. The squad at 130
    // is held at exactly 120.
    const Case kCases[] = {
        {{60, 50, 40}, 40, 50, 55},
        {{60, 50, 40}, 60, 55, 64},
        {{}, 30, 25, 34},
        {{130, 130}, 100, 120, 120},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mapLevel);
        std::set<int> seen;
        // The level is drawn at random, so one call proves little. Forty draws test the limits
        // repeatedly and must give more than one value, except where the range is a single level.
        for (int draw = 0; draw < 40; ++draw) {
            const int level = game::MechanismOpening::spawnLevel(c.squad, c.mapLevel);
            EXPECT_GE(level, c.lowest);
            EXPECT_LE(level, c.highest);
            seen.insert(level);
        }
        EXPECT_GT(seen.size(), c.lowest == c.highest ? 0u : 1u) << "the draw moves the level";
    }
}

TEST_F(BattleNpc, TheMechanismsEnemiesStandAtTheSpawnLevelOfTheSquad) {
    // The slot follows from the level: 60 / 10 - 3 = 3, 50 gives 2 and 40 gives 1. The serials
    // 960, 950 and 940 differ as well.
    for (const int level : {60, 50, 40}) giveHero({.type = 3, .serial = 900 + level, .slot = level / 10 - 3, .level = level});
    struct Case {
        int mapLevel;
        int lowest;
        int highest;
    };
    for (const Case& c : {Case{40, 50, 55}, Case{60, 55, 64}}) {
        SCOPED_TRACE(c.mapLevel);
        game::WorldObject& world = *screen().getWorld();
        // The new level is sealed at once, since a map record that fails its check makes the
        // mechanism leave the battle. The settle call then removes the boss of the previous case,
        // so that exactly one enemy is counted.
        world.l.set(c.mapLevel);
        sealWorld(world);
        settle();
        battle().openNpc31();
        game::MapClass& map = *battle().getMap();
        ASSERT_EQ(map.enemyUnits.size(), 1u) << "map 50 brings one boss";
        // The map's AI placing draws up to five levels below the spawn level it is given.
        const int placed = readHeroLevel(map.enemyUnits.at(0)->hero);
        EXPECT_GE(placed, c.lowest - 5);
        EXPECT_LE(placed, c.highest);
    }
}

TEST_F(BattleNpc, EachMechanismMapBringsItsOwnEnemies) {
    struct Case {
        int map;
        int wave;
        std::size_t enemies;
        std::string toastShown;
    };
    const auto name = [this](int map) { return player().worldDefs.objectForKey(map)->name.str(); };
    // No squad: the wave alone counts the last stands' helpers (wave - 1, at least 1).
    const Case kCases[] = {
        {29, 2, 1, "Cơ quan thứ 2/5 [" + name(29) + "] đã mở"},
        {33, 1, 1, ""},
        {33, 4, 4, "-Cần vượt qua ải cuối cùng này"},
        {38, 1, 3, ""},
        {38, 3, 1, ""},
        {43, 1, 3, "Cơ quan [" + name(43) + "] đã mở"},
        {44, 4, 4, "-Võ lâm minh chủ xuất hiện"},
        {50, 1, 1, ""},
        {52, 2, 3, ""},
        {52, 3, 4, ""},
        {53, 3, 4, "Cơ quan thứ 3 đã mở"},
        {53, 9, 7, "Cơ quan thứ 9 đã mở"},
        {40, 1, 0, ""},
    };
    screen();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.map) + " wave " + std::to_string(c.wave));
        battle().updateMap(c.map, false, false, false);
        clearLineUp();
        // Set after the map change and before the service, which picks its enemies and its toast
        // by map and wave. On map 33, wave 1 brings one enemy and wave 4 brings four.
        player().mapRound.set(static_cast<unsigned>(c.wave));
        battle().getMap()->addNPCToMap(31, 0);
        battle().openNpc(0, 0, 2006);
        EXPECT_EQ(figure(31), nullptr);
        EXPECT_EQ(battle().getMap()->enemyUnits.size(), c.enemies);
        EXPECT_EQ(shownToast(), c.toastShown);
        // Without this, a case that expects no toast would still find the one from the case
        // before.
        root()->removeChildByTag(game::GameControl::kToastTag);
    }
    // On map 35 the mechanism brings no wave of its own but moves the player on to map 36 and sets
    // the timer to 3600.
    battle().updateMap(35, false, false, false);
    battle().openNpc31();
    EXPECT_EQ(battle().getWorld()->i.get(), 36) << "the trial tower's mechanism leads on";
    EXPECT_EQ(player().battleTimer.get(), 3600);
}

// --- exchange events

TEST_F(BattleNpc, TheExchangeEventOpensOnceAboveItsLevelAndClosesOnItsReport) {
    screen();
    // One level below the 120 asked for in the next call, so the event is refused with a toast.
    // The later call passes 0, which sets no limit this character could miss.
    setStat(11, 119);
    battle().openEvent(931, 120);
    EXPECT_EQ(shownToast(), text(96) + " " + text(16) + " 120");
    EXPECT_EQ(battle().getChildByTag(2025), nullptr);

    battle().openEvent(931, 0);
    engine::Node* exchange = battle().getChildByTag(2025);
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->getDescription(), "EventView");
    EXPECT_EQ(exchange->getLocalZOrder(), 500);
    EXPECT_FALSE(hudMenu()->isEnabled());
    // A second event with another id is ignored while one is open; the same node must still be
    // there, not a new one under the same tag.
    battle().openEvent(100, 0);
    EXPECT_EQ(battle().getChildByTag(2025), exchange) << "one exchange at a time";

    // The view's own report, sent with its tag, closes it, takes it off the list of open views and
    // gives the controls back.
    battle().actionDelegate(2025, 0, 0, 0);
    EXPECT_EQ(battle().getChildByTag(2025), nullptr);
    EXPECT_TRUE(battle().getOpenViews().empty());
    EXPECT_TRUE(hudMenu()->isEnabled());
}

}  // namespace
