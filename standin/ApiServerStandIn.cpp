/*
 * Answers the game's account, save, gift, summon and ranking requests over a local HTTP server,
 * with replies a caller can script or spoil. handle decodes the form body, waits if the path is
 * held, then under mutex_ checks the key, records the request and applies a body fault. Otherwise
 * answer picks a one-shot reply, a custom answer or builtInAnswer, and replyText wraps the result.
 * The setup methods change the same state under mutex_, while holding uses a separate holdMutex_,
 * so a parked request does not block them. Private helpers that touch accounts or scripts take no
 * lock and rely on the caller's.
 */
#include "standin/ApiServerStandIn.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <charconv>
#include <cstdio>

#include "core/GameConstants.h"

namespace testserver {
namespace {

using testsupport::LoopbackHttpServer;

// Has the leading slash of the HTTP path. handle strips that slash once the prefix matches, so the
// table, the hold and the per-path scripts all use names such as "ZUVUDOZ/GetData.aspx".
constexpr std::string_view kPathPrefix = "/ZUVUDOZ/";

/// What the server knows of each path: its reply type and the fields its key covers.
struct PathRow {
    std::string_view path;
    int t;
    std::vector<std::string_view> keyFields;
};

// The order of keyFields matters, since hasValidKey joins the values in just that order. The table
// is built once and never changes, so the row pointers findPath gives out stay valid.
const std::vector<PathRow>& pathRows() {
    static const std::vector<PathRow> rows{
        {"ZUVUDOZ/GetFb.aspx", 7777, {"gamefbid"}},
        {"ZUVUDOZ/OpeAccount.aspx", 10066, {"accid", "user", "pass"}},
        {"ZUVUDOZ/DelAccount.aspx", 177, {"user", "pass"}},
        {"ZUVUDOZ/CreateAccount.aspx", 100, {"user", "pass"}},
        {"ZUVUDOZ/checkGameVer.aspx", 110, {"accid"}},
        {"ZUVUDOZ/CheckGiftTime.aspx", 300, {"id"}},
        {"ZUVUDOZ/GetRankByType.aspx", 40, {"accid", "type", "page"}},
        {"ZUVUDOZ/SaveData.aspx", 1, {"user", "pass"}},
        {"ZUVUDOZ/GetData.aspx", 2, {"user", "pass"}},
        {"ZUVUDOZ/CheckGift.aspx", 10, {"id", "code"}},
        {"ZUVUDOZ/GetRankEvent.aspx", 41, {"accid"}},
        {"ZUVUDOZ/getRankEventReward.aspx", 42, {"accid", "user", "pass", "countsum", "counttop"}},
        {"ZUVUDOZ/getSummonList.aspx", 4311, {"accid", "user", "pass", "type", "countsum", "counttop"}},
        {"ZUVUDOZ/getSummonFreeCk.aspx", 431, {"accid", "user", "pass", "type", "countsum", "counttop"}},
    };
    return rows;
}

// The match is exact and case-sensitive. Null means the path is unknown, which handle turns into a
// 404 before answer or builtInAnswer look up the row again and dereference it.
const PathRow* findPath(const std::string& path) {
    for (const PathRow& row : pathRows())
        if (row.path == path) return &row;
    return nullptr;
}

/// The save-file texts an upload carries and a download hands back.
constexpr std::array<std::string_view, 12> kUploadFiles{
    "data",      "item1",      "skill1",      "archi1",       "quest1",          "itemin1_2",
    "itemin1_22", "itemin1_222", "itemin1_2222", "itemin1_22222", "itemin1_22222_2", "itemin1_22222_3"};

/// The leading fields every request carries, in order, and the one that ends it.
constexpr std::array<std::string_view, 6> kLeadingFields{"vs", "svid", "ga", "imei", "lang", "iosi"};

// Gives 0 to 15 for a hex digit of either case and -1 for anything else, which is how formDecode
// spots a broken escape.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Form decoding as a web server does it: "%XX" is a byte, "+" a space, a broken escape stays.
std::string formDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // "a%2Fb+c" becomes "a/b c". Both digits must lie inside the text before they are read: in
        // "%2" the index i + 2 equals the size 2, so the percent sign is copied as it stands.
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            // Skips the two digits; the loop's own step then passes the percent sign.
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

// "a=1&b" gives ("a", "1") and ("b", ""). Order and duplicates are kept, because isWellFormed
// checks positions and counts the key. The split comes before the decoding, so an escaped "&" or
// "=" stays part of its value.
std::vector<std::pair<std::string, std::string>> decodeBody(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    if (body.empty()) return fields;
    std::size_t start = 0;
    // The test is <= so that a trailing "&" still yields one last field with an empty name. Such a
    // body then fails isWellFormed, as its last field is no longer the key.
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        const std::string_view pair = body.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            fields.emplace_back(formDecode(pair), "");
        else
            fields.emplace_back(formDecode(pair.substr(0, equals)), formDecode(pair.substr(equals + 1)));
        start = end + 1;
    }
    return fields;
}

// Two lower-case hex digits per byte: 32 characters for MD5, 64 for SHA-256. The case matters
// because hasValidKey and passwordMatches compare the texts directly. The text may hold zero
// bytes, as a salt can, so its size is passed along.
std::string digestHexOf(const std::string& text, const EVP_MD* kind) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, kind, nullptr);
    std::string hex;
    char byte[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", digest[i]);
        hex += byte;
    }
    return hex;
}

/// MD5 through OpenSSL, independent of the game's own digest.
std::string md5HexOf(const std::string& text) { return digestHexOf(text, EVP_md5()); }

std::string passwordHashOf(const std::string& salt, const std::string& pass) {
    return digestHexOf(salt + pass, EVP_sha256());
}

// Sixteen random raw bytes, or an empty string when the random source fails. passwordMatches
// treats an empty salt as matching no password.
std::string freshSalt() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Needs at least seven fields: the six leading ones in their fixed order and "key" as the last.
// "vs" must be "21", "iosi" must be "0", and a second "key" anywhere makes the request malformed.
bool isWellFormed(const ReceivedRequest& request) {
    const auto& fields = request.fields;
    if (fields.size() < kLeadingFields.size() + 1) return false;
    for (std::size_t i = 0; i < kLeadingFields.size(); ++i)
        if (fields[i].first != kLeadingFields[i]) return false;
    return fields[0].second == "21" && fields[5].second == "0" && fields.back().first == "key" &&
           request.count("key") == 1;
}

// Joins the values with no separator and compares their MD5: accid "12", type "3" and page "1" are
// hashed as "1231". A field that is absent adds nothing to the text.
bool hasValidKey(const ReceivedRequest& request, const PathRow& row) {
    std::string text;
    for (const std::string_view name : row.keyFields) text += request.field(std::string(name));
    return request.field("key") == md5HexOf(text);
}

std::string replyText(const ApiServerStandIn::Reply& reply) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("t");
    writer.Int(reply.t);
    writer.Key("e");
    writer.Int(reply.e);
    writer.Key("m");
    writer.String(reply.m.c_str(), static_cast<rapidjson::SizeType>(reply.m.size()));
    writer.Key("ct");
    writer.StartObject();
    writer.Key("a");
    // The payload goes in verbatim and is not checked, so whoever builds it must supply valid
    // JSON. Despite the array type passed here it may be another value: raceAnswer sends 0 and the
    // free-summon check sends a bare object.
    writer.RawValue(reply.payload.c_str(), reply.payload.size(), rapidjson::kArrayType);
    writer.EndObject();
    writer.EndObject();
    return buffer.GetString();
}

// Reads leading digits with an optional minus: "12x" gives 12. Empty, non-numeric or overflowing
// text leaves the 0 it started with, so a missing field counts as 0.
int toInt(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// Returns the first field of that name. An absent field and an empty one both come back as an
// empty string; count tells them apart.
std::string ReceivedRequest::field(const std::string& name) const {
    for (const auto& [fieldName, value] : fields)
        if (fieldName == name) return value;
    return {};
}

bool ApiServerStandIn::Account::passwordMatches(const std::string& pass) const {
    return !salt.empty() && passwordHashOf(salt, pass) == passwordHash;
}

int ReceivedRequest::count(const std::string& name) const {
    int n = 0;
    for (const auto& field : fields) n += field.first == name ? 1 : 0;
    return n;
}

// The server calls back into this object for each request, so handle needs every member alive; the
// destructor therefore stops the server before any member goes.
ApiServerStandIn::ApiServerStandIn() : http_([this](const LoopbackHttpServer::Request& r) { return handle(r); }) {}

ApiServerStandIn::~ApiServerStandIn() { stop(); }

bool ApiServerStandIn::start(std::uint16_t port) { return http_.start(port); }

void ApiServerStandIn::stop() {
    {
        const std::lock_guard lock(holdMutex_);
        // Set under holdMutex_ and announced before the HTTP server is stopped, so that a request
        // parked in waitWhileHeld wakes up and can finish.
        stopping_ = true;
    }
    holdChanged_.notify_all();
    http_.stop();
}

// Holds one path at a time: a second call replaces the first. An empty heldPath_ means nothing is
// held, since no request path that reaches the wait is empty.
void ApiServerStandIn::hold(const std::string& path) {
    const std::lock_guard lock(holdMutex_);
    heldPath_ = path;
}

void ApiServerStandIn::release() {
    {
        const std::lock_guard lock(holdMutex_);
        heldPath_.clear();
    }
    holdChanged_.notify_all();
}

// Runs before handle takes mutex_, so scripts can be changed and requests read while a request is
// parked. A parked request is not yet in requests() or requestCount().
void ApiServerStandIn::waitWhileHeld(const std::string& path) {
    std::unique_lock lock(holdMutex_);
    holdChanged_.wait(lock, [&] { return stopping_ || heldPath_ != path; });
}

std::string ApiServerStandIn::baseUrl() const { return http_.url("/"); }

void ApiServerStandIn::setFault(Fault fault) {
    {
        const std::lock_guard lock(mutex_);
        fault_ = fault;
    }
    using Mode = LoopbackHttpServer::Mode;
    // Refuse and Hang are carried out by the HTTP server's mode; the other faults need Normal so
    // that handle can shape the reply. Setting the mode on each call also ends an earlier Refuse
    // or Hang.
    http_.setMode(fault == Fault::Refuse ? Mode::CloseImmediately : fault == Fault::Hang ? Mode::NeverAnswer : Mode::Normal);
}

// Works for one request to that path and is then dropped. A second call before that request
// replaces the first failure.
void ApiServerStandIn::failNext(const std::string& path, int e, const std::string& m) {
    const std::lock_guard lock(mutex_);
    failNext_[path] = {e, m};
}

void ApiServerStandIn::answerNextWith(const Reply& reply) {
    const std::lock_guard lock(mutex_);
    nextAnyReply_ = reply;
}

// The callback stays until clearAnswer. It runs with mutex_ already held, so it must not call the
// methods of this class that lock that mutex.
void ApiServerStandIn::setAnswer(const std::string& path, Answer answer) {
    const std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
}

void ApiServerStandIn::clearAnswer(const std::string& path) {
    const std::lock_guard lock(mutex_);
    answers_.erase(path);
}

void ApiServerStandIn::setMessage(const std::string& m) {
    const std::lock_guard lock(mutex_);
    message_ = m;
    writeState();
}

void ApiServerStandIn::setDateWindow(int y, int m, int d, int y2, int m2, int d2) {
    const std::lock_guard lock(mutex_);
    dateWindow_ = {y, m, d, y2, m2, d2};
    writeState();
}

void ApiServerStandIn::setShareNumbers(int f1, int f2, int f3, int f4, int f5) {
    const std::lock_guard lock(mutex_);
    shareNumbers_ = {f1, f2, f3, f4, f5};
    writeState();
}

// The payload must be a bare JSON object, because CheckGift puts the array brackets around it.
// Redeeming does not remove the code, so it can be answered again.
void ApiServerStandIn::addGiftCode(const std::string& code, const std::string& payloadObject) {
    const std::lock_guard lock(mutex_);
    giftCodes_[code] = payloadObject;
    writeState();
}

void ApiServerStandIn::setSummonScript(const SummonScript& script) {
    const std::lock_guard lock(mutex_);
    summon_ = script;
    writeState();
}

void ApiServerStandIn::setRace(const RaceScript& race) {
    std::lock_guard<std::mutex> lock(mutex_);
    race_ = race;
    writeState();
}

// The text is sent as the whole payload, so unlike a gift code it must bring its own array
// brackets. Setting the same type and page again replaces the entry.
void ApiServerStandIn::setRankPage(int type, int page, const std::string& entriesArray) {
    const std::lock_guard lock(mutex_);
    rankPages_[{type, page}] = entriesArray;
    writeState();
}

int ApiServerStandIn::addAccount(const std::string& user, const std::string& pass) {
    const std::lock_guard lock(mutex_);
    const int accid = createAccount(user, pass).accid;
    writeState();
    return accid;
}

// The caller must hold mutex_. For a user who already exists the entry is reused with a new accid,
// salt and password hash, while its other fields stay; registration through CreateAccount rules
// that out first.
ApiServerStandIn::Account& ApiServerStandIn::createAccount(const std::string& user, const std::string& pass) {
    Account& account = accounts_[user];
    account.accid = nextAccountId_++;
    account.user = user;
    account.salt = freshSalt();
    account.passwordHash = passwordHashOf(account.salt, pass);
    return account;
}

// Returns a copy, so the caller can read it after the lock is gone, even if a later request
// changes or deletes the account.
std::optional<ApiServerStandIn::Account> ApiServerStandIn::findAccount(const std::string& user) const {
    const std::lock_guard lock(mutex_);
    const auto found = accounts_.find(user);
    if (found == accounts_.end()) return std::nullopt;
    return found->second;
}

void ApiServerStandIn::setInUseElsewhere(const std::string& user, bool inUse) {
    const std::lock_guard lock(mutex_);
    const auto found = accounts_.find(user);
    if (found != accounts_.end()) found->second.inUseElsewhere = inUse;
    writeState();
}

std::vector<ReceivedRequest> ApiServerStandIn::requests() const {
    const std::lock_guard lock(mutex_);
    return received_;
}

std::size_t ApiServerStandIn::requestCount() const {
    const std::lock_guard lock(mutex_);
    return received_.size();
}

// Numbers are written before texts, whatever the order of the arguments. Text values are escaped
// by the writer, so save files and names may hold quotes.
std::string ApiServerStandIn::object(const std::vector<std::pair<std::string, std::string>>& textMembers,
                                     const std::vector<std::pair<std::string, int>>& numberMembers) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [name, value] : numberMembers) {
        writer.Key(name.c_str());
        writer.Int(value);
    }
    for (const auto& [name, value] : textMembers) {
        writer.Key(name.c_str());
        writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    return buffer.GetString();
}

// --- answering

LoopbackHttpServer::Reply ApiServerStandIn::handle(const LoopbackHttpServer::Request& http) {
    // A wrong method or prefix ends here and is not recorded. An unknown path under the prefix is
    // recorded first and gets its 404 further down.
    if (http.method != "POST" || !http.path.starts_with(kPathPrefix)) return {404, "not found", "text/plain"};
    ReceivedRequest request;
    request.path = http.path.substr(1);
    request.fields = decodeBody(http.body);
    request.body = http.body;
    waitWhileHeld(request.path);
    request.wellFormed = isWellFormed(request);

    const std::lock_guard lock(mutex_);
    // Whatever the answer, what it changed is kept before the next request is taken.
    struct StateWriter {
        ApiServerStandIn& server;
        // Declared after the lock, so it is destroyed before it: writeState still runs under
        // mutex_, on every way out of the function.
        ~StateWriter() { server.writeState(); }
    } const stateWriter{*this};
    const PathRow* row = findPath(request.path);
    request.keyValid = row && hasValidKey(request, *row);
    // Recorded before the fault is applied, so a request that gets a spoiled reply still shows up
    // in requests().
    received_.push_back(request);
    switch (fault_) {
        case Fault::Html:
            return {200, "<html><body>Server Error</body></html>", "text/html"};
        case Fault::Doctype:
            return {200, "<!DOCTYPE html><html><body>Server Error</body></html>", "text/html"};
        case Fault::Garbage:
            return {200, "\x01\x02 {\"t\": 40, not json", "application/json"};
        case Fault::EmptyBody:
            return {200, "", "application/json"};
        case Fault::WrongTypes:
            // Valid JSON with wrong types: "e" is a string, "m" a number, and the array mixes a
            // text, a number and an object.
            return {200,
                    "{\"t\":" + std::to_string(row ? row->t : 0) +
                        ",\"e\":\"1\",\"m\":7,\"ct\":{\"a\":[\"first\",3,{\"types\":\"11\"}]}}",
                    "application/json"};
        default:
            break;
    }
    if (!row) return {404, "not found", "text/plain"};
    const Reply reply = answer(request);
    // With HttpError the request has been answered in full, so its effects remain: an account is
    // created although the client sees status 500.
    return {fault_ == Fault::HttpError ? 500 : 200, replyText(reply), "application/json"};
}

ApiServerStandIn::Reply ApiServerStandIn::answer(const ReceivedRequest& request) {
    const int t = findPath(request.path)->t;
    if (!request.wellFormed) return {t, kErrorRefused, "malformed request", "[]"};
    if (!request.keyValid) return {t, kErrorBadKey, "key mismatch", "[]"};
    // Checked after the form and key tests, so a malformed or wrongly keyed request does not use
    // up a one-shot reply.
    if (nextAnyReply_) {
        const Reply reply = *nextAnyReply_;
        nextAnyReply_.reset();
        return reply;
    }
    if (const auto failure = failNext_.find(request.path); failure != failNext_.end()) {
        const Reply reply{t, failure->second.first, failure->second.second, "[]"};
        failNext_.erase(failure);
        return reply;
    }
    if (const auto custom = answers_.find(request.path); custom != answers_.end()) return custom->second(request, *this);
    Reply reply = builtInAnswer(request);
    // Only built-in successes take the set message; refusals keep their own text, and scripted
    // replies are sent as given.
    if (reply.e == 0) reply.m = message_;
    return reply;
}

// Null means refused: an unknown user or a wrong password. When ownClock_ is set, an unknown user
// goes to adoptedAccount instead. The pointer leads into accounts_ and is valid only until that
// account is erased.
ApiServerStandIn::Account* ApiServerStandIn::accountFor(const ReceivedRequest& request) {
    const auto found = accounts_.find(request.field("user"));
    if (found == accounts_.end() && ownClock_) return adoptedAccount(request);
    if (found == accounts_.end() || !found->second.passwordMatches(request.field("pass"))) return nullptr;
    return &found->second;
}

ApiServerStandIn::Reply ApiServerStandIn::accountReply(int t, int types, const Account& account,
                                                       const ReceivedRequest& request, bool withUpload) const {
    // The password is echoed from the request, since the account keeps only its salted hash.
    std::vector<std::pair<std::string, std::string>> texts{{"user", account.user}, {"pass", request.field("pass")}};
    if (withUpload) {
        for (const std::string_view name : kUploadFiles) {
            const auto found = account.upload.find(std::string(name));
            if (found != account.upload.end()) texts.emplace_back(name, found->second);
        }
    }
    return {t, 0, "", "[" + object(texts, {{"types", types}, {"svid", account.svid}, {"accid", account.accid}}) + "]"};
}

ApiServerStandIn::Reply ApiServerStandIn::summonAnswer(const ReceivedRequest& request, int t) const {
    const int type = toInt(request.field("type"));
    std::vector<std::pair<std::string, int>> header{{"h", summon_.h}, {"m", summon_.m}, {"s", summon_.s}, {"ok", summon_.ok}};
    const std::optional<int> sequence = summon_.idxsummon ? *summon_.idxsummon : toInt(request.field("countsum"));
    // A scripted idxsummon takes precedence over the countsum the client sent; when the result
    // holds no value, the member is left out.
    if (sequence) header.emplace_back("idxsummon", *sequence);
    // The free-summon check answers one object; the list answers the header and its results.
    if (t == 431) return {t, 0, "", object({}, header)};
    header.emplace_back("type", type);
    std::string payload = "[" + object({}, header);
    // Type 10 gives ten results and other types one, repeating the script as needed: three
    // scripted results come out as 0, 1, 2, 0, 1, 2, 0, 1, 2, 0. With no results the count is 0,
    // so the modulo below never divides by zero.
    const std::size_t count = summon_.results.empty() ? 0 : type == 10 ? 10 : 1;
    for (std::size_t n = 0; n < count; ++n) payload += "," + summon_.results[n % summon_.results.size()];
    return {t, 0, "", payload + "]"};
}

// A scripted race wins over the server's own. With neither a script nor a clock the result is
// empty: raceAnswer then sends 0 and raceRewardAnswer refuses.
std::optional<ApiServerStandIn::RaceScript> ApiServerStandIn::raceNow(int askingAccid) const {
    if (race_ || !ownClock_) return race_;
    return ownRace(askingAccid);
}

ApiServerStandIn::Reply ApiServerStandIn::raceAnswer(int t, int askingAccid) const {
    const std::optional<RaceScript> race = raceNow(askingAccid);
    if (!race) return {t, 0, "", "0"};
    std::string payload;
    const auto add = [&](const RaceEntry& entry, int id) {
        std::vector<std::pair<std::string, int>> numbers{{"id", id},          {"sc", entry.score},
                                                         {"aid", entry.accid}, {"ra", entry.rank},
                                                         {"id0", race->lastWeek},
                                                         {"isg", raceClaims_.count({entry.accid, id}) ? 1 : 0}};
        // Only the first object in the array carries the current week. An empty payload marks that
        // moment, so it also works when this week has no entries and the list starts with last
        // week's.
        if (payload.empty()) numbers.emplace_back("ied", race->week);
        payload += (payload.empty() ? "[" : ",") + object({{"na", entry.name}}, numbers);
    };
    for (const RaceEntry& entry : race->thisWeek) add(entry, race->week);
    for (const RaceEntry& entry : race->lastWeekEntries) add(entry, race->lastWeek);
    return {t, 0, "", payload.empty() ? "[]" : payload + "]"};
}

ApiServerStandIn::Reply ApiServerStandIn::raceRewardAnswer(const Account& account, int t) {
    const Reply refused{t, kErrorRefused, "no reward", "[]"};
    const std::optional<RaceScript> race = raceNow(account.accid);
    if (!race) return refused;
    int rank = 0;
    for (const RaceEntry& entry : race->lastWeekEntries)
        if (entry.accid == account.accid) rank = entry.rank;
    // The insert comes last, so a claim is stored only for a rank from 1 to 20. Account and week
    // form the claim, so a second request for the same week finds it there and is refused. An
    // account missing from last week's list keeps rank 0.
    if (rank < 1 || rank > 20 || !raceClaims_.insert({account.accid, race->lastWeek}).second) return refused;
    // The reward table the popup shows: a hero for the first three, a sect gold item for
    // the first, coins down to rank 10.
    const int coins = rank == 1 ? 3000 : rank == 2 ? 2000 : rank == 3 ? 1000 : rank <= 10 ? 500 : 0;
    std::string payload =
        "[" + object({}, {{"ra", rank}, {"aid", account.accid}, {"id", race->lastWeek}, {"mrw", coins}});
    // Rank 2 gets the header with 2000 coins and the first object; rank 1 gets 3000 and both
    // objects; rank 15 gets only a header with 0 coins, yet its claim is used up.
    if (rank <= 3) payload += "," + object({}, {{"t", 1}, {"i", 1}, {"p", 5}, {"l", 20}});
    if (rank == 1) payload += "," + object({}, {{"t", 2}, {"i", -851}, {"p", 10}, {"l", 1}});
    return {t, 0, "", payload + "]"};
}

ApiServerStandIn::Reply ApiServerStandIn::builtInAnswer(const ReceivedRequest& request) {
    const std::string& path = request.path;
    const int t = findPath(path)->t;
    const Reply refused{t, kErrorRefused, "wrong user or password", "[]"};

    if (path == "ZUVUDOZ/CreateAccount.aspx") {
        const std::string user = request.field("user");
        // One path serves two purposes: typelogin "1" registers a new account, and any other value
        // logs in to an existing one.
        if (request.field("typelogin") == "1") {
            if (user.empty() || request.field("pass").empty()) return {t, kErrorRefused, "user and password needed", "[]"};
            if (request.field("pass") != request.field("pass2")) return {t, kErrorRefused, "passwords differ", "[]"};
            if (accounts_.count(user)) return {t, kErrorRefused, "user exists", "[]"};
            return accountReply(t, 0, createAccount(user, request.field("pass")), request, false);
        }
        const Account* account = accountFor(request);
        if (!account) return refused;
        // Answers with the reply type of OpeAccount instead of this path's own. The flag stays set
        // until an OpeAccount request with the right user, password and accid clears it.
        if (account->inUseElsewhere) return accountReply(10066, 1, *account, request, false);
        const bool hasUpload = !account->upload.empty();
        return accountReply(t, hasUpload ? 1 : 0, *account, request, hasUpload);
    }
    if (path == "ZUVUDOZ/OpeAccount.aspx") {
        Account* account = accountFor(request);
        if (!account || toInt(request.field("accid")) != account->accid) return refused;
        account->inUseElsewhere = false;
        return accountReply(t, 0, *account, request, false);
    }
    if (path == "ZUVUDOZ/DelAccount.aspx") {
        const Account* account = accountFor(request);
        if (!account) return refused;
        // Built before the erase, because account points into the map entry that is about to go.
        const Reply reply = accountReply(t, 1, *account, request, false);
        accounts_.erase(account->user);
        return reply;
    }
    if (path == "ZUVUDOZ/SaveData.aspx") {
        Account* account = accountFor(request);
        if (!account) return refused;
        // Checked before the old upload is cleared, so a refused save leaves the stored one
        // intact.
        if (request.field("pass3") != std::to_string(game::constants::kUploadPass3))
            return {t, kErrorRefused, "old version", "[]"};
        // Cleared first, so a file the new upload leaves out does not survive from the old one.
        account->upload.clear();
        // Takes what lies between the six leading fields and the closing key. Besides the save
        // files this keeps fields such as pass3; accountReply later returns only names in
        // kUploadFiles.
        for (std::size_t i = kLeadingFields.size(); i + 1 < request.fields.size(); ++i) {
            const auto& [name, value] = request.fields[i];
            if (name != "user" && name != "pass") account->upload[name] = value;
        }
        if (ownClock_) recordRacePoints(*account);
        return accountReply(t, toInt(request.field("types")), *account, request, false);
    }
    if (path == "ZUVUDOZ/GetData.aspx") {
        const Account* account = accountFor(request);
        if (!account) return refused;
        return accountReply(t, 1, *account, request, true);
    }
    if (path == "ZUVUDOZ/checkGameVer.aspx") {
        const std::vector<int> w = ownClock_ ? ownDateWindow() : dateWindow_;
        return {t, 0, "", "[" + object({}, {{"y", w[0]}, {"m", w[1]}, {"d", w[2]}, {"y2", w[3]}, {"m2", w[4]}, {"d2", w[5]}}) + "]"};
    }
    if (path == "ZUVUDOZ/GetFb.aspx") {
        // A server on its own tells its clock here: the share post has no use off the phone.
        if (ownClock_) return {120, 0, "", "[" + object({}, {{"tsv", static_cast<int>(ownClock_())}}) + "]"};
        const auto& f = shareNumbers_;
        return {t, 0, "", "[" + object({}, {{"f1", f[0]}, {"f2", f[1]}, {"f3", f[2]}, {"f4", f[3]}, {"f5", f[4]}}) + "]"};
    }
    if (path == "ZUVUDOZ/CheckGift.aspx") {
        const auto found = giftCodes_.find(request.field("code"));
        if (found == giftCodes_.end()) return {t, kErrorRefused, "unknown gift code", "[]"};
        return {t, 0, "", "[" + found->second + "]"};
    }
    if (path == "ZUVUDOZ/getSummonList.aspx" || path == "ZUVUDOZ/getSummonFreeCk.aspx") {
        Account* account = accountFor(request);
        if (!account || toInt(request.field("accid")) != account->accid) return refused;
        return summonAnswer(request, t);
    }
    if (path == "ZUVUDOZ/GetRankEvent.aspx") return raceAnswer(t, toInt(request.field("accid")));
    // Without a clock this path falls through to the default answer at the end.
    if (path == "ZUVUDOZ/CheckGiftTime.aspx" && ownClock_) return checkinAnswer(request, t);
    if (path == "ZUVUDOZ/getRankEventReward.aspx") {
        Account* account = accountFor(request);
        if (!account || toInt(request.field("accid")) != account->accid) return refused;
        return raceRewardAnswer(*account, t);
    }
    if (path == "ZUVUDOZ/GetRankByType.aspx") {
        const int type = toInt(request.field("type"));
        const int page = toInt(request.field("page"));
        const auto found = rankPages_.find({type, page});
        if (found != rankPages_.end()) return {t, 0, "", found->second};
        // A page set by setRankPage has already won. Otherwise the list is worked out from uploads
        // when there is a clock, and is empty when there is none.
        return {t, 0, "", ownClock_ ? rankPageFromUploads(type, page) : "[]"};
    }
    // Reached by known paths that no branch above has answered: a success holding one empty
    // object.
    return {t, 0, "", "[{}]"};
}

}  // namespace testserver
