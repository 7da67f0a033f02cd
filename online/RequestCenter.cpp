/*
 * Sends the game's requests and handles how they end. A request method fills a CaseProcess, which
 * sends back through ClientExec; that records the request in outstanding_ under an id and posts
 * it, or posts a failure when it cannot go out. Both ways end in onHttpRequestCompleted, which
 * parses the body, routes the reply through ReplyRouter, reports a failure to the screen and
 * removes the id last. The outstanding list decides which replies are accepted and when the
 * spinner goes, so a request must be added before it is sent and removed only after routing.
 */
#include "online/RequestCenter.h"

#include "core/PlayerClass.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "online/CaseProcess.h"
#include "online/ParaObject.h"
#include "online/ReceiveObject.h"
#include "online/ReplyRouter.h"
#include "online/RequestBody.h"
#include "online/RequestRoot.h"
#include "online/ServerAddress.h"
#include "online/WaitSpinner.h"

namespace game {
namespace {

constexpr const char* kTag = "request";
constexpr const char* kRequestTag = "SEND";

/// A path no builder uses still gets its one completion: a failure that shows its text.
constexpr RequestRow kUnlistedRequest{RequestKind::checkFbOk, "", {}, true, true, {}};

}  // namespace

RequestCenter::RequestCenter(RequestRoot& root, PlayerClass& player) : root_(root), player_(player) {}

RequestCenter::~RequestCenter() = default;

void RequestCenter::setTimeouts(int connectSeconds, int readSeconds) {
    // Both values are taken together or not at all: with the defaults in place, setTimeouts(5, 0)
    // changes neither, so 10 and 30 stay.
    if (connectSeconds <= 0 || readSeconds <= 0) {
        engine::logError(kTag, "time-outs must be positive; kept %d s and %d s", connectTimeoutSeconds_,
                         readTimeoutSeconds_);
        return;
    }
    connectTimeoutSeconds_ = connectSeconds;
    readTimeoutSeconds_ = readSeconds;
}

// --- sending

void RequestCenter::ClientExec(const std::string& path, const std::vector<ParaObject*>& params, std::string key) {
    const RequestRow* row = findRequestByPath(path);
    if (!row) {
        engine::logError(kTag, "no request uses the path %s", path.c_str());
        // The fallback row is registered like a real one, so this failure takes the usual route:
        // text 301, controls back, then the spinner check in finish.
        postFailure(outstanding_.add(kUnlistedRequest));
        return;
    }
    OutstandingRequests::Sent sent;
    // The raw names and values are kept beside the request, because the reply later carries them
    // to its handler through setSent.
    for (const ParaObject* param : params) sent.emplace_back(param->getName(), param->getValue());
    const RequestId id = outstanding_.add(*row, std::move(sent));
    const std::string url = ServerAddress::urlFor(path);
    // The request is already on the list here, so being offline still completes it by id, with the
    // same toast rule and clean-up as a failed transfer.
    if (url.empty()) {
        engine::logTagged(kTag, "no server address: the request fails");
        postFailure(id);
        return;
    }
    engine::HttpRequest request;
    request.setUrl(url);
    request.setRequestType(engine::HttpRequestType::Post);
    request.setRequestData(buildRequestBody(CommonFields::of(player_), params, key));
    request.setTag(kRequestTag);
    request.setResponseCallback([this, id, alive = std::weak_ptr<bool>(alive_)](engine::HttpClient*,
                                                                                engine::HttpResponse* response) {
        // The callback holds a raw this pointer, so the alive check must come before any member is
        // touched.
        if (alive.expired()) return;
        onHttpRequestCompleted(id, response);
    });
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTimeoutForConnect(connectTimeoutSeconds_);
    client->setTimeoutForRead(readTimeoutSeconds_);
    client->send(std::move(request));
}

// A request that cannot go out fails the way a refused connection does, on the next frame.
void RequestCenter::postFailure(RequestId id) {
    engine::Director::getInstance()->post([this, id, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        onHttpRequestCompleted(id, nullptr);
    });
}

void RequestCenter::addLoading() {
    if (engine::Node* root = root_.getSpinnerParent()) WaitSpinner::show(*root, player_.uiScale.get());
}

// This removes the spinner at once, whatever is still outstanding; finish is the path that waits
// for the last request that shows one.
void RequestCenter::removeLoading(bool reenable) {
    if (engine::Node* root = root_.getSpinnerParent()) WaitSpinner::remove(*root);
    if (reenable) root_.enableShownScreen();
}

// --- the requests: a fresh builder each, sending back through this object

template <typename Build>
void RequestCenter::build(Build&& buildRequest) {
    // The builder lives only for this call, and the callers' lambdas capture their arguments by
    // reference, so buildRequest has to run before build returns.
    CaseProcess process;
    process.setDelegate(this);
    buildRequest(process);
}

void RequestCenter::checkFbOk(int gamefbid) {
    build([&](CaseProcess& p) { p.checkFbOk(gamefbid); });
}

void RequestCenter::openAccount(int accid, const std::string& user, const std::string& password) {
    build([&](CaseProcess& p) { p.openAccount(accid, user, password); });
}

void RequestCenter::deleteAccount(const std::string& user, const std::string& password) {
    build([&](CaseProcess& p) { p.deleteAccount(user, password); });
}

void RequestCenter::createAccount(int typelogin, const std::string& user, const std::string& password,
                                  const std::string& password2) {
    build([&](CaseProcess& p) { p.createAccount(typelogin, user, password, password2); });
}

void RequestCenter::saveDataOnline(int types, const std::string& user, const std::string& password, int accid1,
                                   const std::string& name1, int lv1, int vl1_1, int vl1_2, int vl1_3, int vl1_4,
                                   int vl1_5, unsigned tcreate1, int charidrd1, int xver1, int dv1_0, int dv1_1,
                                   int dv1_2, int dv1_3, int dv1_4, int dv1_6, int dv1_7, int dv1_8, int dv1_9,
                                   int dv1_10, int dv1_11, int dv1_12, const std::vector<std::string>& files) {
    build([&](CaseProcess& p) {
        p.saveDataOnline(types, user, password, accid1, name1, lv1, vl1_1, vl1_2, vl1_3, vl1_4, vl1_5, tcreate1,
                         charidrd1, xver1, dv1_0, dv1_1, dv1_2, dv1_3, dv1_4, dv1_6, dv1_7, dv1_8, dv1_9, dv1_10,
                         dv1_11, dv1_12, files);
    });
}

void RequestCenter::getDataOnline(const std::string& user, const std::string& password, int countsum,
                                  int counttop) {
    build([&](CaseProcess& p) { p.getDataOnline(user, password, countsum, counttop); });
}

void RequestCenter::checkGift(int id, const std::string& code, const std::string& parabonus) {
    build([&](CaseProcess& p) { p.checkGift(id, code, parabonus); });
}

void RequestCenter::getRankByType(int accid, int type, int page) {
    build([&](CaseProcess& p) { p.getRankByType(accid, type, page); });
}

void RequestCenter::checkDate(int accid) {
    build([&](CaseProcess& p) { p.checkDate(accid); });
}

void RequestCenter::getGifttime(int id, int index, int herotime) {
    build([&](CaseProcess& p) { p.getGifttime(id, index, herotime); });
}

void RequestCenter::getRankEvent(int accid, int ied) {
    build([&](CaseProcess& p) { p.getRankEvent(accid, ied); });
}

void RequestCenter::getRankEventReward(int accid, unsigned ht, const std::string& user, const std::string& password,
                                       int countsum, int counttop) {
    build([&](CaseProcess& p) { p.getRankEventReward(accid, ht, user, password, countsum, counttop); });
}

void RequestCenter::listSummon(int accid, int lv, unsigned ht, const std::string& user, const std::string& password,
                               int type, int countsum, int counttop) {
    build([&](CaseProcess& p) { p.listSummon(accid, lv, ht, user, password, type, countsum, counttop); });
}

void RequestCenter::checkSummonFree(int accid, int lv, unsigned ht, const std::string& user,
                                    const std::string& password, int type, int countsum, int counttop) {
    build([&](CaseProcess& p) { p.checkSummonFree(accid, lv, ht, user, password, type, countsum, counttop); });
}

// --- replies

void RequestCenter::onHttpRequestCompleted(RequestId id, const engine::HttpResponse* response) {
    engine::log("======================Load complete=======================");
    if (response && !response->getHttpRequest().getTag().empty())
        engine::log("%s completed", response->getHttpRequest().getTag().c_str());
    const RequestRow* row = outstanding_.find(id);
    if (!row) {
        engine::logError(kTag, "a completion for a request that is not out");
        return;
    }
    const RequestKind kind = row->kind;
    bool answered = false;
    // An empty body counts as no answer, even when the transfer succeeded, and gives text 301; a
    // body that is not a JSON object gives 302 in receive.
    if (response && response->isSucceed() && !response->getResponseData().empty())
        answered = receive(row, response->getResponseData(), outstanding_.sentBy(id));
    else
        fail(row->showsErrors, kTextNoAnswer);
    // A reply that was refused, dropped or meant for a screen that is not shown also lands here,
    // not just a failed transfer.
    if (!answered) ReplyRouter::routeFailure(kind, root_);
    // Removal must follow routing, as route asks outstanding_ whether the reply type is expected.
    // If getDataOnline left the list first, its own reply 2 would be dropped unless another such
    // request were out.
    finish(id);
}

void RequestCenter::receiveProcess(std::string_view body) { receive(nullptr, body, {}); }

bool RequestCenter::receive(const RequestRow* answered, std::string_view body, const OutstandingRequests::Sent& sent) {
    const bool showErrors = !answered || answered->showsErrors;
    const std::unique_ptr<ReceiveObject> reply = ReceiveObject::parse(body);
    if (!reply) {
        engine::logTagged(kTag, "the reply is no JSON object");
        fail(showErrors, kTextUnreadable);
        return false;
    }
    reply->setSent(sent);
    engine::log("Receive =%d   %d", reply->getT(), reply->getE());
    // The server's message is shown before e is looked at and without regard to showErrors, so a
    // refusal can explain itself even for a request with silent failures.
    root_.showToast(reply->getMessage());
    if (reply->getE() != 0) {
        root_.enableShownScreen();
        return false;
    }
    // Only the handler of an awaited reply gives the controls back; any other reply would
    // leave the screen that asked locked for good.
    const bool awaited = answered ? answered->mayProduce(reply->getT()) : outstanding_.anyMayProduce(reply->getT());
    const Routing routing = route(*reply, answered);
    // Type 50 in answer to createAccount gets past route, but that row lists only 100 and 10066,
    // so awaited is false: the controls come back here and the result is false even if the handler
    // ran.
    if (routing == Routing::Dropped || !awaited) root_.enableShownScreen();
    return routing == Routing::Handled && awaited;
}

void RequestCenter::receiveData(ReceiveObject* reply) {
    // No row is given, so the reply is checked against all outstanding requests; the routing
    // result is ignored, and no toast or unlock follows from here.
    if (reply) route(*reply, nullptr);
}

RequestCenter::Routing RequestCenter::route(const ReceiveObject& reply, const RequestRow* answered) {
    const int t = reply.getT();
    if (reply.getE() != 0) {
        engine::logTagged(kTag, "reply %d dropped: error %d", t, reply.getE());
        return Routing::Dropped;
    }
    // Some outstanding request must list the type. Reply 42 is dropped while only getRankEvent,
    // which lists 41, is out.
    if (!isAlwaysAccepted(t) && !outstanding_.anyMayProduce(t)) {
        engine::logTagged(kTag, "reply %d dropped: no request that answers with it is out", t);
        return Routing::Dropped;
    }
    // A reply of one kind that comes back for a request of another would reach a handler
    // (and its grants) that nobody asked, even while such a request is out.
    if (!isAlwaysAccepted(t) && answered && !answered->mayProduce(t)) {
        engine::logTagged(kTag, "reply %d dropped: it answers %.*s, which never answers with it", t,
                          static_cast<int>(answered->path.size()), answered->path.data());
        return Routing::Dropped;
    }
    switch (ReplyRouter::route(reply, root_)) {
        case RouteResult::Delivered:
            return Routing::Handled;
        case RouteResult::ScreenNotShown:
            engine::logTagged(kTag, "reply %d dropped: its screen is not shown", t);
            // Kept apart from Dropped so that receive does not unlock for an awaited reply: the
            // screen shown now is not the one that reply belongs to.
            return Routing::ScreenLeft;
        case RouteResult::NoHandler:
            engine::logTagged(kTag, "reply %d dropped: no handler", t);
            return Routing::Dropped;
    }
    return Routing::Dropped;
}

void RequestCenter::fail(bool showErrors, int textId) {
    if (showErrors) root_.showToast(root_.getRequestText(textId));
    // Runs even when the text is withheld; a silent failure such as checkDate's would otherwise
    // leave a locked screen locked.
    root_.enableShownScreen();
}

void RequestCenter::finish(RequestId id) {
    // The entry is removed first, since otherwise this request's own row would keep the spinner
    // up. With checkGift still out it stays; with only checkDate out it goes.
    outstanding_.remove(id);
    if (outstanding_.anyShowsSpinner()) return;
    if (engine::Node* root = root_.getSpinnerParent()) WaitSpinner::remove(*root);
}

}  // namespace game
