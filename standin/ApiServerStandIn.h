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
/// Accounts and uploads live in memory. Requests arrive on server threads; every public
/// operation is thread-safe.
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

    bool start();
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
    Reply raceAnswer(int t) const;
    /// 42: the reward of the account's last-week rank, once per account and week.
    Reply raceRewardAnswer(const Account& account, int t);
    Account* accountFor(const ReceivedRequest& request);

    void waitWhileHeld(const std::string& path);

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
    testsupport::LoopbackHttpServer http_;
};

}  // namespace testserver
