// The stand-in's state file: what it keeps across restarts, one record a line.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "standin/ApiServerStandIn.h"
#include "standin/StateFile.h"

namespace testserver {
namespace {

// Opens each state file and is compared as a whole line by readState, so changing this text makes
// existing files be refused.
constexpr const char* kFirstLine = "standin-state 1";
// The two words a summon record holds where a sequence number would stand: this one when no value
// was set, the next when the reply leaves the value out.
constexpr const char* kEchoSequence = "echo";
constexpr const char* kNoSequence = "none";

using Words = std::vector<std::string>;

std::string text(int value) { return std::to_string(value); }

/// The numbers of words[from, from + count); false when one is not a number.
bool numbers(const Words& words, std::size_t from, std::size_t count, std::vector<int>& out) {
    // The caller must make sure that words reaches from + count; there is no bounds check here. On
    // false, out holds the numbers before the bad one.
    out.clear();
    for (std::size_t i = from; i < from + count; ++i) {
        const std::optional<int> value = StateFile::number(words[i]);
        if (!value) return false;
        out.push_back(*value);
    }
    return true;
}

}  // namespace

// The path is stored only once the file has been read and parsed. After a failure nothing in
// memory has changed, and this call has written nothing over the damaged file.
bool ApiServerStandIn::keepStateIn(const std::string& folder, std::string& error) {
    const std::lock_guard lock(mutex_);
    const std::string path = (std::filesystem::path(folder) / kStateFileName).string();
    std::string readError;
    // No text and no error together count as a first start: the state already in memory stays and
    // is written below.
    const std::optional<std::string> kept = StateFile::read(path, readError);
    if (!readError.empty()) {
        error = readError;
        return false;
    }
    if (kept && !readState(*kept, error)) {
        // The parser's text starts with the line number, so the result reads like "<path>:12: a
        // damaged gift record".
        error = path + ":" + error;
        return false;
    }
    stateFile_ = path;
    // Remembers what the file holds, so the next call writes only when this state reads
    // differently. Without a file this is "", which never equals a state text, so the file is
    // created at once.
    writtenState_ = kept.value_or("");
    writeState();
    return true;
}

void ApiServerStandIn::writeState() {
    if (stateFile_.empty()) return;
    const std::string state = stateText();
    // Comparing whole texts spares callers from tracking what changed.
    if (state == writtenState_) return;
    std::string error;
    // The remembered text moves on only after a successful write, so a failed one is tried again
    // at the next call even if nothing changed since.
    if (StateFile::writeWhole(stateFile_, state, error))
        writtenState_ = state;
    else
        std::fprintf(stderr, "standin-server: %s\n", error.c_str());
}

// Sets and maps are walked in key order, so equal states give equal text, which the comparison in
// writeState relies on. Scripted faults, answers and received requests are not part of it.
std::string ApiServerStandIn::stateText() const {
    std::string out = std::string(kFirstLine) + "\n";
    out += StateFile::line({"next-account", text(nextAccountId_)});
    for (const auto& [user, a] : accounts_) {
        // The account line must come before its upload lines, because the reader refuses an upload
        // for a user it has not met.
        out += StateFile::line({"account", user, text(a.accid), text(a.svid), a.salt, a.passwordHash,
                                text(a.inUseElsewhere ? 1 : 0)});
        for (const auto& [name, value] : a.upload) out += StateFile::line({"upload", user, name, value});
    }
    for (const auto& [code, payload] : giftCodes_) out += StateFile::line({"gift", code, payload});
    for (const auto& [key, entries] : rankPages_)
        out += StateFile::line({"rank-page", text(key.first), text(key.second), entries});
    if (race_) {
        // Written ahead of its entries, which the reader accepts only once a race exists.
        out += StateFile::line({"race", text(race_->week), text(race_->lastWeek)});
        const auto entries = [&](const char* week, const std::vector<RaceEntry>& list) {
            for (const RaceEntry& e : list)
                out += StateFile::line({"race-entry", week, text(e.accid), text(e.score), text(e.rank), e.name});
        };
        entries("this", race_->thisWeek);
        entries("last", race_->lastWeekEntries);
    }
    for (const auto& [accid, week] : raceClaims_) out += StateFile::line({"race-claim", text(accid), text(week)});
    for (const auto& [key, e] : racePoints_)
        out += StateFile::line({"race-points", text(key.first), text(e.accid), text(e.score), e.name});
    for (const auto& [key, c] : checkins_)
        out += StateFile::line({"checkin", text(key.first), text(key.second), text(c.total), text(c.today),
                                text(c.day), std::to_string(c.next)});
    Words summon{"summon", text(summon_.h), text(summon_.m), text(summon_.s), text(summon_.ok)};
    // Three cases: an unset outer optional gives "echo", a set one with nothing inside gives
    // "none", and a set 7 gives "7".
    summon.push_back(!summon_.idxsummon ? kEchoSequence : !*summon_.idxsummon ? kNoSequence : text(**summon_.idxsummon));
    // The results go last because their number varies; the reader takes the rest of the line.
    summon.insert(summon.end(), summon_.results.begin(), summon_.results.end());
    out += StateFile::line(summon);
    Words date{"date"};
    for (const int value : dateWindow_) date.push_back(text(value));
    out += StateFile::line(date);
    Words share{"share"};
    for (const int value : shareNumbers_) share.push_back(text(value));
    out += StateFile::line(share);
    out += StateFile::line({"message", message_});
    return out;
}

// Everything is parsed into locals and moved into the members only after the last line has passed,
// so a bad line leaves the running state untouched.
bool ApiServerStandIn::readState(const std::string& state, std::string& error) {
    int nextAccountId = kFirstAccountId;
    std::map<std::string, Account> accounts;
    std::map<std::string, std::string> giftCodes;
    std::map<std::pair<int, int>, std::string> rankPages;
    std::optional<RaceScript> race;
    std::set<std::pair<int, int>> raceClaims;
    std::map<std::pair<int, int>, RaceEntry> racePoints;
    std::map<std::pair<int, int>, Checkins> checkins;
    SummonScript summon;
    // These two start from the current values, so a file without their records keeps them. The
    // other locals start from defaults.
    std::vector<int> dateWindow = dateWindow_;
    std::vector<int> shareNumbers = shareNumbers_;
    std::string message;

    using Reader = std::function<bool(const Words&)>;
    // Scratch space shared by the readers below; each fills it through numbers() before using it.
    std::vector<int> n;
    // The readers hold references to the locals above, so the table must not outlive this call.
    const std::map<std::string, std::pair<std::size_t, Reader>> readers{
        // keyword: the least number of words after it, and what the line holds
        {"next-account", {1, [&](const Words& w) {
             if (!numbers(w, 1, 1, n)) return false;
             nextAccountId = n[0];
             return true;
         }}},
        {"account", {6, [&](const Words& w) {
             // A second record for the same user is refused, while a repeated gift or rank-page
             // key simply overwrites the earlier one.
             if (!numbers(w, 2, 2, n) || accounts.count(w[1])) return false;
             const std::optional<int> inUse = StateFile::number(w[6]);
             if (!inUse) return false;
             Account& a = accounts[w[1]];
             a.user = w[1];
             a.accid = n[0];
             a.svid = n[1];
             a.salt = w[4];
             a.passwordHash = w[5];
             a.inUseElsewhere = *inUse != 0;
             return true;
         }}},
        {"upload", {3, [&](const Words& w) {
             const auto found = accounts.find(w[1]);
             if (found == accounts.end()) return false;
             found->second.upload[w[2]] = w[3];
             return true;
         }}},
        {"gift", {2, [&](const Words& w) {
             giftCodes[w[1]] = w[2];
             return true;
         }}},
        {"rank-page", {3, [&](const Words& w) {
             if (!numbers(w, 1, 2, n)) return false;
             rankPages[{n[0], n[1]}] = w[3];
             return true;
         }}},
        {"race", {2, [&](const Words& w) {
             if (!numbers(w, 1, 2, n)) return false;
             race = RaceScript{n[0], n[1], {}, {}};
             return true;
         }}},
        {"race-entry", {5, [&](const Words& w) {
             // The three numbers are account id, score and rank; the name stands last in the line
             // but second in RaceEntry.
             if (!race || (w[1] != "this" && w[1] != "last") || !numbers(w, 2, 3, n)) return false;
             (w[1] == "this" ? race->thisWeek : race->lastWeekEntries).push_back({n[0], w[5], n[1], n[2]});
             return true;
         }}},
        {"race-claim", {2, [&](const Words& w) {
             if (!numbers(w, 1, 2, n)) return false;
             raceClaims.insert({n[0], n[1]});
             return true;
         }}},
        {"race-points", {4, [&](const Words& w) {
             if (!numbers(w, 1, 3, n)) return false;
             // Rank stays 0 here because ownRace numbers the entries after sorting them.
             racePoints[{n[0], n[1]}] = {n[1], w[4], n[2], 0};
             return true;
         }}},
        {"checkin", {6, [&](const Words& w) {
             // This time is 64-bit, so it is read apart from the five int fields before it.
             const std::optional<long long> next = StateFile::longNumber(w[6]);
             if (!numbers(w, 1, 5, n) || !next) return false;
             checkins[{n[0], n[1]}] = {n[2], n[3], n[4], *next};
             return true;
         }}},
        {"summon", {5, [&](const Words& w) {
             if (!numbers(w, 1, 4, n)) return false;
             summon.h = n[0];
             summon.m = n[1];
             summon.s = n[2];
             summon.ok = n[3];
             if (w[5] == kNoSequence) {
                 // Sets the outer optional to an empty inner one. Assigning std::nullopt would
                 // clear the outer one instead, which means "echo".
                 summon.idxsummon = std::optional<int>();
             } else if (w[5] != kEchoSequence) {
                 const std::optional<int> sequence = StateFile::number(w[5]);
                 if (!sequence) return false;
                 summon.idxsummon = std::optional<int>(*sequence);
             }
             // With no words left the list becomes empty; the default results do not come back.
             summon.results.assign(w.begin() + 6, w.end());
             return true;
         }}},
        {"date", {6, [&](const Words& w) { return numbers(w, 1, 6, dateWindow); }}},
        {"share", {5, [&](const Words& w) { return numbers(w, 1, 5, shareNumbers); }}},
        {"message", {1, [&](const Words& w) {
             message = w[1];
             return true;
         }}},
    };

    // Every line ends in a line break, so a file that does not was cut off.
    if (state.empty() || state.back() != '\n') {
        // Counts the finished lines and adds one: two full lines and a fragment give "3: cut
        // short", an empty file gives 1.
        error = std::to_string(std::count(state.begin(), state.end(), '\n') + 1) + ": cut short";
        return false;
    }
    std::size_t start = 0;
    for (int number = 1; start < state.size(); ++number) {
        std::size_t end = state.find('\n', start);
        if (end == std::string::npos) end = state.size();
        const std::string_view line(state.data() + start, end - start);
        start = end + 1;
        const auto fail = [&](const std::string& what) {
            error = std::to_string(number) + ": " + what;
            return false;
        };
        if (number == 1) {
            if (line != kFirstLine) return fail("not a stand-in server state file");
            continue;
        }
        const std::optional<Words> words = StateFile::words(line);
        if (!words) return fail("a damaged word");
        const auto reader = readers.find(words->front());
        if (reader == readers.end()) return fail("unknown record \"" + words->front() + "\"");
        // The length test runs first, so a reader may index up to its minimum. "gift" with one
        // word after it has size 2, below 2 + 1, and is refused. Extra words pass.
        if (words->size() < reader->second.first + 1 || !reader->second.second(*words))
            return fail("a damaged " + words->front() + " record");
    }

    // Raises the next id above each loaded account: a stored 1001 with an account 1500 gives 1501,
    // so new accounts do not reuse an id.
    for (const auto& [user, account] : accounts) nextAccountId = std::max(nextAccountId, account.accid + 1);
    // From here on nothing can report failure, so the members change together.
    nextAccountId_ = nextAccountId;
    accounts_ = std::move(accounts);
    giftCodes_ = std::move(giftCodes);
    rankPages_ = std::move(rankPages);
    race_ = std::move(race);
    raceClaims_ = std::move(raceClaims);
    racePoints_ = std::move(racePoints);
    checkins_ = std::move(checkins);
    summon_ = std::move(summon);
    dateWindow_ = std::move(dateWindow);
    shareNumbers_ = std::move(shareNumbers);
    message_ = std::move(message);
    return true;
}

}  // namespace testserver
