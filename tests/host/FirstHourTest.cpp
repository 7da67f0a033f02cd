// The first hour of a new player, in order, through the built game as the player taps
// it: the character is made and wears its starter sword, wins campaign stage 1, takes
// quest 1, travels to its map, kills the quest's monster and claims the reward, wears
// an item the battles dropped, buys a ticket in a shop and sells it back, opens an
// equipment box at the blacksmith, tries the daily check-in and opens the weekly race and
// the rankings offline. Each step is one run of the game on the same data folder, its
// device clock later than the last one's, and the saved files are read back through the
// game's own readers after it. What only a battle places (the mechanism of a cleared
// wave, the result screen's buttons) is found in a first run's dump; the run is then
// replayed from the kept folder with the tap, since one seed and clock play one battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/CharObject.h"
#include "core/CharacterFile.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/HeroObject.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/LoadClass.h"
#include "core/PlayerClass.h"
#include "core/QuestObjectOpen.h"
#include "core/SaveFilesReader.h"
#include "engine/FileUtils.h"
#include "host/GameProcess.h"
#include "host/HostTempFolder.h"
#include "host/PreparedCharacter.h"
#include "screens/city/CityScripts.h"
#include "support/DumpLines.h"
#include "support/EngineTest.h"
#include "support/ScriptDrag.h"

namespace first_hour_test {
namespace {

using hosttest::GameRun;
using hosttest::dumpSubtree;
using hosttest::dumpsOf;

// One draw of starter heroes, and a first battle, that the new squad wins; a quest run
// whose monster comes in the first minute.
constexpr std::uint32_t kPlayerSeed = 10;
constexpr std::uint32_t kQuestSeed = 1;
constexpr std::int64_t kStepSeconds = 600;

constexpr int kFirstQuest = 1;
constexpr int kFirstQuestMap = 13;
constexpr int kFirstQuestSilver = 5000;
constexpr int kFirstQuestBonusItem = 960;
constexpr int kQuestPotion = 614;
constexpr int kTicket = 925;
constexpr int kTicketPrice = 10000;
constexpr int kEquipmentBox = 632;

constexpr const char* kLeave = "back\nwait 2\n";
constexpr const char* kHeroScreen = "tap 180 120\nwait 1\n";
constexpr const char* kCloseHeroScreen = "tap 30 450\nwait 1\n";
// The campaign map, the marker of Rừng Trúc, its stage 1 and Enter; then auto battle on.
constexpr const char* kToStage1 = "tap 750 50\nwait 0.2\ntap 80 80\nwait 0.5\ntap 179 355\nwait 0.2\ntap 350 66\nwait 0.5\n";
constexpr const char* kAutoBattle = "tap 720 30\nwait 0.5\n";
constexpr const char* kMechanismDialogRow = "tap 450 277\nwait 1\n";
// Quest 1 is the quest list's third row.
const std::string kQuestList = citytest::questList();
constexpr const char* kQuest1Row = "tap 665 365\nwait 0.5\n";
constexpr const char* kQuestButton = "tap 200 30\nwait 0.5\n";
// The shopkeeper's second shop, its first good (the map ticket) and Buy.
const std::string kShop2 = citytest::shopkeepersSecondShop();
constexpr const char* kBuyTicket = "tap 195 385\nwait 0.2\ntap 400 48\nwait 0.2\n";
// The hero screen's unequip-all, confirmed; the blacksmith's box forge, a drop on its slot,
// Forge and its confirmation.
constexpr const char* kUnequipAll = "tap 370 47\nwait 0.5\ntap 335 180\nwait 0.5\n";
const std::string kToBlacksmith = std::string(citytest::kToBuilding3) + "tap 430 390\nwait 1\n";
const std::string kBoxForge = citytest::npcRowTap(7, 4);
constexpr float kForgeSlotX = 207;
constexpr float kForgeSlotY = 243;
constexpr const char* kForgeAndConfirm = "tap 205 30\nwait 0.5\ntap 335 180\nwait 2.5\n";
const std::string kCheckin = citytest::checkin();
constexpr const char* kRankings = "tap 670 405\nwait 1\ndump\nwait 5\n";
constexpr const char* kWeeklyRace = "tap 720 405\nwait 1\ndump\n";

// A bag panel is 360 x 390, anchored at its centre: its icons stand at their own
// position plus the panel's lower left corner.
constexpr float kBagPanelHalfWidth = 180;
constexpr float kBagPanelHalfHeight = 195;
// The hero screen's equipment tab, 450 x 327 centred at (225, 180), and the slots of the
// worn items by item type, in the tab's own space.
constexpr float kEquipmentTabBottom = 180 - 327 / 2.0f;
struct WornSlot {
    int itemType;
    float x;
    float y;
};
constexpr WornSlot kWornSlots[] = {{1, 386, 247}, {2, 386, 330}, {3, 229, 247}, {4, 229, 156}, {5, 300, 343},
                                   {6, 300, 260}, {7, 229, 300}, {8, 386, 149}, {9, 300, 192}};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
/// True when a Label tagged `tag` shows a text `accepts` takes.
template <typename Accepts>
bool showsLabel(const std::string& dump, int tag, Accepts accepts) {
    for (const testsupport::DumpLine& line : testsupport::dumpLines(dump)) {
        if (!line.is("Label", tag)) continue;
        if (const std::optional<std::string_view> text = line.field("text"); text && accepts(*text)) return true;
    }
    return false;
}
std::string tap(float x, float y) { return "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\n"; }
std::string drag(float fromX, float fromY, float toX, float toY) {
    return testsupport::scriptDrag(fromX, fromY, toX, toY, 8) + "wait 0.5\n";
}

/// The position of the first dump line holding `part`, as written in it; none when no line does.
std::optional<std::pair<float, float>> positionOf(const std::string& dump, const std::string& part) {
    const std::size_t at = dump.find(part);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t lineStart = dump.rfind('\n', at) + 1;
    const testsupport::DumpLine line(std::string_view(dump).substr(lineStart, dump.find('\n', at) - lineStart));
    return testsupport::pointOf(line.pos());
}

/// Where the screen shows the bag icon with `frame` of the bag panel in `view`; none
/// when the panel or the icon is missing.
std::optional<std::pair<float, float>> bagIcon(const std::string& view, const std::string& frame) {
    const std::string bag = dumpSubtree(view, "CardBagView tag=190 ");
    const auto panel = positionOf(bag, "CardBagView tag=190 ");
    const auto icon = positionOf(bag, "frame=\"" + frame + "\"");
    if (!panel || !icon) return std::nullopt;
    return std::make_pair(panel->first - kBagPanelHalfWidth + icon->first,
                          panel->second - kBagPanelHalfHeight + icon->second);
}

/// The saved game as the next start reads it: the character file, the static data and
/// the character's own files, through the game's readers.
struct SavedGame {
    std::unique_ptr<game::PlayerClass> player = std::make_unique<game::PlayerClass>();
    bool loaded = false;

    explicit SavedGame(const std::string& data) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(data);
        files->setAssetsPath(GAME_BINARY_DIR "/assets");
        loaded = game::CharacterFile::load(*player) && game::LoadClass().setPlayer(nullptr, player.get()) &&
                 game::SaveFilesReader::readAll(*player);
        files->setWritablePath("");
        files->setAssetsPath("");
    }
    game::CharObject& character() const { return *player->character; }
    int stat(int code) const { return game::readStat(character(), code); }
    int level() const { return stat(game::CharacterRead::Level); }
    std::int64_t silver() const {
        return std::int64_t{stat(game::CharacterRead::SilverUnits)} * 10000 + stat(game::CharacterRead::SilverRest);
    }
    /// Bag records of a definition (a stack is one record).
    int inBag(int definition) const {
        int count = 0;
        for (const game::ItemObject* item : player->bag) count += item->a.get() == definition;
        return count;
    }
    /// The highest level in the squad.
    int heroLevel() const {
        int level = 0;
        for (game::HeroObject* hero : player->squad)
            level = std::max(level, game::readHeroField(*hero, character(), game::HeroRead::Level));
        return level;
    }
    /// Items the squad wears.
    int worn() const {
        int count = 0;
        for (const game::HeroObject* hero : player->squad) count += static_cast<int>(hero->it.size());
        return count;
    }
    bool wears(int definition) const {
        for (const game::HeroObject* hero : player->squad)
            for (const game::ItemObject* item : hero->it)
                if (item->a.get() == definition) return true;
        return false;
    }
    const game::QuestObjectOpen& quest(int id) const { return *player->questDefs.objectForKey(id); }
};

// An engine test, so the records the readers make are released with its pool.
class FirstHour : public testsupport::EngineTest {
protected:
    /// One step: the script from the loading screen on, at the next step's clock.
    GameRun step(const std::string& script, std::uint32_t seed = kPlayerSeed) {
        next();
        return replay(script, seed);
    }
    /// The device clock of the next step, for the looks that come before it.
    void next() { clock_ += kStepSeconds; }
    /// A step on the current clock, from the folder as it is.
    GameRun replay(const std::string& script, std::uint32_t seed = kPlayerSeed) {
        const GameRun run = character_.run(script, {.clock = clock_, .seed = seed, .more = {"--server", "none"}});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run;
    }
    /// Runs `script`, which ends with a dump, from the kept folder, and gives that dump.
    std::string look(const std::string& script, std::uint32_t seed = kPlayerSeed) {
        character_.restore();
        const std::vector<std::string> dumps = dumpsOf(replay(script, seed).out);
        character_.restore();
        return dumps.empty() ? std::string() : dumps.back();
    }
    SavedGame saved() const { return SavedGame(character_.data()); }

    hosttest::HostTempFolder temp_;
    hosttest::PreparedCharacter character_{temp_};
    std::int64_t clock_ = citytest::kScriptClock - kStepSeconds;
};

TEST_F(FirstHour, ANewPlayerPlaysEveryFirstLoopAndEveryStepIsSaved) {
    // 1. A character made, its first hero wearing the starter sword.
    step(std::string(citytest::kCreateAndEnter) + kHeroScreen + drag(455, 385, 386, 264) + kCloseHeroScreen + kLeave);
    {
        const SavedGame game = saved();
        ASSERT_TRUE(game.loaded);
        EXPECT_EQ(game.level(), 1);
        ASSERT_EQ(game.player->squad.size(), 2u) << "two starter heroes";
        EXPECT_TRUE(game.wears(1)) << "the wooden sword";
        EXPECT_EQ(game.inBag(1), 0);
    }
    const std::int64_t silverAtStart = saved().silver();

    // 2. Campaign stage 1, won with auto battle: the mechanism of the cleared first wave
    // brings the general, whose fall ends the stage.
    character_.keep();
    next();
    const std::string toStage = std::string(citytest::kEnter) + kToStage1 + kAutoBattle + "wait 45\n";
    const std::string cleared = look(toStage + "dump\n");
    const auto mechanism = positionOf(cleared, "kind=31");
    ASSERT_TRUE(mechanism) << "the first wave is cleared in 45 s\n" << cleared;
    // The map's root is centred on the screen: 768 x 448 at (400, 240).
    const std::string general = toStage + tap(mechanism->first + 16, mechanism->second + 16) + kMechanismDialogRow + "wait 90\n";
    const std::string ending = look(general + "dump\n");
    const std::string result = dumpSubtree(ending, "TkRankEnd tag=2049 ");
    ASSERT_FALSE(result.empty()) << ending;
    // The caption's label sits inside its button; the button's own line comes before it.
    const std::size_t caption = result.find("text=\"Nhận thưởng\"");
    const auto button = positionOf(result.substr(result.rfind("MenuItemSprite", caption)), "MenuItemSprite");
    ASSERT_TRUE(button);
    const GameRun stage = replay(general + tap(button->first, button->second) + "dump\n" + kLeave);
    {
        const std::vector<std::string> dumps = dumpsOf(stage.out);
        ASSERT_EQ(dumps.size(), 1u) << stage.out;
        EXPECT_TRUE(has(dumps[0], " city tag=2 ")) << "the result screen's close leads home\n" << dumps[0];
        const SavedGame game = saved();
        ASSERT_TRUE(game.loaded);
        EXPECT_EQ(game.stat(211), 1) << "one campaign stage beaten";
        EXPECT_GT(game.level(), 1) << "the stage's experience";
        EXPECT_GT(game.silver(), silverAtStart);
        EXPECT_GT(game.player->bag.size(), 0u);
    }
    const SavedGame afterStage = saved();

    // 3. Quest 1: accepted, then its button travels to its map; the quest's monster comes on
    // the battle timer and its fall finishes the quest; the claim pays it.
    const GameRun fought = step(std::string(citytest::kEnter) + kQuestList + kQuest1Row + kQuestButton + "dump\n" +
                                    kQuestButton + "wait 2\ndump\nwait 120\n" + kLeave,
                                kQuestSeed);
    {
        const std::vector<std::string> dumps = dumpsOf(fought.out);
        ASSERT_EQ(dumps.size(), 2u) << fought.out;
        EXPECT_TRUE(has(dumps[0], "text=\"Nhận nhiệm vụ thành công\"")) << dumps[0];
        EXPECT_TRUE(has(dumps[1], " play tag=3 ")) << dumps[1];
        EXPECT_TRUE(has(dumps[1], "file=\"map/tmx/mapgame" + std::to_string(kFirstQuestMap) + ".tmx\"")) << dumps[1];
        EXPECT_TRUE(showsLabel(dumps[1], 66,
                               [](std::string_view text) {
                                   return text == "50:00" || (text.size() == 5 && text.starts_with("49:5") &&
                                                              testsupport::allDigits(text.substr(4)));
                               }))
            << "the quest's map runs its 3000-second battle timer\n" << dumps[1];
        const SavedGame game = saved();
        ASSERT_TRUE(game.loaded);
        EXPECT_TRUE(game.quest(kFirstQuest).accepted.get());
        EXPECT_TRUE(game.quest(kFirstQuest).completed.get()) << "the quest's monster fell";
        EXPECT_FALSE(game.quest(kFirstQuest).claimed.get());
    }
    const GameRun claimed = step(std::string(citytest::kEnter) + kQuestList + kQuest1Row + kQuestButton + "dump\n" + kLeave);
    {
        const std::vector<std::string> dumps = dumpsOf(claimed.out);
        ASSERT_EQ(dumps.size(), 1u) << claimed.out;
        EXPECT_TRUE(has(dumps[0], "text=\"Nhận thưởng nhiệm vụ thành công\"")) << dumps[0];
        const SavedGame game = saved();
        ASSERT_TRUE(game.loaded);
        EXPECT_TRUE(game.quest(kFirstQuest).claimed.get());
        EXPECT_EQ(game.silver(), afterStage.silver() + kFirstQuestSilver);
        EXPECT_EQ(game.inBag(kFirstQuestBonusItem), afterStage.inBag(kFirstQuestBonusItem) + 1);
        EXPECT_GT(game.inBag(kQuestPotion), afterStage.inBag(kQuestPotion)) << "three potions";
    }

    // 4. An item the battles dropped, worn by the first hero: dragged from the hero screen's
    // bag onto the slot of its type.
    const game::ItemObject* dropped = nullptr;
    const WornSlot* slot = nullptr;
    {
        const SavedGame game = saved();
        for (const game::ItemObject* item : game.player->bag) {
            const game::ItemObjectOpen* definition = game.player->itemDefs.objectForKey(item->a.get());
            if (!definition || item->a.get() == 1 || definition->p.get() != 0 || definition->k.get() ||
                definition->q.get() || definition->s.get() != 0 || definition->v.get() != 0 ||
                definition->l.get() > 1)
                continue;
            for (const WornSlot& row : kWornSlots)
                if (row.itemType == definition->t.get()) slot = &row;
            if (slot) {
                dropped = item;
                break;
            }
        }
        ASSERT_NE(slot, nullptr) << "the stage dropped a piece the first hero can wear";
        const game::ItemObjectOpen& definition = *game.player->itemDefs.objectForKey(dropped->a.get());
        const int icon = definition.a.get() != 0 ? definition.a.get() : definition.i.get();
        character_.keep();
        next();
        const std::string screen = look(std::string(citytest::kEnter) + kHeroScreen + "dump\n");
        const auto at = bagIcon(screen, "itemicon" + std::to_string(icon) + ".png");
        ASSERT_TRUE(at) << screen;
        const int worn = game.worn();
        replay(std::string(citytest::kEnter) + kHeroScreen +
             drag(at->first, at->second, slot->x, slot->y + kEquipmentTabBottom) + kCloseHeroScreen + kLeave);
        EXPECT_EQ(saved().worn(), worn + 1) << "the dropped piece is worn";
    }

    // 5. A map ticket bought in the shopkeeper's second shop, then sold back into it.
    {
        const SavedGame before = saved();
        const GameRun bought = step(std::string(citytest::kEnter) + kShop2 + kBuyTicket + "dump\n" + kLeave);
        const std::vector<std::string> dumps = dumpsOf(bought.out);
        ASSERT_EQ(dumps.size(), 1u) << bought.out;
        EXPECT_TRUE(has(dumps[0], "text=\"Mua [Vé bản đồ] thành công\"")) << dumps[0];
        const SavedGame after = saved();
        EXPECT_EQ(after.inBag(kTicket), before.inBag(kTicket) + 1);
        EXPECT_EQ(after.silver(), before.silver() - kTicketPrice);

        const auto ticket = bagIcon(dumpSubtree(dumps[0], "ShopView tag=2017 "), "itemicon925.png");
        ASSERT_TRUE(ticket) << dumps[0];
        step(std::string(citytest::kEnter) + kShop2 +
             drag(ticket->first, ticket->second, 300, 200) + "tap 30 450\nwait 0.5\n" + kLeave);
        const SavedGame sold = saved();
        EXPECT_EQ(sold.inBag(kTicket), before.inBag(kTicket));
        EXPECT_GT(sold.silver(), after.silver()) << "the ticket's value is credited";
    }

    // 6. A hero that has levelled: the stage's experience raised the squad.
    EXPECT_GE(saved().heroLevel(), 2);

    // 7. One forge action: the worn pieces packed into equipment boxes, one of which the
    // blacksmith's box forge opens again.
    {
        step(std::string(citytest::kEnter) + kHeroScreen + kUnequipAll + kCloseHeroScreen + kLeave);
        const SavedGame packed = saved();
        const int boxes = packed.inBag(kEquipmentBox);
        ASSERT_GE(boxes, 1) << "the worn pieces are packed";
        EXPECT_EQ(packed.worn(), 0);
        character_.keep();
        next();
        const std::string forge = look(std::string(citytest::kEnter) + kToBlacksmith + kBoxForge + "dump\n");
        const auto box = bagIcon(forge, "itemicon632.png");
        ASSERT_TRUE(box) << forge;
        replay(std::string(citytest::kEnter) + kToBlacksmith + kBoxForge +
             drag(box->first, box->second, kForgeSlotX, kForgeSlotY) + kForgeAndConfirm +
             "tap 30 450\nwait 0.5\n" + kLeave);
        const SavedGame opened = saved();
        EXPECT_EQ(opened.inBag(kEquipmentBox), boxes - 1) << "one box is opened";
        EXPECT_GE(opened.player->bag.size(), packed.player->bag.size()) << "its piece is in the bag in its place";
    }

    // 8. The daily check-in of a character that no account holds asks for the account first.
    {
        character_.keep();
        next();
        const std::string popup = look(std::string(citytest::kEnter) + kCheckin + "dump\n");
        const auto button = positionOf(dumpSubtree(dumpSubtree(popup, "AdsGifttime tag=2041 "), "Menu tag=222 "),
                                       "MenuItemSprite tag=-1 z=0 pos=(");
        ASSERT_TRUE(button) << popup;
        const GameRun asked = replay(std::string(citytest::kEnter) + kCheckin + tap(button->first, 30) + "dump\n" + kLeave);
        const std::vector<std::string> dumps = dumpsOf(asked.out);
        ASSERT_EQ(dumps.size(), 1u) << asked.out;
        EXPECT_TRUE(has(dumps[0], "Bạn cần phải lưu nhân vật. Quay lại mục đăng nhập tài khoản?")) << dumps[0];
    }

    // 9. The rankings and the weekly race, offline and at a new player's level: refused with
    // the level each needs.
    {
        const GameRun shown = step(std::string(citytest::kEnter) + kRankings + kWeeklyRace + kLeave);
        const std::vector<std::string> dumps = dumpsOf(shown.out);
        ASSERT_EQ(dumps.size(), 2u) << shown.out;
        EXPECT_TRUE(has(dumps[0], "text=\"Cần cấp 50 Mở Xếp hạng\"")) << dumps[0];
        EXPECT_FALSE(has(dumps[0], "RankView tag="));
        EXPECT_TRUE(has(dumps[1], "text=\"Cần cấp 20 Mở Xếp hạng\"")) << dumps[1];
        EXPECT_TRUE(saved().loaded) << "every save of the hour loads back";
    }
}

}  // namespace
}  // namespace first_hour_test
