#pragma once

namespace game {

/// Which mounted heroes keep their mount for an attack skill, by hero type.
class Dismount {
public:
    /// True when a hero of `heroType` may attack with a skill of `mountStyle` (id
    /// `skillId`) without getting off.
    static bool keepsMount(int heroType, int mountStyle, int skillId);
};

}  // namespace game
