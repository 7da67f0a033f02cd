#pragma once

namespace game {

class ReceiveObject;

/// The city's side of the request layer: its handlers of the reply types
/// routed to it while it is shown. Each handler gets a reply with e 0 and must cope with
/// any payload (0, an empty array, elements that are not objects).
class CityReplyReceiver {
public:
    virtual ~CityReplyReceiver() = default;

    virtual void saveAccount(const ReceiveObject& reply) = 0;         ///< 1, cloud-save answer
    virtual void checkGift(const ReceiveObject& reply) = 0;           ///< 10, server gift code
    virtual void getRankByType(const ReceiveObject& reply) = 0;       ///< 40, one ranking page
    virtual void getRankEvent(const ReceiveObject& reply) = 0;        ///< 41, weekly race week
    virtual void getRankEventReward(const ReceiveObject& reply) = 0;  ///< 42, weekly race reward
    virtual void getSummon(const ReceiveObject& reply) = 0;           ///< 43, summon results
    virtual void checkTimeServer(const ReceiveObject& reply) = 0;     ///< 120, server clock
    virtual void updateGifttime(const ReceiveObject& reply) = 0;      ///< 300, timed gift
    virtual void smofreeck(const ReceiveObject& reply) = 0;           ///< 431, free summon check
    virtual void smocc(const ReceiveObject& reply) = 0;               ///< 4311, summon list
};

}  // namespace game
