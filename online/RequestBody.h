#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ParaObject;
class PlayerClass;

/// The fields every request carries before its own parameters.
struct CommonFields {
    std::int32_t svid = 0;
    std::int32_t gid = 0;  ///< the install stamp, sent as signed like every number
    std::string imei;      ///< the device id
    std::int32_t lang = 0;

    static CommonFields of(const PlayerClass& player);
};

/// The POST body: "vs=21&svid=..&ga=..&imei=..&lang=..&iosi=0", then "&name=value" per
/// parameter in order, then "&key=" and the key. Every value is percent-encoded exactly
/// once here; the key was computed over the raw values.
std::string buildRequestBody(const CommonFields& common, const std::vector<ParaObject*>& params,
                             std::string_view key);

}  // namespace game
