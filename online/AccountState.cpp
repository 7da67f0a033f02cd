/*
 * Writes the account fields of the player record at sign-in and sign-out.
 */
#include "online/AccountState.h"

#include "core/PlayerClass.h"

namespace game {

// Leaves hasAccount as it is; only the fields below change.
void AccountState::store(PlayerClass& player, std::int32_t svid, std::int32_t accid, std::string_view user,
                         std::string_view pass) {
    player.svid.set(svid);
    player.accid.set(accid);
    player.xuser.set(user);
    player.xpass.set(pass);
}

// The server id is kept.
void AccountState::clear(PlayerClass& player) {
    player.hasAccount.set(false);
    player.accid.set(0);
    player.xuser.set("");
    player.xpass.set("");
    player.accountText.set("");
}

}  // namespace game
