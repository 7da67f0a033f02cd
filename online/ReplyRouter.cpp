/*
 * Hands a parsed reply to the code that handles its type code, and a failed request to the screen
 * that waits for it. Two type codes are dealt with whatever screen is shown; the others are looked
 * up in one table per screen and delivered only while that screen is up. The result separates a
 * type no table knows from one whose screen is not shown. Nothing is queued here, so an
 * undelivered reply is left to the caller.
 */
#include "online/ReplyRouter.h"

#include <array>

#include "core/InterfaceJNI.h"
#include "engine/Node.h"
#include "online/CityReplyReceiver.h"
#include "online/MycharReplyReceiver.h"
#include "online/ReceiveObject.h"
#include "online/RequestRoot.h"
#include "online/RequestTable.h"

namespace game {
namespace {

constexpr int kCityModel = 2;
constexpr int kMycharModel = 10;
constexpr int kServerCommand = 50;
constexpr int kSharePost = 7777;

template <typename Receiver>
struct Route {
    int t;
    void (*deliver)(Receiver& screen, const ReceiveObject& reply);
};

// The array size must equal the number of rows. A larger size would leave a zeroed row, and a
// reply with t 0 would then match it and call a null function pointer.
constexpr std::array<Route<CityReplyReceiver>, 10> kCityRoutes{{
    {1, [](CityReplyReceiver& city, const ReceiveObject& reply) { city.saveAccount(reply); }},
    {10, [](CityReplyReceiver& city, const ReceiveObject& reply) { city.checkGift(reply); }},
    {40, [](CityReplyReceiver& city, const ReceiveObject& reply) { city.getRankByType(reply); }},
    {41, [](CityReplyReceiver& city, const ReceiveObject& reply) { city.getRankEvent(reply); }},
    {42, [](CityReplyReceiver& city, const ReceiveObject& reply) { city.getRankEventReward(reply); }},
    {43, [](CityReplyReceiver& city, const ReceiveObject& reply) { city.getSummon(reply); }},
    {120, [](CityReplyReceiver& city, const ReceiveObject& reply) { city.checkTimeServer(reply); }},
    {300, [](CityReplyReceiver& city, const ReceiveObject& reply) { city.updateGifttime(reply); }},
    {431, [](CityReplyReceiver& city, const ReceiveObject& reply) { city.smofreeck(reply); }},
    {4311, [](CityReplyReceiver& city, const ReceiveObject& reply) { city.smocc(reply); }},
}};

// Type 1 is also in the city table, so the shown model decides which screen gets it.
constexpr std::array<Route<MycharReplyReceiver>, 6> kMycharRoutes{{
    {1, [](MycharReplyReceiver& mychar, const ReceiveObject& reply) { mychar.saveAccount(reply); }},
    {2, [](MycharReplyReceiver& mychar, const ReceiveObject& reply) { mychar.getAccount(reply); }},
    {100, [](MycharReplyReceiver& mychar, const ReceiveObject& reply) { mychar.createAccount(reply); }},
    {110, [](MycharReplyReceiver& mychar, const ReceiveObject& reply) { mychar.checkDate(reply); }},
    {177, [](MycharReplyReceiver& mychar, const ReceiveObject& reply) { mychar.delAccount(reply); }},
    {10066, [](MycharReplyReceiver& mychar, const ReceiveObject& reply) { mychar.updateViewOpenAccount(1, reply); }},
}};

// Failures are matched by request kind, since routeFailure has no reply whose type code could be
// read.
struct FailureRoute {
    RequestKind kind;
    void (*deliver)(MycharReplyReceiver& mychar);
};

constexpr std::array<FailureRoute, 1> kMycharFailureRoutes{{
    {RequestKind::checkDate, [](MycharReplyReceiver& mychar) { mychar.checkDateFailed(); }},
}};

// The first match wins, so a second row with the same t in one table would never be reached.
template <typename Receiver, std::size_t N>
const Route<Receiver>* findRoute(const std::array<Route<Receiver>, N>& routes, int t) {
    for (const Route<Receiver>& route : routes)
        if (route.t == t) return &route;
    return nullptr;
}

/// Delivers to the shown screen when the table's screen is shown.
template <typename Receiver, std::size_t N>
RouteResult deliverTo(const std::array<Route<Receiver>, N>& routes, int model, const ReceiveObject& reply,
                      RequestRoot& root) {
    const Route<Receiver>* route = findRoute(routes, reply.getT());
    if (!route) return RouteResult::NoHandler;
    if (root.getShownModel() != model) return RouteResult::ScreenNotShown;
    // The model number alone does not prove the screen's class. The cast gives null for a missing
    // screen or one that is no Receiver, and both count as not shown.
    auto* screen = dynamic_cast<Receiver*>(root.getShownScreen());
    if (!screen) return RouteResult::ScreenNotShown;
    route->deliver(*screen, reply);
    return RouteResult::Delivered;
}

// A field that is missing or not a number goes out as 0, as firstInt returns it.
void postShare(const ReceiveObject& reply) {
    InterfaceJNI::postMessageToFB(reply.firstInt("f1"), reply.firstInt("f2"), reply.firstInt("f3"),
                                  reply.firstInt("f4"), reply.firstInt("f5"));
}

}  // namespace

RouteResult ReplyRouter::route(const ReceiveObject& reply, RequestRoot& root) {
    if (reply.getT() == kServerCommand) {
        root.checkDataOnlineReceive(reply);
        return RouteResult::Delivered;
    }
    if (reply.getT() == kSharePost) {
        postShare(reply);
        return RouteResult::Delivered;
    }
    // A miss here must not end the search: with model 10 shown, type 1 gives ScreenNotShown from
    // the city table and is then delivered by the second one.
    const RouteResult city = deliverTo(kCityRoutes, kCityModel, reply, root);
    if (city == RouteResult::Delivered) return city;
    const RouteResult mychar = deliverTo(kMycharRoutes, kMycharModel, reply, root);
    if (mychar == RouteResult::Delivered) return mychar;
    // One table knowing the type is enough for ScreenNotShown: type 40 with model 10 shown gives
    // ScreenNotShown and NoHandler, so the caller gets ScreenNotShown.
    return city == RouteResult::NoHandler && mychar == RouteResult::NoHandler ? RouteResult::NoHandler
                                                                               : RouteResult::ScreenNotShown;
}

RouteResult ReplyRouter::routeFailure(RequestKind kind, RequestRoot& root) {
    for (const FailureRoute& route : kMycharFailureRoutes) {
        if (route.kind != kind) continue;
        auto* screen = root.getShownModel() == kMycharModel ? dynamic_cast<MycharReplyReceiver*>(root.getShownScreen())
                                                            : nullptr;
        if (!screen) return RouteResult::ScreenNotShown;
        route.deliver(*screen);
        return RouteResult::Delivered;
    }
    // Reached when no row has this kind, whichever screen is shown.
    return RouteResult::NoHandler;
}

}  // namespace game
