#pragma once

#include <optional>

namespace game {

/// How a projectile picture is drawn and how one-shot effects play: the tables the
/// map's projectile and effect makers look up.
struct FireLook {
    int frames = 0;          ///< 0 a still picture
    float anchorY = 0.5f;
    float scale = 1.0f;
    bool upright = false;    ///< not turned to the flight angle
    bool once = false;       ///< plays once instead of looping
    float frameSeconds = 0.15f;
};

enum class EffectOrder { Given, ByHeight, Ground };

struct EffectLook {
    int picture = 0;
    int frames = 0;
    float scale = 1.0f;
    float anchorY = 0.25f;
    EffectOrder order = EffectOrder::Given;
    int lower = 0;  ///< pixels drawn below the asked point
};

/// The picture an image id shows; most ids show their own.
int firePicture(int imageId);
/// The first row for the skill, else for the picture; a still, turned picture when none.
FireLook fireLook(int skillId, int picture);
/// None for an id without an effect.
std::optional<EffectLook> effectLook(int effectId);
/// Seconds per frame of an effect of `frames` frames.
float effectFrameSeconds(int frames);

}  // namespace game
