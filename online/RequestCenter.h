#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CaseDelegate.h"
#include "online/OutstandingRequests.h"

namespace engine {
class HttpResponse;
}

namespace game {

class CaseProcess;
class PlayerClass;
class RequestRoot;

/// The request layer behind the root's CaseDelegate: sends each request built by a
/// CaseProcess, keeps the requests that are out (each with its own show-errors flag and
/// the replies it may produce), owns the wait spinner, and turns every completion into a
/// failure toast or a parsed reply routed to its handler. Main thread only.
class RequestCenter : public CaseDelegate {
public:
    static constexpr int kConnectTimeoutSeconds = 10;
    /// Limit on the whole exchange; the upload carries a dozen save files.
    static constexpr int kReadTimeoutSeconds = 30;
    static constexpr int kTextNoAnswer = 301;
    static constexpr int kTextUnreadable = 302;

    RequestCenter(RequestRoot& root, PlayerClass& player);
    ~RequestCenter() override;
    RequestCenter(const RequestCenter&) = delete;
    RequestCenter& operator=(const RequestCenter&) = delete;

    // --- sending and the wait spinner
    void ClientExec(const std::string& path, const std::vector<ParaObject*>& params, std::string key) override;
    void addLoading() override;
    void removeLoading(bool reenable) override;

    // --- the requests
    void checkFbOk(int gamefbid) override;
    void openAccount(int accid, const std::string& user, const std::string& password) override;
    void deleteAccount(const std::string& user, const std::string& password) override;
    void createAccount(int typelogin, const std::string& user, const std::string& password,
                       const std::string& password2) override;
    void saveDataOnline(int types, const std::string& user, const std::string& password, int accid1,
                        const std::string& name1, int lv1, int vl1_1, int vl1_2, int vl1_3, int vl1_4, int vl1_5,
                        unsigned tcreate1, int charidrd1, int xver1, int dv1_0, int dv1_1, int dv1_2, int dv1_3,
                        int dv1_4, int dv1_6, int dv1_7, int dv1_8, int dv1_9, int dv1_10, int dv1_11, int dv1_12,
                        const std::vector<std::string>& files) override;
    void getDataOnline(const std::string& user, const std::string& password, int countsum, int counttop) override;
    void checkGift(int id, const std::string& code, const std::string& parabonus) override;
    void getRankByType(int accid, int type, int page) override;
    void checkDate(int accid) override;
    void getGifttime(int id, int index, int herotime) override;
    void getRankEvent(int accid, int ied) override;
    void getRankEventReward(int accid, unsigned ht, const std::string& user, const std::string& password,
                            int countsum, int counttop) override;
    void listSummon(int accid, int lv, unsigned ht, const std::string& user, const std::string& password, int type,
                    int countsum, int counttop) override;
    void checkSummonFree(int accid, int lv, unsigned ht, const std::string& user, const std::string& password,
                         int type, int countsum, int counttop) override;

    // --- replies
    /// Routes a good reply to its handler; dropped (with a log line) unless its e is 0, a
    /// request that may produce it is out (50 and 120 always pass) and its screen is shown.
    /// A reply to a request is also dropped unless that request may produce its kind.
    void receiveData(ReceiveObject* reply) override;
    /// Parses and dispatches one reply body as if it answered a request that shows errors.
    void receiveProcess(std::string_view body);

    // --- settings and state
    /// Time-outs of the requests sent afterwards, in seconds (tests shorten them).
    void setTimeouts(int connectSeconds, int readSeconds);
    std::size_t getOutstandingCount() const { return outstanding_.size(); }

private:
    using RequestId = OutstandingRequests::Id;
    /// What became of a good reply: a handler ran, its screen was left, or nothing took it.
    enum class Routing { Handled, ScreenLeft, Dropped };

    template <typename Build>
    void build(Build&& buildRequest);
    /// The one completion of a request: a failed transfer when `response` is null or failed.
    void onHttpRequestCompleted(RequestId id, const engine::HttpResponse* response);
    void postFailure(RequestId id);
    /// True when a good reply answered an outstanding request and reached its handler.
    /// `answered` is the row of the request the body came for (null: none in particular,
    /// shown errors); `sent` is what it sent, which the reply carries to its handler.
    bool receive(const RequestRow* answered, std::string_view body, const OutstandingRequests::Sent& sent);
    /// A reply of a kind `answered` never produces is dropped (50 and 120 always pass).
    Routing route(const ReceiveObject& reply, const RequestRow* answered);
    /// Text `textId` when errors are shown, then the screen gets its controls back.
    void fail(bool showErrors, int textId);
    /// Takes the request off the list; the spinner goes with the last request that showed it.
    void finish(RequestId id);

    RequestRoot& root_;
    PlayerClass& player_;
    OutstandingRequests outstanding_;
    int connectTimeoutSeconds_ = kConnectTimeoutSeconds;
    int readTimeoutSeconds_ = kReadTimeoutSeconds;
    /// Completions check it, so one that arrives after this object is gone does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
