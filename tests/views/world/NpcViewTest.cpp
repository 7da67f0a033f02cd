/*
 * Checks an NPC's dialog: which rows it offers, their captions, colours and layout, and what a
 * chosen row does. show() and showOffering() attach a dialog to a recording city, and the helpers
 * read its rows back as ids, slot numbers and captions. Choosing a row either calls the city or
 * replaces the rows in place with a quest list, a map picker or the menu again, so tests fetch
 * getRows() anew after each choice. Definitions carry a check word, which has to be sealed again
 * after a deliberate change. Label tests ask the row tables directly, without a dialog.
 */
#include "views/world/NpcView.h"

#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/Checksums.h"
#include "core/NpcObjectOpen.h"
#include "core/QuestObjectOpen.h"
#include "core/WorldObject.h"
#include "engine/Label.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/NpcServicesCity.h"
#include "views/RowCheck.h"
#include "views/world/NpcRowLabels.h"

namespace {

using game::NpcView;

constexpr int kTestNpc = 18;

class NpcViewTest : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(150);
        city_ = citytest::NpcServicesCity::create(root(), &player());
        root()->addChild(city_, 1, 77);
    }
    // The delegate, player and map id are set before openNpc(), which builds the rows. Earlier
    // dialogs are not removed, so several with the same tag may hang on the city; use the returned
    // pointer rather than a lookup by tag.
    NpcView* show(int npcId) {
        NpcView* view = NpcView::create();
        view->setDelegate(city_);
        view->setPlayer(&player());
        view->setMapid(7);
        view->openNpc(npcId);
        city_->addChild(view, NpcView::kZ, NpcView::kTag);
        return view;
    }
    /// NPC 18 offering these functions in slots m1.., its check word sealed again.
    NpcView* showOffering(const std::vector<int>& functions) {
        game::NpcObjectOpen* npc = player().npcDefs.objectForKey(kTestNpc);
        // Slots past the end of the list are set to 0, so the NPC's former functions do not
        // linger. Entries beyond kFunctions are ignored.
        for (std::size_t n = 0; n < game::NpcObjectOpen::kFunctions; ++n) npc->m[n].set(n < functions.size() ? functions[n] : 0);
        // Sealing comes after the slots are written, because a check word that does not match
        // leaves the dialog with its close row alone.
        npc->staticCheck.set(game::getStaticCk(game::kStaticNpc, nullptr, nullptr, nullptr, nullptr, nullptr, npc));
        return show(kTestNpc);
    }
    static std::vector<int> rowIds(const NpcView& view) {
        std::vector<int> ids;
        for (const game::ControlObject* row : view.getRows()) ids.push_back(game::RowCheck::idOf(*row));
        return ids;
    }
    // The auxiliary number of a row is the NPC slot it came from, counted from 1, with 9 for the
    // close row. In the quest list it counts from 0.
    static std::vector<int> slots(const NpcView& view) {
        std::vector<int> numbers;
        for (const game::ControlObject* row : view.getRows()) numbers.push_back(game::RowCheck::auxOf(*row));
        return numbers;
    }
    static const engine::Label* caption(const game::ControlObject* row) {
        return dynamic_cast<const engine::Label*>(row->getChildByTag(NpcView::kRowLabelTag));
    }
    static std::vector<std::string> captions(const NpcView& view) {
        std::vector<std::string> texts;
        for (const game::ControlObject* row : view.getRows()) texts.push_back(caption(row)->getString());
        return texts;
    }
    /// Height of the dialog above its title's share.
    static float heightWithoutTitle(const NpcView& view) {
        const engine::Node* title = view.getChildByTag(NpcView::kTitleTag);
        // The title is drawn at scale 0.6, so it takes 0.6 of its content height. A dialog 320
        // high with a title 50 high gives 320 - 30 = 290. Without a title nothing is subtracted.
        return view.getContentSize().height - (title ? 0.6f * title->getContentSize().height : 0.0f);
    }
    // Builds a new label table for each call, so changes a case has just made to the level,
    // character or world are taken into account.
    game::NpcRowLabel label(int id) {
        const int level = stat(31);
        return game::NpcRowLabels(*city_, player(), level).labelFor(id);
    }
    game::QuestObjectOpen* quest(int id) { return player().questDefs.objectForKey(id); }
    // Call after changing a quest; one left with an old check word cuts the quest list short at
    // that point.
    void sealQuest(game::QuestObjectOpen* q) {
        q->staticCheck.set(game::getStaticCk(game::kStaticQuest, nullptr, nullptr, q, nullptr, nullptr, nullptr));
    }

    citytest::NpcServicesCity* city_ = nullptr;
};

TEST_F(NpcViewTest, ShowsOneRowPerServiceThenTheCloseRow) {
    const NpcView* view = show(18);
    // Seven services are followed by the close row, whose id is -1.
    EXPECT_EQ(rowIds(*view), (std::vector<int>{73, 74, 76, 78, 85, 90, 120, -1}));
    EXPECT_EQ(view->getMapid(), 7);
    const auto* title = dynamic_cast<const engine::Label*>(view->getChildByTag(NpcView::kTitleTag));
    ASSERT_NE(title, nullptr);
    const game::NpcObjectOpen* npc = player().npcDefs.objectForKey(18);
    EXPECT_EQ(title->getString(), npc->name.str() + ": " + npc->dialog.str());
    for (const game::ControlObject* row : view->getRows()) EXPECT_TRUE(row->isEnabled());
}

TEST_F(NpcViewTest, RowsSlotsAndHeightsFollowTheNpcsSlots) {
    struct Case {
        const char* what;
        std::vector<int> functions;
        std::vector<int> ids;
        std::vector<int> slots;
        float height;       // without the title's share
        float bottomRow;
    };
    // The first row stands 30 px below the height without the title, and the others follow every
    // 30 px. Eight services and the close row need 20 + 9 * 30 = 290, which puts the last row at
    // 20. Shorter lists keep a minimum of 150: three rows stand at 120, 90 and 60, and a lone
    // close row stands at 120. Hidden ids take no space, but the rows after them keep their own
    // slot numbers, hence 2 and 3.
    const std::vector<Case> cases{
        {"no service", {}, {-1}, {9}, 150.0f, 120.0f},
        {"only hidden ids", {11, 1003, 5791}, {-1}, {9}, 150.0f, 120.0f},
        {"a hidden first slot leaves no gap", {11, 1, 2}, {1, 2, -1}, {2, 3, 9}, 150.0f, 60.0f},
        {"eight services", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8, -1}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 290.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const NpcView* view = showOffering(c.functions);
        EXPECT_EQ(rowIds(*view), c.ids);
        EXPECT_EQ(slots(*view), c.slots);
        EXPECT_FLOAT_EQ(heightWithoutTitle(*view), c.height);
        EXPECT_FLOAT_EQ(view->getRows().back()->getPositionY(), c.bottomRow);
        // Rows keep their order from the top, 30 px apart.
        for (std::size_t k = 1; k < view->getRows().size(); ++k) {
            EXPECT_FLOAT_EQ(view->getRows()[k - 1]->getPositionY() - view->getRows()[k]->getPositionY(), 30.0f);
        }
        const engine::Node* title = view->getChildByTag(NpcView::kTitleTag);
        ASSERT_NE(title, nullptr);
        // The title is centred on its position and drawn at 0.6, so 0.3 of its height is half of
        // what is drawn. Its lower edge therefore stays 20 px above the first row however tall the
        // text is.
        EXPECT_FLOAT_EQ(title->getPositionY(),
                        view->getRows().front()->getPositionY() + 20.0f + 0.3f * title->getContentSize().height);
        // The portrait follows the full height, title included, and sits 10 px below the middle.
        EXPECT_FLOAT_EQ(view->getChildByTag(NpcView::kPortraitTag)->getPositionY(),
                        view->getContentSize().height / 2.0f - 10.0f);
        // removeFromParent() is not const, so the cast is needed to take the dialog away before
        // the next case.
        const_cast<NpcView*>(view)->removeFromParent();
    }
}

TEST_F(NpcViewTest, LabelsAndColoursFollowTheRowTables) {
    using game::kNpcRowGreen, game::kNpcRowOrange, game::kNpcRowRed, game::kNpcRowGrey, game::kNpcRowBlue;
    // Looks a map up at each call; the cases use it both for the expected names and to set a map's
    // timer.
    auto world = [this](int id) { return player().worldDefs.objectForKey(id); };
    auto& c = character();
    const std::string lv = text(16);
    struct Case {
        const char* what;
        std::function<void()> setUp;
        int id;
        std::string text;
        engine::Color3B colour;
    };
    // The expected texts are composed while this table is filled, before any setUp has run, so
    // they must not depend on values a setUp changes. Gates are tested around their limits:
    // function 13 needs level 50, so level 150 gives a plain orange caption and level 40 a red one
    // ending in the required 50. For the faction window, 99 is too low and 100 is enough.
    const std::vector<Case> cases{
        {"a shop", [] {}, 1, text(256), kNpcRowOrange},
        {"the premium shop in blue", [] {}, 2000, text(278), kNpcRowBlue},
        {"texts and an item name", [] {}, 81,
         text(283) + "-" + text(343) + " " + player().itemDefs.objectForKey(181)->name.str(), kNpcRowOrange},
        {"a literal caption", [] {}, 2112, "Điểm danh nhận quà", kNpcRowOrange},
        {"a blank disabled row", [] {}, 900, "", kNpcRowGrey},
        {"an id the tables do not name", [] {}, 3001, text(57), kNpcRowOrange},
        {"a gate met", [] {}, 13, text(54), kNpcRowOrange},
        {"a gate not met", [this] { setStat(11, 40); }, 13, text(54) + "(" + lv + " 50)", kNpcRowRed},
        {"a spaced gate not met", [this] { setStat(11, 60); }, 4001,
         text(60) + " " + player().itemDefs.objectForKey(240)->name.str() + " (" + lv + " 70)", kNpcRowRed},
        {"a map row, timer out", [&] { world(29)->countdown.set(0); }, 50, world(29)->name.str(), kNpcRowOrange},
        {"a map row, timer running", [&] { world(29)->countdown.set(12); }, 50,
         world(29)->name.str() + " (12 " + text(114) + ")", kNpcRowRed},
        {"boards below level 10", [&] { setStat(11, 9); c.stt.set(-1); }, 55, text(252) + "(" + lv + " 10)", kNpcRowRed},
        {"delivery below level 10", [this] { setStat(11, 9); }, 60, text(285) + "(" + lv + " 10)", kNpcRowRed},
        {"assassin reward waiting", [&] { c.stc.set(0); c.stt.set(-1); }, 55, text(252) + " (" + text(131) + ")", kNpcRowGreen},
        {"assassin board free", [&] { c.stc.set(0); c.stt.set(0); }, 55, text(252) + " (" + text(132) + ")", kNpcRowOrange},
        {"assassin timer", [&] { c.stc.set(3); c.stt.set(5); }, 55, text(252) + " (3 " + text(114) + ")", kNpcRowRed},
        {"delivery running", [&] { c.dtt.set(5); }, 60, text(285) + " (" + text(126) + ")", kNpcRowOrange},
        {"second chest closed", [&] { c.isr2.set(false); }, 12, text(53) + " 2(" + text(84) + ")", kNpcRowRed},
        {"second chest open", [&] { c.isr2.set(true); }, 12, text(53) + " 2", kNpcRowOrange},
        {"faction window below 100", [this] { setStat(11, 99); }, 1191,
         "Gia nhập thế lực " + player().worldDefs.objectForKey(111)->name.str() + " (" + lv + " 100)", kNpcRowRed},
        {"faction window at 100", [&] { setStat(11, 100); c.tlid.set(0); }, 1191,
         "Gia nhập thế lực " + world(111)->name.str(), kNpcRowOrange},
        {"faction window of a member", [&] { c.tlid.set(112); }, 1191, "Thông tin thế lực " + world(111)->name.str(),
         kNpcRowOrange},
        {"the own faction map", [&] { c.tlid.set(112); }, 112, world(112)->name.str() + " (*)", kNpcRowGreen},
        {"floors reached", [&] { c.idx50.set(4); world(50)->countdown.set(0); }, 73, world(50)->name.str() + " tầng 4",
         kNpcRowOrange},
        {"no faction for map 120", [&] { c.tlid.set(0); world(54)->countdown.set(0); }, 120,
         world(54)->name.str() + " (Chưa gia nhập)", kNpcRowRed},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The level goes back to 150 before each setUp, so a low level does not leak into the next
        // case. Other character and map values do carry over, which is why cases that depend on a
        // timer or a faction set it themselves.
        setStat(11, 150);
        test.setUp();
        const game::NpcRowLabel got = label(test.id);
        EXPECT_EQ(got.text, test.text);
        EXPECT_EQ(got.colour, test.colour);
    }
}

TEST_F(NpcViewTest, TheSampleNpcsShowEveryRowFamily) {
    EXPECT_EQ(rowIds(*show(40)), (std::vector<int>{900, 901, 3001, 50, 73, 12, 55, -1}));
    // The numbers start at 2, so the first slot of this NPC gives no row while the later rows keep
    // their places.
    EXPECT_EQ(slots(*show(40)), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(rowIds(*show(41)), (std::vector<int>{60, 74, 75, 120, 2101, 111, 1191, 10034, -1}));
}

TEST_F(NpcViewTest, DisabledRowsAndTheWayOut) {
    const NpcView* view = showOffering({900, 901, 1});
    // Rows 900 and 901 are shown but cannot be chosen, and the service after them is unaffected.
    EXPECT_FALSE(view->getRows()[0]->isEnabled());
    EXPECT_FALSE(view->getRows()[1]->isEnabled());
    EXPECT_TRUE(view->getRows()[2]->isEnabled());

    // With the level unreadable the service rows go; the close row stays.
    character().lv.set(character().lv.get() + 1);
    EXPECT_EQ(rowIds(*showOffering({1, 2, 3})), std::vector<int>{-1});
}

TEST_F(NpcViewTest, AnUnknownOrTamperedNpcLeavesOnlyTheCloseRow) {
    // An unknown id closes down quietly with no message. It is tested first, while the toast is
    // still empty; the mismatched check word below does raise one.
    EXPECT_EQ(rowIds(*show(9999)), std::vector<int>{-1});
    EXPECT_EQ(toast(), "");

    game::NpcObjectOpen* npc = player().npcDefs.objectForKey(18);
    npc->staticCheck.set(npc->staticCheck.get() + 1);
    const NpcView* view = show(18);
    EXPECT_EQ(rowIds(*view), std::vector<int>{-1});
    EXPECT_EQ(view->getChildByTag(NpcView::kTitleTag), nullptr);
    EXPECT_EQ(toast(), "ERROR NPC ID");
}

TEST_F(NpcViewTest, ARowHandsItsFunctionToTheOwnerUnlessItsCellsChanged) {
    NpcView* view = show(1);
    city_->calls.clear();
    game::ControlObject* row = view->getRows()[2];
    // Changing the value without renewing the row's check word makes the callback ignore the row.
    // Taking the 1 away again restores the match, and the same row then reaches the city.
    row->value1.set(row->value1.get() + 1);  // no longer matches its check word
    view->menuItemCallback(row);
    EXPECT_TRUE(city_->calls.empty());
    row->value1.set(row->value1.get() - 1);
    view->menuItemCallback(row);
    EXPECT_EQ(city_->calls, (std::vector<std::string>{"unlock", "shop 3"}));
}

TEST_F(NpcViewTest, TheQuestListShowsWhatMayBeTakenOrPaid) {
    setStat(11, 150);
    std::vector<int> keys = player().questDefs.allKeys();
    // Seven quests are needed: the first three get special states and the next four stay untouched
    // to fill the expected list.
    ASSERT_GE(keys.size(), 7u);
    for (const int key : keys) {
        // Clears the three flags on each quest so that the sample's own progress does not affect
        // the list, then seals it again.
        quest(key)->accepted.set(false), quest(key)->completed.set(false), quest(key)->claimed.set(false);
        sealQuest(quest(key));
    }
    // Claimed, and accepted but not done, are never listed; accepted and done is, in green.
    quest(keys[0])->claimed.set(true);
    quest(keys[1])->accepted.set(true);
    quest(keys[2])->accepted.set(true), quest(keys[2])->completed.set(true);
    // Sealed after the flags have their final values, as the list stops at a quest whose check
    // word is off.
    for (const int k : {keys[0], keys[1], keys[2]}) sealQuest(quest(k));

    NpcView* view = showOffering({30});
    view->menuItemCallback(view->getRows()[0]);
    // keys[0] is claimed and keys[1] is accepted but not done, so both are left out. keys[2] is
    // done and comes first, and 10000 is the back row.
    EXPECT_EQ(rowIds(*view), (std::vector<int>{keys[2], keys[3], keys[4], keys[5], keys[6], 10000}));
    EXPECT_EQ(slots(*view), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    const game::QuestObjectOpen* done = quest(keys[2]);
    EXPECT_EQ(caption(view->getRows()[0])->getString(),
              text(131) + " " + done->name.str() + " (" + text(16) + " " + std::to_string(done->l.get()) + ")");
    EXPECT_EQ(caption(view->getRows()[0])->getColor(), game::kNpcRowGreen);
    EXPECT_EQ(caption(view->getRows()[1])->getColor(), game::kNpcRowOrange);
    EXPECT_EQ(caption(view->getRows().back())->getString(), text(274));

    // Back shows the NPC's menu again.
    view->menuItemCallback(view->getRows().back());
    EXPECT_EQ(rowIds(*view), (std::vector<int>{30, -1}));

    // A tampered qualifying quest ends the list; the back row stays.
    quest(keys[4])->g.set(quest(keys[4])->g.get() + 1);
    view->menuItemCallback(view->getRows()[0]);
    EXPECT_EQ(rowIds(*view), (std::vector<int>{keys[2], keys[3], 10000}));

    // A quest row goes to the owner as type 2.
    city_->calls.clear();
    // The list still shows keys[2] and keys[3], so the row at index 1 is keys[3], the quest whose
    // accepted flag is checked below.
    view->menuItemQuestCallback(view->getRows()[1]);
    EXPECT_EQ(city_->calls.front(), "unlock");
    EXPECT_EQ(quest(keys[3])->accepted.get(), true);
}

TEST_F(NpcViewTest, NoQualifyingQuestLeavesTheBackRowAlone) {
    setStat(11, 1);
    for (const int key : player().questDefs.allKeys()) {
        // At level 1, quests of level 1 or below are marked as claimed and the rest are above the
        // character's level, so none qualifies.
        quest(key)->claimed.set(quest(key)->l.get() <= 1);
        sealQuest(quest(key));
    }
    NpcView* view = showOffering({30});
    view->menuItemCallback(view->getRows()[0]);
    EXPECT_EQ(rowIds(*view), std::vector<int>{10000});
    // A lone back row gets the same minimum height as a dialog with only its close row.
    EXPECT_FLOAT_EQ(heightWithoutTitle(*view), 150.0f);
}

TEST_F(NpcViewTest, TrainingBandsListTheirMapsButTheCurrentOne) {
    // Set before the dialog opens, as the band that covers level 35 must leave this map out.
    character().map.set(24);  // the level-35 yard
    NpcView* view = showOffering({10034});
    view->menuItemCallback(view->getRows()[0]);  // to the picker
    // The picker offers three bands, and their indices 0 to 2 are what worldsOfBand() takes.
    EXPECT_EQ(rowIds(*view), (std::vector<int>{10031, 10032, 10033, -1}));
    const std::string pickerTitle = dynamic_cast<const engine::Label*>(view->getChildByTag(NpcView::kTitleTag))->getString();
    EXPECT_EQ(pickerTitle, "Chọn bản đồ luyện công (Tiêu hao 1 " + player().itemDefs.objectForKey(620)->name.str() + ")");
    EXPECT_EQ(captions(*view)[0], text(238) + " " + text(16) + " (1-30)");

    // Opens a band, collects the levels of its maps and returns through the back row, id 10034.
    // The view must be at the picker when this is called and is there again afterwards, so the
    // calls can follow one another.
    auto worldsOfBand = [&](std::size_t band) {
        view->menuItemCallback(view->getRows()[band]);
        std::vector<int> levels;
        for (const int id : rowIds(*view)) {
            // The back row is no map and has no world definition to look up, so it is skipped.
            if (id != 10034) levels.push_back(player().worldDefs.objectForKey(id)->l.get());
        }
        EXPECT_EQ(rowIds(*view).back(), 10034);
        view->menuItemCallback(view->getRows().back());  // back to the picker
        return levels;
    };
    for (const int level : worldsOfBand(0)) EXPECT_LE(level, 34);
    const std::vector<int> middle = worldsOfBand(1);
    EXPECT_EQ(std::count(middle.begin(), middle.end(), 35), 0) << "the current map is skipped";
    // The bands meet without a gap: the first ends at 34 and the second runs from 35 to 74.
    for (const int level : middle) EXPECT_TRUE(level >= 35 && level <= 74);
    const std::vector<int> high = worldsOfBand(2);
    EXPECT_EQ(std::count(high.begin(), high.end(), 91), 0);
    EXPECT_EQ(std::count(high.begin(), high.end(), 90), 1);

    // The picker keeps its title and the NPC that opened it; its close row reaches the owner.
    EXPECT_EQ(dynamic_cast<const engine::Label*>(view->getChildByTag(NpcView::kTitleTag))->getString(), pickerTitle);
    EXPECT_EQ(view->getNpc()->i.get(), kTestNpc);
    city_->calls.clear();
    view->menuItemCallback(view->getRows().back());
    // The close row only releases the owner: "unlock" is recorded with no service call after it,
    // unlike a shop row.
    EXPECT_EQ(city_->calls, std::vector<std::string>{"unlock"});
}

TEST_F(NpcViewTest, EveryCaptionTextExistsInBothLanguages) {
    pugi::xml_document texts;
    // The macro must expand to a string literal, since the path is joined by literal
    // concatenation. The ASSERT ends the test if the file cannot be loaded, instead of reporting
    // every id as absent.
    ASSERT_TRUE(texts.load_file(GAME_SOURCE_DIR "/data/text.xml"));
    for (const int id : game::NpcRowLabels::textIds()) {
        const pugi::xml_node row = texts.child("at").find_child_by_attribute("a", "i", std::to_string(id).c_str());
        // pugixml gives an empty string for an attribute that is absent, so reading the first
        // character is valid and yields zero for both an absent and an empty text. A row that was
        // not found is false by itself.
        EXPECT_TRUE(row && *row.attribute("n").value() && *row.attribute("e").value()) << "text " << id;
    }
}

}  // namespace
