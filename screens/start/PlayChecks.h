#pragma once

#include <optional>
#include <string>

#include "core/DateWindow.h"
#include "core/PlayerClass.h"

namespace game {

class GameplayDelegate;

/// What one press of Play decided; character select carries it out.
struct PlayOutcome {
    enum class Kind {
        Nothing,       ///< there is no character record at all
        OpenCreation,  ///< no character yet: the creation screen
        AskDate,       ///< the date window needs the server: lock and send the date request
        Dialog,        ///< a refusal (999) or the save reminder (4521)
        Silent,        ///< a guarded verification failed and has logged it; nothing to show
        EnterCity,
    };
    static PlayOutcome of(Kind kind) {
        PlayOutcome outcome;
        outcome.kind = kind;
        return outcome;
    }

    Kind kind = Kind::Nothing;
    int code = 0;
    int value = 0;
    std::string text;
    bool okShown = false;
};

/// Character select's own state that Play reads and writes; it lasts one screen visit.
struct PlaySession {
    bool dateAsked = false;
    float saveReminderToken = 0.0f;
};

/// The Play button's checks (`mychar::mycharHeroPlayCallback`): the date window, the
/// save-integrity checks, the save reminder, the character's files and the lock state,
/// in the game's order; the first refusal ends the run. A refused run writes nothing:
/// what it changed stays in memory and is redone by the next press.
class PlayChecks {
public:
    static constexpr int kCreationModel = 11;
    static constexpr int kCityModel = 2;
    static constexpr int kRefusalDialog = 999;
    static constexpr int kReminderDialog = 4521;
    static constexpr int kMostLevel = 150;
    static constexpr int kMostRebirths = 6;
    static constexpr int kReminderLevel = 60;
    /// Counters beyond this always show the reminder; beyond kTolerated only a token lets
    /// the player through.
    static constexpr int kReminderAlways = 35;
    static constexpr int kReminderTolerated = 20;

    PlayChecks(PlayerClass& player, GameplayDelegate& services, PlaySession& session)
        : player_(player), services_(services), session_(session) {}

    PlayOutcome run();

    // --- the date window
    /// Reply 110: stores the server's window (refused when the stored window's check
    /// words are broken) and saves the config; true when Play should run again.
    bool takeDateReply(const CalendarDate& latest, const CalendarDate& earliest);
    /// A date request without a good reply counts as one that keeps the stored window, so
    /// the next press refuses instead of asking for ever.
    void takeDateFailure() { session_.dateAsked = true; }
    /// Today (device local date) lies in [earliest, latest]; both ends are allowed days.
    bool isTodayInside() const;
    bool windowChecksHold() const;

private:
    std::optional<PlayOutcome> checkDateWindow();
    std::optional<PlayOutcome> checkRecordWords(int tagOffset);
    std::optional<PlayOutcome> checkLevelAndRebirths();
    std::optional<PlayOutcome> presetProgress();
    std::optional<PlayOutcome> checkSaveReminder();
    std::optional<PlayOutcome> checkCrossSums();
    std::optional<PlayOutcome> loadFiles();
    std::optional<PlayOutcome> stepLockState();
    PlayOutcome enterCity();

    int readValue(int code);
    bool verifyValue(int code, int value);
    int playCount();
    void advancePlayCount();
    bool recordWordsHold();
    void storeRecordWords();

    PlayOutcome refusal(const std::string& text) const;
    /// Text 322, after an optional tag.
    PlayOutcome dataRefusal(const std::string& tag = "");
    PlayOutcome reminder();

    PlayerClass& player_;
    GameplayDelegate& services_;
    PlaySession& session_;
    int level_ = 0;
    int counterAtStart_ = 0;
};

}  // namespace game
