/*
 * Tests the popup in which hero cards are laid into slots and hatched into heroes. The fixture
 * builds cards with a chosen level, puts them in the bag or directly into a slot, and opens the
 * popup on a host that records its calls. The tests drop cards by position, press hatch buttons,
 * and compare the slot labels, the icons, the player's lists and the recorded calls. The popup
 * does only part of a drop: it frees the bag cell and sets the slot, while moving the item between
 * the player's lists falls to the city, so the tests do that step themselves.
 */
#include "views/summon/SummonView.h"

#include <string>
#include <vector>

#include "core/BagItemObject.h"
#include "core/Checksums.h"
#include "core/ControlObject.h"
#include "engine/Label.h"
#include "engine/SkeletonAnimation.h"
#include "items/BagGrid.h"
#include "screens/city/CityServicesFixture.h"
#include "support/GuardedRecords.h"
#include "support/RecordingHost.h"

namespace {

/// The recording host, also noting every hero it is asked to make.
class HatchHost : public testsupport::RecordingHost {
public:
    static HatchHost* create(game::GameplayDelegate* root, game::PlayerClass* player) {
        HatchHost* host = engine::createAutoreleased<HatchHost>();
        host->setGameplayDelegate(root);
        host->setPlayerRecord(player);
        return host;
    }
    // The call is noted before the base class makes the hero, so it comes ahead of anything
    // recorded during the making. All arguments are passed on, though check and add are not
    // written down.
    game::HeroObject* newHero(game::ItemObject* source, int heroType, int grade, int mode, int check, bool add) override {
        calls.push_back("newHero " + std::to_string(heroType) + " " + std::to_string(grade) + " " + std::to_string(mode));
        return RecordingHost::newHero(source, heroType, grade, mode, check, add);
    }
};

class SummonViewTest : public citytest::CityServicesFixture {
protected:
    // Bag, grid and card slots are emptied after the character is made, so that cell counts and
    // slots reflect the test's own cards.
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(30, 0);
        player().l.set(1);
        player().bag.clear();
        player().bagGrid.reset();
        player().cardSlots.clear();
        host_ = HatchHost::create(root(), &player());
        root()->addChild(host_, 1, 77);
    }
    /// A hero card of `definition` at `level`, in the bag.
    game::ItemObject* card(int level, int definition = 672) {
        game::ItemObject* made = giveItem(definition);
        // The item's line term 0 is taken out before the value changes and put back afterwards,
        // and the check words are stored last because they must cover the final values. Field 31
        // carries the level.
        game::takeOutItemLineTerm(*made, 0);
        testsupport::writeItem(*made, &character(), 31, level);
        game::putBackItemLineTerm(*made, 0);
        game::storeCheckWords(*made);
        return made;
    }
    /// The card moved into a slot as the city's drop does.
    game::ItemObject* slotted(int level, int slot, int definition = 672) {
        game::ItemObject* made = card(level, definition);
        // The cell is freed first, while e and f still hold the item's bag values; the next two
        // lines overwrite them with the slot state.
        game::BagGrid(player()).updateBox(made, false);
        made->e.set(11);
        made->f.set(slot);
        // The card enters the slot list before it leaves the bag list, so it is held by one of
        // them at every moment.
        player().cardSlots.pushBack(made);
        player().bag.eraseObject(made);
        return made;
    }
    // take() hands over the recorded calls and empties the record, so calls made while opening do
    // not show up in a test's expectations.
    game::SummonView* show() {
        if (view_) view_->removeFromParentAndCleanup(true);
        view_ = game::PopupView::make<game::SummonView>(host_, &player());
        host_->addChild(view_, 500, game::SummonView::kTag);
        host_->take();
        return view_;
    }
    std::string standText(int slot) const {
        auto* label = dynamic_cast<engine::Label*>(view_->stand(slot)->getChildByTag(game::SummonView::kLabelTag));
        return label ? label->getString() : "(none)";
    }
    engine::Color3B standColour(int slot) const {
        return view_->stand(slot)->getChildByTag(game::SummonView::kLabelTag)->getColor();
    }
    // An icon is linked to its item by value, which holds the item's b. Null means the popup shows
    // no icon for that item.
    game::BagItemObject* iconOf(const game::ItemObject* item) const {
        for (game::BagItemObject* icon : view_->cardIcons())
            if (static_cast<int>(icon->value.get()) == item->b.get()) return icon;
        return nullptr;
    }

    HatchHost* host_ = nullptr;
    game::SummonView* view_ = nullptr;
};

// Levels 29 and 30 sit on either side of the limit: below it the label is red and the button off,
// from it on the label is green and the button works.
TEST_F(SummonViewTest, ACardShowsItsLevelAndHatchesFromThirty) {
    const struct {
        int level;
        bool green;
        bool hatch;
    } cases[] = {{29, false, false}, {30, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        player().cardSlots.clear();
        slotted(c.level, 1);
        show();
        EXPECT_EQ(standText(1), "Cấp " + std::to_string(c.level));
        const engine::Color3B colour = standColour(1);
        EXPECT_EQ(colour.g == 255 && colour.r == 0, c.green);
        EXPECT_EQ(colour.r == 255 && colour.g == 0, !c.green);
        EXPECT_EQ(view_->hatchButton(1)->isEnabled(), c.hatch);
        EXPECT_NE(view_->stand(1)->getChildByTag(game::SummonView::kBarTag), nullptr);
        // Slot 0 stays empty in both cases. Its label exists with an empty text, and its button
        // must not react to the card next to it.
        EXPECT_FALSE(view_->hatchButton(0)->isEnabled());
        EXPECT_EQ(standText(0), "");
    }
}

TEST_F(SummonViewTest, DropsFillFreeSlotsOfCardsOnly) {
    show();
    game::ItemObject* first = card(5);
    const auto taken = player().bagGrid.count();
    // The drop position selects the slot: x 80 is slot 0 and x 340 is slot 2. A null icon means
    // the item comes from the bag and has no icon in the popup yet.
    ASSERT_TRUE(view_->setTouchEnd(nullptr, first, {80.0f, 100.0f}));
    EXPECT_EQ(player().bagGrid.count(), taken - 1) << "the card left its bag cell";
    EXPECT_EQ(first->f.get(), 0);
    EXPECT_EQ(standText(0), "Cấp 5");
    ASSERT_NE(iconOf(first), nullptr);
    first->e.set(11);  // what the city does on acceptance
    player().cardSlots.pushBack(first);
    player().bag.eraseObject(first);

    game::ItemObject* second = card(7);
    EXPECT_FALSE(view_->setTouchEnd(nullptr, second, {80.0f, 100.0f})) << "an occupied slot refuses";
    // e still 0 shows that the refused card keeps its bag state.
    EXPECT_EQ(second->e.get(), 0);

    // The spot aimed at is free, so the refusal and its toast come from the item not being a hero
    // card.
    game::ItemObject* potion = giveItem(609);
    host_->take();
    EXPECT_FALSE(view_->setTouchEnd(nullptr, potion, {210.0f, 100.0f}));
    EXPECT_EQ(host_->take(), std::vector<std::string>{"toast " + text(287)});

    // Neither position belongs to a slot. The refused drop must leave the card's slot number and
    // its label as they were.
    for (const float x : {410.0f, 425.0f}) {
        SCOPED_TRACE(x);
        EXPECT_FALSE(view_->setTouchEnd(nullptr, first, {x, 100.0f}));
        EXPECT_EQ(first->f.get(), 0);
        EXPECT_EQ(standText(0), "Cấp 5");
    }

    // A move between slots passes the existing icon, which has to travel along. The old slot loses
    // its text and its value1, otherwise it would still count as occupied.
    ASSERT_TRUE(view_->setTouchEnd(iconOf(first), first, {340.0f, 100.0f})) << "slot 0 to slot 2";
    EXPECT_EQ(first->f.get(), 2);
    EXPECT_EQ(standText(0), "");
    EXPECT_EQ(view_->stand(0)->value1.get(), 0u);
    EXPECT_EQ(standText(2), "Cấp 5");
    EXPECT_EQ(iconOf(first)->getPosition().x, 340.0f);
    // The lookup covers cards in slots as well as items in the bag, and id 0 finds nothing.
    EXPECT_EQ(view_->getItemByIdrd(first->b.get()), first);
    EXPECT_EQ(view_->getItemByIdrd(second->b.get()), second);
    EXPECT_EQ(view_->getItemByIdrd(0), nullptr);
}

TEST_F(SummonViewTest, HatchingRespectsTheHeroCapAndPassesTheCardsTier) {
    game::ItemObject* gold = slotted(30, 0, 674);
    // 25 heroes are exactly the cap for a character without barracks levels, so the hatch must be
    // refused and the card kept.
    for (int n = 0; n < 25; ++n) giveHero({.type = 1, .serial = 100 + n});
    show();
    view_->hatchButton(0)->activate();
    EXPECT_EQ(host_->take(), (std::vector<std::string>{
                                 "report 10000 0 0 0",
                                 "toast Tối đa triệu hồi 25 tướng. Cần nâng cấp nhà lính hoặc xa thải bớt tướng"}));
    EXPECT_TRUE(player().cardSlots.contains(gold));

    // The popup is not reopened, so the same button must count the heroes again at each press.
    player().heroes.clear();
    // The hero type in field 32 is read before hatching because the card is used up by it.
    const int heroType = testsupport::readItem(*gold, &character(), 32);
    view_->hatchButton(0)->activate();
    const std::vector<std::string> calls = host_->take();
    ASSERT_GE(calls.size(), 2u);
    // The hatch begins with the report, so the making of the hero is the second call. Its last
    // number is 10 for definition 674; definition 672 further down gives 1.
    EXPECT_EQ(calls[1], "newHero " + std::to_string(heroType) + " 0 10");
    ASSERT_EQ(player().heroes.size(), 1u);
    // The last call tells the host which hero was made, by the b of the new list entry.
    EXPECT_EQ(calls.back(), "hero 9999 " + std::to_string(player().heroes.front()->b.get()));
    EXPECT_TRUE(player().cardSlots.empty()) << "the card is used up";
    EXPECT_TRUE(view_->cardIcons().empty());
    EXPECT_EQ(standText(0), "");
    EXPECT_FALSE(view_->hatchButton(0)->isEnabled());

    game::ItemObject* plainCard = slotted(30, 1, 672);
    const int plainType = testsupport::readItem(*plainCard, &character(), 32);
    // The second card was put into its slot behind the popup's back, so the popup has to be built
    // again to show it.
    show();
    view_->hatchButton(1)->activate();
    const std::vector<std::string> plain = host_->take();
    ASSERT_GE(plain.size(), 2u);
    EXPECT_EQ(plain[1], "newHero " + std::to_string(plainType) + " 0 1") << "any other card hatches with 1";
}

TEST_F(SummonViewTest, CloseReportsTheCloseProtocol) {
    show();
    EXPECT_NE(view_->bagPanel(), nullptr);
    view_->menuCloseCallback();
    EXPECT_EQ(host_->take(), (std::vector<std::string>{"report 10000 0 0 0", "report 2068 0 0 0"}));
}

}  // namespace
