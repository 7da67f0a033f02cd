#pragma once

namespace game {

class ReceiveObject;

/// Character select's side of the request layer: its handlers of the
/// reply types routed to it while it is shown. Each handler gets a reply with e 0 and must
/// cope with any payload (0, an empty array, elements that are not objects).
class MycharReplyReceiver {
public:
    virtual ~MycharReplyReceiver() = default;

    virtual void saveAccount(const ReceiveObject& reply) = 0;    ///< 1, cloud-save answer
    virtual void getAccount(const ReceiveObject& reply) = 0;     ///< 2, download
    virtual void createAccount(const ReceiveObject& reply) = 0;  ///< 100, login or registration accepted
    virtual void checkDate(const ReceiveObject& reply) = 0;      ///< 110, date window
    /// The date request failed or was refused: as a reply that leaves the window as it is.
    virtual void checkDateFailed() = 0;
    virtual void delAccount(const ReceiveObject& reply) = 0;     ///< 177, account deleted
    /// 10066, the account hand-over; the reply layer passes kind 1.
    virtual void updateViewOpenAccount(int kind, const ReceiveObject& reply) = 0;
};

}  // namespace game
