#pragma once

#include <cstdint>
#include <string_view>

namespace game {

class PlayerClass;

/// The account fields of the player record as the account replies change them. Texts
/// are cut to their fields. Nothing here saves; the callers save the config and the
/// user settings.
class AccountState {
public:
    /// The server id, account id, user name and password a reply carries.
    static void store(PlayerClass& player, std::int32_t svid, std::int32_t accid, std::string_view user,
                      std::string_view pass);
    /// Signed out: flag off, account id 0, user name, password and side text empty.
    static void clear(PlayerClass& player);
};

}  // namespace game
