// Every save the game writes loads back: what the summons, hero creation, the forge and
// the shops make, saved by the save-all and read by the loader Play uses, comes back
// exactly as it was saved.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/CharacterSaves.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObjectOpen.h"
#include "core/SaveNodes.h"
#include "engine/Random.h"
#include "items/FactoryChecks.h"
#include "items/HeroFactory.h"
#include "items/PreparedCharacter.h"
#include "items/SummonRolls.h"
#include "screens/city/CityServicesFixture.h"
#include "screens/city/NpcServicesCity.h"
#include "screens/start/CharacterLoader.h"
#include "views/smithy/ForgeGoldRecipe.h"
#include "views/smithy/ForgeSteps.h"
#include "views/summon/SummonTime.h"
#include "views/world/ShopPurchase.h"

namespace {

using game::HeroObject;
using game::ItemObject;
using game::SummonTime;

// Makes records by several of the game's own routes, saves them, loads them back and compares the
// two states. Each grant row runs for every seed on a character emptied by freshCharacter; the
// seed fixes the random draws, so a failure named by row and seed can be repeated. The helpers
// call the summon popup, hero and item creation, the forge and the shop, with the check arguments
// that some of them take. owned() turns what the player has into text before the save and again
// after the load, and the two must be equal.
constexpr unsigned kSeeds = 8;
constexpr std::array<int, 5> kModes{1, 3, 10, 15, 20};
constexpr int kSilverShop = 2;

/// One result of the server's summon list: "t", "i", "p", "l".
struct ServerResult {
    int t;
    int i;
    int p;
    int l;
};

/// What the player owns, each record in the form the save files give it, as sorted text:
/// equal when every hero (with its worn items, skills and bonds) and every item is.
struct Owned {
    // Multisets ignore the order of loading but keep duplicates, so losing one of two identical
    // heroes still shows.
    std::multiset<std::string> heroes;
    std::multiset<std::string> items;
    bool operator==(const Owned&) const = default;
};

std::string printed(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const Owned& owned) {
    for (const std::string& hero : owned.heroes) out << "hero " << hero << "\n";
    for (const std::string& item : owned.items) out << "item " << item << "\n";
    return out;
}

class SaveRoundTrip : public citytest::CityServicesFixture {
protected:
    void SetUp() override {
        CityServicesFixture::SetUp();
        city_ = citytest::NpcServicesCity::create(root(), &player());
        root()->addChild(city_, 1, 77);
        summon_ = game::PopupView::make<SummonTime>(city_, &player());
        city_->addChild(summon_, 500, SummonTime::kTag);
    }

    /// A level-30 character with nothing owned yet, its draws from `seed` on.
    void freshCharacter(unsigned seed) {
        // Seeded before anything else, so draws made while the character is being built repeat
        // too.
        engine::Random::seed(seed);
        giveCharacter(30, 0);
        // Whatever giveCharacter brings along is dropped, so owned() sees just what the row
        // grants.
        player().heroes.clear();
        player().squad.clear();
        player().bag.clear();
        player().bagGrid.reset();
        player().cardSlots.clear();
        player().summons.clear();
        game::PreparedCharacter::freshProgress(player());
        setSilver(900'000'000);
    }

    // --- the ways a record comes to be owned

    /// The summon list's results rolled as the reply rolls them, then one free summon of
    /// them all, as the popup takes them.
    void summon(const std::vector<ServerResult>& results) {
        game::SummonRolls rolls(player());
        for (const ServerResult& r : results) {
            if (r.t == 1) rolls.rollHero(r.i, r.p, r.l);
            else rolls.rollItem(r.i, r.p, r.l);
        }
        // The count comes from the list the rolls filled, and rutCheck has to be given the same
        // mode and count as beginRut.
        const int count = static_cast<int>(player().summons.size());
        ASSERT_GT(count, 0);
        ASSERT_TRUE(summon_->beginRut(SummonTime::kFree, count, SummonTime::rutCheck(SummonTime::kFree, count), false));
    }
    void createHero(int type, int grade, int mode) {
        // newHeroCheck takes mode, grade and type, the reverse of newHero's order; all three are
        // ints, so a mix-up would still compile.
        root()->newHero(nullptr, type, grade, mode, game::newHeroCheck(mode, grade, type), true);
    }
    /// A hero-link item hatched into its hero, as the summon cards do it.
    void hatch(int linkItem) {
        ItemObject* card = root()->newItem(player().itemDefs.objectForKey(linkItem), 1, 0, 0, true, 0, 0,
                                           game::newItemFirstCheck(0, 1, 0, linkItem), 0, game::newItemSecondCheck(0));
        ASSERT_NE(card, nullptr) << linkItem;
        // Keeps the card alive to the end of this function, whatever newHero does with its own
        // hold on it.
        const engine::RefPtr<ItemObject> keep(card);
        const int heroType = game::readItemField(*card, character(), game::ItemCode::FirstOptionCode + 1);
        ASSERT_NE(root()->newHero(card, heroType, 0, 1, game::newHeroCheck(1, 0, heroType), true), nullptr) << linkItem;
    }
    void forge(int definitionId, int contentChoice, int rollMode) {
        ItemObject* product = game::ForgeSteps::make(*city_, player().itemDefs.objectForKey(definitionId), true,
                                                     contentChoice, rollMode);
        // A null product is passed over here; the row fails for it when nothing at all comes out,
        // in expectRoundTrip.
        if (product) game::ForgeSteps::stamp(*city_, *product, game::ForgeGoldRecipe::kForgeSource);
    }
    void buy(int definitionId) {
        int snapshot = 0;
        game::ShopPurchase(*city_, player(), kSilverShop, nullptr, snapshot)
            .buy(*player().itemDefs.objectForKey(definitionId), 1, 0);
    }

    // --- the round trip

    Owned owned() {
        Owned now;
        // Owns the nodes made below and so has to outlive their printing; a node handle does not
        // keep its data alive.
        pugi::xml_document document;
        for (HeroObject* hero : player().heroes) {
            pugi::xml_node node = game::getHeroNode(document, *hero, character());
            // Worn items, skills and bonds go inside the hero's node, so an item that came back on
            // another hero would change the text of both.
            for (ItemObject* item : hero->it) game::getItemNode(node.append_child("it"), *item, character());
            for (const game::SkillObject* skill : hero->skills) game::getSkillNode(node.append_child("sk"), *skill);
            for (game::NhanduyenObject* bond : hero->bonds)
                game::getNhanduyenNode(node.append_child("nd"), *bond, *hero, character());
            now.heroes.insert(printed(node));
        }
        // Bag and card slots share one multiset, so a move between the two shows only if the
        // item's own node differs.
        for (ItemObject* item : player().bag) now.items.insert(printed(game::getItemNode(document, *item, character())));
        for (ItemObject* item : player().cardSlots)
            now.items.insert(printed(game::getItemNode(document, *item, character())));
        return now;
    }
    /// Every hero's bonds are ones hero creation makes: no more than its grade gives, each
    /// to another hero type that exists, no type twice.
    void expectBondsTheRulesMake() {
        for (HeroObject* hero : player().heroes) {
            SCOPED_TRACE(testing::Message() << "hero type " << hero->a.get());
            const int grade = game::readHeroField(*hero, character(), game::HeroRead::Grade);
            // Grades up to 2 allow one bond, 3 and 4 allow two, and 5 and up allow three.
            const std::size_t most = 1u + (grade >= 3 ? 1u : 0u) + (grade >= 5 ? 1u : 0u);
            EXPECT_LE(hero->bonds.size(), most) << "grade " << grade;
            std::set<int> linked;
            for (game::NhanduyenObject* bond : hero->bonds) {
                const int type = game::readHeroField(*hero, character(), game::HeroRead::BondType, bond);
                EXPECT_NE(type, hero->a.get());
                EXPECT_NE(player().heroDefs.objectForKey(type), nullptr) << "linked type " << type;
                EXPECT_TRUE(linked.insert(type).second) << "linked type " << type << " twice";
            }
        }
    }
    /// Saves as the city's save-all does and loads as Play does.
    void expectRoundTrip() {
        const Owned saved = owned();
        // Without this, a row that made nothing would pass by comparing empty with empty.
        ASSERT_FALSE(saved.heroes.empty() && saved.items.empty()) << "nothing was made";
        ASSERT_TRUE(game::CharacterSaves::saveAll(player()));
        // An empty result means the load went through. On a refusal the assertion stops here,
        // since comparing what is then in memory would say nothing about the files.
        const std::optional<game::LoadRefusal> refused = game::CharacterLoader(player(), *root()).load();
        ASSERT_FALSE(refused) << refused->text << "\n" << saved;
        EXPECT_EQ(owned(), saved);
    }

    // Ids in the order heroDefs gives them; typeAt wraps a number into this list, and the high
    // types row counts back from its end.
    std::vector<int> heroTypes() const {
        std::vector<int> types;
        for (const auto& [id, definition] : player().heroDefs) types.push_back(id);
        return types;
    }
    std::vector<int> itemIds() const {
        std::vector<int> ids;
        for (const auto& [id, definition] : player().itemDefs) ids.push_back(id);
        return ids;
    }

    citytest::NpcServicesCity* city_ = nullptr;
    SummonTime* summon_ = nullptr;
};

TEST_F(SaveRoundTrip, WhatEveryRollerAndGrantMakesLoadsBack) {
    const std::vector<int> types = heroTypes();
    const std::vector<int> ids = itemIds();
    const auto typeAt = [&types](unsigned n) { return types[n % types.size()]; };
    const auto modeAt = [](unsigned n) { return kModes[n % kModes.size()]; };
    struct Row {
        const char* what;
        std::function<void(unsigned seed)> grant;
    };
    const std::vector<Row> rows = {
        {"ten summoned heroes of type 1, the stand-in server's own first result",
         [&](unsigned) {
             summon(std::vector<ServerResult>(10, {1, 1, 1, 1}));
             EXPECT_EQ(player().heroes.size(), 10u);
         }},
        {"a single summoned hero", [&](unsigned s) { summon({{1, typeAt(s * 11), static_cast<int>(s % 8), modeAt(s)}}); }},
        {"ten summoned heroes of mixed types, grades and modes",
         [&](unsigned s) {
             std::vector<ServerResult> results;
             // For seed 1 the type indices run 10, 17, 24 and on to 73, wrapped to the list, and
             // the grades run 1 to 7, then 0, 1, 2.
             for (unsigned k = 0; k < 10; ++k)
                 results.push_back({1, typeAt(s * 10 + k * 7), static_cast<int>((s + k) % 8), modeAt(s + k)});
             summon(results);
         }},
        {"ten summoned heroes of the high types",
         [&](unsigned s) {
             std::vector<ServerResult> results;
             // Reaches back over the last sixteen types: seed 1 starts one before the end, and the
             // seeds together touch all sixteen, as s + k runs from 1 to 17. The index is
             // unsigned, so the list needs at least sixteen entries.
             for (unsigned k = 0; k < 10; ++k) results.push_back({1, types[types.size() - 1 - (s + k) % 16], 7, 20});
             summon(results);
         }},
        {"a single summoned item of every kind",
         [&](unsigned s) {
             for (const ServerResult& r : std::vector<ServerResult>{{2, 402, 1, 1}, {2, 2, 10, 1}, {2, 601, 1, 1},
                                                                     {2, -1, 1, 1}, {2, -231, 1, static_cast<int>(s % 12)},
                                                                     {2, -851, 10, 1}, {2, -851, 1, 1}})
                 summon({r});
         }},
        {"ten summoned results, heroes and items",
         [&](unsigned s) {
             summon({{1, typeAt(s), 3, 3}, {2, 402, 1, 1}, {2, 2, 1, 1}, {2, -1, 1, 1}, {2, -231, 1, 11}, {2, -851, 10, 1},
                     {1, typeAt(s + 40), 5, 10}, {2, 601, 1, 1}, {2, -851, 1, 1}, {1, 1, 7, 15}});
         }},
        {"heroes created from scratch",
         [&](unsigned s) {
             // Each grade from 0 to 7 once, while each seed takes the next block of eight types:
             // indices 8 to 15 for seed 1, 16 to 23 for seed 2.
             for (unsigned k = 0; k < 8; ++k) createHero(typeAt(s * 8 + k), static_cast<int>(k), modeAt(s + k));
         }},
        {"heroes hatched from hero-link items", [&](unsigned) {
             for (const int link : {672, 673, 674, 999}) hatch(link);
         }},
        {"forge products",
         [&](unsigned s) {
             for (unsigned k = 0; k < 12; ++k) {
                 // The inner sum numbers the products 0 to 95 across all seeds, and the factor 7
                 // spreads them over the ids: seed 2 with k at 3 gives 15, so index 105 before
                 // wrapping. Seeds start at 1 because 0 would wrap the unsigned subtraction.
                 const int id = ids[((s - 1) * 12 + k) * 7 % ids.size()];
                 // The first four products already pair both kinds of content choice with both
                 // roll modes: k at 0 and 3 pass a hero type with 0 and 10, k at 2 and 1 pass 0
                 // with 0 and 10.
                 forge(id, k % 3 == 0 ? typeAt(s + k) : 0, k % 2 == 0 ? 0 : 10);
             }
         }},
        {"shop purchases",
         [&](unsigned s) {
             for (unsigned k = 0; k < 12; ++k) buy(ids[((s - 1) * 12 + k) * 5 % ids.size()]);
         }},
    };
    for (const Row& row : rows) {
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(testing::Message() << row.what << ", seed " << seed);
            freshCharacter(seed);
            row.grant(seed);
            // Done on the records as made, before saving, so a bad bond is reported apart from a
            // loading fault.
            expectBondsTheRulesMake();
            expectRoundTrip();
        }
    }
}

}  // namespace
