// What every rewarded kill gives the card-slot items: summon cards, treasures, companions
// and ancient books gain experience or training points and level up.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/ControlChatPlay.h"
#include "core/ExperienceCurve.h"
#include "core/FieldCodes.h"
#include "core/GameConstants.h"
#include "core/GuardedCalls.h"
#include "core/ItemObject.h"
#include "core/ItemObjectOpen.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/TextFormat.h"
#include "engine/Log.h"
#include "screens/battle/play.h"

namespace game {
namespace {

constexpr int kSummonCard = 305;
constexpr int kTreasure = 45;
constexpr int kCompanion = 31;
constexpr int kBook = 32;
constexpr int kSummonCardCap = 90;
// Compared with > where the summon card's cap is compared with <, so both kinds stop growing at
// level 90.
constexpr int kCompanionCap = 89;
constexpr int kCardsServed = 3;
constexpr int kMostCardAmount = 5000;
// A larger training amount is cut down to this, whereas an amount above kMostCardAmount is refused
// outright.
constexpr int kMostTrainingAmount = 150;
constexpr int kCardText = 122;
constexpr int kCompanionText = 284;

/// The level and, where the kind has one, the cap of a growth item, read and verified.
struct GrowthState {
    int level = 0;
    // Stays 0 when the kind is read without a cap; only trainItems asks for it.
    int cap = 0;
};

enum class Grow { Gained, LevelledUp, Tampered };

// The item's check words and the definition's checksum must hold before any field is read, and
// each value read is confirmed once more. An empty result makes the callers stop without leaving
// the battle.
std::optional<GrowthState> readGrowth(ActionDelegate& host, ItemObject& item, const ItemObjectOpen& definition,
                                      const CharObject& character, bool hasCap) {
    if (!checkWordsHold(item) ||
        definition.staticCheck.get() != getStaticCk(kStaticItem, &definition, nullptr, nullptr, nullptr, nullptr, nullptr))
        return std::nullopt;
    GrowthState state;
    state.level = readItemField(item, character, ItemCode::FirstOptionCode);
    if (!itemFieldIs(item, character, ItemCode::FirstOptionCode, state.level)) return std::nullopt;
    if (hasCap) {
        // The cap is the value of the second option line; the level and the experience are the
        // code and the value of the first.
        state.cap = readItemField(item, character, ItemCode::FirstOptionValue + 1);
        if (!itemFieldIs(item, character, ItemCode::FirstOptionValue + 1, state.cap)) return std::nullopt;
    }
    (void)host;
    return state;
}

/// The need of the item's level from the character's curve; none when it does not validate.
std::optional<int> curveNeed(const CharObject& character, int level) {
    const int need = getExp(level, expCheck(level));
    if (x9e(&character, level, need, level + need) != 0) return std::nullopt;
    return need;
}

/// Adds `gain` to the item's experience and levels it once when it reaches `need`.
Grow grow(ItemObject& item, const CharObject& character, int level, int gain, int need) {
    const int before = readItemField(item, character, ItemCode::FirstOptionValue);
    // Each write to the first option line stands between taking its term out and putting it back.
    // A new write to that line has to keep this pairing.
    takeOutItemLineTerm(item, 0);
    writeItemField(item, character, ItemCode::FirstOptionValue, before + gain);
    putBackItemLineTerm(item, 0);
    if (readItemField(item, character, ItemCode::FirstOptionValue) != before + gain) return Grow::Tampered;
    Grow result = Grow::Gained;
    // With 480 experience, a gain of 40 and a need of 500, the item goes up one level and starts
    // again at 0. A gain worth several levels still gives one.
    if (before + gain >= need) {
        // The surplus is not carried over.
        takeOutItemLineTerm(item, 0);
        writeItemField(item, character, ItemCode::FirstOptionCode, level + 1);
        writeItemField(item, character, ItemCode::FirstOptionValue, 0);
        putBackItemLineTerm(item, 0);
        if (readItemField(item, character, ItemCode::FirstOptionCode) != level + 1) return Grow::Tampered;
        result = Grow::LevelledUp;
    }
    // Reached only when the values read back match what was written. Without it the next kill's
    // readGrowth would find old check words and refuse the item.
    storeCheckWords(item);
    return result;
}

}  // namespace

// The number that must come with an amount: the update methods work it out again and ignore the
// kill if it differs. The product is taken as unsigned, so a large one wraps.
int play::growthCheck(int amount) {
    const auto* k = constants::kGrowthCheck;
    return static_cast<int>(k[0] * static_cast<std::uint32_t>(amount) + k[1]);
}

void play::updatePetThe(MonterObject*, int amount, int check) {
    if (check != growthCheck(amount) || amount < 1 || amount > kMostCardAmount) return;
    PlayerClass& player = *getPlayer();
    const CharObject& hero = *character();
    int visited = 0;
    // A copy: a tampered item leaves the battle, which saves.
    const engine::RefVector<ItemObject> slots = player.cardSlots;
    for (ItemObject* item : slots) {
        const ItemObjectOpen* definition = player.itemDefs.objectForKey(item->a.get());
        if (!definition || definition->t.get() != kSummonCard) continue;
        const std::optional<GrowthState> state = readGrowth(*this, *item, *definition, hero, false);
        // One item that fails ends the pass, so the cards behind it gain nothing from this kill.
        if (!state) return;
        // Counted before the level is looked at, so a card already at its cap still takes one of
        // the three places.
        ++visited;
        if (state->level < kSummonCardCap) {
            // An amount of 2500 gives 25 + 30 = 55 plus a random share of 25, cut to a whole
            // number. The inner division drops the rest, so 2599 also gives 55 for the fixed part.
            const int gain = static_cast<int>(RandomDraws::fraction() * static_cast<float>(amount) / 100.0f +
                                              static_cast<float>(amount / 100 + 30));
            if (chatFeed_) chatFeed_->addChat(4, formatText("Nhận %d kinh nghiệm triệu hồi", gain));
            const std::optional<int> need = curveNeed(hero, state->level);
            if (!need) return leaveOnTamper();
            // Cards need only a small part of the curve: a need of 10000 becomes 100 here, while
            // trainItems multiplies it by 100.
            const Grow grown = grow(*item, hero, state->level, gain, *need / 200 + 50);
            if (grown == Grow::Tampered) return leaveOnTamper();
            if (grown == Grow::LevelledUp && chatFeed_) {
                const int level = state->level + 1;
                chatFeed_->addChat(5, definition->name.str());
                chatFeed_->addChat(5, formatText("lên cấp %d", level));
                if (level > 29)
                    chatFeed_->addChat(5, formatText("%s %s", getText(kCardText).c_str(), definition->name.c_str()));
            }
        }
        if (visited == kCardsServed) return;
    }
}

void play::updateSkillKybao(MonterObject*, int amount, int check) {
    if (check != growthCheck(amount) || amount < 1) return;
    trainItems(kTreasure, std::min(amount, kMostTrainingAmount), 1, "Nhận %d Điểm tu luyện kỳ bảo", "Kỳ bảo lên cấp %d", true);
}

void play::updateSkillCotich(MonterObject*, int amount, int check) {
    if (check != growthCheck(amount) || amount < 1) return;
    trainItems(kBook, std::min(amount, kMostTrainingAmount), 4, "Nhận %d Điểm tu luyện cổ tịch", "Cổ tịch lên cấp %d", false);
}

// Serves the items of one type in slot order, at most before + 1 of them: two for kTreasure, five
// for kBook.
void play::trainItems(int type, int a, int before, const char* gainLine, const char* levelLine, bool logNeed) {
    PlayerClass& player = *getPlayer();
    const CharObject& hero = *character();
    int seen = 0;
    const engine::RefVector<ItemObject> slots = player.cardSlots;
    for (ItemObject* item : slots) {
        const ItemObjectOpen* definition = player.itemDefs.objectForKey(item->a.get());
        if (!definition || definition->t.get() != type) continue;
        const std::optional<GrowthState> state = readGrowth(*this, *item, *definition, hero, true);
        if (!state) return;
        // Counts the verified items of this type ahead of this one, those at their cap included.
        const int earlier = seen++;
        if (state->level >= state->cap) continue;
        // Between one and two times a: 100 gives 100 plus a random share of 100.
        const int gain = static_cast<int>(static_cast<float>(a) + RandomDraws::fraction() * static_cast<float>(a));
        if (chatFeed_) chatFeed_->addChat(4, formatText(gainLine, gain));
        const std::optional<int> need = curveNeed(hero, state->level);
        if (!need) return leaveOnTamper();
        if (logNeed) engine::log("------------epx max = %d", *need * 100);
        const Grow grown = grow(*item, hero, state->level, gain, *need * 100);
        if (grown == Grow::Tampered) return leaveOnTamper();
        if (grown == Grow::LevelledUp && chatFeed_) chatFeed_->addChat(5, formatText(levelLine, state->level + 1));
        // Tested only after an item was trained. With before = 1 and the second item at its cap,
        // the third is still trained, and then the walk ends.
        if (earlier >= before) return;
    }
}

void play::updatePetE(MonterObject*, int amount, int check) {
    if (check != growthCheck(amount) || amount < 1 || amount > kMostCardAmount) return;
    PlayerClass& player = *getPlayer();
    const CharObject& hero = *character();
    // Walks the live list without a copy. That works because each path past the type test returns,
    // so the loop never goes on after a call that could change the slots.
    for (ItemObject* item : player.cardSlots) {
        const ItemObjectOpen* definition = player.itemDefs.objectForKey(item->a.get());
        if (!definition || definition->t.get() != kCompanion) continue;
        // Only the first companion is served.
        const engine::RefPtr<ItemObject> companion(item);
        const std::optional<GrowthState> state = readGrowth(*this, *item, *definition, hero, false);
        if (!state || state->level > kCompanionCap) return;
        // The added 1 keeps the gain from being 0 for small amounts: 1000 gives 1 plus a random
        // share of 5.
        const int gain = static_cast<int>(RandomDraws::fraction() * static_cast<float>(amount) / 200.0f + 1.0f);
        if (chatFeed_) chatFeed_->addChat(4, formatText("Nhận %d kinh nghiệm đồng hành", gain));
        const std::optional<int> need = curveNeed(hero, state->level);
        if (!need) return leaveOnTamper();
        const Grow grown = grow(*item, hero, state->level, gain, *need / 200 + 50);
        if (grown == Grow::Tampered) return leaveOnTamper();
        if (grown != Grow::LevelledUp) return;
        const int level = state->level + 1;
        // Done before the test for the chat feed, so the grade rises even when there is nowhere to
        // announce it.
        raiseCompanionGrade(*item, level);
        if (!chatFeed_) return;
        chatFeed_->addChat(5, definition->name.str());
        chatFeed_->addChat(5, formatText("lên cấp %d", level));
        if (level == 30) chatFeed_->addChat(5, formatText("%s %s", definition->name.c_str(), getText(kCompanionText).c_str()));
        return;
    }
}

void play::raiseCompanionGrade(ItemObject& item, int level) {
    const CharObject& hero = *character();
    // Levels 30, 50 and 70 open the fifth, sixth and seventh option lines.
    struct GradeStep {
        int level;
        int line;
    };
    constexpr GradeStep kSteps[] = {{30, 4}, {50, 5}, {70, 6}};
    // The tier starts from the item's present value and rises by one at most per call, as a level
    // matches only one step.
    int grade = readItemField(item, hero, ItemCode::Tier);
    // A step counts only when its option line holds a code above 0; at level 50 with an empty
    // sixth line the tier does not rise.
    for (const GradeStep& step : kSteps)
        if (level == step.level && readItemField(item, hero, ItemCode::FirstOptionCode + step.line) > 0) ++grade;
    // Tiers run 1, 2, 3 and then jump to 10: a rise from 3 gives 4 and is stored as 10, and a rise
    // from 10 falls back to 10.
    if (grade > 3) grade = 10;
    writeItemField(item, hero, ItemCode::Tier, grade);
    // grow has already stored the check words, but the tier was written after that, so they are
    // stored again to match the item.
    storeCheckWords(item);
}

}  // namespace game
