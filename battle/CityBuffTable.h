#pragma once

#include <optional>

namespace game {

/// How a looping buff effect shows on a squad figure or a battle unit: frames "daneff<image>_1.png" ..
/// "daneff<image>_<frames>.png" at (40, y), one cycle per second, at that z.
struct BuffLook {
    int imageId = 0;
    int frames = 0;
    int y = 0;
    int z = 0;
    bool raisable = false;  ///< the hero's effect height is added when the caller raises it
};

/// The look of a buff effect id (a skill id); none for an id without one.
std::optional<BuffLook> cityBuffLook(int effectId);

/// Tag of a buff sprite added with tag 0.
constexpr int defaultBuffTag(int effectId) { return effectId + 100001; }

}  // namespace game
