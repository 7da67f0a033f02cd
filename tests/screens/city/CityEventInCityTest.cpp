// The exchange screen as the shown city opens it from an NPC and drags into it from the
// bag panel: event 300 filled, confirmed through the city's dialog and paid; event 811's
// requested relic traded for a box, which closes the screen.
#include <algorithm>
#include <string>
#include <vector>

#include "core/CharObject.h"
#include "core/ItemObject.h"
#include "engine/Random.h"
#include "core/OpenDialog.h"
#include "core/SaveFileNames.h"
#include "screens/city/CityServicesFixture.h"
#include "support/TouchInput.h"
#include "views/CardBagView.h"
#include "views/activities/EventView.h"

namespace {

using game::EventView;

// Runs the exchange inside a real shown city, once for each popup scale given as the test
// parameter.
class CityEvent : public citytest::CityServicesFixture, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(40);
        // The scale is set before the city is entered, so the popups opened later find it in
        // place.
        player().uiScale.set(GetParam());
        enterCity();
    }
    game::city& city() const { return *shownCity(); }
    // Looked up anew on each call and null once the popup is gone, which the relic test uses to
    // see it close.
    EventView* screen() const { return dynamic_cast<EventView*>(city().getChildByTag(EventView::kTag)); }
    // Converts through the node's own transform, so the point is right at either scale.
    static engine::Vec2 centreOf(const engine::Node& node) {
        const engine::Size& size = node.getContentSize();
        return node.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    /// Drags the item's bag-panel icon onto grid cell `cell` as a finger would.
    void dragIn(const game::ItemObject& item, int cell) {
        game::BagItemObject* icon = nullptr;
        // Icons are matched by the item's b number rather than its definition, so two equal halves
        // are still told apart.
        for (game::BagItemObject* each : screen()->bagPanel()->itemViews())
            if (static_cast<int>(each->value.get()) == item.b.get()) icon = each;
        ASSERT_NE(icon, nullptr);
        const engine::Vec2 from = centreOf(*icon);
        // The grid has five columns, 30 units apart, with rows going down. Cell 7 is column 2, row
        // 1: 155 + 60 = 215 and 285 - 30 = 255. The conversion to world space adds the popup
        // scale.
        const engine::Vec2 to = screen()->convertToWorldSpace(
            {155.0f + 30.0f * static_cast<float>(cell % 5), 285.0f - 30.0f * static_cast<float>(cell / 5)});
        testsupport::touchDown(from);
        testsupport::touchMove(from + engine::Vec2(0.0f, 8.0f));
        testsupport::touchMove(to);
        testsupport::touchUp(to);
        runFrames(1);
        // Each drag proves that it landed; a missed drop would otherwise appear only later as a
        // wrong counter.
        EXPECT_EQ(item.e.get(), EventView::kGridState);
    }
    // The draw is not scripted, so any of the seven bags may come; the sum is what must be 1.
    int giftBags() const {
        int count = 0;
        for (int bag = 701; bag <= 707; ++bag) count += countInBag(bag);
        return count;
    }
};

// Each of the two boxes needs two halves, and the counter shows laid against needed. The exchange
// costs 5'000 silver, 50'000 down to 45'000. In the second part three halves lie in a box for two:
// "3/2" in red.
TEST_P(CityEvent, TwoPairsOfPassHalvesBecomeAGiftBag) {
    setSilver(50'000);
    std::vector<game::ItemObject*> halves{giveItem(650), giveItem(650), giveItem(651), giveItem(651)};
    city().openNpc(0, 0, 1951);
    ASSERT_NE(screen(), nullptr);
    ASSERT_EQ(screen()->getEvent(), 300);
    ASSERT_EQ(screen()->getRecipe().size(), 2u);
    EXPECT_EQ(screen()->getCounter(0)->getString(), "0/2");
    EXPECT_EQ(screen()->getCounter(1)->getString(), "0/2");
    int cell = 0;
    for (game::ItemObject* half : halves) dragIn(*half, cell++);
    for (int box = 0; box < 2; ++box) {
        EXPECT_EQ(screen()->getCounter(box)->getString(), "2/2");
        EXPECT_EQ(screen()->getCounter(box)->getColor(), (engine::Color3B{0, 255, 0}));
    }
    ASSERT_TRUE(screen()->getExchangeButton()->isEnabled());

    // Started just before confirming, so only files written by the exchange are listed. The
    // reference stays live and fills as writes complete.
    std::vector<std::string>& written = recordWrites();
    screen()->menuOpenCallback();
    ASSERT_NE(city().getChildByTag(game::OpenDialog::kTag), nullptr);
    // The answer is handed to the city, which passes it on to the popup by its tag, the same route
    // a dialog button takes.
    city().buttonDelegate(-6666, EventView::kTag, EventView::kOkAnswer, 0);
    runFrames(1);
    EXPECT_EQ(giftBags(), 1);
    EXPECT_EQ(countInBag(650), 0);
    EXPECT_EQ(countInBag(651), 0);
    EXPECT_EQ(silver(), 45'000);
    EXPECT_TRUE(checkWordsHold());
    EXPECT_NE(std::find(written.begin(), written.end(), game::SaveFileNames::characterFile()), written.end());

    std::vector<game::ItemObject*> more{giveItem(650), giveItem(650), giveItem(650)};
    // These halves arrive while the screen is open, so the panel is told of them; dragIn() needs
    // their icons.
    for (game::ItemObject* half : more) screen()->bagPanel()->addItemToBag(half->b.get());
    cell = 0;
    for (game::ItemObject* half : more) dragIn(*half, cell++);
    EXPECT_EQ(screen()->getCounter(0)->getString(), "3/2");
    EXPECT_EQ(screen()->getCounter(0)->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_FALSE(screen()->getExchangeButton()->isEnabled());
}

// Applies to every TEST_P of the suite, including the one defined below it.
INSTANTIATE_TEST_SUITE_P(PopupScales, CityEvent, ::testing::Values(1.0f, 0.8f));

TEST_P(CityEvent, TheRequestedRelicBecomesABoxAndTheScreenCloses) {
    setSilver(50'000);
    game::ItemObject* fang = giveItem(240);
    // Read before the exchange, because the test checks for a gain of one rather than a fixed
    // number.
    const int blessings = character().cpb.get();
    // The counsellor's draw just above 0.83 asks for item 240.
    engine::Random::script({static_cast<int>(2147483648.0 * 83.5 / 100.0)});
    city().openNpc(0, 0, 811);
    // The script covers only the draw made on opening. The later box draw is left free, which is
    // why the test accepts either 661 or 663.
    engine::Random::clearScript();
    ASSERT_NE(screen(), nullptr);
    ASSERT_EQ(player().event811Prize.get(), 240);
    dragIn(*fang, 0);
    ASSERT_TRUE(screen()->getExchangeButton()->isEnabled());

    std::vector<std::string>& written = recordWrites();
    screen()->menuOpenCallback();
    city().buttonDelegate(-6666, EventView::kTag, EventView::kOkAnswer, 0);
    runFrames(1);
    // A successful trade closes this screen, and the request is cleared to 0 along with it.
    EXPECT_EQ(screen(), nullptr);
    EXPECT_TRUE(city().getOpenViews().empty());
    EXPECT_EQ(countInBag(240), 0);
    EXPECT_EQ(countInBag(661) + countInBag(663), 1);
    // Whichever box was drawn must carry 46 in m.
    for (const game::ItemObject* item : player().bag) {
        if (item->a.get() == 661 || item->a.get() == 663) {
            EXPECT_EQ(item->m.get(), 46);
        }
    }
    EXPECT_EQ(player().event811Prize.get(), 0);
    EXPECT_EQ(character().cpb.get(), blessings + 1);
    EXPECT_EQ(silver(), 45'000);
    EXPECT_TRUE(checkWordsHold());
    EXPECT_NE(std::find(written.begin(), written.end(), game::SaveFileNames::itemFile(1)), written.end());
}

}  // namespace
