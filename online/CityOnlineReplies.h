#pragma once

#include <string>

#include "online/ServerClock.h"

namespace game {

class CaseDelegate;
class CityOnlineHost;
class GameplayDelegate;
class PlayerClass;
class ReceiveObject;

/// The city's online work: its cloud upload and four of its reply handlers (1 upload
/// answer, 10 gift code, 120 server clock, 300 check-in), plus the gift-code send. The
/// city's CityReplyReceiver forwards these replies here; one object lives per city visit,
/// so the server-clock base starts empty with every visit.
class CityOnlineReplies {
public:
    static constexpr int kUploadAfterSummon = 11;
    static constexpr int kUploadAfterRaceReward = 12;

    CityOnlineReplies(CityOnlineHost& city, GameplayDelegate& services, CaseDelegate& cases, PlayerClass& player)
        : city_(city), services_(services), cases_(cases), player_(player) {}

    // --- requests
    /// The upload with reason `types`; nothing is read or sent while signed out.
    void saveDataChar(int types);
    /// The host's answer to the gift-code popup's send: locks the city and sends the code
    /// with the bonus value.
    void sendGiftCode(const std::string& code);

    // --- replies
    void saveAccount(const ReceiveObject& reply);
    void checkGift(const ReceiveObject& reply);
    void checkTimeServer(const ReceiveObject& reply);
    void updateGifttime(const ReceiveObject& reply);

    const ServerClock& serverClock() const { return clock_; }

private:
    CityOnlineHost& city_;
    GameplayDelegate& services_;
    CaseDelegate& cases_;
    PlayerClass& player_;
    ServerClock clock_;
};

}  // namespace game
