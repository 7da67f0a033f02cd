#pragma once

namespace game {

class ReceiveObject;
class RequestRoot;
enum class RequestKind;

enum class RouteResult {
    Delivered,       ///< a handler ran
    ScreenNotShown,  ///< the code belongs to a screen that is not shown (or not built yet)
    NoHandler,       ///< no handler knows the code
};

/// Hands a good reply (e 0) to the handler of its type code: 50 to the root, 7777 to the
/// share post, the others to the city or character select while that screen is shown.
class ReplyRouter {
public:
    static RouteResult route(const ReceiveObject& reply, RequestRoot& root);
    /// Tells the shown screen that a request of `kind` ended without a good reply, for the
    /// requests whose screen must then move on (the date request).
    static RouteResult routeFailure(RequestKind kind, RequestRoot& root);
};

}  // namespace game
