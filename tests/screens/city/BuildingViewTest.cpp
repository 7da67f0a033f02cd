/*
 * Drives the building view through the city screen and checks what it shows and what an upgrade
 * takes. A test first sets levels, silver, honour and bag, then opens the view, because the view
 * works out its labels and its button when it opens. confirmUpgrade() asks and hands the answer
 * straight to the view; some tests send the answer without asking, to show that the view checks
 * again by itself. The view is found by its tag, so tests close it before opening the next one. If
 * a stat changes while it is open, updateRequired() has to be called.
 */
#include "screens/city/BuildingView.h"

#include <functional>
#include <vector>

#include "core/OpenDialog.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "screens/city/BuildingRule.h"
#include "screens/city/CityServicesFixture.h"

namespace {

using game::BuildingRule;
using game::BuildingView;

// In the slot order of BuildingCost::materials, so one index serves both.
constexpr int kMaterials[] = {702, 703, 704, 650, 651};

class BuildingViewTest : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        // High enough that the character's level doesn't hold back an upgrade of building 1,
        // unless a test lowers it.
        giveCharacter(150);
        enterCity();
    }

    BuildingView* openView(int building) {
        shownCity()->openBuilding(building);
        return view();
    }
    /// The close report, as the view's close button sends it.
    void closeView() { shownCity()->actionDelegate(BuildingView::kTag, 0, 0, 0); }
    // Looked up on each call and null when no view is shown, so no test keeps a pointer to a
    // closed view.
    BuildingView* view() const { return dynamic_cast<BuildingView*>(shownCity()->getChildByTag(BuildingView::kTag)); }
    // The substitute text tells a missing label from one that is there but empty, which several
    // tests expect.
    std::string label(int tag) const {
        auto* shown = dynamic_cast<engine::Label*>(view()->getChildByTag(tag));
        return shown ? shown->getString() : "<none>";
    }
    engine::Color3B colour(int tag) const { return view()->getChildByTag(tag)->getColor(); }
    bool upgradeEnabled() const { return view()->getUpgradeButton()->isEnabled(); }

    /// Everything the upgrade could take, in a form that compares whole.
    struct Holdings {
        long long silver;
        int honour;
        std::vector<int> materials;
        std::size_t bagSize;
        // Compares member by member, so one check covers silver, honour, each material and the bag
        // size.
        bool operator==(const Holdings&) const = default;
    };
    Holdings holdings() {
        // Honour is read through code 34 but written through 14.
        Holdings h{silver(), stat(34), {}, player().bag.size()};
        for (const int id : kMaterials) h.materials.push_back(countInBag(id));
        return h;
    }

    /// Enough of everything for level `level` of the cost rule, plus `spare` of each.
    void giveCost(int level, int spare) {
        const game::BuildingCost cost = BuildingRule::costAt(level);
        // Silver and honour are set, whereas items are added to what the bag holds. A test that
        // needs exact counts has to empty the bag first.
        setSilver(cost.silver + spare);
        setStat(14, cost.honour + spare);
        for (const game::MaterialNeed& need : cost.materials)
            if (need.itemId > 0) giveItems(need.itemId, need.count + spare);
    }
    /// Asks, then answers yes as the city hands the answer on.
    void confirmUpgrade() {
        view()->menuUpgradeCallback();
        // A fatal assert in a helper returns from the helper alone: the answer isn't sent, but the
        // calling test goes on.
        ASSERT_NE(shownCity()->getChildByTag(game::OpenDialog::kTag), nullptr);
        view()->buttonDelegate(1);
    }
};

TEST_F(BuildingViewTest, AnUpgradeTakesExactlyItsCostAndWritesTheNextLevel) {
    // Level 0 asks no honour, 15 adds honour and a fourth material, and 25 asks for all five, with
    // two of each of the first three.
    for (const int level : {0, 15, 25}) {
        SCOPED_TRACE(level);
        setBuilding(1, level);
        player().bag.clear();
        // The list of items and the grid of taken cells are separate. Emptying just the list would
        // leave cells marked as taken.
        player().bagGrid.reset();
        // One to spare of everything, so that exactly 1 must remain. At level 25 that means 3 of
        // item 702 given and 2 taken.
        giveCost(level, 1);
        giveItems(614, 1);  // not a material: stays
        const Holdings before = holdings();
        openView(1);
        ASSERT_TRUE(upgradeEnabled());

        // Recording has to start before the upgrade. The reference then gives access to what was
        // written during it.
        const std::vector<std::string>& written = recordWrites();
        confirmUpgrade();

        const game::BuildingCost cost = BuildingRule::costAt(level);
        EXPECT_EQ(stat(61), level + 1);
        EXPECT_EQ(silver(), before.silver - cost.silver);
        EXPECT_EQ(silver(), 1);
        EXPECT_EQ(stat(34), level >= 15 ? 1 : cost.honour + 1);
        for (std::size_t slot = 0; slot < 5; ++slot) {
            SCOPED_TRACE(kMaterials[slot]);
            // giveCost() adds nothing for a slot without an item, so there is no spare one there
            // either.
            EXPECT_EQ(countInBag(kMaterials[slot]), cost.materials[slot].count > 0 ? 1 : 0);
        }
        EXPECT_EQ(countInBag(614), 1);
        EXPECT_TRUE(checkWordsHold());
        EXPECT_EQ(toast(), "Nâng cấp công trình thành công");
        // The open view has to show the new level without being reopened.
        EXPECT_EQ(label(BuildingView::kLevelTag), text(16) + ": " + std::to_string(level + 1));
        EXPECT_NE(std::find(written.begin(), written.end(), "\\dbb_lbbf553259data.xml"), written.end());
        // The grid gave back the cells of what was taken.
        EXPECT_EQ(player().bagGrid.count(), player().bag.size());
        closeView();
    }
}

TEST_F(BuildingViewTest, AnUpgradeThatCannotBePaidTakesNothing) {
    struct Case {
        const char* what;
        int building;
        int level;
        // Runs after the exact cost has been given, so that one single condition fails in each
        // case.
        std::function<void()> shortOf;
        const char* toast;  ///< null: no message
    };
    // Raising a building from 20 needs 21 of the character or of building 1, so 20 is just too
    // low. Silver and honour are each set 2 under the exact cost.
    const Case kCases[] = {
        {"character level", 1, 20, [this] { setStat(11, 20); }, nullptr},
        {"master building", 3, 20, [this] { setBuilding(1, 20); }, nullptr},
        {"silver", 2, 15, [this] { setSilver(silver() - 2); }, "Không đủ bạc"},
        {"honour", 2, 15, [this] { setStat(14, stat(34) - 2); }, nullptr},
        {"a material", 2, 25,
         [this] {
             // Materials are given last, so the back of the bag holds 651 and then 650.
             for (int n = 0; n < 2; ++n) {
                 // The item's cells are freed while it is still in the bag. After the erase,
                 // back() would already be another item.
                 root()->updateBox(player().bag.back(), false);
                 player().bag.erase(player().bag.size() - 1);
             }
         },
         nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        player().bag.clear();
        player().bagGrid.reset();
        // The character's level is restored because an earlier case lowered it. Building 1 goes to
        // 149 before the building of the case is set; where that is building 1 itself, the second
        // call must win.
        setStat(11, 150);
        setBuilding(1, 149);
        setBuilding(c.building, c.level);
        giveCost(c.level, 0);
        c.shortOf();
        // A message from the case before would otherwise be taken for this one's.
        clearToast();
        // Taken after the shortage is made, so it describes what the refused upgrade has to leave.
        const Holdings before = holdings();
        const int levelBefore = stat(60 + c.building);
        openView(c.building);
        EXPECT_FALSE(upgradeEnabled());

        // An answer that arrives anyway (the button was disabled) changes nothing either.
        view()->buttonDelegate(1);
        EXPECT_EQ(holdings(), before);
        EXPECT_EQ(stat(60 + c.building), levelBefore);
        // Among these cases a lack of silver is the one that brings a message.
        EXPECT_EQ(toast(), c.toast ? c.toast : "");
        EXPECT_TRUE(checkWordsHold());
        closeView();
    }
}

TEST_F(BuildingViewTest, AMaterialParkedInTheForgeIsNeitherCountedNorTaken) {
    constexpr int kParked = 3;
    setBuilding(2, 0);
    player().bag.clear();
    player().bagGrid.reset();
    // Exactly the silver cost of level 0, which asks no honour. The materials alone decide the
    // upgrade.
    setSilver(30'000);
    // A 702 parked in the forge's main slot: it holds no bag cell, its cell field is the slot.
    game::ItemObject* parked = giveItem(702);
    ASSERT_NE(parked, nullptr);
    // Gives back the bag cell while the item still carries its bag position; the fields are
    // changed after that.
    root()->updateBox(parked, false);
    parked->e.set(kParked);
    parked->f.set(0);
    // Comes last, so that the check words match the changed fields.
    game::storeCheckWords(*parked);
    giveItems(703, 1);
    giveItems(704, 1);
    openView(2);
    EXPECT_FALSE(upgradeEnabled()) << "the forge's 702 is not in the bag";

    // The view is closed and opened again so that it counts the new 702.
    closeView();
    giveItems(702, 1);  // takes bag cell 0, the cell number the parked item carries
    openView(2);
    ASSERT_TRUE(upgradeEnabled());
    confirmUpgrade();
    EXPECT_EQ(stat(62), 1);
    // All three materials from the bag are used up, so the parked item is the one left. A search
    // by id alone could have taken it, as it comes first in the list.
    ASSERT_EQ(player().bag.size(), 1u);
    EXPECT_EQ(player().bag.at(0), parked) << "the forge keeps its item";
    EXPECT_EQ(parked->e.get(), kParked);
    EXPECT_EQ(player().bagGrid.count(), 0u) << "only the taken items' cells were freed";
    closeView();
}

TEST_F(BuildingViewTest, TheRequirementTurnsGreenOnceTheRuledLevelIsReached) {
    constexpr engine::Color3B kRed{255, 0, 0};
    constexpr engine::Color3B kGreen{0, 255, 0};
    // Covers the cost of level 4 as well, so in both halves of the test the button depends on the
    // requirement alone.
    giveCost(20, 0);

    // Raising from level 4 needs a character of level 5, and here it has 4.
    setBuilding(1, 4);
    setStat(11, 4);
    openView(1);
    EXPECT_EQ(label(BuildingView::kRequirementTag), "Cần nhân vật cấp: 5");
    EXPECT_EQ(colour(BuildingView::kRequirementTag), kRed);
    EXPECT_EQ(colour(BuildingView::kLevelTag), kRed);
    EXPECT_FALSE(upgradeEnabled());
    setStat(11, 5);
    // The open view doesn't have to be rebuilt: this call reads the level again and sets both
    // colours and the button.
    view()->updateRequired();
    EXPECT_EQ(colour(BuildingView::kRequirementTag), kGreen);
    EXPECT_EQ(colour(BuildingView::kLevelTag), kGreen);
    EXPECT_TRUE(upgradeEnabled());
    closeView();

    setBuilding(1, 20);
    setBuilding(3, 20);
    player().l.set(2);
    openView(3);
    EXPECT_EQ(label(BuildingView::kRequirementTag), "Requires " + text(365) + " lv: 21");
    EXPECT_EQ(colour(BuildingView::kRequirementTag), kRed);
    EXPECT_FALSE(upgradeEnabled());
    // 21 is one above the level of building 3, which is what the requirement line asks.
    setBuilding(1, 21);
    view()->updateRequired();
    EXPECT_EQ(colour(BuildingView::kRequirementTag), kGreen);
    EXPECT_TRUE(upgradeEnabled());
}

TEST_F(BuildingViewTest, CostLinesAndMaterialSlotsFollowTheLevel) {
    struct Case {
        int level;
        int slotsAsked;
        // Empty below level 15, where no honour is asked and the whole line stays blank.
        const char* honourLine;
        // Held, then needed. No materials are given in this test, so the first number is 0.
        const char* firstCount;
    };
    const Case kCases[] = {
        {9, 3, "", "0/1"}, {10, 4, "", "0/1"}, {14, 4, "", "0/1"}, {15, 4, ": 30", "0/1"},
        {20, 5, ": 40", "0/1"}, {25, 5, ": 50", "0/2"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        setBuilding(1, c.level);
        openView(1);
        // The line shows silver in units of ten thousand: level 9 costs 1,380,000 and reads 138.
        EXPECT_EQ(label(BuildingView::kSilverTag),
                  text(87) + ": " + std::to_string(15 * c.level + 3) + " " + text(293));
        EXPECT_EQ(label(BuildingView::kHonourTag), *c.honourLine ? text(87) + c.honourLine : "");
        EXPECT_EQ(view()->getChildByTag(BuildingView::kHonourIconTag)->isVisible(), c.level >= 15);
        const auto& slots = view()->getMaterialSlots();
        ASSERT_EQ(slots.size(), 5u);
        for (std::size_t slot = 0; slot < 5; ++slot) {
            SCOPED_TRACE(slot);
            // Slots are filled from the front, so the number asked is enough to tell which are in
            // use.
            const bool asked = static_cast<int>(slot) < c.slotsAsked;
            const game::ControlObject* cell = slots[slot];
            // A slot that asks for nothing keeps its place as a disabled, empty cell. Slots are
            // hidden only at the cap, as the next test shows.
            EXPECT_TRUE(cell->isVisible());
            EXPECT_EQ(cell->isEnabled(), asked);
            EXPECT_EQ(static_cast<int>(cell->value2.get()), asked ? kMaterials[slot] : 0);
            EXPECT_EQ(cell->getIconSprite()->getFrameName(),
                      asked ? "itemicon" + std::to_string(kMaterials[slot]) + ".png" : "mvitemback1x1.png");
            const auto* count = dynamic_cast<const engine::Label*>(cell->getChildByTag(BuildingView::kSlotCountTag));
            // Of the materials, the first three grow in number; 650 and 651 stay at one.
            EXPECT_EQ(count->getString(), !asked ? "" : slot < 3 ? c.firstCount : "0/1");
        }
        closeView();
    }
}

TEST_F(BuildingViewTest, TheCapHidesCostsAndTheUpgrade) {
    setBuilding(1, 150);
    openView(1);
    EXPECT_EQ(label(BuildingView::kHeadingTag), text(250));
    EXPECT_EQ(colour(BuildingView::kHeadingTag), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(label(BuildingView::kLevelTag), text(16) + ": 150");
    // The labels still exist but are empty. A missing one would give the substitute text of
    // label() and fail.
    for (const int tag : {BuildingView::kRequirementTag, BuildingView::kSilverTag, BuildingView::kHonourTag})
        EXPECT_EQ(label(tag), "");
    EXPECT_FALSE(view()->getChildByTag(BuildingView::kSilverIconTag)->isVisible());
    EXPECT_FALSE(view()->getChildByTag(BuildingView::kHonourIconTag)->isVisible());
    for (const game::ControlObject* slot : view()->getMaterialSlots()) EXPECT_FALSE(slot->isVisible());
    EXPECT_FALSE(view()->getUpgradeButton()->isVisible());
    // The cost of the last raisable level, with some to spare, so that the refusal can't come from
    // a lack of means.
    giveCost(149, 1);
    view()->buttonDelegate(1);
    EXPECT_EQ(stat(61), 150);
}

// Position counts among the NPCs shown, not in the rule's list. With 37 left out, 17 stands at
// index 2 and opens at 3 x 2 = 6, so it is closed at 5. Building 1 has three free positions and
// opens its last one, index 6, at level 18.
TEST_F(BuildingViewTest, NpcsOpenEveryThirdLevelAndUndefinedIdsTakeNoPosition) {
    struct Case {
        int building;
        int level;
        std::vector<int> shown;
        std::vector<bool> open;
    };
    const Case kCases[] = {
        {1, 0, {10, 38, 13, 23, 12, 9, 19}, {true, true, true, false, false, false, false}},
        {1, 9, {10, 38, 13, 23, 12, 9, 19}, {true, true, true, true, false, false, false}},
        {1, 18, {10, 38, 13, 23, 12, 9, 19}, {true, true, true, true, true, true, true}},
        // 37 has no definition: 17 takes its place and opens at level 6.
        {2, 5, {1, 25, 17, 81}, {true, true, false, false}},
        {2, 6, {1, 25, 17, 81}, {true, true, true, false}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "building " << c.building << " level " << c.level);
        setBuilding(c.building, c.level);
        openView(c.building);
        const auto& buttons = view()->getNpcButtons();
        ASSERT_EQ(buttons.size(), c.shown.size());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            SCOPED_TRACE(i);
            const game::ControlObject* button = buttons[i];
            const int id = c.shown[i];
            EXPECT_EQ(static_cast<int>(button->value2.get()), id);
            // Each button carries a check value made from its NPC id next to the id itself.
            EXPECT_EQ(button->value3.get(), BuildingView::npcButtonCheck(id));
            EXPECT_EQ(button->isEnabled(), c.open[i]);
            EXPECT_EQ(button->getIconSprite()->getFrameName(),
                      "npcimg" + std::to_string(id) + (c.open[i] ? ".png" : "_dis.png"));
            const auto* note = dynamic_cast<const engine::Label*>(button->getChildByTag(BuildingView::kNpcLockTag));
            // Just the closed buttons have a lock note. It names the opening level, such as 9 for
            // index 3.
            ASSERT_EQ(note != nullptr, !c.open[i]);
            if (note) {
                EXPECT_EQ(note->getString(), "(" + text(16) + " " + std::to_string(3 * i) + ")");
            }
        }
        closeView();
    }
}

TEST_F(BuildingViewTest, AnUpgradeOpensTheNpcOfTheNewLevelInPlace) {
    setBuilding(1, 8);
    giveCost(8, 0);
    openView(1);
    // Kept across the upgrade on purpose: the checks below read the same button object, so the
    // view has to change it in place and not build a new one.
    const game::ControlObject* fourth = view()->getNpcButtons()[3];
    ASSERT_FALSE(fourth->isEnabled());
    confirmUpgrade();
    // Index 3 opens at 3 x 3 = 9, exactly the level reached here.
    EXPECT_EQ(stat(61), 9);
    EXPECT_TRUE(fourth->isEnabled());
    EXPECT_EQ(fourth->getChildByTag(BuildingView::kNpcLockTag), nullptr);
    EXPECT_EQ(fourth->getIconSprite()->getFrameName(), "npcimg23.png");
}

TEST_F(BuildingViewTest, BadCheckWordsShowNoContentAndIgnoreTheAnswer) {
    // Building 1 stands at level 1 here, as the last check confirms. Its cost is covered, so the
    // check word is what stops the upgrade.
    giveCost(1, 1);
    character().ck.set(character().ck.get() + 1);
    // The view still opens and has its upgrade button, but title, materials and NPCs are not
    // built.
    openView(1);
    EXPECT_FALSE(upgradeEnabled());
    EXPECT_EQ(view()->getChildByTag(BuildingView::kTitleTag), nullptr);
    EXPECT_TRUE(view()->getMaterialSlots().empty());
    EXPECT_TRUE(view()->getNpcButtons().empty());
    const long long before = silver();
    view()->buttonDelegate(1);
    EXPECT_EQ(silver(), before);
    EXPECT_EQ(stat(61), 1);
}

}  // namespace
