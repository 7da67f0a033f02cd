// A summon taking prepared results from the front of the list: the price, the heroes and
// items it builds, and the cards it then lays out and turns.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/Checksums.h"
#include "core/ControlObject.h"
#include "core/FieldCodes.h"
#include "core/PopupWidgets.h"
#include "core/SummonObject.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/RefPtr.h"
#include "items/ItemPacking.h"
#include "items/SummonGrant.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/NpcServicesCity.h"
#include "support/GuardedRecords.h"
#include "views/summon/SummonTime.h"

namespace summon_consumption_test {
namespace {

using game::SummonTime;

constexpr int kBox = game::ItemPacking::kBoxId;
constexpr int kPotion = 601;      // stacks
constexpr int kCharm = 402;       // one cell
constexpr int kRobe = 2;          // 2 x 3 cells
constexpr int kWoodenSword = 1;   // type 1, 1 x 3 cells

// Gives each test a SummonTime popup on a prepared city. A test queues sealed results in
// player().summons with addHero() and addItem(), and beginRut() then builds from them. The tests
// that ask for a reveal wait with revealAfterDelay() before they look at the cards.
class SummonConsumption : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        giveCharacter(30, 0);
        player().l.set(1);
        city_ = citytest::NpcServicesCity::create(root(), &player());
        root()->addChild(city_, 1, 77);
        view_ = game::PopupView::make<SummonTime>(city_, &player());
        city_->addChild(view_, 500, SummonTime::kTag);
        city_->calls.clear();
    }

    /// A result sealed as the reply handling seals it.
    static game::SummonObject* result(const std::array<int, 16>& words) {
        game::SummonObject* made = game::SummonObject::create();
        // All 16 words are written, including the zeros that fill a shorter list. The check value
        // comes last because it is computed from the finished result.
        for (std::size_t n = 0; n < words.size(); ++n) made->data[n].set(words[n]);
        made->check.set(game::getSummonCk(made, game::kSummonCkGuard));
        return made;
    }
    // The last digit of the first word tells the kinds apart, 1 for a hero and 2 for an item. Hero
    // type 2 is therefore 21, with its grade in the second word.
    void addHero(int type, int grade) { player().summons.pushBack(result({type * 10 + 1, grade})); }
    void addItem(int id, int tier, int source = 130, int element = 2) {
        // The second word packs three fields: source 131, tier 10 and element 4 become 131104. The
        // element has to stay below 10 and the tier below 100, or they run into the field next to
        // them.
        player().summons.pushBack(result({id * 10 + 2, source * 1000 + tier * 10 + element, 150, 200}));
    }
    /// A free summon of `count` results: it pays nothing, so only the building shows.
    bool freeSummon(int count, bool reveal) {
        // The check is made from the same kind and count that are passed to beginRut(), so a
        // caller who changes one of them has to change both places.
        return view_->beginRut(SummonTime::kFree, count, SummonTime::rutCheck(SummonTime::kFree, count), reveal);
    }
    void revealAfterDelay() { runFrames(25); }
    std::vector<game::ControlObject*> faceCards() const {
        std::vector<game::ControlObject*> cards;
        // The last entry of cards() is the open-all button and is left out. Writing n + 1 < size()
        // also copes with an empty list, where size() - 1 would wrap around to a huge number.
        for (std::size_t n = 0; n + 1 < view_->cards().size(); ++n)
            cards.push_back(static_cast<game::ControlObject*>(view_->cards()[n]));
        return cards;
    }
    std::string openAllText() const {
        const auto& cards = view_->cards();
        // A list that is empty or does not end in a button gives "(none)", so a wrong state shows
        // up as a failed text comparison.
        auto* button = cards.empty() ? nullptr : dynamic_cast<engine::MenuItemSprite*>(cards.back());
        engine::Label* caption = button ? game::PopupWidgets::captionOf(button) : nullptr;
        return caption ? caption->getString() : "(none)";
    }
    bool menuEnabled() const { return dynamic_cast<engine::Menu*>(view_->getChildByTag(222))->isEnabled(); }
    /// A sprite's frame, or a card's normal image's.
    static std::string frameOf(const engine::Node* node) {
        // A button has no frame of its own, so its normal image is examined instead. A null node
        // or one that is not a sprite gives an empty string, because dynamic_cast passes null
        // through.
        if (auto* button = dynamic_cast<const engine::MenuItemSprite*>(node)) node = button->getNormalImage();
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite ? sprite->getFrameName() : "";
    }
    // For goods that stack, the Level field holds the number of pieces.
    int itemCount(game::ItemObject& item) { return testsupport::readItem(item, &character(), game::ItemCode::Level); }

    citytest::NpcServicesCity* city_ = nullptr;
    SummonTime* view_ = nullptr;
};

TEST_F(SummonConsumption, CoinsForMissingTokensGoFirstThenEveryTokenAndNothingOnAShortfall) {
    struct Case {
        int coins;
        bool guardRefuses;
        bool paid;
    };
    // Ten summons need ten tokens and three are in the bag, so seven are missing at 150 coins
    // each, 1050 in all. The cases are one coin short, enough coins but a refused change, and a
    // payment that goes through.
    for (const Case c : {Case{1049, false, false}, Case{1050, true, false}, Case{1050, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.coins << (c.guardRefuses ? " refused" : ""));
        player().bag.clear();
        player().bagGrid.reset();
        // The unpaid cases leave their ten results queued, so the list is emptied before the next
        // ten are added.
        player().summons.clear();
        giveItems(SummonTime::kTokenId, 3);
        // Coins are written through code 12 here and read back through code 32 below.
        setStat(12, c.coins);
        if (c.guardRefuses) {
            // The currency guard's own check fails while the record's words still hold.
            character().checkValue.set(character().checkValue.get() + 1);
            resealCharacter();
        }
        for (int n = 0; n < 10; ++n) addItem(kCharm, 1);
        city_->calls.clear();
        // beginRut() returns true in all three cases, so its result does not tell whether the
        // summon was paid. The tokens, the coins, the bag and the remaining results do.
        EXPECT_TRUE(view_->beginRut(SummonTime::kTenFold, 10, SummonTime::rutCheck(10, 10), false));
        EXPECT_EQ(countInBag(SummonTime::kTokenId), c.paid ? 0 : 3);
        EXPECT_EQ(stat(32), c.paid ? 0 : c.coins);
        EXPECT_EQ(countInBag(kCharm), c.paid ? 10 : 0);
        EXPECT_EQ(player().summons.size(), c.paid ? 0u : 10u);
        if (c.paid) {
            EXPECT_EQ(city_->calls, (std::vector<std::string>{"report 1 1 0", "report 28 0 0"}));
            EXPECT_TRUE(checkWordsHold());
        } else if (c.guardRefuses) {
            EXPECT_TRUE(city_->calls.empty()) << "a refused change takes and builds nothing";
        } else {
            EXPECT_EQ(city_->calls, std::vector<std::string>{"dialog 0 0 0 0 0 no OK"});
            EXPECT_EQ(city_->dialogText, "Triệu hồi 10 lần (Thiếu 7 Lệnh triệu hồi. Dùng 1050 xu bổ xung không đủ)");
        }
    }
}

TEST_F(SummonConsumption, AHeroComesBackWithItsSkillsItsBondsReversedAndAPlainStart) {
    // Bonds 1, 2, 3 link types 1, 4 and 3; p1..p4 are 4, 3, 2, 1.
    player().summons.pushBack(result({21, 5, 0, 0, 0, 0, 1 + 4 * 100 + 3 * 10000, 11010, 1005, 0, 2010, 11011, 3015, 0, 1234, 0}));
    // The player may already own heroes, so the test compares with the count before the summon and
    // takes the new hero from the end of the list.
    const std::size_t before = player().heroes.size();
    ASSERT_TRUE(freeSummon(1, false));
    ASSERT_EQ(player().heroes.size(), before + 1);
    game::HeroObject& hero = *player().heroes.back();
    ASSERT_EQ(view_->summonedHeroes().size(), 1u);
    // The view refers to the very object in the player's list, so a change to the hero is seen
    // from both sides.
    EXPECT_EQ(view_->summonedHeroes().front(), &hero);
    EXPECT_EQ(hero.a.get(), 2);
    std::vector<int> skills;
    for (const game::SkillObject* skill : hero.skills) skills.push_back(skill->a.get());
    EXPECT_EQ(skills, (std::vector<int>{11010, 11011}));
    std::vector<std::array<int, 3>> bonds;
    for (game::NhanduyenObject* bond : hero.bonds)
        bonds.push_back({testsupport::readHero(hero, character(), 211, bond), testsupport::readHero(hero, character(), 212, bond),
                         testsupport::readHero(hero, character(), 213, bond)});
    // Each row is linked type, bond number and value. The third bond comes first, so 3015 with
    // type 3 leads as 3, 3, 15.
    EXPECT_EQ(bonds, (std::vector<std::array<int, 3>>{{3, 3, 15}, {4, 2, 10}, {1, 1, 5}}));
    const struct {
        int code;
        int value;
    } fields[] = {{49, 5}, {31, 1}, {30, 0}, {36, 0}, {69, 0}, {201, 4}, {202, 3}, {203, 2}, {204, 1}, {205, 0}, {61, 0}};
    for (const auto& f : fields) EXPECT_EQ(testsupport::readHero(hero, character(), f.code), f.value) << f.code;
    EXPECT_TRUE(game::checkWordsHold(hero));
}

TEST_F(SummonConsumption, ABondToTheHerosOwnTypeIsNotGrantedSoTheHeroLoadsBackAsSaved) {
    // A type-2 hero whose bonds 1 and 2 link types 5 and 2.
    player().summons.pushBack(result({21, 3, 0, 0, 0, 0, 5 + 2 * 100, 11010, 1005, 0, 2010, 0, 0, 0, 1111, 0}));
    ASSERT_TRUE(freeSummon(1, false));
    game::HeroObject& hero = *player().heroes.back();
    ASSERT_EQ(hero.a.get(), 2);
    ASSERT_EQ(hero.bonds.size(), 1u);
    EXPECT_EQ(testsupport::readHero(hero, character(), 211, hero.bonds[0]), 5);
    EXPECT_EQ(testsupport::readHero(hero, character(), 213, hero.bonds[0]), 5);
    EXPECT_TRUE(game::checkWordsHold(hero));
}

TEST_F(SummonConsumption, ItemsStackGoIntoTheBagOrIntoABoxAndAResultWithoutDefinitionIsDropped) {
    game::ItemObject* full = giveItem(kPotion);
    // The stack is filled to the limit of 50, and its check words are stored again because the
    // record was changed by hand.
    testsupport::writeItem(*full, &character(), game::ItemCode::Level, game::SummonGrant::kFullStack);
    game::storeCheckWords(*full);
    addItem(kPotion, 1);     // every stack is full: a new one
    addItem(kPotion, 1);     // the new stack takes it
    addItem(kRobe, 10, 131, 4);
    addItem(777777, 1);      // no such definition
    addHero(999, 1);          // no such hero type
    ASSERT_TRUE(freeSummon(5, false));
    EXPECT_TRUE(player().summons.empty()) << "nothing is left to block the next summon";

    ASSERT_EQ(countInBag(kPotion), 2);
    // The box for the robe was added last, so the new potion stack is the entry just before it.
    game::ItemObject* fresh = player().bag[player().bag.size() - 2];
    EXPECT_EQ(itemCount(*full), 50);
    EXPECT_EQ(fresh->a.get(), kPotion);
    EXPECT_EQ(itemCount(*fresh), 2);

    ASSERT_EQ(countInBag(kBox), 1);
    game::ItemObject& box = *player().bag.back();
    int packed = 0;
    // unpackElementField() returns its two values through these variables: the id of the packed
    // item and its element.
    int element = 0;
    game::ItemPacking::unpackElementField(box, character(), packed, element);
    EXPECT_EQ(packed, kRobe);
    EXPECT_EQ(element, 4);
    // Source, tier and first option of the robe's result have to be found on the box, since the
    // box is what lies in the bag.
    EXPECT_EQ(box.m.get(), 131);
    EXPECT_EQ(testsupport::readItem(box, &character(), game::ItemCode::Tier), 10);
    EXPECT_EQ(testsupport::readItem(box, &character(), game::ItemCode::FirstOptionCode), 150);
    EXPECT_EQ(countInBag(kRobe), 0) << "the robe itself stays outside the bag";
    // Three of the five results built something, the two potions and the robe. The two without a
    // definition add no entry.
    ASSERT_EQ(view_->summonedItems().size(), 3u);
    EXPECT_EQ(view_->summonedItems().back()->a.get(), kRobe) << "the reveal shows the robe, not its box";
}

TEST_F(SummonConsumption, CardsAreLaidOutByTheirNumber) {
    struct Case {
        int results;
        engine::Vec2 first;
        engine::Vec2 last;
    };
    // One card stands at the centre and three spread evenly around x = 400. Larger numbers fill
    // rows of five from x = 90 in steps of 155: the ninth card is the fourth of the lower row at
    // 90 + 3 * 155 = 555, the tenth the fifth at 710.
    const Case cases[] = {{1, {400, 250}, {400, 250}}, {3, {245, 250}, {555, 250}}, {9, {90, 345}, {555, 155}},
                          {10, {90, 345}, {710, 155}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.results);
        for (int n = 0; n < c.results; ++n) addItem(kCharm, 1);
        ASSERT_TRUE(freeSummon(c.results, true));
        EXPECT_FALSE(menuEnabled());
        EXPECT_TRUE(view_->cards().empty()) << "the cards wait for the delay";
        revealAfterDelay();
        const std::vector<game::ControlObject*> cards = faceCards();
        ASSERT_EQ(cards.size(), static_cast<std::size_t>(c.results));
        EXPECT_EQ(cards.front()->getPosition(), c.first);
        EXPECT_EQ(cards.back()->getPosition(), c.last);
        EXPECT_EQ(frameOf(cards.front()), "mvherocard_select.png");
        EXPECT_EQ(openAllText(), "Mở hết");
        EXPECT_NE(view_->getChildByName("sumok1"), nullptr);
        // The first call turns the cards that are still face down and the second closes the
        // reveal. Both are needed before the menu is enabled again and the next case can start.
        view_->menuHeroCloseCallback();
        view_->menuHeroCloseCallback();
        EXPECT_EQ(view_->getChildByName("sumok2"), nullptr);
        EXPECT_TRUE(menuEnabled());
    }
}

TEST_F(SummonConsumption, ASummonThatBuiltNothingShowsOnlyTheButtonAndItsFirstPressCloses) {
    addItem(777777, 1);
    ASSERT_TRUE(freeSummon(1, true));
    revealAfterDelay();
    // The single entry is the open-all button. With no card left to turn, one press is enough to
    // close.
    ASSERT_EQ(view_->cards().size(), 1u);
    EXPECT_EQ(openAllText(), "Mở hết");
    view_->menuHeroCloseCallback();
    EXPECT_EQ(view_->getChildByName("sumok1"), nullptr);
    EXPECT_TRUE(menuEnabled());
}

TEST_F(SummonConsumption, TopCardsGlowAndTurnToTheirStarsAndTierColour) {
    // The three results cover a hero of grade 7, a sword of tier 20 and a charm. The first two get
    // the special back and a glow, while the charm keeps the plain back.
    addHero(1, 7);
    addItem(kWoodenSword, 20);
    addItem(kCharm, 3);  // type 50: no rank for goods
    ASSERT_TRUE(freeSummon(3, true));
    revealAfterDelay();
    const std::vector<game::ControlObject*> cards = faceCards();
    ASSERT_EQ(cards.size(), 3u);
    const struct {
        const char* frame;
        const char* glow;
    } looks[] = {{"mvherocard_select_10.png", "mvherocard_eff10_1.png"},
                 {"mvherocard_select_10.png", "mvherocard_eff10_1.png"},
                 {"mvherocard_select.png", ""}};
    for (std::size_t n = 0; n < cards.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(frameOf(cards[n]), looks[n].frame);
        std::string glow;
        for (const engine::Node* child : cards[n]->getChildren())
            if (child->getLocalZOrder() == -2) glow = frameOf(child);
        EXPECT_EQ(glow, looks[n].glow);
    }
    view_->menuHeroCallback(cards[0]);
    EXPECT_EQ(frameOf(cards[0]), "mvherocard.png");
    EXPECT_EQ(frameOf(cards[0]->getChildByTag(9)), "mvstar0.png") << "star value 0 at grade 7";
    view_->menuHeroCallback(cards[1]);
    engine::Label* name = nullptr;
    for (engine::Node* child : cards[1]->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child); label && label->getString() == "Kiếm gỗ") name = label;
    ASSERT_NE(name, nullptr);
    // The colour of the name stands for the sword's tier of 20, so it is checked on the label that
    // carries the item's name.
    EXPECT_EQ(name->getColor(), (engine::Color3B{211, 249, 255}));
    // Two of the three cards are turned, so the button still offers to open the rest.
    EXPECT_EQ(openAllText(), "Mở hết");

    // A second tap on a turned card opens its detail popup.
    city_->details.clear();
    view_->menuHeroCallback(cards[0]);
    view_->menuHeroCallback(cards[1]);
    // Each tap is expected to report "hero 0 0" first and then the card's own kind with its
    // value2, so two taps make four entries.
    EXPECT_EQ(city_->details, (std::vector<std::string>{"hero 0 0", "hero 9999 " + std::to_string(cards[0]->value2.get()),
                                                        "hero 0 0", "item 9999 " + std::to_string(cards[1]->value2.get())}));
}

TEST_F(SummonConsumption, ACardWhoseDefinitionIsGoneSaysSoAndABrokenHeroStaysBlank) {
    addItem(kCharm, 1);
    addHero(1, 2);
    ASSERT_TRUE(freeSummon(2, true));
    revealAfterDelay();
    std::vector<game::ControlObject*> cards = faceCards();
    ASSERT_EQ(cards.size(), 2u);
    // An older data file without the charm, and a hero whose grade was altered.
    engine::RefPtr<game::ItemObjectOpen> charm(player().itemDefs.objectForKey(kCharm));
    player().itemDefs.removeObjectForKey(kCharm);
    // The grade changes without new check words, so the hero's record no longer matches them when
    // its card is turned.
    view_->summonedHeroes().front()->p.set(view_->summonedHeroes().front()->p.get() + 1);
    view_->menuHeroCallback(cards[0]);
    EXPECT_EQ(openAllText(), "Mở hết");
    view_->menuHeroCallback(cards[1]);  // the last to turn relabels the button
    player().itemDefs.setObject(kCharm, charm.get());
    std::vector<std::string> texts;
    // The labels of both cards go into one list, so the comparison proves two things at once: one
    // card shows the message and the other has no label at all.
    for (const game::ControlObject* card : cards)
        for (const engine::Node* child : card->getChildren())
            if (auto* label = dynamic_cast<const engine::Label*>(child)) texts.push_back(label->getString());
    EXPECT_EQ(texts, std::vector<std::string>{"Cập nhật phiên bản mới hiện"}) << "the hero card stays blank";
    // flag1 marks a card as turned, and it is set even when the card had no normal face to show.
    EXPECT_TRUE(cards[0]->flag1.get());
    EXPECT_EQ(frameOf(cards[0]), "mvherocard.png");
    EXPECT_EQ(openAllText(), "Đóng");
}

TEST_F(SummonConsumption, OpenAllTurnsTheRestThenCloses) {
    for (int n = 0; n < 10; ++n) addItem(kCharm, 1);
    ASSERT_TRUE(freeSummon(10, true));
    revealAfterDelay();
    std::vector<game::ControlObject*> cards = faceCards();
    // Two cards are turned by hand first, so the button meets a mixture of open and closed cards
    // and must leave all ten open.
    view_->menuHeroCallback(cards[0]);
    view_->menuHeroCallback(cards[4]);
    EXPECT_EQ(openAllText(), "Mở hết");
    view_->menuHeroCloseCallback();
    for (const game::ControlObject* card : cards) EXPECT_TRUE(card->flag1.get());
    EXPECT_EQ(openAllText(), "Đóng");
    // Turning the last card does not end the reveal. The menu stays off until the second press
    // closes it and clears the list of summoned items.
    EXPECT_FALSE(menuEnabled());
    view_->menuHeroCloseCallback();
    EXPECT_EQ(view_->getChildByName("sumok2"), nullptr);
    EXPECT_TRUE(view_->summonedItems().empty());
    EXPECT_TRUE(menuEnabled());
}

}  // namespace
}  // namespace summon_consumption_test
