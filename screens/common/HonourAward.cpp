#include "screens/common/HonourAward.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/CharObject.h"
#include "core/Checksums.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/FieldCodes.h"
#include "core/GuardedCalls.h"
#include "core/PlayerClass.h"
#include "core/RandomDraws.h"
#include "core/WorldObject.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr int kFeedKind = 4;
/// Maps of this type and above count the honour won on them.
constexpr int kCountingMapType = 5;
constexpr int kWorldCounterCap = 1'000'000'000;

}  // namespace

void HonourAward::addDanhvong(int kind, int amount, bool randomise, WorldObject* world) {
    if (!checksHold(world)) {
        host_.leave();
        return;
    }
    if (world->t.get() >= kCountingMapType) {
        world->counter.set(std::min(world->counter.get() + 1, kWorldCounterCap));
        world->progressCheck.set(getWorldCk(world));
    }
    if (amount > kMostPerAward) return;
    lastAward_ = amount;
    if (rule_.needsTrustedClient && !player_.trustedClient.get()) {
        host_.feedLine(kFeedKind, "Không nhận được điểm vinh dự");
        return;
    }
    CharObject& character = *player_.character;
    const int first = readStat(character, CharacterRead::HonourFirst);
    const int second = readStat(character, CharacterRead::HonourSecond);
    lastAward_ = rule_.inProgressMark;
    if (randomise) {
        const int m = static_cast<int>(RandomDraws::fraction() * static_cast<float>(amount));
        if (m != 0 && m <= amount) amount = m;
    }
    struct HonourKind {
        int kind;
        int currency;
        int balance;
        LmrTerm term;
        const char* full;
    };
    const std::array<HonourKind, 2> kinds{{
        {kHonourWorldMap, kCurrencyHonourFirst, first, LmrTerm::HonourFirst, "Vinh dự võ lâm đã đạt tối đa"},
        {kHonourLeader, kCurrencyHonourSecond, second, LmrTerm::HonourSecond, "Vinh dự thủ lĩnh đã đạt tối đa"},
    }};
    bool known = false;
    for (const HonourKind& honour : kinds) {
        if (honour.kind != kind) continue;
        known = true;
        if (honour.balance > kHonourCap) {
            host_.feedLine(kFeedKind, honour.full);
            amount = 0;
            break;
        }
        if (amount > 0) {
            takeOutLmrTerm(character, honour.term);
            guard_.x7m21g42(&character, honour.currency, amount, currencyCheck(honour.currency, amount, kReasonGain),
                            kReasonGain);
            putBackLmrTerm(character, honour.term);
        }
    }
    if (!known) amount = 0;
    game::storeCheckWords(character);
    const long long total =
        static_cast<long long>(readStat(character, CharacterRead::HonourFirst)) + readStat(character, CharacterRead::HonourSecond);
    if (total != static_cast<long long>(first) + second + amount) {
        engine::logTagged("honour", "honour award failed its check");
        if (rule_.leavesOnMismatch) host_.leave();
        return;
    }
    std::array<char, 256> line{};
    std::snprintf(line.data(), line.size(), "[HT]%s %d %s %s", text(279).c_str(), amount, text(192).c_str(),
                  text(kind).c_str());
    host_.feedLine(kFeedKind, line.data());
    lastAward_ = amount;
}

bool HonourAward::checksHold(const WorldObject* world) const {
    const CharObject* character = player_.character.get();
    if (character == nullptr || world == nullptr) return false;
    return checkWordsHold(*character) &&
           world->staticCheck.get() == getStaticCk(kStaticWorld, nullptr, nullptr, nullptr, nullptr, world, nullptr) &&
           world->progressCheck.get() == getWorldCk(world);
}

std::string HonourAward::text(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < player_.texts.size() ? player_.texts[static_cast<std::size_t>(id)] : "";
}

}  // namespace game
