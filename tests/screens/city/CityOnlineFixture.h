#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "online/WaitSpinner.h"
#include "screens/city/CityServicesFixture.h"
#include "server/WithStandInServer.h"

namespace citytest {

/// The city fixture with the stand-in of the game's API server on loopback as the
/// server the game talks to.
class CityOnlineFixture : public testserver::WithStandInServer<CityServicesFixture> {
protected:
    bool spinnerShown() const { return game::WaitSpinner::isShown(*root()); }
    /// Ticks frames in wall time until `done` or five seconds.
    bool tickUntil(const std::function<bool()>& done, float frameSeconds = 1.0f / 60.0f) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            director().tick(frameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    /// The current character saved under a new account of the stand-in, and the device
    /// signed in to it; answers the account id.
    int signIn(const char* user, const char* password) {
        const int accid = server_.addAccount(user, password);
        character().aid.set(accid);
        resealCharacter();
        player().hasAccount.set(true);
        player().accid.set(accid);
        player().xuser.set(user);
        player().xpass.set(password);
        return accid;
    }
    /// Takes bag cells from the first on until `free` are left.
    void leaveFreeCells(int free) {
        player().bagGrid.reset();
        for (int cell = 0; cell < 99 - free; ++cell) player().bagGrid.set(static_cast<std::size_t>(cell));
    }
};

}  // namespace citytest
