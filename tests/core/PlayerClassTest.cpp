#include "core/PlayerClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ArchiObjectOpen.h"
#include "core/CharObject.h"
#include "core/FileKeys.h"
#include "core/HeroObject.h"
#include "core/HeroObjectOpen.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/MonterObjectOpen.h"
#include "core/NpcObjectOpen.h"
#include "core/QuestObjectOpen.h"
#include "core/SkillObjectOpen.h"
#include "core/SummonObject.h"
#include "core/WorldObject.h"
#include "engine/Log.h"

namespace game {
namespace {

const std::vector<std::string> kDestructorLines = {
    "ro1", "ro3", "ro4", "ro5", "rmpl2", "rmpl2a", "rmpl2b", "rmpl2c", "rmpl3", "rmpl4", "rmpl5",
    "===========================remove player=============================",
};

/// A record that says when its last reference goes.
template <typename Record>
class Traced : public Record {
public:
    explicit Traced(std::string name) : name_(std::move(name)) {}
    ~Traced() override { engine::log("gone %s", name_.c_str()); }

private:
    std::string name_;
};

/// Puts a new traced record into a list or dictionary of the player record, which then holds its only reference.
template <typename Record>
void holdIn(engine::RefVector<Record>& list, const char* name) {
    auto* record = new Traced<Record>(name);
    list.pushBack(record);
    record->release();
}
template <typename Record>
void holdIn(engine::RefMap<Record>& dictionary, const char* name) {
    auto* record = new Traced<Record>(name);
    dictionary.setObject(1, record);
    record->release();
}

TEST(PlayerClass, FreshRecordHoldsItsInitialValues) {
    engine::LogCapture log;
    const auto player = std::make_unique<PlayerClass>();
    EXPECT_EQ(log.texts(), std::vector<std::string>{"Created player+++++++++++++++++++++++++++"});

    EXPECT_FLOAT_EQ(player->uiScale.get(), 1.0f);
    EXPECT_TRUE(player->trustedClient.get());
    const IntCell* numbers[] = {&player->accid, &player->svid, &player->l, &player->t12, &player->t13,
                                &player->fix39, &player->fix54, &player->squadLuck, &player->stageParam,
                                &player->viewToReopen, &player->battleTimer, &player->potentialMax1,
                                &player->potentialMax2, &player->pendingVideoReward, &player->y, &player->m,
                                &player->d, &player->y2, &player->m2, &player->d2, &player->vl4_2,
                                &player->vl4_22, &player->vl4_2222, &player->vl4_22222, &player->recalcStamp,
                                &player->battleAccumulator};
    for (const IntCell* cell : numbers) EXPECT_EQ(cell->get(), 0);
    const UIntCell* unsignedNumbers[] = {&player->gid, &player->vl4_ck, &player->tr, &player->mapRound,
                                         &player->opponentArray, &player->cky2, &player->giftCodeCooldown,
                                         &player->cky};
    for (const UIntCell* cell : unsignedNumbers) EXPECT_EQ(cell->get(), 0u);
    const FlagCell* flags[] = {&player->hasAccount, &player->showServerErrors, &player->s, &player->se,
                               &player->t00, &player->t02, &player->t1, &player->t5, &player->t6, &player->t9,
                               &player->inPlay, &player->bannerAds};
    for (const FlagCell* cell : flags) EXPECT_FALSE(cell->get());

    EXPECT_TRUE(player->xuser.empty());
    EXPECT_TRUE(player->xpass.empty());
    EXPECT_TRUE(player->accountText.empty());
    EXPECT_EQ(player->bagGrid.size(), 99u);
    EXPECT_TRUE(player->bagGrid.none());
    EXPECT_EQ(player->character, nullptr);
    EXPECT_TRUE(player->texts.empty() && player->heroDefs.empty() && player->itemDefs.empty() &&
                player->skillDefs.empty() && player->archiDefs.empty() && player->questDefs.empty() &&
                player->monterDefs.empty() && player->npcDefs.empty() && player->worldDefs.empty());
    EXPECT_TRUE(player->heroes.empty() && player->bag.empty() && player->squad.empty() &&
                player->cardSlots.empty() && player->summons.empty() && player->opponentHeroes.empty() &&
                player->opponentHeroes2.empty() && player->opponentItems.empty() && player->mapParams.empty());
    for (const auto& list : player->skeletons) EXPECT_TRUE(list.empty());
    EXPECT_EQ(player->saveKey.size(), 7u);
    EXPECT_EQ(std::string(player->saveKey), keyForName("save"));
}

TEST(PlayerClass, EveryNumberHasItsOwnCell) {
    const auto player = std::make_unique<PlayerClass>();
    const void* cells[] = {player->accid.address(), player->svid.address(), player->gid.address(),
                           player->y.address(),     player->m.address(),    player->d.address(),
                           player->cky.address(),   player->cky2.address(), player->l.address()};
    for (std::size_t i = 0; i < std::size(cells); ++i)
        for (std::size_t j = i + 1; j < std::size(cells); ++j) EXPECT_NE(cells[i], cells[j]);
}

TEST(PlayerClass, EmptyRecordWritesOnlyItsProgressLines) {
    auto player = std::make_unique<PlayerClass>();
    engine::LogCapture log;
    player.reset();
    EXPECT_EQ(log.texts(), kDestructorLines);
}

TEST(PlayerClass, ReleasesItsRecordsInItsFixedOrder) {
    auto player = std::make_unique<PlayerClass>();
    // Each record is held by the player record alone, so its destructor shows when it is released.
    struct Holder {
        const char* name;
        std::function<void(PlayerClass&, const char*)> add;
        const char* after;  // the line it follows
    };
    const Holder holders[] = {
        {"heroDef", [](PlayerClass& p, const char* n) { holdIn<HeroObjectOpen>(p.heroDefs, n); }, "rmpl2"},
        {"itemDef", [](PlayerClass& p, const char* n) { holdIn<ItemObjectOpen>(p.itemDefs, n); }, "rmpl2a"},
        {"skillDef", [](PlayerClass& p, const char* n) { holdIn<SkillObjectOpen>(p.skillDefs, n); }, "rmpl2b"},
        {"archiDef", [](PlayerClass& p, const char* n) { holdIn<ArchiObjectOpen>(p.archiDefs, n); }, "rmpl2c"},
        {"questDef", [](PlayerClass& p, const char* n) { holdIn<QuestObjectOpen>(p.questDefs, n); }, "gone archiDef"},
        {"monterDef", [](PlayerClass& p, const char* n) { holdIn<MonterObjectOpen>(p.monterDefs, n); }, "gone questDef"},
        {"npcDef", [](PlayerClass& p, const char* n) { holdIn<NpcObjectOpen>(p.npcDefs, n); }, "gone monterDef"},
        {"hero", [](PlayerClass& p, const char* n) { holdIn<HeroObject>(p.heroes, n); }, "gone npcDef"},
        {"bagItem", [](PlayerClass& p, const char* n) { holdIn<ItemObject>(p.bag, n); }, "gone hero"},
        {"squadHero", [](PlayerClass& p, const char* n) { holdIn<HeroObject>(p.squad, n); }, "gone bagItem"},
        {"cardItem", [](PlayerClass& p, const char* n) { holdIn<ItemObject>(p.cardSlots, n); }, "gone squadHero"},
        {"summon", [](PlayerClass& p, const char* n) { holdIn<SummonObject>(p.summons, n); }, "gone cardItem"},
        {"world", [](PlayerClass& p, const char* n) { holdIn<WorldObject>(p.worldDefs, n); }, "rmpl3"},
        {"opponent", [](PlayerClass& p, const char* n) { holdIn<HeroObject>(p.opponentHeroes, n); }, "rmpl5"},
        {"opponent2", [](PlayerClass& p, const char* n) { holdIn<HeroObject>(p.opponentHeroes2, n); }, "gone opponent"},
        {"opponentItem", [](PlayerClass& p, const char* n) { holdIn<ItemObject>(p.opponentItems, n); }, "gone opponent2"},
    };
    for (const Holder& h : holders) h.add(*player, h.name);
    player->character = std::make_unique<CharObject>();

    engine::LogCapture log;
    player.reset();
    const std::vector<std::string> lines = log.texts();
    for (const Holder& h : holders) {
        SCOPED_TRACE(h.name);
        const auto gone = std::find(lines.begin(), lines.end(), std::string("gone ") + h.name);
        ASSERT_NE(gone, lines.end());
        ASSERT_NE(gone, lines.begin());
        EXPECT_EQ(*(gone - 1), h.after);
    }
    const auto removed = std::find(lines.begin(), lines.end(), kDestructorLines.back());
    const auto characterGone = std::find(lines.begin(), lines.end(), "rc1");
    EXPECT_LT(removed, characterGone) << "the current character goes after the record's last line";
}

TEST(PlayerClass, RecordsStillRetainedElsewhereSurviveTheRecord) {
    auto player = std::make_unique<PlayerClass>();
    auto* hero = new HeroObject();
    auto* item = new ItemObject();
    auto* world = new WorldObject();
    player->heroes.pushBack(hero);
    player->squad.pushBack(hero);
    player->bag.pushBack(item);
    player->worldDefs.setObject(4, world);
    EXPECT_EQ(hero->getReferenceCount(), 3);

    player.reset();
    EXPECT_EQ(hero->getReferenceCount(), 1);
    EXPECT_EQ(item->getReferenceCount(), 1);
    EXPECT_EQ(world->getReferenceCount(), 1);
    hero->release();
    item->release();
    world->release();
}

}  // namespace
}  // namespace game
