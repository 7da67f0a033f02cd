/*
 * Builds the cloud upload from two sources: the save files as they are on the device, and a
 * summary of numbers read from the character in memory. send collects both and passes them to
 * saveDataOnline. Where a check on a summary value fails, the value still goes out, but negated.
 */
#include "online/CloudSaveUpload.h"

#include <cmath>
#include <limits>

#include "core/CaseDelegate.h"
#include "core/CharObject.h"
#include "core/CombatPowerCheck.h"
#include "core/ExperienceCurve.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedAccess.h"
#include "core/PlayerClass.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "online/CloudFiles.h"

namespace game {
namespace {

// Packs week and points into one number: week 12 with 345 points becomes 120345.
constexpr std::int32_t kRaceWeekFactor = 10000;

/// Negation as 32-bit wrapping, so the most negative value stays itself instead of overflowing.
std::int32_t negated(std::int32_t value) { return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value)); }

std::int32_t wrappingSum(std::int32_t a, std::int32_t b, std::int32_t factor) {
    // Computed unsigned, where overflow wraps in a defined way; signed overflow would be
    // undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) +
                                     static_cast<std::uint32_t>(b) * static_cast<std::uint32_t>(factor));
}

/// Experience into the level in percent, in single precision and truncated; 0 when the
/// level needs no experience (or the curve refuses), so no division by zero goes out.
std::int32_t levelProgress(std::int32_t experience, std::int32_t needed) {
    if (needed <= 0) return 0;
    // Experience 50 of 200 gives 25, and 1 of 3 gives 33.
    const float percent = static_cast<float>(experience) * 100.0f / static_cast<float>(needed);
    // Converting a float outside the int range is undefined, so such values are clamped to the
    // nearer limit instead.
    if (!(percent > static_cast<float>(std::numeric_limits<std::int32_t>::min()) &&
          percent < static_cast<float>(std::numeric_limits<std::int32_t>::max()))) {
        return percent > 0.0f ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(std::trunc(percent));
}

}  // namespace

std::vector<std::string> CloudSaveUpload::readFiles(PlayerClass& player) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<std::string> texts;
    texts.reserve(CloudFiles::kCount);
    for (std::size_t i = 0; i < CloudFiles::kCount; ++i) {
        // Overwrites the player's shared text on each pass; afterwards it holds the last file's
        // name.
        player.sharedText.set(CloudFiles::fileName(i));
        const std::string path = files->writablePathFor(player.sharedText.str());
        // The character record is read without asking whether it exists; the other files are
        // looked up first.
        const bool read = i == CloudFiles::kCharacterIndex || (!path.empty() && files->isFileExist(path));
        // A missing file still adds an empty text, which keeps each position in step with its
        // member name.
        texts.push_back(read && !path.empty() ? files->getStringFromFile(path) : std::string());
    }
    return texts;
}

UploadSummary CloudSaveUpload::summarize(GameplayDelegate& services, CharObject& c) {
    const auto read = [&](int code) {
        return services.gsxxxxxxxxxxxxt(code, &c, kGuardedReadPlaceholder, accessorCheck(code, kGuardedReadPlaceholder));
    };
    const bool hasCharacter = c.ver.get() >= 1;
    const bool wordsHold = c.ck.get() == static_cast<std::uint32_t>(services.getData2Ck(&c));

    UploadSummary s;
    // Below version 1 these fields keep the defaults of UploadSummary.
    if (hasCharacter) {
        s.lv1 = read(CharacterRead::Level);
        // Needs lv1 from the line above, since the level selects the experience required.
        s.vl1_4 = levelProgress(read(CharacterRead::Experience), services.getExp(s.lv1, expCheck(s.lv1)));
        s.dv1_1 = read(CharacterRead::Rebirths);
        s.dv1_2 = read(CharacterRead::Premium);
        s.dv1_3 = read(CharacterRead::HonourFirst);
        s.dv1_4 = read(CharacterRead::HonourSecond);
    }
    s.vl1_1 = read(CharacterRead::BattleArray);
    s.vl1_2 = c.mout.get();
    s.vl1_3 = c.cas.get();
    s.vl1_5 = c.cntd.get();
    s.tcreate1 = c.tc.get();
    s.charidrd1 = c.idr.get();
    s.xver1 = c.ver.get();
    s.dv1_0 = c.hig.get();
    // A combat power of 5200 whose check value disagrees is sent as -5200.
    s.dv1_6 = c.lcck.get() == combatPowerCheck(c.lc.get()) ? c.lc.get() : negated(c.lc.get());
    s.dv1_7 = static_cast<std::int32_t>(c.hti.get());
    const std::int32_t week = read(CharacterRead::RaceWeek);
    const bool weekHolds =
        services.gsxxxxxxxxxxxxtck(CharacterRead::RaceWeek, &c, week, accessorCheck(CharacterRead::RaceWeek, week));
    const std::int32_t race = wrappingSum(read(CharacterRead::RacePoints), week, kRaceWeekFactor);
    // Either failure is enough to turn 120345 into -120345: the week's own check or the
    // character's check word.
    s.dv1_8 = weekHolds && wordsHold ? race : negated(race);
    s.dv1_9 = wordsHold ? read(CharacterRead::SummonCounter) : negated(read(CharacterRead::SummonCounter));
    s.dv1_10 = wordsHold ? read(CharacterRead::RewardCounter) : negated(read(CharacterRead::RewardCounter));
    return s;
}

void CloudSaveUpload::send(CaseDelegate& cases, GameplayDelegate& services, PlayerClass& player, int types) {
    if (!player.character) {
        engine::logTagged("upload", "no character record; nothing is sent");
        return;
    }
    CharObject& c = *player.character;
    const std::vector<std::string> files = readFiles(player);
    const UploadSummary s = summarize(services, c);
    // summarize does not set dv1_11 and dv1_12, so they go out with their defaults. The order has
    // to match the long int list of saveDataOnline, where a swap would compile unnoticed.
    cases.saveDataOnline(types, player.xuser.str(), player.xpass.str(), c.aid.get(), c.name.str(), s.lv1, s.vl1_1,
                         s.vl1_2, s.vl1_3, s.vl1_4, s.vl1_5, s.tcreate1, s.charidrd1, s.xver1, s.dv1_0, s.dv1_1,
                         s.dv1_2, s.dv1_3, s.dv1_4, s.dv1_6, s.dv1_7, s.dv1_8, s.dv1_9, s.dv1_10, s.dv1_11, s.dv1_12,
                         files);
}

}  // namespace game
