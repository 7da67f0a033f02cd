/*
 * Decides what a press of Play leads to by running a fixed chain of steps; a step returns nothing
 * to pass, or an outcome that ends the run. The steps share the player record, and level_ and
 * counterAtStart_ carry values from one to another. When the date window needs the server, the run
 * ends with AskDate, the caller answers through takeDateReply() or takeDateFailure(), and a new
 * run starts from the top. The record's check words are tested at three points along the chain, so
 * a mismatch that arises midway is still caught.
 */
#include "screens/start/PlayChecks.h"

#include "core/ArchiObjectOpen.h"
#include "core/CharacterChecks.h"
#include "core/CharacterFile.h"
#include "core/Checksums.h"
#include "core/CrossSums.h"
#include "core/FieldCodes.h"
#include "core/GameplayDelegate.h"
#include "core/GuardedAccess.h"
#include "core/QuestObjectOpen.h"
#include "core/RandomDraws.h"
#include "core/SkillObjectOpen.h"
#include "core/TextFormat.h"
#include "core/WorldObject.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "screens/start/CharacterLoader.h"
#include "screens/start/PlayCounter.h"

namespace game {
namespace {

constexpr const char* kTag = "mychar";
constexpr int kTextDataError = 322;
constexpr int kTextNewerVersion = 160;
constexpr const char* kNeedsNewVersion = "Cần cập nhật phiên bản mới nhất";
constexpr const char* kBadDeviceDate = "Thời gian thiết bị không hợp lệ.";
constexpr const char* kSaveReminder = "Bạn cần vào Tài khoản->Lưu n.vật";
/// Tags of the two record-word checks: character id + this.
constexpr int kFirstWordsTag = 1234;
constexpr int kSecondWordsTag = 1000;
constexpr int kDefaultCheckInMinutes = 5;
constexpr unsigned kDefaultVideoMinutes = 20;
constexpr int kMostRollingKey = 99;
/// Lock states: below 1 free, 1 and 2 locked, from 3 counting down.
constexpr int kLockedMost = 2;

CalendarDate today() {
    const engine::LocalDate date = engine::Clock::localDate();
    return {date.year, date.month, date.day};
}

// Strictly later: equal dates give false, which is what lets isTodayInside() accept both end days.
// The first differing field decides, so 1 March is after 28 February of the same year although 1 <
// 28.
bool isAfter(const CalendarDate& a, const CalendarDate& b) {
    if (a.year != b.year) return a.year > b.year;
    if (a.month != b.month) return a.month > b.month;
    return a.day > b.day;
}

}  // namespace

PlayOutcome PlayChecks::run() {
    if (!player_.character) return {};
    if (player_.character->ver.get() == 0) return PlayOutcome::of(PlayOutcome::Kind::OpenCreation);
    using Step = std::optional<PlayOutcome> (PlayChecks::*)();
    // The order matters. checkLevelAndRebirths() fills level_, which checkSaveReminder() reads,
    // and stepLockState() comes last so that a press refused earlier does not use up a step of the
    // countdown.
    constexpr Step kSteps[] = {
        &PlayChecks::checkDateWindow,    &PlayChecks::checkLevelAndRebirths, &PlayChecks::presetProgress,
        &PlayChecks::checkSaveReminder,  &PlayChecks::checkCrossSums,        &PlayChecks::loadFiles,
        &PlayChecks::stepLockState,
    };
    for (const Step step : kSteps) {
        if (auto outcome = (this->*step)()) return *outcome;
    }
    return enterCity();
}

// --- the date window

bool PlayChecks::windowChecksHold() const {
    // The lower word is computed from both dates, so a change to either end of the window has to
    // be followed by a new lower word.
    const CalendarDate latest{player_.y.get(), player_.m.get(), player_.d.get()};
    const CalendarDate earliest{player_.y2.get(), player_.m2.get(), player_.d2.get()};
    return player_.cky.get() == DateWindow::upperCheck(latest) &&
           player_.cky2.get() == DateWindow::lowerCheck(earliest, latest);
}

bool PlayChecks::isTodayInside() const {
    const CalendarDate date = today();
    const CalendarDate latest{player_.y.get(), player_.m.get(), player_.d.get()};
    const CalendarDate earliest{player_.y2.get(), player_.m2.get(), player_.d2.get()};
    return !isAfter(date, latest) && !isAfter(earliest, date);
}

bool PlayChecks::takeDateReply(const CalendarDate& latest, const CalendarDate& earliest) {
    // Set before any test, so even an ignored reply counts as asked and the next press gives a
    // refusal instead of another request.
    session_.dateAsked = true;
    // The stored window is tested before it is overwritten. The words written below are computed
    // from the new dates, so a broken window would otherwise match again unnoticed.
    if (!windowChecksHold()) {
        engine::logTagged(kTag, "date window check words do not match; reply ignored");
        return false;
    }
    player_.y.set(latest.year);
    player_.m.set(latest.month);
    player_.d.set(latest.day);
    player_.cky.set(DateWindow::upperCheck(latest));
    player_.y2.set(earliest.year);
    player_.m2.set(earliest.month);
    player_.d2.set(earliest.day);
    player_.cky2.set(DateWindow::lowerCheck(earliest, latest));
    services_.saveConfig(&player_);
    // The new window is stored and saved even when today lies outside it; false then only means
    // that Play is not run again.
    return isTodayInside();
}

std::optional<PlayOutcome> PlayChecks::checkDateWindow() {
    if (!windowChecksHold()) return refusal("--" + services_.getText(kTextDataError));
    const bool inside = isTodayInside();
    if (session_.dateAsked) {
        // A latest year of 0 puts today outside the window as well, so this test must come before
        // the next one, or the message would blame the device date.
        if (player_.y.get() == 0) return refusal(kNeedsNewVersion);
        if (!inside) return refusal(kBadDeviceDate);
    } else if (!inside || player_.y.get() == 0 || player_.y2.get() == 0) {
        return PlayOutcome::of(PlayOutcome::Kind::AskDate);
    }
    return checkRecordWords(kFirstWordsTag);
}

// --- the record

std::optional<PlayOutcome> PlayChecks::checkRecordWords(int tagOffset) {
    if (recordWordsHold()) return std::nullopt;
    // For character id 5 the text starts with "[1239] " when the first check fails and with
    // "[1005] " when the second does, so the dialog shows which step refused.
    return dataRefusal(formatText("[%d] ", player_.character->id.get() + tagOffset));
}

std::optional<PlayOutcome> PlayChecks::checkLevelAndRebirths() {
    level_ = readValue(CharacterRead::Level);
    const int rebirths = readValue(CharacterRead::Rebirths);
    // The values come from one guarded accessor and are confirmed by another before use. Only then
    // are the limits applied; level 150 and 6 rebirths still pass, 151 or 7 refuse.
    if (!verifyValue(CharacterRead::Level, level_) || !verifyValue(CharacterRead::Rebirths, rebirths)) {
        engine::logTagged(kTag, "level or rebirth count does not verify");
        return PlayOutcome::of(PlayOutcome::Kind::Silent);
    }
    if (level_ > kMostLevel || rebirths > kMostRebirths) return dataRefusal();
    return std::nullopt;
}

std::optional<PlayOutcome> PlayChecks::presetProgress() {
    for (const auto& [id, archi] : player_.archiDefs) {
        archi->done.set(true);
        archi->claimed.set(true);
        // Read back straight after the write: a cell that does not return what was just stored
        // ends the run. The quest and world loops below do the same.
        if (!archi->claimed.get()) return dataRefusal();
    }
    for (const auto& [id, quest] : player_.questDefs) {
        quest->claimed.set(true);
        quest->completed.set(true);
        quest->accepted.set(true);
        if (!quest->completed.get() || !quest->accepted.get()) return dataRefusal();
    }
    for (const auto& [id, world] : player_.worldDefs) {
        world->countdown.set(0);
        world->counter.set(0);
        world->progressCheck.set(0);
        if (world->countdown.get() != 0 || world->counter.get() != 0) return dataRefusal("[B_371434] ");
    }
    // Second test of the words, now that the definitions have been written.
    if (auto refused = checkRecordWords(kSecondWordsTag)) return refused;
    if (!CharacterChecks::isPlayCounterCellValid(*player_.character)) return dataRefusal("[] ");
    return std::nullopt;
}

std::optional<PlayOutcome> PlayChecks::checkSaveReminder() {
    CharObject& character = *player_.character;
    counterAtStart_ = playCount();
    // Zero counts as unset in both cells and is replaced by the default.
    if (character.tnti.get() == 0) character.tnti.set(kDefaultCheckInMinutes);
    if (character.timevideo.get() == 0) character.timevideo.set(kDefaultVideoMinutes);

    if (level_ >= kReminderLevel) {
        // From level 60 the count decides, by its distance from 0. At 36 the reminder shows and
        // the count stays; at 20 it goes to 21 and play continues; at 21 it goes to 22, but play
        // continues only if the session's token matches.
        const int counter = counterAtStart_;
        if (counter < -kReminderAlways || counter > kReminderAlways) return reminder();
        advancePlayCount();
        const bool tolerated = counter >= -kReminderTolerated && counter <= kReminderTolerated;
        if (!tolerated && session_.saveReminderToken != CharacterChecks::saveReminderToken(character)) return reminder();
    }
    if (player_.recalcStamp.get() == 0) player_.recalcStamp.set(RandomDraws::wrap(kMostRollingKey));
    if (character.trd.get() != CharacterChecks::trd(character)) return dataRefusal();
    // advancePlayCount() reports no result, so the count is read again, and one that has not moved
    // means that the advance failed. An unreadable count gives the same failure marker on both
    // reads and is stopped here at the latest.
    if (level_ >= kReminderLevel && playCount() == counterAtStart_) return reminder();
    return std::nullopt;
}

std::optional<PlayOutcome> PlayChecks::checkCrossSums() {
    const CharObject& character = *player_.character;
    if (character.lmr.get() != computeLmr(character) || character.cll.get() != computeCll(character)) {
        return dataRefusal();
    }
    // Tested after the sums, so the update message appears only for a record whose sums agree. The
    // newest known version itself passes.
    if (character.ver.get() > CharacterFile::kNewestVersion) return refusal(services_.getText(kTextNewerVersion));
    return std::nullopt;
}

std::optional<PlayOutcome> PlayChecks::loadFiles() {
    if (const std::optional<LoadRefusal> refused = CharacterLoader(player_, services_).load()) {
        if (refused->silent) return PlayOutcome::of(PlayOutcome::Kind::Silent);
        PlayOutcome outcome = refusal(refused->text);
        outcome.value = refused->value;
        return outcome;
    }
    // The loader works on the same player object, so the record is tested again once it has
    // finished.
    if (!recordWordsHold()) return dataRefusal();
    return std::nullopt;
}

std::optional<PlayOutcome> PlayChecks::stepLockState() {
    CharObject& character = *player_.character;
    const int lock = character.cin.get();
    if (lock < 1) return std::nullopt;
    if (lock <= kLockedMost) return dataRefusal();
    // From 3 upwards each press that gets here takes one off. A lock of 3 becomes 2 and this press
    // still passes; the next one finds 2 and is refused above.
    character.cin.set(lock - 1);
    // The words are stored again after the change, so that the next run compares them with the
    // lowered record.
    storeRecordWords();
    const int lowered = character.cin.get();
    // A value of 3 or more lowered by one is at least 2, so this fails only if the cell did not
    // keep what was written.
    if (lowered < lock && lowered > 1) return std::nullopt;
    return dataRefusal();
}

PlayOutcome PlayChecks::enterCity() {
    // Reached only after every step has passed, so a refused press does not mark the player as in
    // play.
    player_.inPlay.set(true);
    for (const auto& [id, skill] : player_.skillDefs) skill->bonusCell.set(0);
    return PlayOutcome::of(PlayOutcome::Kind::EnterCity);
}

// --- helpers

int PlayChecks::readValue(int code) {
    // The check argument is made from the code and the value together, so both calls here must be
    // given the same placeholder.
    return services_.gsxxxxxxxxxxxxt(code, player_.character.get(), kGuardedReadPlaceholder,
                                     accessorCheck(code, kGuardedReadPlaceholder));
}

bool PlayChecks::verifyValue(int code, int value) {
    return services_.gsxxxxxxxxxxxxtck(code, player_.character.get(), value, accessorCheck(code, value));
}

int PlayChecks::playCount() {
    return PlayCounter::access(services_, *player_.character, PlayCounter::kRead,
                               PlayCounter::checkFor(PlayCounter::kRead));
}

void PlayChecks::advancePlayCount() {
    // The result is dropped because an advance returns the failure marker whether it worked or
    // not.
    PlayCounter::access(services_, *player_.character, PlayCounter::kAdvance,
                        PlayCounter::checkFor(PlayCounter::kAdvance));
}

bool PlayChecks::recordWordsHold() {
    CharObject* character = player_.character.get();
    return checkWordsHold(*character);
}

void PlayChecks::storeRecordWords() {
    CharObject* character = player_.character.get();
    storeCheckWords(*character);
}

PlayOutcome PlayChecks::refusal(const std::string& text) const {
    return {.kind = PlayOutcome::Kind::Dialog, .code = kRefusalDialog, .value = 1, .text = text, .okShown = false};
}

PlayOutcome PlayChecks::dataRefusal(const std::string& tag) {
    // The text passes through player_.sharedText and is read back from it, so the dialog shows
    // what that buffer holds. Each data refusal or reminder replaces the previous text.
    player_.sharedText.set(tag + services_.getText(kTextDataError));
    return refusal(player_.sharedText.str());
}

PlayOutcome PlayChecks::reminder() {
    player_.sharedText.set(formatText("-%s", kSaveReminder));
    return {.kind = PlayOutcome::Kind::Dialog, .code = kReminderDialog, .value = 1, .text = player_.sharedText.str(),
            .okShown = true};
}

}  // namespace game
