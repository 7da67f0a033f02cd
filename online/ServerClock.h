#pragma once

#include <cstdint>

namespace game {

class CharObject;
class PlayerClass;

/// The server-clock check of one city visit: a base pair (server seconds, device seconds)
/// taken from the first reply 120, then each reply compares how far both clocks moved.
/// A device clock more than 5 seconds ahead counts as a speed-up; the base is renewed only
/// after 600 quiet server seconds, so a drift that persists counts again on every reply.
class ServerClock {
public:
    static constexpr std::int32_t kToleranceSeconds = 5;
    static constexpr std::int32_t kRebaseSeconds = 600;

    enum class Outcome { BaseTaken, SpeedUp, Rebased, Unchanged };

    /// `tsv` is the reply's server time (0 when missing), `now` the device seconds.
    /// A speed-up adds 1 to the character's `cntd` and clears the trusted-client flag.
    Outcome check(std::int32_t tsv, std::int32_t now, CharObject* character, PlayerClass& player);
    /// The city's set-up: no base yet.
    void reset();

    std::int32_t baseServer() const { return baseServer_; }
    std::int32_t baseDevice() const { return baseDevice_; }

private:
    std::int32_t baseServer_ = 0;
    std::int32_t baseDevice_ = 0;  ///< 0 means no base yet
};

}  // namespace game
