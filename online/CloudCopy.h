#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "online/CloudFiles.h"

namespace game {

class ReceiveObject;

/// An account reply's members, copied out of the reply so they can outlive it (the
/// restore may wait for the player's answer): the account fields and the stored texts of
/// the twelve save files. Absent members read as 0 and "".
struct CloudCopy {
    std::int32_t types = 0;
    std::int32_t svid = 0;
    std::int32_t accid = 0;
    std::string user;
    std::string pass;
    /// In CloudFiles order; the character record's text first.
    std::array<std::string, CloudFiles::kCount> files;

    static CloudCopy fromReply(const ReceiveObject& reply);
    const std::string& characterText() const { return files[CloudFiles::kCharacterIndex]; }
};

}  // namespace game
