// The rules the stand-in follows when it runs as a server of its own: accounts made on
// first use, rankings and the weekly race from the cloud copies, check-ins on a timer, a
// date window around its clock.
#include <algorithm>
#include <charconv>
#include <ctime>

#include "standin/ApiServerStandIn.h"

namespace testserver {
namespace {

constexpr int kRankPageSize = 10;
constexpr std::int64_t kDateWindowSeconds = 365LL * 24 * 3600;
constexpr int kCheckinMinutes = 30;
constexpr int kRaceWeekFactor = 10000;  ///< an upload's race value is week x this + points

std::tm localDate(std::int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

/// A race week id: the month and the week of the month, 1 for days 1-7 up to 4 for days
/// 22-28; the days after the 28th are of no race (week 0).
int raceWeekOf(const std::tm& date) {
    const int week = date.tm_mday <= 28 ? (date.tm_mday - 1) / 7 + 1 : 0;
    return (date.tm_mon + 1) * 10 + week;
}

/// The race before the week of `date`: the month's earlier week, or the last month's fourth.
int lastRaceWeekOf(const std::tm& date) {
    const int week = raceWeekOf(date) % 10;
    if (week == 0 || week > 1) return (date.tm_mon + 1) * 10 + (week == 0 ? 4 : week - 1);
    return (date.tm_mon == 0 ? 12 : date.tm_mon) * 10 + 4;
}

int toInt(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// What a cloud copy says of its character, for the rankings.
struct RankedCharacter {
    int accid = 0;
    std::string name;
    int power = 0;
    int level = 0;
    int formation = 0;
    int progress = 0;
};

}  // namespace

void ApiServerStandIn::runOnItsOwn(std::function<std::int64_t()> now) {
    const std::lock_guard lock(mutex_);
    ownClock_ = std::move(now);
}

ApiServerStandIn::Account* ApiServerStandIn::adoptedAccount(const ReceivedRequest& request) {
    const std::string user = request.field("user");
    const std::string pass = request.field("pass");
    if (user.empty() || pass.empty()) return nullptr;
    // A character made with a linked account asks with that account's id: it stays its id.
    const int accid = toInt(request.field("accid"));
    const bool taken = std::any_of(accounts_.begin(), accounts_.end(),
                                   [&](const auto& entry) { return entry.second.accid == accid; });
    Account& account = createAccount(user, pass);
    if (accid > 0 && !taken) {
        account.accid = accid;
        nextAccountId_ = std::max(nextAccountId_, accid + 1);
    }
    return &account;
}

std::string ApiServerStandIn::rankPageFromUploads(int type, int page) const {
    std::vector<RankedCharacter> ranked;
    for (const auto& [user, account] : accounts_) {
        const auto value = [&](const char* name) {
            const auto found = account.upload.find(name);
            return found == account.upload.end() ? 0 : toInt(found->second);
        };
        const auto name = account.upload.find("name1");
        // A copy without a character, or whose power failed its check (sent negative), is not ranked.
        if (name == account.upload.end() || value("lv1") < 1 || value("dv1_6") < 0) continue;
        const RankedCharacter character{account.accid, name->second, value("dv1_6"), value("lv1"), value("vl1_1"),
                                        value("vl1_4")};
        // The first tab ranks everyone; each formation's tab those who fight with it.
        if (type == 0 || character.formation == type) ranked.push_back(character);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const RankedCharacter& a, const RankedCharacter& b) {
        return a.power != b.power ? a.power > b.power : a.level > b.level;
    });
    std::string entries;
    const std::size_t first = static_cast<std::size_t>(std::max(page - 1, 0)) * kRankPageSize;
    for (std::size_t i = first; i < ranked.size() && i < first + kRankPageSize; ++i) {
        const RankedCharacter& c = ranked[i];
        entries += (entries.empty() ? "" : ",") +
                   object({{"na", c.name}, {"sk", ""}, {"it", ""}},
                          {{"id", c.accid}, {"rs", c.power}, {"lv", c.level}, {"mp", c.formation},
                           {"tp", c.formation}, {"vl1", c.progress}, {"ra", static_cast<int>(i) + 1}});
    }
    return "[" + entries + "]";
}

std::optional<ApiServerStandIn::RaceScript> ApiServerStandIn::ownRace(int askingAccid) const {
    const std::tm today = localDate(ownClock_());
    RaceScript race{raceWeekOf(today), lastRaceWeekOf(today), {}, {}};
    if (race.week % 10 == 0) return std::nullopt;
    const auto standings = [&](int week) {
        std::vector<RaceEntry> entries;
        for (const auto& [key, entry] : racePoints_)
            if (key.first == week) entries.push_back(entry);
        // The one who asks is in this week's race from the start, so the game learns the week.
        if (week == race.week && askingAccid > 0 &&
            std::none_of(entries.begin(), entries.end(), [&](const RaceEntry& e) { return e.accid == askingAccid; })) {
            for (const auto& [user, account] : accounts_) {
                if (account.accid != askingAccid) continue;
                const auto name = account.upload.find("name1");
                entries.push_back({askingAccid, name == account.upload.end() ? user : name->second, 0, 0});
            }
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const RaceEntry& a, const RaceEntry& b) { return a.score > b.score; });
        for (std::size_t i = 0; i < entries.size(); ++i) entries[i].rank = static_cast<int>(i) + 1;
        return entries;
    };
    race.thisWeek = standings(race.week);
    race.lastWeekEntries = standings(race.lastWeek);
    return race;
}

void ApiServerStandIn::recordRacePoints(const Account& account) {
    const auto value = account.upload.find("dv1_8");
    const auto name = account.upload.find("name1");
    if (value == account.upload.end() || name == account.upload.end()) return;
    // A negative value failed the game's own check, and an old week's points are closed.
    const int raceValue = toInt(value->second);
    const int week = raceValue / kRaceWeekFactor;
    if (raceValue < 0 || week != raceWeekOf(localDate(ownClock_())) || week % 10 == 0) return;
    racePoints_[{week, account.accid}] = {account.accid, name->second, raceValue % kRaceWeekFactor, 0};
}

ApiServerStandIn::Reply ApiServerStandIn::checkinAnswer(const ReceivedRequest& request, int t) {
    const std::int64_t now = ownClock_();
    const std::tm date = localDate(now);
    const int day = (date.tm_year + 1900) * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday;
    Checkins& checkins = checkins_[{toInt(request.field("id")), toInt(request.field("index"))}];
    const bool granted = now >= checkins.next;
    if (granted) {
        checkins.today = checkins.day == day ? checkins.today + 1 : 1;
        checkins.total += 1;
        checkins.day = day;
        checkins.next = now + kCheckinMinutes * 60;
    }
    const auto wait = static_cast<int>(std::max<std::int64_t>(checkins.next - now, 0));
    return {t, 0, "",
            "[" + object({}, {{"ied", raceWeekOf(date)}, {"ok", granted ? 1 : 0}, {"ca", checkins.total},
                              {"c", checkins.today}, {"m", wait / 60}, {"s", wait % 60}}) +
                "]"};
}

std::vector<int> ApiServerStandIn::ownDateWindow() const {
    const std::int64_t now = ownClock_();
    const auto date = [](std::int64_t seconds) {
        const std::tm local = localDate(seconds);
        return std::vector<int>{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    };
    // The window's first date is its last day, the second its first.
    std::vector<int> window = date(now + kDateWindowSeconds);
    const std::vector<int> first = date(now - kDateWindowSeconds);
    window.insert(window.end(), first.begin(), first.end());
    return window;
}

}  // namespace testserver
