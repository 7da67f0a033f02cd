#pragma once

#include <cstdint>
#include <condition_variable>
#include <functional>
#include <map>
#include <set>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "standin/LoopbackHttpServer.h"

namespace testserver {

/// One request as the stand-in received it: the path without the leading "/" and the body's
/// name=value pairs, percent-decoded, in wire order.
struct ReceivedRequest {
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields;
    std::string body;         ///< the body as it came over the wire
    bool wellFormed = false;  ///< the six leading fields and the final key in their places
    bool keyValid = false;    ///< the key is the MD5 hex of the path's key fields

    /// The first value of that name; "" when absent.
    std::string field(const std::string& name) const;
    int count(const std::string& name) const;
    bool has(const std::string& name) const { return count(name) > 0; }
};

/// How the stand-in misbehaves, for every request until set back to None.
enum class Fault {
    None,
    Refuse,      ///< accept the connection and close it before reading
    Hang,        ///< accept and never answer
    Html,        ///< answer "<html>..." with status 200
    Doctype,     ///< answer "<!DOCTYPE html>..." with status 200
    Garbage,     ///< answer bytes that are no JSON
    WrongTypes,  ///< the right "t", every other member of the wrong JSON type
    EmptyBody,   ///< status 200 with no body
    HttpError,   ///< status 500 with a JSON body
};

/// A stand-in of the game's API server on a loopback port: POST bodies of name=value pairs
/// under "/ZUVUDOZ/...aspx", the MD5 key checked, JSON replies {"t", "e", "m", "ct": {"a": [...]}}.
/// Accounts and uploads live in memory, and in a state file when one is kept. Requests
/// arrive on server threads; every public operation is thread-safe.
class ApiServerStandIn {
public:
    /// An account with its last cloud upload (file texts and summary fields by name). The
    /// password is kept only as a salted hash; replies echo the password the request sent.
    struct Account {
        int accid = 0;
        int svid = 1;
        std::string user;
        std::string salt;          ///< random bytes, one set per account
        std::string passwordHash;  ///< SHA-256 of salt + password, as hex
        bool inUseElsewhere = false;  ///< a login answers with the hand-over offer (10066)
        std::map<std::string, std::string> upload;

        bool passwordMatches(const std::string& pass) const;
    };
    /// A reply's own members: type, error, message and the payload array's JSON text.
    struct Reply {
        int t = 0;
        int e = 0;
        std::string m;
        std::string payload = "[{}]";
    };
    /// What the two summon paths answer: the next free summon in hours, minutes and seconds,
    /// "ok", the sequence value (the request's countsum unless set; none leaves it out) and
    /// the results, JSON objects taken in turn, as many as the asked kind needs.
    struct SummonScript {
        int h = 0;
        int m = 0;
        int s = 0;
        int ok = 1;
        std::optional<std::optional<int>> idxsummon;
        std::vector<std::string> results{R"({"t":1,"i":1,"p":1,"l":1})",  R"({"t":2,"i":402,"p":1,"l":1})",
                                         R"({"t":2,"i":2,"p":1,"l":1})",  R"({"t":2,"i":-1,"p":1,"l":1})",
                                         R"({"t":2,"i":-231,"p":1,"l":1})", R"({"t":2,"i":-851,"p":10,"l":1})"};
    };
    /// One character's place in a scripted weekly race.
    struct RaceEntry {
        int accid = 0;
        std::string name;
        int score = 0;
        int rank = 0;
    };
    /// This week's and last week's race. Without one GetRankEvent answers 0 (no race open).
    struct RaceScript {
        int week = 0;      ///< week id of this week's race
        int lastWeek = 0;  ///< week id of last week's race
        std::vector<RaceEntry> thisWeek;
        std::vector<RaceEntry> lastWeekEntries;
    };
    /// An answer for one path, replacing the built-in one; runs under the stand-in's lock.
    using Answer = std::function<Reply(const ReceivedRequest& request, ApiServerStandIn& server)>;

    static constexpr int kFirstAccountId = 1001;
    static constexpr int kErrorRefused = 1;  ///< e of a refused request (wrong password, unknown code, ...)
    static constexpr int kErrorBadKey = 9;   ///< e of a request whose key does not match

    ApiServerStandIn();
    ~ApiServerStandIn();
    ApiServerStandIn(const ApiServerStandIn&) = delete;
    ApiServerStandIn& operator=(const ApiServerStandIn&) = delete;

    /// Listens on 127.0.0.1:`port`, 0 for a free port.
    bool start(std::uint16_t port = 0);
    /// After stop the port refuses connections.
    void stop();
    /// "http://127.0.0.1:<port>/", the game's base address.
    std::string baseUrl() const;

    // --- scripting
    void setFault(Fault fault);
    /// The next request of `path` ("ZUVUDOZ/...aspx") is answered with error e and message m.
    void failNext(const std::string& path, int e, const std::string& m);
    /// Every later request of `path` is answered by `answer`.
    void setAnswer(const std::string& path, Answer answer);
    /// Requests of `path` get the built-in answer again.
    void clearAnswer(const std::string& path);
    /// The next well-formed request, of any path, is answered with `reply` instead (the
    /// server chooses which request carries its clock, reply 120).
    void answerNextWith(const Reply& reply);
    /// Requests of `path` wait, unanswered, until the hold is lifted (or the server stops).
    void hold(const std::string& path);
    void release();
    /// The message every good reply carries.
    void setMessage(const std::string& m);
    void setDateWindow(int y, int m, int d, int y2, int m2, int d2);
    void setShareNumbers(int f1, int f2, int f3, int f4, int f5);
    /// A gift code the server knows, with the payload object of its reply.
    void addGiftCode(const std::string& code, const std::string& payloadObject);
    void setSummonScript(const SummonScript& script);
    /// The entries (JSON objects) of one ranking page.
    void setRankPage(int type, int page, const std::string& entriesArray);
    void setRace(const RaceScript& race);

    // --- accounts
    /// Registers an account directly; returns its accid.
    int addAccount(const std::string& user, const std::string& pass);
    std::optional<Account> findAccount(const std::string& user) const;
    void setInUseElsewhere(const std::string& user, bool inUse);

    // --- a server of its own (the standin-server program)
    static constexpr const char* kStateFileName = "standin-state.txt";
    /// Keeps the state (accounts with their cloud copies, gift codes, ranking pages, the
    /// race with its points and claims, the check-ins, the summon script, the date window)
    /// in `folder`: loads its state file now and writes it whole after every change. False, with `error` naming
    /// the file and line, when the file is damaged; the file is then left as it is.
    bool keepStateIn(const std::string& folder, std::string& error);
    /// The rules of a server on its own, on the clock `now` (seconds since 1970): a user
    /// name with a password that no account has becomes an account on first use (with the
    /// request's accid when no account has it); a ranking page nobody set lists the
    /// characters of the cloud copies; without a scripted race, the weekly race ranks the
    /// race points of the uploads by the week of the month; a character may check in every
    /// half hour; the fan-page request is answered with the server clock (120); and the
    /// date window runs a year either side of now.
    void runOnItsOwn(std::function<std::int64_t()> now);

    // --- what arrived
    std::vector<ReceivedRequest> requests() const;
    std::size_t requestCount() const;
    /// Connections accepted, answered or not.
    int connectionCount() const { return http_.acceptedCount(); }

    // --- helpers for answers
    /// A JSON object text from name/value members; integers stay numbers.
    static std::string object(const std::vector<std::pair<std::string, std::string>>& textMembers,
                              const std::vector<std::pair<std::string, int>>& numberMembers = {});

private:
    testsupport::LoopbackHttpServer::Reply handle(const testsupport::LoopbackHttpServer::Request& request);
    Reply answer(const ReceivedRequest& request);
    Reply builtInAnswer(const ReceivedRequest& request);
    /// The account's fields with the password the request carried.
    Reply accountReply(int t, int types, const Account& account, const ReceivedRequest& request,
                       bool withUpload) const;
    Account& createAccount(const std::string& user, const std::string& pass);
    /// 4311 and 431 for a signed-in account.
    Reply summonAnswer(const ReceivedRequest& request, int t) const;
    /// 41: this week's entries (id0 last week's id), then last week's (id = id0).
    Reply raceAnswer(int t, int askingAccid) const;
    /// 42: the reward of the account's last-week rank, once per account and week.
    Reply raceRewardAnswer(const Account& account, int t);
    /// The scripted race, else with own rules the race of the recorded points; none: not open.
    std::optional<RaceScript> raceNow(int askingAccid) const;
    Account* accountFor(const ReceivedRequest& request);

    void waitWhileHeld(const std::string& path);

    // The state file, under mutex_.
    std::string stateText() const;
    /// Replaces the state with the file's; false with `error` ("line N: ...") and nothing changed.
    bool readState(const std::string& text, std::string& error);
    /// Writes the state when it differs from the last one written.
    void writeState();
    // The own rules, under mutex_.
    Account* adoptedAccount(const ReceivedRequest& request);
    std::string rankPageFromUploads(int type, int page) const;
    std::vector<int> ownDateWindow() const;
    std::optional<RaceScript> ownRace(int askingAccid) const;
    /// An upload's race points (race week x 10000 + points) count when of this week's race.
    void recordRacePoints(const Account& account);
    /// 300: a character's check-in, granted once every half hour.
    Reply checkinAnswer(const ReceivedRequest& request, int t);

    std::mutex holdMutex_;
    std::condition_variable holdChanged_;
    std::string heldPath_;
    bool stopping_ = false;
    mutable std::mutex mutex_;
    Fault fault_ = Fault::None;
    std::map<std::string, std::pair<int, std::string>> failNext_;
    std::map<std::string, Answer> answers_;
    std::optional<Reply> nextAnyReply_;
    std::string message_;
    std::vector<int> dateWindow_{2026, 12, 31, 2026, 1, 1};
    std::vector<int> shareNumbers_{1, 2, 3, 4, 5};
    std::map<std::string, std::string> giftCodes_;
    std::map<std::pair<int, int>, std::string> rankPages_;
    std::optional<RaceScript> race_;
    std::set<std::pair<int, int>> raceClaims_;  ///< (accid, week)
    SummonScript summon_;
    std::map<std::string, Account> accounts_;
    int nextAccountId_ = kFirstAccountId;
    std::vector<ReceivedRequest> received_;
    std::string stateFile_;
    std::string writtenState_;
    std::function<std::int64_t()> ownClock_;
    /// With own rules: each race's points by (race week, accid), from the uploads.
    std::map<std::pair<int, int>, RaceEntry> racePoints_;
    /// With own rules: a character's check-ins, by (accid, character id).
    struct Checkins {
        int total = 0;
        int today = 0;
        int day = 0;            ///< yyyymmdd of the last check-in
        std::int64_t next = 0;  ///< seconds since 1970 of the next one allowed
    };
    std::map<std::pair<int, int>, Checkins> checkins_;
    testsupport::LoopbackHttpServer http_;
};

}  // namespace testserver
