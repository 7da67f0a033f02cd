#include "online/SupportCodeRunner.h"

#include <cstdint>

#include "core/CharObject.h"
#include "core/CrossSums.h"
#include "core/CurrencyGuard.h"
#include "core/Checksums.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedAccess.h"
#include "core/ItemObject.h"
#include "core/PlayerClass.h"
#include "core/SaveFileNames.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "items/FactoryChecks.h"
#include "online/CheckinGrant.h"

namespace game {
namespace {

constexpr const char* kTag = "support";
constexpr int kTierCode = 50;
constexpr int kFirstValueCode = 11;
constexpr int kFirstLineCode = 31;
constexpr std::int64_t kClockAheadSeconds = 1'000'000;

using Spec = SupportCodeRunner::ItemSpec;

struct FixedItemRow {
    int si;
    Spec spec;
};

/// Items with fixed lines; a code with several rows creates them in this order.
constexpr std::array<FixedItemRow, 17> kFixedItems{{
    {27, {181, 10, 0, false, 0, {{{41000, 6}, {158, 100}, {159, 100}, {161, 3}, {185, 5}, {163, 1}}}, 6}},
    {28, {182, 10, 0, false, 0, {{{177, 29}, {176, 49}, {328, 14}, {10010, 1}, {10013, 1}, {10302, 1}}}, 6}},
    {28, {233, 10, 0, false, 0, {{{10235, 1}, {10010, 3}, {10236, 1}, {10013, 3}, {10302, 3}, {10237, 1}}}, 6}},
    {28, {238, 10, 0, false, 0, {{{3158, 18}, {3159, 18}, {3182, 18}, {10010, 3}, {3185, 3}, {10302, 3}}}, 6}},
    {29, {182, 10, 0, false, 0, {{{176, 49}, {177, 29}, {10014, 1}, {10013, 1}, {10211, 1}, {10014, 1}}}, 6}},
    {30, {45, 2, 4, false, 0, {{{158, 200}, {45, 25}, {163, 2}, {39, 15}, {173, 30}, {176, 15}}}, 6}},
    {37, {182, 15, 0, false, 0, {}, 0}},
    {42, {235, 0, 0, false, 0, {{{361, 111}}}, 1}},
    {42, {235, 0, 0, false, 0, {{{361, 112}}}, 1}},
    {42, {235, 0, 0, false, 0, {{{361, 113}}}, 1}},
    {42, {235, 0, 0, false, 0, {{{361, 114}}}, 1}},
    {215, {215, 0, 0, true, 0, {{{161, 3}, {154, 5}, {155, 5}, {158, 30}, {1315, 3}}}, 5}},
    {231, {231, 10, 0, false, 0, {{{90, 0}, {32000, 4}, {31600, 4}, {31200, 4}, {31100, 3}, {31500, 3}}}, 6}},
    {241, {241, 0, 0, true, 0, {}, 0}},
    {663, {663, 0, 0, false, 0, {{{241, 0}}}, 1}},
    {901, {558, 0, 0, false, 0, {{{1, 0}, {1, 3}}}, 2}},
    {999, {999, 0, 0, true, 0, {{{50, 0}}}, 1}},
}};

/// Storage chests by the code 1041's "mo"; 10 removes all four in this order.
constexpr std::array<std::pair<int, int>, 4> kChestsByParameter{{{101, 2}, {102, 22}, {103, 22222}, {104, 2222}}};
constexpr int kAllChests = 10;

constexpr int kRecountItem = 231;
constexpr int kTierAllLines = 10;

std::uint32_t nowSeconds() { return static_cast<std::uint32_t>(engine::Clock::deviceSeconds()); }

}  // namespace

SupportCodeRunner::Result SupportCodeRunner::run(int si, int mo, int mon) {
    Result result;
    const SupportCodeRow* row = findSupportCode(si);
    CharObject* c = player_.character.get();
    if (!row) return result;
    if (!c) {
        engine::logTagged(kTag, "support code %d without a character", si);
        result.outcome = Outcome::NotCarriedOut;
        return result;
    }
    result.outcome = Outcome::Done;
    switch (row->effect) {
        case SupportEffect::ReleasePrison:
            releasePrison(result);
            break;
        case SupportEffect::ClockAhead:
            c->hti.set(static_cast<std::uint32_t>(nowSeconds() + static_cast<std::uint32_t>(kClockAheadSeconds)));
            resealCharacter(*c);
            break;
        case SupportEffect::HonourGrant:
            grantHonour();
            break;
        case SupportEffect::TrueQiGrant:
            grantTrueQi();
            break;
        case SupportEffect::RecountTier:
            result.outcome = recountTier();
            break;
        case SupportEffect::FixedItems:
            result.outcome = fixedItems(si);
            break;
        case SupportEffect::ParameterItem:
            result.outcome = parameterItem(si, mo, mon);
            break;
        case SupportEffect::BoostLineSix:
            result.outcome = boostLineSix();
            break;
        case SupportEffect::NumberedItems:
            result.outcome = numberedItems();
            break;
        case SupportEffect::CheckinTotal:
            setCheckinTotal();
            break;
        case SupportEffect::ResetAttackCells:
            // The stored cells themselves, not the guarded form: the server's repair of a broken pair.
            c->matk.set(0);
            c->mrou.set(1);
            break;
        case SupportEffect::AllowCheckin:
            c->tinv.set(0);
            break;
        case SupportEffect::ClearSerial:
            c->idr.set(0);
            c->lmr.set(computeLmr(*c));  // idr is a term of the whole sum
            break;
        case SupportEffect::RemoveChests:
            removeChests(mo);
            break;
        default:
            engine::logTagged(kTag, "support code %d is not carried out on this device", si);
            result.outcome = Outcome::NotCarriedOut;
            break;
    }
    return result;
}

void SupportCodeRunner::releasePrison(Result& result) {
    CharObject& c = *player_.character;
    c.hti.set(nowSeconds());
    resealCharacter(c);
    result.travelToCity = true;
}

void SupportCodeRunner::removeChests(int mo) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const int characterId = player_.character->id.get();
    for (const auto& [parameter, chest] : kChestsByParameter) {
        if (mo != kAllChests && mo != parameter) continue;
        const std::string path = files->writablePathFor(SaveFileNames::chestFile(characterId, chest));
        if (!path.empty() && files->isFileExist(path) && !files->removeFile(path))
            engine::logTagged(kTag, "chest %d: its file could not be removed", chest);
    }
}

void SupportCodeRunner::grantHonour() {
    constexpr int kAmount = 2000;
    CharObject& c = *player_.character;
    for (const auto& [kind, term] : {std::pair{kCurrencyHonourFirst, LmrTerm::HonourFirst},
                                     std::pair{kCurrencyHonourSecond, LmrTerm::HonourSecond}}) {
        takeOutLmrTerm(c, term);
        services_.x7m21g42(kind, kAmount, currencyCheck(kind, kAmount, kReasonSupportHonour), kReasonSupportHonour);
        putBackLmrTerm(c, term);
    }
}

void SupportCodeRunner::grantTrueQi() {
    constexpr int kAmount = 10000;
    services_.x7m21g42(kCurrencyTrueQi, kAmount, currencyCheck(kCurrencyTrueQi, kAmount, kReasonSupportTrueQi),
                       kReasonSupportTrueQi);
}

SupportCodeRunner::Outcome SupportCodeRunner::fixedItems(int si) {
    for (const FixedItemRow& row : kFixedItems)
        if (row.si == si && !createItem(row.spec)) return Outcome::Stopped;
    return Outcome::Done;
}

SupportCodeRunner::Outcome SupportCodeRunner::parameterItem(int si, int mo, int mon) {
    Spec spec;
    switch (si) {
        case 232:
            spec = {232, 10, 0, false, 0, {{{5, 0}, {static_cast<int>(31000u + 100u * static_cast<unsigned>(mo)), 5}}}, 2};
            break;
        case 235:
            spec = {235, 0, 0, false, mo, {}, 0};
            break;
        case 237:
            // Line 2 keeps its roll: only lines 1, 3, 4 and 5 are set below.
            spec = {237, 10, 0, true, 0, {}, 0};
            break;
        case 931:
            spec = {931, 0, 0, mo != 0, mon, {}, 0};
            break;
        case 3435: {
            const int fourth = mo >= 1 && mo <= 4 ? 1320 + mo : 1319;
            spec = {235, 10, 0, false, 0, {{{0, 0}, {0, 0}, {362, 49}, {fourth, 3}}}, 4};
            break;
        }
        default:
            return Outcome::NotCarriedOut;
    }
    if (si != 237) return createItem(spec) ? Outcome::Done : Outcome::Stopped;

    ItemObject* item = nullptr;
    if (!createItem(spec, &item)) return Outcome::Stopped;
    if (!item) return Outcome::Done;
    const Line third{static_cast<int>(147u + static_cast<unsigned>(mo)), 100};
    const bool written = writeLine(*item, 1, {41000, 1}) && writeLine(*item, 3, third) && writeLine(*item, 4, third) &&
                         writeLine(*item, 5, {163, 1});
    resealItem(*item);
    return written ? Outcome::Done : Outcome::Stopped;
}

SupportCodeRunner::Outcome SupportCodeRunner::recountTier() {
    for (ItemObject* item : player_.bag) {
        if (item->a.get() != kRecountItem) continue;
        if (!writeLine(*item, 1, {90, 0})) return Outcome::Stopped;
        int tier = 1;
        for (int line = 5; line <= 7; ++line) {
            const std::optional<Line> read = readLine(*item, line);
            if (!read) return Outcome::Stopped;
            if (read->code > 0) ++tier;
        }
        if (!writeTier(*item, tier > 3 ? kTierAllLines : tier)) return Outcome::Stopped;
        resealItem(*item);
    }
    return Outcome::Done;
}

SupportCodeRunner::Outcome SupportCodeRunner::boostLineSix() {
    constexpr int kItem = 430;
    constexpr int kOldCode = 3147;
    constexpr int kNewCode = 186;
    constexpr int kBonus = 100;
    for (ItemObject* item : player_.bag) {
        if (item->a.get() != kItem) continue;
        const std::optional<Line> line = readLine(*item, 6);
        if (!line) return Outcome::Stopped;
        if (line->code != kOldCode) continue;
        if (!writeLine(*item, 6, {kNewCode, line->value + kBonus})) return Outcome::Stopped;
        resealItem(*item);
    }
    return Outcome::Done;
}

SupportCodeRunner::Outcome SupportCodeRunner::numberedItems() {
    constexpr int kItem = 959;
    constexpr int kCount = 5;
    constexpr int kFourthValue = 12332;
    for (int n = 1; n <= kCount; ++n) {
        ItemObject* item = nullptr;
        if (!createItem({kItem, 0, 0, true, 0, {}, 0}, &item)) return Outcome::Stopped;
        if (!item) continue;
        const bool written = writeLineValue(*item, 1, n) && writeLineValue(*item, 4, kFourthValue);
        resealItem(*item);
        if (!written) return Outcome::Stopped;
    }
    return Outcome::Done;
}

void SupportCodeRunner::setCheckinTotal() {
    constexpr int kTotal = 3000;
    CharObject& c = *player_.character;
    c.cas.set(kTotal);
    resealCharacter(c);
    CheckinGrant::markAchievements(services_, kTotal);
}

std::optional<SupportCodeRunner::Line> SupportCodeRunner::readLine(ItemObject& item, int line) {
    CharObject* c = player_.character.get();
    const auto read = [&](int code) {
        const int scaled = code * kItemScale;
        return services_.gxxxxxxxxxxxxt(code, scaled, &item, c, itemReadCheck(code, scaled, item.a.get()));
    };
    const int code = read(kFirstLineCode + line - 1);
    const int value = read(kFirstValueCode + line - 1);
    if (code == kGuardSentinel || value == kGuardSentinel) return std::nullopt;
    return Line{code, value};
}

bool SupportCodeRunner::writeLineValue(ItemObject& item, int line, int value) {
    const int code = kFirstValueCode + line - 1;
    const int scaled = code * kItemScale;
    return services_.sxxxxxxxxxxxxt(code, scaled, &item, value * kItemScale,
                                    itemWriteCheck(code, scaled, value, item.a.get())) != kGuardSentinel;
}

bool SupportCodeRunner::createItem(const ItemSpec& spec, ItemObject** made) {
    ItemObjectOpen* definition = player_.itemDefs.objectForKey(spec.definitionId);
    if (!definition) {
        engine::logTagged(kTag, "item %d has no definition", spec.definitionId);
        return true;
    }
    constexpr int kLevel = 1;
    const int rollMode = spec.maxRolls ? 1 : 0;
    ItemObject* item = services_.newItem(definition, kLevel, 0, 0, false, spec.sub, rollMode,
                                         newItemFirstCheck(spec.sub, kLevel, rollMode, spec.definitionId), spec.element,
                                         newItemSecondCheck(spec.element));
    if (!item) return true;  // no room in the bag: the row goes on
    if (made) *made = item;
    services_.addFridx(item, kAcquisitionSource, addFridxCheck(spec.definitionId, kAcquisitionSource));
    bool written = spec.tier == 0 || writeTier(*item, spec.tier);
    for (int line = 1; written && line <= spec.lineCount; ++line)
        written = writeLine(*item, line, spec.lines[static_cast<std::size_t>(line - 1)]);
    resealItem(*item);
    return written;
}

bool SupportCodeRunner::writeLine(ItemObject& item, int line, Line value) {
    const auto write = [&](int code, int v) {
        const int scaled = code * kItemScale;
        return services_.sxxxxxxxxxxxxt(code, scaled, &item, v * kItemScale,
                                        itemWriteCheck(code, scaled, v, item.a.get())) != kGuardSentinel;
    };
    return write(kFirstLineCode + line - 1, value.code) && write(kFirstValueCode + line - 1, value.value);
}

bool SupportCodeRunner::writeTier(ItemObject& item, int tier) {
    const int scaled = kTierCode * kItemScale;
    return services_.sxxxxxxxxxxxxt(kTierCode, scaled, &item, tier * kItemScale,
                                    itemWriteCheck(kTierCode, scaled, tier, item.a.get())) != kGuardSentinel;
}

void SupportCodeRunner::resealItem(ItemObject& item) {
    item.u.set(itemThirdCheck(item));  // covers the option lines just written
    item.ck.set(static_cast<std::uint32_t>(services_.getItemCk2(&item)));
    item.ck4.set(static_cast<std::uint32_t>(services_.getItemCk4(&item)));
}

void SupportCodeRunner::resealCharacter(CharObject& character) {
    character.ck.set(static_cast<std::uint32_t>(services_.getData2Ck(&character)));
    character.ck4.set(static_cast<std::uint32_t>(services_.getData4Ck(&character)));
}

}  // namespace game
